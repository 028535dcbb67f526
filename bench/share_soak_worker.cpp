// One "workstation process" of the share soak (scripts/share-soak.sh): the program's result
// database on a folder that is a network mount, driven as hard as a class could.
//
//   share_soak_worker create <folder>                   the teacher confirms the folder: the file is made
//   share_soak_worker write  <folder> <name> <stopfile> appends games until <stopfile> exists
//   share_soak_worker list   <folder> <name> <stopfile> reads counts and a list until <stopfile> exists
//   share_soak_worker time   <folder>                   one program start and one store, timed
//
// <folder> is what the teacher types as Datenbankpfad. A writer stores each game as the
// evaluation screen does: the row in the mode table "nopp" and, only when that was stored, the
// same row in the green list "sieger". Each append is one line on standard output, written
// before it starts and again when it ends, so a process killed in the middle leaves a BEGIN
// without an end:
//   BEGIN <table> <name> <seq> <start ms>
//   OK    <table> <name> <seq> <start ms> <end ms>
//   FAIL  <table> <name> <seq> <start ms> <end ms> <German reason> [stat: <error>]
// (the error a look at the file gives just after the failure, when it gives one). After a failure
// the writer waits a second, as a child reads the message before the next game.
// A row is known by its table, Vorname (= <name>) and Punkte (= <seq>). Every process first writes
//   OPEN OK|FAIL <start ms> <end ms> [<reason>]      (the program's open at its start)
// and a writer then "WRITER <name>". A lister writes
//   LIST OK <start ms> <end ms> <rows of nopp> <rows of the list>   or   LIST FAIL <start ms> <end ms> <reason>
// and after a failure waits a second too.
// Every call of the result database (the start, each append, each count and list) is also told
// before it starts and when it ends, with the longest it may wait for the other workstations (its
// budget), so that a call cut off by a kill or the stop is seen too:
//   CALLING start|store|count|list <start ms> <budget ms>
//   CALL    start|store|count|list <start ms> <end ms> <budget ms> OK|FAIL
// A start waits the busy timeout (10 s, the program's own, set here so that the budget told is
// the one used), a finished game's append ResultDatabase::finishedGameWaitMs, a count or a list its
// turn on the share's lock as long as a finished game and then its busy timeout.
// "time" is what one workstation meets on a file another has made, before anyone else works on it:
// a program start (openAtStart(), in this fresh process), then one finished game's store:
//   TIME start <start ms> <end ms> OK|FAIL [<reason>]
//   TIME store <start ms> <end ms> OK|FAIL nopp <Vorname> <Punkte> [<reason>]
// Times are the wall clock in milliseconds, the same clock the script's kill log uses.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "results/store/result_database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
const QString modeTable = QStringLiteral("nopp");
const QString greenList = QStringLiteral("sieger");
constexpr int busyTimeoutMs = 10000;
constexpr int startBudgetMs = busyTimeoutMs;
constexpr int storeBudgetMs = ResultDatabase::finishedGameWaitMs;
constexpr int readBudgetMs = ResultDatabase::finishedGameWaitMs + busyTimeoutMs;

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// The reason on one line: the log is read line by line.
QByteArray oneLine(const QString& message) { return message.simplified().toUtf8(); }

// What the system says of the file now, when a look at it fails (a share client's error).
QByteArray statError()
{
    struct stat st {};
    if (::stat(QFile::encodeName(ResultDatabase::filePath()).constData(), &st) == 0) return {};
    return " [stat: " + QByteArray(std::strerror(errno)) + ']';
}

void say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray times(qint64 start, qint64 end) { return QByteArray::number(start) + ' ' + QByteArray::number(end); }

void sayCalling(const char* kind, qint64 start, int budgetMs)
{
    say("CALLING " + QByteArray(kind) + ' ' + QByteArray::number(start) + ' ' + QByteArray::number(budgetMs));
}

void sayCall(const char* kind, qint64 start, qint64 end, int budgetMs, bool ok)
{
    say("CALL " + QByteArray(kind) + ' ' + times(start, end) + ' ' + QByteArray::number(budgetMs) + (ok ? " OK" : " FAIL"));
}

ResultEntry gameRow(const QString& name, int seq)
{
    // The class varies so that the per-class tables get several groups per player.
    return {name, QStringLiteral("Dauerlauf"), QStringLiteral("4%1").arg(QChar(u'a' + seq % 3)), seq, QDateTime::currentDateTime()};
}

