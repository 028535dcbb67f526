#pragma once
// A clock for several threads of a test that take turns on one time line: time stands while any of
// them works, and once all of them wait it moves on to the earliest end of a wait, whose thread
// goes on. A holder that renews its lock and a waiter that looks at it then share the time of a
// slow share, each call to it taking its time, and the outcome does not depend on how busy the
// machine is. Every thread that takes part counts from its start (spawn(), or the one that made
// the clock) until it ends (leave()); a thread that blocks on anything but this clock meanwhile
// stops them all.
#include "results/store/wait_clock.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

class LockstepClock : public WaitClock {
public:
    qint64 nowMs() override { return now_; }
    void sleepMs(int ms) override
    {
        std::unique_lock lock(mutex_);
        bool woken = false;
        sleepers_.emplace(std::make_pair(now_ + qMax(0, ms), order_++), &woken);
        --working_;
        wakeNext();
        changed_.wait(lock, [&] { return woken; });
    }
    // A thread that takes part from now on, until its `work` is done.
    std::thread spawn(std::function<void()> work)
    {
        {
            std::lock_guard lock(mutex_);
            ++working_;
        }
        return std::thread([this, work = std::move(work)] {
            work();
            leave();
        });
    }
    // The calling thread no longer takes part (it only waits for the others, e.g. to join them),
    // or takes part again.
    void leave()
    {
        std::lock_guard lock(mutex_);
        --working_;
        wakeNext();
    }
    void rejoin()
    {
        std::lock_guard lock(mutex_);
        ++working_;
    }

private:
    void wakeNext()
    {
        if (working_ > 0 || sleepers_.empty()) return;
        const auto first = sleepers_.begin();
        now_ = first->first.first;
        *first->second = true;
        sleepers_.erase(first);
        ++working_;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<qint64> now_{1'000'000};
    int working_ = 1;  // the thread that made the clock
    quint64 order_ = 0;  // waits that end at the same time end in the order they began
    std::map<std::pair<qint64, quint64>, bool*> sleepers_;
};
