#include "results/store/wait_clock.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {
class RealClock : public WaitClock {
public:
    RealClock() { start_.start(); }
    qint64 nowMs() override { return start_.elapsed(); }
    void sleepMs(int ms) override { QThread::msleep(ms); }

private:
    QElapsedTimer start_;
};
}

WaitClock& WaitClock::real()
{
    static RealClock clock;
    return clock;
}

void WaitBudget::pause(int maxMs) const { clock().sleepMs(1 + QRandomGenerator::global()->bounded(qMax(1, maxMs))); }

void ShownWait::sleepMs(int ms)
{
    const qint64 now = clock_.nowMs();
    if (!waitingSince_) waitingSince_ = now;
    if (!busy_ && now - *waitingSince_ >= showAfterMs_) busy_.emplace(text_);
    clock_.sleepMs(ms);
    if (busy_) busy_->progress(++pauses_, 0);
}
