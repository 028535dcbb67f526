#pragma once
// The date label asks for the league count on every mouse move. The answer for one name pair
// and database folder is kept for a short while, so moving the mouse costs no database work;
// a failed count is kept too, so a missing network folder is not tried again on every move.
#include <QString>
#include <functional>
#include <optional>

class LeagueCountCache {
public:
    explicit LeagueCountCache(qint64 lifetimeMs = 2000) : lifetimeMs_(lifetimeMs) {}

    // The green-list count for the names: from the cache while it is fresh, else from `count`
    // (which gives nothing when the database cannot be read).
    std::optional<int> count(const QString& firstName, const QString& familyName, const QString& folder,
                             const std::function<std::optional<int>()>& countRows);
    // Forget the answer (the start screen hands over: a game may add rows).
    void clear() { valid_ = false; }

private:
    qint64 lifetimeMs_;
    bool valid_ = false;
    QString firstName_, familyName_, folder_;
    qint64 at_ = 0;
    std::optional<int> rows_;
};
