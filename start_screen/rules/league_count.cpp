/*
 * Turns the green-list rows found for a pair of names into a count and a league threshold, both
 * kept in the shared game state.
 */
#include "start_screen/rules/league_count.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/league.h"
#include "results/store/result_database.h"

namespace LeagueCount {
DbResult<int> greenListRows(const QString& vorname, const QString& familienname)
{
    return resultDatabase().countPlayerRows(edition().greenList, vorname, familienname);
}

void apply(int rows)
{
    state().AnzahlEintragungen = rows;
    state().PunkteFuerPlus = saturate16(leagueThreshold(rows));
}

DbStatus update(const QString& vorname, const QString& familienname)
{
    const DbResult<int> rows = greenListRows(vorname, familienname);
    if (rows) apply(rows.value);
    // Returned as a DbStatus, the result drops its row count, which apply has already stored on
    // success.
    return rows;
}
}
