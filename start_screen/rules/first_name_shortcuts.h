#pragma once
// What leaving the first-name box does to the boxes: the school's shortcut codes, "wer",
// "ich" (the player held in the game state) and a single letter a-z (that letter's name slot).
// All tests run in one fixed order, each on the boxes as the earlier ones left them.
#include "common/rules/game_state.h"
#include "start_screen/rules/name_boxes.h"
#include "start_screen/rules/shortcut_table.h"

#include <QDate>
#include <optional>

namespace FirstNameShortcuts {
struct Outcome {
    NameBoxes boxes;
    bool firstWritten = false;   // the screen writes a box only when a test wrote it
    bool familyWritten = false;
    bool classWritten = false;
    bool showPersonalButton = false;        // BtnPZspecial in place of btnMultiplizieren
    std::optional<QString> personalCaption;  // its new caption, if the row has one
};

// Runs the tests on `boxes`. Writes the game state as the tests do: the letter recall reads
// the slot into Vorname, Familienname and Klasse; a personal row sets PunkteProRechnung := 2.
// A slot that cannot be read ends the run at once; what was written before stays.
Outcome expand(const NameBoxes& boxes, const Shortcuts::Table& table, GameState& st, const QDate& today);
}
