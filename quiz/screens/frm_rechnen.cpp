// frmRechnen: the reference timed quiz (the four operations and times-table rows in a number range).
// Its layout is the one the other quiz screens start from; the kind "QuizScreen" is every quiz
// screen that draws as the engine's screen does, with the profile and layout its row names.
#include "quiz/screens/quiz_kinds.h"

// Returns a fresh layout by value, so a caller can copy and bend it: nuxelLayout starts from this
// result and changes only what differs. A change here therefore reaches the layouts built on it
// wherever they don't set the value themselves.
QuizLayout referenceQuizLayout()
{
    QuizLayout l;
    l.designCaption = QStringLiteral("Die Rechenprofis bei der Arbeit!");
    // Keys are object names, matched exactly by placeByName, so "LblKommentar3" and
    // "lblKommentar4" must keep their differing case; an unmatched control silently gets no place.
    // Values are left, top, width and height in twips, counted from the parent: BtnNeubeginn and
    // lblNeubeginn sit inside fmeNeubeginn, not on the screen. LblRechnung and LblMal share the
    // left edge 1440 because showTask shows just one of them.
    l.places = {
        {QStringLiteral("BtnStart"), {720, 360, 4452, 552}},
        {QStringLiteral("BtnÜberprüfen"), {720, 480, 1092, 372}},
        {QStringLiteral("LblGeheimergebnis"), {3000, 480, 1332, 252}},
        {QStringLiteral("LblDatum"), {3600, 3120, 4452, 972}},
        {QStringLiteral("LblZeitangabe1"), {5280, 360, 1452, 492}},
        {QStringLiteral("LblZeit"), {6780, 360, 612, 492}},
        {QStringLiteral("LblZeitangabe3"), {7440, 360, 2412, 492}},
        {QStringLiteral("LblPunkteSchrift"), {9900, 120, 1380, 360}},
        {QStringLiteral("LblPunkte1"), {6480, 840, 1212, 492}},
        {QStringLiteral("LblPunkte"), {7800, 840, 1452, 492}},
        {QStringLiteral("LblZahl1"), {120, 1080, 1332, 984}},
        {QStringLiteral("LblRechnung"), {1440, 1080, 612, 984}},
        {QStringLiteral("LblMal"), {1440, 840, 612, 1212}},
        {QStringLiteral("LblZahl2"), {2040, 1080, 1932, 984}},
        {QStringLiteral("LblErgebnis"), {3960, 1080, 120, 984}},
        {QStringLiteral("TxtErgebnis"), {4080, 1008, 1812, 1128}},
        {QStringLiteral("PctRechengeschwindigkeit"), {6480, 1320, 612, 200}},
        {QStringLiteral("LblRechengeschwindigkeit"), {6480, 1560, 3012, 1332}},
        {QStringLiteral("PctErgebnis"), {120, 2400, 3972, 2652}},
        {QStringLiteral("LblKommentar3"), {4440, 2520, 4452, 1572}},
        {QStringLiteral("lblKommentar4"), {4440, 4200, 3852, 732}},
        {QStringLiteral("lblKommentar"), {240, 2340, 10800, 420}},
        {QStringLiteral("LblKommentar1"), {240, 2820, 9840, 1800}},
        {QStringLiteral("pctPunkte"), {11340, 0, 300, 6800}},
        {QStringLiteral("lblPunkteanzahl"), {8400, 6840, 3240, 300}},
        {QStringLiteral("fmeNeubeginn"), {0, 0, 10092, 2292}},
        {QStringLiteral("BtnNeubeginn"), {240, 240, 3492, 852}},
        {QStringLiteral("lblNeubeginn"), {3840, 240, 6000, 1212}},
        {QStringLiteral("BtnAuswertung"), {120, 5040, 3971, 1692}},
        {QStringLiteral("BtnEnde"), {4368, 5096, 3000, 1710}},
        {QStringLiteral("BtnMistake"), {7560, 5040, 2885, 1692}},
        {QStringLiteral("BtnGeduld"), {3360, 1200, 4188, 3492}},
        {QStringLiteral("lblSiegerVorname"), {240, 7260, 2772, 372}},
        {QStringLiteral("lblSiegerFamilienname"), {3120, 7260, 2532, 372}},
        {QStringLiteral("lblSiegerKlasse"), {5760, 7260, 1212, 372}},
        {QStringLiteral("lblSiegerPunkte"), {7080, 7260, 732, 372}},
        {QStringLiteral("lblSiegerPunkte1"), {7920, 7260, 972, 372}},
        {QStringLiteral("lblSiegerDatum"), {8880, 7260, 2772, 372}},
    };
    // Point sizes by object name. A control without an entry, such as LblDatum, gets 12 from
    // placeByName.
    l.fontSizes = {
        {QStringLiteral("BtnStart"), 18},        {QStringLiteral("BtnÜberprüfen"), 7.8},
        {QStringLiteral("LblGeheimergebnis"), 7.8}, {QStringLiteral("LblZeitangabe1"), 12},
        {QStringLiteral("LblZeit"), 12},         {QStringLiteral("LblZeitangabe3"), 12},
        {QStringLiteral("LblPunkteSchrift"), 10}, {QStringLiteral("LblPunkte1"), 16.2},
        {QStringLiteral("LblPunkte"), 16.2},     {QStringLiteral("LblZahl1"), 36},
        {QStringLiteral("LblRechnung"), 36},     {QStringLiteral("LblMal"), 36},
        {QStringLiteral("LblZahl2"), 36},        {QStringLiteral("LblErgebnis"), 36},
        {QStringLiteral("TxtErgebnis"), 36},     {QStringLiteral("LblRechengeschwindigkeit"), 12},
        {QStringLiteral("LblKommentar3"), 28.2}, {QStringLiteral("lblKommentar4"), 13.8},
        {QStringLiteral("lblKommentar"), 16.2},  {QStringLiteral("LblKommentar1"), 13.8},
        {QStringLiteral("lblPunkteanzahl"), 9},  {QStringLiteral("BtnNeubeginn"), 24},
        {QStringLiteral("lblNeubeginn"), 12},    {QStringLiteral("BtnAuswertung"), 18},
        {QStringLiteral("BtnEnde"), 10.8},       {QStringLiteral("BtnMistake"), 13.8},
        {QStringLiteral("BtnGeduld"), 22.2},     {QStringLiteral("lblSiegerVorname"), 13.8},
        {QStringLiteral("lblSiegerFamilienname"), 13.8}, {QStringLiteral("lblSiegerKlasse"), 13.8},
        {QStringLiteral("lblSiegerPunkte"), 13.8}, {QStringLiteral("lblSiegerPunkte1"), 13.8},
        {QStringLiteral("lblSiegerDatum"), 13.8},
    };
    // Replaces the place of BtnEnde given above as soon as arrangeLoaded runs. The large button
    // fits between Start, which ends at 360 + 552 = 912, and the picture, which begins at 2400: it
    // spans 970 to 2270.
    l.endButtonAtLoad = {750, 970, 4630, 1300};
    // The load place would cover the task row at 1080, so the button moves down when a game
    // starts. From 4368 to 7368 it fits between BtnAuswertung, ending at 4091, and BtnMistake,
    // starting at 7560.
    l.endButtonAtStart = {4368, 5096, 3000, 1710};
    l.speedTextAtLoad = TwipsPlace{6739, 1577, 3132, 1346};
    // A wide strip under LblKommentar1, which ends at 2820 + 1800 = 4620.
    l.speedTextAtTimeOut = TwipsPlace{120, 4700, 10000, 400};
    // Needed because arrangeRunning doesn't move the speed text: without this place it would stay
    // in the time-out strip during the next game.
    l.speedTextAtRestart = TwipsPlace{6740, 1577, 3132, 1300};
    return l;
}

// makeQuizScreen calls the two functions of the row for each screen it makes, so screens of this
// kind share the class but no layout object.
REGISTER_QUIZ_SCREEN(QuizScreen, "QuizScreen")
