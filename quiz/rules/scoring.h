#pragma once
// The score arithmetic of the quiz screens. Scores are signed 16-bit values: every step is
// computed wide and saturated, so no score can wrap around.
#include <QtGlobal>
#include <functional>
#include <optional>

namespace Scoring {
qint16 rightAnswer(qint16 punkte, qint16 punkteProRechnung);
qint16 wrongAnswer(qint16 punkte);
// "Hilfe": costs 5 points, but a negative score is not charged.
qint16 afterHelp(qint16 punkte);
// "Die richtige Lösung": costs 2 points and never leaves less than 0 (a negative score becomes 0).
qint16 afterSolution(qint16 punkte);
qint16 increment(qint16 count);

// The score thermometer: a bar standing on the line 6794 twips that grows 30 twips a point
// and fills the whole column (Top 0, Height 6800) above 6700.
struct Thermometer {
    bool visible = false;
    int top = 0;     // twips
    int height = 0;  // twips
};
Thermometer thermometer(qint16 punkte);
}

// How a quiz scores: the points of a right and a wrong answer, the line below which the game ends
// on the penalty screen, the score bar drawn after every check, and which count a wrong answer
// raises. The default is the reference quiz's.
struct ScoreRule {
    std::optional<qint16> pointsRight;  // none: the mode's PunkteProRechnung
    qint16 pointsWrong = 1;
    qint16 penaltyBelow = -10;           // a score below this ends the game at the next tick
    std::function<Scoring::Thermometer(qint16 punkte)> bar = Scoring::thermometer;  // empty: no score bar
    bool ownErrorCount = false;  // count wrong answers on the screen, leave AnzahlFehler alone

    qint16 right(qint16 punkte, qint16 punkteProRechnung) const;
    qint16 wrong(qint16 punkte) const;
    bool isPenalty(qint16 punkte) const { return punkte < penaltyBelow; }
};
