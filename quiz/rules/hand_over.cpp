#include "quiz/rules/hand_over.h"

EvaluationLook editionEvaluationLook(const GameState& s)
{
    const auto& look = edition().quizEvaluationLook;
    return look ? look(s) : EvaluationLook{s.Titel, s.Farbe};
}
