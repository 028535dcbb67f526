#pragma once
// A wait clock for the result database that moves on only when the database pauses: a wait of
// 30 seconds passes at once. `onPause` runs after each pause with the new time (a test lets
// something happen "meanwhile": another workstation renews its lock, a share comes back).
#include "results/store/wait_clock.h"

#include <functional>

class SteppingClock : public WaitClock {
public:
    qint64 nowMs() override { return now_; }
    void sleepMs(int ms) override
    {
        now_ += ms;
        if (onPause) onPause(now_);
    }

    std::function<void(qint64 now)> onPause;

private:
    qint64 now_ = 1'000'000;
};
