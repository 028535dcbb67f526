// The figures of one share soak run (scripts/share-soak.sh): what the writers were told, what
// the file on the server holds, and how long they waited; then each goal with its figure.
//
//   share_soak_report <result file on the server> <seconds run> <log folder> plain|kills|freeze
//
// The log folder is described in share_soak_logs.h. The goals:
// - always: no game reported not stored (but the frozen writer's), no row told stored is missing,
//   none is there twice, none is stored after a reported failure, every row in the file was begun
//   by a writer (or is the timed store's), integrity_check says ok, the companion tables equal a
//   recount of the rows, the key columns equal the names' keys, no worker ended by itself or hung
//   at the stop, no call waited past its budget (the frozen writer's aside);
// - plain (writers back to back, no kills): no program start and no list read failed; and, the
//   fairness goals, only where a round trip to the server takes less than 100 ms (printed as left
//   out above): no finished game waited more than 15 s, the slowest writer stored at least half
//   the mean rate of games;
// - kills: a holder that died on the other computer cost the others at most 25 s: the other
//   workstation broke its entry within 25 s of the kill (before the dead computer's workers were
//   started again);
// - freeze: every freeze was made; the frozen writer's append ended stored once or reported not
//   stored, and nothing another writer was told stored during the freeze went missing.
// A call's budget is the one its worker logged; it ended in time when it took at most its budget
// and a margin for the calls to the share it still makes after a turn it got at the last moment:
// 2 s and 60 round trips (one store makes about 56 calls to the share; a start 180, as many as
// three stores).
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
constexpr qint64 fairnessBelowLatencyMs = 100;  // the fairness goals hold only for a server this near
constexpr qint64 goalDeadHolderMs = 25000;
constexpr qint64 budgetMarginMs = 2000;
constexpr int storeRoundTrips = 60;
constexpr int startRoundTrips = 3 * storeRoundTrips;
constexpr qint64 freezeAftermathMs = 30000;  // how long after a freeze others' rows count as stored in it

void out(const QString& text) { std::printf("%s\n", text.toUtf8().constData()); }
QString seconds(qint64 ms) { return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" s"); }
QString clock(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz")); }
QString gameId(const QString& name, int seq) { return QStringLiteral("%1 game %2").arg(name).arg(seq); }

// Median, 99th percentile and longest of some durations, in ms.
QString spread(QList<qint64> ms)
{
    if (ms.isEmpty()) return QStringLiteral("none");
    std::sort(ms.begin(), ms.end());
    return QStringLiteral("median %1 ms, p99 %2 ms, longest %3")
        .arg(ms[ms.size() / 2]).arg(ms[std::min<qsizetype>(ms.size() - 1, ms.size() * 99 / 100)]).arg(seconds(ms.last()));
}

void outCounts(const QMap<QString, int>& counts, const QString& prefix = {})
{
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) out(QStringLiteral("    %1x %2%3").arg(it.value(), 5).arg(prefix, it.key()));
}

struct Goal {
    QString text, figure;
    bool met;
};

// One run: its logs, the rows the file holds, and the goals its figures met or missed.
struct Run {
    Logs logs;
    QString kind;  // plain, kills or freeze
    double seconds = 1;
    QHash<QString, int> stored;  // rowKey -> rows in the file
    QList<Goal> goals;
    QStringList leftOut;  // goals not judged in this run, with why

    bool is(const char* k) const { return kind == QLatin1String(k); }
    int rowsOf(const Append& a) const { return stored.value(rowKey(a.table, a.name, a.seq)); }
    void goal(const QString& text, const QString& figure, bool met) { goals << Goal{text, figure, met}; }
    // The first append another writer than `name` finished as stored after `from`.
    std::optional<qint64> nextStoreByOthers(const QString& name, qint64 from) const
    {
        std::optional<qint64> next;
        for (const Append& a : logs.appends)
            if (a.state == Append::Ok && a.name != name && a.end > from && (!next || a.end < *next)) next = a.end;
        return next;
    }
    // The append the writer of a freeze was in when it was stopped.
    const Append* frozenAppend(const Freeze& f) const
    {
        for (const Append& a : logs.appends)
            if (a.name == f.name && a.start <= f.stopped && (a.end < 0 || a.end >= f.stopped)) return &a;
        return nullptr;
    }
};

