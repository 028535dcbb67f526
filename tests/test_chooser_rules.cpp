// The practice choosers' rules without a screen: every button's writes and target for both
// editions, the duration rules, the targets by practice kind, the fill-in and back buttons, the
// large times table's test players, and the tables' designs.
#include "common/rules/game_state.h"
#include "practice/rules/chooser_tables.h"
#include "programs/editions/editions.h"
#include "tests/support/chooser_rows.h"
#include "tests/support/test_support.h"

#include <QRect>
#include <algorithm>
#include <QtTest>

// Checks what each chooser button writes into the shared game state and which decision it returns,
// with no screen involved. Tests prepare the state, then look the button up in its edition's
// table, let ChooserRules::click change the state, and compare both the state and the returned
// decision. Because the state is global and a click changes it, loops prepare it anew unless a
// test means the effects to add up. Duration arithmetic is tested by itself with whole numbers,
// and the tables' layout is tested as plain rectangles. This line lets a Duration be a test data
// column.
Q_DECLARE_METATYPE(Duration)

namespace {
// Finds a button by name in the table of the given edition and chooser. A name that the table does
// not hold ends the whole test program with qFatal, so there is no null button for callers to
// handle.
const ChooserButton& buttonOf(TestEdition e, const QString& chooser, const QString& name)
{
    const ChooserButton* b = chooserTable(e, chooser).button(name);
    if (!b) qFatal("no button %s on %s", qPrintable(name), qPrintable(chooser));
    return *b;
}

// Turns a decision into one comparable name. The way back is a flag and not a screen name, so it
// is mapped to the name the expected rows use; a fill-in button, which opens nothing, gives an
// empty string.
QString opened(const ChooserDecision& d) { return d.toStartScreen ? QStringLiteral("Begrüßung") : d.screen; }

// Runs the rule on the global state. The writes stay in state() after the return, so a second call
// goes on from what the first one left.
ChooserDecision click(TestEdition e, const QString& chooser, const QString& name)
{
    return ChooserRules::click(buttonOf(e, chooser, name), state());
}
}

// Qt Test calls each slot once per row of its _data partner, and init() before each of these
// calls, but not between the passes of a loop inside a slot.
class ChooserRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Set once and left alone: the Tibo99 cases run with it too, since their table is picked by
    // the TestEdition argument.
    void initTestCase() { setEdition(morlaEdition()); }
    void init() { resetState(); }
    // The screen test uses the same rows through real buttons, so a changed expectation there
    // counts for both programs.
    void everyButton_data() { chooserRows(); }
    void everyButton();
    void durations_data();
    void durations();
    void targetsByPracticeKind_data();
    void targetsByPracticeKind();
    void fillInButtons_data();
    void fillInButtons();
    void backButtons();
    void largeTimesTableTestPlayers_data();
    void largeTimesTableTestPlayers();
    void whatOnlySomeButtonsWrite();
    void sixteenBitValuesSaturate();
    void namesAreTakenAsTyped();
    void designsFitTheirScreens_data();
    void designsFitTheirScreens();
};

void ChooserRulesTest::everyButton()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    QFETCH(QString, button);
    QFETCH(QString, rechenart);
    QFETCH(int, d);
    QFETCH(int, uebungsart);
    prepareChooserState(rechenart, d, uebungsart);
    const ChooserDecision decision = click(edition, chooser, button);
    const GameState& s = state();
    // QTEST compares with the data column of the given name and needs the same type on both sides,
    // which is why the numbers below are cast to int.
    QTEST(opened(decision), "screen");
    QTEST(s.Rechenart, "rechenartAfter");
    QTEST(int(s.Zahlenraum), "zahlenraum");
    QTEST(int(s.Spieldauer), "spieldauer");
    QTEST(int(s.PunkteProRechnung), "punkteProRechnung");
    QTEST(s.Liste, "liste");
    QTEST(s.Farbe, "farbe");
    QTEST(s.Titel, "titel");
    // No choice in these rows may touch the player's class or first name.
    QCOMPARE(s.Klasse, QStringLiteral("1a"));
    QCOMPARE(s.Vorname, QStringLiteral("Ida"));
}

