#pragma once
// A screen timer in the manner of the old toolkit: an interval, an enabled flag and a tick handler.
// Enabling (re)starts the countdown; a tick handler may disable its own timer.
// In real time a QTimer drives it; in manual time (tests) ManualTime::advance() fires due ticks
// in time order, so no test ever waits out an interval.
// A timer belongs to an owner (its screen); holdOwner() pauses all timers of a screen while
// one of its message boxes is open, and they go on afterwards.
#include <QDateTime>
#include <QtGlobal>
#include <functional>
#include <memory>

class QTimer;

class Timer {
public:
    explicit Timer(const void* owner = nullptr, int intervalMs = 1000, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    const void* owner() const { return owner_; }

    // All timers of one screen hold while a modal box of that screen is open (nestable).
    static void holdOwner(const void* owner, bool hold);
    static bool isHeld(const void* owner);
    // Every timer holds, whoever owns it, while the program waits for long work (nestable).
    static void holdAll(bool hold);
    // Manual time: fire every due tick up to `ms` from now, in time order.
    static void advanceManual(qint64 ms);

private:
    friend struct TimerScheduler;
    void fire();
    void arm();
    void disarm();

    const void* owner_;
    int interval_;
    bool enabled_ = false;
    std::function<void()> onTick_;
    qint64 dueAt_ = 0;     // manual time: when the next tick is due
    qint64 sequence_ = 0;  // manual time: tie-break for equal due times
    std::unique_ptr<QTimer> qtimer_;
};

namespace ManualTime {
// Switch clock and timers to manual time, starting at the given moment.
void start(const QDateTime& at);
// Move the clock forward, firing every tick that falls due, in time order.
void advance(qint64 ms);
void stop();
}