// What the writers were told against what the file holds, row by row.
void reportRows(Run& run)
{
    int ok = 0, failed = 0, lost = 0, failStored = 0, cutStored = 0, cutMissing = 0, duplicates = 0, unknown = 0, orphanGreen = 0;
    QMap<QString, int> reasons, rowsIn;
    QMap<qint64, QString> lostRows;  // by the time the writer was told "stored"
    QList<qint64> appendMs;
    for (const Append& a : run.logs.appends) {
        const int rows = run.rowsOf(a);
        if (a.state == Append::Ok) {
            ++ok;
            if (rows == 0) {
                ++lost;
                lostRows.insert(a.end, QStringLiteral("%1 %2").arg(a.table, gameId(a.name, a.seq)));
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
    for (auto it = run.stored.cbegin(); it != run.stored.cend(); ++it) {
        const QStringList k = it.key().split(u'|');
        rowsIn[k[0]] += it.value();
        if (it.value() > 1) duplicates += it.value() - 1;
        if (!run.logs.appends.contains(it.key()) && it.key() != run.logs.timing.row) ++unknown;
        if (k[0] == QLatin1String("sieger") && !run.stored.contains(rowKey(QStringLiteral("nopp"), k[1], k[2].toInt()))) ++orphanGreen;
    }
    out(QStringLiteral("appends:                    %1 OK, %2 FAIL, %3 cut off by a kill (stored %4, not stored %5); each %6")
            .arg(ok).arg(failed).arg(cutStored + cutMissing).arg(cutStored).arg(cutMissing).arg(spread(appendMs)));
    outCounts(reasons);
    out(QStringLiteral("rows in the file:           nopp %1, sieger %2; green-list rows without their mode row %3")
            .arg(rowsIn.value(QStringLiteral("nopp"))).arg(rowsIn.value(QStringLiteral("sieger"))).arg(orphanGreen));
    for (auto it = lostRows.cbegin(); it != lostRows.cend() && std::distance(lostRows.cbegin(), it) < 8; ++it)
        out(QStringLiteral("    lost: %1, told stored at %2").arg(it.value(), clock(it.key())));
    run.goal(QStringLiteral("no row told stored is missing"), QString::number(lost), lost == 0);
    run.goal(QStringLiteral("no row stored twice"), QString::number(duplicates), duplicates == 0);
    run.goal(QStringLiteral("nothing stored after a reported failure"), QString::number(failStored), failStored == 0);
    run.goal(QStringLiteral("every row in the file begun by a writer, with its mode row"),
             QStringLiteral("%1 unknown, %2 without mode row").arg(unknown).arg(orphanGreen), unknown == 0 && orphanGreen == 0);
}

// Games: how they ended, the rate per writer, how long a child waited for its game to be stored.
void reportGames(Run& run)
{
    const QList<Game> games = run.logs.games();
    QStringList frozen;
    for (const Freeze& f : run.logs.freezes)
        if (const Append* a = run.frozenAppend(f)) frozen << gameId(a->name, a->seq);
    QMap<Game::Outcome, int> outcomes;
    QMap<QString, int> storedPerSlot;  // every writer, also one that never stored a game
    for (const QString& name : run.logs.writers) storedPerSlot[slotOf(name)] += 0;
    QList<qint64> waits;
    const Game* longest = nullptr;
    int othersFailed = 0;  // reported not stored, whole or its green-list row (a frozen writer's aside)
    for (const Game& g : games) {
        outcomes[g.outcome] += 1;
        if (g.outcome == Game::Stored) storedPerSlot[slotOf(g.name)] += 1;
        if ((g.outcome == Game::NotStored || g.outcome == Game::ModeRowOnly) && !frozen.contains(gameId(g.name, g.seq))) ++othersFailed;
        if (g.outcome == Game::CutOff) continue;
        waits << g.end() - g.start();
        if (!longest || g.end() - g.start() > longest->end() - longest->start()) longest = &g;
    }
    QString slowest;
    double sum = 0;
    for (auto it = storedPerSlot.cbegin(); it != storedPerSlot.cend(); ++it) {
        sum += it.value();
        if (slowest.isEmpty() || it.value() < storedPerSlot[slowest]) slowest = it.key();
    }
    const double meanRate = storedPerSlot.isEmpty() ? 0 : sum / storedPerSlot.size() / run.seconds;
    const double slowestRate = storedPerSlot.value(slowest) / run.seconds;
    const qint64 longestMs = longest ? longest->end() - longest->start() : 0;

    out(QStringLiteral("games stored:               %1 of %2 begun; per writer %3 games/s on the mean, slowest %4 %5/s (%6 writers, %7 s)")
            .arg(outcomes[Game::Stored]).arg(games.size()).arg(meanRate, 0, 'f', 2).arg(slowest).arg(slowestRate, 0, 'f', 2)
            .arg(storedPerSlot.size()).arg(run.seconds, 0, 'f', 0));
    out(QStringLiteral("games reported not stored:  %1, mode row stored but green-list row not: %2, cut off by a kill: %3")
            .arg(outcomes[Game::NotStored]).arg(outcomes[Game::ModeRowOnly]).arg(outcomes[Game::CutOff]));
    out(QStringLiteral("game wait (mode row begun to green-list row ended): %1%2")
            .arg(spread(waits), longest ? QStringLiteral(" (%1 from %2)").arg(gameId(longest->name, longest->seq), clock(longest->start())) : QString()));
    run.goal(QStringLiteral("no game reported not stored") + (run.is("freeze") ? QStringLiteral(" (but a frozen one)") : QString()),
             QString::number(othersFailed), othersFailed == 0);
    if (!run.is("plain")) return;
    if (run.logs.latencyMs >= fairnessBelowLatencyMs) {
        run.leftOut << QStringLiteral("no finished game waits more than 15 s, the slowest writer stores at least half the mean rate "
                                      "(fairness goals: only below a %1 ms round trip; this run %2 ms)")
                           .arg(fairnessBelowLatencyMs).arg(run.logs.latencyMs);
        return;
    }
    run.goal(QStringLiteral("no finished game waits more than 15 s"), QStringLiteral("longest %1").arg(seconds(longestMs)),
             longest && longestMs <= goalGameWaitMs);
    run.goal(QStringLiteral("the slowest writer stores at least half the mean rate"),
             QStringLiteral("%1 %2 vs mean %3 games/s").arg(slowest).arg(slowestRate, 0, 'f', 2).arg(meanRate, 0, 'f', 2),
             meanRate > 0 && slowestRate >= goalSlowestShare * meanRate);
}

// The file itself: integrity, the companion tables against a recount, the key columns.
void reportFile(Run& run, QSqlDatabase& db)
{
    QString error;
    QStringList integrity;
    SoakRecount::run(db, QStringLiteral("PRAGMA integrity_check"), error, [&](QSqlQuery& q) { integrity << q.value(0).toString(); });
    int equal = 0, compared = 0;
    qint64 keysWrong = 0, keysUnchecked = 0;
    QStringList keyErrors;
    for (const QString& t : tables) {
        QStringList parts;
        for (const SoakRecount::Difference& d : SoakRecount::compare(db, t)) {
            ++compared;
            equal += d.equal();
            parts << (d.error.isEmpty() ? QStringLiteral("%1 %2 extra/%3 missing").arg(d.table).arg(d.extra).arg(d.missing)
                                        : QStringLiteral("%1 not comparable (%2)").arg(d.table, d.error));
        }
        out(QStringLiteral("companions vs recount:      ") + parts.join(QStringLiteral(", ")));
        const SoakRecount::KeyCheck k = SoakRecount::checkKeys(db, t);
        if (!k.error.isEmpty()) keyErrors << k.error;
        keysWrong += std::max<qint64>(k.wrong, 0);
        keysUnchecked += std::max<qint64>(k.unchecked, 0);
        out(QStringLiteral("key columns of %1:%2%3 rows differ from the names' keys, %4 rows not ASCII (unchecked)")
                .arg(t, QString(12 - t.size(), u' ')).arg(k.wrong).arg(k.unchecked));
    }
    out(QStringLiteral("integrity_check:            %1%2").arg(integrity.mid(0, 3).join(QStringLiteral(" | ")).simplified(),
            integrity.size() > 3 ? QStringLiteral(" (%1 findings)").arg(integrity.size()) : QString()));
    run.goal(QStringLiteral("integrity_check ok"), integrity.value(0, error), integrity == QStringList{QStringLiteral("ok")});
    run.goal(QStringLiteral("companion tables equal the recount"), QStringLiteral("%1 of %2 equal").arg(equal).arg(compared),
             compared == 4 * tables.size() && equal == compared);
    run.goal(QStringLiteral("key columns equal the names' keys"),
             QStringLiteral("%1 rows differ, %2 unchecked%3").arg(keysWrong).arg(keysUnchecked).arg(keyErrors.isEmpty() ? QString() : u' ' + keyErrors.first()),
             keysWrong == 0 && keysUnchecked == 0 && keyErrors.isEmpty());
}

// Workers that ended by themselves, or did not end after the stop.
void reportWorkers(Run& run)
{
    const Logs& logs = run.logs;
    out(QStringLiteral("workers ended by themselves: %1, hung at the stop: %2").arg(logs.exits.size()).arg(logs.hung.size()));
    for (const Event& e : logs.exits) out(QStringLiteral("    EXIT %1 at %2, status %3").arg(e.name, clock(e.at), e.detail));
    for (const Event& e : logs.hung) out(QStringLiteral("    HUNG %1 at %2").arg(e.name, clock(e.at)));
    run.goal(QStringLiteral("no worker ended by itself or hung"), QStringLiteral("%1 EXIT, %2 hung").arg(logs.exits.size()).arg(logs.hung.size()),
             logs.exits.isEmpty() && logs.hung.isEmpty());
}

// What a holder that died cost the others. A worker killed while it held the lock took its whole
// workstation with it (a computer that went off), so only the other workstation could break its
// entry, after the stale limit; the dead computer's workers started again only once the other
// stored, or after 30 s. Per holder: when its entry left the server (as the script saw it, every
// 0.2 s or so, or earlier: the other computer's first store after the kill needed the lock) and
// who held the lock next, and the first append another writer finished after the kill.
void reportKills(Run& run)
{
    const Logs& logs = run.logs;
    const auto computerOf = [](const QString& name) { return name.left(1); };
    QStringList lines;
    int holders = 0, withComputer = 0, byOther = 0;
    std::optional<qint64> worst = 0;  // nothing: one was never broken by the other computer
    for (const Event& k : logs.kills) {
        if (!k.with.isEmpty()) ++withComputer;
        if (k.detail != QLatin1String("1")) continue;
        ++holders;
        std::optional<qint64> restarted, gone, otherStore;  // the dead computer's first worker back; the entry gone
        for (const Event& r : logs.restarts)
            if (computerOf(r.name) == computerOf(k.name) && r.at >= k.at && (!restarted || r.at < *restarted)) restarted = r.at;
        for (const Append& a : logs.appends)
            if (a.state == Append::Ok && computerOf(a.name) != computerOf(k.name) && a.end > k.at && (!otherStore || a.end < *otherStore))
                otherStore = a.end;
        QString next = QStringLiteral("-");
        for (const Event& b : logs.broken)
            if (b.name == k.name) {
                gone = b.at;
                next = b.detail;
            }
        if (otherStore && (!restarted || *otherStore < *restarted) && (!gone || *otherStore < *gone)) gone = otherStore;
        const bool other = gone && (!restarted || *gone < *restarted);
        byOther += other;
        worst = other && worst ? std::max(*worst, *gone - k.at) : std::optional<qint64>();
        const std::optional<qint64> nextStore = run.nextStoreByOthers(k.name, k.at);
        lines << QStringLiteral("    %1 at %2: entry gone after %3%4; the next store by another writer after %5")
                     .arg(k.name, clock(k.at), gone ? seconds(*gone - k.at) : QStringLiteral("never"),
                          gone ? QStringLiteral(" (%1, next holder %2)").arg(other ? QStringLiteral("broken by the other computer")
                                                                                   : QStringLiteral("after its own computer's restart"), next)
                               : QString(),
                          nextStore ? seconds(*nextStore - k.at) : QStringLiteral("never"));
    }
    int waited = 0;
    for (const Event& r : logs.restarts) waited += r.detail == QLatin1String("waited");
    out(QStringLiteral("workers killed:             %1, %2 of them holding the lock, %3 with a holder's computer; started again: %4 after the other "
                       "workstation stored, %5 after 30 s")
            .arg(logs.kills.size()).arg(holders).arg(withComputer).arg(logs.restarts.size() - waited).arg(waited));
    for (const QString& line : lines) out(line);
    if (!run.is("kills")) return;
    const QString figure = holders == 0 ? QStringLiteral("no holder killed")
                                        : QStringLiteral("worst %1, %2 of %3 holders killed broken by the other computer")
                                              .arg(worst ? seconds(*worst) : QStringLiteral("never")).arg(byOther).arg(holders);
    run.goal(QStringLiteral("a holder that died on the other computer costs the others at most 25 s (its entry broken by the other computer)"),
             figure, holders > 0 && worst && *worst <= goalDeadHolderMs);
}

// Every call against its budget: the calls that ended, and those a kill, the stop or the worker's
// own end cut off (up to then). The frozen writer's calls in its freeze are not judged.
void reportCalls(Run& run)
{
    const Logs& logs = run.logs;
    const auto marginOf = [&](const QString& kind) {
        return budgetMarginMs + (kind == QLatin1String("start") ? startRoundTrips : storeRoundTrips) * logs.latencyMs;
    };
    const auto frozenIn = [&](const QString& worker, qint64 start, qint64 end) {
        for (const Freeze& f : logs.freezes)
            if (f.name == worker && start <= f.continued && end >= f.stopped) return true;
        return false;
    };
    struct Over {
        QString what;
        qint64 ms, budget, margin;
        qint64 past() const { return ms - budget - margin; }
    };
    QList<Over> over;
    QMap<QString, QList<qint64>> byKind;
    QMap<QString, qint64> budgets;
    std::optional<Over> closest;  // the call nearest to its budget and margin
    for (const Call& c : logs.calls) {
        qint64 end = c.end;
        if (end < 0) {  // cut off: when its worker was killed or ended
            for (const QList<Event>* events : {&logs.kills, &logs.hung, &logs.exits})
                for (const Event& e : *events)
                    if (e.name == c.worker && e.at >= c.start) end = e.at;
            if (end < 0) continue;
        } else {
            byKind[c.kind] << end - c.start;
        }
        budgets[c.kind] = c.budget;
        if (frozenIn(c.worker, c.start, end)) continue;
        const Over o{QStringLiteral("%1 of %2 from %3%4").arg(c.kind, c.worker, clock(c.start), c.end < 0 ? QStringLiteral(", cut off") : QString()),
                     end - c.start, c.budget, marginOf(c.kind)};
        if (!closest || o.past() > closest->past()) closest = o;
        if (o.past() > 0) over << o;
    }
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        out(QStringLiteral("calls %1:%2%3; budget %4 + margin %5")
                .arg(it.key(), QString(22 - it.key().size(), u' '), spread(it.value()), seconds(budgets[it.key()]), seconds(marginOf(it.key()))));
    for (const Over& o : over.mid(0, 8))
        out(QStringLiteral("    past its budget: %1 took %2 (budget %3 + margin %4)").arg(o.what, seconds(o.ms), seconds(o.budget), seconds(o.margin)));
    const auto figure = [](const Over& o) { return QStringLiteral("%1 took %2 of %3 + %4").arg(o.what, seconds(o.ms), seconds(o.budget), seconds(o.margin)); };
    run.goal(QStringLiteral("no call waits past its budget"),
             over.isEmpty() ? (closest ? QStringLiteral("closest ") + figure(*closest) : QStringLiteral("no call"))
                            : QStringLiteral("%1 past it, first ").arg(over.size()) + figure(over.first()),
             closest && over.isEmpty());
}

// How the run was set up: the workstations as computers, the distance to the server, and the
// start and the store timed on workstation B before the workers.
void reportSetting(const Run& run)
{
    const Logs& logs = run.logs;
    out(QStringLiteral("workstations:               %1")
            .arg(logs.computers.isEmpty() ? QStringLiteral("A and B on this one computer")
                                          : QStringLiteral("A and B as two computers (a process namespace each: %1)").arg(logs.computers)));
    out(QStringLiteral("round trip to the server:   %1")
            .arg(logs.latencyMs > 0 ? QStringLiteral("%1 ms (a relay delays each direction by %2 ms)").arg(logs.latencyMs).arg(logs.latencyMs / 2.0)
                                    : QStringLiteral("local (no relay)")));
    const Timing& t = logs.timing;
    const auto timed = [](qint64 ms, bool ok) {
        return ms < 0 ? QStringLiteral("not measured") : QString::number(ms / 1000.0, 'f', 2) + QStringLiteral(" s") + (ok ? QString() : QStringLiteral(" (failed)"));
    };
    out(QStringLiteral("on B before the workers:    start %1, store %2").arg(timed(t.startMs, t.startOk), timed(t.storeMs, t.storeOk)));
}

// Per freeze: how long the others were blocked, how the frozen append ended, and whether what
// the others were told stored meanwhile is in the file.
void reportFreezes(Run& run)
{
    int sound = 0;
    for (qsizetype i = 0; i < run.logs.freezes.size(); ++i) {
        const Freeze& f = run.logs.freezes[i];
        const Append* frozen = run.frozenAppend(f);
        const std::optional<qint64> next = run.nextStoreByOthers(f.name, f.stopped);
        int othersStored = 0, othersLost = 0;
        qint64 othersLongest = 0;  // an append of another writer that waited through the freeze
        for (const Append& a : run.logs.appends) {
            if (a.name == f.name) continue;
            if (a.end >= f.stopped && a.start <= f.continued) othersLongest = std::max(othersLongest, a.end - a.start);
            if (a.state == Append::Ok && a.end >= f.stopped && a.end <= f.continued + freezeAftermathMs) {
                ++othersStored;
                othersLost += run.rowsOf(a) == 0;
            }
        }
        const int rows = frozen ? run.rowsOf(*frozen) : -1;
        const bool frozenSound = frozen && ((frozen->state == Append::Ok && rows == 1) || (frozen->state == Append::Fail && rows == 0));
        QString ending = QStringLiteral("no append of it in flight");
        if (frozen) {
            const QString what = QStringLiteral("%1 (%2)").arg(gameId(frozen->name, frozen->seq), frozen->table);
            ending = frozen->state == Append::Open ? QStringLiteral("%1 never ended, %2 rows").arg(what).arg(rows)
                     : QStringLiteral("%1 %2 after %3, %4 rows in the file%5")
                           .arg(what, frozen->state == Append::Ok ? QStringLiteral("told stored") : QStringLiteral("told not stored"),
                                seconds(frozen->end - frozen->start)).arg(rows)
                           .arg(frozen->reason.isEmpty() ? QString() : QStringLiteral(" (") + frozen->reason + u')');
        }
        sound += frozenSound && othersLost == 0;
        out(QStringLiteral("freeze %1: %2 stopped at %3 for %4 in its commit (journal %5 bytes, entry a %6, %7 near misses)")
                .arg(i + 1).arg(f.name, clock(f.stopped), seconds(f.continued - f.stopped)).arg(f.journalBytes).arg(f.entryKind).arg(f.nearMisses));
        out(QStringLiteral("    others blocked %1 (to the first store by another writer), their longest append in it %2; frozen append: %3; "
                           "others told stored up to %4 after it: %5, lost %6")
                .arg(next ? seconds(*next - f.stopped) : QStringLiteral("until the end"), seconds(othersLongest), ending, seconds(freezeAftermathMs))
                .arg(othersStored).arg(othersLost));
    }
    if (!run.is("freeze")) return;
    run.goal(QStringLiteral("every freeze made"), QStringLiteral("%1 made, %2 missed").arg(run.logs.freezes.size()).arg(run.logs.missedFreezes),
             !run.logs.freezes.isEmpty() && run.logs.missedFreezes == 0);
    run.goal(QStringLiteral("frozen append stored once or told not stored, others' rows kept"),
             QStringLiteral("%1 of %2 trials").arg(sound).arg(run.logs.freezes.size()), sound == run.logs.freezes.size());
}

// List reads and program starts: failures, durations, and reads that saw fewer rows of the mode
// table than had been reported stored before the read began and are in the file (a stale read of
// the share; a lost row is counted as lost, not again in every later read).
void reportReads(Run& run)
{
    const Logs& logs = run.logs;
    QList<qint64> storedEnds;
    for (const Append& a : logs.appends)
        if (a.state == Append::Ok && a.table == QLatin1String("nopp") && run.rowsOf(a) > 0) storedEnds << a.end;
    std::sort(storedEnds.begin(), storedEnds.end());
    int failed = 0, stale = 0;
    qint64 worstMissing = 0;
    QList<qint64> readMs;
    QMap<QString, int> reasons, openReasons;
    for (const ListRead& r : logs.reads) {
        readMs << r.end - r.start;
        if (!r.ok) {
            ++failed;
            reasons[r.reason] += 1;
            continue;
        }
        const qint64 before = std::lower_bound(storedEnds.begin(), storedEnds.end(), r.start) - storedEnds.begin();
        if (r.rows < before) {
            ++stale;
            worstMissing = std::max(worstMissing, before - r.rows);
        }
    }
    for (const QString& reason : logs.openFailures) openReasons[reason] += 1;
    out(QStringLiteral("list reads:                 %1, %2 LIST FAIL; each %3; stale reads %4 (up to %5 rows short)")
            .arg(logs.reads.size()).arg(failed).arg(spread(readMs)).arg(stale).arg(worstMissing));
    outCounts(reasons);
    out(QStringLiteral("program starts:             %1, %2 OPEN FAIL; each %3").arg(logs.openWaits.size()).arg(logs.openFailures.size()).arg(spread(logs.openWaits)));
    outCounts(openReasons, QStringLiteral("OPEN FAIL "));
    if (!run.is("plain")) return;
    run.goal(QStringLiteral("no program start fails"), QStringLiteral("%1 OPEN FAIL of %2").arg(logs.openFailures.size()).arg(logs.openWaits.size()),
             logs.openFailures.isEmpty());
    run.goal(QStringLiteral("no list read fails"), QStringLiteral("%1 LIST FAIL of %2").arg(failed).arg(logs.reads.size()), failed == 0);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Run run;
    run.kind = args.value(4);
    if (args.size() < 5 || !QStringList{QStringLiteral("plain"), QStringLiteral("kills"), QStringLiteral("freeze")}.contains(run.kind)) {
        std::fprintf(stderr, "usage: share_soak_report <result file> <seconds> <log folder> plain|kills|freeze\n");
        return 2;
    }
    const QString file = args[1];
    run.seconds = std::max(1.0, args[2].toDouble());
    run.logs = SoakLogs::read(args[3]);

    // The file as the next workstation sees it (a hot journal left by a killed writer rolled back).
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report"));
    db.setDatabaseName(file);
    if (!QFile::exists(file) || !db.open()) {
        out(QStringLiteral("result file cannot be opened: %1").arg(file));
        return 1;
    }
    QString error;
    for (const QString& t : tables)
        SoakRecount::run(db, QStringLiteral("SELECT Vorname, Punkte, COUNT(*) FROM \"%1\" GROUP BY 1, 2").arg(t), error,
                         [&](QSqlQuery& q) { run.stored[rowKey(t, q.value(0).toString(), q.value(1).toInt())] = q.value(2).toInt(); });

    out(QStringLiteral("load at the start:          %1").arg(run.logs.loadStart));
    reportSetting(run);
    reportGames(run);
    reportRows(run);
    reportFile(run, db);
    db.close();
    reportWorkers(run);
    reportKills(run);
    reportFreezes(run);
    reportReads(run);
    reportCalls(run);
    out(QStringLiteral("load at the end:            %1").arg(run.logs.loadEnd));

    bool allMet = true;
    out(QStringLiteral("goals (%1):").arg(run.kind));
    for (const Goal& g : run.goals) {
        out(QStringLiteral("  %1  %2: %3").arg(g.met ? QStringLiteral("PASS") : QStringLiteral("FAIL"), g.text, g.figure));
        allMet = allMet && g.met;
    }
    for (const QString& text : run.leftOut) out(QStringLiteral("  left out: %1").arg(text));
    out(QStringLiteral("goals: %1").arg(allMet ? QStringLiteral("all met") : QStringLiteral("MISSED")));
    return allMet ? 0 : 1;
}
