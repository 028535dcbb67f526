// Several workstations on one result file: eight processes appending at the same time lose no
// row, and a process killed in the middle of an append leaves the file whole. The processes are
// this test program itself, started again in a worker mode.
#include "common/rules/paths.h"
#include "results/rules/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

namespace {
const QString sieger = QStringLiteral("sieger");
const QString appendWorker = QStringLiteral("--append-worker");  // <folder> <rows> <first name>
const QString holdWorker = QStringLiteral("--hold-worker");      // <folder>: stops inside its first append

// Worker mode: appends rows to the file in `folder` as another workstation would.
int runWorker(const QStringList& args)
{
    if (args.size() < 3) return 2;
    Paths::setWorkingFolder(args[2]);
    ResultDatabase db;
    if (args[1] == holdWorker) {
        db.setInsideAppendHook([] {
            std::fputs("mitten\n", stdout);
            std::fflush(stdout);
            QThread::sleep(60);  // killed long before
        });
        db.append(sieger, resultEntry(QStringLiteral("Halb"), QStringLiteral("Fertig"), QStringLiteral("5a"), 99));
        return 3;
    }
    const int rows = args.value(3).toInt();  // 0: until killed
    const QString vorname = args.value(4);
    for (int i = 0; rows == 0 || i < rows; ++i) {
        const DbStatus s = db.append(sieger, resultEntry(vorname, QStringLiteral("Prozess"), QStringLiteral("7b"), i % 300));
        if (!s) {
            std::fprintf(stderr, "%s\n", qPrintable(s.message));
            return 1;
        }
    }
    return 0;
}

QProcess* startWorker(QObject* parent, const QStringList& args)
{
    auto* p = new QProcess(parent);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

void expectWholeFile(const QString& path)
{
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // No half-written row: every stored row has all its columns and its keys.
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sieger WHERE Vorname IS NULL OR Name IS NULL OR Klasse IS NULL "
                                         "OR Punkte IS NULL OR length(Datum) <> 17 OR VornameKey IS NULL"))
                 .toInt(),
             0);
}
}

class ResultDatabaseSharingTest : public QObject {
    Q_OBJECT
private slots:
    void eightProcessesAppendingAtOnceLoseNothing();
    void processKilledInsideAnAppendLeavesTheFileWhole();
    void processKilledAtAnyMomentLeavesTheFileWhole();
    void fileSetToWalIsTurnedBackToTheRollbackJournal();
};

void ResultDatabaseSharingTest::eightProcessesAppendingAtOnceLoseNothing()
{
    TestWorld world;
    // What is tested here is the locking between processes; a folder in memory, where there is
    // one, spares the 4,000 commits their disk syncs (the other tests sync on disk).
    QTemporaryDir memory(QStringLiteral("/dev/shm/morla-XXXXXX"));
    const QString folder = memory.isValid() ? memory.path() : world.workDir();
    QList<QProcess*> workers;
    for (int k = 0; k < 8; ++k)
        workers << startWorker(this, {appendWorker, folder, QStringLiteral("500"), QStringLiteral("P%1").arg(k)});
    bool allDone = true;
    for (QProcess* p : workers) {
        allDone = allDone && p->waitForFinished(240000) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        if (p->state() != QProcess::NotRunning) p->kill();
        p->waitForFinished();
    }
    qDeleteAll(workers);
    QVERIFY(allDone);
    state().Datenbankpfad = folder;
    const QString path = ResultDatabase::filePath();
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sieger")).toInt(), 4000);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(DISTINCT ID) FROM sieger")).toInt(), 4000);
    expectWholeFile(path);
    ResultDatabase db;
    for (int k = 0; k < 8; ++k) QCOMPARE(db.countPlayerRows(sieger, QStringLiteral("p%1").arg(k), QStringLiteral("prozess")).value, 500);
    QCOMPARE(QFile(path + QStringLiteral("-wal")).exists(), false);
}

void ResultDatabaseSharingTest::processKilledInsideAnAppendLeavesTheFileWhole()
{
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Vorher"), QStringLiteral("Da"), QStringLiteral("5a"), 60)));
    QProcess* p = startWorker(this, {holdWorker, world.workDir()});
    QVERIFY(p->waitForStarted());
    while (!p->canReadLine()) QVERIFY(p->waitForReadyRead(30000));
    QCOMPARE(p->readLine(), QByteArray("mitten\n"));
    // The worker holds the write lock with its row written but not committed.
    QVERIFY(QFile::exists(world.workFile(QStringLiteral("alle.mdb-journal"))));
    p->kill();
    QVERIFY(p->waitForFinished());
    // The next workstation rolls the hot journal back: the half row is gone, the rest is whole.
    QCOMPARE(db.count({sieger}).value, 1);
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Nachher"), QStringLiteral("Da"), QStringLiteral("5a"), 70)));
    QCOMPARE(db.countPlayerRows(sieger, QStringLiteral("Halb"), QString()).value, 0);
    QCOMPARE(db.count({sieger}).value, 2);
    db.close();
    expectWholeFile(world.workFile(QStringLiteral("alle.mdb")));
    delete p;
}

void ResultDatabaseSharingTest::processKilledAtAnyMomentLeavesTheFileWhole()
{
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    for (int round = 0; round < 3; ++round) {
        QProcess* p = startWorker(this, {appendWorker, world.workDir(), QStringLiteral("0"), QStringLiteral("Endlos")});
        QVERIFY(p->waitForStarted());
        // Let it append for a while, then kill it wherever it is.
        QTest::qWait(150 + 70 * round);
        p->kill();
        QVERIFY(p->waitForFinished());
        delete p;
        const auto counted = db.count({sieger});
        QVERIFY2(counted, qPrintable(counted.message));
        QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Danach"), QString(), QString(), round)));
        QCOMPARE(db.count({sieger}).value, counted.value + 1);
    }
    db.close();
    expectWholeFile(world.workFile(QStringLiteral("alle.mdb")));
}

void ResultDatabaseSharingTest::fileSetToWalIsTurnedBackToTheRollbackJournal()
{
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    withFile(path, [](QSqlDatabase& file) { QSqlQuery(file).exec(QStringLiteral("PRAGMA journal_mode = WAL")); });
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    ResultDatabase db;
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1)));
    db.close();
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]).startsWith("--") && QByteArray(argv[1]).endsWith("-worker")) {
        QCoreApplication app(argc, argv);
        return runWorker(app.arguments());
    }
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    ResultDatabaseSharingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_result_database_sharing.moc"
