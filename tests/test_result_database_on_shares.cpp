// The result file on a network share: the connection opened anew for each call there and kept
// on a local disk, appends of six workstations on a share that refuses to delete an open file,
// a finished game that waits past a dead workstation's lock with the wait shown, and a lock entry
// that may not be removed named in the message, and a finished game on a share far away.
#include "common/rules/paths.h"
#include "results/store/file_system_kind.h"
#include "results/store/result_database.h"
#include "results/store/share_lock.h"
#include "tests/result_db_fixture.h"
#include "tests/support/recorded_notice.h"
#include "tests/support/slow_share_files.h"
#include "tests/support/smb_like_files.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {
const QString sieger = QStringLiteral("sieger");

// The file handles of this process that have `path` open.
int handlesOn(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    int n = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds.filePath(fd)) == target) ++n;
    return n;
}

void writeDeadEntry(const QString& entry)
{
    QFile f(entry);
    if (f.open(QIODevice::WriteOnly)) f.write("Rechner: pc-07\nProzess: 4711\nSeit: 2026-12-17T09:59:00\nKennung: abc\nErneuert: 3\n");
}

}

class ResultDatabaseOnSharesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void localDisksAreToldFromShares_data();
    void localDisksAreToldFromShares();
    void connectionIsKeptOnlyOnALocalDisk_data();
    void connectionIsKeptOnlyOnALocalDisk();
    void sixWritersOnAShareThatRefusesToDeleteOpenFilesNeverWaitOutTheStaleLimit_data();
    void sixWritersOnAShareThatRefusesToDeleteOpenFilesNeverWaitOutTheStaleLimit();
    void finishedGameWaitsPastADeadWorkstationsLock_data();
    void finishedGameWaitsPastADeadWorkstationsLock();
    void finishedGameOnAShareFarAwayIsStoredOrToldNot_data();
    void finishedGameOnAShareFarAwayIsStoredOrToldNot();
    void listReadTakesItsTurnPastTheBusyTimeout_data();
    void listReadTakesItsTurnPastTheBusyTimeout();
    void lockEntryThatMayNotBeRemovedIsNamed();
    void holderBehindAnotherProcesssSqliteLockGivesItsEntryBack();

private:
    std::unique_ptr<TestWorld> world_;
    RecordedNotice notice_;
};

void ResultDatabaseOnSharesTest::init()
{
    world_ = std::make_unique<TestWorld>();
    notice_ = {};
    setBusyNotice(&notice_);
    ResultDatabase db;
    QVERIFY(db.open());
}

void ResultDatabaseOnSharesTest::cleanup()
{
    setBusyNotice(nullptr);
    world_.reset();
}

void ResultDatabaseOnSharesTest::localDisksAreToldFromShares_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("exclusiveCreate");  // the lock entry is made as a file, not as a folder
    QTest::newRow("memory (tmpfs)") << QStringLiteral("/dev/shm") << true << true;
    QTest::newRow("a file system not known as local") << QStringLiteral("/proc") << false << false;
    QTest::newRow("a folder that is not there") << QStringLiteral("/gibt/es/nicht") << false << false;
}

void ResultDatabaseOnSharesTest::localDisksAreToldFromShares()
{
    QFETCH(QString, folder);
    QFETCH(bool, local);
    if (!QFileInfo::exists(folder) && local) QSKIP("no such folder here");
    QFETCH(bool, exclusiveCreate);
    QCOMPARE(FileSystemKind::isLocal(folder), local);
    QCOMPARE(FileSystemKind::habits(folder).exclusiveCreate, exclusiveCreate);
    QVERIFY(!FileSystemKind::habits(folder).oldAttributes);
}

void ResultDatabaseOnSharesTest::connectionIsKeptOnlyOnALocalDisk_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("keptOpen");
    QTest::newRow("the working folder on a local disk") << int(ResultDatabase::ConnectionRule::ByFileSystem)
                                                        << FileSystemKind::isLocal(QDir::tempPath());
    QTest::newRow("on a share") << int(ResultDatabase::ConnectionRule::ReopenEachCall) << false;
}

void ResultDatabaseOnSharesTest::connectionIsKeptOnlyOnALocalDisk()
{
    QFETCH(int, rule);
    QFETCH(bool, keptOpen);
    const QString path = world_->workFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    db.setConnectionRule(ResultDatabase::ConnectionRule(rule));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("4a"), 10 + i)));
        // After the call: on a share nothing of the file is kept open, so the next call reads it anew.
        QCOMPARE(handlesOn(path) > 0, keptOpen);
        const DbResult<int> n = db.count({sieger});
        QCOMPARE(n.value, i + 1);
        QCOMPARE(handlesOn(path) > 0, keptOpen);
    }
    // What another workstation wrote meanwhile is seen by the next call either way.
    withFile(path, [](QSqlDatabase& file) {
        QSqlQuery(file).exec(QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Ben', 'Ost', '4a', 5, "
                                            "'11.12.99 14:03:22')"));
    });
    QCOMPARE(db.count({sieger}).value, 4);
}

