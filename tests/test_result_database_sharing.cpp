// Several workstations on one result file: processes appending at the same time lose no row,
// and a process killed in the middle of an append leaves the file whole. Some of them open
// SQLite through its "unix-none" VFS, which ignores byte-range locks as a FUSE mount of a share
// does: only the program's own lock on the share keeps them apart. The processes are this test
// program itself, started again in a worker mode. Others read the file through a VFS that
// imitates a share client which serves what it read before (stale_cache_vfs.h): with the
// connection opened anew for each call after the lock is taken, they lose nothing either.
#include "common/rules/paths.h"
#include "programs/editions/editions.h"
#include "results/store/result_database.h"
#include "results/store/result_schema.h"
#include "results/store/share_lock.h"
#include "tests/result_db_fixture.h"
#include "tests/support/shared_file_checks.h"
#include "tests/support/recorded_notice.h"
#include "tests/support/smb_like_files.h"
#include "tests/support/stale_cache_vfs.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QtTest>
#include <cstdio>

namespace {
const QString sieger = QStringLiteral("sieger");
// Worker modes: <mode> <folder> [<rows> <first name>] [options]
const QString appendWorker = QStringLiteral("--append-worker");  // appends <rows> rows (0: until killed), "<n>" on stdout after each
const QString holdWorker = QStringLiteral("--hold-worker");      // stops inside its first append ("incommit": in its commit)
// Options: "lockblind" (SQLite through unix-none), "stalecache" (SQLite through a client's stale cache,
// the connection opened anew for each call as on a share), "keepopen" (the connection kept open
// between calls whatever the file system), "stale=<ms>", "renew=<ms>" (the share lock's timing).

// The share lock's timing of the writers that are killed: each killed lock holder costs the
// others up to the stale limit in real time.
const QStringList shortStaleLimit{QStringLiteral("stale=2500"), QStringLiteral("renew=200")};

// Worker mode: appends rows to the file in `folder` as another workstation would.
int runWorker(const QStringList& args)
{
    if (args.size() < 3) return 2;
    setEdition(morlaEdition());
    Paths::setWorkingFolder(args[2]);
    ResultDatabase db;
    ShareLock::Timing timing = db.shareLock().timing();
    for (const QString& option : args.mid(3)) {
        if (option == QLatin1String("lockblind")) db.setSqliteVfs(QStringLiteral("unix-none"));
        else if (option == QLatin1String("stalecache")) {
            StaleCacheVfs::install();
            db.setSqliteVfs(QString::fromLatin1(StaleCacheVfs::name));
            db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
        } else if (option == QLatin1String("keepopen")) db.setConnectionRule(ResultDatabase::ConnectionRule::KeepOpen);
        else if (option.startsWith(QLatin1String("stale="))) timing.staleMs = option.mid(6).toInt();
        else if (option.startsWith(QLatin1String("renew="))) timing.renewMs = option.mid(6).toInt();
    }
    db.shareLock().setTiming(timing);
    if (args[1] == holdWorker) {
        const auto stop = [] {
            std::fputs("mitten\n", stdout);
            std::fflush(stdout);
            QThread::sleep(60);  // killed long before
        };
        if (args.contains(QStringLiteral("incommit"))) {  // with the commit's journal on the disk
            db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
            db.setInsideCommitHook(stop);
        } else {
            db.setInsideAppendHook(stop);
        }
        db.append(sieger, resultEntry(QStringLiteral("Halb"), QStringLiteral("Fertig"), QStringLiteral("5a"), 99));
        return 3;
    }
    const int rows = args.value(3).toInt();  // 0: until killed
    const QString vorname = args.value(4);
    for (int i = 0; rows == 0 || i < rows; ++i) {
        const DbStatus s = db.append(sieger, resultEntry(vorname, QStringLiteral("Prozess"), QStringLiteral("7b"), i),
                                     ResultDatabase::AppendWait::UntilStored);  // as a finished game is stored
        if (!s) {
            std::fprintf(stderr, "%s\n", qPrintable(s.message));
            return 1;
        }
        std::printf("%d\n", i);  // reported as stored
        std::fflush(stdout);
    }
    return 0;
}

QProcess* startWorker(QObject* parent, const QStringList& args)
{
    auto* p = new QProcess(parent);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->setReadChannel(QProcess::StandardOutput);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

// The file's folder for the tests that run many commits: a folder in memory where there is
// one spares them their disk syncs (what is tested is the locking between processes).
QString fastFolder(QTemporaryDir& memory, const TestWorld& world)
{
    return memory.isValid() ? memory.path() : world.workDir();
}

// The file made at the start, as the first workstation's start-up makes it.
void makeFile(const QString& folder)
{
    Paths::setWorkingFolder(folder);
    ResultDatabase db;
    QVERIFY(db.open());
}
}

class ResultDatabaseSharingTest : public QObject {
    Q_OBJECT
private slots:
    void eightProcessesAppendingAtOnceLoseNothing();
    void lockBlindAndNormalWritersKilledAtRandomLoseNoReportedRow();
    void writersThroughAStaleCachingClientKilledAtRandomLoseNothing();
    void processKilledInsideAnAppendLeavesTheFileWhole_data();
    void processKilledInsideAnAppendLeavesTheFileWhole();
    void killedLockHolderDelaysTheOthersAtMostTheStaleLimit_data();
    void killedLockHolderDelaysTheOthersAtMostTheStaleLimit();
    void processKilledAtAnyMomentLeavesTheFileWhole();
    void fileSetToWalIsTurnedBackToTheRollbackJournal();

private:
    void killWritersAtRandom(const QString& folder, const std::function<QStringList(int)>& optionsOf);
};

void ResultDatabaseSharingTest::eightProcessesAppendingAtOnceLoseNothing()
{
    TestWorld world;
    QTemporaryDir memory(QStringLiteral("/dev/shm/morla-XXXXXX"));
    const QString folder = fastFolder(memory, world);
    makeFile(folder);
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

// Six writers of `rowsEach` rows with the options `optionsOf(k)` for the k-th one started; now
// and then a running one is killed wherever it is and another started in its place. Checks that
// none failed, some were killed, every row a writer reported is stored once, and every writer
// not killed stored all its rows.
void ResultDatabaseSharingTest::killWritersAtRandom(const QString& folder, const std::function<QStringList(int)>& optionsOf)
{
    constexpr int rowsEach = 200;
    constexpr int kills = 6;
    struct Writer {
        QString name;
        QProcess* process;
    };
    QList<Writer> writers;
    int started = 0;
    auto startOne = [&] {
        const QString name = QStringLiteral("W%1").arg(started);
        writers.append({name, startWorker(this, QStringList{appendWorker, folder, QString::number(rowsEach), name} + optionsOf(started))});
        ++started;
    };
    for (int k = 0; k < 6; ++k) startOne();
    // Kill a running writer now and then, wherever it is, and start another in its place.
    QRandomGenerator random(20261217);
    for (int k = 0; k < kills; ++k) {
        QTest::qWait(30 + int(random.bounded(120)));
        QList<QProcess*> running;
        for (const Writer& w : writers)
            if (w.process->state() == QProcess::Running) running << w.process;
        if (running.isEmpty()) break;
        QProcess* victim = running[random.bounded(int(running.size()))];
        victim->kill();
        victim->waitForFinished();
        startOne();
    }
    QMap<QString, QList<int>> reported;  // per writer, the rows it reported as stored
    QStringList failures;
    int killed = 0;
    for (const Writer& w : writers) {
        if (!w.process->waitForFinished(200000)) w.process->kill();
        w.process->waitForFinished();
        if (w.process->exitStatus() == QProcess::CrashExit) ++killed;
        else if (w.process->exitCode() != 0)
            failures << QStringLiteral("%1 (exit %2): %3").arg(w.name).arg(w.process->exitCode())
                            .arg(QString::fromLocal8Bit(w.process->readAllStandardError()));
        for (const QByteArray& line : w.process->readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) reported[w.name] << line.toInt();
        delete w.process;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QVERIFY(killed > 0);
    const QString path = QDir(folder).filePath(QStringLiteral("alle.mdb"));
    int reportedRows = 0;
    QStringList lost;
    for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
        for (int punkte : it.value())
            if (scalar(path, QStringLiteral("SELECT COUNT(*) FROM sieger WHERE Vorname = '%1' AND Punkte = %2").arg(it.key()).arg(punkte))
                    .toInt() != 1)
                lost << QStringLiteral("%1 row %2").arg(it.key()).arg(punkte);
        reportedRows += int(it.value().size());
    }
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 of %2 reported rows not stored once: ").arg(lost.size()).arg(reportedRows) +
                                        lost.mid(0, 10).join(QStringLiteral(", "))));
    // Every writer that was not killed stored all its rows; none was stored twice.
    QVERIFY(reportedRows >= (started - killed) * rowsEach);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM sieger GROUP BY Vorname, Punkte HAVING COUNT(*) > 1)")).toInt(), 0);
}

