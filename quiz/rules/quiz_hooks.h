#pragma once
// Steps a quiz adds to the engine's fixed order at three moments: when the screen loads, the
// window title it then shows, and when the clock shows 0 (on the tick that reaches 0 and again at
// the time-out).
#include "common/rules/game_state.h"

#include <QString>
#include <functional>
#include <optional>

// The reference title at load: the mode's title and the game's length, "Nopp: Anna (Zeit: 240)".
QString referenceTitleAtLoad(const GameState& s);
// The title at load of some fill-in screens: "Einsetzen: Nobe 99 : Anna Zeit: 180".
QString einsetzenTitleAtLoad(const GameState& s);

struct QuizHooks {
    std::function<void(GameState&)> onLoad;  // first thing of the load
    // The window title the load writes (after onLoad); empty keeps the design caption.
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
