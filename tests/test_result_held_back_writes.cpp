// On a share the reopening VFS holds the writes of the result file and its journal back and hands
// them to the share client later, in one go. A hand-over that fails must fail the transaction:
// SQLite rolls back with its journal, and the file stays whole and as it was. Never may a commit
// be reported done on a file whose pages were lost on the way.
#include "results/store/reopening_vfs.h"
#include "tests/support/wrapping_vfs.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
// SQLite's unix VFS under another name that fails one write of a database file or journal once:
// the write numbered `failAt` (counted from 1 over both kinds of file) answers `failWith`.
namespace FailingWriteVfs {
const char* const name = "ein-schreibfehler";
int writes = 0;
int failAt = 0;  // 0: none fails
int failWith = SQLITE_IOERR_WRITE;
bool failed = false;

void reset(int failing, int error = SQLITE_IOERR_WRITE)
{
    writes = 0;
    failAt = failing;
    failWith = error;
    failed = false;
}

void install()
{
    sqlite3_io_methods m = WrappingVfs::passingThrough();
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        if ((WrappingVfs::openedAs(f) & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) && ++writes == failAt) {
            failed = true;
            return failWith;
        }
        return WrappingVfs::real(f)->pMethods->xWrite(WrappingVfs::real(f), b, n, at);
    };
    WrappingVfs::install(name, m);
}
}

// The first value of `sql` as text ("" when it fails).
QString text(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return value;
}

// What the rows hold, in a few numbers.
const char* const digest = "SELECT printf('%d %d %d', count(*), sum(a), sum(length(b))) FROM t";

// How a file looks to a connection of its own through SQLite's own VFS, which rolls back a
// journal a failed transaction left: "<integrity> | <digest>".
QString lookedAt(const QByteArray& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QString seen = text(db, "PRAGMA integrity_check") + QStringLiteral(" | ") + text(db, digest);
    sqlite3_close(db);
    return seen;
}

// The file made anew from `before`, with `statements` run in one transaction through SQLite's own VFS.
void copyWith(const QByteArray& before, const QByteArray& path, const QList<const char*>& statements)
{
    QFile::remove(QFile::decodeName(path));
    QFile::remove(QFile::decodeName(path + "-journal"));
    QFile::copy(QFile::decodeName(before), QFile::decodeName(path));
    if (statements.isEmpty()) return;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* sql : statements) sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A connection as the program's on a share: the reopening VFS over `below`, writes held back.
sqlite3* openOnShare(const QByteArray& path, const char* below)
{
    const QByteArray uri = "file:" + path + "?vfs=" + ReopeningVfs::over(QString::fromLatin1(below)).toUtf8() + "&durchschreiben=1";
    sqlite3* db = nullptr;
    sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    return db;
}

// The calls SQLite makes on a database file, as they meet pages held back: those that hand them
// over first, and those whose answer SQLite throws away, which must not.
constexpr sqlite3_int64 heldAt = 64 * 1024;
constexpr int heldSize = 4096;
enum class Kind { HandsOver, EndsTheTransaction, Hint };
struct Call {
    const char* what;
    Kind kind;
    int (*call)(sqlite3_file*);
};
const Call calls[] = {
    {"a read", Kind::HandsOver, [](sqlite3_file* f) {
         char bytes[100];
         return f->pMethods->xRead(f, bytes, sizeof bytes, 0);
     }},
    {"the size", Kind::HandsOver, [](sqlite3_file* f) {
         sqlite3_int64 size = 0;
         return f->pMethods->xFileSize(f, &size);
     }},
    {"a sync", Kind::HandsOver, [](sqlite3_file* f) { return f->pMethods->xSync(f, SQLITE_SYNC_NORMAL); }},
    {"the commit's sync control", Kind::HandsOver, [](sqlite3_file* f) { return f->pMethods->xFileControl(f, SQLITE_FCNTL_SYNC, nullptr); }},
    {"a truncation", Kind::HandsOver, [](sqlite3_file* f) { return f->pMethods->xTruncate(f, heldAt + heldSize); }},
    {"a write over the held bytes", Kind::HandsOver, [](sqlite3_file* f) {
         const QByteArray again(heldSize, 'w');
         return f->pMethods->xWrite(f, again.constData(), heldSize, heldAt);
     }},
    {"the end of the write transaction", Kind::EndsTheTransaction, [](sqlite3_file* f) { return f->pMethods->xUnlock(f, SQLITE_LOCK_SHARED); }},
    {"a size hint", Kind::Hint, [](sqlite3_file* f) {
         sqlite3_int64 size = 1 << 20;
         return f->pMethods->xFileControl(f, SQLITE_FCNTL_SIZE_HINT, &size);
     }},
    {"a chunk size", Kind::Hint, [](sqlite3_file* f) {
         int size = 32 * 1024;
         return f->pMethods->xFileControl(f, SQLITE_FCNTL_CHUNK_SIZE, &size);
     }},
    {"a busy handler", Kind::Hint, [](sqlite3_file* f) { return f->pMethods->xFileControl(f, SQLITE_FCNTL_BUSYHANDLER, nullptr); }},
};
}

class ResultHeldBackWritesTest : public QObject {
    Q_OBJECT
private slots:
    void aFailedHandOverIsToldUntilTheTransactionEnds_data();
    void aFailedHandOverIsToldUntilTheTransactionEnds();
    void aFailedHandOverFailsTheTransaction_data();
    void aFailedHandOverFailsTheTransaction();
};

