// The lock on the share that every workstation sees: one holder at a time, its owner written
// into the entry, a holder that keeps renewing is never broken, and an entry whose holder died
// is broken after the stale limit, however the holder died. Time is a stepping clock: the
// stale limit passes at once, and the locks it drives renew only when the test says so (a
// renewal thread on real time would make the outcome depend on how busy the machine is).
#include "results/store/lock_owner.h"
#include "results/store/share_lock.h"
#include "results/store/turn_claim.h"
#include "tests/support/smb_like_files.h"
#include "tests/support/stepping_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>
#include <utility>

namespace {
QByteArray ownerText(const QString& entry)
{
    QFile f(entry);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lock whose renewals the test makes itself.
template <typename... Locks>
void renewedByTheTest(Locks&... locks)
{
    (locks.setRenewalThread(false), ...);
}

void writeDeadEntry(const QString& entry)
{
    QFile f(entry);
    if (f.open(QIODevice::WriteOnly)) f.write("Rechner: pc-07\nProzess: 4711\nSeit: 2026-12-17T09:59:00\nKennung: abc\nErneuert: 3\n");
}

QStringList entriesIn(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }
}

class ShareLockTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void oneHolderAtATime();
    void everyAcquisitionWritesItsTimeAndAFreshToken();
    void missingFolderIsNotMade();
    void renewedEntryIsNeverBroken();
    void waiterThatStallsNeverBreaksALiveHolder_data();
    void waiterThatStallsNeverBreaksALiveHolder();
    void deadEntryIsBrokenAfterTheStaleLimit_data();
    void deadEntryIsBrokenAfterTheStaleLimit();
    void shortWaitsAddUpToTheStaleLimit();
    void holderWhoseEntryWasBrokenLeavesTheNewOneAlone();
    void leaseRunsOutWithoutARenewal();
    void holderFrozenInItsReleaseLeavesTheNewEntry();
    void leaseKeepsTimeWhenTheCallsWaitIsGone();
    void leaseEndsWhenTheEntryIsFoundAnothers();
    void renewalThreadKeepsTheEntryAlive();
    void readOnlyFolderIsNoLock();
    void liveEntryIsNeitherKeptOpenNorBroken_data();
    void liveEntryIsNeitherKeptOpenNorBroken();
    void holderTriesItsReleaseAgainWhileTheShareRefuses_data();
    void holderTriesItsReleaseAgainWhileTheShareRefuses();
    void deadEntryThatMayNotBeRemovedIsReported();
    void holdersNeverOverlap_data();
    void holdersNeverOverlap();
    void waiterWhoseClientKeepsOldAttributesTakesAReleasedLockSoon();
    void waiterWhoseClientSeesReleasesLateGetsItsTurn();
    void claimOfAWaiterThatIsGoneHoldsNobodyLong();
    void claimTheShareCannotAlwaysReadStillHolds();
    void entryOfAGoneProcessOfThisComputerIsToldApart_data();
    void entryOfAGoneProcessOfThisComputerIsToldApart();
    void processThisComputerWillNotShowIsNotGone_data();
    void processThisComputerWillNotShowIsNotGone();

private:
    // The holder takes the lock; the waiter's client shows the attributes as they are, or as it
    // saw them first (sshfs).
    void holdWithAWaiter(ShareLock& holder, ShareLock& waiter, SmbLikeFiles& waiterFiles, bool oldAttributes)
    {
        waiterFiles.keepFirstAttributes = oldAttributes;
        renewedByTheTest(holder, waiter);
        waiter.setFiles(waiterFiles);
        QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    }
    // While a waiter waits, the holder renews its entry every renewMs of the test's clock.
    void renewMeanwhile(ShareLock& holder)
    {
        clock_.onPause = [this, &holder, last = clock_.nowMs()](qint64 now) mutable {
            if (now - last < holder.timing().renewMs) return;
            holder.renew();
            last = now;
        };
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString entry_;
    SteppingClock clock_;
};

void ShareLockTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    entry_ = dir_->filePath(QStringLiteral("alle.mdb-sperre"));
    clock_.onPause = nullptr;
}

