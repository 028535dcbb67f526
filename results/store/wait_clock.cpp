#include "results/store/wait_clock.h"

#include <QRandomGenerator>
#include <QThread>

#include <ctime>

namespace {
// The time since the computer started, the time it was suspended included: a lock's holder that
// slept in the middle of its work must see that its lease went by meanwhile.
class RealClock : public WaitClock {
public:
    qint64 nowMs() override
    {
        timespec t{};
        clock_gettime(CLOCK_BOOTTIME, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    void sleepMs(int ms) override { QThread::msleep(ms); }
};
}

WaitClock& WaitClock::real()
{
    static RealClock clock;
    return clock;
}

void WaitBudget::pause(int maxMs) const
{
    const qint64 ms = 1 + QRandomGenerator::global()->bounded(qMax(1, maxMs));
    clock().sleepMs(int(qMin(ms, remainingMs())));  // never past the end of the wait
}

void ShownWait::sleepMs(int ms)
{
    if (!busy_) busy_.emplace(text_);
    clock_.sleepMs(ms);
    if (busy_) busy_->progress(++pauses_, 0);
}
