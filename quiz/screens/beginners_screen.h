#pragma once
// The screen of the beginners' quizzes (the Pimsel screens of both editions): the quiz screen with
// the two smiley rows, where the layout places it a second "+" between them, the restart button
// across the top, and no menus. One class for every beginners' screen: what differs is the
// profile (quiz/rules/beginners_quiz.h) and the layout below.
#include "quiz/screens/quiz_screen.h"

class BeginnersQuizScreen : public QuizScreen {
public:
    BeginnersQuizScreen(const QString& registryName, QuizProfile profile, QuizLayout layout);

protected:
    // An answer check shows the speed bar; the speed text stays hidden until the time-out.
    void revealSpeed() override;
    // The last seconds colour the screen itself; the picture and the answer box keep theirs.
    void setWarningColour(const QString& colourText) override;
    void showTask(const Task& task) override;
    void arrangeReady() override;

    QPointer<QLabel> LblRechnung2;  // the "+" between the smiley rows, where the layout places it
};

// Morla99's beginners' screens.
QuizLayout frmPimselLayout();
QuizLayout pimselMinusLayout();
QuizLayout pimsel1Layout();
QuizLayout pimselMinus1Layout();
