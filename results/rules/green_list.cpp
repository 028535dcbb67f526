/*
 * Derives the opening mode of the green-list screen from the shared state and appends a finished
 * game to the edition's green list, putting a German explanation before the store's reason on
 * failure.
 */
#include "results/rules/green_list.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "results/store/result_database.h"

GreenListOpening GreenListOpening::fromState() { return of(state().Punkte, state().MitNamen); }

DbStatus appendToGreenList(ResultDatabase& db, const ResultEntry& entry)
{
    const DbStatus stored = db.append(edition().greenList, entry, ResultDatabase::AppendWait::UntilStored);
    if (stored) return stored;
    return DbStatus::failure(QStringLiteral("Dein Plus konnte nicht in die grüne Liste eingetragen werden.\n") + stored.message);
}
