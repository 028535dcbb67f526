// The lock on a share far away (a file server over a VPN or a busy wireless network), where each
// call to the share takes a round trip of up to half a second, or seconds: a holder that died on
// another computer is still broken soon, a holder that renews keeps its lease, and no wait outlives
// its budget, however slow the share. The holder and the waiter are threads on one time line
// (lockstep_clock.h); each of them reaches the share through a client of its own whose calls take
// their time (slow_share_files.h).
#include "results/store/share_lock.h"
#include "results/store/turn_claim.h"
#include "tests/support/lockstep_clock.h"
#include "tests/support/slow_share_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {
// How the share's client shows the lock entry.
enum class Kind {
    File,           // made exclusively, attributes as they are
    Folder,         // a client whose exclusive create does not hold (smbnetfs): the entry is a folder
    OldAttributes,  // a client that shows the attributes of its first look (sshfs)
};

void describe(SlowShareFiles& files, Kind kind, WaitClock& clock)
{
    files.exclusiveCreates = kind != Kind::Folder;
    files.keepFirstAttributes = kind == Kind::OldAttributes;
    files.goneAtMs = clock.nowMs() + 300000;
}

// What a workstation that died holding the lock left: its entry as that kind of client makes it.
void leaveDeadEntry(const QString& entry, Kind kind)
{
    QString owner = entry;
    if (kind == Kind::Folder) {
        QDir().mkdir(entry);
        owner = entry + QStringLiteral("/besitzer");
    }
    QFile f(owner);
    if (f.open(QIODevice::WriteOnly)) f.write("Rechner: pc-07\nProzess: 4711\nSeit: 2026-12-17T09:59:00\nKennung: abc\nErneuert: 3\n");
}

QStringList entriesIn(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

void addRows(const QList<int>& callTimes)
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("callMs");
    const QList<std::pair<Kind, const char*>> kinds{
        {Kind::File, "file"},
        {Kind::Folder, "folder"},
        {Kind::OldAttributes, "old attributes"},
    };
    for (const auto& [kind, name] : kinds)
        for (const int callMs : callTimes) QTest::addRow("%s, %d ms a call", name, callMs) << kind << callMs;
}

const QList<int> everySpeed{0, 100, 200, 300, 500, 700, 1000, 2000};
constexpr int slowestServed = 500;      // up to this a call, dead holders are broken within 25 s
constexpr int slowestKept = 700;        // and live ones keep their lease (a renewal takes seven calls)
constexpr qint64 deadHolderCostMs = 25000;  // what a dead holder may cost a waiter there
constexpr qint64 finishedGameWaitMs = 60000;
// What a wait may take past its end: the call under way then, and what finishes it (the closing of
// a file it opened, the owner text of an entry it has just made).
qint64 lastCallsMs(int callMs) { return 3LL * callMs; }
}

Q_DECLARE_METATYPE(Kind)

class ShareFarAwayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void deadHolderIsBrokenSoonAndNoWaitOutlivesItsBudget_data() { addRows(everySpeed); }
    void deadHolderIsBrokenSoonAndNoWaitOutlivesItsBudget();
    void liveHolderKeepsItsLeaseAndNoWaitOutlivesItsBudget_data() { addRows(everySpeed); }
    void liveHolderKeepsItsLeaseAndNoWaitOutlivesItsBudget();
    void renewalsOnASlowShareLeaveRoomForTheHolder();
    void claimOfAWaiterFarAwayHoldsAgainstOneNearBy();
    void waiterFarAwayGetsItsTurn_data();
    void waiterFarAwayGetsItsTurn();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString entry_;
};

void ShareFarAwayTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    entry_ = dir_->filePath(QStringLiteral("alle.mdb-sperre"));
}