void ResultDatabaseSharingTest::lockBlindAndNormalWritersKilledAtRandomLoseNoReportedRow()
{
    TestWorld world;
    QTemporaryDir memory(QStringLiteral("/dev/shm/morla-XXXXXX"));
    const QString folder = fastFolder(memory, world);
    makeFile(folder);
    // A short stale limit: each killed lock holder costs the others up to that long in real time.
    killWritersAtRandom(folder, [](int k) {
        QStringList options = shortStaleLimit;
        if (k % 2 == 0) options << QStringLiteral("lockblind");  // every other one does not see the others' SQLite locks
        return options;
    });
    if (QTest::currentTestFailed()) return;
    expectWholeFile(QDir(folder).filePath(QStringLiteral("alle.mdb")));
}

void ResultDatabaseSharingTest::writersThroughAStaleCachingClientKilledAtRandomLoseNothing()
{
    TestWorld world;
    QTemporaryDir memory(QStringLiteral("/dev/shm/morla-XXXXXX"));
    const QString folder = fastFolder(memory, world);
    makeFile(folder);
    killWritersAtRandom(folder, [](int) { return shortStaleLimit + QStringList{QStringLiteral("stalecache")}; });
    if (QTest::currentTestFailed()) return;
    const QString path = QDir(folder).filePath(QStringLiteral("alle.mdb"));
    expectWholeFile(path);
    expectCompanionsAsRecounted(path);
}

