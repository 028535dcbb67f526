#pragma once
// The game launcher: what the start screen decides after a mode click (Morla99 ten milliseconds
// later in its timer TmrGeduld, Tibo99 inside the click). With an empty first-name box it answers with a joke reaction and starts nothing;
// otherwise it copies the names into the game state, completes the mode's duration, points,
// codes and title, and names the screen to show. The start screen carries the decision out
// (boxes, message box, sounds, hand-over); everything decided is here.
#include "start_screen/rules/mode_catalogue.h"
#include "start_screen/rules/name_boxes.h"

#include <functional>

struct LaunchDecision {
    enum class Kind { Nothing, Reaction, Launch };
    Kind kind = Kind::Nothing;
    const ModeEntry* mode = nullptr;
    // Reaction: the boxes' new texts, the box and its sound.
    ReactionStep reaction{NoNameReaction::E0, SoundCue::None, {}};
    // Launch: the screen to show and, where the mode changes it, the banner's caption.
    QString screen;
    QString bannerCaption;
};

namespace Launcher {
// The click every launch plays.
QString clickSound();

// A mode button's click: the mode key and the values the button writes itself.
void modeClicked(GameState& s, const ModeEntry& mode);

// Alle_Namen_richtig of the name handling: reads the boxes, may rewrite the game state's names,
// points and duration and the first-name box (it then updates `boxes`).
using SpecialCodes = std::function<void(NameBoxes& boxes)>;

// TmrGeduld_Timer's decisions for the mode key in `s.Spielmodus`: decideFor that mode.
LaunchDecision decide(GameState& s, NameBoxes& boxes, const SpecialCodes& specialCodes);
// The launch of one mode after its click: with an empty first-name box a reaction drawn from the
// program's random source (no state written), else the names, duration, points, codes and title
// written and the screen named (a fill-in mode's by `Uebungsart`).
LaunchDecision decideFor(GameState& s, NameBoxes& boxes, const ModeEntry& mode, const SpecialCodes& specialCodes);

// The names a launch hands on: "Schüler" for an empty family name (and while the first-name box
// holds "Lehrer": the access code or a mistyped one must never reach a title or a row), "xy" for
// an empty class.
void copyPlayerNames(GameState& s, const NameBoxes& boxes);
// 20 seconds for the short-game names, else `normal`.
qint16 durationFor(const QString& firstNameBox, const QStringList& extraShortNames, qint16 normal);

// The practice codes of "Üben", "Einsetzen" and "Einmaleinsreihen": a matching first-name box
// replaces names, points and duration. Returns whether a code applied.
bool applyPracticeCode(GameState& s, const NameBoxes& boxes, PracticeColumn column);
}
