#pragma once
// Helpers for tests that script the random source.
#include "common/rules/random_source.h"

// The random value that makes the draw Int(Rnd * n) + k come out as `value`.
inline double rndFor(int n, int k, int value) { return (value - k + 0.5) / n; }

// Counts the draws made while it is the random source (each draw returns 0).
struct DrawCounter {
    int count = 0;
    DrawCounter()
    {
        Random::setSource([this] {
            ++count;
            return 0.0;
        });
    }
    ~DrawCounter() { Random::useDefault(); }
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;
};

#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

// Values handed out in turn while it is the random source; when they run out, a seeded
// generator's. Lets a test script the draws of one moment of a game and not the rest.
class DrawQueue {
public:
    DrawQueue()
    {
        Random::setSource([this] {
            if (values_.empty()) return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
            const double v = values_.front();
            values_.pop_front();
            return v;
        });
    }
    ~DrawQueue() { Random::useDefault(); }
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    void push(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void push(const std::vector<double>& values) { values_.insert(values_.end(), values.begin(), values.end()); }
    // Drops what is left, so the next moment starts from its own script.
    void clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }

private:
    std::deque<double> values_;
    std::mt19937 engine_{4711};
};