void ResultDatabaseSharingTest::processKilledInsideAnAppendLeavesTheFileWhole_data()
{
    QTest::addColumn<bool>("inCommit");  // killed in its commit, with the journal on the disk (else before the commit)
    QTest::newRow("before its commit") << false;
    QTest::newRow("in the middle of its commit") << true;
}

void ResultDatabaseSharingTest::processKilledInsideAnAppendLeavesTheFileWhole()
{
    QFETCH(bool, inCommit);
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Vorher"), QStringLiteral("Da"), QStringLiteral("5a"), 60)));
    QProcess* p = startWorker(this, QStringList{holdWorker, world.workDir()} + (inCommit ? QStringList{QStringLiteral("incommit")} : QStringList()));
    QVERIFY(p->waitForStarted());
    while (!p->canReadLine()) QVERIFY(p->waitForReadyRead(30000));
    QCOMPARE(p->readLine(), QByteArray("mitten\n"));
    // The worker holds the write lock with its row written but not committed.
    QVERIFY(QFile::exists(world.workFile(QStringLiteral("alle.mdb-journal"))));
    p->kill();
    QVERIFY(p->waitForFinished());
    // The next workstation finds the half row gone, the rest whole. A journal of a commit that had
    // begun is rolled back, with the wait shown. (The dead worker's lock entry is broken at once:
    // its process on this computer is gone.)
    SteppingClock clock;
    db.setWaitClock(clock);
    RecordedNotice notice;
    setBusyNotice(&notice);
    QCOMPARE(db.count({sieger}).value, 1);
    setBusyNotice(nullptr);
    if (inCommit) {
        QVERIFY2(notice.texts.contains(QStringLiteral("Die Ergebnisdatei wird nach einem Abbruch wiederhergestellt …")),
                 qPrintable(notice.texts.join(u'|')));
        QVERIFY(!QFile::exists(world.workFile(QStringLiteral("alle.mdb-journal"))));
    }
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Nachher"), QStringLiteral("Da"), QStringLiteral("5a"), 70)));
    QCOMPARE(db.countPlayerRows(sieger, QStringLiteral("Halb"), QString()).value, 0);
    QCOMPARE(db.count({sieger}).value, 2);
    db.close();
    expectWholeFile(world.workFile(QStringLiteral("alle.mdb")));
    delete p;
}

