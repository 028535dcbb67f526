#pragma once
// The evaluation screen's averages: every player with the best and the average of the points,
// best average first (of every day, or of today with the day-winner highlight in green); the
// average of all rows; and every player with best, first class and average ordered by class.
// The grid shows an average in its Datum column with a German decimal comma (at most two
// decimals), as the database computes it.
// Shared with the green-list screen (pass ListTable::GreenList); where its texts differ, the
// function says so. The green list has one list of its own: the player's best and average.
#include "results/rules/list_view_description.h"

namespace AverageViews {
// "Geordnet nach dem Mittelwert" (Ctrl+F3): a list of places. Its caption ends "aller Punkte!",
// on the green list "aller Leistungen!".
ListViewSpec byAverage(ListTable table = ListTable::Current);
// "Mein Mittelwert" (the green-list screen only): byAverage over the player's rows, one row per
// pair of names that begins with the shown names; the caption names `vorname` (the shared Vorname).
ListViewSpec myAverage(const QString& vorname, ListTable table = ListTable::GreenList);
// "Der Mittelwert aller Schüler": one row, the average of all rows (empty for an empty table).
ListViewSpec averageOfAll(ListTable table = ListTable::Current);
// "Tagessieger: Geordnet nach Mittelwert": byAverage over today's rows; "niemand" for none.
// The screen turns green when the first row is exactly the shown player (todaysBestIs()).
ListViewSpec todaysAverages(ListTable table = ListTable::Current);
bool todaysBestIs(const QString& firstVorname, const QString& firstName, const QString& lblVorname, const QString& lblName);
// "Du bist Tagessieger!!"; on the green list "Du hast heute den besten Mittelwert!!!".
QString todaysBestText(ListTable table = ListTable::Current);
QString todaysBestHighlight();  // colour text of 65280, bright green
// "Alle Schüler nach Klassen sortiert" (Ctrl+K). Its sentence reads "Die Bestleistung von jedem
// Spieler (nach Klassen sortiert)", on the green list "Die Bestleistung von jedem Spieler!".
ListViewSpec byClass(ListTable table = ListTable::Current);
}