void ShareLockTest::oneHolderAtATime()
{
    ShareLock a, b;
    renewedByTheTest(a, b);
    QCOMPARE(a.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    const QByteArray owner = ownerText(entry_);
    QVERIFY2(owner.contains("Rechner: ") && owner.contains("\nKennung: ") && owner.contains("\nErneuert: 0\n"), owner.constData());
    QVERIFY(owner.contains("\nProzess: " + QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    QVERIFY(a.stillOurs());

    const qint64 start = clock_.nowMs();
    QCOMPARE(b.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Busy);
    QVERIFY(clock_.nowMs() - start >= 100);
    QVERIFY(clock_.nowMs() - start < 200);
    QCOMPARE(ownerText(entry_), owner);  // the waiter left it alone

    a.release();
    QVERIFY(!QFileInfo::exists(entry_));
    QCOMPARE(b.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    QVERIFY(ownerText(entry_) != owner);  // a token of its own
    b.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::everyAcquisitionWritesItsTimeAndAFreshToken()
{
    // A release trusts the token alone, so no two acquisitions, of one lock or of two, may share one.
    ShareLock a, b;
    renewedByTheTest(a, b);
    QSet<QByteArray> tokens;
    for (int i = 0; i < 20; ++i) {
        ShareLock& lock = i % 2 ? b : a;
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QCOMPARE(lock.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
        const QList<QByteArray> lines = ownerText(entry_).split('\n');
        lock.release();
        const auto line = [&](const QByteArray& name) {
            for (const QByteArray& l : lines)
                if (l.startsWith(name + ": ")) return l.mid(name.size() + 2);
            return QByteArray();
        };
        QVERIFY2(!line("Seit").isEmpty() && !line("Kennung").isEmpty() && line("Erneuert") == "0", lines.join('|').constData());
        const QDateTime since = QDateTime::fromString(QString::fromLatin1(line("Seit")), Qt::ISODate);
        QVERIFY2(since >= before && since <= QDateTime::currentDateTime(), line("Seit").constData());  // local time
        tokens.insert(line("Kennung"));
    }
    QCOMPARE(tokens.size(), 20);
}

void ShareLockTest::missingFolderIsNotMade()
{
    ShareLock a;
    const QString entry = dir_->filePath(QStringLiteral("netz/alle.mdb-sperre"));
    QCOMPARE(a.acquire(entry, WaitBudget(clock_, 100)), ShareLock::Outcome::NoFolder);
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::renewedEntryIsNeverBroken()
{
    ShareLock holder, waiter;
    renewedByTheTest(holder, waiter);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    renewMeanwhile(holder);
    const qint64 start = clock_.nowMs();
    // Held much longer than the stale limit: the waiter gives up at the end of its wait.
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 2 * holder.timing().staleMs)), ShareLock::Outcome::Busy);
    QVERIFY(clock_.nowMs() - start >= 2 * holder.timing().staleMs);
    QVERIFY(holder.stillOurs());
    QVERIFY(!ownerText(entry_).contains("\nErneuert: 0\n"));
    holder.release();
}

void ShareLockTest::waiterThatStallsNeverBreaksALiveHolder_data()
{
    QTest::addColumn<bool>("oldAttributes");
    QTest::addColumn<int>("stallMs");
    QTest::newRow("attributes as they are, stall of 14 s") << false << 14000;
    QTest::newRow("attributes the client kept, stall of 3 s") << true << 3000;
    QTest::newRow("attributes the client kept, stall of 14 s") << true << 14000;
}

void ShareLockTest::waiterThatStallsNeverBreaksALiveHolder()
{
    // The waiter sees the entry, then stops (a suspended laptop) while the holder goes on
    // renewing every renewMs on its own clock.
    QFETCH(bool, oldAttributes);
    QFETCH(int, stallMs);
    SmbLikeFiles waiterFiles;
    ShareLock holder, waiter;
    holdWithAWaiter(holder, waiter, waiterFiles, oldAttributes);
    const int renewMs = holder.timing().renewMs;
    clock_.onPause = [&, stalled = false, last = clock_.nowMs()](qint64) mutable {
        if (!std::exchange(stalled, true))
            for (int passed = 0; passed < stallMs; passed += renewMs) {
                clock_.advance(renewMs);
                holder.renew();
                last = clock_.nowMs();
            }
        if (clock_.nowMs() - last < renewMs) return;
        holder.renew();
        last = clock_.nowMs();
    };
    const ShareLock::Outcome outcome = waiter.acquire(entry_, WaitBudget(clock_, 30000));
    clock_.onPause = nullptr;
    QVERIFY(holder.leaseHolds());
    QCOMPARE(outcome, ShareLock::Outcome::Busy);
    QVERIFY(holder.stillOurs());
    holder.release();
}

void ShareLockTest::deadEntryIsBrokenAfterTheStaleLimit_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::newRow("holder died while holding") << QStringLiteral("owner");
    QTest::newRow("holder died before writing its owner") << QStringLiteral("empty file");
    QTest::newRow("a folder with the entry's name") << QStringLiteral("folder");
}

void ShareLockTest::deadEntryIsBrokenAfterTheStaleLimit()
{
    QFETCH(QString, leftover);
    if (leftover == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(entry_));
    } else {
        QFile f(entry_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (leftover == QLatin1String("owner")) f.write("Rechner: pc-07\nProzess: 4711\nSeit: 2026-12-17T09:59:00\nKennung: abc\nErneuert: 3\n");
    }
    ShareLock waiter;
    renewedByTheTest(waiter);
    const int staleMs = waiter.timing().staleMs;
    const qint64 start = clock_.nowMs();
    // A wait shorter than the stale limit (the busy timeout): a dead entry is waited out all the same.
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 10000)), ShareLock::Outcome::Held);
    const qint64 waited = clock_.nowMs() - start;
    QVERIFY2(waited >= staleMs && waited <= staleMs + 200, qPrintable(QString::number(waited)));
    QVERIFY(waiter.stillOurs());
    QCOMPARE(entriesIn(dir_->path()), QStringList{QStringLiteral("alle.mdb-sperre")});  // nothing moved aside is left
    waiter.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::shortWaitsAddUpToTheStaleLimit()
{
    {
        QFile f(entry_);  // a holder that died before writing its owner
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ShareLock waiter;
    renewedByTheTest(waiter);
    const qint64 start = clock_.nowMs();
    // Calls that each wait only a moment give up, but what they saw counts for the next one.
    int calls = 1;
    while (waiter.acquire(entry_, WaitBudget(clock_, 300)) == ShareLock::Outcome::Busy) ++calls;
    QVERIFY(waiter.isHeld());
    QVERIFY(calls > 1);
    QVERIFY(clock_.nowMs() - start <= waiter.timing().staleMs + 400);
    waiter.release();
}

void ShareLockTest::holderWhoseEntryWasBrokenLeavesTheNewOneAlone()
{
    // The holder's renewal stalls (a frozen workstation): a waiter breaks its entry.
    ShareLock stalled, waiter;
    renewedByTheTest(stalled, waiter);
    QCOMPARE(stalled.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 10000)), ShareLock::Outcome::Held);
    // The stalled holder finds out before it commits, and its release removes nothing of the new holder's.
    QVERIFY(!stalled.stillOurs());
    const QByteArray owner = ownerText(entry_);
    stalled.release();
    QCOMPARE(ownerText(entry_), owner);
    QVERIFY(waiter.stillOurs());
    waiter.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::leaseRunsOutWithoutARenewal()
{
    ShareLock holder;
    renewedByTheTest(holder);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    const qint64 lease = ShareLock::leaseMs(holder.timing());
    // Shorter than the time a waiter needs to see the entry unchanged before it breaks it.
    QVERIFY(lease < holder.timing().staleMs - 2 * holder.timing().renewMs);
    clock_.advance(lease - 1);
    QVERIFY(holder.leaseHolds());
    holder.renew();  // reached the share: the lease counts from here
    clock_.advance(lease - 1);
    QVERIFY(holder.leaseHolds());
    clock_.advance(1);
    QVERIFY(!holder.leaseHolds());
    // Woken up past its lease, the holder's renewal writes nothing, though the entry is still its own.
    const QByteArray text = ownerText(entry_);
    holder.renew();
    QCOMPARE(ownerText(entry_), text);
    QVERIFY(!holder.leaseHolds());
    // Nor does its release delete it (it may be another's by now): it is left to be broken as stale.
    holder.release();
    QVERIFY(!holder.isHeld());
    QCOMPARE(ownerText(entry_), text);
    ShareLock waiter;
    renewedByTheTest(waiter);
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 30000)), ShareLock::Outcome::Held);
    waiter.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