void ResultDatabaseSharingTest::killedLockHolderDelaysTheOthersAtMostTheStaleLimit_data()
{
    // Whose computer the dead holder's entry names: a process of this one that is gone is seen at
    // once; another computer's entry is waited out to the stale limit.
    QTest::addColumn<bool>("thisComputer");
    QTest::newRow("a process of this computer") << true;
    QTest::newRow("a workstation elsewhere") << false;
}

void ResultDatabaseSharingTest::killedLockHolderDelaysTheOthersAtMostTheStaleLimit()
{
    QFETCH(bool, thisComputer);
    TestWorld world;
    ResultDatabase first, second;
    QVERIFY(first.open());
    QProcess* p = startWorker(this, {holdWorker, world.workDir()});
    QVERIFY(p->waitForStarted());
    while (!p->canReadLine()) QVERIFY(p->waitForReadyRead(30000));
    QCOMPARE(p->readLine(), QByteArray("mitten\n"));
    const QString entry = world.workFile(QStringLiteral("alle.mdb-sperre"));
    QVERIFY(QFileInfo(entry).isFile());  // the worker holds the lock on the share
    p->kill();
    QVERIFY(p->waitForFinished());
    delete p;
    if (!thisComputer) {  // the same entry as another computer's: another boot
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray text = f.readAll();
        const qsizetype at = text.indexOf("Kennzeichen: ");
        QVERIFY(at >= 0);
        text.replace(at + 13, text.indexOf(' ', at + 13) - at - 13, "anderer-rechner");
        QVERIFY(f.resize(0) && f.write(text) == text.size());
    }

    SteppingClock clock;
    first.setWaitClock(clock);
    second.setWaitClock(clock);
    const int staleMs = first.shareLock().timing().staleMs;
    qint64 start = clock.nowMs();
    QVERIFY(first.append(sieger, resultEntry(QStringLiteral("Erster"), QStringLiteral("Danach"), QStringLiteral("5a"), 80)));
    const qint64 waited = clock.nowMs() - start;
    if (thisComputer) QVERIFY2(waited >= EntryWatch::sameComputerLookMs && waited <= 2000, qPrintable(QString::number(waited)));
    else QVERIFY2(waited >= staleMs - 1000 && waited <= staleMs + 1000, qPrintable(QString::number(waited)));
    // The broken lock is gone for everybody: the next workstation does not wait.
    start = clock.nowMs();
    QVERIFY(second.append(sieger, resultEntry(QStringLiteral("Zweiter"), QStringLiteral("Danach"), QStringLiteral("5a"), 90)));
    QVERIFY(clock.nowMs() - start < 100);
    QCOMPARE(second.count({sieger}).value, 2);
    first.close();
    second.close();
    QVERIFY(!QFileInfo::exists(entry));
    QCOMPARE(QDir(world.workDir()).entryList({QStringLiteral("*-weg-*")}, QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    expectWholeFile(world.workFile(QStringLiteral("alle.mdb")));
}

void ResultDatabaseSharingTest::processKilledAtAnyMomentLeavesTheFileWhole()
{
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    SteppingClock clock;  // a worker killed while holding the lock on the share is waited out at once
    db.setWaitClock(clock);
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
    QVERIFY(db.open());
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
