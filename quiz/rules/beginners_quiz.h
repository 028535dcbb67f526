#pragma once
// The beginners' quizzes (the Pimsel screens): small sums, each number shown a second time as a
// row of smiley faces. They play the quiz engine's game with one profile: no sounds, no menus, no
// help, no thermometer; a clock that shows nothing at a speed of 1 or less; a rating drawn in
// faces; a hand-over into the list "pimsel". The screens differ in their task row, the picture of
// a right answer, the caption and step at load, the colours at the end and the hand-over.
#include "quiz/rules/quiz_profile.h"

namespace Beginners {
// A colour text read from the game state when it is needed ("&H80FFFF", an entry of Farben).
using ColourOf = std::function<QString(const GameState&)>;
ColourOf farben(int entry);
ColourOf fixedColour(const QString& text);

// The speed display: nothing at all at a speed of 1 or less (negative speeds included); else the
// reference bands, in which 20 to 24 change neither colour nor height.
std::optional<QuizClock::SpeedDisplay> speedDisplay(long long speed);
// The last seconds: yellow at 5 to 1, the screen's final colour at 0.
std::function<std::optional<QString>(int restzeit, const GameState&)> closingColours(ColourOf finalColour);
// The rating at time-out, in the smiley font: one "J" per point for 1 to 60 points, in groups of
// five; above 60 the big face in `bigFace`, sliding in, then the praise sliding up; nothing at 0
// or less.
Rating rating(const GameState& s, const QString& bigFace);
inline const char* const praise = "Du bist super! Probiere eine andere Schwierigkeitsstufe aus!!";
// The hand-over to the evaluation: `heading` directly followed by the names ("Pimsel,
// Auswertung" & Vorname & " " & Familienname), the colour &H80FFFF, the list `liste`; with the
// wait banner or at once.
HandOverRule handOver(const QString& heading, const QString& liste, bool waits);
}

// Morla99's four beginners' screens.
QuizProfile frmPimselProfile();      // a + b = ?, a and b from 1 to 5
QuizProfile pimselMinusProfile();    // a + b = ?, both by Zahlenraum (10: -5 to 5)
QuizProfile pimsel1Profile();        // a + ? = s, a and b from 1 to 5
QuizProfile pimselMinus1Profile();   // a + ? = s, both by Zahlenraum
