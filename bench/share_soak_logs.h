#pragma once
// What the logs of one share soak run tell (scripts/share-soak.sh): the lines of every worker
// life (share_soak_worker, one "*.log" each; "time.log" the timed start and store before the
// workers) and the script's own lines in "kills.log":
//   COMPUTERS <A's process namespace> <B's>   each workstation's workers ran as a computer of their own
//   LATENCY <ms>                     the round trip between each workstation and the server
//   KILL <name> <ms> <held> [<holder>]  a worker killed; held 1: its process was still named in the
//                                    lock entry; with <holder>: killed with that holder (its computer went off)
//   BROKEN <name> <ms> <next>        the killed holder's entry is no longer on the server; <next>: the
//                                    worker whose entry is there now, or "-"
//   RESTART <name> <ms> stored|waited  a killed worker started again: the other workstation stored, or 30 s passed
//   EXIT <name> <ms> <status>        a worker that ended by itself before the stop
//   HUNG <name> <ms>                 a worker still running long after the stop (then killed)
//   FREEZE <name> <ms stopped> <ms continued> <journal bytes> file|folder <near misses>
//   FREEZE-MISSED <ms>               no commit caught for a freeze
//   LOAD start|end <the line of /proc/loadavg>
// A game is the row of the mode table "nopp" and, once that was stored, the row of the green
// list "sieger": a writer's two appends with the same sequence number.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace SoakLogs {
struct Append {
    QString table, name;
    int seq = 0;
    qint64 start = 0, end = -1;
    enum { Open, Ok, Fail } state = Open;
    QString reason;
};
inline QString rowKey(const QString& table, const QString& name, int seq) { return table + u'|' + name + u'|' + QString::number(seq); }
inline QString slotOf(const QString& name) { return name.section(u'-', 0, 0); }  // "A2-3": writer 2 of workstation A, its 4th life

struct Game {
    QString name;
    int seq = 0;
    const Append* mode = nullptr;   // its nopp append
    const Append* green = nullptr;  // its sieger append, once the nopp row was stored
    enum Outcome { Stored, NotStored, ModeRowOnly, CutOff } outcome = CutOff;
    qint64 start() const { return mode->start; }
    qint64 end() const { return (green ? green : mode)->end; }  // -1 while cut off
};

struct ListRead {
    QString lister;
    qint64 start = 0, end = 0;
    bool ok = false;
    qint64 rows = 0;
    QString reason;
};
struct Event {  // KILL, EXIT, HUNG, BROKEN, RESTART
    QString name;
    qint64 at = 0;
    QString detail;  // KILL: "1" when it held the lock; EXIT: its status; BROKEN: the next holder; RESTART: why
    QString with;    // KILL: the holder it was killed with
};
// One call of the result database: how long it took, and the longest it may wait.
struct Call {
    QString worker, kind;  // start, store, count, list
    qint64 start = 0, end = -1, budget = 0;  // end -1: cut off
    bool ok = false;
};
// The start and the store timed on workstation B before the workers (-1: not measured).
struct Timing {
    qint64 startMs = -1, storeMs = -1;
    bool startOk = false, storeOk = false;
    QString row;  // rowKey of the stored row
};
struct Freeze {
    QString name;
    qint64 stopped = 0, continued = 0, journalBytes = 0;
    QString entryKind;
    int nearMisses = 0;
};

struct Logs {
    QHash<QString, Append> appends;  // by rowKey
    QList<ListRead> reads;
    QList<Event> kills, exits, hung, broken, restarts;
    QMap<QString, Call> calls;  // by worker life, start and kind
    Timing timing;
    QString computers;  // empty: every workstation on this one computer
    qint64 latencyMs = 0;
    QList<Freeze> freezes;
    int missedFreezes = 0;
    QList<qint64> openWaits;
    QStringList openFailures;
    QStringList writers;  // every writer life that started
    QString loadStart, loadEnd;

    // The games by writer life and sequence number, in the order they began.
    QList<Game> games() const
    {
        QMap<QString, Game> byKey;
        for (const Append& a : appends) {
            Game& g = byKey[QStringLiteral("%1|%2").arg(a.name).arg(a.seq, 9, 10, QLatin1Char('0'))];
            g.name = a.name;
            g.seq = a.seq;
            (a.table == QLatin1String("nopp") ? g.mode : g.green) = &a;
        }
        QList<Game> out;
        for (Game g : std::as_const(byKey)) {
            if (!g.mode) continue;  // a green-list row without its game: counted among the rows
            if (g.mode->state == Append::Fail) g.outcome = Game::NotStored;
            else if (g.mode->state == Append::Ok && g.green && g.green->state != Append::Open)
                g.outcome = g.green->state == Append::Ok ? Game::Stored : Game::ModeRowOnly;
            out << g;
        }
        std::sort(out.begin(), out.end(), [](const Game& a, const Game& b) { return a.start() < b.start(); });
        return out;
    }
};

