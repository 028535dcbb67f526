#pragma once
// What leaving the first-name box does in Tibo99: the school's shortcut codes, "wer", "ich"
// and a single letter a..z (Morla99's letter slot), each test on the boxes as the earlier ones
// left them, so one expansion can lead into the next. The table has the format of Morla99's
// (start_screen/rules/shortcut_table.h) in a file of its own, "Kuerzellistevs.txt":
// group 1 is a code that overrides a typed class, group 2 a code that needs an empty class box
// (with a family-name code: the family-name box must hold that code). A row with the "Knopf"
// column set hides the button "Einmaleinsreihen" for the rest of the run.
#include "common/rules/game_state.h"
#include "start_screen/rules/name_boxes.h"
#include "start_screen/rules/shortcut_table.h"

#include <QDate>

namespace PrimaryShortcuts {
inline const QString kFileName = QStringLiteral("Kuerzellistevs.txt");

// Reads the table from the working folder; a missing or unreadable file gives only "wer" and "ich".
Shortcuts::Table load();

struct Outcome {
    NameBoxes boxes;
    bool firstWritten = false;  // the screen writes a box only when a test wrote it
    bool familyWritten = false;
    bool classWritten = false;
    bool hideTimesTableButton = false;  // btnMultiplizieren, for the rest of the run
};

// Runs the tests on `boxes` with the date `today` for the school-year classes. The letter
// tests read the slot into Vorname, Familienname and Klasse; a slot file that cannot be read
// ends the run at once, and what was written before stays. Nothing else of `st` is written.
Outcome expand(const NameBoxes& boxes, const Shortcuts::Table& table, GameState& st, const QDate& today);
}
