// Morla99's beginners' screens frmPimsel (a + b = ?), PimselMinus (the same with negative
// numbers), Pimsel1 (a + ? = s) and PimselMinus1, and Tibo99's Pimsel and Pimsel1: one screen
// class, a profile and a layout for each row of the editions' screen tables.
#include "quiz/screens/beginners_screen.h"
#include "quiz/screens/quiz_kinds.h"

REGISTER_QUIZ_SCREEN(BeginnersQuizScreen, "BeginnersQuizScreen")
