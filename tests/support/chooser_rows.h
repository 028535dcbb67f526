/*
 * Builds the data table for Qt tests of the practice choosers and sets the game state that each of
 * its rows starts from. A test's data function calls chooserRows, which declares the columns and
 * then adds the rows; the test itself picks the table with chooserTable, calls prepareChooserState
 * with the row's input columns, carries out the click and compares the rest. The rows and
 * prepareChooserState belong together: the expected titles hold the player set there, and 77 or
 * "vorher" in an expected column means that the click left the value alone. A change to one of
 * these start values therefore has to be made on both sides.
 */
#pragma once
// The practice choosers' buttons as test rows: a button of an edition's chooser, clicked with a
// duration d in Spieldauer, a practice kind in Uebungsart and an operation in Rechenart, and what
// the click leaves: the screen it opens ("Begrüßung" for the way back, "" for none), Rechenart,
// Zahlenraum, Spieldauer, PunkteProRechnung, Liste, Farbe and Titel. Before each click the player
// is "Ida" "Ott" "1a" with 2 points per answer, and every other value reads "vorher" or 77.
// The rules test carries the rows out on the game state, the screens test clicks the real buttons.
#include "practice/rules/chooser_tables.h"
#include "tests/support/nopp_game.h"

#include <QtTest>

// The edition whose choosers a row clicks.
enum class TestEdition { Morla99, Tibo99 };
// Makes the enum known to Qt's meta-type system, through which the test table stores the values of
// its "edition" column. It has to stand at global scope, after the enum.
Q_DECLARE_METATYPE(TestEdition)

// The table the edition's screen table names for the chooser.
inline const ChooserTable& chooserTable(TestEdition e, const QString& chooser)
{
    const bool tibo = e == TestEdition::Tibo99;
    // The name is compared with the operation and the range chooser only; whatever else comes in
    // gets the row chooser's table, without a check.
    if (chooser == ChooserScreens::operation) return tibo ? tiboOperationChooserTable() : morlaOperationChooserTable();
    if (chooser == ChooserScreens::range) return tibo ? tiboRangeChooserTable() : morlaRangeChooserTable();
    return tibo ? tiboRowChooserTable() : morlaRowChooserTable();
}

// The game state a chooser finds.
inline void prepareChooserState(const QString& rechenart, int d, int uebungsart)
{
    // The reset has to come before the assignments: it takes away what an earlier row left, and
    // after them it could undo the values set here.
    resetState();
    setPlayer(QStringLiteral("Ida"), QStringLiteral("Ott"), QStringLiteral("1a"));
    GameState& s = state();
    s.Spielmodus = QStringLiteral("Üben");
    s.Rechenart = rechenart;
    // The test columns hold int, the state gets 16 bits. The rows' durations (10 to 240) and
    // practice kinds (0 to 3) fit without loss.
    s.Spieldauer = qint16(d);
    s.Uebungsart = qint16(uebungsart);
    // Many buttons are also expected to leave 2, so a 2 in a row does not tell whether the button
    // wrote it; only the rows with 3 or 4 show a change.
    s.PunkteProRechnung = 2;
    // No row expects a button to set 77, so a 77 after the click proves that Zahlenraum was not
    // touched. A new button with a real range of 77 would need another marker here and in the
    // rows.
    s.Zahlenraum = 77;
    s.Einmaleinsreihe = 77;
    s.Liste = QStringLiteral("vorher");
    s.Farbe = QStringLiteral("vorher");
    s.Titel = QStringLiteral("vorher");
}

inline void chooserColumns()
{
    // The order of the columns is the order in which the add lambda in chooserRows streams its
    // values, and the types must match too. Tests fetch a column by its name, so renaming one also
    // means changing the tests that fetch it.
    QTest::addColumn<TestEdition>("edition");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("uebungsart");
    // From here on the columns hold what is expected after the click; those above are its input.
    // Uebungsart and Einmaleinsreihe have no column for their value afterwards.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("rechenartAfter");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("spieldauer");
    QTest::addColumn<int>("punkteProRechnung");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("titel");
}

