// FrmZahlenraum, the second step of the practice path: the operation is chosen, the child picks
// the number range, and the game opens in the layout Uebungsart names. Morla99 also offers two
// decimal levels, the signed ranges -N to +N and the signed beginners' game.
#include "practice/rules/chooser_tables.h"

namespace {
using A = ChooserAction;
// For the ranges up to 10, unsigned and signed.
const QString kEasy = QStringLiteral("Ganz leichte Rechnungen (Nur Pimsel ist noch leichter) ");
const QString kHard = QStringLiteral("Diese Rechnungen sind nicht ohne! ");
// Marks the topmost range of each edition, the same rows that give one more point per answer.
const QString kExperts = QStringLiteral(" Für echte Experten!");

// Size and heading differ between the editions, so morla() and tibo() add them. The pointer flag
// stays false, unlike in the operation chooser.
ChooserTable frame()
{
    ChooserTable t;
    t.screen = ChooserScreens::range;
    t.caption = QStringLiteral("Wähle den Zahlenraum aus, in dem du rechnen möchtest");
    t.background = QStringLiteral("&HC0C0FF");
    return t;
}

// A range button of the practice quiz: the title names the range label, the operation and the player.
ChooserButton range(const QString& name, const QString& caption, ChooserPlace place, const QString& colour,
                    double fontSize, const QString& toolTip, qint16 zahlenraum, Duration duration,
                    const QString& farbe, const QString& liste, const QString& label)
{
    // Rechenart is left unset on purpose: the operation chosen one step earlier stays in the game
    // state, and the title is put together from it. With the label "1 bis 30" the title starts "1
    // bis 30, ", followed by the operation word and the names. `colour` paints the button, while
    // `farbe` goes into the game state, and the two may differ, as for the 1 to 30 button.
    return {.name = name, .caption = caption, .place = place, .colour = colour, .fontSize = fontSize,
            .toolTip = toolTip, .zahlenraum = zahlenraum, .duration = duration, .farbe = colourLiteral(farbe),
            .liste = liste, .titleKind = TitleKind::Range, .title = label, .targets = ChooserScreens::practiceQuiz()};
}

// The 200 ranges give one more point per answer than the game started with.
ChooserButton oneMorePoint(ChooserButton b)
{
    // Added to the value found in the game state instead of replacing it: 2 points per answer
    // become 3.
    b.morePunkteProRechnung = 1;
    return b;
}

// The 100 range titles addition and subtraction without the second comma.
ChooserButton bareWord(ChooserButton b)
{
    // An addition title then runs "1 bis 100, Addition " and goes straight on to the names. The
    // signed 100 range is not wrapped in this and keeps the comma.
    b.bareWordTitle = true;
    return b;
}

// Unlike the fill-in buttons of the operation chooser these have no tool tip, and the caller names
// the sound; an empty one plays nothing.
ChooserButton fillIn(const QString& name, const QString& caption, ChooserPlace place, const QString& colour,
                     const QString& sound, qint16 uebungsart, const QString& after)
{
    return {.name = name, .caption = caption, .place = place, .colour = colour, .fontSize = 12, .action = A::FillIn,
            .sound = sound, .uebungsart = uebungsart, .captionAfterFillIn = after};
}

ChooserButton back(ChooserPlace place)
{
    // Resets Uebungsart to 0, so the next visit starts with the normal quiz.
    return backButton(place, 18, QStringLiteral(" Hier klicken, wenn du nicht mehr weiter rechnen willst! "), 0);
}

// Morla99's design: the fill-in layouts on top, below them three columns: the ranges from 1, the
// signed ranges, and the signed beginners' game with the two decimal levels.
constexpr int kColumns[] = {240, 3240, 6240};
// Steps of 900 with a cell height of 780 leave gaps of 120, as the column steps of 3000 do with a
// width of 2880. The last row ends at 4680 + 780 = 5460, above the back button at 5640.
constexpr int kRows[] = {1080, 1980, 2880, 3780, 4680};
// Both indexes count from 0 and are not checked: column 0 to 2, row 0 to 4. For example, cell(2,
// 4) gives {6240, 4680, 2880, 780}.
constexpr ChooserPlace cell(int column, int row) { return {kColumns[column], kRows[row], 2880, 780}; }

// Builds on range() and always stands in the middle column. Here `row` is the line of the grid,
// not a times-table row.
ChooserButton signedRange(const QString& name, const QString& caption, int row, const QString& colour,
                          const QString& toolTip, qint16 n, Duration duration, const QString& farbe,
                          const QString& liste)
{
    // The number n serves both as Zahlenraum and in the title; arg() fills both %1 marks, so 20
    // gives "-20 bis 20".
    ChooserButton b = range(name, caption, cell(1, row), colour, 13.8, toolTip, n, duration, farbe, liste,
                            QStringLiteral("-%1 bis %1").arg(n));
    // Replaces the targets range() has set, so that each practice kind opens a quiz for signed
    // numbers.
    b.targets = {"frmRechnenMinus", "frmRechnenMinus1", "frmRechnenMinus2", "frmRechnenMinus3"};
    return b;
}

// The level takes the place of the number range and is written to Zahlenraum as 101 or 102, so
// code that reads Zahlenraum must not take these two for ordinary upper limits.
ChooserButton decimals(const QString& name, const QString& caption, int row, qint16 level, qint16 morePunkte)
{
    // FourTimesAThird gives more time than before: 100 seconds become 4 × 33 = 132.
    ChooserButton b = range(name, caption, cell(2, row), "&HC0C000", 13.8, {}, level, Duration::FourTimesAThird,
                            "&HC0C000", "fortgeschrittene", "Dezimalzahlen");
    // Goes to Punkte itself, once per click, and not to the points per answer.
    b.morePunkte = morePunkte;
    b.targets = always("frmDezimalen");  // whatever the practice kind
    return b;
}

ChooserTable morla()
{
    using D = Duration;
    ChooserTable t = frame();
    // The back button ends at 240 + 8880 = 9120 across and 5640 + 900 = 6540 down, which leaves a
    // margin of 240 on both sides. Move the size along with the grid.
    t.clientWidth = 9360;
    t.clientHeight = 6780;
    // The harder the range, the more time is left: from 100 seconds Third gives 33, TwiceAThird 66
    // and Kept 100. The signed beginners' game is the one row here that writes Rechenart, so it
    // replaces the operation chosen before with "Plus"; its {D} shows the scaled time, 66 in this
    // example. For kinds 2 and 3 it opens the same screens as the signed ranges.
    t.buttons = {
        fillIn("BtnEinsetzen1", "Einsetzen (1)", {240, 240, 2880, 600}, "&H80C0FF", {}, 1, "Wähle den"),
        fillIn("BtnEinsetzen2", "Einsetzen (2)", {3240, 240, 2880, 600}, "&H80C0FF", {}, 2, "Zahlenraum"),
        fillIn("BtnEinsetzen3", "Einsetzen (3)", {6240, 240, 2880, 600}, "&H80C0FF", {}, 3, "aus"),
        range("btn10", "1 - 10", cell(0, 0), "&H80FFFF", 13.8, kEasy, 10, D::Third, "&H80FFFF", "anfänger", "1 bis 10"),
        range("btn30", "1 - 30", cell(0, 1), "&HFFFF", 13.8, {}, 30, D::Third, "&H80FFFF", "anfänger", "1 bis 30"),
        range("btn50", "1 - 50", cell(0, 2), "&HC0C0", 13.8, {}, 50, D::TwiceAThird, "&H80FFFF", "anfänger", "1 bis 50"),
        bareWord(range("btn100", "1 - 100", cell(0, 3), "&HFFC0C0", 13.8, kHard, 100, D::Kept, "&HFFC0C0",
                       "fortgeschrittene", "1 bis 100")),
        oneMorePoint(range("btn200", "1 - 200", cell(0, 4), "&HFF8080", 13.8, kExperts, 200, D::Kept, "&HFF8080",
                           "fortgeschrittene", "1 bis 200")),
        signedRange("btnminus10", "- 10 bis + 10", 0, "&HC0FFC0", kEasy, 10, D::TwiceAThird, "&HC0FFC0", "anfänger"),
        signedRange("btnminus20", "- 20 bis + 20", 1, "&H80FF80", {}, 20, D::TwiceAThird, "&H80FF80", "anfänger"),
        signedRange("btnminus50", "- 50 bis + 50", 2, "&HC0C000", {}, 50, D::TwiceAThird, "&HC0C000", "anfänger"),
        signedRange("btnminus100", "- 100 bis + 100", 3, "&H8080FF", kHard, 100, D::Kept, "&H8080FF",
                    "fortgeschrittene"),
        oneMorePoint(signedRange("btnminus200", "- 200 bis + 200", 4, "&HFF", kExperts, 200, D::Kept, "&H8080FF",
                                 "fortgeschrittene")),
        {.name = "btnminusPimsel", .caption = "Pimsel (- 10 bis + 10)", .place = cell(2, 0), .colour = "&HC0E0FF",
         .fontSize = 12, .toolTip = "Achtung: Rechnen mit negativen Zahlen!", .rechenart = "Plus", .zahlenraum = 10,
         .duration = D::TwiceAThird, .farbe = farben(13), .liste = "pimsel", .titleKind = TitleKind::Form,
         .title = "Pimsel mit negativen Zahlen:  {V} {F} {D} Sekunden Zeit!",
         .targets = {"PimselMinus", "PimselMinus1", "frmRechnenMinus2", "frmRechnenMinus3"}},
        decimals("btnDezimalen", "Dezimalzahlen 1", 3, 101, 1),
        decimals("btnDezimalen2", "Dezimalzahlen 2", 4, 102, 2),
        back({240, 5640, 8880, 900}),
    };
    return t;
}

// Has its own coarser steps: from 100 seconds the ranges up to 10, 20, 30 and 50 leave 33, 50, 66
// and 75, and the two largest keep all 100. The button named btn200 writes a Zahlenraum of 1000,
// so look at the row's values and not at its name.
ChooserTable tibo()
{
    using D = Duration;
    ChooserTable t = frame();
    t.clientWidth = 6840;
    t.clientHeight = 6612;
    // No heading colour is set, so the screen leaves the label's background alone.
    t.headingName = QStringLiteral("lblWähle");
    t.headingText = QStringLiteral("Wähle den Zahlenraum aus, in dem du rechnen möchtest!");
    t.headingPlace = {480, 120, 5880, 600};
    const QString silencer = QStringLiteral("Silencer.wav");
    // The list of every range here except 1 to 10, which goes to the beginners' list.
    const QString vs = QStringLiteral("vsfortgeschrittene");
    // Read from left to right the fill-in buttons are layouts 3, 1 and 2, captioned 1, 2 and 3.
    t.buttons = {
        fillIn("BtnEinsetzen3", "Einsetzen (1)", {480, 840, 1800, 500}, "&HFFFF80", silencer, 3, "Wähle den"),
        fillIn("BtnEinsetzen1", "Einsetzen (2)", {2520, 840, 1800, 500}, "&H80FF80", silencer, 1, "Zahlenraum"),
        fillIn("BtnEinsetzen2", "Einsetzen (3)", {4560, 840, 1800, 500}, "&H8080FF", silencer, 2, "aus"),
        range("btn10", "1 - 10", {480, 1560, 1800, 1500}, "&H80FFFF", 18, kEasy, 10, D::Third, "&H80FFFF",
              "vsanfänger", "1 bis 10"),
        range("btn20", "1 - 20", {2520, 1560, 1800, 1500}, "&H80FFFF", 18, {}, 20, D::Half, "&H80FFFF", vs, "1 bis 20"),
        range("btn30", "1 - 30", {4560, 1560, 1800, 1500}, "&HFFFF", 18, {}, 30, D::TwoThirds, "&H80FFFF", vs,
              "1 bis 30"),
        range("btn50", "1 - 50", {480, 3360, 1800, 1500}, "&HC0C0", 18, {}, 50, D::ThreeQuarters, "&H80FFFF", vs,
              "1 bis 50"),
        bareWord(range("btn100", "1 - 100", {2520, 3360, 1800, 1500}, "&HFFC0C0", 18, kHard, 100, D::Kept,
                       "&HFFC0C0", vs, "1 bis 100")),
        oneMorePoint(range("btn200", "1 - 1000", {4560, 3360, 1800, 1500}, "&HFF8080", 18, kExperts, 1000, D::Kept,
                           "&HFF8080", vs, "1 bis 1000")),
        back({480, 5040, 5856, 1332}),
    };
    return t;
}
}

// morla and tibo are local to this file, so madeOnce keeps tables separate from those of the
// equally named functions in the other chooser files.
const ChooserTable& morlaRangeChooserTable() { return madeOnce<morla>(); }
const ChooserTable& tiboRangeChooserTable() { return madeOnce<tibo>(); }
