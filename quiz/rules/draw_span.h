#pragma once
// One operand's draw as a task table gives it: Int(Rnd * count) + lo, the values lo to
// lo + count - 1, times `step` for the draws in tens ((Int(Rnd * 9) + 2) * 10 is {9, 2, 10}).
#include "common/rules/random_source.h"

#include <utility>

struct DrawSpan {
    int count = 0;
    int lo = 0;
    int step = 1;

    int draw() const { return Random::draw(count, lo) * step; }
};

// A generator's two operands: reseed once, then x, then y.
inline std::pair<int, int> drawOperands(DrawSpan x, DrawSpan y)
{
    Random::reseed();
    const int first = x.draw();
    const int second = y.draw();
    return {first, second};
}
