// The figures of one share soak run (scripts/share-soak.sh): what the writers were told, what
// the file on the server holds, and how long they waited.
//
//   share_soak_report <result file on the server> <seconds run> <log folder>
//
// The log folder holds one "*.log" per writer or lister life (share_soak_worker's lines) and
// "kills.log" with the script's lines "KILL <name> <ms> <held>" (held: 1 when the killed writer's
// process was still named in the lock entry after the kill, so it died holding the lock).
// Exit code 0 when every goal is met: nothing lost or damaged, at least one append per second
// per writer on the mean (the slowest writer's figure is told beside it), and a dead holder
// costing the others at most 15 s.
#include "results/store/result_schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
const QStringList tables{QStringLiteral("nopp"), QStringLiteral("sieger")};
constexpr double goalAppendsPerSecond = 1.0;
constexpr double goalDeadHolderSeconds = 15.0;

struct Append {
    QString table, name;
    int seq = 0;
    qint64 start = 0, end = -1;
    enum { Open, Ok, Fail } state = Open;
    QString reason;
};
QString key(const QString& table, const QString& name, int seq) { return table + u'|' + name + u'|' + QString::number(seq); }
QString slotOf(const QString& name) { return name.section(u'-', 0, 0); }  // "A2-3": writer 2 of workstation A, its 4th life

struct ListRead {
    QString lister;
    qint64 start = 0, end = 0;
    bool ok = false;
    qint64 rows = 0;
    QString reason;
};

struct Kill {
    QString name;
    qint64 at = 0;
    bool held = false;
};

struct Logs {
    QHash<QString, Append> appends;
    QList<ListRead> reads;
    QList<Kill> kills;
    QList<qint64> openWaits;
    QStringList openFailures;
    QStringList writers;  // every writer life that started
};

void readLog(const QString& path, Logs& logs)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString lister = QFileInfo(path).baseName();
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const QStringList w = line.split(u' ');
        if (w.value(0) == QLatin1String("KILL") && w.size() >= 4) {
            logs.kills.append({w[1], w[2].toLongLong(), w[3] == QLatin1String("1")});
        } else if (w.value(0) == QLatin1String("LIST") && w.size() >= 5) {
            ListRead r{lister, w[2].toLongLong(), w[3].toLongLong(), w[1] == QLatin1String("OK"), w[4].toLongLong(), {}};
            if (!r.ok) r.reason = w.mid(4).join(u' ');
            logs.reads.append(r);
        } else if (w.value(0) == QLatin1String("OPEN") && w.size() >= 4) {
            logs.openWaits << w[3].toLongLong() - w[2].toLongLong();
            if (w[1] != QLatin1String("OK")) logs.openFailures << w.mid(4).join(u' ');
        } else if (w.value(0) == QLatin1String("WRITER") && w.size() >= 2) {
            logs.writers << w[1];
        } else if (w.size() >= 5 && (w[0] == QLatin1String("BEGIN") || w[0] == QLatin1String("OK") || w[0] == QLatin1String("FAIL"))) {
            Append& a = logs.appends[key(w[1], w[2], w[3].toInt())];
            a.table = w[1];
            a.name = w[2];
            a.seq = w[3].toInt();
            a.start = w[4].toLongLong();
            if (w[0] == QLatin1String("BEGIN") || w.size() < 6) continue;
            a.end = w[5].toLongLong();
            a.state = w[0] == QLatin1String("OK") ? Append::Ok : Append::Fail;
            a.reason = w.mid(6).join(u' ');
        }
    }
}

// Runs `sql`; its rows through `row`. An error goes into `error`.
bool run(QSqlDatabase& db, const QString& sql, QString& error, const std::function<void(QSqlQuery&)>& row = {})
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        error = q.lastError().text();
        return false;
    }
    while (row && q.next()) row(q);
    return true;
}

