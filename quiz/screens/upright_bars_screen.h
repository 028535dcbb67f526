#pragma once
// The quiz screen with upright bars (frmRechnenMinus1): the score thermometer pctPunkte stands as a
// grey bar from the load on, is shown again at every Start as it stands and hidden by
// "Neubeginn"; the speed bar stands on the thermometer's base line and grows upward.
#include "quiz/screens/quiz_screen.h"

class UprightBarsQuizScreen : public QuizScreen {
public:
    UprightBarsQuizScreen(const QString& registryName, QuizProfile profile, QuizLayout layout);

    static constexpr int baseLine = 6794;  // twips from the top: where both bars stand

protected:
    void arrangeRunning() override;
    void arrangeReady() override;
    void sizeSpeedBar(const QuizClock::SpeedDisplay& display) override;
};
