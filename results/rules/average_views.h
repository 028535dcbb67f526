#pragma once
// The evaluation screen's averages: every player with the best and the average of the points,
// best average first (of every day, or of today with the day-winner highlight in green); the
// average of all rows; and every player with best, first class and average ordered by class.
// The grid shows an average in its Datum column with a German decimal comma (at most two
// decimals), as the database computes it.
#include "results/rules/list_view_spec.h"

namespace AverageViews {
// "Geordnet nach dem Mittelwert" (Ctrl+F3): a list of places.
ListViewSpec byAverage();
// "Der Mittelwert aller Schüler": one row, the average of all rows (empty for an empty table).
ListViewSpec averageOfAll();
// "Tagessieger: Geordnet nach Mittelwert": byAverage over today's rows; "niemand" for none.
// The screen turns green when the first row is exactly the shown player (todaysBestIs()).
ListViewSpec todaysAverages();
bool todaysBestIs(const QString& firstVorname, const QString& firstName, const QString& lblVorname, const QString& lblName);
QString todaysBestText();  // "Du bist Tagessieger!!"
QString todaysBestHighlight();  // colour text of 65280, bright green
// "Alle Schüler nach Klassen sortiert" (Ctrl+K).
ListViewSpec byClass();
}