// How many rows of each companion table differ from the same table made anew from the rows
// (both ways); done in a transaction that is rolled back, so the file stays as it was.
QMap<QString, qint64> companionDifferences(QSqlDatabase& db, const QString& table, QString& error)
{
    const QStringList companions{ResultSchema::summaryTable(table), ResultSchema::classSummaryTable(table),
                                 ResultSchema::classRankingTable(table), ResultSchema::scoreCountTable(table)};
    QMap<QString, qint64> differences;
    if (!run(db, QStringLiteral("BEGIN"), error)) return differences;
    bool ok = true;
    for (const QString& c : companions)
        ok = ok && run(db, QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM %2").arg(ResultSchema::quoted(QStringLiteral("kept_") + c), ResultSchema::quoted(c)), error);
    for (const QString& sql : ResultSchema::rebuildSummary(table)) ok = ok && run(db, sql, error);
    for (const QString& c : companions) {
        const QString kept = ResultSchema::quoted(QStringLiteral("kept_") + c), current = ResultSchema::quoted(c);
        ok = ok && run(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM (SELECT * FROM %1 EXCEPT SELECT * FROM %2)) + "
                                          "(SELECT COUNT(*) FROM (SELECT * FROM %2 EXCEPT SELECT * FROM %1))").arg(kept, current),
                       error, [&](QSqlQuery& q) { differences[c] = q.value(0).toLongLong(); });
    }
    QString ignored;
    run(db, QStringLiteral("ROLLBACK"), ignored);
    for (const QString& c : companions) run(db, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(ResultSchema::quoted(QStringLiteral("kept_") + c)), ignored);
    if (!ok) differences.clear();
    return differences;
}

QString seconds(qint64 ms) { return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" s"); }

void out(const QString& text) { std::printf("%s\n", text.toUtf8().constData()); }

