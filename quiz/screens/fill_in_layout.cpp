#include "quiz/screens/fill_in_layout.h"

namespace {
const QString zahl1 = QStringLiteral("LblZahl1"), rechnung = QStringLiteral("LblRechnung"), mal = QStringLiteral("LblMal"),
              box = QStringLiteral("TxtErgebnis"), gleich = QStringLiteral("LblErgebnis"), zahl2 = QStringLiteral("LblZahl2");
constexpr int lineTop = 1080;
constexpr int numberHeight = 984;

TaskLine taskLineOf(FillInLayout shape)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter, centre = Qt::AlignCenter;
    switch (shape) {
    case FillInLayout::frmEinsetzen: return {120, 1332, 1440, 1080, 840, 1332, 36, 2040, 1572, 3600, 4200, 1332, right, left};
    case FillInLayout::frmEinsetzen2: return {2160, 1332, 3360, 3480, 600, 372, 48, 4320, 1572, 1680, 120, 1452, centre, right};
    case FillInLayout::frmEinsetzen3: return {2280, 1332, 1800, 1920, 600, 372, 48, 240, 1572, 3600, 4200, 1452, centre, centre};
    }
    return {};
}
}

void placeFillInTaskLine(QuizLayout& l, FillInLayout shape) { placeTaskLine(l, taskLineOf(shape)); }

void placeTaskLine(QuizLayout& l, const TaskLine& t)
{
    auto& p = l.places;
    // As tall as the other numbers (designed 1092), so that all digits stand on one line.
    p[zahl1] = {t.zahl1Left, lineTop, t.zahl1Width, numberHeight};
    p[rechnung] = {t.rechnungLeft, lineTop, 612, numberHeight};
    p[mal] = {t.malLeft, t.malTop, t.malWidth, 1692};
    p[box] = {t.boxLeft, lineTop, t.boxWidth, 1128};
    p[gleich] = {t.gleichLeft, lineTop, 612, numberHeight};
    p[zahl2] = {t.zahl2Left, lineTop, t.zahl2Width, numberHeight};
    for (const QString& name : {zahl1, rechnung, box, gleich, zahl2}) l.fontSizes[name] = 36;
    l.fontSizes[mal] = t.malPointSize;
    l.alignments[zahl1] = t.zahl1Align;
    l.alignments[zahl2] = t.zahl2Align;
    l.alignments[mal] = Qt::AlignHCenter | Qt::AlignTop;  // the dot stands raised, between the numbers' tops and feet
}

QuizLayout einsetzenLayout(FillInLayout shape)
{
    QuizLayout l = referenceQuizLayout();
    l.designCaption = QStringLiteral("Einsetzen");
    l.absent = {QStringLiteral("pctPunkte"), QStringLiteral("lblPunkteanzahl"), QStringLiteral("LblPunkteSchrift")};
    if (shape != FillInLayout::frmEinsetzen) l.absent << QStringLiteral("MnuExtras");
    placeFillInTaskLine(l, shape);
    auto& p = l.places;
    // The clock and its words, and the mistake button, keep frmRechnen's places: the designed
    // ones let "180" run into "Sekunden" and the button into the back button.
    p[QStringLiteral("LblPunkte")] = {7800, 840, 852, 492};
    p[QStringLiteral("PctErgebnis")] = {shape == FillInLayout::frmEinsetzen2 ? -120 : 0, 2280, 3972, 2652};
    p[QStringLiteral("LblKommentar3")] = {4440, 2520, 3252, 1572};
    p[QStringLiteral("lblKommentar4")] = {4440, 4200, 3132, 732};
    // The end-of-game line runs across the screen: the child's name and score must fit.
    p[QStringLiteral("lblKommentar")] = {240, 2280, 10800, 576};
    p[QStringLiteral("LblKommentar1")] = {240, 2760, 9840, 2292};
    p[QStringLiteral("lblNeubeginn")] = {3840, 360, 4932, 1212};
    const int geduldLeft = shape == FillInLayout::frmEinsetzen ? 3360 : shape == FillInLayout::frmEinsetzen2 ? 2160 : 2040;
    p[QStringLiteral("BtnGeduld")] = {geduldLeft, 1200, 4188, 3492};
    p[QStringLiteral("lblSiegerVorname")] = {240, 6960, 2772, 372};
    p[QStringLiteral("lblSiegerFamilienname")] = {3240, 6960, 2532, 372};
    p[QStringLiteral("lblSiegerKlasse")] = {5760, 6960, 1212, 372};
    p[QStringLiteral("lblSiegerPunkte")] = {7080, 6960, 732, 372};
    p[QStringLiteral("lblSiegerPunkte1")] = {7920, 6960, 972, 372};
    // Wide enough for the start date with its seconds.
    p[QStringLiteral("lblSiegerDatum")] = {8880, 6960, 2772, 372};
    l.fontSizes[QStringLiteral("BtnAuswertung")] = 19.8;
    l.startButtonPointer = true;
    l.modeColoured << box;
    if (shape != FillInLayout::frmEinsetzen) l.warningColoured.clear();  // only the screen turns yellow
    return l;
}

QuizLayout frmEinsetzenLayout() { return einsetzenLayout(FillInLayout::frmEinsetzen); }
QuizLayout frmEinsetzen2Layout() { return einsetzenLayout(FillInLayout::frmEinsetzen2); }
QuizLayout frmEinsetzen3Layout() { return einsetzenLayout(FillInLayout::frmEinsetzen3); }