// Each rule with the entry durations of the start screen (180, 240), of the short-game names (20)
// and of the shortest name code (10), and values no code leaves.
void ChooserRulesTest::durations_data()
{
    QTest::addColumn<Duration>("rule");
    QTest::addColumn<QList<int>>("seconds");  // for d = 180, 240, 20, 10, 2, 0, 32767
    auto row = [](const char* name, Duration rule, QList<int> seconds) { QTest::newRow(name) << rule << seconds; };
    // The result never falls below one second: 2 / 3 gives 0 and an entry of 0 gives 0, and both
    // become 1.
    row("Int(d / 3)", Duration::Third, {60, 80, 6, 3, 1, 1, 10922});
    row("Int(d / 2)", Duration::Half, {90, 120, 10, 5, 1, 1, 16383});
    row("Int(2 d / 3)", Duration::TwoThirds, {120, 160, 13, 6, 1, 1, 21844});
    // Differs from the cut form where the fraction is at least a half: 20 / 3 is 6.67, so an entry
    // of 10 gives 7 here and 6 in the row above.
    row("2 d / 3 rounded", Duration::TwoThirdsRounded, {120, 160, 13, 7, 1, 1, 21845});
    // The third is cut before it is doubled, so 20 gives 6 and then 12, not 13. The lower limit
    // applies to the final result: 2 gives 0, doubled 0, then 1; raising the third to 1 first
    // would give 2.
    row("2 Int(d / 3)", Duration::TwiceAThird, {120, 160, 12, 6, 1, 1, 21844});
    // The upper limit shows here: 32767 / 3 is 10922, four times that is 43688, which does not fit
    // in 16 bits and is held at 32767.
    row("4 Int(d / 3)", Duration::FourTimesAThird, {240, 320, 24, 12, 1, 1, 32767});
    row("Int(3 d / 4)", Duration::ThreeQuarters, {135, 180, 15, 7, 1, 1, 24575});
    row("kept", Duration::Kept, {180, 240, 20, 10, 2, 1, 32767});
    // A fixed duration that ignores the entry, even an entry of 0.
    row("240", Duration::Seconds240, {240, 240, 240, 240, 240, 240, 240});
}

void ChooserRulesTest::durations()
{
    QFETCH(Duration, rule);
    QFETCH(QList<int>, seconds);
    // Must keep the order and length of the lists in durations_data, because results are matched
    // by index.
    const QList<int> entries{180, 240, 20, 10, 2, 0, 32767};
    for (qsizetype i = 0; i < entries.size(); ++i)
        QVERIFY2(scaleDuration(rule, qint16(entries[i])) == seconds[i], qPrintable(QString::number(entries[i])));
}

// The screen a completed choice opens for Uebungsart 0 to 3, and for values no button writes.
void ChooserRulesTest::targetsByPracticeKind_data()
{
    QTest::addColumn<TestEdition>("edition");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("screens");  // Uebungsart 0, 1, 2, 3, then 4 and -1
    const auto M = TestEdition::Morla99, T = TestEdition::Tibo99;
    // Shared by the buttons that lead to the ordinary quiz. Kinds 4 and -1 fall back to the screen
    // of kind 0.
    const QStringList quiz{"frmRechnen", "frmEinsetzen", "frmEinsetzen2", "frmEinsetzen3", "frmRechnen", "frmRechnen"};
    auto row = [](const char* name, TestEdition e, const QString& chooser, const char* button, QStringList screens) {
        QTest::newRow(name) << e << chooser << QString::fromUtf8(button) << screens;
    };
    const QString op = ChooserScreens::operation, range = ChooserScreens::range, rows = ChooserScreens::row;
    row("M Pimsel", M, op, "BtnPimsel",
        {"frmPimsel", "Pimsel1", "frmEinsetzen", "frmEinsetzen3", "frmPimsel", "frmPimsel"});
    row("M large table", M, op, "BtnGroßes1X1", quiz);
    row("M Nuxel", M, op, "BtnNuxelFort", {"Nuxel", "Nuxel", "Nuxel", "Nuxel", "Nuxel", "Nuxel"});
    // Choosing an operation leads to the range chooser whatever the kind; the kind stays in the
    // state and takes effect at the choice made there.
    row("M operation", M, op, "BtnDiv",
        {"FrmZahlenraum", "FrmZahlenraum", "FrmZahlenraum", "FrmZahlenraum", "FrmZahlenraum", "FrmZahlenraum"});
    row("M rows", M, op, "BtnEinmaleins",
        {"FrmEinmaleins", "FrmEinmaleins", "FrmEinmaleins", "FrmEinmaleins", "FrmEinmaleins", "FrmEinmaleins"});
    row("M range", M, range, "btn50", quiz);
    row("M signed", M, range, "btnminus100",
        {"frmRechnenMinus", "frmRechnenMinus1", "frmRechnenMinus2", "frmRechnenMinus3", "frmRechnenMinus",
         "frmRechnenMinus"});
    row("M signed Pimsel", M, range, "btnminusPimsel",
        {"PimselMinus", "PimselMinus1", "frmRechnenMinus2", "frmRechnenMinus3", "PimselMinus", "PimselMinus"});
    row("M decimals", M, range, "btnDezimalen2",
        {"frmDezimalen", "frmDezimalen", "frmDezimalen", "frmDezimalen", "frmDezimalen", "frmDezimalen"});
    row("M row", M, rows, "BtnMal6789", quiz);
    row("T large table", T, op, "BtnGroßes1x1Nr2", quiz);
    row("T range", T, range, "btn200", quiz);
    row("T row", T, rows, "BtnMal4", quiz);
}