namespace {
// A holder that freezes in its release, right after it read its entry back: meanwhile a waiter
// breaks the entry and takes the lock.
class FrozenAfterTheReadBack : public LockFiles {
public:
    FrozenAfterTheReadBack(SteppingClock& clock, const QString& entry) : clock_(clock), entry_(LockFiles::native(entry)) {}
    int open(const char* path, int flags, mode_t mode = 0) override
    {
        const int fd = LockFiles::open(path, flags, mode);
        if (fd >= 0 && armed && (flags & O_ACCMODE) == O_RDONLY && entry_ == path) readBack_ = fd;
        return fd;
    }
    int close(int fd) override
    {
        const int rc = LockFiles::close(fd);
        if (fd == readBack_ && std::exchange(armed, false)) {
            clock_.advance(20000);
            writeDeadEntry(QFile::decodeName(entry_));  // the new holder's entry
        }
        return rc;
    }
    bool armed = false;

private:
    SteppingClock& clock_;
    QByteArray entry_;
    int readBack_ = -1;
};
}

void ShareLockTest::holderFrozenInItsReleaseLeavesTheNewEntry()
{
    FrozenAfterTheReadBack files(clock_, entry_);
    ShareLock holder;
    renewedByTheTest(holder);
    holder.setFiles(files);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    files.armed = true;
    holder.release();
    QVERIFY(!files.armed);
    QVERIFY(!holder.isHeld());
    QVERIFY(ownerText(entry_).contains("Rechner: pc-07"));
}

