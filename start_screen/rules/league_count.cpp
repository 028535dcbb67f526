#include "start_screen/rules/league_count.h"

namespace LeagueCount {
bool update(const QString&, const QString&)
{
    // Counted once the result database is available to the start screen.
    return false;
}
}