void ShareFarAwayTest::deadHolderIsBrokenSoonAndNoWaitOutlivesItsBudget()
{
    QFETCH(Kind, kind);
    QFETCH(int, callMs);
    leaveDeadEntry(entry_, kind);
    LockstepClock clock;
    SlowShareFiles files(clock, callMs);
    describe(files, kind, clock);
    ShareLock waiter;
    waiter.setRenewalThread(false);
    waiter.setFiles(files);
    // The entry is broken when it is moved aside (seen at the call after that).
    std::optional<qint64> brokenAt;
    files.beforeCall = [&] {
        if (files.renames > 0 && !brokenAt) brokenAt = clock.nowMs();
    };
    const qint64 start = clock.nowMs();
    const ShareLock::Outcome outcome = waiter.acquire(entry_, WaitBudget(clock, finishedGameWaitMs));
    const qint64 waited = clock.nowMs() - start;
    QVERIFY2(waited <= finishedGameWaitMs + lastCallsMs(callMs), qPrintable(QString::number(waited)));
    if (callMs > slowestServed) {
        QVERIFY(outcome == ShareLock::Outcome::Held || outcome == ShareLock::Outcome::Busy);
    } else {
        QCOMPARE(outcome, ShareLock::Outcome::Held);
        QVERIFY(brokenAt);
        QVERIFY2(*brokenAt - start <= deadHolderCostMs, qPrintable(QString::number(*brokenAt - start)));
        waiter.renew();  // as its renewal thread does meanwhile
        QVERIFY(waiter.stillOurs());
    }
    waiter.release();
    // Slower still, the lease of a holder whose renewals are not played here may be over by the release.
    if (outcome == ShareLock::Outcome::Held && callMs <= slowestServed) QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareFarAwayTest::liveHolderKeepsItsLeaseAndNoWaitOutlivesItsBudget()
{
    QFETCH(Kind, kind);
    QFETCH(int, callMs);
    LockstepClock clock;
    SlowShareFiles holderFiles(clock, callMs), waiterFiles(clock, callMs);
    describe(holderFiles, kind, clock);
    describe(waiterFiles, kind, clock);
    ShareLock holder, waiter;
    holder.setRenewalThread(false);
    waiter.setRenewalThread(false);
    holder.setFiles(holderFiles);
    waiter.setFiles(waiterFiles);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock, 100)), ShareLock::Outcome::Held);
    // From now on the holder's lease is looked at before each of its calls.
    std::atomic<bool> leaseLapsed = false, stop = false;
    holderFiles.beforeCall = [&] {
        if (!holder.leaseHolds()) leaseLapsed = true;
    };
    std::thread renewals = clock.spawn([&] {
        while (!stop) {
            clock.sleepMs(int(holder.msUntilRenewal()));  // as its renewal thread does
            if (!stop) holder.renew();
        }
    });
    const qint64 start = clock.nowMs();
    const ShareLock::Outcome outcome = waiter.acquire(entry_, WaitBudget(clock, finishedGameWaitMs));
    const qint64 waited = clock.nowMs() - start;
    // Never two holders: a waiter that took the lock did so only once the holder's lease was over.
    const bool bothHold = outcome == ShareLock::Outcome::Held && holder.leaseHolds();
    stop = true;
    clock.leave();
    renewals.join();
    clock.rejoin();
    QVERIFY(!bothHold);
    QVERIFY2(waited <= finishedGameWaitMs + lastCallsMs(callMs), qPrintable(QString::number(waited)));
    if (callMs <= slowestKept) {
        QCOMPARE(outcome, ShareLock::Outcome::Busy);
        QVERIFY(!leaseLapsed);
        QVERIFY(holder.leaseHolds());
        QVERIFY(holder.stillOurs());
    }
    holderFiles.beforeCall = nullptr;
    waiter.release();
    holder.release();
}

void ShareFarAwayTest::renewalsOnASlowShareLeaveRoomForTheHolder()
{
    // Real time, shrunk: a renewal (seven calls of 30 ms) takes ten times the renewal period, so
    // the next one is always due at once. The holder must still get to ask whether the entry is its
    // own (before each commit) and to release it. The share goes away after a while, which ends the
    // renewals in any case, so a holder shut out does not wait for ever.
    SlowShareFiles files(WaitClock::real(), 30);
    files.goneAtMs = WaitClock::real().nowMs() + 4000;
    ShareLock holder;
    holder.setTiming({1000, 20});
    holder.setFiles(files);
    QCOMPARE(holder.acquire(entry_, WaitBudget(WaitClock::real(), 100)), ShareLock::Outcome::Held);
    QTest::qSleep(500);  // renewals under way
    QElapsedTimer asked;
    asked.start();
    QVERIFY(holder.stillOurs());
    holder.release();
    QVERIFY2(asked.elapsed() < 2000, qPrintable(QString::number(asked.elapsed())));
    QCOMPARE(entriesIn(dir_->path()), QStringList());
}