void ChooserRulesTest::targetsByPracticeKind()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    QFETCH(QString, button);
    QFETCH(QStringList, screens);
    // The same order as the screens column. The state is prepared again for each kind, as the
    // click before has already changed it.
    const QList<int> kinds{0, 1, 2, 3, 4, -1};
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        prepareChooserState(QStringLiteral("Plus"), 180, kinds[i]);
        QCOMPARE(click(edition, chooser, button).screen, screens[i]);
        QCOMPARE(int(state().Uebungsart), kinds[i]);  // a choice never changes the practice kind
    }
}

// A fill-in button sets the layout, plays its sound and relabels the fill-in buttons of its
// chooser, read from left to right; the chooser stays.
void ChooserRulesTest::fillInButtons_data()
{
    QTest::addColumn<TestEdition>("edition");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("uebungsart");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QStringList>("captionsLeftToRight");
    const auto M = TestEdition::Morla99, T = TestEdition::Tibo99;
    const QString op = ChooserScreens::operation, range = ChooserScreens::range;
    const QStringList opMorla{"Wähle die Rechnungsart,", "die du üben möchtest!"};
    // In this chooser of Tibo99 the left button takes the second half of the sentence, so the list
    // starts with it.
    const QStringList opTibo{"die du üben möchtest!", "Wähle die Rechnungsart,"};
    const QStringList ranges{"Wähle den", "Zahlenraum", "aus"};
    QTest::newRow("M op (2)") << M << op << "BtnEinsetzen2" << 2 << "Silencer.wav" << opMorla;
    QTest::newRow("M op (3)") << M << op << "BtnEinsetzen3" << 3 << "Silencer.wav" << opMorla;
    // In the Tibo99 rows the number in brackets is the one in the button's caption, while the kind
    // written follows the button's name: the left button, captioned (1), is BtnEinsetzen3 and
    // writes 3.
    QTest::newRow("T op left (1)") << T << op << "BtnEinsetzen3" << 3 << "Silencer.wav" << opTibo;
    QTest::newRow("T op right (3)") << T << op << "BtnEinsetzen2" << 2 << "Silencer.wav" << opTibo;
    // The empty sound means that Morla99's range chooser plays nothing on a fill-in click, unlike
    // its operation chooser.
    QTest::newRow("M range (1)") << M << range << "BtnEinsetzen1" << 1 << "" << ranges;
    QTest::newRow("M range (2)") << M << range << "BtnEinsetzen2" << 2 << "" << ranges;
    QTest::newRow("M range (3)") << M << range << "BtnEinsetzen3" << 3 << "" << ranges;
    QTest::newRow("T range left (1)") << T << range << "BtnEinsetzen3" << 3 << "Silencer.wav" << ranges;
    QTest::newRow("T range middle (2)") << T << range << "BtnEinsetzen1" << 1 << "Silencer.wav" << ranges;
    QTest::newRow("T range right (3)") << T << range << "BtnEinsetzen2" << 2 << "Silencer.wav" << ranges;
}

