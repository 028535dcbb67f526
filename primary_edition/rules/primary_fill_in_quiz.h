#pragma once
// Tibo99's fill-in screens frmEinsetzen, frmEinsetzen2 and frmEinsetzen3: Morla99's fill-in
// screens with Tibo99's task generators, "Die richtige Lösung" on all three, the title at load
// "Titel (Zeit: 180)" on all three, Tibo99's grading (the too-easy face in Farben(1) on
// frmEinsetzen, yellow on the other two) and its hand-over at once; both ways out set
// Uebungsart to 0, neither plays a sound.
#include "quiz/rules/equation_shapes.h"
#include "quiz/rules/quiz_profile.h"

QuizProfile primaryEinsetzenProfile(FillInLayout layout);
// The three screens' profiles as Tibo99's screen table names them.
QuizProfile primaryFrmEinsetzenProfile();
QuizProfile primaryFrmEinsetzen2Profile();
QuizProfile primaryFrmEinsetzen3Profile();
