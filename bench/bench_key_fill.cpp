// Rows that another tool wrote in the six plain columns, at a million rows: how fast the tool's
// inserts go through the program's triggers, and how long the program's opening of the file
// takes to give every row its keys and make the tables beside it.
//
//   bench_key_fill foreign [rows] [folder] [cache MB]   the tool made the table itself; the program opens it first
//   bench_key_fill inserted [rows] [folder] [cache MB]  the program made the file; the tool inserts into it
//
// The tool's page cache is SQLite's default (2 MB) unless given: with the program's indexes on a
// million rows, that small cache makes the tool's inserts wait mostly for the disk.
//
// While the program fills the keys it tells its progress window how far it is: the bar's percent
// is printed at every second of the fill, and the longest time between two reports with the
// percent the bar stood at meanwhile (the window repaints on every report, so that is also the
// longest time it went without a repaint).
//
// Run under /usr/bin/time -v for the memory. Goal: the opening within 60 s at 1,000,000 rows.
#include "bench/school_file.h"
#include "common/rules/busy_notice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// What the progress window would show, and when.
class ProgressTimeline : public BusyNotice {
public:
    void begin(const QString&) override
    {
        if (depth_++ == 0) since_.start();
    }
    void progress(qint64 done, qint64 total) override
    {
        const qint64 ms = since_.elapsed();
        const int percent = total > 0 ? int(done * 100 / total) : -1;
        reportAt(ms);
        while (nextSecond_ * 1000 <= ms) {
            shown_ << QStringLiteral("%1 s: %2 %").arg(nextSecond_).arg(percent_);
            ++nextSecond_;
        }
        if (percent < percent_) backwards_ = true;
        percent_ = percent;
    }
    void end() override
    {
        if (--depth_ > 0) return;
        const qint64 ms = since_.elapsed();
        reportAt(ms);
        shown_ << QStringLiteral("%1 s (the end): %2 %").arg(ms / 1000.0, 0, 'f', 1).arg(percent_);
    }
    void print() const
    {
        std::printf("the progress bar: %s\n", qPrintable(shown_.join(QStringLiteral(", "))));
        std::printf("longest time without a report: %.1f s, at %d %%%s\n", gapMs_ / 1000.0, gapAt_, backwards_ ? "; the bar went BACK" : "");
    }

private:
    void reportAt(qint64 ms)
    {
        if (ms - lastMs_ > gapMs_) {
            gapMs_ = ms - lastMs_;
            gapAt_ = percent_;
        }
        lastMs_ = ms;
    }

    int depth_ = 0;
    QElapsedTimer since_;
    qint64 lastMs_ = 0, gapMs_ = 0;
    int nextSecond_ = 1, percent_ = 0, gapAt_ = 0;
    bool backwards_ = false;
    QStringList shown_;
};

// The tool's rows: names, classes, scores and dates as a school's file holds them, without keys.
void insertPlainRows(const QString& path, int rows, bool createTable, int cacheMb)
{
    QRandomGenerator rnd(7);
    const QString connection = QStringLiteral("tool");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (cacheMb > 0) q.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheMb * 1000));
        if (createTable)
            q.exec(QStringLiteral("CREATE TABLE nopp (ID INTEGER PRIMARY KEY AUTOINCREMENT, Vorname TEXT, Name TEXT, Klasse TEXT, "
                                  "Punkte INTEGER, Datum TEXT)"));
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES (?, ?, ?, ?, ?)"));
        const QDateTime start(QDate(1998, 8, 1), QTime(8, 0));
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(SchoolFile::firstNames[rnd.bounded(SchoolFile::firstNames.size())]);
            q.addBindValue(SchoolFile::familyNames[rnd.bounded(SchoolFile::familyNames.size())]);
            q.addBindValue(QStringLiteral("%1%2").arg(5 + rnd.bounded(6)).arg(QChar(u'a' + rnd.bounded(3))));
            q.addBindValue(int(rnd.bounded(320)) - 20);
            q.addBindValue(datumText(start.addSecs(qint64(i) * (28LL * 365 * 86400 / rows))));
            if (!q.exec()) {
                std::fprintf(stderr, "insert failed\n");
                break;
            }
        }
        q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("foreign");
    const int rows = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1'000'000;
    QTemporaryDir temp;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path();
    const int cacheMb = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    Paths::setWorkingFolder(folder);
    setEdition(morlaEdition());
    state().Datenbankpfad.clear();
    const QString path = ResultDatabase::filePath();
    QFile::remove(path);

    const bool foreign = mode == QLatin1String("foreign");
    if (!foreign && SchoolFile::create(folder).isEmpty()) return 1;
    QElapsedTimer t;
    t.start();
    insertPlainRows(path, rows, foreign, cacheMb);
    const double insertS = t.nsecsElapsed() / 1e9;
    std::printf("%d rows of another tool (page cache %s) inserted %s in %.1f s (%.0f rows/s)\n", rows,
                cacheMb > 0 ? qPrintable(QStringLiteral("%1 MB").arg(cacheMb)) : "2 MB", foreign ? "into its own table" : "through the program's triggers",
                insertS, rows / insertS);

    ProgressTimeline timeline;
    setBusyNotice(&timeline);
    t.restart();
    ResultDatabase db;
    const DbStatus opened = db.open();
    const double openS = t.nsecsElapsed() / 1e9;
    setBusyNotice(nullptr);
    if (!opened) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.message));
        return 1;
    }
    std::printf("opening with the key fill: %.1f s (goal at 1,000,000 rows: 60 s) %s\n", openS,
                rows < 1'000'000 || openS <= 60 ? "ok" : "MISSED");
    timeline.print();
    const DbResult<int> players = db.count({QStringLiteral("nopp"), {}, Grouping::Ranking});
    const DbResult<int> klasse = db.count({QStringLiteral("nopp"), ResultFilter::player(QStringLiteral("ann"), {})});
    std::printf("afterwards: %d players, %d rows of first names beginning \"ann\"\n", players.value, klasse.value);
    db.close();
    return 0;
}
