// The figures of one share soak run (scripts/share-soak.sh): what the writers were told, what
// the file on the server holds, and how long they waited; then each goal with its figure.
//
//   share_soak_report <result file on the server> <seconds run> <log folder> plain|kills|freeze
//
// The log folder is described in share_soak_logs.h. The goals:
// - always: no game reported not stored (but the frozen writer's), no row told stored is missing,
//   none is there twice, none is stored after a reported failure, every row in the file was begun
//   by a writer, integrity_check says ok, the companion
//   tables equal a recount of the rows, the key columns equal the names' keys, no worker ended by
//   itself or hung at the stop;
// - plain (writers back to back, no kills): no finished game waited more than 15 s, the slowest
//   writer stored at least half the mean rate of games, no program start and no list read failed;
// - kills: a writer that died holding the lock cost the others at most 15 s, and at most 2 s as
//   one of this computer (every worker of the soak runs on one computer);
// - freeze: every freeze was made; the frozen writer's append ended stored once or reported not
//   stored, and nothing another writer was told stored during the freeze went missing.
// Exit code 0 when every goal of the run's kind is met.
#include "bench/share_soak_logs.h"
#include "bench/share_soak_recount.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
using namespace SoakLogs;
const QStringList tables{QStringLiteral("nopp"), QStringLiteral("sieger")};
constexpr qint64 goalGameWaitMs = 15000;
constexpr double goalSlowestShare = 0.5;  // of the mean rate
constexpr qint64 goalDeadHolderMs = 15000;
constexpr qint64 goalDeadHolderHereMs = 2000;
constexpr qint64 freezeAftermathMs = 30000;  // how long after a freeze others' rows count as stored in it

