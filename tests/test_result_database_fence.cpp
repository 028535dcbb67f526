// What a workstation writes to the shared result file reaches it only while the lock entry on
// the share is its own, and reaches the server at once:
// - every path that writes the file (the keys at opening, the rollback of a journal a dead
//   workstation left, the schema's upgrade, the teacher's deletions, the keys a count fills in)
//   reads its entry back before its commit: an entry that another workstation took meanwhile
//   (while this one's lease still seemed to hold) stops the commit, and the call is made anew
//   under a lock taken afresh;
// - on a share each write of the file and its journal is synced before the next one, so that
//   no written page waits in the client to be handed over late.
#include "common/rules/paths.h"
#include "results/store/left_journal.h"
#include "results/store/lock_files.h"
#include "results/store/reopening_vfs.h"
#include "results/store/result_database.h"
#include "results/store/share_lock.h"
#include "tests/result_db_fixture.h"
#include "tests/support/share_workstation.h"
#include "tests/support/shared_file_checks.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"
#include "tests/support/wrapping_vfs.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <string>

namespace {
const QString sieger = QStringLiteral("sieger");
const QByteArray othersToken = "Kennung: fremd";

// The share as a workstation sees it when another one takes its lock entry right after it made
// it: once armed, the next entry made is overwritten with another workstation's owner text.
class TakenOverEntry : public LockFiles {
public:
    int open(const char* path, int flags, mode_t mode = 0) override
    {
        const int fd = LockFiles::open(path, flags, mode);
        if (fd >= 0 && (flags & O_EXCL) && QByteArray(path).endsWith("-sperre")) made_ = fd;
        return fd;
    }
    int close(int fd) override
    {
        const int rc = LockFiles::close(fd);
        if (fd == made_ && std::exchange(armed, false)) {
            QFile entry(QFile::decodeName(LockFiles::native(path)));
            if (entry.open(QIODevice::WriteOnly | QIODevice::Truncate)) entry.write("Rechner: anderer\nProzess: 1\n" + othersToken + "\nErneuert: 0\n");
            ++takenOver;
        }
        if (fd == made_) made_ = -1;
        return rc;
    }
    QString path;  // the entry
    bool armed = false;
    int takenOver = 0;

private:
    int made_ = -1;
};

QByteArray entryText(const QString& entry)
{
    QFile f(entry);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void exec(const QString& path, const QStringList& statements)
{
    withFile(path, [&](QSqlDatabase& db) {
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(sql + QStringLiteral(": ") + q.lastError().text()));
        }
    });
}

void rowsWithoutKeys(const QString& path)
{
    exec(path, {QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Ohne', 'Schlüssel', '5a', 3, '11.12.99 14:03:22')"),
                QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Auch', 'Ohne', '5b', 4, '11.12.99 14:03:22')")});
}

// The file as a workstation that died in the middle of a commit left it: the pages half written,
// the journal of that commit beside it.
void leftInTheMiddleOfACommit(const QString& path)
{
    QTemporaryDir copies;
    const QString copy = copies.filePath(QStringLiteral("alle.mdb"));
    Workstation dying;
    bool copied = false;
    dying.db.setInsideCommitHook([&] {
        if (std::exchange(copied, true)) return;
        QFile::copy(path, copy);
        QFile::copy(path + QStringLiteral("-journal"), copy + QStringLiteral("-journal"));
    });
    QVERIFY(dying.db.append(sieger, resultEntry(QStringLiteral("Halb"), QStringLiteral("Fertig"), QStringLiteral("5a"), 99)));
    dying.db.close();
    QVERIFY(copied);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(copy, path));
    QVERIFY(QFile::copy(copy + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
    QVERIFY(LeftJournal::liesBeside(path));
}

// SQLite's unix VFS under another name that notes, for the database file and its journal, each
// write (W), sync (S), truncation (T) and read (R) in the order they reach the file.
namespace WriteOrderVfs {
const char* const name = "schreibfolge";
std::mutex mutex;
std::string databaseOrder, journalOrder;

using WrappingVfs::real;
void note(sqlite3_file* f, char what)
{
    std::lock_guard lock(mutex);
    const int flags = WrappingVfs::openedAs(f);
    if (flags & SQLITE_OPEN_MAIN_DB) databaseOrder += what;
    else if (flags & SQLITE_OPEN_MAIN_JOURNAL) journalOrder += what;
}

void install()
{
    sqlite3_io_methods m = WrappingVfs::passingThrough();
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
        note(f, 'R');
        return real(f)->pMethods->xRead(real(f), b, n, at);
    };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        note(f, 'W');
        return real(f)->pMethods->xWrite(real(f), b, n, at);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        note(f, 'T');
        return real(f)->pMethods->xTruncate(real(f), size);
    };
    m.xSync = [](sqlite3_file* f, int flags) {
        note(f, 'S');
        return real(f)->pMethods->xSync(real(f), flags);
    };
    WrappingVfs::install(name, m);
}
}
}

class ResultDatabaseFenceTest : public QObject {
    Q_OBJECT
private slots:
    void everyPathThatWritesReadsItsEntryBackBeforeItsCommit_data();
    void everyPathThatWritesReadsItsEntryBackBeforeItsCommit();
    void everyWriteOnAShareReachesTheFileBeforeTheNext();
    void pagesABigTransactionSpillsWaitForTheSync();
};

namespace {
// No write or truncation reaches the file without its sync right after it (a run of writes
// handed over at once counts as one).
const QRegularExpression unsynced(QStringLiteral("[WT](?![WS])|[WT]$"));
}