void ChooserRulesTest::fillInButtons()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    QFETCH(QString, button);
    QFETCH(int, uebungsart);
    QFETCH(QString, sound);
    QFETCH(QStringList, captionsLeftToRight);
    prepareChooserState(QStringLiteral("Plus"), 180, 1);
    const ChooserDecision d = click(edition, chooser, button);
    QCOMPARE(int(state().Uebungsart), uebungsart);
    QCOMPARE(d.sound, sound);
    QVERIFY(d.relabelFillIns);
    // Together these keep the chooser open: it does not close, no other screen is named and the
    // start screen is not asked for.
    QVERIFY(!d.closes && d.screen.isEmpty() && !d.toStartScreen);

    std::vector<const ChooserButton*> fillIns;
    for (const auto& b : chooserTable(edition, chooser).buttons)
        if (b.action == ChooserAction::FillIn) fillIns.push_back(&b);
    // The table's order need not be the order on the screen, so the buttons are sorted by their
    // left edge. Only pointers move; the table itself stays as it is.
    std::sort(fillIns.begin(), fillIns.end(), [](auto* a, auto* b) { return a->place.left < b->place.left; });
    QStringList captions;
    for (auto* b : fillIns) captions << b->captionAfterFillIn;
    QCOMPARE(captions, captionsLeftToRight);
}

// The operation and range choosers' way back ends the fill-in practice; the row chooser's keeps it.
void ChooserRulesTest::backButtons()
{
    for (TestEdition e : {TestEdition::Morla99, TestEdition::Tibo99}) {
        for (const QString& chooser : {ChooserScreens::operation, ChooserScreens::range, ChooserScreens::row}) {
            // Starting from kind 3 makes both outcomes visible: 0 where the way back clears it, 3
            // where it is kept. It has to be set in each pass because the click before may have
            // cleared it.
            prepareChooserState(QStringLiteral("Plus"), 180, 3);
            const ChooserDecision d = click(e, chooser, QStringLiteral("BtnEnde"));
            QVERIFY(d.toStartScreen && d.closes);
            QCOMPARE(int(state().Uebungsart), chooser == ChooserScreens::row ? 3 : 0);
        }
    }
}

// The players the large times table knows, in either edition and with either of Tibo99's two
// buttons: other points per answer and another duration; only "Oida" "Schwindler" changes class.
void ChooserRulesTest::largeTimesTableTestPlayers_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<QString>("klasse");
    // Points 0: the button's own points (3, and 4 on "bis 200"), the start screen's duration.
    QTest::newRow("Oida Schwindler") << "Oida" << "Schwindler" << 10 << 10 << "cheat";
    // The family name is the one that "nobody" has too, so the first name alone decides here.
    QTest::newRow("Test2") << "Test2" << "Ott" << 15 << 20 << "1a";
    QTest::newRow("Test1") << "Test1" << "" << 12 << 10 << "1a";
    QTest::newRow("Virud Testschüler") << "Virud" << "Testschüler" << 12 << 10 << "1a";
    QTest::newRow("Sello Kiesgruber") << "Sello" << "Kiesgruber" << 15 << 10 << "1a";
    QTest::newRow("test") << "test" << "Ott" << 15 << 10 << "1a";
    QTest::newRow("Huppa Testschülerin") << "Huppa" << "Testschülerin" << 12 << 15 << "1a";
    // The first name alone is not enough for this player: with another family name the button's
    // own points and the full 180 seconds remain.
    QTest::newRow("Oida of another family") << "Oida" << "Ott" << 0 << 180 << "1a";
    // Upper and lower case count: "test2" is not "Test2".
    QTest::newRow("Test2 in other case") << "test2" << "Ott" << 0 << 180 << "1a";
    QTest::newRow("nobody") << "Ida" << "Ott" << 0 << 180 << "1a";
}

