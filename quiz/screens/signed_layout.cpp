#include "quiz/screens/signed_layout.h"

#include "quiz/screens/fill_in_layout.h"

namespace {
const QString box = QStringLiteral("TxtErgebnis");
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter;

// What the four screens change alike on frmEinsetzen's design.
QuizLayout signedLayout(const TaskLine& line)
{
    QuizLayout l = einsetzenLayout(FillInLayout::frmEinsetzen);
    l.designCaption = QStringLiteral("Rechnen mit positiven und negativen ganzen Zahlen");
    placeTaskLine(l, line);
    auto& p = l.places;
    p[QStringLiteral("BtnAuswertung")] = {120, 5040, 3252, 1692};
    l.fontSizes[QStringLiteral("BtnAuswertung")] = 16.2;
    // Clear of the back button's place after Start (designed to reach into it).
    p[QStringLiteral("BtnMistake")] = {6960, 5040, 2885, 1692};
    l.endButtonAtStart = {3600, 5096, 3000, 1710};
    l.speedTextAtLoad = TwipsPlace{0, 0, 9500, 376};
    l.speedTextAtRestart = l.speedTextAtLoad;
    return l;
}
}

// a op b = [?]: the answer box keeps the text-box colour and turns yellow with the screen.
QuizLayout frmRechnenMinusLayout()
{
    QuizLayout l = signedLayout({120, 2172, 2280, 1920, 840, 1332, 36, 5520, 1812, 4800, 2880, 2532, right, left});
    auto& p = l.places;
    p[QStringLiteral("BtnGeduld")] = {2640, 1320, 4188, 3492};
    p[QStringLiteral("LblKommentar3")] = {4200, 2400, 3252, 1572};
    p[QStringLiteral("LblPunkte1")] = {7440, 840, 1212, 492};
    p[QStringLiteral("LblPunkte")] = {8760, 840, 1332, 492};
    p[QStringLiteral("PctRechengeschwindigkeit")] = {7560, 1320, 612, 200};
    p[QStringLiteral("fmeNeubeginn")] = {-240, 0, 10092, 2292};
    l.modeColoured.removeAll(box);
    return l;
}

// [?] op b = c: the thermometer on the right, the speed bar upright beside it; only the screen
// turns yellow.
QuizLayout frmRechnenMinus1Layout()
{
    QuizLayout l = signedLayout({6360, 2412, 2400, 2520, 600, 372, 48, 360, 1932, 4800, 3000, 3252, left, left});
    auto& p = l.places;
    p[QStringLiteral("BtnStart")] = {721, 360, 4452, 552};
    p[QStringLiteral("BtnÜberprüfen")] = {720, 360, 1092, 372};
    p[QStringLiteral("LblGeheimergebnis")] = {2760, 480, 1332, 252};
    p[QStringLiteral("BtnGeduld")] = {1920, 1320, 4188, 3492};
    p[QStringLiteral("LblPunkte1")] = {5280, 720, 1212, 492};
    p[QStringLiteral("LblPunkte")] = {6600, 720, 1332, 492};
    p[QStringLiteral("PctRechengeschwindigkeit")] = {9480, 6240, 192, 492};
    p[QStringLiteral("fmeNeubeginn")] = {0, 0, 9372, 2292};
    p[QStringLiteral("pctPunkte")] = {9840, 5760, 192, 924};
    l.absent.removeAll(QStringLiteral("pctPunkte"));
    l.warningColoured.clear();
    return l;
}

// c = [?] op b: the long start button and the wide back button over the task line until Start.
QuizLayout frmRechnenMinus2Layout()
{
    QuizLayout l = signedLayout({6120, 2412, 5400, 5280, 840, 972, 36, 3480, 1812, 1680, 120, 3012, left, right});
    auto& p = l.places;
    p[QStringLiteral("BtnStart")] = {720, 360, 8292, 552};
    l.fontSizes[QStringLiteral("BtnStart")] = 13.8;
    l.startCaption = QStringLiteral("Klicke hier, um das Spiel zu starten!");
    l.startButtonAtStart = TwipsPlace{720, 360, 4684, 552};
    l.endButtonAtLoad = {720, 960, 8280, 1212};
    l.endButtonAtStart = {3763, 5096, 3000, 1710};
    l.fontSizes[QStringLiteral("BtnEnde")] = 18;
    p[QStringLiteral("BtnGeduld")] = {2760, 1320, 4188, 3492};
    p[QStringLiteral("LblPunkte1")] = {9000, 0, 1212, 492};
    p[QStringLiteral("LblPunkte")] = {10320, 0, 1332, 492};
    p[QStringLiteral("PctRechengeschwindigkeit")] = {5280, 720, 612, 200};
    // The narrowed start button reaches into the clock's words: they stand a little further right.
    p[QStringLiteral("LblZeitangabe1")] = {5430, 360, 1452, 492};
    p[QStringLiteral("LblZeit")] = {6930, 360, 612, 492};
    p[QStringLiteral("LblZeitangabe3")] = {7590, 360, 2412, 492};
    // The score stands in the top right corner: the speed strip ends before it.
    l.speedTextAtLoad = TwipsPlace{0, 0, 8880, 376};
    l.speedTextAtRestart = l.speedTextAtLoad;
    l.absent << QStringLiteral("MnuExtras");
    return l;
}

// R = N op [?]: the answer box keeps the text-box colour; only the screen turns yellow. The known
// number, the sign and the box stand further right than designed, so that "(-198)" keeps clear of
// the "=" before it and the sign after it.
QuizLayout frmRechnenMinus3Layout()
{
    const Qt::Alignment centre = Qt::AlignCenter;
    QuizLayout l = signedLayout({2940, 1980, 4920, 5100, 600, 252, 48, 5580, 1812, 4920, 120, 2772, centre, right});
    l.designCaption = QStringLiteral("Einsetzen3: Rechnen mit positiven und negativen ganzen Zahlen");
    auto& p = l.places;
    p[QStringLiteral("BtnGeduld")] = {2400, 1200, 4188, 3492};
    p[QStringLiteral("PctErgebnis")] = {-120, 2280, 3972, 2652};
    p[QStringLiteral("fmeNeubeginn")] = {-120, 0, 10092, 2292};
    p[QStringLiteral("LblPunkte1")] = {7440, 840, 1212, 492};
    p[QStringLiteral("LblPunkte")] = {8760, 840, 1332, 492};
    p[QStringLiteral("PctRechengeschwindigkeit")] = {5280, 720, 612, 200};
    l.absent << QStringLiteral("MnuExtras");
    l.modeColoured.removeAll(box);
    l.warningColoured.clear();
    return l;
}
