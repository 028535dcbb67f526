#pragma once
// The layouts of Tibo99's fill-in screens: Morla99's three layouts with the menu "Extras" holding
// only "Die richtige Lösung" on all three and no wait banner; on frmEinsetzen the restart frame
// stands 240 twips further left and the class in the result block is narrower.
#include "quiz/rules/equation_shapes.h"
#include "quiz/screens/quiz_screen.h"

QuizLayout primaryEinsetzenLayout(FillInLayout shape);
// The three screens' layouts as Tibo99's screen table names them.
QuizLayout primaryFrmEinsetzenLayout();
QuizLayout primaryFrmEinsetzen2Layout();
QuizLayout primaryFrmEinsetzen3Layout();
