/*
 * Ticks interval timers from one of two sources: a QTimer for each in real time, or, in manual
 * time, a loop that picks the earliest due timer, moves the clock to it and fires it. Constructor
 * and destructor keep a shared registry of live timers, which that loop and the release of a hold
 * walk through. Holds are counted, per owner and for all timers together, and leave a timer's
 * enabled flag untouched.
 */
#include "common/rules/timer.h"

#include "common/rules/clock.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Clock::detail {
void advanceManual(qint64 ms);
}

struct TimerScheduler {
    std::set<Timer*> live;
    std::map<const void*, int> held;
    int allHeld = 0;
    qint64 nextSequence = 0;

    static TimerScheduler& get()
    {
        static TimerScheduler s;
        return s;
    }
};

Timer::Timer(const void* owner, int intervalMs, std::function<void()> onTick)
    : owner_(owner), interval_(intervalMs), onTick_(std::move(onTick))
{
    TimerScheduler::get().live.insert(this);
}

Timer::~Timer()
{
    TimerScheduler::get().live.erase(this);
}

void Timer::setEnabled(bool enabled)
{
    // Enabling an enabled timer leaves its countdown running, as the old toolkit did.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) arm();
    else disarm();
}

void Timer::arm()
{
    if (interval_ <= 0) {
        disarm();
        return;
    }
    if (Clock::isManual()) {
        if (qtimer_) qtimer_->stop();
        dueAt_ = Clock::elapsedMs() + interval_;
        sequence_ = TimerScheduler::get().nextSequence++;
        return;
    }
    if (!qtimer_) {
        qtimer_ = std::make_unique<QTimer>();
        QObject::connect(qtimer_.get(), &QTimer::timeout, [this] {
            // The QTimer runs on through a hold, so a held tick is dropped, not queued.
            if (!isHeld(owner_)) fire();
        });
    }
    qtimer_->start(interval_);
}

void Timer::disarm()
{
    if (qtimer_) qtimer_->stop();
}

void Timer::fire()
{
    if (!enabled_) return;
    // Counted from the due time, so ticks keep their rhythm: due at 5000 with interval 1000, next
    // at 6000. It must precede the handler, which may delete the timer.
    if (Clock::isManual()) dueAt_ += interval_;
    // The handler may delete this timer (its screen closes): copy before calling.
    auto handler = onTick_;
    if (handler) handler();
}

void Timer::holdOwner(const void* owner, bool hold)
{
    auto& held = TimerScheduler::get().held;
    if (hold) {
        ++held[owner];
        return;
    }
    if (held[owner] > 0 && --held[owner] == 0) {
        held.erase(owner);
        // In manual time the held countdowns start afresh, so no tick is made up for the pause.
        if (Clock::isManual())
            for (Timer* t : TimerScheduler::get().live)
                if (t->owner() == owner && t->isEnabled()) t->arm();
    }
}

bool Timer::isHeld(const void* owner)
{
    const auto& scheduler = TimerScheduler::get();
    // A timer without an owner obeys the global hold alone.
    return scheduler.allHeld > 0 || (owner && scheduler.held.count(owner) > 0);
}

void Timer::holdAll(bool hold)
{
    int& allHeld = TimerScheduler::get().allHeld;
    const bool released = !hold && allHeld == 1;
    allHeld = hold ? allHeld + 1 : std::max(0, allHeld - 1);
    // As after a message box: in manual time the countdowns start afresh, no tick is made up.
    if (released && Clock::isManual())
        for (Timer* t : TimerScheduler::get().live)
            if (t->isEnabled() && !isHeld(t->owner())) t->arm();
}

namespace ManualTime {
void start(const QDateTime& at)
{
    Clock::useManualTime(at);
    for (Timer* t : TimerScheduler::get().live)
        if (t->isEnabled()) {
            // setEnabled() ignores an unchanged flag, so only off and on again arms the countdown
            // on the manual clock.
            t->setEnabled(false);
            t->setEnabled(true);
        }
}

void advance(qint64 ms) { Timer::advanceManual(ms); }

void stop() { Clock::useRealTime(); }
}

void Timer::advanceManual(qint64 ms)
{
    auto& sched = TimerScheduler::get();
    const qint64 target = Clock::elapsedMs() + ms;
    // Each round scans afresh because a handler may add, delete or disable timers. Armed at 0 with
    // intervals 300 and 400, advance(800) fires at 300, 400, 600 and 800.
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : sched.live) {
            if (!t->isEnabled() || Timer::isHeld(t->owner()) || t->dueAt_ > target) continue;
            if (!next || t->dueAt_ < next->dueAt_ ||
                (t->dueAt_ == next->dueAt_ && t->sequence_ < next->sequence_))
                next = t;
        }
        if (!next) break;
        if (next->dueAt_ > Clock::elapsedMs()) Clock::detail::advanceManual(next->dueAt_ - Clock::elapsedMs());
        next->fire();
    }
    if (target > Clock::elapsedMs()) Clock::detail::advanceManual(target - Clock::elapsedMs());
}
