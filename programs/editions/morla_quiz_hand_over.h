#pragma once
// The evaluation titles and colours that Morla99's reference quiz hands over, by mode key.
#include "common/rules/edition.h"

// Keys not listed keep the quiz's title and the mode's colour.
EvaluationLook morlaQuizEvaluationLook(const GameState& s);
