#pragma once
// The fill-in quizzes frmEinsetzen, frmEinsetzen2 and frmEinsetzen3 of Morla99: the reference
// quiz with the missing number typed into the equation, one more point per answer at every
// opening, their own sounds and pictures, a clock that restarts a negative count at 10, the range
// in the title at 0, and a hand-over titled by range (frmEinsetzen also by mode). The three are
// one profile by the layout of the equation; where the answer box stands on screen is the
// screen layout's.
#include "quiz/rules/equation_shapes.h"
#include "quiz/rules/quiz_profile.h"

// The task row of a layout: a op [?] = c (frmEinsetzen, frmEinsetzen2 read it from the other
// end on screen) or [?] op b = c (frmEinsetzen3). The "=" stands in LblErgebnis.
TaskRow fillInTaskRow(FillInLayout layout);

// Sounds and pictures: the greeting at load, the right-answer picture and the count of wrong
// answers differ by screen.
FeedbackTables fillInFeedback(FillInLayout layout);

// The window title at load: "Nobe 99 : Anna (Zeit: 180)", frmEinsetzen2 "Einsetzen: Nobe 99 : Anna Zeit: 180".
QString fillInTitleAtLoad(FillInLayout layout, const GameState& s);

// The evaluation's title and colour: the beginners' list up to range 90, else the advanced
// practice list; frmEinsetzen gives the contest modes Nobe99, Kravo99, Pelma99 and Kimpa99 their own.
EvaluationLook fillInEvaluationLook(FillInLayout layout, const GameState& s);

QuizProfile einsetzenProfile(FillInLayout layout);
// The three screens' profiles as the screen tables name them.
QuizProfile frmEinsetzenProfile();
QuizProfile frmEinsetzen2Profile();
QuizProfile frmEinsetzen3Profile();
