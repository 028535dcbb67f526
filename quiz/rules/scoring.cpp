/*
 * Computes score changes and the score bar without state of its own; sums are formed in a wider
 * type before they return to 16 bits.
 */
#include "quiz/rules/scoring.h"

#include "common/rules/game_state.h"

namespace Scoring {
qint16 rightAnswer(qint16 punkte, qint16 punkteProRechnung)
{
    return saturate16(static_cast<long long>(punkte) + punkteProRechnung);
}

qint16 wrongAnswer(qint16 punkte) { return saturate16(static_cast<long long>(punkte) - 1); }

qint16 afterHelp(qint16 punkte) { return punkte >= 0 ? saturate16(static_cast<long long>(punkte) - 5) : punkte; }

// The subtraction runs in int, so even the lowest score cannot wrap: 3 becomes 1, while 2 and -4
// become 0.
qint16 afterSolution(qint16 punkte) { return punkte - 2 > 0 ? static_cast<qint16>(punkte - 2) : qint16(0); }

qint16 increment(qint16 count) { return saturate16(static_cast<long long>(count) + 1); }

Thermometer thermometer(qint16 punkte, ThermometerScale scale)
{
    if (punkte < 1) return {};
    // At the default scale 223 points give height 6690 and top 104; 224 give 6720, above 6700, and
    // fill the column.
    const long long h = static_cast<long long>(scale.twipsPerPoint) * punkte;
    if (h > scale.fullAbove) return {true, 0, 6800};
    return {true, static_cast<int>(6794 - h), static_cast<int>(h)};
}
}

qint16 ScoreRule::right(qint16 punkte, qint16 punkteProRechnung) const
{
    return Scoring::rightAnswer(punkte, pointsRight.value_or(punkteProRechnung));
}

qint16 ScoreRule::wrong(qint16 punkte) const { return saturate16(static_cast<long long>(punkte) - pointsWrong); }
