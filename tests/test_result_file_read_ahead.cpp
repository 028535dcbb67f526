// The result file read in pieces of many pages on a share (read_ahead_vfs.h): a piece serves
// SQLite only while nothing can have changed what it holds. Another connection's commit between
// two transactions, and the connection's own pages written out in the middle of a big
// transaction (its cache too small to hold them), are read as they are now.
#include "results/store/read_ahead_vfs.h"
#include "tests/support/test_support.h"

#include <QtTest>
#include <sqlite3.h>

namespace {
constexpr int rows = 3000;

// A connection of SQLite's own interface through the VFS that reads ahead.
class Connection {
public:
    explicit Connection(const QString& path)
    {
        const QByteArray vfs = ReadAheadVfs::over(QString()).toUtf8();
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs.constData());
    }
    ~Connection() { sqlite3_close_v2(db_); }
    bool run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    QString text(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        QString out;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        else out = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

const char* const lengths = "SELECT count(*) || ' ' || sum(length(v)) FROM t";
}

class ResultFileReadAheadTest : public QObject {
    Q_OBJECT
private slots:
    void piecesServeOnlyWhatIsThereNow_data();
    void piecesServeOnlyWhatIsThereNow();
};

void ResultFileReadAheadTest::piecesServeOnlyWhatIsThereNow_data()
{
    QTest::addColumn<bool>("byAnother");  // the pages changed by another connection between two reads, else by the reader's own transaction
    QTest::newRow("another connection's commit between two transactions") << true;
    QTest::newRow("the reader's own pages written out in the middle of its transaction") << false;
}

void ResultFileReadAheadTest::piecesServeOnlyWhatIsThereNow()
{
    QFETCH(bool, byAnother);
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    Connection reader(path);
    QVERIFY(reader.run("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    QVERIFY(reader.run(QByteArray("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(rows) +
                                  ") INSERT INTO t SELECT i, printf('%0200d', i) FROM n")
                           .constData()));
    const QString before = QStringLiteral("%1 %2").arg(rows).arg(rows * 200);
    const QString after = QStringLiteral("%1 %2").arg(rows).arg(rows * 201);
    // Every page read once, in pieces, with only a few pages of SQLite's own cache.
    QVERIFY(reader.run("PRAGMA cache_size = 10"));
    if (byAnother) {
        QCOMPARE(reader.text(lengths), before);
        Connection other(path);
        QVERIFY(other.run("UPDATE t SET v = v || 'x'"));
        QCOMPARE(reader.text(lengths), after);
    } else {
        QVERIFY(reader.run("BEGIN"));
        QCOMPARE(reader.text(lengths), before);
        QVERIFY(reader.run("UPDATE t SET v = v || 'x'"));
        QCOMPARE(reader.text(lengths), after);
        QVERIFY(reader.run("COMMIT"));
    }
    QCOMPARE(reader.text("PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(reader.text(lengths), after);
}

QTEST_MAIN(ResultFileReadAheadTest)
#include "test_result_file_read_ahead.moc"
