/*
 * Gives the evaluation its title and colour, either through the edition's own function or by
 * range, where 90 still counts as beginners' and 91 as advanced.
 */
#include "quiz/rules/hand_over.h"

#include "common/rules/edition.h"

EvaluationLook editionEvaluationLook(const GameState& s)
{
    const auto& look = edition().quizEvaluationLook;
    return look ? look(s) : EvaluationLook{s.Titel, s.Farbe};
}

EvaluationLook practiceEvaluationLook(const GameState& s)
{
    if (s.Zahlenraum <= 90) return {QStringLiteral("Üben für Anfänger: Auswertung"), QStringLiteral("&H80FFFF")};
    return {s.Titel + QStringLiteral(" Auswertung Fortgeschrittene"), QStringLiteral("&HC0C0FF")};
}
