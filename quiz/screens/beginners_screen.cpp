/*
 * Adapts the general quiz screen to the beginners' look and supplies the layouts it is built from.
 * The layout decides which widgets exist: the constructor makes the second sign label only if the
 * layout has a place for it, and showTask and arrangeReady then work with or without it. The four
 * layout functions form a chain in which each copies another and replaces single entries, so a
 * change in frmPimselLayout reaches all of them unless an entry is overridden.
 */
#include "quiz/screens/beginners_screen.h"

#include "common/screens/ui.h"

#include <QLabel>
#include <QPushButton>

// The profile is moved into the base class, but the layout is not, because the body still reads
// its places.
BeginnersQuizScreen::BeginnersQuizScreen(const QString& registryName, QuizProfile profile, QuizLayout layout)
    : QuizScreen(registryName, std::move(profile), layout)
{
    // No task line before the first task (and none for an operation without tasks).
    LblZahl1->clear();
    LblZahl2->clear();
    LblRechnung->setText(QStringLiteral("+"));
    lblKommentar4->setText(QStringLiteral("Weiter so"));  // seen on the waiting screen
    // The heading stands above the screen's top edge; as a label of the old design its text is at
    // the label's top, so it stays out of sight.
    LblPunkteSchrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (layout.places.count(QStringLiteral("LblRechnung2"))) {
        LblRechnung2 = Ui::label(client(), QStringLiteral("LblRechnung2"), QStringLiteral("+"));
        LblRechnung2->setAlignment(Qt::AlignCenter);
        // The label is created after the base constructor has run, so it has to be placed here.
        placeByName(LblRechnung2);
        // The font is set here because the layouts carry no font size for this label.
        LblRechnung2->setFont(Ui::comicFont(36, true));
        LblRechnung2->lower();  // a label lies beneath every windowed control
        // Stays hidden until showTask gives it the sign of a task.
        LblRechnung2->hide();
    }
    BtnStart->setStyleSheet(QStringLiteral("QPushButton { background: #c0c0c0; }"));
    BtnAuswertung->setToolTip(
        QStringLiteral(" Hier musst du draufklicken, wenn du dein Ergebnis in die Datenbank eintragen möchtest! "));
    BtnNeubeginn->setToolTip(QStringLiteral("Klicke hier, wenn du noch einmal rechnen willst, ohne dein Ergebnis einzutragen! "));
}

// Swaps the speed text for the speed bar; a screen may lack the bar, but the text label must
// exist.
void BeginnersQuizScreen::revealSpeed()
{
    if (PctRechengeschwindigkeit) PctRechengeschwindigkeit->show();
    LblRechengeschwindigkeit->hide();
}

// The warning recolours the whole client area, not a single label.
void BeginnersQuizScreen::setWarningColour(const QString& colourText) { Ui::setBackground(client(), Ui::colour(colourText)); }

void BeginnersQuizScreen::showTask(const Task& task)
{
    QuizScreen::showTask(task);
    // Null on layouts without a place for the label, such as pimsel1Layout; the base class has
    // then shown the whole task.
    if (!LblRechnung2) return;
    LblRechnung2->setText(signText(task.sign));
    LblRechnung2->show();
}

void BeginnersQuizScreen::arrangeReady()
{
    // The base class arranges first, so that hiding the rows afterwards holds whatever it did to
    // these labels.
    QuizScreen::arrangeReady();
    // The rows of the last task are gone; Start draws them anew.
    for (QLabel* l : {LblSmiley1.data(), LblSmiley2.data(), LblRechnung2.data()})
        if (l) {
            // Clearing as well as hiding keeps the last task's text from coming back if a label is
            // shown before it is refilled.
            l->clear();
            l->hide();
        }
}

namespace {
// Filled during static initialisation, so the layout functions must not be called from a static
// initialiser in another source file.
const QStringList notOnBeginnersScreens{
    QStringLiteral("MnuHilfe"),     QStringLiteral("MnuSound"),     QStringLiteral("MnuExtras"),
    QStringLiteral("LblMal"),       QStringLiteral("pctPunkte"),    QStringLiteral("lblPunkteanzahl"),
    QStringLiteral("BtnMistake"),   QStringLiteral("fmeNeubeginn"), QStringLiteral("lblNeubeginn"),
};
}

