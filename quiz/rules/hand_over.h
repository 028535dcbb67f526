#pragma once
// The title and colour a quiz screen hands to the evaluation screen, by mode key.
#include "common/rules/game_state.h"

#include <QString>

struct EvaluationLook {
    QString titel;
    QString farbe;
};

// The reference quiz's table; keys not listed keep the quiz's title and the mode's colour.
EvaluationLook referenceEvaluationLook(const GameState& s);