inline void readScriptLine(const QStringList& w, Logs& logs)
{
    if (w[0] == QLatin1String("KILL") && w.size() >= 4) logs.kills.append({w[1], w[2].toLongLong(), w[3], w.value(4)});
    else if (w[0] == QLatin1String("BROKEN") && w.size() >= 4) logs.broken.append({w[1], w[2].toLongLong(), w[3], {}});
    else if (w[0] == QLatin1String("RESTART") && w.size() >= 4) logs.restarts.append({w[1], w[2].toLongLong(), w[3], {}});
    else if (w[0] == QLatin1String("COMPUTERS")) logs.computers = w.mid(1).join(u' ');
    else if (w[0] == QLatin1String("LATENCY") && w.size() >= 2) logs.latencyMs = w[1].toLongLong();
    else if (w[0] == QLatin1String("EXIT") && w.size() >= 3) logs.exits.append({w[1], w[2].toLongLong(), w.value(3), {}});
    else if (w[0] == QLatin1String("HUNG") && w.size() >= 3) logs.hung.append({w[1], w[2].toLongLong(), {}, {}});
    else if (w[0] == QLatin1String("FREEZE") && w.size() >= 7)
        logs.freezes.append({w[1], w[2].toLongLong(), w[3].toLongLong(), w[4].toLongLong(), w[5], w[6].toInt()});
    else if (w[0] == QLatin1String("FREEZE-MISSED")) ++logs.missedFreezes;
    else if (w[0] == QLatin1String("LOAD") && w.size() >= 3)
        (w[1] == QLatin1String("start") ? logs.loadStart : logs.loadEnd) = w.mid(2).join(u' ');
}

inline void readWorkerLine(const QStringList& w, const QString& logName, Logs& logs)
{
    if (w[0] == QLatin1String("LIST") && w.size() >= 5) {
        ListRead r{logName, w[2].toLongLong(), w[3].toLongLong(), w[1] == QLatin1String("OK"), w[4].toLongLong(), {}};
        if (!r.ok) r.reason = w.mid(4).join(u' ');
        logs.reads.append(r);
    } else if (w[0] == QLatin1String("OPEN") && w.size() >= 4) {
        logs.openWaits << w[3].toLongLong() - w[2].toLongLong();
        if (w[1] != QLatin1String("OK")) logs.openFailures << w.mid(4).join(u' ');
    } else if ((w[0] == QLatin1String("CALLING") && w.size() >= 4) || (w[0] == QLatin1String("CALL") && w.size() >= 6)) {
        const bool ended = w[0] == QLatin1String("CALL");
        logs.calls[logName + u'|' + w[2] + u'|' + w[1]] = {logName, w[1], w[2].toLongLong(), ended ? w[3].toLongLong() : -1,
                                                           w[ended ? 4 : 3].toLongLong(), ended && w[5] == QLatin1String("OK")};
    } else if (w[0] == QLatin1String("TIME") && w.size() >= 5) {
        const qint64 ms = w[3].toLongLong() - w[2].toLongLong();
        const bool ok = w[4] == QLatin1String("OK");
        if (w[1] == QLatin1String("start")) {
            logs.timing.startMs = ms;
            logs.timing.startOk = ok;
        } else if (w[1] == QLatin1String("store") && w.size() >= 8) {
            logs.timing.storeMs = ms;
            logs.timing.storeOk = ok;
            logs.timing.row = rowKey(w[5], w[6], w[7].toInt());
        }
    } else if (w[0] == QLatin1String("WRITER") && w.size() >= 2) {
        logs.writers << w[1];
    } else if (w.size() >= 5 && (w[0] == QLatin1String("BEGIN") || w[0] == QLatin1String("OK") || w[0] == QLatin1String("FAIL"))) {
        Append& a = logs.appends[rowKey(w[1], w[2], w[3].toInt())];
        a.table = w[1];
        a.name = w[2];
        a.seq = w[3].toInt();
        a.start = w[4].toLongLong();
        if (w[0] == QLatin1String("BEGIN") || w.size() < 6) return;
        a.end = w[5].toLongLong();
        a.state = w[0] == QLatin1String("OK") ? Append::Ok : Append::Fail;
        a.reason = w.mid(6).join(u' ');
    }
}

inline Logs read(const QString& folder)
{
    Logs logs;
    for (const QFileInfo& log : QDir(folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile f(log.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const bool script = log.fileName() == QLatin1String("kills.log");
        while (!f.atEnd()) {
            const QStringList w = QString::fromUtf8(f.readLine()).trimmed().split(u' ');
            if (w[0].isEmpty()) continue;
            if (script) readScriptLine(w, logs);
            else readWorkerLine(w, log.baseName(), logs);
        }
    }
    return logs;
}
}