void ChooserRulesTest::largeTimesTableTestPlayers()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(int, punkte);
    QFETCH(int, dauer);
    QFETCH(QString, klasse);
    const struct {
        TestEdition e;
        const char* button;
        int ownPoints;
    } buttons[] = {{TestEdition::Morla99, "BtnGroßes1X1", 3},
                   {TestEdition::Tibo99, "BtnGroßes1X1", 3},
                   {TestEdition::Tibo99, "BtnGroßes1x1Nr2", 4}};
    for (const auto& b : buttons) {
        prepareChooserState({}, 180, 0);
        // The names go in after the state is prepared and before the click, which reads them for
        // the adjustments and for the title.
        state().Vorname = vorname;
        state().Familienname = familienname;
        click(b.e, ChooserScreens::operation, QString::fromUtf8(b.button));
        // For "nobody" this expects 3, 3 and 4 over the three buttons; for "Test2" it expects 15
        // with each of them.
        QCOMPARE(int(state().PunkteProRechnung), punkte ? punkte : b.ownPoints);
        QCOMPARE(int(state().Spieldauer), dauer);
        QCOMPARE(state().Klasse, klasse);
        // The title names the players as they are: the adjustments change no name.
        QVERIFY(state().Titel.endsWith(vorname + u' ' + familienname));
    }
}

void ChooserRulesTest::whatOnlySomeButtonsWrite()
{
    const auto M = TestEdition::Morla99, T = TestEdition::Tibo99;
    // Only the large times table names its own mode; every other button leaves "Üben".
    for (auto [e, button] : {std::pair{M, "BtnGroßes1X1"}, std::pair{T, "BtnGroßes1X1"}, std::pair{T, "BtnGroßes1x1Nr2"}}) {
        prepareChooserState({}, 180, 0);
        click(e, ChooserScreens::operation, QString::fromUtf8(button));
        QCOMPARE(state().Spielmodus, QStringLiteral("GroßesEinmaleins"));
    }
    for (TestEdition e : {M, T})
        for (const QString& chooser : {ChooserScreens::operation, ChooserScreens::range, ChooserScreens::row})
            for (const auto& b : chooserTable(e, chooser).buttons) {
                // The prefix covers all three large table buttons checked above, in both
                // spellings. Fill-in and back buttons are not skipped and must keep the mode as
                // well.
                if (b.name.startsWith(QStringLiteral("BtnGroßes"))) continue;
                prepareChooserState(QStringLiteral("Plus"), 180, 0);
                ChooserRules::click(b, state());
                QVERIFY2(state().Spielmodus == QStringLiteral("Üben"), qPrintable(b.name));
            }

    // The decimal levels add to the score the decimal quiz reads at its load.
    prepareChooserState(QStringLiteral("Mal"), 180, 0);
    // A start value other than 0 shows that the buttons add and do not set: 5 + 1 is 6, then 6 + 2
    // is 8. The state is not prepared between the two clicks on purpose.
    state().Punkte = 5;
    click(M, ChooserScreens::range, QStringLiteral("btnDezimalen"));
    QCOMPARE(int(state().Punkte), 6);
    click(M, ChooserScreens::range, QStringLiteral("btnDezimalen2"));
    QCOMPARE(int(state().Punkte), 8);

    // A single row names its row; the mixes leave the row of the game before.
    prepareChooserState(QStringLiteral("Plus"), 180, 0);
    click(M, ChooserScreens::row, QStringLiteral("BtnMal8"));
    QCOMPARE(int(state().Einmaleinsreihe), 8);
    // Both mixes run on the state that BtnMal8 left, so the 8 survives only if neither of them
    // writes the row.
    click(M, ChooserScreens::row, QStringLiteral("BtnMal79"));
    click(T, ChooserScreens::row, QStringLiteral("BtnMal6789"));
    QCOMPARE(int(state().Einmaleinsreihe), 8);

    // A Nuxel game after a fill-in layout: Nuxel does not read the layout, and it is still there after.
    prepareChooserState(QStringLiteral("Plus"), 180, 0);
    click(M, ChooserScreens::operation, QStringLiteral("BtnEinsetzen2"));
    QCOMPARE(click(M, ChooserScreens::operation, QStringLiteral("BtnNuxelFort")).sound, QStringLiteral("Trommel.wav"));
    QCOMPARE(int(state().Uebungsart), 2);
}

