#pragma once
// The start screen's league count (Liga_ermitteln): the green-list rows whose first and family
// names begin with the typed texts give AnzahlEintragungen and the league threshold PunkteFuerPlus.
#include "results/store/db_status.h"

#include <QString>

namespace LeagueCount {
// The green-list rows of the typed names (the database's case-free prefix match; an empty text
// matches every row).
DbResult<int> greenListRows(const QString& vorname, const QString& familienname);
// Sets AnzahlEintragungen and PunkteFuerPlus for a player with `rows` green-list rows.
void apply(int rows);
// Counts and applies. When the database cannot be read both values stay as they were and the
// database's message is returned: the program goes on.
DbStatus update(const QString& vorname, const QString& familienname);
}
