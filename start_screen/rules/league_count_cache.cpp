/*
 * Repeats the last answer while names, folder and age still match, and otherwise runs countRows
 * and remembers whatever it gives.
 */
#include "start_screen/rules/league_count_cache.h"

#include "common/rules/clock.h"

std::optional<int> LeagueCountCache::count(const QString& firstName, const QString& familyName, const QString& folder,
                                           const std::function<std::optional<int>()>& countRows)
{
    const qint64 now = Clock::elapsedMs();
    // With a 2000 ms lifetime, an answer stored at 5000 serves through 6999 and is counted anew at
    // 7000.
    if (valid_ && firstName == firstName_ && familyName == familyName_ && folder == folder_ && now >= at_ &&
        now - at_ < lifetimeMs_)
        return rows_;
    rows_ = countRows();
    firstName_ = firstName;
    familyName_ = familyName;
    folder_ = folder;
    at_ = now;
    valid_ = true;
    return rows_;
}
