#pragma once
// Plus, league and points per league band of one player, computed once for both list screens:
//   - the green-list screen counts its Plus over the green list (GreenListPlus: today's rows and
//     all rows; every six rows lift the player one league);
//   - the evaluation screen walks the league ladder over the mode table (leagueWalk(): a Plus is
//     a row that reaches the league's threshold);
//   - both show the points distribution, how many rows fall into each 30-point band
//     (pointsPerBand()).
// Each computation needs many counts of the same player's rows, so the rows are fetched once
// (PlayerRows::fetch, one indexed query) and counted in memory. Counts are exact ints.
//
// Use on a screen:
//   const auto rows = PlayerRows::fetch(resultDatabase(), table, lblVorname, lblName, LblHeute1);
//   if (!rows) { show rows.message; return; }
//   const GreenListPlus plus(rows.value);       // or leagueWalk(rows.value, Vorname)
//   lblHeute := plus.todayText(Vorname, Familienname); lblBild2 := plus.leagueText(); ...
//   the grid: rows.value.rows() (all the player's rows) or rows.value.atLeast(n)
#include "results/store/db_status.h"
#include "results/store/result_row.h"

#include <QString>
#include <array>
#include <optional>

class ResultDatabase;

// The leagues by their thresholds, 60 to 240 in steps of 30, then the Superliga at 270. Each
// threshold is also the lower bound of its band of the points distribution (60 to 89, ..., 240
// to 269, 270 and more).
constexpr std::array<int, 8> leagueBands{60, 90, 120, 150, 180, 210, 240, 270};
constexpr int superligaThreshold = 270;
constexpr int plusPerLeague = 6;

// The band of a score: 0 for 60 to 89, ... 6 for 240 to 269, 7 for 270 and more; -1 below 60.
int bandIndexOf(int punkte);

// A player's rows of one result table (the player's rows: Vorname and Name begin with the two
// texts, case-free), ordered chronologically by Datum, and the day key that tells today's rows.
class PlayerRows {
public:
    PlayerRows() = default;
    PlayerRows(ResultList rows, QString dayKey) : rows_(std::move(rows)), dayKey_(std::move(dayKey)) {}

    // One query on the table; the day key is today's "dd.MM.yy" (LblHeute1).
    static DbResult<PlayerRows> fetch(ResultDatabase& db, const QString& table, const QString& vorname,
                                      const QString& name, const QString& dayKey);

    const ResultList& rows() const { return rows_; }
    const QString& dayKey() const { return dayKey_; }
    bool isToday(const ListRow& row) const;

    // Rows with lowest <= Punkte (and Punkte <= highest when given), of every day or of today only.
    int count(int lowest, std::optional<int> highest = {}, bool todayOnly = false) const;
    int total() const { return static_cast<int>(rows_.size()); }
    int today() const;
    // The rows with at least `lowest` points, ordered by Datum (what the grid shows after a count).
    ResultList atLeast(int lowest) const;

private:
    ResultList rows_;
    QString dayKey_;
};

// The green list's Plus: every green-list row of today is one Plus; every six green-list rows,
// counted over all days, lift the player one league (L = Int(c / 6) + 1); from 42 rows on the
// player plays in the Superliga.
struct GreenListPlus {
    int today = 0;  // n: the player's green-list rows of today
    int total = 0;  // c: all the player's green-list rows

    GreenListPlus() = default;
    GreenListPlus(int todayRows, int allRows) : today(todayRows), total(allRows) {}
    explicit GreenListPlus(const PlayerRows& rows) : today(rows.today()), total(rows.total()) {}

    int league() const { return total / plusPerLeague + 1; }
    int threshold() const;  // PunkteFuerPlus: 60, 90, ... 240, and 270 from league 8 on
    bool superliga() const { return threshold() == superligaThreshold; }
    int stillToEarn() const { return plusPerLeague * league() - total; }  // 1 to 6 below the Superliga

    // lblHeute of the Plus computation: today's Plus of the player.
    QString todayText(const QString& vorname, const QString& familienname) const;
    // lblBild2 of the Plus computation: the league and the Plus still open in it.
    QString leagueText() const;
};

// lblBild2 of the Plus of a player chosen with the arrow keys (today's rows only).
QString chosenPlayerPlusText(int todayRows, const QString& vorname, const QString& familienname);

// The points distribution: for each band of leagueBands the number of the player's rows in it.
// Rows below 60 points fall into no band.
std::array<int, 8> pointsPerBand(const PlayerRows& rows);

// The evaluation screen's Plus display: the walk up the league ladder over the current mode's
// table. A Plus is one of the player's rows whose points reach a league's threshold; each league
// takes six; rows spent by a lower league are carried so a higher league does not count them
// again. The walk starts at league 60 and stops at the first league not finished (at most the
// Superliga).
struct LeagueWalk {
    // The value label of each league (member 0 of Lbl60 .. Lbl270): empty, a number, or the
    // finished mark (finished[i]: the caption "J" in the symbol font, a smiling face).
    std::array<QString, 8> value;
    std::array<bool, 8> finished{};
    // The league labels (member 1) painted as reached (Farben(11)); the others get Farben(21).
    std::array<bool, 8> reached{};
    QString caption;   // the screen's caption
    QString countText; // lblHeute
    QString sentence;  // lblBild2
    int punkteFuerPlus = 60;
    int rowCount = 0;     // M of the last league counted: the screen's row count
    int lastLeague = 60;  // the league of the last step: the grid shows the rows with at least this many points
    bool anthem = false;  // the Superliga was reached: "euhymne.wav"
};

// The texts of the caption before the walk decides ("Du bist noch in der 60-er Liga ...") and of
// the sentence while it runs, for a screen that paints them first.
QString leagueWalkStartCaption();
QString plusComputingText();  // "Jetzt werden deine Plus berechnet!"

LeagueWalk leagueWalk(const PlayerRows& rows, const QString& vorname);