// A figure with its goal: "ok" or "MISSED".
QString goal(bool met) { return met ? QStringLiteral("ok") : QStringLiteral("MISSED"); }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: share_soak_report <result file> <seconds> <log folder>\n");
        return 2;
    }
    const QString file = args[1];
    const double runSeconds = std::max(1.0, args[2].toDouble());
    Logs logs;
    for (const QFileInfo& log : QDir(args[3]).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) readLog(log.filePath(), logs);

    // The file as the next workstation sees it (a hot journal left by a killed writer rolled back).
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report"));
    db.setDatabaseName(file);
    if (!QFile::exists(file) || !db.open()) {
        out(QStringLiteral("result file cannot be opened: %1").arg(file));
        return 1;
    }
    QString error;
    QHash<QString, int> stored;  // key -> rows in the file
    for (const QString& t : tables)
        run(db, QStringLiteral("SELECT Vorname, Punkte, COUNT(*) FROM %1 GROUP BY 1, 2").arg(ResultSchema::quoted(t)), error,
            [&](QSqlQuery& q) { stored[key(t, q.value(0).toString(), q.value(1).toInt())] = q.value(2).toInt(); });

    int ok = 0, failed = 0, lost = 0, failStored = 0, openStored = 0, openMissing = 0, duplicates = 0, unknown = 0, orphanGreen = 0;
    QMap<QString, int> reasons;
    QMap<qint64, QString> lostRows;  // by the time the writer was told "stored"
    QMap<QString, int> okPerSlot;  // every writer, also one that never stored a row
    for (const QString& name : std::as_const(logs.writers)) okPerSlot[slotOf(name)] += 0;
    QList<qint64> waits;
    for (const Append& a : std::as_const(logs.appends)) {
        const int rows = stored.value(key(a.table, a.name, a.seq));
        if (a.state == Append::Ok) {
            ++ok;
            okPerSlot[slotOf(a.name)] += 1;
            if (rows == 0) {
                ++lost;
                lostRows.insert(a.end, QStringLiteral("%1 %2 %3").arg(a.table, a.name).arg(a.seq));
            }
        } else if (a.state == Append::Fail) {
            ++failed;
            reasons[a.reason] += 1;
            if (rows > 0) ++failStored;
        } else {
            (rows > 0 ? openStored : openMissing) += 1;
        }
        if (a.end >= 0) waits << a.end - a.start;
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.value() > 1) duplicates += it.value() - 1;
        if (!logs.appends.contains(it.key())) ++unknown;
        const QStringList k = it.key().split(u'|');
        if (k[0] == QLatin1String("sieger") && !stored.contains(key(QStringLiteral("nopp"), k[1], k[2].toInt()))) ++orphanGreen;
    }
    QStringList integrity;
    run(db, QStringLiteral("PRAGMA integrity_check"), error, [&](QSqlQuery& q) { integrity << q.value(0).toString(); });
    const bool sound = integrity == QStringList{QStringLiteral("ok")};
    qint64 companionDiffs = 0;
    int notComparable = 0;  // tables whose companions could not be made anew (a damaged file)
    QStringList companionLines;
    for (const QString& t : tables) {
        QString e;
        const QMap<QString, qint64> d = companionDifferences(db, t, e);
        if (d.isEmpty()) companionLines << QStringLiteral("%1: not comparable (%2)").arg(t, e);
        for (auto it = d.cbegin(); it != d.cend(); ++it) {
            companionDiffs += it.value();
            if (it.value()) companionLines << QStringLiteral("%1: %2 rows differ").arg(it.key()).arg(it.value());
        }
        if (d.isEmpty()) ++notComparable;
    }
    db.close();

    // Waits: the longest append, and what a writer that died holding the lock cost the others
    // (from the kill to the next append another writer finished).
    std::sort(waits.begin(), waits.end());
    const qint64 longest = waits.isEmpty() ? 0 : waits.last();
    const qint64 median = waits.isEmpty() ? 0 : waits[waits.size() / 2];
    const qint64 p99 = waits.isEmpty() ? 0 : waits[std::min<qsizetype>(waits.size() - 1, waits.size() * 99 / 100)];
    qint64 runEnd = 0;
    for (const Append& a : std::as_const(logs.appends)) runEnd = std::max(runEnd, std::max(a.start, a.end));
    int heldKills = 0;
    qint64 worstHolder = 0;
    bool holderUnresolved = false;
    for (const Kill& k : std::as_const(logs.kills)) {
        if (!k.held) continue;
        ++heldKills;
        std::optional<qint64> next;
        for (const Append& a : std::as_const(logs.appends))
            if (a.state == Append::Ok && a.name != k.name && a.end > k.at && (!next || a.end < *next)) next = a.end;
        if (!next) holderUnresolved = true;
        worstHolder = std::max(worstHolder, (next ? *next : runEnd) - k.at);
    }

    // Listers: failures, the longest read, and reads that saw fewer rows of the mode table than
    // had been reported stored before the read began and are in the file (a stale read of the
    // share; a lost row is counted as lost, not again in every later read).
    QList<qint64> okEnds;
    for (const Append& a : std::as_const(logs.appends))
        if (a.state == Append::Ok && a.table == QLatin1String("nopp") && stored.value(key(a.table, a.name, a.seq)) > 0) okEnds << a.end;
    std::sort(okEnds.begin(), okEnds.end());
    int readsOk = 0, readsFailed = 0, staleReads = 0;
    qint64 longestRead = 0, worstMissing = 0;
    QMap<QString, int> readReasons;
    for (const ListRead& r : std::as_const(logs.reads)) {
        longestRead = std::max(longestRead, r.end - r.start);
        if (!r.ok) {
            ++readsFailed;
            readReasons[r.reason] += 1;
            continue;
        }
        ++readsOk;
        const qint64 before = std::lower_bound(okEnds.begin(), okEnds.end(), r.start) - okEnds.begin();
        if (r.rows < before) {
            ++staleReads;
            worstMissing = std::max(worstMissing, before - r.rows);
        }
    }

    double minRate = 1e9, sumRate = 0;
    for (auto it = okPerSlot.cbegin(); it != okPerSlot.cend(); ++it) {
        minRate = std::min(minRate, it.value() / runSeconds);
        sumRate += it.value() / runSeconds;
    }
    const int writerCount = std::max<int>(1, int(okPerSlot.size()));
    if (okPerSlot.isEmpty()) minRate = 0;

    const bool noneLost = lost == 0 && failStored == 0 && duplicates == 0 && orphanGreen == 0;
    const bool undamaged = sound && companionDiffs == 0 && notComparable == 0;
    const bool fastEnough = sumRate / writerCount >= goalAppendsPerSecond && okPerSlot.size() >= 1;
    const bool holderCheap = !holderUnresolved && worstHolder <= goalDeadHolderSeconds * 1000;

    out(QStringLiteral("appends reported OK:        %1").arg(ok));
    out(QStringLiteral("appends reported FAIL:      %1").arg(failed));
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it) out(QStringLiteral("    %1x %2").arg(it.value(), 5).arg(it.key()));
    out(QStringLiteral("killed inside an append:    %1 (stored %2, not stored %3)").arg(openStored + openMissing).arg(openStored).arg(openMissing));
    out(QStringLiteral("rows lost (OK but missing): %1   %2").arg(lost).arg(goal(lost == 0)));
    for (auto it = lostRows.cbegin(); it != lostRows.cend() && std::distance(lostRows.cbegin(), it) < 8; ++it)
        out(QStringLiteral("    %1, told stored at %2").arg(it.value(), QDateTime::fromMSecsSinceEpoch(it.key()).toString(QStringLiteral("HH:mm:ss.zzz"))));
    out(QStringLiteral("duplicate rows:             %1   %2").arg(duplicates).arg(goal(duplicates == 0)));
    out(QStringLiteral("FAIL but stored:            %1   %2").arg(failStored).arg(goal(failStored == 0)));
    out(QStringLiteral("green-list rows w/o mode row: %1   %2").arg(orphanGreen).arg(goal(orphanGreen == 0)));
    out(QStringLiteral("rows no writer began:       %1").arg(unknown));
    out(QStringLiteral("integrity_check:            %1%2   %3")
            .arg(integrity.mid(0, 3).join(QStringLiteral(" | ")).simplified())
            .arg(integrity.size() > 3 ? QStringLiteral(" (%1 findings)").arg(integrity.size()) : QString())
            .arg(goal(sound)));
    out(QStringLiteral("companions vs recount:      %1 rows differ%2   %3")
            .arg(companionDiffs)
            .arg(notComparable ? QStringLiteral(", %1 tables not comparable").arg(notComparable) : QString())
            .arg(goal(companionDiffs == 0 && notComparable == 0)));
    for (const QString& l : std::as_const(companionLines)) out(QStringLiteral("    ") + l);
    out(QStringLiteral("appends/s per writer:       min %1, mean %2 over %3 writers in %4 s   %5")
            .arg(minRate, 0, 'f', 2).arg(sumRate / writerCount, 0, 'f', 2).arg(okPerSlot.size()).arg(runSeconds, 0, 'f', 0).arg(goal(fastEnough)));
    out(QStringLiteral("append duration:            median %1 ms, p99 %2 ms, longest %3").arg(median).arg(p99).arg(seconds(longest)));
    out(QStringLiteral("writers killed:             %1 (%2 holding the lock)").arg(logs.kills.size()).arg(heldKills));
    out(QStringLiteral("dead holder cost:           %1%2   %3")
            .arg(heldKills ? seconds(worstHolder) : QStringLiteral("- (no holder killed)"))
            .arg(holderUnresolved ? QStringLiteral(" (no append finished after it until the end)") : QString())
            .arg(heldKills ? goal(holderCheap) : QStringLiteral("not measured")));
    out(QStringLiteral("lister reads:               %1 OK, %2 FAIL, longest %3, stale reads %4 (up to %5 rows short)")
            .arg(readsOk).arg(readsFailed).arg(seconds(longestRead)).arg(staleReads).arg(worstMissing));
    for (auto it = readReasons.cbegin(); it != readReasons.cend(); ++it) out(QStringLiteral("    %1x %2").arg(it.value(), 5).arg(it.key()));
    out(QStringLiteral("start-up opens:             %1, %2 failed, longest %3%4")
            .arg(logs.openWaits.size()).arg(logs.openFailures.size())
            .arg(seconds(logs.openWaits.isEmpty() ? 0 : *std::max_element(logs.openWaits.begin(), logs.openWaits.end())))
            .arg(logs.openFailures.isEmpty() ? QString() : QStringLiteral(" (") + logs.openFailures.first() + u')'));
    const bool allMet = noneLost && undamaged && fastEnough && (heldKills == 0 || holderCheap);
    out(QStringLiteral("goals:                      %1").arg(allMet ? QStringLiteral("all met") : QStringLiteral("MISSED")));
    return allMet ? 0 : 1;
}
