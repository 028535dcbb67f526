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
    const ShareLock::Timing timing;
    const EntryWatch::Rules rules = EntryWatch::Rules::of(timing.staleMs, timing.renewMs, oldAttributes);
    SteppingClock clock;
    const PlayedHolder holder{clock.nowMs(), renews, timing.renewMs};
    const EntrySign firstSign = signOf(holder.renewalsAt(clock.nowMs()));
    const auto read = [&]() -> std::optional<QByteArray> { return holder.textAt(clock.nowMs()); };
    const auto nobodyGoneHere = [](const QByteArray&) { return false; };

    EntryWatch watch;
    const qint64 firstLook = clock.nowMs();
    bool stalled = stallMs == 0;
    qint64 stallEnd = firstLook;
    std::optional<qint64> deadAt;
    while (!deadAt && clock.nowMs() - firstLook < 60000) {
        const EntrySign sign = oldAttributes ? firstSign : signOf(holder.renewalsAt(clock.nowMs()));
        const EntryWatch::Verdict verdict = watch.look(QStringLiteral("alle.mdb-sperre"), sign, clock, rules, ShareLock::textLookMs, read, nobodyGoneHere);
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
    // within 15 s of watching, the stall aside.
    QVERIFY(*deadAt - holder.lastRenewalAt(*deadAt) >= ShareLock::leaseMs(timing));
    QVERIFY2(*deadAt - stallEnd >= rules.apartMs, qPrintable(QString::number(*deadAt - stallEnd)));
    QVERIFY2(*deadAt - firstLook <= stallAtMs + stallMs + 15000, qPrintable(QString::number(*deadAt - firstLook)));
    if (stallMs == 0) QVERIFY(*deadAt - firstLook >= timing.staleMs);
}

QTEST_GUILESS_MAIN(ShareEntryWatchTest)
#include "test_share_entry_watch.moc"
