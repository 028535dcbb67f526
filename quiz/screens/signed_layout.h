#pragma once
// The design of the signed-number quizzes: frmEinsetzen's controls with each screen's task line
// (wide enough for "(-198)"), the speed text as a strip along the top edge, and the places and
// colours in which the four screens differ.
//   frmRechnenMinus   (-3) + 5 = [?]        frmRechnenMinus1   [?] - 3 = (-2)
//   frmRechnenMinus2  2 = [?] + (-3)        frmRechnenMinus3   (-3) = 4 + [?]
#include "quiz/screens/quiz_screen.h"

QuizLayout frmRechnenMinusLayout();
QuizLayout frmRechnenMinus1Layout();  // with the thermometer pctPunkte and the upright speed bar
QuizLayout frmRechnenMinus2Layout();  // with the wide start button until the first Start
QuizLayout frmRechnenMinus3Layout();