void ResultDatabaseOnSharesTest::sixWritersOnAShareThatRefusesToDeleteOpenFilesNeverWaitOutTheStaleLimit_data()
{
    QTest::addColumn<bool>("exclusiveCreates");
    QTest::newRow("an SMB client") << true;
    // smbnetfs makes a file asked for exclusively whether another workstation made it or not.
    QTest::newRow("a client whose exclusive create does not hold") << false;
}

void ResultDatabaseOnSharesTest::sixWritersOnAShareThatRefusesToDeleteOpenFilesNeverWaitOutTheStaleLimit()
{
    QFETCH(bool, exclusiveCreates);
    // Three workstations see each other's SQLite locks, three do not (a FUSE mount); all take the
    // lock entry on a share that refuses to delete a file while any of them has it open.
    QTemporaryDir memory(QStringLiteral("/dev/shm/morla-XXXXXX"));  // spares the test the disk's syncs
    if (memory.isValid()) {
        Paths::setWorkingFolder(memory.path());
        ResultDatabase maker;
        QVERIFY(maker.open());
    }
    const QString path = QDir(Paths::workingFolder()).filePath(QStringLiteral("alle.mdb"));
    SmbLikeFiles share;
    share.readLatencyUs = 2000;  // a round trip to the server
    share.exclusiveCreates = exclusiveCreates;
    constexpr int writers = 6, rowsEach = 60;
    // The writers wait at once, and the recorded notice is no list for several threads to grow:
    // none is shown here.
    setBusyNotice(nullptr);
    std::atomic<int> failed = 0;
    std::vector<std::thread> threads;
    QStringList messages;
    std::mutex messagesMutex;
    for (int k = 0; k < writers; ++k)
        threads.emplace_back([&, k] {
            ResultDatabase db;
            db.shareLock().setFiles(share);
            // An entry left behind is broken after 10 s (and counted), however busy the machine is.
            db.shareLock().setTiming({10000, 1000});
            db.setBusyTimeoutMs(30000);
            db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
            if (k % 2) db.setSqliteVfs(QStringLiteral("unix-none"));
            for (int i = 0; i < rowsEach; ++i) {
                const DbStatus s = db.append(sieger, resultEntry(QStringLiteral("W%1").arg(k), QStringLiteral("Netz"), QStringLiteral("5c"), i));
                if (!s) {
                    ++failed;
                    std::lock_guard lock(messagesMutex);
                    messages << s.message;
                    break;
                }
            }
            db.close();
        });
    for (std::thread& t : threads) t.join();
    QVERIFY2(failed == 0, qPrintable(messages.join(u'\n')));
    QCOMPARE(share.renames.load(), 0);  // no entry was left behind to be broken
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sieger")).toInt(), writers * rowsEach);
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-sperre")));
}

void ResultDatabaseOnSharesTest::finishedGameWaitsPastADeadWorkstationsLock_data()
{
    QTest::addColumn<bool>("brokenByAnother");  // another waiter breaks the dead entry first and holds the lock 5 s
    QTest::addColumn<bool>("finishedGame");
    QTest::addColumn<bool>("stored");
    QTest::newRow("dead workstation, finished game") << false << true << true;
    QTest::newRow("broken by another, usual call") << true << false << false;
    QTest::newRow("broken by another, finished game") << true << true << true;
}

