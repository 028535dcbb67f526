#pragma once
// The start screen's league count (Liga_ermitteln): the green-list rows whose first and family
// names begin with the typed texts give AnzahlEintragungen and the league threshold PunkteFuerPlus.
#include <QString>

namespace LeagueCount {
// Counts and sets both values; true when the count succeeded. When the database cannot be read
// both keep their previous values: the program goes on.
bool update(const QString& vorname, const QString& familienname);
}