void ResultHeldBackWritesTest::aFailedHandOverIsToldUntilTheTransactionEnds_data()
{
    QTest::addColumn<int>("call");
    for (int i = 0; i < int(std::size(calls)); ++i) QTest::newRow(calls[i].what) << i;
}

void ResultHeldBackWritesTest::aFailedHandOverIsToldUntilTheTransactionEnds()
{
    QFETCH(int, call);
    const Call& c = calls[call];
    FailingWriteVfs::install();
    QTemporaryDir dir;
    sqlite3* db = openOnShare(QFile::encodeName(dir.filePath(QStringLiteral("klein.db"))), FailingWriteVfs::name);
    QCOMPARE(sqlite3_exec(db, "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT); BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_file* file = nullptr;
    QCOMPARE(sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file), SQLITE_OK);
    const QByteArray page(heldSize, 'p');
    QCOMPARE(file->pMethods->xWrite(file, page.constData(), heldSize, heldAt), SQLITE_OK);  // held back

    // The next write that reaches the file fails.
    FailingWriteVfs::reset(1);
    int rc = c.call(file);
    QCOMPARE(FailingWriteVfs::failed, c.kind != Kind::Hint);
    if (c.kind == Kind::Hint) rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);  // handed over at last
    QCOMPARE(rc, int(SQLITE_IOERR_WRITE));
    if (c.kind != Kind::EndsTheTransaction) {
        // Every later call on the file tells it, until the transaction ends.
        for (const Call& later : calls)
            if (later.kind == Kind::HandsOver) QVERIFY2(later.call(file) == SQLITE_IOERR_WRITE, later.what);
        QCOMPARE(file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED), SQLITE_OK);
    }
    // The transaction over, the file is read again.
    QCOMPARE(calls[0].call(file), SQLITE_OK);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void ResultHeldBackWritesTest::aFailedHandOverFailsTheTransaction_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("an I/O error") << int(SQLITE_IOERR_WRITE);
    // SQLite rolls back only the statement that met a full disk (one that may break a constraint
    // keeps a journal of its own), and the transaction goes on to its commit.
    QTest::newRow("a full disk") << int(SQLITE_FULL);
}

void ResultHeldBackWritesTest::aFailedHandOverFailsTheTransaction()
{
    // A transaction far bigger than the engine's cache (10 pages): pages are written (held back)
    // long before the commit, and handed over when the engine reads on, with its journal around
    // them; rows of the file from before are changed too, so that the journal has pages to restore.
    QFETCH(int, error);
    FailingWriteVfs::install();
    QTemporaryDir dir;
    const QByteArray before = QFile::encodeName(dir.filePath(QStringLiteral("vorher.db")));
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("gross.db")));
    {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(before.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT CHECK (length(b) < 1000)); "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                              "INSERT INTO t SELECT i, printf('%0100d', i) FROM n",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
    }
    const QList<const char*> statements{"WITH RECURSIVE n(i) AS (SELECT 2001 UNION ALL SELECT i + 1 FROM n WHERE i < 22000) "
                                        "INSERT INTO t SELECT i, printf('%0100d', i) FROM n",
                                        "UPDATE t SET b = 'neu' || b WHERE a % 7 = 0 AND a <= 2000"};
    copyWith(before, path, {});
    const QString asBefore = lookedAt(path);
    copyWith(before, path, statements);
    const QString asAfter = lookedAt(path);

    // The statements in one transaction, as an application runs them: on after a statement that
    // failed as long as SQLite keeps the transaction. Returns whether the commit was reported
    // done, and the statements done.
    QList<const char*> doneStatements;
    const auto transaction = [&](int failAt) {
        copyWith(before, path, {});
        FailingWriteVfs::reset(failAt, error);
        doneStatements.clear();
        sqlite3* db = openOnShare(path, FailingWriteVfs::name);
        bool open = sqlite3_exec(db, "PRAGMA cache_size = 10; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const char* sql : statements) {
            if (open && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) doneStatements << sql;
            open = open && sqlite3_get_autocommit(db) == 0;
        }
        const bool done = open && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!done) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return done;
    };
    QVERIFY(transaction(0));
    const int writes = FailingWriteVfs::writes;
    QVERIFY2(writes > 20 && lookedAt(path) == asAfter, qPrintable(QString::number(writes) + u' ' + lookedAt(path)));

    // Each write failing once in turn: the transaction is either reported failed with the file as
    // before, or done with the file whole and holding what the statements done wrote.
    QStringList wrong;
    int failedRuns = 0;
    for (int n = 1; n <= writes; ++n) {
        const bool done = transaction(n);
        const QString seen = lookedAt(path);
        QString expected = asBefore;
        if (done) {
            copyWith(before, path, doneStatements);
            expected = lookedAt(path);
        }
        if (!FailingWriteVfs::failed) wrong << QStringLiteral("write %1 never came").arg(n);
        else if (seen != expected) wrong << QStringLiteral("write %1: %2, %3").arg(n).arg(done ? "done" : "failed", seen.left(120));
        failedRuns += done ? 0 : 1;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 writes: ").arg(wrong.size()).arg(writes) + wrong.join(QStringLiteral("; "))));
    QVERIFY(failedRuns > 0);
}

QTEST_GUILESS_MAIN(ResultHeldBackWritesTest)
#include "test_result_held_back_writes.moc"
