// How fast the result database answers at school size: 100,000 rows in a mode table and
// 50,000 in the green list. Each measured call runs side by side with the same SQL, values
// written in, through the sqlite3 command-line tool on the same file.
//
//   bench_result_database [folder]     (default: a temporary folder under /tmp)
//
// Goal: each call under 16 ms and within 2x of the tool.
#include "bench/school_file.h"
#include "bench/sqlite_tool.h"
#include "bench/timing.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "results/store/result_sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <functional>

using namespace SqliteTool;

namespace {
constexpr int modeRows = 100'000;
constexpr int greenRows = 50'000;
constexpr int runs = 40;

struct Figures {
    double mean = 0, median = 0, max = 0;
};

Figures measure(const std::function<void()>& call)
{
    const QList<double> ms = sortedTimesMs(call, runs);
    Figures f;
    for (double m : ms) f.mean += m / runs;
    f.median = ms[runs / 2];
    f.max = ms.last();
    return f;
}

// What one write with a sync to the disk costs in this folder: a commit needs several.
double syncCost(const QString& folder)
{
    QFile f(folder + QStringLiteral("/sync-probe"));
    f.open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 20; ++i) {
        f.write(QByteArray(4096, 'x'));
        f.flush();
        ::fsync(f.handle());
    }
    const double ms = t.nsecsElapsed() / 1e6 / 20;
    f.remove();
    return ms;
}

bool allGood = true;

void report(const char* what, const Figures& ours, double tool, const QString& planText)
{
    const bool good = ours.median < 16.0 && ours.median <= 2 * tool;
    allGood = allGood && good;
    std::printf("%-34s ours: mean %7.3f  median %7.3f  max %7.3f ms | sqlite3: %7.3f ms | %s\n", what, ours.mean, ours.median,
                ours.max, tool, good ? "ok" : "MISSED");
    if (!planText.isEmpty()) std::printf("      %s\n", qPrintable(planText));
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString path = SchoolFile::create(folder);
    if (path.isEmpty()) return 1;
    ResultDatabase db;
    QElapsedTimer filling;
    filling.start();
    SchoolFile::fill(path, QStringLiteral("nopp"), modeRows, 1);
    SchoolFile::fill(path, QStringLiteral("sieger"), greenRows, 2);
    std::printf("file %s: %d rows in nopp, %d in sieger, filled in %.1f s\n", qPrintable(path), modeRows, greenRows,
                filling.elapsed() / 1000.0);
    std::printf("one 4 KiB write with fsync in this folder: %.2f ms (a commit of the rollback journal syncs about four times)\n\n",
                syncCost(folder));

    const QString vorname = QStringLiteral("Jürgen");
    const QString name = QStringLiteral("MÜLL");  // typed in capitals, a beginning only

    // The league count of the start screen: the player's green-list rows.
    ResultQuery league{QStringLiteral("sieger"), ResultFilter::player(vorname, name)};
    int leagueRows = 0;
    const Figures leagueFig = measure([&] { leagueRows = db.countPlayerRows(league.table, vorname, name).value; });
    const SqlStatement leagueSql = ResultSql::count(league);
    report("league count (sieger)", leagueFig, perStatement(path, literal(leagueSql)), plan(path, literal(leagueSql)));

    // One append to the mode table.
    const ResultEntry entry{vorname, QStringLiteral("Müller"), QStringLiteral("7b"), 123,
                            QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0))};
    const Figures appendFig = measure([&] { db.append(QStringLiteral("nopp"), entry); });
    const QString insert = QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                          "VALUES ('Jürgen', 'Müller', '7b', 123, '17.12.26 10:00:00', 'jürgen', 'müller', '7b')");
    report("one append (nopp)", appendFig, perStatement(path, insert, runs), {});

    // A player's rows in date order, with their number.
    ResultQuery own{QStringLiteral("nopp"), ResultFilter::player(vorname, name), Grouping::None, {}, ListOrder::Datum};
    int ownRows = 0;
    const Figures ownFig = measure([&] { ownRows = int(db.list(own).value.size()); });
    const SqlStatement ownSql = ResultSql::list(own);
    report("player's list + count (nopp)", ownFig, perStatement(path, literal(ownSql)), plan(path, literal(ownSql)));

    // The ranked list: best, first class and average per player, best first.
    ResultQuery ranking{QStringLiteral("nopp"), {}, Grouping::Ranking, {}, ListOrder::PunkteDesc};
    int players = 0;
    const Figures rankFig = measure([&] { players = int(db.list(ranking).value.size()); });
    const SqlStatement rankSql = ResultSql::list(ranking);
    report("grouped ranking (nopp)", rankFig, perStatement(path, literal(rankSql)), plan(path, literal(rankSql)));

    // For information (no goal): the whole table in date order, every row brought into memory.
    ResultQuery whole{QStringLiteral("nopp"), {}, Grouping::None, {}, ListOrder::Datum};
    int wholeRows = 0;
    const Figures wholeFig = measure([&] { wholeRows = int(db.list(whole).value.size()); });
    std::printf("%-34s ours: mean %7.3f  median %7.3f  max %7.3f ms | sqlite3: %7.3f ms | (no goal)\n", "whole table by date (nopp)",
                wholeFig.mean, wholeFig.median, wholeFig.max, perStatement(path, literal(ResultSql::list(whole)), 5));

    std::printf("\n(league count %d rows, player's list %d rows, ranking %d players, whole table %d rows)\n", leagueRows, ownRows,
                players, wholeRows);
    std::printf("%s\n", allGood ? "all goals met" : "some goal missed");
    db.close();
    return 0;
}