void out(const QString& text) { std::printf("%s\n", text.toUtf8().constData()); }
QString seconds(qint64 ms) { return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" s"); }
QString clock(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz")); }

// Median, 99th percentile and longest of some durations, in ms.
QString spread(QList<qint64> ms)
{
    if (ms.isEmpty()) return QStringLiteral("none");
    std::sort(ms.begin(), ms.end());
    return QStringLiteral("median %1 ms, p99 %2 ms, longest %3")
        .arg(ms[ms.size() / 2]).arg(ms[std::min<qsizetype>(ms.size() - 1, ms.size() * 99 / 100)]).arg(seconds(ms.last()));
}

struct Goal {
    QString text, figure;
    bool met;
};

// The first append another writer than `name` finished as stored after `from`.
std::optional<qint64> nextStoreByOthers(const Logs& logs, const QString& name, qint64 from)
{
    std::optional<qint64> next;
    for (const Append& a : logs.appends)
        if (a.state == Append::Ok && a.name != name && a.end > from && (!next || a.end < *next)) next = a.end;
    return next;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString kind = args.value(4);
    if (args.size() < 5 || !QStringList{QStringLiteral("plain"), QStringLiteral("kills"), QStringLiteral("freeze")}.contains(kind)) {
        std::fprintf(stderr, "usage: share_soak_report <result file> <seconds> <log folder> plain|kills|freeze\n");
        return 2;
    }
    const QString file = args[1];
    const double runSeconds = std::max(1.0, args[2].toDouble());
    const Logs logs = SoakLogs::read(args[3]);
    QList<Goal> goals;

    // The file as the next workstation sees it (a hot journal left by a killed writer rolled back).
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report"));
    db.setDatabaseName(file);
    if (!QFile::exists(file) || !db.open()) {
        out(QStringLiteral("result file cannot be opened: %1").arg(file));
        return 1;
    }
    QString error;
    QHash<QString, int> stored;  // rowKey -> rows in the file
    QMap<QString, qint64> rowsIn;
    for (const QString& t : tables)
        SoakRecount::run(db, QStringLiteral("SELECT Vorname, Punkte, COUNT(*) FROM \"%1\" GROUP BY 1, 2").arg(t), error, [&](QSqlQuery& q) {
            stored[rowKey(t, q.value(0).toString(), q.value(1).toInt())] = q.value(2).toInt();
            rowsIn[t] += q.value(2).toInt();
        });
    out(QStringLiteral("load at the start:          %1").arg(logs.loadStart));

    // Rows: what the writers were told against what the file holds.
    int ok = 0, failed = 0, lost = 0, failStored = 0, cutStored = 0, cutMissing = 0, duplicates = 0, unknown = 0, orphanGreen = 0;
    QMap<QString, int> reasons;
    QMap<qint64, QString> lostRows;  // by the time the writer was told "stored"
    QList<qint64> appendMs;
    for (const Append& a : logs.appends) {
        const int rows = stored.value(rowKey(a.table, a.name, a.seq));
        if (a.state == Append::Ok) {
            ++ok;
            if (rows == 0) {
                ++lost;
                lostRows.insert(a.end, QStringLiteral("%1 %2 %3").arg(a.table, a.name).arg(a.seq));
            }
        } else if (a.state == Append::Fail) {
            ++failed;
            reasons[a.reason] += 1;
            if (rows > 0) ++failStored;
        } else {
            (rows > 0 ? cutStored : cutMissing) += 1;
        }
        if (a.end >= 0) appendMs << a.end - a.start;
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.value() > 1) duplicates += it.value() - 1;
        if (!logs.appends.contains(it.key())) ++unknown;
        const QStringList k = it.key().split(u'|');
        if (k[0] == QLatin1String("sieger") && !stored.contains(rowKey(QStringLiteral("nopp"), k[1], k[2].toInt()))) ++orphanGreen;
    }

    // Games: counts, rates per writer, waits.
    const QList<Game> games = logs.games();
    QMap<Game::Outcome, int> outcomes;
    QMap<QString, int> gamesPerSlot;  // every writer, also one that never stored a game
    for (const QString& name : logs.writers) gamesPerSlot[slotOf(name)] += 0;
    QList<qint64> gameMs;
    const Game* longestGame = nullptr;
    QStringList failedGames;  // reported not stored, whole or its green-list row
    auto gameId = [](const QString& name, int seq) { return QStringLiteral("%1 game %2").arg(name).arg(seq); };
    for (const Game& g : games) {
        outcomes[g.outcome] += 1;
        if (g.outcome == Game::NotStored || g.outcome == Game::ModeRowOnly) failedGames << gameId(g.name, g.seq);
        if (g.outcome == Game::Stored) gamesPerSlot[slotOf(g.name)] += 1;
        if (g.outcome == Game::CutOff) continue;
        gameMs << g.end() - g.start();
        if (!longestGame || g.end() - g.start() > longestGame->end() - longestGame->start()) longestGame = &g;
    }
    double sumRate = 0;
    QString slowest;
    for (auto it = gamesPerSlot.cbegin(); it != gamesPerSlot.cend(); ++it) {
        sumRate += it.value() / runSeconds;
        if (slowest.isEmpty() || it.value() < gamesPerSlot[slowest]) slowest = it.key();
    }
    const double meanRate = gamesPerSlot.isEmpty() ? 0 : sumRate / gamesPerSlot.size();
    const double slowestRate = gamesPerSlot.value(slowest) / runSeconds;
    const qint64 longestGameMs = gameMs.isEmpty() ? 0 : *std::max_element(gameMs.begin(), gameMs.end());

    out(QStringLiteral("games stored:               %1 of %2 begun; per writer %3 games/s on the mean, slowest %4 %5/s (%6 writers, %7 s)")
            .arg(outcomes[Game::Stored]).arg(games.size()).arg(meanRate, 0, 'f', 2).arg(slowest).arg(slowestRate, 0, 'f', 2)
            .arg(gamesPerSlot.size()).arg(runSeconds, 0, 'f', 0));
    out(QStringLiteral("games reported not stored:  %1, mode row stored but green-list row not: %2, cut off by a kill: %3")
            .arg(outcomes[Game::NotStored]).arg(outcomes[Game::ModeRowOnly]).arg(outcomes[Game::CutOff]));
    out(QStringLiteral("game wait (mode row begun to green-list row ended): %1%2").arg(spread(gameMs),
            longestGame ? QStringLiteral(" (%1 game %2 from %3)").arg(longestGame->name).arg(longestGame->seq).arg(clock(longestGame->start())) : QString()));
    out(QStringLiteral("appends:                    %1 OK, %2 FAIL, %3 cut off by a kill (stored %4, not stored %5); each %6")
            .arg(ok).arg(failed).arg(cutStored + cutMissing).arg(cutStored).arg(cutMissing).arg(spread(appendMs)));
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it) out(QStringLiteral("    %1x %2").arg(it.value(), 5).arg(it.key()));
    out(QStringLiteral("rows in the file:           nopp %1, sieger %2; green-list rows without their mode row %3")
            .arg(rowsIn.value(QStringLiteral("nopp"))).arg(rowsIn.value(QStringLiteral("sieger"))).arg(orphanGreen));
    for (auto it = lostRows.cbegin(); it != lostRows.cend() && std::distance(lostRows.cbegin(), it) < 8; ++it)
        out(QStringLiteral("    lost: %1, told stored at %2").arg(it.value(), clock(it.key())));

    // The file itself: integrity, the companion tables against a recount, the key columns.
    QStringList integrity;
    SoakRecount::run(db, QStringLiteral("PRAGMA integrity_check"), error, [&](QSqlQuery& q) { integrity << q.value(0).toString(); });
    const bool sound = integrity == QStringList{QStringLiteral("ok")};
    int companionsEqual = 0, companionsCompared = 0;
    qint64 keysWrong = 0, keysUnchecked = 0;
    QStringList keyErrors;
    for (const QString& t : tables) {
        QStringList parts;
        for (const SoakRecount::Difference& d : SoakRecount::compare(db, t)) {
            ++companionsCompared;
            companionsEqual += d.equal();
            parts << (d.error.isEmpty() ? QStringLiteral("%1 %2 extra/%3 missing").arg(d.table).arg(d.extra).arg(d.missing)
                                        : QStringLiteral("%1 not comparable (%2)").arg(d.table, d.error));
        }
        out(QStringLiteral("companions vs recount:      ") + parts.join(QStringLiteral(", ")));
        const SoakRecount::KeyCheck k = SoakRecount::checkKeys(db, t);
        if (!k.error.isEmpty()) keyErrors << k.error;
        keysWrong += std::max<qint64>(k.wrong, 0);
        keysUnchecked += std::max<qint64>(k.unchecked, 0);
        out(QStringLiteral("key columns of %1:%2%3 rows differ from the names' keys, %4 rows not ASCII (unchecked)")
                .arg(t).arg(QString(12 - t.size(), u' ')).arg(k.wrong).arg(k.unchecked));
    }
    db.close();
    out(QStringLiteral("integrity_check:            %1%2").arg(integrity.mid(0, 3).join(QStringLiteral(" | ")).simplified(),
            integrity.size() > 3 ? QStringLiteral(" (%1 findings)").arg(integrity.size()) : QString()));

    // Workers that ended by themselves, or did not end after the stop.
    out(QStringLiteral("workers ended by themselves: %1, hung at the stop: %2").arg(logs.exits.size()).arg(logs.hung.size()));
    for (const Event& e : logs.exits) out(QStringLiteral("    EXIT %1 at %2, status %3").arg(e.name, clock(e.at), e.detail));
    for (const Event& e : logs.hung) out(QStringLiteral("    HUNG %1 at %2").arg(e.name, clock(e.at)));

    // Kills: what a writer that died holding the lock cost the others (from the kill to the
    // next append another writer finished).
    QStringList holderCosts;
    qint64 worstHolder = 0;
    bool holderUnresolved = false;
    for (const Event& k : logs.kills) {
        if (k.detail != QLatin1String("1")) continue;
        const std::optional<qint64> next = nextStoreByOthers(logs, k.name, k.at);
        holderUnresolved = holderUnresolved || !next;
        worstHolder = std::max(worstHolder, next ? *next - k.at : 0);
        holderCosts << (next ? seconds(*next - k.at) : QStringLiteral("never"));
    }
    out(QStringLiteral("writers killed:             %1, %2 holding the lock; each holder cost: %3")
            .arg(logs.kills.size()).arg(holderCosts.size()).arg(holderCosts.isEmpty() ? QStringLiteral("-") : holderCosts.join(QStringLiteral(", "))));

    // Freezes: per trial, how long the others were blocked and how the frozen append ended.
    int freezesSound = 0;
    QStringList frozenGames;
    for (qsizetype i = 0; i < logs.freezes.size(); ++i) {
        const Freeze& f = logs.freezes[i];
        const Append* frozen = nullptr;
        for (const Append& a : logs.appends)
            if (a.name == f.name && a.start <= f.stopped && (a.end < 0 || a.end >= f.stopped)) frozen = &a;
        const std::optional<qint64> next = nextStoreByOthers(logs, f.name, f.stopped);
        int othersStored = 0, othersLost = 0;
        for (const Append& a : logs.appends)
            if (a.name != f.name && a.state == Append::Ok && a.end >= f.stopped && a.end <= f.continued + freezeAftermathMs) {
                ++othersStored;
                othersLost += stored.value(rowKey(a.table, a.name, a.seq)) == 0;
            }
        const int rows = frozen ? stored.value(rowKey(frozen->table, frozen->name, frozen->seq)) : -1;
        QString ending = QStringLiteral("no append of it in flight");
        bool frozenSound = false;
        if (frozen) {
            frozenGames << gameId(frozen->name, frozen->seq);
            const QString what = QStringLiteral("%1 (%2)").arg(gameId(frozen->name, frozen->seq), frozen->table);
            frozenSound = (frozen->state == Append::Ok && rows == 1) || (frozen->state == Append::Fail && rows == 0);
            ending = frozen->state == Append::Open ? QStringLiteral("%1 never ended, %2 rows").arg(what).arg(rows)
                     : QStringLiteral("%1 %2 after %3, %4 rows in the file%5")
                           .arg(what, frozen->state == Append::Ok ? QStringLiteral("told stored") : QStringLiteral("told not stored"),
                                seconds(frozen->end - frozen->start)).arg(rows)
                           .arg(frozen->reason.isEmpty() ? QString() : QStringLiteral(" (") + frozen->reason + u')');
        }
        freezesSound += frozenSound && othersLost == 0;
        out(QStringLiteral("freeze %1: %2 stopped at %3 for %4 in its commit (journal %5 bytes, entry a %6, %7 near misses)")
                .arg(i + 1).arg(f.name, clock(f.stopped), seconds(f.continued - f.stopped)).arg(f.journalBytes).arg(f.entryKind).arg(f.nearMisses));
        out(QStringLiteral("    others blocked %1 (to the first store by another writer); frozen append: %2; "
                           "others told stored up to %3 after it: %4, lost %5")
                .arg(next ? seconds(*next - f.stopped) : QStringLiteral("until the end")).arg(ending).arg(seconds(freezeAftermathMs))
                .arg(othersStored).arg(othersLost));
    }

    // Listers: failures, the longest read, and reads that saw fewer rows of the mode table than
    // had been reported stored before the read began and are in the file (a stale read of the
    // share; a lost row is counted as lost, not again in every later read).
    QList<qint64> okEnds;
    for (const Append& a : logs.appends)
        if (a.state == Append::Ok && a.table == QLatin1String("nopp") && stored.value(rowKey(a.table, a.name, a.seq)) > 0) okEnds << a.end;
    std::sort(okEnds.begin(), okEnds.end());
    int readsFailed = 0, staleReads = 0;
    qint64 worstMissing = 0;
    QList<qint64> readMs;
    QMap<QString, int> readReasons;
    for (const ListRead& r : logs.reads) {
        readMs << r.end - r.start;
        if (!r.ok) {
            ++readsFailed;
            readReasons[r.reason] += 1;
            continue;
        }
        const qint64 before = std::lower_bound(okEnds.begin(), okEnds.end(), r.start) - okEnds.begin();
        if (r.rows < before) {
            ++staleReads;
            worstMissing = std::max(worstMissing, before - r.rows);
        }
    }
    out(QStringLiteral("list reads:                 %1, %2 LIST FAIL; each %3; stale reads %4 (up to %5 rows short)")
            .arg(logs.reads.size()).arg(readsFailed).arg(spread(readMs)).arg(staleReads).arg(worstMissing));
    for (auto it = readReasons.cbegin(); it != readReasons.cend(); ++it) out(QStringLiteral("    %1x %2").arg(it.value(), 5).arg(it.key()));
    out(QStringLiteral("program starts:             %1, %2 OPEN FAIL; each %3")
            .arg(logs.openWaits.size()).arg(logs.openFailures.size()).arg(spread(logs.openWaits)));
    for (const QString& reason : logs.openFailures) out(QStringLiteral("    OPEN FAIL %1").arg(reason));
    out(QStringLiteral("load at the end:            %1").arg(logs.loadEnd));

    qsizetype othersFailed = 0;
    for (const QString& g : std::as_const(failedGames)) othersFailed += !frozenGames.contains(g);
    goals << Goal{QStringLiteral("no game reported not stored") + (kind == QLatin1String("freeze") ? QStringLiteral(" (but a frozen one)") : QString()),
                  QString::number(othersFailed), othersFailed == 0}
          << Goal{QStringLiteral("no row told stored is missing"), QString::number(lost), lost == 0}
          << Goal{QStringLiteral("no row stored twice"), QString::number(duplicates), duplicates == 0}
          << Goal{QStringLiteral("nothing stored after a reported failure"), QString::number(failStored), failStored == 0}
          << Goal{QStringLiteral("every row in the file begun by a writer, with its mode row"),
                  QStringLiteral("%1 unknown, %2 without mode row").arg(unknown).arg(orphanGreen), unknown == 0 && orphanGreen == 0}
          << Goal{QStringLiteral("integrity_check ok"), integrity.value(0), sound}
          << Goal{QStringLiteral("companion tables equal the recount"), QStringLiteral("%1 of %2 equal").arg(companionsEqual).arg(companionsCompared),
                  companionsCompared == 4 * tables.size() && companionsEqual == companionsCompared}
          << Goal{QStringLiteral("key columns equal the names' keys"),
                  QStringLiteral("%1 rows differ, %2 unchecked%3").arg(keysWrong).arg(keysUnchecked).arg(keyErrors.isEmpty() ? QString() : u' ' + keyErrors.first()),
                  keysWrong == 0 && keysUnchecked == 0 && keyErrors.isEmpty()}
          << Goal{QStringLiteral("no worker ended by itself or hung"), QStringLiteral("%1 EXIT, %2 hung").arg(logs.exits.size()).arg(logs.hung.size()),
                  logs.exits.isEmpty() && logs.hung.isEmpty()};
    if (kind == QLatin1String("plain")) {
        goals << Goal{QStringLiteral("no finished game waits more than 15 s"), QStringLiteral("longest %1").arg(seconds(longestGameMs)),
                      !gameMs.isEmpty() && longestGameMs <= goalGameWaitMs}
              << Goal{QStringLiteral("the slowest writer stores at least half the mean rate"),
                      QStringLiteral("%1 %2 vs mean %3 games/s").arg(slowest).arg(slowestRate, 0, 'f', 2).arg(meanRate, 0, 'f', 2),
                      meanRate > 0 && slowestRate >= goalSlowestShare * meanRate}
              << Goal{QStringLiteral("no program start fails"), QStringLiteral("%1 OPEN FAIL of %2").arg(logs.openFailures.size()).arg(logs.openWaits.size()),
                      logs.openFailures.isEmpty()}
              << Goal{QStringLiteral("no list read fails"), QStringLiteral("%1 LIST FAIL of %2").arg(readsFailed).arg(logs.reads.size()), readsFailed == 0};
    } else if (kind == QLatin1String("kills")) {
        const QString worst = holderCosts.isEmpty() ? QStringLiteral("no holder killed")
                                                    : QStringLiteral("worst %1 of %2 holders killed").arg(holderUnresolved ? QStringLiteral("never") : seconds(worstHolder)).arg(holderCosts.size());
        const bool measured = !holderCosts.isEmpty() && !holderUnresolved;
        goals << Goal{QStringLiteral("a dead holder costs at most 15 s"), worst, measured && worstHolder <= goalDeadHolderMs}
              << Goal{QStringLiteral("a dead holder of this computer (every worker here) costs at most 2 s"), worst,
                      measured && worstHolder <= goalDeadHolderHereMs};
    } else {
        goals << Goal{QStringLiteral("every freeze made"), QStringLiteral("%1 made, %2 missed").arg(logs.freezes.size()).arg(logs.missedFreezes),
                      !logs.freezes.isEmpty() && logs.missedFreezes == 0}
              << Goal{QStringLiteral("frozen append stored once or told not stored, others' rows kept"),
                      QStringLiteral("%1 of %2 trials").arg(freezesSound).arg(logs.freezes.size()), freezesSound == logs.freezes.size()};
    }
    bool allMet = true;
    out(QStringLiteral("goals (%1):").arg(kind));
    for (const Goal& g : goals) {
        out(QStringLiteral("  %1  %2: %3").arg(g.met ? QStringLiteral("PASS") : QStringLiteral("FAIL"), g.text, g.figure));
        allMet = allMet && g.met;
    }
    out(QStringLiteral("goals: %1").arg(allMet ? QStringLiteral("all met") : QStringLiteral("MISSED")));
    return allMet ? 0 : 1;
}
