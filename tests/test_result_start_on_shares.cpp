// The program's start on a share: every call to the file there is a round trip to the server
// (50 to 300 ms over a VPN or a busy wireless network), so the start asks the share little more
// than a finished game's store does; and it still treats each kind of file as it must: another
// program's file stays byte for byte as it was, a half commit of ours is rolled back, an older
// file is brought up to date, and rows of another tool get their keys.
#include "common/rules/edition.h"
#include "programs/editions/editions.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/counting_vfs.h"
#include "tests/support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The file as a school has it: every table of the catalogue, each with a few rows.
void fileInUse()
{
    ResultDatabase db;
    QVERIFY(db.open());
    int punkte = 10;
    for (const QString& table : edition().tables) {
        if (edition().readOnlyTables.contains(table)) continue;
        for (const char* vorname : {"Anna", "Ben", "Cem"})
            QVERIFY(db.append(table, resultEntry(QString::fromLatin1(vorname), QStringLiteral("Berg"), QStringLiteral("5a"), punkte++)));
    }
}

// The file and what lies beside it (its journal), each name with a digest of its bytes.
QStringList filesBeside(const QString& path)
{
    QStringList files;
    const QDir folder = QFileInfo(path).dir();
    for (const QString& name : folder.entryList({QFileInfo(path).fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden)) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files << name + u' ' + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    return files;
}

// The file as a writer left it that died in the middle of `sql`: the pages it had written
// already (its cache too small to hold them), and its journal beside it.
void leftHalfWritten(const QString& path, const QString& sql)
{
    QTemporaryDir copies;
    const QString copy = copies.filePath(QStringLiteral("kopie"));
    withFile(path, [&](QSqlDatabase& file) {
        QSqlQuery q(file);
        QVERIFY(q.exec(QStringLiteral("PRAGMA cache_size = 10")) && q.exec(QStringLiteral("BEGIN")));
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        QVERIFY(QFile::copy(path, copy) && QFile::copy(path + QStringLiteral("-journal"), copy + QStringLiteral("-journal")));
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
    });
    QVERIFY(QFile::remove(path) && QFile::copy(copy, path) && QFile::copy(copy + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
}

// A workstation of the class that reaches the file through a share client, counted below.
struct CountedWorkstation {
    CountedWorkstation()
    {
        CountingVfs::install();
        db.setSqliteVfs(QString::fromLatin1(CountingVfs::name));
        db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
    }
    // The calls `step` makes to the file.
    template <typename Step>
    int calls(Step step, QString* breakdown = nullptr)
    {
        CountingVfs::reset();
        const DbStatus done = step();
        if (!done) qWarning("%s", qPrintable(done.message));
        if (breakdown) *breakdown = CountingVfs::breakdown();
        return done ? CountingVfs::total() : -1;
    }
    ResultDatabase db;
};
}

class ResultStartOnSharesTest : public QObject {
    Q_OBJECT
private slots:
    void startAsksTheShareAsLittleAsThreeStores_data();
    void startAsksTheShareAsLittleAsThreeStores();
    void eachKindOfFileAtTheStartOnAShare_data();
    void eachKindOfFileAtTheStartOnAShare();
};

void ResultStartOnSharesTest::startAsksTheShareAsLittleAsThreeStores_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::newRow("Morla99") << false;
    QTest::newRow("Tibo99") << true;
}

void ResultStartOnSharesTest::startAsksTheShareAsLittleAsThreeStores()
{
    QFETCH(bool, tibo);
    TestWorld world;
    if (tibo) setEdition(tiboEdition());
    fileInUse();
    CountedWorkstation pc;
    QString atStart, atStore;
    const int start = pc.calls([&] { return pc.db.openAtStart(); }, &atStart);
    const int store = pc.calls([&] {
        return pc.db.append(edition().greenList, resultEntry(QStringLiteral("Dora"), QStringLiteral("Ecke"), QStringLiteral("6b"), 99),
                            ResultDatabase::AppendWait::UntilStored);
    }, &atStore);
    QVERIFY(start > 0 && store > 0);
    QVERIFY2(start <= 3 * store, qPrintable(QStringLiteral("the start made %1 calls (%2), a store %3 (%4)").arg(start).arg(atStart).arg(store).arg(atStore)));
}

void ResultStartOnSharesTest::eachKindOfFileAtTheStartOnAShare_data()
{
    const QString sixColumns = QStringLiteral("(ID INTEGER PRIMARY KEY AUTOINCREMENT, Vorname TEXT, Name TEXT, Klasse TEXT, Punkte INTEGER, Datum TEXT)");
    const QString anna = QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Anna', 'Berg', '5a', 60, '01.02.03 10:00:00')");
    const QString manyRows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                            "INSERT INTO %1 (Vorname, Name, Klasse, Punkte, Datum) SELECT 'V' || i, printf('%0300d', i), '5a', i, '01.02.03 10:00:00' FROM n");
    QTest::addColumn<bool>("byTheProgram");    // the program made the file (with a row of Anna Berg)
    QTest::addColumn<QStringList>("written");  // then another tool wrote these statements
    QTest::addColumn<QString>("dying");        // and a writer died in the middle of this one
    QTest::addColumn<int>("annasRows");        // -1: the file is not ours, and is refused
    QTest::newRow("a file of ours") << true << QStringList() << QString() << 1;
    QTest::newRow("rows of another tool without keys") << true << QStringList{anna, anna} << QString() << 3;
    QTest::newRow("an older file: six columns, no tables beside")
        << false << QStringList{QStringLiteral("CREATE TABLE sieger ") + sixColumns, anna} << QString() << 1;
    QTest::newRow("a half commit of a workstation that died") << true << QStringList() << manyRows.arg(QStringLiteral("sieger")) << 1;
    QTest::newRow("another program's file") << false << QStringList{QStringLiteral("CREATE TABLE kunden ") + sixColumns} << QString() << -1;
    QTest::newRow("another program's file with a half commit")
        << false << QStringList{QStringLiteral("CREATE TABLE kunden ") + sixColumns} << manyRows.arg(QStringLiteral("kunden")) << -1;
    QTest::newRow("another program's file in WAL mode")
        << false << QStringList{QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("CREATE TABLE kunden ") + sixColumns} << QString() << -1;
}

