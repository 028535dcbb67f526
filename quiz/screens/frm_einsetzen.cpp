// frmEinsetzen, frmEinsetzen2 and frmEinsetzen3: the fill-in quizzes ("Nobe99", "Kimpa99" and the
// practice path's fill-in variants 1 to 3). The game is the quiz engine's with the fill-in
// profile; the three screens differ in where the answer box stands in the equation.
#include "common/screens/screen_registry.h"
#include "quiz/rules/fill_in_quiz.h"
#include "quiz/screens/fill_in_layout.h"

class frmEinsetzen : public QuizScreen {
public:
    frmEinsetzen()
        : QuizScreen(QStringLiteral("frmEinsetzen"), einsetzenProfile(FillInLayout::frmEinsetzen),
                     einsetzenLayout(FillInLayout::frmEinsetzen))
    {
    }
};

class frmEinsetzen2 : public QuizScreen {
public:
    frmEinsetzen2()
        : QuizScreen(QStringLiteral("frmEinsetzen2"), einsetzenProfile(FillInLayout::frmEinsetzen2),
                     einsetzenLayout(FillInLayout::frmEinsetzen2))
    {
    }
};

class frmEinsetzen3 : public QuizScreen {
public:
    frmEinsetzen3()
        : QuizScreen(QStringLiteral("frmEinsetzen3"), einsetzenProfile(FillInLayout::frmEinsetzen3),
                     einsetzenLayout(FillInLayout::frmEinsetzen3))
    {
    }
};

REGISTER_SCREEN(frmEinsetzen, "frmEinsetzen")
REGISTER_SCREEN(frmEinsetzen2, "frmEinsetzen2")
REGISTER_SCREEN(frmEinsetzen3, "frmEinsetzen3")