// Every button of every chooser of both editions, at least once, with the entry durations 180,
// 240, 20 and 10 and the practice kinds 0 to 3 spread over the rows.
inline void chooserRows()
{
    // Qt Test wants the columns before the first row. A data function that calls chooserRows must
    // not call chooserColumns as well, or the columns would be declared twice.
    chooserColumns();
    const auto M = TestEdition::Morla99;
    const auto T = TestEdition::Tibo99;
    const QString op = ChooserScreens::operation, range = ChooserScreens::range, row = ChooserScreens::row;
    // The same text that prepareChooserState puts into Liste, Farbe and Titel; as an expected
    // value it means "unchanged".
    const QString v = QStringLiteral("vorher");
    const QString start = QStringLiteral("Begrüßung");
    // The numbers stand side by side as plain ints: d and ue before the click, then zr, dauer and
    // ppr after it. Swapped arguments still compile and show up only as a failing row, or as a
    // wrong expectation.
    auto add = [](const char* name, TestEdition e, const QString& chooser, const char* button, const char* rechenart,
                  int d, int ue, const QString& screen, const char* rechenartAfter, int zr, int dauer, int ppr,
                  const QString& liste, const QString& farbe, const QString& titel) {
        // Button names such as "BtnGroßes1X1" hold letters outside ASCII, so the text is read as
        // UTF-8. The row name stays plain and is what a failure report shows, so it should be
        // unique.
        QTest::newRow(name) << e << chooser << QString::fromUtf8(button) << QString::fromUtf8(rechenart) << d << ue
                            << screen << QString::fromUtf8(rechenartAfter) << zr << dauer << ppr << liste << farbe
                            << titel;
    };

    // Morla99, FrmRechnungsart.
    add("M op Plus", M, op, "BtnPlus", "", 180, 0, range, "Plus", 77, 180, 2, v, v, v);
    add("M op Minus", M, op, "BtnMinus", "", 240, 1, range, "Minus", 77, 240, 2, v, v, v);
    // Mal shortens the time to two thirds, rounded to the nearest whole number: 20 gives 13.3 and
    // so 13, 10 gives 6.7 and so 7.
    add("M op Mal 20", M, op, "BtnMal", "", 20, 2, range, "Mal", 77, 13, 2, v, v, v);
    add("M op Mal 10", M, op, "BtnMal", "", 10, 0, range, "Mal", 77, 7, 2, v, v, v);
    // Two thirds again, but the fraction is cut off: 6.7 becomes 6, where Mal makes 7 of the same
    // 10. The entry duration 10 is what tells the two apart.
    add("M op Div 10", M, op, "BtnDiv", "", 10, 3, range, "Division", 77, 6, 2, v, v, v);
    add("M op PlusMinus", M, op, "btnPlusMinus", "", 180, 0, range, "PlusMinus", 77, 180, 2, v, v, v);
    add("M op AlleVier", M, op, "Btn4", "", 240, 1, range, "AlleVier", 77, 240, 2, v, v, v);
    // The time is set, not scaled: 180 here and 10 in the next row both end at 240. This title
    // also carries the class, "1a".
    add("M op Nuxel", M, op, "BtnNuxelFort", "", 180, 2, "Nuxel", "Fortgeschritten", 130, 240, 3,
        "NuxelFortgeschrittene", "&HC0C0C0", "Nuxel 98 für Fortgeschrittene: Ida Ott 1a");
    add("M op Nuxel 10", M, op, "BtnNuxelFort", "", 10, 0, "Nuxel", "Fortgeschritten", 130, 240, 3,
        "NuxelFortgeschrittene", "&HC0C0C0", "Nuxel 98 für Fortgeschrittene: Ida Ott 1a");
    // The time stays as it was, and Uebungsart picks the screen: 0 opens frmRechnen, 3 in the next
    // row frmEinsetzen3. Farbe is compared as text, so decimal and "&H" notations are not
    // interchangeable.
    add("M op large table", M, op, "BtnGroßes1X1", "", 240, 0, "frmRechnen", "Mal", 400, 240, 3, "großesEinmaleins",
        "16744703", "Das große 1 X 1 Ida Ott");
    add("M op large table fill-in", M, op, "BtnGroßes1X1", "", 20, 3, "frmEinsetzen3", "Mal", 400, 20, 3,
        "großesEinmaleins", "16744703", "Das große 1 X 1 Ida Ott");
    // Long and short durations scale differently: 180 becomes 120, two thirds, while 20 and 10
    // become 12 and 6, three fifths. One row alone would not show this.
    add("M op Pimsel", M, op, "BtnPimsel", "", 180, 0, "frmPimsel", "Plus", 10, 120, 2, "pimsel", "&H80FFFF",
        "Pimsel: Ida Ott");
    add("M op Pimsel 20", M, op, "BtnPimsel", "", 20, 1, "Pimsel1", "Plus", 10, 12, 2, "pimsel", "&H80FFFF",
        "Pimsel: Ida Ott");
    add("M op Pimsel layout 2", M, op, "BtnPimsel", "", 10, 2, "frmEinsetzen", "Plus", 10, 6, 2, "pimsel", "&H80FFFF",
        "Pimsel: Ida Ott");
    // Opening the row chooser changes nothing: Rechenart keeps the "Minus" it came with, and the
    // time is not scaled yet.
    add("M op rows", M, op, "BtnEinmaleins", "Minus", 20, 1, row, "Minus", 77, 20, 2, v, v, v);
    add("M op back", M, op, "BtnEnde", "Minus", 180, 3, start, "Minus", 77, 180, 2, v, v, v);
    // The fill-in buttons open no screen, hence "", and leave all the values compared here as they
    // were.
    add("M op fill-in 2", M, op, "BtnEinsetzen2", "Minus", 180, 0, "", "Minus", 77, 180, 2, v, v, v);
    add("M op fill-in 3", M, op, "BtnEinsetzen3", "Minus", 180, 0, "", "Minus", 77, 180, 2, v, v, v);

    // Morla99, FrmZahlenraum.
    add("M range 10", M, range, "btn10", "Plus", 180, 0, "frmRechnen", "Plus", 10, 60, 2, "anfänger", "&H80FFFF",
        "1 bis 10, Addition, Ida Ott");
    // Ranges 10 and 30 give a third of the time: 180 becomes 60, 240 becomes 80.
    add("M range 30", M, range, "btn30", "Mal", 240, 1, "frmEinsetzen", "Mal", 30, 80, 2, "anfänger", "&H80FFFF",
        "1 bis 30, Multiplikation, Ida Ott");
    add("M range 50", M, range, "btn50", "Division", 20, 2, "frmEinsetzen2", "Division", 50, 12, 2, "anfänger",
        "&H80FFFF", "1 bis 50, Division, Ida Ott");
    // From range 100 on the time is kept. The title has no comma before the name for Plus and
    // Minus, but has one for "alle vier" below, and it is compared exactly.
    add("M range 100 plus", M, range, "btn100", "Plus", 180, 3, "frmEinsetzen3", "Plus", 100, 180, 2,
        "fortgeschrittene", "&HFFC0C0", "1 bis 100, Addition Ida Ott");
    add("M range 100 minus", M, range, "btn100", "Minus", 10, 0, "frmRechnen", "Minus", 100, 10, 2,
        "fortgeschrittene", "&HFFC0C0", "1 bis 100, Subtraktion Ida Ott");
    add("M range 100 four", M, range, "btn100", "AlleVier", 240, 0, "frmRechnen", "AlleVier", 100, 240, 2,
        "fortgeschrittene", "&HFFC0C0", "1 bis 100, alle vier, Ida Ott");
    add("M range 200", M, range, "btn200", "AlleVier", 240, 0, "frmRechnen", "AlleVier", 200, 240, 3,
        "fortgeschrittene", "&HFF8080", "1 bis 200, alle vier, Ida Ott");
    add("M range 200 mixed", M, range, "btn200", "PlusMinus", 180, 1, "frmEinsetzen", "PlusMinus", 200, 180, 3,
        "fortgeschrittene", "&HFF8080", "1 bis 200, Addition und Subtraktion, Ida Ott");
    // A third of 20 is 6.7, and the fraction is cut off to 6.
    add("M range 10 mixed", M, range, "btn10", "PlusMinus", 20, 0, "frmRechnen", "PlusMinus", 10, 6, 2, "anfänger",
        "&H80FFFF", "1 bis 10, Addition und Subtraktion, Ida Ott");
    // The decimal buttons lengthen the time, 180 to 240 here and 10 to 12 below, and open
    // frmDezimalen with practice kind 2 as well as 0. Zahlenraum 101 or 102 tells which of the two
    // was clicked.
    add("M decimals 1", M, range, "btnDezimalen", "Mal", 180, 2, "frmDezimalen", "Mal", 101, 240, 2,
        "fortgeschrittene", "&HC0C000", "Dezimalzahlen, Multiplikation, Ida Ott");
    add("M decimals 2", M, range, "btnDezimalen2", "Division", 10, 0, "frmDezimalen", "Division", 102, 12, 2,
        "fortgeschrittene", "&HC0C000", "Dezimalzahlen, Division, Ida Ott");
    // The signed buttons have their own four screens, chosen by Uebungsart 0 to 3 in this and the
    // next three rows.
    add("M signed 10", M, range, "btnminus10", "Plus", 180, 0, "frmRechnenMinus", "Plus", 10, 120, 2, "anfänger",
        "&HC0FFC0", "-10 bis 10, Addition, Ida Ott");
    add("M signed 20", M, range, "btnminus20", "Minus", 240, 1, "frmRechnenMinus1", "Minus", 20, 160, 2, "anfänger",
        "&H80FF80", "-20 bis 20, Subtraktion, Ida Ott");
    add("M signed 50", M, range, "btnminus50", "Mal", 20, 2, "frmRechnenMinus2", "Mal", 50, 12, 2, "anfänger",
        "&HC0C000", "-50 bis 50, Multiplikation, Ida Ott");
    add("M signed 100", M, range, "btnminus100", "Division", 180, 3, "frmRechnenMinus3", "Division", 100, 180, 2,
        "fortgeschrittene", "&H8080FF", "-100 bis 100, Division, Ida Ott");
    add("M signed 200", M, range, "btnminus200", "AlleVier", 10, 0, "frmRechnenMinus", "AlleVier", 200, 10, 3,
        "fortgeschrittene", "&H8080FF", "-200 bis 200, alle vier, Ida Ott");
    // Rechenart becomes "Plus" whatever was chosen before. The title names the time after scaling,
    // 120 and not 180, so the time has to be scaled before the title is made.
    add("M signed Pimsel", M, range, "btnminusPimsel", "Minus", 180, 0, "PimselMinus", "Plus", 10, 120, 2, "pimsel",
        "&HC0E0FF", "Pimsel mit negativen Zahlen:  Ida Ott 120 Sekunden Zeit!");
    add("M signed Pimsel 20", M, range, "btnminusPimsel", "Mal", 20, 1, "PimselMinus1", "Plus", 10, 12, 2, "pimsel",
        "&HC0E0FF", "Pimsel mit negativen Zahlen:  Ida Ott 12 Sekunden Zeit!");
    add("M range back", M, range, "BtnEnde", "Plus", 180, 2, start, "Plus", 77, 180, 2, v, v, v);
    add("M range fill-in 1", M, range, "BtnEinsetzen1", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);
    add("M range fill-in 2", M, range, "BtnEinsetzen2", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);
    add("M range fill-in 3", M, range, "BtnEinsetzen3", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);

    // Morla99, FrmEinmaleins.
    const QString anf = QStringLiteral("anfänger"), fort = QStringLiteral("fortgeschrittene");
    const QString pink = QStringLiteral("16761087"), light = QStringLiteral("&HFFC0C0");
    add("M row 2", M, row, "BtnMal2", "Plus", 180, 0, "frmRechnen", "Einmaleinsreihen", 10, 60, 2, anf, pink,
        "Ida Ott Zweierreihe");
    add("M row 3", M, row, "BtnMal3", "Plus", 240, 1, "frmEinsetzen", "Einmaleinsreihen", 10, 80, 2, anf, pink,
        "Ida Ott Dreierreihe");
    // Rows 4 to 6 give half the time (20 to 10, 180 to 90, 10 to 5), while rows 2 and 3 give a
    // third.
    add("M row 4", M, row, "BtnMal4", "Plus", 20, 2, "frmEinsetzen2", "Einmaleinsreihen", 10, 10, 2, anf, pink,
        "Ida Ott Viererreihe");
    add("M row 5", M, row, "BtnMal5", "Plus", 180, 3, "frmEinsetzen3", "Einmaleinsreihen", 10, 90, 2, anf, pink,
        "Ida Ott Fünferreihe");
    add("M row 6", M, row, "BtnMal6", "Plus", 10, 0, "frmRechnen", "Einmaleinsreihen", 10, 5, 2, anf, pink,
        "Ida Ott Sechserreihe");
    // From row 7 on Zahlenraum is 100 and the list is the advanced one. The time follows the
    // pattern of Pimsel: 180 becomes 120, but 20 becomes 12 and 10 becomes 6.
    add("M row 7", M, row, "BtnMal7", "Plus", 180, 0, "frmRechnen", "Einmaleinsreihen", 100, 120, 2, fort, "16777152",
        "Ida Ott Die Siebenerreihe");
    add("M row 8", M, row, "BtnMal8", "Plus", 240, 1, "frmEinsetzen", "Einmaleinsreihen", 100, 160, 2, fort, light,
        "Ida Ott Achterreihe");
    add("M row 9", M, row, "BtnMal9", "Plus", 20, 0, "frmRechnen", "Einmaleinsreihen", 100, 12, 2, fort, light,
        "Ida Ott Neunerreihe");
    add("M rows 7 and 9", M, row, "BtnMal79", "Plus", 10, 0, "frmRechnen", "SiebenundNeunerReihe", 100, 6, 2, fort,
        light, "Ida Ott Die Siebener- und die Neunerreihe");
    add("M rows 6 to 9", M, row, "BtnMal6789", "Plus", 180, 2, "frmEinsetzen2", "SechserbisNeunerReihe", 100, 120, 2,
        fort, light, "Ida Ott Die Secher-, Siebener-, Achter- und Neunerreihe");
    add("M row back", M, row, "BtnEnde", "Plus", 180, 3, start, "Plus", 77, 180, 2, v, v, v);

    // Tibo99, FrmRechnungsart.
    add("T op Plus", T, op, "BtnPlus", "", 240, 0, range, "Plus", 77, 240, 2, v, v, v);
    add("T op Minus", T, op, "BtnMinus", "", 180, 1, range, "Minus", 77, 180, 2, v, v, v);
    add("T op Mal", T, op, "BtnMal", "", 240, 0, range, "Mal", 77, 160, 2, v, v, v);
    add("T op Div", T, op, "BtnDiv", "", 20, 0, range, "Division", 77, 13, 2, v, v, v);
    add("T op PlusMinus", T, op, "btnPlusMinus", "", 10, 1, range, "PlusMinus", 77, 10, 2, v, v, v);
    add("T op AlleVier", T, op, "Btn4", "", 240, 0, range, "AlleVier", 77, 240, 2, v, v, v);
    // Zahlenraum is 110 although the title says 100, so neither can be derived from the other. The
    // second large table gives 4 points instead of 3.
    add("T op large 100", T, op, "BtnGroßes1X1", "", 240, 0, "frmRechnen", "Mal", 110, 240, 3, "vsgroßes1x1",
        "16744703", "Das große 1 X 1 (bis 100): Ida Ott");
    add("T op large 200", T, op, "BtnGroßes1x1Nr2", "", 180, 1, "frmEinsetzen", "Mal", 200, 180, 4, "vsgroßes1x1",
        "16744703", "Das große 1 X 1 (bis 200): Ida Ott");
    add("T op large 200 layout 3", T, op, "BtnGroßes1x1Nr2", "", 10, 3, "frmEinsetzen3", "Mal", 200, 10, 4,
        "vsgroßes1x1", "16744703", "Das große 1 X 1 (bis 200): Ida Ott");
    add("T op back", T, op, "BtnEnde", "Plus", 180, 2, start, "Plus", 77, 180, 2, v, v, v);
    add("T op fill-in left", T, op, "BtnEinsetzen3", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);
    add("T op fill-in right", T, op, "BtnEinsetzen2", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);

    // Tibo99, FrmZahlenraum.
    const QString vsFort = QStringLiteral("vsfortgeschrittene");
    add("T range 10", T, range, "btn10", "AlleVier", 240, 0, "frmRechnen", "AlleVier", 10, 80, 2, "vsanfänger",
        "&H80FFFF", "1 bis 10, alle vier, Ida Ott");
    // Half the time here, 240 to 120 and 20 to 10, against a third for range 10.
    add("T range 20", T, range, "btn20", "AlleVier", 240, 0, "frmRechnen", "AlleVier", 20, 120, 2, vsFort, "&H80FFFF",
        "1 bis 20, alle vier, Ida Ott");
    add("T range 20 short", T, range, "btn20", "Plus", 20, 2, "frmEinsetzen2", "Plus", 20, 10, 2, vsFort, "&H80FFFF",
        "1 bis 20, Addition, Ida Ott");
    // 160 is what the row "T op Mal" leaves of 240, so this row continues that path: 240, then
    // 160, then two thirds of it, 106.7, cut off to 106.
    add("T range 30", T, range, "btn30", "Mal", 160, 1, "frmEinsetzen", "Mal", 30, 106, 2, vsFort, "&H80FFFF",
        "1 bis 30, Multiplikation, Ida Ott");
    add("T range 30 short", T, range, "btn30", "Minus", 20, 0, "frmRechnen", "Minus", 30, 13, 2, vsFort, "&H80FFFF",
        "1 bis 30, Subtraktion, Ida Ott");
    // Three quarters of the time: 160 becomes 120, and 240 below becomes 180.
    add("T range 50", T, range, "btn50", "Mal", 160, 2, "frmEinsetzen2", "Mal", 50, 120, 2, vsFort, "&H80FFFF",
        "1 bis 50, Multiplikation, Ida Ott");
    add("T range 50 long", T, range, "btn50", "Division", 240, 0, "frmRechnen", "Division", 50, 180, 2, vsFort,
        "&H80FFFF", "1 bis 50, Division, Ida Ott");
    add("T range 100", T, range, "btn100", "Minus", 180, 3, "frmEinsetzen3", "Minus", 100, 180, 2, vsFort, "&HFFC0C0",
        "1 bis 100, Subtraktion Ida Ott");
    // The button is still called btn200, but in this edition it sets Zahlenraum 1000; Morla99's
    // button of that name sets 200.
    add("T range 1000", T, range, "btn200", "Minus", 10, 0, "frmRechnen", "Minus", 1000, 10, 3, vsFort, "&HFF8080",
        "1 bis 1000, Subtraktion, Ida Ott");
    add("T range 1000 mixed", T, range, "btn200", "PlusMinus", 240, 0, "frmRechnen", "PlusMinus", 1000, 240, 3, vsFort,
        "&HFF8080", "1 bis 1000, Addition und Subtraktion, Ida Ott");
    add("T range back", T, range, "BtnEnde", "Plus", 180, 1, start, "Plus", 77, 180, 2, v, v, v);
    add("T range fill-in 1", T, range, "BtnEinsetzen1", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);
    add("T range fill-in 2", T, range, "BtnEinsetzen2", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);
    add("T range fill-in 3", T, range, "BtnEinsetzen3", "Plus", 180, 0, "", "Plus", 77, 180, 2, v, v, v);

    // Tibo99, FrmEinmaleins.
    add("T row 2", T, row, "BtnMal2", "Plus", 180, 0, "frmRechnen", "Einmaleinsreihen", 10, 60, 2, "vsanfänger", pink,
        "Ida Ott Zweierreihe");
    // Unlike Morla99, which has 10 for rows 2 to 6, this edition gives 20, 40, 50 and 60 for rows
    // 3 to 6, and only row 2 goes to the beginners' list.
    add("T row 3", T, row, "BtnMal3", "Plus", 180, 0, "frmRechnen", "Einmaleinsreihen", 20, 60, 2, vsFort, pink,
        "Ida Ott Dreierreihe");
    add("T row 4", T, row, "BtnMal4", "Plus", 180, 1, "frmEinsetzen", "Einmaleinsreihen", 40, 90, 2, vsFort, pink,
        "Ida Ott Viererreihe");
    add("T row 5", T, row, "BtnMal5", "Plus", 240, 2, "frmEinsetzen2", "Einmaleinsreihen", 50, 120, 2, vsFort, pink,
        "Ida Ott Fünferreihe");
    add("T row 6", T, row, "BtnMal6", "Plus", 20, 3, "frmEinsetzen3", "Einmaleinsreihen", 60, 10, 2, vsFort, pink,
        "Ida Ott Sechserreihe");
    add("T row 7", T, row, "BtnMal7", "Plus", 240, 0, "frmRechnen", "Einmaleinsreihen", 100, 160, 2, vsFort,
        "16777152", "Ida Ott Die Siebenerreihe");
    add("T row 8", T, row, "BtnMal8", "Plus", 180, 0, "frmRechnen", "Einmaleinsreihen", 100, 120, 2, vsFort, light,
        "Ida Ott Achterreihe");
    add("T row 9", T, row, "BtnMal9", "Plus", 10, 0, "frmRechnen", "Einmaleinsreihen", 100, 6, 2, vsFort, light,
        "Ida Ott Neunerreihe");
    add("T rows 7 and 9", T, row, "BtnMal79", "Plus", 20, 1, "frmEinsetzen", "SiebenundNeunerReihe", 100, 12, 2,
        vsFort, light, "Ida Ott Die Siebener- und die Neunerreihe");
    add("T rows 6 to 9", T, row, "BtnMal6789", "Plus", 180, 0, "frmRechnen", "SechserbisNeunerReihe", 100, 120, 2,
        vsFort, light, "Ida Ott Die Secher-, Siebener-, Achter- und Neunerreihe");
    add("T row back", T, row, "BtnEnde", "Plus", 180, 3, start, "Plus", 77, 180, 2, v, v, v);
}
