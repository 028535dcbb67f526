#pragma once
// How a quiz screen is left: the hand-over of the game to the evaluation screen and the way back
// to the start screen.
#include "common/rules/edition_parts.h"

struct GameState;
#include "common/rules/game_state.h"

#include <QString>
#include <functional>

// The edition's table of the reference quiz; an edition without one keeps title and colour.
EvaluationLook editionEvaluationLook(const GameState& s);

// The practice games' evaluation: "Üben für Anfänger: Auswertung" up to range 90, above it the
// quiz's title followed by " Auswertung Fortgeschrittene".
EvaluationLook practiceEvaluationLook(const GameState& s);

struct HandOverRule {
    // The evaluation button shows a banner and hands over on a 10 ms timer; false: at once.
    bool waits = true;
    std::function<EvaluationLook(const GameState&)> look = editionEvaluationLook;  // title and colour handed on
    QString liste;  // the result table the game is stored in; "" leaves Liste as the opener wrote it
    bool leavingResetsUebungsart = false;  // the hand-over and the way back set Uebungsart to 0
    QString backSound = QStringLiteral("Jewsharp.wav");  // "" for none
};
