#pragma once
// Steps a quiz adds to the engine's fixed order at two moments: when the screen loads, and when
// the clock shows 0 (on the tick that reaches 0 and again at the time-out); and the window
// title the screen writes at load.
#include "common/rules/game_state.h"

#include <QString>
#include <functional>
#include <optional>

// The reference quiz's title at load: Titel & " (Zeit: " & Spieldauer & ")".
QString referenceTitleAtLoad(const GameState& s);

struct QuizHooks {
    std::function<void(GameState&)> onLoad;  // first thing of the load
    std::function<QString(const GameState&)> titleAtLoad = referenceTitleAtLoad;
    // A new window title when the clock shows 0, written before the colour comes back; no value
    // keeps the title.
    std::function<std::optional<QString>(const GameState&)> titleAtZero;
};

// Load hook of the fill-in screens: one more point per right answer at every opening.
void oneMorePointPerAnswer(GameState& s);

// Title at 0 of the fill-in and signed screens, for the ranges 10, 20, 30, 50, 100 and 200:
// "Zahlenraum von 1 bis 50: " (or "von -50 bis 50: ") followed by the child's names.
enum class RangeFrom { One, MinusN };
std::function<std::optional<QString>(const GameState&)> rangeTitleAtZero(RangeFrom from);