void ResultDatabaseOnSharesTest::finishedGameWaitsPastADeadWorkstationsLock()
{
    QFETCH(bool, brokenByAnother);
    QFETCH(bool, finishedGame);
    QFETCH(bool, stored);
    const QString entry = world_->workFile(QStringLiteral("alle.mdb-sperre"));
    writeDeadEntry(entry);
    SteppingClock clock;
    ResultDatabase db;
    db.setWaitClock(clock);
    db.shareLock().setRenewalThread(false);
    const int staleMs = db.shareLock().timing().staleMs;
    ShareLock other;
    other.setRenewalThread(false);
    const qint64 start = clock.nowMs();
    qint64 lastRenewal = 0;
    clock.onPause = [&](qint64 now) {
        if (!brokenByAnother) return;
        if (!other.isHeld() && now - start >= staleMs - 500 && now - start < staleMs) {  // wider than a pause
            QFile::remove(entry);  // the other waiter saw it dead first, and its turn had come
            QFile::remove(entry + QStringLiteral("-wartet"));
            QCOMPARE(other.acquire(entry, WaitBudget(clock, 0)), ShareLock::Outcome::Held);
            lastRenewal = now;
        } else if (other.isHeld() && now - lastRenewal >= other.timing().renewMs) {
            other.renew();
            lastRenewal = now;
            if (now - start >= staleMs + 5000) other.release();
        }
    };
    const DbStatus s = db.append(sieger, resultEntry(QStringLiteral("Fertig"), QStringLiteral("Gespielt"), QStringLiteral("3b"), 77),
                                 finishedGame ? ResultDatabase::AppendWait::UntilStored : ResultDatabase::AppendWait::Usual);
    const qint64 waited = clock.nowMs() - start;
    clock.onPause = nullptr;
    QCOMPARE(s.ok(), stored);
    if (!stored) QVERIFY2(s.message.contains(QStringLiteral("belegt")), qPrintable(s.message));
    // A dead workstation alone costs the stale limit (about 15 s at most).
    if (!brokenByAnother) QVERIFY2(waited >= staleMs && waited <= 15000, qPrintable(QString::number(waited)));
    // The person saw that the program waits, and the window was kept painting.
    QCOMPARE(notice_.texts, QStringList{QStringLiteral("Bitte warten …")});
    QCOMPARE(notice_.open, 0);
    QVERIFY(notice_.signs > 10);
    other.release();
    QCOMPARE(db.count({sieger}).value, stored ? 1 : 0);
}

void ResultDatabaseOnSharesTest::finishedGameOnAShareFarAwayIsStoredOrToldNot_data()
{
    QTest::addColumn<int>("callMs");
    QTest::addColumn<bool>("stored");
    // A dead workstation's entry on a share whose every call takes a round trip over a VPN: it is
    // broken and the game stored; on a share slower still the game waits its minute and is told
    // not stored.
    QTest::newRow("300 ms a call") << 300 << true;
    QTest::newRow("500 ms a call") << 500 << true;
    QTest::newRow("2 s a call") << 2000 << false;
}

void ResultDatabaseOnSharesTest::finishedGameOnAShareFarAwayIsStoredOrToldNot()
{
    QFETCH(int, callMs);
    QFETCH(bool, stored);
    SteppingClock clock;
    ResultDatabase db;
    db.setWaitClock(clock);
    db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
    db.shareLock().setRenewalThread(false);
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Schon"), QStringLiteral("Da"), QStringLiteral("3b"), 1)));
    writeDeadEntry(world_->workFile(QStringLiteral("alle.mdb-sperre")));
    SlowShareFiles far(clock, callMs);
    far.goneAtMs = clock.nowMs() + 300000;
    db.shareLock().setFiles(far);
    const qint64 start = clock.nowMs();
    const DbStatus s = db.append(sieger, resultEntry(QStringLiteral("Fertig"), QStringLiteral("Gespielt"), QStringLiteral("3b"), 77),
                                 ResultDatabase::AppendWait::UntilStored);
    const qint64 waited = clock.nowMs() - start;
    QVERIFY2(s.ok() == stored, qPrintable(s.message));
    if (stored) QVERIFY2(waited <= 35000, qPrintable(QString::number(waited)));
    else QVERIFY2(s.message.contains(QStringLiteral("nicht gespeichert")) && s.message.contains(QStringLiteral("belegt")), qPrintable(s.message));
    // Its minute, and the last calls under way then.
    QVERIFY2(waited <= ResultDatabase::finishedGameWaitMs + 3 * callMs, qPrintable(QString::number(waited)));
    db.shareLock().setFiles(LockFiles::system());
    QFile::remove(world_->workFile(QStringLiteral("alle.mdb-sperre")));
    QCOMPARE(db.count({sieger}).value, stored ? 2 : 1);
}

void ResultDatabaseOnSharesTest::listReadTakesItsTurnPastTheBusyTimeout_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("done");
    // Another workstation holds the lock longer than the busy timeout (many storing before this
    // one, a long fill of keys): a list waits its turn as a finished game does, other calls their
    // busy timeout.
    QTest::newRow("a list") << QStringLiteral("list") << true;
    QTest::newRow("a count") << QStringLiteral("count") << true;
    QTest::newRow("an append that is no finished game") << QStringLiteral("append") << false;
}

