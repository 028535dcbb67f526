// A waiter's judgement of the lock entry it waits for: a holder that renews is never found dead,
// whatever the waiter's share client shows and however long the waiter itself stalls, and a dead
// holder is found dead soon after its lease ran out. The holder and the share are played by the
// test: the holder renews every renewMs on its own clock (which runs on while the waiter stalls),
// and the client shows the attributes as they are or those of its first look.
#include "results/store/entry_watch.h"
#include "results/store/share_lock.h"
#include "tests/support/stepping_clock.h"

#include <QtTest>

namespace {
struct PlayedHolder {
    qint64 startMs;
    bool renews;
    int renewMs;
    // The number of renewals that have reached the share by `now` (a dead one made its last before the start).
    qint64 renewalsAt(qint64 now) const { return renews ? (now - startMs) / renewMs : 0; }
    // When its last renewal that reached the share began, as of `now`.
    qint64 lastRenewalAt(qint64 now) const { return renews ? startMs + renewalsAt(now) * renewMs : startMs - 1000; }
    QByteArray textAt(qint64 now) const { return "Kennung: abc\nErneuert: " + QByteArray::number(renewalsAt(now)) + "\n"; }
};

EntrySign signOf(qint64 renewals)
{
    EntrySign s;
    s.inode = 7;
    s.size = 40;
    s.modified.tv_sec = renewals;
    return s;
}
}

class ShareEntryWatchTest : public QObject {
    Q_OBJECT
private slots:
    void deadOnlyAfterTheLeaseAndSoonAfter_data();
    void deadOnlyAfterTheLeaseAndSoonAfter();
    // On a share far away the waiter's own calls take their time: that is no stall of its own, but
    // a stall between its calls still is.
    void slowCallsAreNoStallButAStallBetweenThemIs_data();
    void slowCallsAreNoStallButAStallBetweenThemIs();

private:
    // Watches the played holder until it is found dead, or for a minute; the waiter stalls once,
    // `stallAtMs` after its first look, and each of its calls to the share (a look at the
    // attributes, a read) takes `callMs`.
    void watchHolder(bool oldAttributes, qint64 stallMs, qint64 stallAtMs, bool renews, qint64 callMs, qint64 withinMs);
};

void ShareEntryWatchTest::deadOnlyAfterTheLeaseAndSoonAfter_data()
{
    QTest::addColumn<bool>("oldAttributes");
    QTest::addColumn<qint64>("stallMs");    // how long the waiter stalls
    QTest::addColumn<qint64>("stallAtMs");  // how long after its first look
    QTest::addColumn<bool>("renews");
    // clang-format off
    QTest::newRow("fresh attributes, no stall, holder renews")      << false << 0LL     << 0LL    << true;
    QTest::newRow("fresh attributes, stall of 3 s, holder renews")  << false << 3000LL  << 0LL    << true;
    QTest::newRow("fresh attributes, stall of 14 s, holder renews") << false << 14000LL << 0LL    << true;
    QTest::newRow("old attributes, no stall, holder renews")        << true  << 0LL     << 0LL    << true;
    QTest::newRow("old attributes, stall of 3 s, holder renews")    << true  << 3000LL  << 0LL    << true;
    QTest::newRow("old attributes, stall of 14 s, holder renews")   << true  << 14000LL << 0LL    << true;
    QTest::newRow("old attributes, stall of 14 s later, renews")    << true  << 14000LL << 5000LL << true;
    QTest::newRow("fresh attributes, no stall, holder dead")        << false << 0LL     << 0LL    << false;
    QTest::newRow("fresh attributes, stall of 3 s, holder dead")    << false << 3000LL  << 0LL    << false;
    QTest::newRow("fresh attributes, stall of 14 s, holder dead")   << false << 14000LL << 0LL    << false;
    QTest::newRow("old attributes, no stall, holder dead")          << true  << 0LL     << 0LL    << false;
    QTest::newRow("old attributes, stall of 3 s, holder dead")      << true  << 3000LL  << 0LL    << false;
    QTest::newRow("old attributes, stall of 14 s, holder dead")     << true  << 14000LL << 0LL    << false;
    QTest::newRow("old attributes, stall of 14 s later, dead")      << true  << 14000LL << 5000LL << false;
    // clang-format on
}

void ShareEntryWatchTest::deadOnlyAfterTheLeaseAndSoonAfter()
{
    QFETCH(bool, oldAttributes);
    QFETCH(qint64, stallMs);
    QFETCH(qint64, stallAtMs);
    QFETCH(bool, renews);
    watchHolder(oldAttributes, stallMs, stallAtMs, renews, 0, 15000);
}

