// Morla99's beginners' screens: frmPimsel (a + b = ?), PimselMinus (the same with negative
// numbers), Pimsel1 (a + ? = s) and PimselMinus1. One screen class, one profile and one layout each.
#include "common/screens/screen_registry.h"
#include "quiz/rules/beginners_quiz.h"
#include "quiz/screens/beginners_screen.h"

class frmPimsel : public BeginnersQuizScreen {
public:
    frmPimsel() : BeginnersQuizScreen(QStringLiteral("frmPimsel"), frmPimselProfile(), frmPimselLayout()) {}
};
REGISTER_SCREEN(frmPimsel, "frmPimsel")

class PimselMinus : public BeginnersQuizScreen {
public:
    PimselMinus() : BeginnersQuizScreen(QStringLiteral("PimselMinus"), pimselMinusProfile(), pimselMinusLayout()) {}
};
REGISTER_SCREEN(PimselMinus, "PimselMinus")

class Pimsel1 : public BeginnersQuizScreen {
public:
    Pimsel1() : BeginnersQuizScreen(QStringLiteral("Pimsel1"), pimsel1Profile(), pimsel1Layout()) {}
};
REGISTER_SCREEN(Pimsel1, "Pimsel1")

class PimselMinus1 : public BeginnersQuizScreen {
public:
    PimselMinus1() : BeginnersQuizScreen(QStringLiteral("PimselMinus1"), pimselMinus1Profile(), pimselMinus1Layout()) {}
};
REGISTER_SCREEN(PimselMinus1, "PimselMinus1")
