#pragma once
// The texts of the start screen's three name boxes at one moment, as the launcher and the
// list views read them. The boxes, not the shared name state, decide codes and reactions.
#include "common/rules/game_state.h"

#include <QString>

struct NameBoxes {
    QString vorname;
    QString familienname;
    QString klasse;
};

// The boxes hold the teacher's login: "Lehrer" and the access code. The code must never reach
// a title or a result row, so whoever copies the boxes into the game state masks it.
bool holdsTeacherLogin(const NameBoxes& boxes, const GameState& s);
