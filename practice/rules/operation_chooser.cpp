// FrmRechnungsart, the first step of the practice path: the six operations lead on to the number
// range, the times-table rows to the row chooser, the beginners' addition, the advanced Nuxel and
// the large times table straight into a game. Two small buttons switch to a fill-in layout first.
#include "practice/rules/chooser_tables.h"

namespace {
using A = ChooserAction;
// Goes with each fill-in click of this chooser; the screen plays it before it relabels the two
// buttons.
const QString kSilencer = QStringLiteral("Silencer.wav");
const QString kChooseFirst = QStringLiteral("Zuerst hier klicken und dann die Rechnungsart aussuchen!");
const QString kFillInFirst = QStringLiteral(
    "Wenn du Einsetzübungen machen willst, zuerst hier klicken und dann die Rechnungsart aussuchen!");
const QString kLargeTableTip = QStringLiteral("Das große Einmaleins bis 10 mal 20 und alle Quadratzahlen bis 20²");
// After a fill-in click the two buttons ask the child, in Morla99 from left to right, to choose.
const QString kFirstHalf = QStringLiteral("Wähle die Rechnungsart,");
// Both halves appear after a click on either fill-in button, because relabelling covers every
// FillIn row of the table and not just the clicked one.
const QString kSecondHalf = QStringLiteral("die du üben möchtest!");

// The part both editions share. The height of 6420 has to hold the lowest control of either one:
// Morla99's back button ends at 5400 + 900 = 6300, Tibo99's heading at 5820 + 420 = 6240. The
// heading fields stay empty here, and with an empty heading text the screen builds no label.
ChooserTable frame()
{
    ChooserTable t;
    t.screen = ChooserScreens::operation;
    t.caption = QStringLiteral("Wähle dir die Rechnungsart aus, die du üben willst!");
    t.background = QStringLiteral("&HFF8080");
    t.clientWidth = 7340;
    t.clientHeight = 6420;
    t.clickPointer = true;
    return t;
}

// The six operations, the same in both editions.
std::vector<ChooserButton> operations()
{
    // The range chooser opens whatever the practice kind is. Uebungsart itself is left alone, so a
    // fill-in layout chosen here still decides which quiz the range button opens later.
    const Targets next = always(ChooserScreens::range);
    // These rows write Rechenart and, for two of them, a shorter Spieldauer; Zahlenraum, list and
    // title wait for the range button. Multiplication and division round differently: from 100
    // seconds TwoThirdsRounded gives 67 and TwoThirds gives 66. The range button then scales that
    // result again, so a third of 66 leaves 22. Designated initialisers must follow the field
    // order of ChooserButton.
    return {
        {.name = "BtnPlus", .caption = "Addition (+)", .place = {120, 840, 3500, 900}, .colour = "&H80FF80",
         .fontSize = 18, .toolTip = "Zum Beispiel 12 + 7 =", .rechenart = "Plus", .targets = next},
        {.name = "BtnMinus", .caption = "Subtraktion (-)", .place = {3720, 840, 3500, 900}, .colour = "&HC000",
         .fontSize = 18, .toolTip = "Zum Beispiel 8 - 5 =", .rechenart = "Minus", .targets = next},
        {.name = "BtnMal", .caption = "Multiplikation (mal)", .place = {120, 1800, 3500, 900}, .colour = "&H80FF",
         .fontSize = 18, .toolTip = "Zum Beispiel: 4 mal 5 =", .rechenart = "Mal",
         .duration = Duration::TwoThirdsRounded, .targets = next},
        {.name = "BtnDiv", .caption = "Division (:)", .place = {3720, 1800, 3500, 900}, .colour = "&H8080FF",
         .fontSize = 18, .toolTip = "Zum Beispiel: 12 : 3 =", .rechenart = "Division",
         .duration = Duration::TwoThirds, .targets = next},
        {.name = "btnPlusMinus", .caption = "Addition und Subtraktion (gemischt)", .place = {120, 2760, 3500, 900},
         .colour = "&HC0E0FF", .fontSize = 12, .toolTip = "Additionen und Subtraktionen", .rechenart = "PlusMinus",
         .targets = next},
        {.name = "Btn4", .caption = "Alle vier Grundrechnungsarten (gemischt)", .place = {3720, 2760, 3500, 900},
         .colour = "&HFF8080", .fontSize = 12, .toolTip = "Abwechselnd alle vier Grundrechnungsarten",
         .rechenart = "AlleVier", .targets = next},
    };
}

// Builds a button that only switches the layout: it has no targets, since a FillIn click keeps the
// chooser open. The number in `uebungsart` later picks the entry of a Targets array, so 2 leads to
// the third screen named there.
ChooserButton fillIn(const QString& name, const QString& caption, ChooserPlace place, const QString& colour,
                     const QString& toolTip, qint16 uebungsart, const QString& after)
{
    return {.name = name, .caption = caption, .place = place, .colour = colour, .fontSize = 13.8, .toolTip = toolTip,
            .action = A::FillIn, .sound = kSilencer, .uebungsart = uebungsart, .captionAfterFillIn = after};
}

// The large times table: a game of its own with its own list; test players get their own points and time.
ChooserButton largeTimesTable(const QString& name, const QString& caption, ChooserPlace place, qint16 zahlenraum,
                              qint16 punkte, const QString& liste, const QString& title)
{
    // Skips the range chooser, so the row itself must write everything a range button would:
    // Zahlenraum, points, colour, list and title. The duration stays Kept, and `testIdentities`
    // asks for the adjustments of ChooserRules::applyTestIdentities on top.
    return {.name = name, .caption = caption, .place = place, .colour = "&HFF80FF", .fontSize = 16.2,
            .toolTip = kLargeTableTip, .spielmodus = "GroßesEinmaleins", .rechenart = "Mal", .zahlenraum = zahlenraum,
            .punkteProRechnung = punkte, .farbe = farben(12), .liste = liste, .titleKind = TitleKind::Form,
            .title = title, .testIdentities = true, .targets = ChooserScreens::practiceQuiz()};
}

// Only layouts 2 and 3 can be chosen at this step; layout 1 is offered by the range chooser.
ChooserTable morla()
{
    ChooserTable t = frame();
    t.buttons.push_back(fillIn("BtnEinsetzen2", "Ergänzen/Einsetzen (2)", {120, 120, 3500, 500}, "&HC0FFC0",
                               kFillInFirst, 2, kFirstHalf));
    t.buttons.push_back(fillIn("BtnEinsetzen3", "Ergänzen/Einsetzen (3)", {3720, 120, 3500, 500}, "&HC0FFC0",
                               kChooseFirst, 3, kSecondHalf));
    for (auto& b : operations()) t.buttons.push_back(b);
    // Seconds240 ignores the duration found in the game state, and the single target ignores a
    // fill-in layout chosen before: this game opens the same screen for every practice kind.
    t.buttons.push_back(
        {.name = "BtnNuxelFort", .caption = "Nuxel 98 für Fortgeschrittene", .place = {120, 3720, 3492, 900},
         .colour = "&HC0C0C0", .fontSize = 13.8, .toolTip = "Für echte Profis!", .rechenart = "Fortgeschritten",
         .zahlenraum = 130, .duration = Duration::Seconds240, .punkteProRechnung = 3, .farbe = farben(21),
         .liste = "NuxelFortgeschrittene", .titleKind = TitleKind::Form,
         .title = "Nuxel 98 für Fortgeschrittene: {V} {F} {K}", .sound = "Trommel.wav",
         .targets = always("Nuxel")});
    t.buttons.push_back(largeTimesTable("BtnGroßes1X1", "Das große 1 X 1", {3720, 3720, 3500, 900}, 400, 3,
                                        "großesEinmaleins", "Das große 1 X 1 {V} {F}"));
    // TwiceAThird divides before it doubles, so 101 seconds become 2 × 33 = 66, where TwoThirds
    // would give 67. The row sets Rechenart and Zahlenraum itself because no range chooser
    // follows.
    t.buttons.push_back(
        {.name = "BtnPimsel", .caption = "Pimsel (1 bis 10)", .place = {120, 4800, 3492, 450}, .colour = "&H80FFFF",
         .fontSize = 13.8, .toolTip = "Der Rechentrainer für unsere Jüngsten!", .rechenart = "Plus", .zahlenraum = 10,
         .duration = Duration::TwiceAThird, .farbe = farben(1), .liste = "pimsel", .titleKind = TitleKind::Form,
         .title = "Pimsel: {V} {F}",
         // The beginners' fill-in layout 2 is the first fill-in screen.
         .targets = {"frmPimsel", "Pimsel1", "frmEinsetzen", "frmEinsetzen3"}});
    // Only opens the row chooser. Operation, range, duration and list keep their values here,
    // because the row buttons write them.
    t.buttons.push_back(
        {.name = "BtnEinmaleins", .caption = "Einmaleinsreihen", .place = {3720, 4800, 3500, 432},
         .colour = "&HFFC0FF", .fontSize = 13.8,
         .toolTip = "Einmaleinsreihen zum Üben. Jede Schwierigkeitsstufe wählbar!",
         .targets = always(ChooserScreens::row)});
    // The 0 resets Uebungsart to the normal quiz, so a fill-in layout chosen on this visit does
    // not carry over to the next one. The row chooser passes no value here and keeps the kind.
    t.buttons.push_back(backButton({120, 5400, 7092, 900}, 18, {}, 0));
    return t;
}

ChooserTable tibo()
{
    ChooserTable t = frame();
    // The two fill-in buttons stand the other way round, with the same handlers: the left one
    // chooses layout 3, the right one layout 2, and after a click their captions read backwards.
    t.buttons.push_back(fillIn("BtnEinsetzen3", "Ergänzen/Einsetzen (1)", {120, 120, 3500, 500}, "&HFFFF80",
                               kChooseFirst, 3, kSecondHalf));
    t.buttons.push_back(fillIn("BtnEinsetzen2", "Ergänzen/Einsetzen (3)", {3720, 120, 3500, 500}, "&H8080FF",
                               kFillInFirst, 2, kFirstHalf));
    for (auto& b : operations()) t.buttons.push_back(b);
    // The two large tables share one list and differ in range and points: 110 with 3 points per
    // answer here, 200 with 4 points in the next row.
    t.buttons.push_back(largeTimesTable("BtnGroßes1X1", "Das große Einmaleins (bis 100)", {120, 3720, 3492, 900}, 110,
                                        3, "vsgroßes1x1", "Das große 1 X 1 (bis 100): {V} {F}"));
    t.buttons.push_back(largeTimesTable("BtnGroßes1x1Nr2", "Das große Einmaleins (bis 200)", {3720, 3720, 3492, 900},
                                        200, 4, "vsgroßes1x1", "Das große 1 X 1 (bis 200): {V} {F}"));
    t.buttons.push_back(backButton({120, 4800, 7092, 900}, 18, {}, 0));
    // A heading text that is not empty makes the screen build the label. It stands below the back
    // button, which ends at 4800 + 900 = 5700, while the label starts at 5820.
    t.headingName = QStringLiteral("LblRechnungsart");
    t.headingText = QStringLiteral("Wähle die Rechnungsart, die du üben möchtest!");
    t.headingColour = QStringLiteral("&HC0FFC0");
    t.headingPlace = {120, 5820, 7092, 420};
    return t;
}
}

// The table is built at the first call and then lives until the program ends, which the screen
// relies on because its click handlers refer to the rows. Do not call this while global objects
// are still being constructed: the tables read this file's string constants.
const ChooserTable& morlaOperationChooserTable() { return madeOnce<morla>(); }
const ChooserTable& tiboOperationChooserTable() { return madeOnce<tibo>(); }
