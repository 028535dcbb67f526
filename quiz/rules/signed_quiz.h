#pragma once
// The signed-number quizzes of Morla99: frmRechnenMinus (a op b = [?]), and its fill-in layouts
// frmRechnenMinus1 ([?] op b = c), frmRechnenMinus2 (c = [?] op b) and frmRechnenMinus3
// (R = N op [?]). The fill-in quiz with negative and positive whole numbers, negatives in brackets:
// richer praise (random pictures, milestone sounds drawn from four), blame pictures drawn from two,
// a count-sound table per screen, no sound on the way back. frmRechnenMinus keeps the points per
// answer, the title at 0 and, outside the practice path, the mode's evaluation title; the three
// fill-in layouts add a point at every opening, show the range -N to N in the title at 0 and hand
// over as practice games. frmRechnenMinus1 also keeps a score thermometer.
#include "quiz/rules/quiz_profile.h"
#include "quiz/rules/signed_tasks.h"

// Where the child's number stands: the result, the first operand, or the right-hand operand; the
// numbers in brackets when negative.
TaskRow signedTaskRow(SignedLayout layout);

// Greetings, start sounds, the praise and blame pictures and the sound tables of each screen.
FeedbackTables signedFeedback(SignedLayout layout);

// frmRechnenMinus1's thermometer: 40 twips a point, full once it would pass the column.
inline constexpr Scoring::ThermometerScale signedThermometerScale{40, 6794};

// The evaluation's title and colour: the practice lists' on the fill-in layouts and on
// frmRechnenMinus in the mode "Üben"; frmRechnenMinus in its own mode keeps title and colour.
EvaluationLook signedEvaluationLook(SignedLayout layout, const GameState& s);

QuizProfile signedProfile(SignedLayout layout);
// The four screens' profiles as the screen table names them.
QuizProfile frmRechnenMinusProfile();
QuizProfile frmRechnenMinus1Profile();
QuizProfile frmRechnenMinus2Profile();
QuizProfile frmRechnenMinus3Profile();