void ResultDatabaseOnSharesTest::listReadTakesItsTurnPastTheBusyTimeout()
{
    QFETCH(QString, call);
    QFETCH(bool, done);
    SteppingClock clock;
    ResultDatabase db;
    db.setWaitClock(clock);
    db.shareLock().setRenewalThread(false);
    QVERIFY(db.append(sieger, resultEntry(QStringLiteral("Schon"), QStringLiteral("Da"), QStringLiteral("3b"), 1)));
    const QString entry = world_->workFile(QStringLiteral("alle.mdb-sperre"));
    ShareLock others;
    others.setRenewalThread(false);
    QCOMPARE(others.acquire(entry, WaitBudget(clock, 0)), ShareLock::Outcome::Held);
    constexpr qint64 lineMs = 15000;  // longer than the busy timeout
    const qint64 start = clock.nowMs();
    clock.onPause = [&, last = start](qint64 now) mutable {
        if (!others.isHeld() || now - last < others.timing().renewMs) return;
        last = now;
        others.renew();
        if (now - start >= lineMs) others.release();
    };
    DbStatus s = DbStatus::success();
    if (call == QLatin1String("list")) s = db.list({sieger});
    if (call == QLatin1String("count")) s = db.count({sieger});
    if (call == QLatin1String("append")) s = db.append(sieger, resultEntry(QStringLiteral("Noch"), QStringLiteral("Einer"), QStringLiteral("3b"), 2));
    const qint64 waited = clock.nowMs() - start;
    clock.onPause = nullptr;
    others.release();
    QVERIFY2(s.ok() == done, qPrintable(s.message));
    if (done) QVERIFY2(waited >= lineMs, qPrintable(QString::number(waited)));
    else QVERIFY2(s.message.contains(QStringLiteral("belegt")), qPrintable(s.message));
}

void ResultDatabaseOnSharesTest::lockEntryThatMayNotBeRemovedIsNamed()
{
    const QString entry = world_->workFile(QStringLiteral("alle.mdb-sperre"));
    writeDeadEntry(entry);
    SmbLikeFiles folder;
    folder.renameError = EPERM;  // another user's entry in a folder with the sticky bit
    SteppingClock clock;
    ResultDatabase db;
    db.setWaitClock(clock);
    db.shareLock().setFiles(folder);
    const DbStatus s = db.append(sieger, resultEntry(QStringLiteral("Fertig"), QStringLiteral("Gespielt"), QStringLiteral("3b"), 77),
                                 ResultDatabase::AppendWait::UntilStored);
    QVERIFY(!s);
    for (const QString& part : {QDir::toNativeSeparators(entry), QStringLiteral("„pc-07“"), QStringLiteral("anderen Rechner oder Benutzer"),
                                QStringLiteral("von Hand löschen"), QStringLiteral("Administrator")})
        QVERIFY2(s.message.contains(part), qPrintable(s.message));
    QVERIFY(!s.message.contains(QStringLiteral("belegt")));
    QVERIFY(QFileInfo::exists(entry));
}

void ResultDatabaseOnSharesTest::holderBehindAnotherProcesssSqliteLockGivesItsEntryBack()
{
    // A process holds SQLite's own lock on the file without our entry (a frozen workstation whose
    // entry was broken, another tool): the program waits for it, but gives the entry back every
    // two seconds, so that the class is not kept waiting behind it.
    const QString path = world_->workFile(QStringLiteral("alle.mdb"));
    const QString blocker = QStringLiteral("fremdes-programm");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blocker);
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    SteppingClock clock;
    ResultDatabase db;
    db.setWaitClock(clock);
    db.shareLock().setRenewalThread(false);
    ShareLock another;  // another workstation, which gets its turns meanwhile
    another.setRenewalThread(false);
    int anothersTurns = 0;
    const qint64 start = clock.nowMs();
    clock.onPause = [&](qint64 now) {
        if (another.acquire(path + QStringLiteral("-sperre"), WaitBudget(clock, 0)) == ShareLock::Outcome::Held) {
            ++anothersTurns;
            another.release();
        }
        if (now - start >= 7000 && QSqlDatabase::database(blocker, false).isOpen()) {
            QSqlQuery(QSqlDatabase::database(blocker, false)).exec(QStringLiteral("ROLLBACK"));
            QSqlDatabase::database(blocker, false).close();
        }
    };
    const DbStatus s = db.append(sieger, resultEntry(QStringLiteral("Fertig"), QStringLiteral("Gespielt"), QStringLiteral("3b"), 77),
                                 ResultDatabase::AppendWait::UntilStored);
    clock.onPause = nullptr;
    QSqlDatabase::removeDatabase(blocker);
    QVERIFY2(s, qPrintable(s.message));
    QVERIFY(clock.nowMs() - start >= 7000);
    QVERIFY2(anothersTurns >= 3, qPrintable(QString::number(anothersTurns)));
    QCOMPARE(db.count({sieger}).value, 1);
}

QTEST_GUILESS_MAIN(ResultDatabaseOnSharesTest)
#include "test_result_database_on_shares.moc"
