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

// The score thermometer: a bar standing on the line 6794 twips that grows with the score and
// fills the whole column (Top 0, Height 6800) once its height passes a limit, so it never reaches
// above the top of the window.
struct Thermometer {
    bool visible = false;
    int top = 0;     // twips
    int height = 0;  // twips
};
struct ThermometerScale {
    int twipsPerPoint = 30;
    int fullAbove = 6700;  // a height above this fills the column
};
Thermometer thermometer(qint16 punkte, ThermometerScale scale = {});
}

// How a quiz scores: the points of a right and a wrong answer, the line below which the game ends
// on the penalty screen, the score bar drawn after every check, and which count a wrong answer
// raises. The default is the reference quiz's.
struct ScoreRule {
    std::optional<qint16> pointsRight;  // none: the mode's PunkteProRechnung
    qint16 pointsWrong = 1;
    qint16 penaltyBelow = -10;           // a score below this ends the game at the next tick
    std::function<Scoring::Thermometer(qint16 punkte)> bar = [](qint16 punkte) { return Scoring::thermometer(punkte); };  // empty: no score bar
    // What Start draws of the bar: an empty bar on its base line; none: the screen shows the bar as it stands.
    std::optional<Scoring::Thermometer> barAtStart = Scoring::Thermometer{true, 6794, 0};
    bool ownErrorCount = false;  // count wrong answers on the screen, leave AnzahlFehler alone

    qint16 right(qint16 punkte, qint16 punkteProRechnung) const;
    qint16 wrong(qint16 punkte) const;
    bool isPenalty(qint16 punkte) const { return punkte < penaltyBelow; }
};
