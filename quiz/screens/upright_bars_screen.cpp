#include "quiz/screens/upright_bars_screen.h"

#include "common/screens/ui.h"
#include "quiz/screens/quiz_kinds.h"

#include <algorithm>

UprightBarsQuizScreen::UprightBarsQuizScreen(const QString& registryName, QuizProfile profile, QuizLayout layout)
    : QuizScreen(registryName, std::move(profile), std::move(layout))
{
    if (!pctPunkte) return;
    Ui::setBackground(pctPunkte, Ui::colour(QStringLiteral("&H404040")));
    pctPunkte->show();
}

void UprightBarsQuizScreen::arrangeRunning()
{
    QuizScreen::arrangeRunning();
    if (pctPunkte) pctPunkte->show();
}

void UprightBarsQuizScreen::arrangeReady()
{
    QuizScreen::arrangeReady();
    if (pctPunkte) pctPunkte->hide();
}

void UprightBarsQuizScreen::sizeSpeedBar(const QuizClock::SpeedDisplay& d)
{
    const QRect g = PctRechengeschwindigkeit->geometry();
    if (d.band == QuizClock::SpeedDisplay::Band::Minus) {
        PctRechengeschwindigkeit->resize(Ui::twips(d.barWidth), g.height());
        return;
    }
    // 100 twips an answer a minute upward from the base line, at most up to the window's top;
    // where the flat bar gets its thickness, the upright one gets its width.
    const int height = std::min(d.barWidth, baseLine);
    const int width = d.barHeight > 0 ? Ui::twips(d.barHeight) : g.width();
    PctRechengeschwindigkeit->setGeometry(g.x(), Ui::twips(baseLine - height), width, Ui::twips(height));
}

REGISTER_QUIZ_SCREEN(UprightBarsQuizScreen, "UprightBarsQuizScreen")