void ShareFarAwayTest::claimOfAWaiterFarAwayHoldsAgainstOneNearBy()
{
    // A waiter far away began to wait first and claimed its turn; its claim is renewed seldom, and
    // each renewal takes round trips. A waiter near by, which began later and sees everything at
    // once, neither takes the claim's rewriting for no claim nor takes the claim over for the old
    // wait it shows: when the holder lets go, the far one takes the lock first.
    LockstepClock clock;
    SlowShareFiles holderFiles(clock, 0), farFiles(clock, 300), nearFiles(clock, 0);
    for (SlowShareFiles* files : {&holderFiles, &farFiles, &nearFiles}) describe(*files, Kind::File, clock);
    ShareLock holder, far, near;
    for (ShareLock* lock : {&holder, &far, &near}) lock->setRenewalThread(false);
    holder.setFiles(holderFiles);
    far.setFiles(farFiles);
    near.setFiles(nearFiles);
    QCOMPARE(holder.acquire(entry_, WaitBudget(clock, 100)), ShareLock::Outcome::Held);
    std::optional<qint64> farHeldAt;
    std::thread farWaiter = clock.spawn([&] {
        if (far.acquire(entry_, WaitBudget(clock, finishedGameWaitMs)) == ShareLock::Outcome::Held) farHeldAt = clock.nowMs();
        clock.sleepMs(1000);
        far.release();
    });
    std::thread holding = clock.spawn([&] {
        clock.sleepMs(7000);  // within its lease, without a renewal
        holder.release();
    });
    clock.sleepMs(1000);
    QCOMPARE(near.acquire(entry_, WaitBudget(clock, finishedGameWaitMs)), ShareLock::Outcome::Held);
    const qint64 nearHeldAt = clock.nowMs();
    near.release();
    clock.leave();
    farWaiter.join();
    holding.join();
    clock.rejoin();
    QVERIFY(farHeldAt);
    QVERIFY2(*farHeldAt < nearHeldAt, qPrintable(QStringLiteral("%1 %2").arg(*farHeldAt).arg(nearHeldAt)));
}

void ShareFarAwayTest::waiterFarAwayGetsItsTurn_data()
{
    QTest::addColumn<int>("callMs");
    for (const int callMs : {0, 100, 300, 500}) QTest::addRow("%d ms a call", callMs) << callMs;
}

void ShareFarAwayTest::waiterFarAwayGetsItsTurn()
{
    // Workstation B's programs store back to back: each takes the lock, works a while, lets it go
    // and asks again at once, seeing its own release at once. Workstation A's waiter, whose client
    // (sshfs) shows the entry long after it went, claims its turn, and renews its claim only as
    // often as the slow share lets it: B's programs must leave the lock to it all the same.
    QFETCH(int, callMs);
    LockstepClock clock;
    SlowShareFiles busyFiles(clock, callMs), lateFiles(clock, callMs);
    describe(busyFiles, Kind::File, clock);
    describe(lateFiles, Kind::OldAttributes, clock);
    ShareLock busy, late;
    busy.setRenewalThread(false);
    late.setRenewalThread(false);
    busy.setFiles(busyFiles);
    late.setFiles(lateFiles);
    QCOMPARE(busy.acquire(entry_, WaitBudget(clock, 100)), ShareLock::Outcome::Held);
    const qint64 workMs = 1000 + 10LL * callMs;  // a store
    std::atomic<bool> stop = false;
    std::atomic<int> busyTurns = 0;
    std::thread programs = clock.spawn([&] {
        for (;;) {
            // Its work, with its renewals meanwhile, as its renewal thread makes them.
            for (const qint64 end = clock.nowMs() + workMs; clock.nowMs() < end;) {
                clock.sleepMs(int(std::min(busy.msUntilRenewal(), end - clock.nowMs())));
                if (busy.msUntilRenewal() == 0) busy.renew();
            }
            busy.release();
            if (stop) return;
            if (busy.acquire(entry_, WaitBudget(clock, finishedGameWaitMs)) == ShareLock::Outcome::Held) ++busyTurns;
        }
    });
    const qint64 start = clock.nowMs();
    const ShareLock::Outcome outcome = late.acquire(entry_, WaitBudget(clock, finishedGameWaitMs));
    const qint64 waited = clock.nowMs() - start;
    late.release();
    stop = true;
    clock.leave();
    programs.join();
    clock.rejoin();
    QCOMPARE(outcome, ShareLock::Outcome::Held);
    // It waited for B's current turn and perhaps the next (taken while it had not yet claimed),
    // and its own looks at the share.
    QVERIFY2(waited <= 3 * workMs + 20LL * callMs + TurnClaim::claimAfterMs, qPrintable(QString::number(waited)));
}

QTEST_GUILESS_MAIN(ShareFarAwayTest)
#include "test_share_far_away.moc"
