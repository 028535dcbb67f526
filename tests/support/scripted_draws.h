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