void ShareLockTest::leaseKeepsTimeWhenTheCallsWaitIsGone()
{
    // The lock is taken through a call's own wait (the wait shown to the person), which goes
    // with the call, and its place is used by something else afterwards.
    struct StoppedClock : WaitClock {
        qint64 nowMs() override { return 0; }
        void sleepMs(int) override {}
    };
    alignas(ShownWait) alignas(StoppedClock) unsigned char place[std::max(sizeof(ShownWait), sizeof(StoppedClock))];
    auto* shown = new (place) ShownWait(clock_, QStringLiteral("Bitte warten …"));
    ShareLock holder;
    renewedByTheTest(holder);
    QCOMPARE(holder.acquire(entry_, WaitBudget(*shown, 100)), ShareLock::Outcome::Held);
    shown->~ShownWait();
    auto* other = new (place) StoppedClock;
    clock_.advance(ShareLock::leaseMs(holder.timing()));
    QVERIFY(!holder.leaseHolds());  // by the clock the wait told the time of
    holder.release();
    other->~StoppedClock();
}

void ShareLockTest::leaseEndsWhenTheEntryIsFoundAnothers()
{
    ShareLock holder;
    renewedByTheTest(holder);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    writeDeadEntry(entry_);  // another workstation's entry in its place
    const QByteArray others = ownerText(entry_);
    holder.renew();
    QVERIFY(!holder.leaseHolds());
    QCOMPARE(ownerText(entry_), others);
    holder.renew();  // and stays so
    QCOMPARE(ownerText(entry_), others);
    QVERIFY(!holder.stillOurs());
    holder.release();
    QCOMPARE(ownerText(entry_), others);
}