void ShareEntryWatchTest::slowCallsAreNoStallButAStallBetweenThemIs_data()
{
    QTest::addColumn<bool>("oldAttributes");
    QTest::addColumn<qint64>("callMs");
    QTest::addColumn<qint64>("stallMs");
    QTest::addColumn<bool>("renews");
    // clang-format off
    QTest::newRow("fresh attributes, 500 ms a call, holder dead")                 << false << 500LL  << 0LL     << false;
    QTest::newRow("old attributes, 500 ms a call, holder dead")                   << true  << 500LL  << 0LL     << false;
    QTest::newRow("old attributes, 2 s a call, holder dead")                      << true  << 2000LL << 0LL     << false;
    QTest::newRow("fresh attributes, 500 ms a call, stall of 14 s, holder dead")  << false << 500LL  << 14000LL << false;
    QTest::newRow("old attributes, 500 ms a call, stall of 14 s, holder dead")    << true  << 500LL  << 14000LL << false;
    QTest::newRow("fresh attributes, 500 ms a call, holder renews")               << false << 500LL  << 0LL     << true;
    QTest::newRow("old attributes, 2 s a call, holder renews")                    << true  << 2000LL << 0LL     << true;
    QTest::newRow("old attributes, 500 ms a call, stall of 14 s, holder renews")  << true  << 500LL  << 14000LL << true;
    // clang-format on
}

void ShareEntryWatchTest::slowCallsAreNoStallButAStallBetweenThemIs()
{
    QFETCH(bool, oldAttributes);
    QFETCH(qint64, callMs);
    QFETCH(qint64, stallMs);
    QFETCH(bool, renews);
    // Each pass makes a call or two more than the slow reads: it may take longer to find it dead.
    watchHolder(oldAttributes, stallMs, 5000, renews, callMs, 15000 + 6 * callMs);
}

void ShareEntryWatchTest::watchHolder(bool oldAttributes, qint64 stallMs, qint64 stallAtMs, bool renews, qint64 callMs, qint64 withinMs)
{
    const ShareLock::Timing timing;
    const EntryWatch::Rules rules = EntryWatch::Rules::of(timing.staleMs, timing.renewMs, oldAttributes);
    SteppingClock clock;
    const PlayedHolder holder{clock.nowMs(), renews, timing.renewMs};
    const EntrySign firstSign = signOf(holder.renewalsAt(clock.nowMs()));
    // A call to the share: it acts halfway through its round trip.
    qint64 inCallsMs = 0;
    const auto call = [&](auto act) {
        clock.advance(callMs / 2);
        const auto result = act();
        clock.advance(callMs - callMs / 2);
        inCallsMs += callMs;
        return result;
    };
    const auto read = [&]() -> std::optional<QByteArray> { return call([&] { return holder.textAt(clock.nowMs()); }); };
    const auto nobodyGoneHere = [](const QByteArray&) { return false; };

    EntryWatch watch;
    const qint64 firstLook = clock.nowMs();
    bool stalled = stallMs == 0;
    qint64 stallEnd = firstLook;
    std::optional<qint64> deadAt;
    while (!deadAt && clock.nowMs() - firstLook < 60000) {
        const EntrySign sign = call([&] { return oldAttributes ? firstSign : signOf(holder.renewalsAt(clock.nowMs())); });
        const EntryWatch::Verdict verdict =
            watch.look(QStringLiteral("alle.mdb-sperre"), sign, clock, rules, ShareLock::textLookMs, read, nobodyGoneHere, inCallsMs);
        QVERIFY(verdict != EntryWatch::Verdict::Vanished);
        if (verdict == EntryWatch::Verdict::Dead) deadAt = clock.nowMs();
        clock.advance(verdict == EntryWatch::Verdict::Alive ? 8 : 100);
        if (!stalled && clock.nowMs() - firstLook >= stallAtMs) {
            stalled = true;
            clock.advance(stallMs);
            stallEnd = clock.nowMs();
        }
    }
    if (renews) {
        QVERIFY2(!deadAt, qPrintable(QStringLiteral("a live holder found dead after %1 ms").arg(*deadAt - firstLook)));
        return;
    }
    QVERIFY(deadAt);
    // Never within the holder's lease, and never on a read from before the waiter's own stall;
    // soon after the stale limit, the stall aside.
    QVERIFY(*deadAt - holder.lastRenewalAt(*deadAt) >= ShareLock::leaseMs(timing));
    QVERIFY2(*deadAt - stallEnd >= rules.apartMs, qPrintable(QString::number(*deadAt - stallEnd)));
    QVERIFY2(*deadAt - firstLook <= stallAtMs + stallMs + withinMs, qPrintable(QString::number(*deadAt - firstLook)));
    if (stallMs == 0) QVERIFY(*deadAt - firstLook >= timing.staleMs);
}

QTEST_GUILESS_MAIN(ShareEntryWatchTest)
#include "test_share_entry_watch.moc"
