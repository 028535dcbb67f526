// What the lock on the share costs: one append to a mode table of a school's file on the local
// disk, with the lock around it and without, the two measured in turn so that a change of the
// machine's load falls on both alike. The league count (a read) for information.
// Then what close-to-open costs: the same calls with the connection opened after the lock and
// closed before its release (as on a share) and kept open (as on a local disk), again in turn.
//
//   bench_share_lock [folder] [runs]     (default: a temporary folder under /tmp, 300 runs)
//
// Goal: the append with the lock at most 2x the append without it (medians). The reopening's
// cost per call is reported (no goal: on a share it buys reads that are not stale).
#include "bench/school_file.h"
#include "results/store/result_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
double median(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double timed(const std::function<void()>& call)
{
    QElapsedTimer t;
    t.start();
    call();
    return t.nsecsElapsed() / 1e6;
}

QString load()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : QStringLiteral("?");
}

struct Pair {
    double withLock;  // or: reopened for each call
    double without;   // or: kept open
};

// Median times of `call` with `choose(true)` and `choose(false)`, measured in turn.
Pair measure(int runs, const std::function<void(bool)>& choose, const std::function<bool()>& call)
{
    QList<double> with, without;
    for (int i = 0; i < runs + 5; ++i) {
        for (const bool first : {true, false}) {
            choose(first);
            bool ok = true;
            const double ms = timed([&] { ok = call(); });
            if (!ok) std::fprintf(stderr, "call failed\n");
            if (i >= 5) (first ? with : without) << ms;  // the first ones warm up
        }
    }
    choose(false);
    return {median(with), median(without)};
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int runs = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    const QString path = SchoolFile::create(folder);
    if (path.isEmpty()) return 1;
    SchoolFile::fill(path, QStringLiteral("nopp"), 20'000, 1);
    SchoolFile::fill(path, QStringLiteral("sieger"), 10'000, 2);
    ResultDatabase db;
    std::printf("file %s (20,000 rows in nopp, 10,000 in sieger), %d runs each, load before: %s\n", qPrintable(path), runs,
                qPrintable(load()));

    const ResultEntry entry{QStringLiteral("Jürgen"), QStringLiteral("Müller"), QStringLiteral("7b"), 123,
                            QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0))};
    ResultDatabase* on = &db;  // the database the calls go to
    const auto lockUsed = [&](bool used) { db.setShareLockUsed(used); };
    const auto appendOne = [&] { return on->append(QStringLiteral("nopp"), entry).ok(); };
    const auto leagueCount = [&] {
        return on->countPlayerRows(QStringLiteral("sieger"), QStringLiteral("Jürgen"), QStringLiteral("MÜLL")).ok();
    };
    const Pair append = measure(runs, lockUsed, appendOne);
    const Pair league = measure(runs, lockUsed, leagueCount);
    const double ratio = append.withLock / append.without;
    std::printf("%-26s with the lock: median %7.3f ms | without: %7.3f ms | ratio %.2f | %s\n", "one append (nopp)", append.withLock,
                append.without, ratio, ratio <= 2.0 ? "ok" : "MISSED");
    std::printf("%-26s with the lock: median %7.3f ms | without: %7.3f ms | ratio %.2f | (no goal)\n", "league count (sieger)",
                league.withLock, league.without, league.withLock / league.without);
    db.setShareLockUsed(true);
    ResultDatabase reopening;  // as on a share, beside `db` with its connection kept open
    db.setConnectionRule(ResultDatabase::ConnectionRule::KeepOpen);
    reopening.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
    const auto reopened = [&](bool reopen) { on = reopen ? &reopening : &db; };
    for (const auto& [what, call] : {std::pair<const char*, std::function<bool()>>{"one append (nopp)", appendOne},
                                     std::pair<const char*, std::function<bool()>>{"league count (sieger)", leagueCount}}) {
        const Pair p = measure(runs, reopened, call);
        std::printf("%-26s reopened each call: median %7.3f ms | kept open: %7.3f ms | reopening costs %.3f ms per call\n", what,
                    p.withLock, p.without, p.withLock - p.without);
    }
    reopening.close();
    std::printf("load after: %s\n", qPrintable(load()));
    db.close();
    return ratio <= 2.0 ? 0 : 1;
}