void ShareLockTest::renewalThreadKeepsTheEntryAlive()
{
    ShareLock holder;
    holder.setTiming({30000, 10});
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    // The thread rewrites the text every 10 ms, so a read may find it empty for a moment: one read
    // that shows a renewal is enough (QTRY_VERIFY reads again after success and would fail then).
    auto renewed = [&] {
        const QByteArray text = ownerText(entry_);
        return text.contains("\nErneuert: ") && !text.contains("\nErneuert: 0\n");
    };
    const QDeadlineTimer deadline(10000);
    bool seen = renewed();
    for (; !seen && !deadline.hasExpired(); seen = renewed()) QTest::qSleep(10);
    QVERIFY(seen);
    holder.release();
    QVERIFY(!QFileInfo::exists(entry_));
}

void ShareLockTest::readOnlyFolderIsNoLock()
{
    // Unwritable also for root: the immutable attribute.
    const QString folder = dir_->filePath(QStringLiteral("nur-lesen"));
    QVERIFY(QDir().mkdir(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const bool immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    ShareLock a;
    const QString entry = folder + QStringLiteral("/alle.mdb-sperre");
    const bool writable = QDir(folder).mkdir(QStringLiteral("probe")) && QDir(folder).rmdir(QStringLiteral("probe"));
    if (!writable) QCOMPARE(a.acquire(entry, WaitBudget(clock_, 100)), ShareLock::Outcome::ReadOnly);
    if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable) QSKIP("this system cannot make a folder read-only for the test user");
    QVERIFY(!QFileInfo::exists(entry));
}

void ShareLockTest::liveEntryIsNeitherKeptOpenNorBroken_data()
{
    QTest::addColumn<bool>("oldAttributes");
    // An SMB server refuses to delete a file that anyone has open: a waiter that opened the entry
    // now and then would keep its holder from releasing it.
    QTest::newRow("attributes as they are") << false;
    // A share client may show the attributes it fetched first for many seconds (sshfs: 20 s):
    // the entry then looks unchanged though its holder renews it.
    QTest::newRow("attributes the client kept") << true;
}

void ShareLockTest::liveEntryIsNeitherKeptOpenNorBroken()
{
    QFETCH(bool, oldAttributes);
    SmbLikeFiles waiterFiles;
    ShareLock holder, waiter;
    holdWithAWaiter(holder, waiter, waiterFiles, oldAttributes);
    renewMeanwhile(holder);
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 3 * holder.timing().staleMs)), ShareLock::Outcome::Busy);
    QCOMPARE(waiterFiles.renames.load(), 0);
    // Where the attributes show each renewal, the waiter reads the entry only after it has not
    // changed for a moment (whether it names a process of this computer that is gone): at most
    // once between two renewals, never while the holder would release it at once.
    const int renewals = 3 * holder.timing().staleMs / holder.timing().renewMs;
    if (!oldAttributes) QVERIFY2(waiterFiles.readOpensOf(entry_) <= renewals + 1, qPrintable(QString::number(waiterFiles.readOpensOf(entry_))));
    QVERIFY(holder.stillOurs());
    holder.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::holderTriesItsReleaseAgainWhileTheShareRefuses_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("removed");
    QTest::newRow("refused a few times") << 5 << true;
    QTest::newRow("refused for good") << 1000000 << false;
}