// The base of the other three layouts: they start from a copy of it, directly or through
// pimsel1Layout.
QuizLayout frmPimselLayout()
{
    QuizLayout l;
    l.designCaption = QStringLiteral("Pimsel");
    l.clientWidth = 11724;
    l.clientHeight = 8676;
    l.absent = notOnBeginnersScreens;
    // Each place is left, top, width and height in twips, 1440 to the inch. LblPunkteSchrift
    // starts 360 above the top edge and still reaches 255 below it, which is why the constructor
    // aligns its text to the top. Some places overlap: BtnStart covers the area of BtnÜberprüfen,
    // so only one of them can be of use at a time.
    l.places = {
        {QStringLiteral("BtnStart"), {720, 360, 4452, 552}},
        {QStringLiteral("BtnÜberprüfen"), {720, 480, 1092, 372}},
        {QStringLiteral("LblGeheimergebnis"), {3000, 480, 1332, 252}},
        {QStringLiteral("LblZeitangabe1"), {5280, 360, 1452, 492}},
        {QStringLiteral("LblZeit"), {6840, 360, 480, 492}},
        {QStringLiteral("LblZeitangabe3"), {7320, 360, 2412, 492}},
        {QStringLiteral("LblPunkteSchrift"), {7440, -360, 2295, 615}},
        {QStringLiteral("LblPunkte1"), {720, 1200, 1212, 492}},
        {QStringLiteral("LblPunkte"), {2040, 1200, 732, 492}},
        // The task line and the two rows of faces under it.
        {QStringLiteral("LblZahl1"), {2640, 960, 1332, 1092}},
        {QStringLiteral("LblRechnung"), {4320, 960, 612, 984}},
        {QStringLiteral("LblZahl2"), {5160, 960, 2052, 984}},
        {QStringLiteral("LblErgebnis"), {6360, 1080, 612, 984}},
        {QStringLiteral("TxtErgebnis"), {7440, 840, 1812, 1128}},
        {QStringLiteral("LblRechnung2"), {4200, 1680, 852, 852}},
        {QStringLiteral("LblSmiley1"), {120, 2040, 3972, 972}},
        {QStringLiteral("LblSmiley2"), {5040, 2040, 4692, 492}},
        {QStringLiteral("PctErgebnis"), {120, 2640, 3972, 2652}},
        {QStringLiteral("LblKommentar3"), {4320, 2760, 3252, 1572}},
        // Wider than designed, so that "Probier's noch einmal!" fits in one line.
        {QStringLiteral("lblKommentar4"), {4320, 4320, 7200, 732}},
        // The speed bar grows along the free strip under the player's row.
        {QStringLiteral("PctRechengeschwindigkeit"), {240, 7560, 612, 200}},
        {QStringLiteral("LblRechengeschwindigkeit"), {6739, 1577, 3132, 1346}},
        // After the game: the time-out sentence and the rating between the restart button and
        // the speed summary.
        {QStringLiteral("lblKommentar"), {120, 2560, 11400, 420}},
        {QStringLiteral("LblKommentar1"), {0, 2980, 11700, 1720}},
        {QStringLiteral("BtnAuswertung"), {120, 5040, 3971, 1692}},
        {QStringLiteral("BtnEnde"), {750, 970, 4630, 1300}},
        {QStringLiteral("BtnNeubeginn"), {0, 0, 11172, 2532}},
        {QStringLiteral("BtnGeduld"), {2280, 1200, 4188, 3492}},
        {QStringLiteral("lblSiegerVorname"), {240, 6960, 2892, 372}},
        {QStringLiteral("lblSiegerFamilienname"), {3240, 6960, 2412, 372}},
        {QStringLiteral("lblSiegerKlasse"), {5760, 6960, 1212, 372}},
        {QStringLiteral("lblSiegerPunkte"), {7080, 6960, 732, 372}},
        {QStringLiteral("lblSiegerPunkte1"), {7920, 6960, 972, 372}},
        {QStringLiteral("lblSiegerDatum"), {8880, 6960, 2772, 372}},
    };
    // Keyed by the same names as the places; a layout that makes a label smaller has to adjust its
    // size here as well.
    l.fontSizes = {
        {QStringLiteral("BtnStart"), 19.8},        {QStringLiteral("BtnÜberprüfen"), 7.8},
        {QStringLiteral("LblGeheimergebnis"), 7.8}, {QStringLiteral("LblZeitangabe1"), 12},
        {QStringLiteral("LblZeit"), 12},           {QStringLiteral("LblZeitangabe3"), 12},
        {QStringLiteral("LblPunkteSchrift"), 18},  {QStringLiteral("LblPunkte1"), 16.2},
        {QStringLiteral("LblPunkte"), 16.2},       {QStringLiteral("LblZahl1"), 36},
        {QStringLiteral("LblRechnung"), 36},       {QStringLiteral("LblZahl2"), 36},
        {QStringLiteral("LblErgebnis"), 36},       {QStringLiteral("TxtErgebnis"), 36},
        // Our faces are a fifth wider than the old symbol font's at the same size.
        {QStringLiteral("LblSmiley1"), 20},        {QStringLiteral("LblSmiley2"), 20},
        {QStringLiteral("LblKommentar3"), 28.2},   {QStringLiteral("lblKommentar4"), 28.2},
        {QStringLiteral("LblRechengeschwindigkeit"), 12}, {QStringLiteral("lblKommentar"), 16.2},
        {QStringLiteral("LblKommentar1"), 24},     {QStringLiteral("BtnAuswertung"), 19.8},
        {QStringLiteral("BtnEnde"), 10.8},         {QStringLiteral("BtnNeubeginn"), 24},
        {QStringLiteral("BtnGeduld"), 22.2},       {QStringLiteral("lblSiegerVorname"), 13.8},
        {QStringLiteral("lblSiegerFamilienname"), 13.8}, {QStringLiteral("lblSiegerKlasse"), 13.8},
        {QStringLiteral("lblSiegerPunkte"), 13.8}, {QStringLiteral("lblSiegerPunkte1"), 13.8},
        {QStringLiteral("lblSiegerDatum"), 13.8},
    };
    // The same numbers as BtnEnde's place above; change both together.
    l.endButtonAtLoad = {750, 970, 4630, 1300};
    // At the start the button stands to the right of BtnAuswertung, which ends at 120 + 3971 =
    // 4091, and ends at 5096 + 1710 = 6806, above the player's row at 6960.
    l.endButtonAtStart = {4368, 5096, 4130, 1710};
    // Repeats LblRechengeschwindigkeit's place above, so the two must stay equal.
    l.speedTextAtLoad = TwipsPlace{6739, 1577, 3132, 1346};
    // Continues the stack shown after the game: lblKommentar ends at 2560 + 420 = 2980, where
    // LblKommentar1 begins, and that ends at 2980 + 1720 = 4700, where this text begins. A new
    // height for one of them shifts those below.
    l.speedTextAtTimeOut = TwipsPlace{120, 4700, 10000, 400};
    l.speedTextAtRestart = TwipsPlace{5865, 1577, 10000, 400};  // only moved: it keeps the time-out size
    l.evaluationCaption = QStringLiteral("Ich möchte das Ergebnis eintragen!");
    return l;
}

