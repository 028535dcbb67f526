/*
 * Fetches one player's rows once and derives Plus, league and band counts from them in memory. For
 * the evaluation screen, Walk starts at league 60 and climbs one league per step; a step returns
 * true to go on and false to stop, and passes the carry and today's Plus upward in carry_ and
 * today_. The step that ends the walk writes the final countText, so steps that go on may leave it
 * unset. The green-list texts need only the two row counts.
 */
#include "results/rules/plus_league.h"

#include "common/rules/league.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"

#include <algorithm>

namespace {
QString number(int n) { return QString::number(n); }

// Integer division maps any score inside a band to its index: 95 gives 35 / 30 = 1. Scores from 31
// to 59 would also give 0, because the division truncates toward zero, so callers must rule out
// values below 60 first.
int indexOfLeague(int league) { return (league - leagueBands.front()) / 30; }

QString bekommtHeute(const QString& vorname, int plus)
{
    return vorname + QStringLiteral(" bekommt heute ") + number(plus) + QStringLiteral(" Plus");
}

QString nochHolen(int league, int plus)
{
    return QStringLiteral("Du kannst in der ") + number(league) + QStringLiteral("-er Liga noch ") + number(plus) +
           QStringLiteral(" Plus holen!");
}

// The four counts of one league step, over the player's rows.
struct LeagueCounts {
    // T <= B <= M and T <= N <= M hold for each league, and M - N is the number of rows from
    // earlier days at or above the league.
    int T, B, N, M;  // band of today, band of all days, at least L today, at least L all days
    LeagueCounts(const PlayerRows& rows, int league)
        : T(rows.count(league, league + 29, true)), B(rows.count(league, league + 29)), N(rows.count(league, {}, true)),
          M(rows.count(league))
    {
    }
};

// The walk's state between its steps: the league it stands at, the carry X (rows at or above
// the league already spent by the leagues below) and today's Plus P of the leagues below.
class Walk {
public:
    Walk(const PlayerRows& rows, const QString& vorname) : rows_(rows), vorname_(vorname)
    {
        r_.reached[0] = true;
        r_.caption = leagueWalkStartCaption();
        r_.sentence = plusComputingText();
    }

    LeagueWalk run()
    {
        // Ends for all inputs: a step that returns true has raised league_ by 30, and superliga()
        // returns false.
        bool goOn = league60();
        while (goOn) goOn = league_ < superligaThreshold ? higherLeague() : superliga();
        // This is the league last counted, not the one to play next. With league 60 just full,
        // punkteFuerPlus is already 90 while lastLeague stays 60, so the grid still shows the rows
        // that filled it.
        r_.lastLeague = league_;
        return r_;
    }

private:
    void markFinished(int league)
    {
        const int i = indexOfLeague(league);
        r_.finished[i] = true;
        r_.value[i] = QStringLiteral("J");
        // Finishing a league also paints the next one as reached; the bound keeps the last band
        // from writing past the array.
        if (i + 1 < static_cast<int>(leagueBands.size())) r_.reached[i + 1] = true;
    }
    void showValue(int league, int value) { r_.value[indexOfLeague(league)] = number(value); }

    bool league60()
    {
        const LeagueCounts c(rows_, 60);
        r_.rowCount = c.M;
        // Rows inside the band pay for league 60 first; what is missing up to six is taken from
        // higher rows and becomes the carry. With B = 4 the carry is 2, so two rows of 90 or more
        // are spent here and must not count again in league 90.
        const int C = std::min(c.B, plusPerLeague);
        if (c.M - c.N > plusPerLeague) {  // more than six rows of earlier days: finished before today
            markFinished(60);
            carry_ = plusPerLeague - C;
            today_ = 0;
            league_ = 90;
            return true;
        }
        if (c.M == 0) {
            r_.countText = QStringLiteral("Leider noch kein Plus");
            r_.sentence = QStringLiteral("Leider nichts!!");
            r_.punkteFuerPlus = 60;
        } else if (c.N == 0) {
            // M is at most 6 here, because without rows of today M - N equals M and more than six
            // were handled above. The number still to earn therefore cannot be negative.
            r_.countText = QStringLiteral("Leider heute kein Plus");
            showValue(60, c.M);
            r_.punkteFuerPlus = 60;
            r_.sentence = nochHolen(60, plusPerLeague - c.M);
        } else if (c.M > plusPerLeague) {
            // Today's Plus is limited to the places that earlier band rows left open: with B = 8
            // and T = 5, three rows are older, three places remain, and today_ becomes 3.
            today_ = std::max(0, std::min(c.T, plusPerLeague - (c.B - c.T)));
            carry_ = plusPerLeague - C;
            markFinished(60);
            league_ = r_.punkteFuerPlus = 90;
            return true;
        } else {
            // With no more than six rows in all, none is surplus, so each of today's rows at 60 or
            // more is one Plus, even if it lies above the band.
            r_.countText = bekommtHeute(vorname_, c.N);
            r_.punkteFuerPlus = 60;
            showValue(60, c.M);
            r_.sentence = nochHolen(60, plusPerLeague - c.M);
        }
        // Comes after the branches on purpose: it replaces the number and the sentence they set
        // but keeps their countText. The walk still stops, since no row is left over for league
        // 90.
        if (c.M == plusPerLeague) {  // league 60 just full: on to league 90
            r_.caption = QStringLiteral("Du kommst jetzt in die 90-er Liga! (Du brauchst mindestens 90 Punkte für ein Plus!)");
            markFinished(60);
            r_.sentence = QStringLiteral("Du kannst in der 90-er Liga 6 Plus holen!");
            r_.punkteFuerPlus = 90;
        }
        return false;
    }