bool append(ResultDatabase& db, const QString& table, const QString& name, int seq)
{
    const QByteArray id = table.toUtf8() + ' ' + name.toUtf8() + ' ' + QByteArray::number(seq);
    const qint64 start = now();
    say("BEGIN " + id + ' ' + QByteArray::number(start));
    sayCalling("store", start, storeBudgetMs);
    const DbStatus status = db.append(table, gameRow(name, seq), ResultDatabase::AppendWait::UntilStored);  // as a finished game is stored
    const qint64 end = now();
    sayCall("store", start, end, storeBudgetMs, status.ok());
    if (status) {
        say("OK " + id + ' ' + times(start, end));
        return true;
    }
    say("FAIL " + id + ' ' + times(start, end) + ' ' + oneLine(status.message) + statError());
    QThread::sleep(1);
    return false;
}

int write(ResultDatabase& db, const QString& name, const QString& stopFile)
{
    for (int seq = 0; !QFile::exists(stopFile); ++seq)
        if (append(db, modeTable, name, seq)) append(db, greenList, name, seq);
    return 0;
}

int list(ResultDatabase& db, const QString& name, const QString& stopFile)
{
    // The rows of the first writer of the lister's workstation, every life of it.
    const QString player = name.left(1) + QLatin1Char('1');
    while (!QFile::exists(stopFile)) {
        const qint64 start = now();
        sayCalling("count", start, readBudgetMs);
        const DbResult<int> rows = db.count({modeTable});
        const qint64 counted = now();
        sayCall("count", start, counted, readBudgetMs, rows.ok());
        DbResult<ResultList> mine(rows);
        if (rows) {
            sayCalling("list", counted, readBudgetMs);
            mine = db.list({greenList, ResultFilter::player(player, QString()), Grouping::None, {}, ListOrder::Datum});
            sayCall("list", counted, now(), readBudgetMs, mine.ok());
        }
        const QByteArray readTimes = times(start, now());
        if (rows && mine) {
            say("LIST OK " + readTimes + ' ' + QByteArray::number(rows.value) + ' ' + QByteArray::number(mine.value.size()));
            continue;
        }
        say("LIST FAIL " + readTimes + ' ' + oneLine(rows ? mine.message : rows.message) + statError());
        QThread::sleep(1);
    }
    return 0;
}

// A start and a store as one workstation meets them on a file another has just made.
int timeStartAndStore(ResultDatabase& db)
{
    const QString name = QStringLiteral("Zeitmessung");
    qint64 start = now();
    const DbStatus opened = db.openAtStart();
    say("TIME start " + times(start, now()) + (opened ? QByteArray(" OK") : " FAIL " + oneLine(opened.message)));
    start = now();
    const DbStatus stored = db.append(modeTable, gameRow(name, 0), ResultDatabase::AppendWait::UntilStored);
    say("TIME store " + times(start, now()) + (stored ? " OK " : " FAIL ") + modeTable.toUtf8() + ' ' + name.toUtf8() + " 0"
        + (stored ? QByteArray() : ' ' + oneLine(stored.message)));
    return opened && stored ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const bool create = mode == QLatin1String("create"), timed = mode == QLatin1String("time");
    if (args.size() < 3 || (!create && !timed && args.size() < 5)) {
        std::fprintf(stderr, "usage: share_soak_worker create|time <folder> | write|list <folder> <name> <stopfile>\n");
        return 2;
    }
    setEdition(morlaEdition());
    state().Datenbankpfad = args[2];
    ResultDatabase db;
    db.setBusyTimeoutMs(busyTimeoutMs);
    if (timed) return timeStartAndStore(db);
    // The teacher's confirmation of the folder makes the file; the program's start never does
    // in a named folder, and one that does not find the file there is a failed start.
    const qint64 start = now();
    if (!create) sayCalling("start", start, startBudgetMs);
    const DbStatus opened = create ? db.open() : db.openAtStart();
    const qint64 end = now();
    say(opened ? "OPEN OK " + times(start, end) : "OPEN FAIL " + times(start, end) + ' ' + oneLine(opened.message) + statError());
    if (create) return opened ? 0 : 1;
    sayCall("start", start, end, startBudgetMs, opened.ok());
    if (mode == QLatin1String("write")) {
        say("WRITER " + args[3].toUtf8());
        return write(db, args[3], args[4]);
    }
    if (mode == QLatin1String("list")) return list(db, args[3], args[4]);
    return 2;
}
