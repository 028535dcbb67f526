// frmDezimalen: the timed quiz of decimal numbers and comma shifting ("Lork99", "Morla99",
// "Kravo99", "Pelma99" and the decimal levels of the practice path). The game is the reference
// quiz's; the task row is wider for decimal numbers and the speed text is a strip across the top.
#include "quiz/screens/quiz_kinds.h"

#include <QLabel>

QuizLayout frmDezimalenLayout()
{
    QuizLayout l = referenceQuizLayout();
    // Room for the wide answer box beside the thermometer.
    l.clientWidth = 12240;
    auto& p = l.places;
    p[QStringLiteral("LblRechengeschwindigkeit")] = {120, 0, 9612, 396};
    p[QStringLiteral("PctRechengeschwindigkeit")] = {7440, 99, 612, 200};
    // The top row moves below the strip; the check button stays under Start, as in frmRechnen.
    // The score caption stays beside the strip, above the restart frame that covers the row after the game.
    p[QStringLiteral("LblPunkteSchrift")] = {10380, 18, 1380, 360};
    p[QStringLiteral("BtnStart")] = {720, 420, 4452, 552};
    p[QStringLiteral("BtnÜberprüfen")] = {720, 540, 1092, 372};
    p[QStringLiteral("LblGeheimergebnis")] = {3000, 540, 1332, 252};
    p[QStringLiteral("LblZeitangabe1")] = {5280, 450, 1452, 492};
    p[QStringLiteral("LblZeit")] = {6780, 450, 612, 492};
    p[QStringLiteral("LblZeitangabe3")] = {7440, 450, 2412, 492};
    // The task row.
    p[QStringLiteral("LblZahl1")] = {120, 1080, 3852, 984};
    p[QStringLiteral("LblRechnung")] = {4200, 1080, 612, 984};
    p[QStringLiteral("LblMal")] = {4320, 840, 252, 1212};
    p[QStringLiteral("LblZahl2")] = {4920, 1080, 3372, 984};
    p[QStringLiteral("LblErgebnis")] = {8040, 1080, 120, 984};
    p[QStringLiteral("TxtErgebnis")] = {8160, 1008, 3492, 1128};
    // The score under the row, the feedback below it.
    p[QStringLiteral("LblPunkte1")] = {6480, 2280, 1212, 492};
    p[QStringLiteral("LblPunkte")] = {7800, 2280, 1452, 492};
    p[QStringLiteral("PctErgebnis")] = {120, 2820, 3972, 2160};
    p[QStringLiteral("LblKommentar3")] = {4440, 2880, 4452, 1200};
    p[QStringLiteral("lblKommentar4")] = {4440, 4140, 3852, 732};
    p[QStringLiteral("lblKommentar")] = {240, 2880, 10800, 420};
    p[QStringLiteral("LblKommentar1")] = {240, 3360, 10800, 1560};
    p[QStringLiteral("pctPunkte")] = {11820, 0, 300, 6800};
    p[QStringLiteral("lblPunkteanzahl")] = {8640, 6840, 3480, 300};
    // After the game the restart frame lies under the strip and over the whole task row.
    p[QStringLiteral("fmeNeubeginn")] = {0, 420, 11700, 1800};
    p[QStringLiteral("BtnAuswertung")] = {120, 5100, 3971, 1692};
    p[QStringLiteral("BtnMistake")] = {7800, 5100, 2885, 1692};
    p[QStringLiteral("BtnEnde")] = {4542, 5095, 3120, 1710};
    l.endButtonAtLoad = {500, 970, 7000, 1300};
    l.endButtonAtStart = {4542, 5095, 3120, 1710};
    // The strip never moves.
    l.speedTextAtLoad.reset();
    l.speedTextAtTimeOut.reset();
    l.speedTextAtRestart.reset();
    l.handOverMenuName = QStringLiteral("MnuListe");
    l.handOverMenuCaption = QStringLiteral("Ich möchte mich in die Liste eintragen!");
    l.solutionMenuCaption = QStringLiteral("Das richtige Ergebnis");
    return l;
}

class frmDezimalen : public QuizScreen {
public:
    frmDezimalen(const QString& name, QuizProfile profile, QuizLayout layout)
        : QuizScreen(name, std::move(profile), std::move(layout))
    {
        // The speed text starts at the strip's left, clear of the bar at its right end.
        LblRechengeschwindigkeit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
};

REGISTER_QUIZ_SCREEN(frmDezimalen, "frmDezimalen")
