// One "workstation process" of the share soak (scripts/share-soak.sh): the program's result
// database on a folder that is a network mount, driven as hard as a class could.
//
//   share_soak_worker create <folder>                   the teacher confirms the folder: the file is made
//   share_soak_worker write  <folder> <name> <stopfile> appends games until <stopfile> exists
//   share_soak_worker list   <folder> <name> <stopfile> reads counts and a list until <stopfile> exists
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

bool append(ResultDatabase& db, const QString& table, const QString& name, int seq)
{
    const QByteArray id = table.toUtf8() + ' ' + name.toUtf8() + ' ' + QByteArray::number(seq);
    const qint64 start = now();
    say("BEGIN " + id + ' ' + QByteArray::number(start));
    // The class varies so that the per-class tables get several groups per player.
    const ResultEntry row{name, QStringLiteral("Dauerlauf"), QStringLiteral("4%1").arg(QChar(u'a' + seq % 3)), seq,
                          QDateTime::currentDateTime()};
    const DbStatus status = db.append(table, row, ResultDatabase::AppendWait::UntilStored);  // as a finished game is stored
    const QByteArray times = QByteArray::number(start) + ' ' + QByteArray::number(now());
    if (status) {
        say("OK " + id + ' ' + times);
        return true;
    }
    say("FAIL " + id + ' ' + times + ' ' + oneLine(status.message) + statError());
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
        const DbResult<int> rows = db.count({modeTable});
        const DbResult<ResultList> mine = rows ? db.list({greenList, ResultFilter::player(player, QString()), Grouping::None, {}, ListOrder::Datum})
                                               : DbResult<ResultList>(rows);
        const QByteArray times = QByteArray::number(start) + ' ' + QByteArray::number(now());
        if (rows && mine) {
            say("LIST OK " + times + ' ' + QByteArray::number(rows.value) + ' ' + QByteArray::number(mine.value.size()));
            continue;
        }
        say("LIST FAIL " + times + ' ' + oneLine(rows ? mine.message : rows.message) + statError());
        QThread::sleep(1);
    }
    return 0;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (args.size() < 3 || (mode != QLatin1String("create") && args.size() < 5)) {
        std::fprintf(stderr, "usage: share_soak_worker create <folder> | write|list <folder> <name> <stopfile>\n");
        return 2;
    }
    setEdition(morlaEdition());
    state().Datenbankpfad = args[2];
    ResultDatabase db;
    // The teacher's confirmation of the folder makes the file; the program's start never does
    // in a named folder, and one that does not find the file there is a failed start.
    const bool create = mode == QLatin1String("create");
    const qint64 start = now();
    const DbStatus opened = create ? db.open() : db.openAtStart();
    const QByteArray times = QByteArray::number(start) + ' ' + QByteArray::number(now());
    say(opened ? "OPEN OK " + times : "OPEN FAIL " + times + ' ' + oneLine(opened.message) + statError());
    if (create) return opened ? 0 : 1;
    if (mode == QLatin1String("write")) {
        say("WRITER " + args[3].toUtf8());
        return write(db, args[3], args[4]);
    }
    if (mode == QLatin1String("list")) return list(db, args[3], args[4]);
    return 2;
}