void ShareLockTest::holderTriesItsReleaseAgainWhileTheShareRefuses()
{
    QFETCH(int, refusals);
    QFETCH(bool, removed);
    SmbLikeFiles files;
    ShareLock holder;
    renewedByTheTest(holder);
    holder.setFiles(files);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    files.refuseDeletes = refusals;
    const qint64 start = clock_.nowMs();
    holder.release();
    const qint64 tried = clock_.nowMs() - start;
    QCOMPARE(QFileInfo::exists(entry_), !removed);
    QVERIFY(!holder.isHeld());
    // A few hundred milliseconds at most, then the entry is left to be broken as a dead one's.
    QVERIFY2(tried <= ShareLock::releaseTriesMs + 20, qPrintable(QString::number(tried)));
    if (!removed) QVERIFY(tried >= ShareLock::releaseTriesMs);
}

void ShareLockTest::deadEntryThatMayNotBeRemovedIsReported()
{
    // Another user's entry in a folder with the sticky bit: the rename that breaks it is refused.
    writeDeadEntry(entry_);
    SmbLikeFiles files;
    files.renameError = EPERM;
    ShareLock waiter;
    renewedByTheTest(waiter);
    waiter.setFiles(files);
    qint64 start = clock_.nowMs();
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 10000)), ShareLock::Outcome::Unremovable);
    QVERIFY(clock_.nowMs() - start <= waiter.timing().staleMs + 200);
    QVERIFY(waiter.unremovableOwner().contains("Rechner: pc-07"));
    // The next call knows it at once instead of waiting again.
    start = clock_.nowMs();
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 10000)), ShareLock::Outcome::Unremovable);
    QVERIFY(clock_.nowMs() - start < 200);
    QVERIFY(QFileInfo::exists(entry_));
}

void ShareLockTest::holdersNeverOverlap_data()
{
    QTest::addColumn<bool>("exclusiveCreates");
    QTest::newRow("a client whose exclusive create holds") << true;
    // smbnetfs makes the file whether or not another workstation made it first: the entry is made
    // as a folder there.
    QTest::newRow("a client that makes the file in any case") << false;
}

