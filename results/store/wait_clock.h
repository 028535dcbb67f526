#pragma once
// The time the result database waits by: for another workstation's lock, for a busy file, before
// trying again after a failed write. Real time in the program; a test gives a clock of its own
// that moves on when the database pauses, so no test waits out a timeout.
#include "common/rules/busy_notice.h"

#include <QtGlobal>
#include <optional>

class WaitClock {
public:
    virtual ~WaitClock() = default;
    virtual qint64 nowMs() = 0;  // monotonic milliseconds from an arbitrary start
    virtual void sleepMs(int ms) = 0;
    // The clock whose time this one tells, which outlives it: what keeps time past one call's
    // wait (a lock's lease) keeps it by that one.
    virtual WaitClock& timeSource() { return *this; }

    // The real, monotonic clock.
    static WaitClock& real();
};

// The end of one call's wait: `hasExpired()` once the clock passed it.
class WaitBudget {
public:
    WaitBudget() = default;
    WaitBudget(WaitClock& clock, qint64 ms) : clock_(&clock), until_(clock.nowMs() + ms) {}

    bool hasExpired() const { return !clock_ || clock_->nowMs() >= until_; }
    qint64 remainingMs() const { return clock_ ? qMax<qint64>(0, until_ - clock_->nowMs()) : 0; }
    WaitClock& clock() const { return clock_ ? *clock_ : WaitClock::real(); }
    // A short pause between two tries: a few milliseconds, at random so that waiting
    // workstations do not keep meeting each other; never past the end of the wait.
    void pause(int maxMs = 8) const;

private:
    WaitClock* clock_ = nullptr;
    qint64 until_ = 0;
};

// Another clock's time, with the wait shown to the person: from the first pause on, a BusyScope
// with `text` (the wait cursor at once, a window a moment later) until this clock goes, and a
// sign of life at each pause so the window paints.
class ShownWait : public WaitClock {
public:
    ShownWait(WaitClock& clock, const QString& text) : clock_(clock), text_(text) {}
    qint64 nowMs() override { return clock_.nowMs(); }
    void sleepMs(int ms) override;
    WaitClock& timeSource() override { return clock_.timeSource(); }

private:
    WaitClock& clock_;
    QString text_;
    std::optional<BusyScope> busy_;
    qint64 pauses_ = 0;
};
