#pragma once
// The layouts of Tibo99's beginners' screens Pimsel and Pimsel1 (BeginnersQuizScreen with the
// profiles of primary_edition/rules/primary_pimsel.h): Morla99's frmPimsel and Pimsel1 without
// the wait banner; Pimsel1's answer box is narrower, so "=", the sum and its row stand further left.
#include "quiz/screens/quiz_screen.h"

QuizLayout primaryPimselLayout();
QuizLayout primaryPimsel1Layout();