void ResultStartOnSharesTest::eachKindOfFileAtTheStartOnAShare()
{
    QFETCH(bool, byTheProgram);
    QFETCH(QStringList, written);
    QFETCH(QString, dying);
    QFETCH(int, annasRows);
    TestWorld world;
    const QString path = ResultDatabase::filePath();
    if (byTheProgram) {
        ResultDatabase maker;
        QVERIFY(maker.open());
        QVERIFY(maker.append(QStringLiteral("sieger"), resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 60)));
    }
    withFile(path, [&](QSqlDatabase& file) {
        QSqlQuery q(file);
        for (const QString& sql : written) QVERIFY2(q.exec(sql), qPrintable(sql));
    });
    if (!dying.isEmpty()) leftHalfWritten(path, dying);
    const QStringList before = filesBeside(path);

    CountedWorkstation pc;
    const DbStatus opened = pc.db.openAtStart();
    if (annasRows < 0) {
        QVERIFY(!opened);
        QVERIFY2(opened.message.contains(QStringLiteral("gehört nicht zu diesem Programm")), qPrintable(opened.message));
        QVERIFY(!pc.db.append(QStringLiteral("sieger"), resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 70)));
        pc.db.close();
        QCOMPARE(filesBeside(path), before);
        return;
    }
    QVERIFY2(opened, qPrintable(opened.message));
    QCOMPARE(pc.db.countPlayerRows(QStringLiteral("sieger"), QStringLiteral("anna"), QStringLiteral("berg")).value, annasRows);
    QVERIFY(pc.db.append(QStringLiteral("sieger"), resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 70)));
    QCOMPARE(pc.db.countPlayerRows(QStringLiteral("sieger"), QStringLiteral("anna"), QStringLiteral("berg")).value, annasRows + 1);
    pc.db.close();
    QCOMPARE(QDir(world.workDir()).entryList({QStringLiteral("alle.mdb*")}, QDir::Files), QStringList{QStringLiteral("alle.mdb")});
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

QTEST_MAIN(ResultStartOnSharesTest)
#include "test_result_start_on_shares.moc"