QuizLayout pimselMinusLayout()
{
    QuizLayout l = frmPimselLayout();
    // Assigning through the operator replaces a whole place, but a misspelt name would quietly add
    // a new entry and leave the old place in force.
    auto& p = l.places;
    p[QStringLiteral("LblZahl1")] = {2040, 960, 1692, 1092};
    p[QStringLiteral("LblRechnung")] = {3960, 960, 612, 984};
    // The second number grows to the left: its right edge stays at 4560 + 2652 = 7212, as in the
    // base layout, and so clear of the answer box at 7440.
    p[QStringLiteral("LblZahl2")] = {4560, 960, 2652, 984};
    p[QStringLiteral("BtnGeduld")] = {2520, 1440, 4188, 3492};
    return l;
}

// The fill-in screens: first operand, sign, answer box, "=" and the sum; the score in the top corner.
QuizLayout pimsel1Layout()
{
    QuizLayout l = frmPimselLayout();
    auto& p = l.places;
    // Without this place the constructor makes no second sign label, and showTask and arrangeReady
    // skip it.
    p.erase(QStringLiteral("LblRechnung2"));
    // The line now reads from left to right with the box in the middle: number from 120, sign from
    // 1800, box from 2400, equals sign from 4680, second number from 5400. Widening one of them
    // means moving those after it.
    p[QStringLiteral("LblZahl1")] = {120, 960, 1572, 1092};
    p[QStringLiteral("LblRechnung")] = {1800, 960, 612, 984};
    p[QStringLiteral("TxtErgebnis")] = {2400, 960, 2172, 1128};
    p[QStringLiteral("LblErgebnis")] = {4680, 960, 612, 984};
    p[QStringLiteral("LblZahl2")] = {5400, 960, 2052, 984};
    p[QStringLiteral("LblSmiley1")] = {120, 2040, 2292, 1812};
    p[QStringLiteral("LblSmiley2")] = {5400, 1920, 4692, 972};
    p[QStringLiteral("LblPunkte1")] = {0, 0, 840, 300};
    p[QStringLiteral("LblPunkte")] = {840, 0, 732, 300};
    p[QStringLiteral("PctErgebnis")] = {0, 2520, 3972, 2652};
    p[QStringLiteral("BtnGeduld")] = {2520, 1320, 4188, 3492};
    // The score labels shrink from 492 to 300 in height, so their text goes from 16.2 down to 12.
    l.fontSizes[QStringLiteral("LblPunkte1")] = 12;
    l.fontSizes[QStringLiteral("LblPunkte")] = 12;
    return l;
}

QuizLayout pimselMinus1Layout()
{
    // Starting from pimsel1Layout also brings its smaller score text and the missing second sign
    // label.
    QuizLayout l = pimsel1Layout();
    auto& p = l.places;
    p[QStringLiteral("LblZahl1")] = {0, 1080, 1692, 1092};
    p[QStringLiteral("LblRechnung")] = {1800, 1080, 612, 984};
    p[QStringLiteral("TxtErgebnis")] = {2400, 1080, 1812, 1128};
    p[QStringLiteral("LblErgebnis")] = {4320, 1080, 612, 984};
    p[QStringLiteral("LblZahl2")] = {5040, 1080, 2052, 984};
    p[QStringLiteral("LblSmiley1")] = {120, 2280, 2292, 972};
    p[QStringLiteral("LblSmiley2")] = {5040, 2160, 4692, 852};
    // The picture starts 240 lower but is 240 less high, so its lower edge stays at 5172.
    p[QStringLiteral("PctErgebnis")] = {0, 2760, 3972, 2412};
    p[QStringLiteral("BtnGeduld")] = {2280, 1440, 4188, 3492};
    // Appended, so names already in the list keep their mode colour.
    l.modeColoured << QStringLiteral("TxtErgebnis");
    return l;
}