// Starts at or just under 32767, the largest signed 16-bit value, where a plain sum or product
// would wrap to a negative number.
void ChooserRulesTest::sixteenBitValuesSaturate()
{
    prepareChooserState(QStringLiteral("Plus"), 32767, 0);
    state().PunkteProRechnung = 32767;
    click(TestEdition::Morla99, ChooserScreens::range, QStringLiteral("btn200"));
    QCOMPARE(int(state().PunkteProRechnung), 32767);
    QCOMPARE(int(state().Spieldauer), 32767);
    prepareChooserState(QStringLiteral("Plus"), 32767, 0);
    // This button adds 2, as shown above: 32766 + 2 would be 32768, one too many, so the score
    // stops at 32767.
    state().Punkte = 32766;
    click(TestEdition::Morla99, ChooserScreens::range, QStringLiteral("btnDezimalen2"));
    QCOMPARE(int(state().Punkte), 32767);
    QCOMPARE(int(state().Spieldauer), 32767);
    prepareChooserState({}, 32767, 0);
    click(TestEdition::Tibo99, ChooserScreens::operation, QStringLiteral("BtnMal"));
    // Two thirds, rounded: 65534 / 3 is 21844.67, which gives 21845. The doubled value 65534 is
    // itself too large for 16 bits, so the calculation needs a wider type than the field.
    QCOMPARE(int(state().Spieldauer), 21845);
}

// Names are shown as typed, whatever they hold.
void ChooserRulesTest::namesAreTakenAsTyped()
{
    prepareChooserState(QStringLiteral("Minus"), 180, 0);
    // Braces and markup in a name must come out unchanged: nothing in the name is taken for a mark
    // to fill in, and no HTML is escaped or resolved.
    state().Vorname = QStringLiteral("{D}{V}");
    state().Familienname = QStringLiteral("<b>&amp;</b>");
    click(TestEdition::Morla99, ChooserScreens::range, QStringLiteral("btnminusPimsel"));
    QCOMPARE(state().Titel, QStringLiteral("Pimsel mit negativen Zahlen:  {D}{V} <b>&amp;</b> 120 Sekunden Zeit!"));
    // The state is not prepared again, so this also shows that a new title replaces the old one as
    // a whole. The first title carries the scaled time, 180 to 120; this one names no time.
    click(TestEdition::Morla99, ChooserScreens::row, QStringLiteral("BtnMal2"));
    QCOMPARE(state().Titel, QStringLiteral("{D}{V} <b>&amp;</b> Zweierreihe"));
}

// Every button lies inside its screen and clear of every other control.
void ChooserRulesTest::designsFitTheirScreens_data()
{
    QTest::addColumn<TestEdition>("edition");
    QTest::addColumn<QString>("chooser");
    for (auto [e, name] : {std::pair{TestEdition::Morla99, "Morla99"}, std::pair{TestEdition::Tibo99, "Tibo99"}})
        for (const QString& chooser : {ChooserScreens::operation, ChooserScreens::range, ChooserScreens::row})
            QTest::addRow("%s %s", name, qPrintable(chooser)) << e << chooser;
}

void ChooserRulesTest::designsFitTheirScreens()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    const ChooserTable& t = chooserTable(edition, chooser);
    QCOMPARE(t.screen, chooser);
    const QRect client(0, 0, t.clientWidth, t.clientHeight);
    // Places and client size are compared in the table's own units, so no conversion to pixels is
    // needed.
    auto rect = [](const ChooserPlace& p) { return QRect(p.left, p.top, p.width, p.height); };
    std::vector<std::pair<QString, QRect>> controls;
    // The heading counts as a control only when it has text; otherwise its place is not checked.
    if (!t.headingText.isEmpty()) controls.emplace_back(t.headingName, rect(t.headingPlace));
    for (const auto& b : t.buttons) controls.emplace_back(b.name, rect(b.place));
    QStringList names;
    for (const auto& [name, r] : controls) {
        // Names must be unique before the overlap check below can be relied on: it skips a control
        // by comparing names, so two controls with one name would never be compared with each
        // other.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        // Controls may touch the border or each other. A QRect with left 0 and width 10 covers 0
        // to 9, so a neighbour that starts at 10 does not intersect it.
        QVERIFY2(client.contains(r), qPrintable(name));
        for (const auto& [other, o] : controls)
            if (other != name) QVERIFY2(!r.intersects(o), qPrintable(name + " / " + other));
    }
    // Each chooser needs its way back under this name, which backButtons() looks up.
    QVERIFY(t.button(QStringLiteral("BtnEnde")));
}

QTEST_MAIN(ChooserRulesTest)
#include "test_chooser_rules.moc"