void ResultDatabaseFenceTest::everyPathThatWritesReadsItsEntryBackBeforeItsCommit_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the keys of rows another tool wrote, at opening") << QStringLiteral("keys at opening");
    QTest::newRow("the rollback of a journal left behind") << QStringLiteral("left journal");
    QTest::newRow("the upgrade of the schema") << QStringLiteral("schema");
    QTest::newRow("a row deleted by the teacher") << QStringLiteral("delete row");
    QTest::newRow("all rows deleted by the teacher") << QStringLiteral("delete all");
    QTest::newRow("the keys a league count fills in") << QStringLiteral("keys at a count");
}

void ResultDatabaseFenceTest::everyPathThatWritesReadsItsEntryBackBeforeItsCommit()
{
    QFETCH(QString, path);
    TestWorld world;
    QVERIFY(ResultDatabase().open());
    const QString file = world.workFile(QStringLiteral("alle.mdb"));
    {
        Workstation before;
        for (int i = 0; i < 5; ++i) QVERIFY(before.db.append(sieger, resultEntry(QStringLiteral("Vorher"), QStringLiteral("Da"), QStringLiteral("6a"), i)));
    }
    if (path == QLatin1String("keys at opening")) rowsWithoutKeys(file);
    if (path == QLatin1String("left journal")) leftInTheMiddleOfACommit(file);
    if (path == QLatin1String("schema")) exec(file, {QStringLiteral("DROP TRIGGER sieger_neu")});

    Workstation station;
    TakenOverEntry share;
    share.path = file + QStringLiteral("-sperre");
    station.db.shareLock().setFiles(share);
    // Whatever reaches the file while the entry there is another's.
    int writtenUnderAnothers = 0;
    station.db.setInsideCommitHook([&] {
        if (entryText(share.path).contains(othersToken)) ++writtenUnderAnothers;
    });
    const bool atOpening = path == QLatin1String("keys at opening") || path == QLatin1String("left journal") || path == QLatin1String("schema");
    if (!atOpening) {
        QVERIFY(station.db.countPlayerRows(sieger, {}, {}));  // opened under its own entry
        if (path == QLatin1String("keys at a count")) rowsWithoutKeys(file);
    }
    share.armed = true;
    DbStatus done = DbStatus::success();
    if (atOpening) done = station.db.countPlayerRows(sieger, {}, {});
    if (path == QLatin1String("delete row")) done = station.db.deleteRow(sieger, 2);
    if (path == QLatin1String("delete all")) done = station.db.deleteAllRows(sieger);
    if (path == QLatin1String("keys at a count")) done = station.db.countPlayerRows(sieger, QStringLiteral("ohne"), {});
    station.db.close();

    QCOMPARE(share.takenOver, 1);
    QCOMPARE(writtenUnderAnothers, 0);
    // Made anew once the other's entry was waited out: done, and the file whole.
    QVERIFY2(done, qPrintable(done.message));
    QVERIFY(!QFileInfo::exists(share.path));
    expectWholeFile(file);
    QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM sieger WHERE VornameKey IS NULL")).toInt(), 0);
    QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM sieger WHERE Vorname = 'Halb'")).toInt(), 0);
}

void ResultDatabaseFenceTest::everyWriteOnAShareReachesTheFileBeforeTheNext()
{
    WriteOrderVfs::install();
    TestWorld world;
    QVERIFY(ResultDatabase().open());
    ResultDatabase db;
    db.setSqliteVfs(QString::fromLatin1(WriteOrderVfs::name));
    db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
    QVERIFY(db.countPlayerRows(sieger, {}, {}));
    WriteOrderVfs::databaseOrder.clear();
    WriteOrderVfs::journalOrder.clear();
    for (int i = 0; i < 3; ++i) QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Durch"), QStringLiteral("Geschrieben"), QStringLiteral("6a"), i)));
    QVERIFY(db.deleteRow(sieger, 1));
    db.close();
    const QString databaseOrder = QString::fromStdString(WriteOrderVfs::databaseOrder);
    const QString journalOrder = QString::fromStdString(WriteOrderVfs::journalOrder);
    QVERIFY2(databaseOrder.contains(u'W') && journalOrder.contains(u'W'), qPrintable(databaseOrder + u' ' + journalOrder));
    QVERIFY2(!databaseOrder.contains(unsynced), qPrintable(databaseOrder));
    QVERIFY2(!journalOrder.contains(unsynced), qPrintable(journalOrder));
}

void ResultDatabaseFenceTest::pagesABigTransactionSpillsWaitForTheSync()
{
    // A transaction bigger than the engine's cache writes pages to the file before its commit and
    // reads on: on a share they must not lie written but unsent in the client meanwhile.
    WriteOrderVfs::install();
    QTemporaryDir dir;
    const QByteArray uri = "file:" + QFile::encodeName(dir.filePath(QStringLiteral("gross.db"))) + "?vfs=" +
                           ReopeningVfs::over(QString::fromLatin1(WriteOrderVfs::name)).toUtf8() + "&durchschreiben=1";
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr), SQLITE_OK);
    const auto run = [&](const char* sql) { QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK); };
    run("PRAGMA journal_mode = DELETE");
    run("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT)");
    run("PRAGMA cache_size = 10");
    WriteOrderVfs::databaseOrder.clear();
    run("BEGIN IMMEDIATE");
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) INSERT INTO t SELECT i, printf('%0100d', i) FROM n");
    run("UPDATE t SET b = upper(b) WHERE a % 7 = 0");
    run("COMMIT");
    sqlite3_close(db);
    const QString order = QString::fromStdString(WriteOrderVfs::databaseOrder);
    QVERIFY2(order.count(u'W') > 10, qPrintable(order.left(200)));
    QVERIFY2(!order.contains(unsynced), qPrintable(order.left(400)));
}

QTEST_GUILESS_MAIN(ResultDatabaseFenceTest)
#include "test_result_database_fence.moc"
