/*
 * Works out what the quiz clock shows, as functions of the numbers passed in and without any
 * state. speed() turns score and elapsed seconds into answers per minute, and speedDisplay() sorts
 * that speed into bands with text, colours and sizes. The other functions derive the start
 * caption, the warning colours and the time-out line from the seconds left or the score.
 */
#include "quiz/rules/quiz_clock.h"

#include "common/rules/game_state.h"

#include <algorithm>
#include <cmath>

namespace QuizClock {
std::optional<long long> speed(qint16 punkte, int elapsed, int punkteProRechnung, SpeedFormula formula)
{
    if (elapsed == 0 || punkteProRechnung == 0) return std::nullopt;
    double value = 0;
    if (formula == SpeedFormula::ScorePerTime)
        value = (static_cast<double>(punkte) * 60.0) / (static_cast<double>(elapsed) * punkteProRechnung);
    else
        value = 60.0 / punkteProRechnung * punkte / elapsed;
    if (!std::isfinite(value)) return std::nullopt;
    // floor() rounds down, not towards 0: a score of -1 after 100 seconds at 5 points each gives
    // -0.12 and thus -1, so a small negative score still reaches the Minus band.
    return static_cast<long long>(std::floor(value));
}

SpeedDisplay speedDisplay(long long s)
{
    SpeedDisplay d;
    if (s < 0) {
        d.band = SpeedDisplay::Band::Minus;
        d.text = QStringLiteral("Nicht herumblödeln, du bist bereits im Minusbereich!!");
        d.barWidth = 100;
        return d;
    }
    d.text = QStringLiteral("Rechengeschwindigkeit: Ungefähr ") + QString::number(s) + QStringLiteral(" Rechnungen pro Minute");
    // The bar grows 100 twips per answer a minute; a widget can be no wider than 16 bits of twips.
    d.barWidth = static_cast<int>(std::min<long long>(100 * s, 32767));
    // Whole division makes steps of five: 12 gives band 2, 17 gives 3, 24 gives 4 and 25 gives 5.
    // Negative speeds have returned above, so rounding towards 0 does no harm.
    const long long band = s / 5;
    if (band < 2) {
        d.band = SpeedDisplay::Band::Hidden;
    } else if (band == 2 || band == 3) {
        d.band = band == 2 ? SpeedDisplay::Band::Slow : SpeedDisplay::Band::Quick;
        d.labelColour = QStringLiteral("&HFFFF80");
        d.barColour = band == 2 ? QStringLiteral("&HC0FFC0") : QStringLiteral("&H80C0FF");
        d.barHeight = 200;
    } else if (band == 4) {
        d.band = SpeedDisplay::Band::Keep;
    } else {
        d.band = SpeedDisplay::Band::Super;
        d.text = QStringLiteral("Super Rechengeschwindigkeit: ") + QString::number(s) + QStringLiteral(" Rechnungen pro Minute");
        d.labelColour = QStringLiteral("&HFF");
        d.barColour = QStringLiteral("&HFF");
        d.barHeight = 200;
    }
    return d;
}

StartCaption startCaption(int restzeit, int spieldauer, const QString& vorname)
{
    // In a game of 180 seconds the greeting shows from 180 down to 170.
    if (restzeit >= spieldauer - 10) return {QStringLiteral("Es geht los, ") + vorname + QStringLiteral(" !"), 14};
    return {QStringLiteral("Start"), 18};
}

Warning closingWarning(int restzeit)
{
    if (restzeit >= 1 && restzeit <= 5) return Warning::Yellow;
    if (restzeit == 0) return Warning::ModeColour;
    return Warning::None;
}

std::optional<QString> referenceWarningColour(int restzeit, const GameState& s)
{
    switch (closingWarning(restzeit)) {
    case Warning::Yellow: return QString::fromUtf8(yellow);
    case Warning::ModeColour: return s.Farbe;
    case Warning::None: break;
    }
    // No value means that the colour stays as it is, which covers the whole game before the last
    // five seconds.
    return std::nullopt;
}

QString timeOutLine(const QString& vorname, qint16 punkte)
{
    return vorname + QStringLiteral(", die Zeit ist aus, du hast ") + QString::number(punkte) + QStringLiteral(" Punkte");
}
}