    // On entry M is never below X: the league below was left only with more rows than it needed,
    // and its band rows are deducted from both sides. So M - X is the number of Plus earned in
    // this league, and M == 0 implies X == 0.
    bool higherLeague()
    {
        const int L = league_;
        const int X = carry_;
        r_.caption = QStringLiteral("Du bist jetzt in der ") + number(L) + QStringLiteral("-er Liga! (Du brauchst ") + number(L) +
                     QStringLiteral(" Punkte für ein Plus)");
        const LeagueCounts c(rows_, L);
        r_.rowCount = c.M;
        showValue(L, c.M - X);
        // M still includes the X rows spent below, so the league is full at X + 6 rows and
        // finished beyond that. With X = 2, eight rows fill it and the ninth moves the walk on.
        const bool finished = c.M > X + plusPerLeague;
        const bool full = c.M == X + plusPerLeague;
        // The walk ends in league L with Plus still open, or with L just full (six Plus of the next league to earn).
        auto stayInLeague = [&] {
            r_.sentence = nochHolen(L, X + plusPerLeague - c.M);
            r_.punkteFuerPlus = L;
            return false;
        };
        auto fullLeague = [&](const QString& verb) {
            r_.sentence = QStringLiteral("Du kannst in der ") + number(L + 30) + QStringLiteral("-er Liga noch 6 Plus ") + verb;
            r_.punkteFuerPlus = L + 30;
            return false;
        };
        auto finishLeague = [&] {
            // Of the X + 6 rows used so far, the B band rows drop out of the next league's count
            // by themselves; only the rest must be carried. With X = 2 and B = 5 the new carry is
            // 3.
            carry_ = std::max(0, X + plusPerLeague - c.B);
            markFinished(L);
            // Finishing league 240 sets 270 here, which makes run() call superliga() next.
            league_ = r_.punkteFuerPlus = L + 30;
            return true;
        };

        if (c.M == 0) {
            r_.sentence = nochHolen(L, X + plusPerLeague);
            r_.punkteFuerPlus = L;
            // today_ can be above zero without a row in this league, when today's rows helped to
            // finish a lower one.
            if (today_ == 0) {
                r_.countText = QStringLiteral("Leider noch kein Plus!");
                r_.caption = QStringLiteral("Leider noch kein Plus in der ") + number(L) + QStringLiteral("-er Liga!");
            } else {
                r_.countText = bekommtHeute(vorname_, today_);
            }
            showValue(L, 0);
            return false;
        }
        if (c.N == 0) {
            r_.countText = today_ == 0 ? QStringLiteral("Leider heute kein Plus") : bekommtHeute(vorname_, today_);
            // Having no row of today does not stop the walk: rows of earlier days may have
            // finished this league too.
            if (finished) return finishLeague();
            if (!full) return stayInLeague();
            r_.caption = QStringLiteral("Du kommst jetzt in die ") + number(L + 30) + QStringLiteral("-er Liga!");
            return fullLeague(QStringLiteral("holen!"));
        }
        if (finished) {
            // Today's rows count only as far as they filled the league: with X = 1, B = 9 and T =
            // 4, seven rows are needed, five are older, and 2 is added.
            if (c.B > X + plusPerLeague && c.B - c.T < X + plusPerLeague)
                today_ += X + plusPerLeague - (c.B - c.T);
            else if (c.B <= X + plusPerLeague && c.T > c.M - c.T && c.M - c.T < X + plusPerLeague)
                today_ += c.T - (c.M - c.T);
            return finishLeague();
        }
        // today_ covers the finished leagues below and N adds today's rows from here up: 3 and 2
        // give 5 Plus.
        r_.countText = QStringLiteral("Du bekommst heute ") + number(today_ + c.N) + QStringLiteral(" Plus!");
        if (!full) return stayInLeague();
        markFinished(L);
        return fullLeague(QStringLiteral("verdienen!"));
    }

