#pragma once
// A wait clock for the result database that moves on only when the database pauses: a wait of
// 30 seconds passes at once. `onPause` runs after each pause with the new time (a test lets
// something happen "meanwhile": another workstation renews its lock, a share comes back). Other
// threads (a lock's renewal) may read it.
#include "results/store/wait_clock.h"

#include <atomic>
#include <functional>

class SteppingClock : public WaitClock {
public:
    qint64 nowMs() override { return now_; }
    void sleepMs(int ms) override
    {
        now_ += ms;
        if (onPause) onPause(now_);
    }
    // Time passes without a pause of the database (a workstation frozen in the middle of its work).
    void advance(qint64 ms) { now_ += ms; }

    std::function<void(qint64 now)> onPause;

private:
    std::atomic<qint64> now_{1'000'000};
};
