#pragma once
// Tibo99's reference quiz frmRechnen: its own task generators, the start sound "mbegrü3.wav" in
// place of "mbegrü4.wav", a negative count restarted at 10, its own grading at time-out, and the
// hand-over at once from the button with the title extended. Its fill-in screens share the
// grading and the hand-over (primary_fill_in_quiz.h).
#include "quiz/rules/quiz_profile.h"

// The grading at time-out. Up to range 10 as the reference quiz's small ranges; above it up to
// 59 points the comment in the smiley font, up to 159 the band's comment, up to 269 the too-easy
// praise with the comment's face in `praiseFaceColour` (no Plus is asked for), from 270 the
// young talent.
Rating primaryRating(const GameState& s, const QString& praiseFaceColour);

// The evaluation's title and colour: the title T gets one blank, "Üben" and "Einsetzen" add their
// words (range 10 or less the beginners' words and "&H80FFFF", above the advanced words and
// Farben(10)):
//   "Üben"       T + " (Üben für Anfänger: Auswertung)"    T + "  (Auswertung Fortgeschrittene)"
//   "Einsetzen"  T + "  (Üben für Anfänger: Auswertung)"   T + "  Auswertung Fortgeschrittene"
//   any other    T + " " and the mode's colour
EvaluationLook primaryEvaluationLook(const GameState& s);

// At once from the button (no banner, no timer) with primaryEvaluationLook; back without a sound.
HandOverRule primaryHandOver();

QuizProfile primaryQuizProfile();
