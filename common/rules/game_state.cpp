/*
 * Holds the one GameState, built on first use, and clamps wide numbers to 16 bits.
 */
#include "common/rules/game_state.h"

#include <algorithm>

qint16 saturate16(long long value)
{
    return static_cast<qint16>(std::clamp<long long>(value, -32768, 32767));
}

namespace {
GameState& instance()
{
    static GameState s;
    return s;
}
}

GameState& state() { return instance(); }

void resetState() { instance() = GameState{}; }