    bool superliga()
    {
        r_.caption = QStringLiteral("Du bist in der Superliga, du brauchst mindestens 270 Punkte für ein Plus!");
        r_.punkteFuerPlus = superligaThreshold;
        r_.reached[indexOfLeague(superligaThreshold)] = true;
        r_.sentence = QStringLiteral("Du bist in der Superliga!");
        r_.anthem = true;
        const int N = rows_.count(superligaThreshold, {}, true);
        const int M = rows_.count(superligaThreshold);
        r_.rowCount = M;
        // Tested from best to least: a row of today in the Superliga, then Plus from lower leagues
        // today, then rows of earlier days. Only a player with none of these also gets the other
        // caption.
        if (N >= 1) r_.countText = number(today_ + N) + QStringLiteral(" Plus");
        else if (today_ >= 1) r_.countText = bekommtHeute(vorname_, today_);
        else if (M >= 1) r_.countText = QStringLiteral("Leider heute kein Plus");
        else {
            r_.countText = QStringLiteral("Leider noch kein Plus!");
            r_.caption = QStringLiteral("Leider noch kein Plus in der Superliga!");
        }
        showValue(superligaThreshold, M);
        return false;
    }

    // Both references belong to the caller of leagueWalk(), so a Walk must not outlive them; run()
    // returns the result by value.
    const PlayerRows& rows_;
    const QString& vorname_;
    LeagueWalk r_;
    int league_ = 60;
    int carry_ = 0;
    int today_ = 0;
};
}

int bandIndexOf(int punkte)
{
    // Needed before the division, which would put 59 into band 0. At the other end 305 gives index
    // 8 and is capped to 7, the open top band.
    if (punkte < leagueBands.front()) return -1;
    return std::min(indexOfLeague(punkte), static_cast<int>(leagueBands.size()) - 1);
}

DbResult<PlayerRows> PlayerRows::fetch(ResultDatabase& db, const QString& table, const QString& vorname, const QString& name,
                                       const QString& dayKey)
{
    ResultQuery q;
    q.table = table;
    q.filter = ResultFilter::player(vorname, name);
    q.order = ListOrder::Datum;
    DbResult<ResultList> rows = db.list(q);
    // A failed query is passed on as a failure, so it cannot be mistaken for a player without
    // rows.
    if (!rows) return DbStatus(rows);
    return PlayerRows(std::move(rows.value), dayKey);
}

bool PlayerRows::isToday(const ListRow& row) const { return PrefixMatch::matches(row.text(ResultColumn::Datum), dayKey_); }

int PlayerRows::count(int lowest, std::optional<int> highest, bool todayOnly) const
{
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [&](const ListRow& r) {
        const int p = r.punkte();
        // Both bounds are inclusive, and the date is compared only for rows whose points already
        // fit.
        return p >= lowest && (!highest || p <= *highest) && (!todayOnly || isToday(r));
    }));
}

int PlayerRows::today() const
{
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [&](const ListRow& r) { return isToday(r); }));
}

ResultList PlayerRows::atLeast(int lowest) const
{
    ResultList out;
    // copy_if keeps the order of rows_, so the result needs no sorting of its own.
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(out), [&](const ListRow& r) { return r.punkte() >= lowest; });
    return out;
}

int GreenListPlus::threshold() const { return leagueThreshold(total); }

QString GreenListPlus::todayText(const QString& vorname, const QString& familienname) const
{
    if (today == 0) return QStringLiteral("Leider hast du heute kein Plus verdient!!");
    return number(today) + QStringLiteral(" Plus für ") + vorname + u' ' + familienname;
}

QString GreenListPlus::leagueText() const
{
    // Must come first: league() has no upper limit, so stillToEarn() would still give a number
    // there, such as 54 - 50 = 4 for 50 rows. Below it, 8 rows mean league 2 and 12 - 8 = 4 Plus
    // to earn.
    if (superliga()) return QStringLiteral("Du bist in der Superliga!! (270-er Liga)");
    return nochHolen(threshold(), stillToEarn());
}

QString chosenPlayerPlusText(int todayRows, const QString& vorname, const QString& familienname)
{
    if (todayRows == 0) return QStringLiteral("Leider heute kein Plus!!");
    // The total of 0 is a filler; todayText() reads only today.
    return GreenListPlus(todayRows, 0).todayText(vorname, familienname);
}

std::array<int, 8> pointsPerBand(const PlayerRows& rows)
{
    // The braces set all counters to zero, which the increments below rely on.
    std::array<int, 8> counts{};
    for (const ListRow& r : rows.rows())
        if (const int band = bandIndexOf(r.punkte()); band >= 0) ++counts[band];
    return counts;
}

QString leagueWalkStartCaption() { return QStringLiteral("Du bist noch in der 60-er Liga (Du brauchst 60 Punkte für ein Plus)"); }

QString plusComputingText() { return QStringLiteral("Jetzt werden deine Plus berechnet!"); }

LeagueWalk leagueWalk(const PlayerRows& rows, const QString& vorname) { return Walk(rows, vorname).run(); }