void ShareLockTest::holdersNeverOverlap()
{
    QFETCH(bool, exclusiveCreates);
    SmbLikeFiles share;
    share.exclusiveCreates = exclusiveCreates;
    constexpr int workstations = 4, rounds = 40;
    std::atomic<int> inside = 0, most = 0, notHeld = 0;
    std::vector<std::thread> threads;
    for (int k = 0; k < workstations; ++k)
        threads.emplace_back([&] {
            ShareLock lock;
            renewedByTheTest(lock);
            lock.setFiles(share);
            for (int i = 0; i < rounds; ++i) {
                if (lock.acquire(entry_, WaitBudget(WaitClock::real(), 20000)) != ShareLock::Outcome::Held) {
                    ++notHeld;
                    continue;
                }
                const int now = ++inside;
                for (int m = most; now > m && !most.compare_exchange_weak(m, now);) {}
                std::this_thread::sleep_for(std::chrono::microseconds(300));
                --inside;
                lock.release();
            }
        });
    for (std::thread& t : threads) t.join();
    QCOMPARE(notHeld.load(), 0);
    QCOMPARE(most.load(), 1);
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::waiterWhoseClientKeepsOldAttributesTakesAReleasedLockSoon()
{
    // sshfs shows an entry that another workstation removed for up to 20 s, and its exclusive
    // create fails meanwhile; an open that finds the entry gone makes it look again.
    SmbLikeFiles waiterFiles;
    ShareLock holder, waiter;
    holdWithAWaiter(holder, waiter, waiterFiles, true);
    const qint64 releasedAt = clock_.nowMs() + 50;
    clock_.onPause = [&](qint64 now) {
        if (now >= releasedAt && holder.isHeld()) holder.release();
    };
    QCOMPARE(waiter.acquire(entry_, WaitBudget(clock_, 10000)), ShareLock::Outcome::Held);
    const qint64 after = clock_.nowMs() - releasedAt;
    QVERIFY2(after <= ShareLock::textLookMs + 50, qPrintable(QString::number(after)));
    waiter.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::waiterWhoseClientSeesReleasesLateGetsItsTurn()
{
    // A workstation whose programs store back to back takes the lock again at once after each
    // release, while the waiter's client (sshfs) shows the entry for long after it went.
    SmbLikeFiles lateFiles;
    lateFiles.keepFirstAttributes = true;
    ShareLock busy, late;
    renewedByTheTest(busy, late);
    late.setFiles(lateFiles);
    QCOMPARE(busy.acquire(entry_, WaitBudget(clock_, 100)), ShareLock::Outcome::Held);
    int turnsOfTheBusyOne = 0;
    qint64 heldSince = clock_.nowMs();
    clock_.onPause = [&](qint64 now) {
        if (busy.isHeld() && now - heldSince < 30) return;  // an append takes a moment
        busy.release();
        // A program of that workstation asks at once, as a program just started does: its wait is 0.
        if (busy.acquire(entry_, WaitBudget(clock_, 0)) == ShareLock::Outcome::Held) {
            heldSince = now;
            ++turnsOfTheBusyOne;
        }
    };
    const qint64 start = clock_.nowMs();
    QCOMPARE(late.acquire(entry_, WaitBudget(clock_, 60000)), ShareLock::Outcome::Held);
    const qint64 waited = clock_.nowMs() - start;
    clock_.onPause = nullptr;
    // It claimed its turn after half a second; the busy one stored meanwhile and then gave way.
    QVERIFY2(waited >= TurnClaim::claimAfterMs && waited < 2000, qPrintable(QString::number(waited)));
    QVERIFY(turnsOfTheBusyOne > 3);
    QVERIFY(!busy.isHeld());
    late.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());  // no claim is left either
}

void ShareLockTest::claimOfAWaiterThatIsGoneHoldsNobodyLong()
{
    QFile claim(entry_ + QStringLiteral("-wartet"));
    QVERIFY(claim.open(QIODevice::WriteOnly));
    claim.write("Kennung: abc\nWartet: 4000\n");
    claim.close();
    ShareLock lock;
    renewedByTheTest(lock);
    const qint64 start = clock_.nowMs();
    QCOMPARE(lock.acquire(entry_, WaitBudget(clock_, 10000)), ShareLock::Outcome::Held);
    const qint64 waited = clock_.nowMs() - start;
    QVERIFY2(waited >= TurnClaim::staleMs && waited < TurnClaim::staleMs + 500, qPrintable(QString::number(waited)));
    lock.release();
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareLockTest::claimTheShareCannotAlwaysReadStillHolds()
{
    // Another waiter's live claim, which this client fails to read every other time: the lock is
    // left to it all the while, and nothing is written over its claim.
    const QString claimPath = entry_ + QStringLiteral("-wartet");
    const auto writeClaim = [&](qint64 waited) {
        QFile claim(claimPath);
        QVERIFY(claim.open(QIODevice::WriteOnly | QIODevice::Truncate));
        claim.write("Kennung: abc\nWartet: " + QByteArray::number(waited) + "\n");
    };
    writeClaim(4000);
    SmbLikeFiles flaky;
    flaky.flakyReadsOf = "-wartet";
    ShareLock lock;
    renewedByTheTest(lock);
    lock.setFiles(flaky);
    const qint64 start = clock_.nowMs();
    clock_.onPause = [&, last = start](qint64 now) mutable {
        if (now - last < TurnClaim::renewMs) return;
        last = now;
        writeClaim(4000 + now - start);
    };
    QCOMPARE(lock.acquire(entry_, WaitBudget(clock_, 3000)), ShareLock::Outcome::Busy);
    clock_.onPause = nullptr;
    QFile claim(claimPath);
    QVERIFY(claim.open(QIODevice::ReadOnly));
    QVERIFY(claim.readAll().startsWith("Kennung: abc\n"));
}

void ShareLockTest::entryOfAGoneProcessOfThisComputerIsToldApart_data()
{
    const QByteArray ours = LockOwner::head();
    auto field = [&](const QByteArray& name) {
        for (const QByteArray& line : ours.split('\n'))
            if (line.startsWith(name + ": ")) return line.mid(name.size() + 2);
        return QByteArray();
    };
    const QByteArray computer = "Kennzeichen: " + field("Kennzeichen") + "\n";
    const QByteArray started = "Prozessstart: " + field("Prozessstart") + "\n";
    QTest::addColumn<QByteArray>("owner");
    QTest::addColumn<bool>("gone");
    QTest::newRow("this process") << ours << false;
    QTest::newRow("a process number nobody has") << "Rechner: x\nProzess: 999999999\n" + computer + started << true;
    QTest::newRow("this number, started at another time") << "Rechner: x\nProzess: " + field("Prozess") + "\n" + computer + "Prozessstart: 1\n" << true;
    QTest::newRow("another computer (another boot)") << "Rechner: x\nProzess: 999999999\nKennzeichen: a b c\n" + started << false;
    QTest::newRow("an older version's entry") << QByteArray("Rechner: pc-07\nProzess: 4711\nSeit: 2026-12-17T09:59:00\n") << false;
    QTest::newRow("not an entry at all") << QByteArray("(keine Sperre)") << false;
}

void ShareLockTest::entryOfAGoneProcessOfThisComputerIsToldApart()
{
    QFETCH(QByteArray, owner);
    QFETCH(bool, gone);
    if (!LockOwner::head().contains("Kennzeichen: ")) QSKIP("this system tells no boot apart");
    QCOMPARE(LockOwner::namesAGoneProcessHere(owner), gone);
}

namespace {
// A computer's answers about one process: kill(pid, 0)'s error and its /proc line, if it shows it.
class ShownProcess : public LockOwner::ProcessView {
public:
    ShownProcess(int signalError, std::optional<QByteArray> stat) : signalError_(signalError), stat_(std::move(stat)) {}
    int signalError(qint64) override { return signalError_; }
    std::optional<QByteArray> stat(qint64) override { return stat_; }

private:
    int signalError_;
    std::optional<QByteArray> stat_;
};

QByteArray statLine(const QByteArray& state, const QByteArray& started)
{
    QByteArray line = "4711 (mor la99) " + state;
    for (int field = 4; field <= 21; ++field) line += " 0";
    return line + " " + started + " 0 0\n";
}
}

void ShareLockTest::processThisComputerWillNotShowIsNotGone_data()
{
    QTest::addColumn<int>("signalError");
    QTest::addColumn<QByteArray>("stat");  // empty: not shown (/proc mounted with hidepid hides other users' processes)
    QTest::addColumn<bool>("gone");
    // clang-format off
    QTest::newRow("no such process")                    << ESRCH << QByteArray()            << true;
    QTest::newRow("another user's, hidden")             << EPERM << QByteArray()            << false;
    QTest::newRow("there, its line unreadable")         << 0     << QByteArray()            << false;
    QTest::newRow("another user's, shown, same start")  << EPERM << statLine("S", "777")    << false;
    QTest::newRow("another user's, shown, other start") << EPERM << statLine("S", "778")    << true;
    QTest::newRow("ended, not yet reaped")              << 0     << statLine("Z", "777")    << true;
    // clang-format on
}

void ShareLockTest::processThisComputerWillNotShowIsNotGone()
{
    QFETCH(int, signalError);
    QFETCH(QByteArray, stat);
    QFETCH(bool, gone);
    const QByteArray ours = LockOwner::head();
    if (!ours.contains("Kennzeichen: ")) QSKIP("this system tells no boot apart");
    QByteArray owner;
    for (const QByteArray& line : ours.split('\n'))
        if (line.startsWith("Kennzeichen: ")) owner = "Rechner: x\nProzess: 4711\n" + line + "\nProzessstart: 777\n";
    ShownProcess process(signalError, stat.isEmpty() ? std::nullopt : std::optional(stat));
    QCOMPARE(LockOwner::namesAGoneProcessHere(owner, process), gone);
}

QTEST_GUILESS_MAIN(ShareLockTest)
#include "test_share_lock.moc"
