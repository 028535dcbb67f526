// frmEinsetzen, frmEinsetzen2 and frmEinsetzen3 through their real widgets: where the answer box
// stands in each equation, what the child sees in the four states, the check button and Enter,
// the answers, the third try, the count sounds, help, solution and the mistake count, the yellow
// seconds, the penalty line, the greeting sound, the keys at every moment and the ways out.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "tests/support/click_pointer.h"
#include "tests/support/fill_in_games.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QtTest>

// Plays each of the three fill-in screens as a child would and compares what the widgets, the
// shared game state, the sounds, the message boxes and the opened screens hold afterwards. A test
// creates its TestWorld first, then fills state() and then opens the screen, because loading reads
// the title, the colour and the playing time from there. Scripted numbers wait in a DrawQueue and
// are taken in the order pushed, so they must be queued before the click or answer that draws
// them. Time passes through world.advance() in milliseconds, and a game times out one second after
// its clock shows 0. The metatype declared here lets a layout travel through the data tables.
Q_DECLARE_METATYPE(FillInLayout)

namespace {
using L = FillInLayout;
// The order matters to the data tables: equationOfEachLayout_data takes an entry by row number
// divided by four, and greetingSoundOnHalfTheLoads_data pairs the entries with its list of sounds
// by index.
constexpr FillInLayout allLayouts[] = {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3};

// Expected places are written in twips and converted here, so they can be compared with
// QWidget::geometry(), which is in pixels.
QRect twips(int l, int t, int w, int h) { return Ui::twipsRect(l, t, w, h); }

// Opens the screen and lets its greeting sound draw, so the next draws are the test's.
QuizDriver openScreen(TestWorld& world, FillInLayout layout)
{
    // The caller must have set the game state by now; what is changed after open() comes too late
    // for the values the load takes over.
    QuizDriver quiz(fillInScreenName(layout));
    quiz.open();
    // The greeting falls within these 50 ms. If a test queued its draws before this call, the
    // greeting would take the first of them and the task would get the wrong numbers.
    world.advance(50);
    return quiz;
}

// The draws of one multiplication task at range 100: x then y, each 2..10.
std::vector<double> product(int x, int y) { return {rndFor(9, 2, x), rndFor(9, 2, y)}; }

// A windowed control lies over the whole of `w`.
bool coveredWhole(QWidget* w)
{
    // Both rectangles are mapped to the window, since controls can have different parents and
    // their own coordinates would not compare.
    QWidget* screen = w->window();
    const QRect area(w->mapTo(screen, QPoint(0, 0)), w->size());
    for (QWidget* o : screen->findChildren<QWidget*>()) {
        // A QLabel is itself a QFrame, so this test alone would count labels as windowed; the next
        // line takes them out again.
        const bool windowed = qobject_cast<QAbstractButton*>(o) || qobject_cast<QLineEdit*>(o) || qobject_cast<QFrame*>(o);
        // Ancestors are skipped because a parent contains its child without hiding it. Hidden
        // controls cannot cover anything.
        if (o == w || !windowed || qobject_cast<QLabel*>(o) || !o->isVisible() || o->isAncestorOf(w)) continue;
        // One single control has to contain the whole area and also be painted above it. A partly
        // covered control, or one covered by two neighbours together, still counts as seen.
        if (QRect(o->mapTo(screen, QPoint(0, 0)), o->size()).contains(area) && paintedOver(w, o)) return true;
    }
    return false;
}

// What the child sees of a control: shown, with something to show (a label its text), and not
// lying wholly under a windowed control.
bool seen(const QuizDriver& quiz, const QString& name)
{
    // A label without text counts as not seen even when Qt calls it visible, so a test has to
    // bring text into a label before it expects to see it. Names beginning with Pct are exempt, as
    // they show a picture and have no text.
    QWidget* w = quiz.control(name);
    if (!w->isVisible() || coveredWhole(w)) return false;
    auto* label = qobject_cast<QLabel*>(w);
    return !label || name.startsWith(QStringLiteral("Pct")) || !label->text().isEmpty();
}
}

// Qt Test runs the private slots in this order and feeds each slot from the one with the same name
// plus _data, one run per row. initTestCase runs once before them and cleanup after each run, so
// every test must build its own world and game state.
class FillInScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void equationOfEachLayout_data();
    void equationOfEachLayout();
    void designOfEachLayout_data();
    void designOfEachLayout();
    void visibilityOfTheFourStates();
    void enterAndTheCheckButton();
    void answersReadAsNumbers();
    void thirdTryBoxThenTaskThenCountSound();
    void countFifteenWithTheSilentDraw();
    void greetingSoundOnHalfTheLoads_data();
    void greetingSoundOnHalfTheLoads();
    void helpSolutionAndMistakes();
    void lastSecondsTurnYellow_data();
    void lastSecondsTurnYellow();
    void penaltyAtMinusElevenNotTen();
    void handOverBeforeStartIsViewOnly();
    void keysAtEveryMoment_data();
    void keysAtEveryMoment();
    void ratingSlidesWhileKeysWait();
    void wayBackStopsEverything();
    void eachLayoutLooks_data();
    void eachLayoutLooks();
    void ratingsLook();
};

void FillInScreenTest::initTestCase()
{
    // The evaluation and the start screen are stand-ins here: they record each opening.
    for (const QString name : {QStringLiteral("Auswert"), QStringLiteral("Begrüßung")})
        ScreenRegistry::standIn(name, [name] { return static_cast<Screen*>(new RecordingStandIn(name)); });
}

void FillInScreenTest::cleanup()
{
    // The list of recorded openings outlives a test. Left filled, it would break the next test
    // that expects exactly one opening or none.
    opened().clear();
    // The responders set in the tests capture local variables by reference, and those are gone
    // when cleanup runs. A box opened later would call into dead objects if the responder stayed.
    MessageBox::clearResponder();
}

void FillInScreenTest::equationOfEachLayout_data()
{
    // The column "read" is the whole line with [?] for the answer box, and "expected" is the
    // number that belongs in the box.
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("expected");
    // x = 6 and y = 5 drawn for a sum, 6 and 3 for a product; a subtraction is (x + y) - x = y,
    // a division (x . y) : x = y.
    const QString rows[][3] = {
        {"Plus", "6 + [?] = 11", "5"},  {"Minus", "11 - [?] = 5", "6"},  {"Mal", "6 . [?] = 18", "3"},  {"Division", "18 : [?] = 3", "6"},
        {"Plus", "11 = 6 + [?]", "5"},  {"Minus", "5 = 11 - [?]", "6"},  {"Mal", "18 = 6 . [?]", "3"},  {"Division", "3 = 18 : [?]", "6"},
        {"Plus", "[?] + 6 = 11", "5"},  {"Minus", "[?] - 6 = 5", "11"},  {"Mal", "[?] . 6 = 18", "3"},  {"Division", "[?] : 6 = 3", "18"},
    };
    // The rows stand in groups of four, one group per layout: row 7 gives 7 / 4 = 1, the second
    // layout, with "3 = 18 : [?]". A new row must keep the groups of four complete.
    for (int i = 0; i < 12; ++i)
        QTest::addRow("%s %s", qPrintable(fillInScreenName(allLayouts[i / 4])), qPrintable(rows[i][0]))
            << allLayouts[i / 4] << rows[i][0] << rows[i][1] << rows[i][2];
}

void FillInScreenTest::equationOfEachLayout()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(QString, read);
    QFETCH(QString, expected);
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    state().Rechenart = rechenart;
    const QuizDriver quiz = openScreen(world, layout);
    DrawQueue draws;
    // Sums and differences draw both numbers from 50 values beginning at 5, products and quotients
    // from 9 values beginning at 2. The wrong pair of ranges would turn the same draws into other
    // numbers.
    const bool sum = rechenart == QLatin1String("Plus") || rechenart == QLatin1String("Minus");
    draws.push(sum ? std::vector<double>{rndFor(50, 5, 6), rndFor(50, 5, 5)} : product(6, 3));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(taskLineAsRead(quiz), read);
    QCOMPARE(quiz.expected(), expected);
    QVERIFY(taskHolds(quiz));
    // Typing the expected number and getting two points shows that the screen itself accepts what
    // the table calls the missing number, beyond the text matching.
    quiz.answer(expected);
    QCOMPARE(state().Punkte, qint16(2));
}

void FillInScreenTest::designOfEachLayout_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("banner");
    QTest::addColumn<bool>("extras");
    // The left edge of the box follows the equation: 2040 for the middle place in "6 + [?] = 11",
    // 4320 for the last place in "11 = 6 + [?]" and 240 for the first place in "[?] + 6 = 11".
    QTest::newRow("frmEinsetzen") << L::frmEinsetzen << "Nobe 99 : Anna Muster, 2b (Zeit: 180)" << twips(2040, 1080, 1572, 1128)
                                  << twips(0, 2280, 3972, 2652) << twips(3360, 1200, 4188, 3492) << true;
    QTest::newRow("frmEinsetzen2") << L::frmEinsetzen2 << "Einsetzen: Nobe 99 : Anna Muster, 2b Zeit: 180"
                                   << twips(4320, 1080, 1572, 1128) << twips(-120, 2280, 3972, 2652) << twips(2160, 1200, 4188, 3492)
                                   << false;
    QTest::newRow("frmEinsetzen3") << L::frmEinsetzen3 << "Nobe 99 : Anna Muster, 2b (Zeit: 180)" << twips(240, 1080, 1572, 1128)
                                   << twips(0, 2280, 3972, 2652) << twips(2040, 1200, 4188, 3492) << false;
}

void FillInScreenTest::designOfEachLayout()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, title);
    QFETCH(QRect, box);
    QFETCH(QRect, picture);
    QFETCH(QRect, banner);
    QFETCH(bool, extras);
    TestWorld world;
    QVERIFY(givePencilPicture(world));
    setContestGame(QStringLiteral("Nobe99"));
    // A value other than 0 is needed here; otherwise the later comparison with 0 would pass even
    // if the load left the score alone.
    state().Punkte = 40;  // the previous game's score
    const QuizDriver quiz = openScreen(world, layout);
    QCOMPARE(quiz.screen()->windowTitle(), title);
    QVERIFY(showsPencil(quiz.control(QStringLiteral("BtnStart"))));
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(state().PunkteProRechnung, qint16(2));
    QCOMPARE(quiz.answerBox()->geometry(), box);
    QCOMPARE(quiz.control(QStringLiteral("PctErgebnis"))->geometry(), picture);
    QCOMPARE(quiz.control(QStringLiteral("BtnGeduld"))->geometry(), banner);
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(750, 970, 4630, 1300));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(6739, 1577, 3132, 1346));
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), Ui::colour(state().Farbe));
    QCOMPARE(quiz.picture(), QStringLiteral("Begr1a.gif"));
    // findChild returns null for a name that does not exist, which is the wanted result for these
    // three.
    for (const char* absent : {"pctPunkte", "lblPunkteanzahl", "LblPunkteSchrift"})
        QVERIFY(!quiz.screen()->findChild<QWidget*>(QString::fromLatin1(absent)));
    // The pointer turned into a bool is compared with the column, so one line demands the menu in
    // frmEinsetzen and its absence in the other two.
    QCOMPARE(bool(quiz.screen()->findChild<QMenu*>(QStringLiteral("MnuExtras"))), extras);
    QCOMPARE(bool(quiz.screen()->findChild<QAction*>(QStringLiteral("MnuRichtig"))), extras);
    // The texts and keys of these actions can be asked for only where the menu exists. F11 and F12
    // below belong to all three layouts.
    if (extras) {
        QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuAuswertung"))->text(), QStringLiteral("Ich möchte das Ergebnis eintragen!"));
        QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuAuswertung"))->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuRichtig"))->text(), QStringLiteral("Die richtige Lösung"));
        QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuRichtig"))->shortcut(), QKeySequence(Qt::Key_F1));
    }
    QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuSoundEin"))->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuSoundAus"))->shortcut(), QKeySequence(Qt::Key_F12));
    // Start moves BtnEnde from its wide place of the loaded screen to the smaller one below and
    // changes the picture from the greeting to the input picture.
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(4368, 5096, 3000, 1710));
    QCOMPARE(quiz.picture(), QStringLiteral("eingabe.gif"));
}

// One row per control of the table of states: in which of Loaded, Running, Timed out and Ready
// again the child sees it.
void FillInScreenTest::visibilityOfTheFourStates()
{
    // A letter in seenIn demands that the control is seen in that state, and a missing letter
    // demands that it is not. An empty string therefore means hidden in all four: L loaded, R
    // running, T timed out, A ready again after Neubeginn.
    struct Row {
        const char* control;
        const char* seenIn;  // L, R, T, A
    };
    const Row table[] = {
        {"BtnStart", "LRA"},          {"BtnEnde", "LRTA"},         {"TxtErgebnis", "R"},          {"BtnÜberprüfen", ""},
        {"LblGeheimergebnis", ""},    {"LblDatum", ""},            {"LblZahl1", "R"},             {"LblZahl2", "R"},
        {"LblErgebnis", "R"},         {"LblZeitangabe1", "R"},     {"LblZeit", "R"},              {"LblZeitangabe3", "R"},
        {"LblPunkte1", "R"},          {"LblPunkte", "R"},          {"PctErgebnis", "LR"},         {"LblKommentar3", "R"},
        {"lblKommentar4", "R"},       {"LblRechengeschwindigkeit", "RT"}, {"lblKommentar", "T"},  {"LblKommentar1", "T"},
        {"fmeNeubeginn", "T"},        {"BtnNeubeginn", "T"},       {"lblNeubeginn", "T"},         {"BtnAuswertung", "T"},
        {"BtnMistake", "T"},          {"lblSiegerVorname", "LRT"}, {"lblSiegerFamilienname", "LRT"}, {"lblSiegerKlasse", "LRT"},
        {"lblSiegerPunkte", "T"},     {"lblSiegerPunkte1", "T"},   {"lblSiegerDatum", "T"},       {"BtnGeduld", ""},
    };
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    // The playing time has to be shortened before the load. With 20 seconds the time-out comes
    // after 21.
    state().Spieldauer = 20;
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen);
    QAction* hilfe = quiz.control<QAction>(QStringLiteral("MnuHilfe"));
    // QVERIFY2 and QCOMPARE leave only this lambda when they fail. The test is marked as failed
    // but goes on, so one run can report a failure for several states.
    auto check = [&](char state, bool helpOn) {
        for (const Row& row : table) {
            // The names are read as UTF-8 because some contain umlauts, such as BtnÜberprüfen.
            const QString name = QString::fromUtf8(row.control);
            QVERIFY2(seen(quiz, name) == bool(std::strchr(row.seenIn, state)), qPrintable(name + u' ' + QChar(state)));
        }
        QCOMPARE(hilfe->isEnabled(), helpOn);
    };
    check('L', false);
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(750, 970, 4630, 1300));
    quiz.click(QStringLiteral("BtnStart"));
    // Without a checked answer and a tick, the comment and speed labels would still be empty,
    // seen() would return false for them and the check for R would fail.
    quiz.answer(quiz.expected());  // the lines of a checked answer
    world.advance(1000);           // and the speed of the next tick
    check('R', true);
    QVERIFY(quiz.answerBox()->hasFocus());
    // One second has already passed, so this makes 22 in all, one more than the 21 the time-out
    // needs.
    world.advance(21000);
    check('T', false);
    QVERIFY(quiz.answerBox()->isVisible() && !quiz.answerBox()->isEnabled());  // shown, but under the frame
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerPunkte")), QStringLiteral("2"));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerDatum")), QStringLiteral("17.12.2026 10:00:00"));
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("0"));
    // At the time-out the speed label becomes a wide strip near the bottom, which is why it is
    // still seen in state T.
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(120, 4700, 10000, 400));
    quiz.click(QStringLiteral("BtnNeubeginn"));
    check('A', true);
    QVERIFY(quiz.answerBox()->isEnabled());
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(4368, 5096, 3000, 1710));
    // This place is not quite the one of the loaded screen: 6740 and 1300 here against 6739 and
    // 1346 in designOfEachLayout. The two expectations cannot replace each other.
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(6740, 1577, 3132, 1300));
    QCOMPARE(state().Punkte, qint16(2));  // kept until the next Start
}

void FillInScreenTest::enterAndTheCheckButton()
{
    TestWorld world;
    setContestGame(QStringLiteral("Kimpa99"));
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen3);
    // Until the first character is typed, Enter presses Start, also during the game.
    quiz.key(Qt::Key_Return);
    QVERIFY(quiz.answerBox()->isVisible());
    // The clock is run down and the score set to 7 so that a restart can be noticed. Without both,
    // the values 0 and 180 below would hold even if the second Enter did nothing.
    world.advance(3000);
    state().Punkte = 7;
    quiz.key(Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("180"));
    // Typing shows the check button, deleting hides it; Enter on the empty box checks nothing.
    QTest::keyClicks(quiz.answerBox(), QStringLiteral("4"));
    // The button follows the content of the box at each keystroke, here shown after "4" and hidden
    // again after the Backspace.
    QVERIFY(quiz.control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    QTest::keyClick(quiz.answerBox(), Qt::Key_Backspace);
    QVERIFY(!quiz.control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    QCOMPARE(state().AnzahlFehler, qint16(0));
    QCOMPARE(state().Punkte, qint16(0));
    // A held Enter checks a right answer once.
    QTest::keyClicks(quiz.answerBox(), quiz.expected());
    // The first Enter earns the five points of this game. The other five must neither score again
    // nor count as wrong answers to the task that follows.
    for (int i = 0; i < 6; ++i) QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(5));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    // After the time-out, Neubeginn and Start the box is empty and Enter costs nothing.
    QTest::keyClicks(quiz.answerBox(), QStringLiteral("1"));
    // The "1" typed just before is still unchecked when the 180 seconds end. The next game must
    // not inherit it, or the first Enter there would check it as an answer.
    world.advance(181000);
    quiz.click(QStringLiteral("BtnNeubeginn"));
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(quiz.answerBox()->text().isEmpty());
    QVERIFY(!quiz.control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    // The box has no text, so three presses must leave the mistakes and the score at 0 and open no
    // third-try box.
    for (int i = 0; i < 3; ++i) QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    QCOMPARE(state().AnzahlFehler, qint16(0));
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(world.boxes().isEmpty());
}

void FillInScreenTest::answersReadAsNumbers()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen2);
    DrawQueue draws;
    // Every task: 12 = 2 . [?], the missing number 6.
    for (int i = 0; i < 8; ++i) draws.push(product(2, 6));
    // Start and the six right answers below each begin a task. The queue repeats the same pair of
    // numbers, so 6 stays the right answer throughout that loop.
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("12 = 2 . [?]"));
    // The number at the beginning decides: blanks around it, a leading zero and a decimal .0
    // change nothing, and "6,7" is read as 6 because reading ends at the comma.
    for (const char* right : {"6", "6.0", "06", " 6", "6,7", "6 "}) {
        const qint16 before = state().Punkte;
        quiz.answer(QString::fromLatin1(right));
        QVERIFY2(state().Punkte == before + 2, right);
    }
    // Text without a number and a number too large to hold are ordinary wrong answers: each costs
    // one point and none may stop the game.
    for (const char* wrong : {"7", "x", ".", "99999999999999999999999999999999999999999999999999999999e999"}) {
        const qint16 before = state().Punkte;
        quiz.answer(QString::fromLatin1(wrong));
        QVERIFY2(state().Punkte == before - 1, wrong);
    }
    // Six right answers bring 12 points and four wrong ones take 4, so the label ends at 8. The
    // right answers must not have added to the mistakes.
    QCOMPARE(state().AnzahlFehler, qint16(4));
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QString::number(state().Punkte));
}

void FillInScreenTest::thirdTryBoxThenTaskThenCountSound()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen);
    DrawQueue draws;
    draws.push(product(5, 7));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("5 . [?] = 35"));
    // The records are emptied after Start so that the sound lists below begin with the first wrong
    // answer.
    world.clearRecords();
    quiz.answer(QStringLiteral("5"));
    quiz.answer(QStringLiteral("6"));
    QCOMPARE(world.sounds(), (QStringList{"Aaaah.wav", "ohno.wav"}));
    QCOMPARE(quiz.picture(), QStringLiteral("falsch.wmf"));
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar3")), QStringLiteral("Leider falsch!"));
    QString taskDuringBox;
    QStringList soundsDuringBox;
    // The responder runs while the box is open, which is the one moment to catch the order of
    // events. The old task must still stand and the last sound must not have played yet; after
    // answer() returns, both are already past.
    MessageBox::setResponder([&](const MessageBox::Request&) {
        taskDuringBox = taskLineAsRead(quiz);
        soundsDuringBox = world.sounds();
        return MessageBox::Answer::Ok;
    });
    // These draws are queued only after the first two wrong answers, so that those cannot use them
    // up. The third one takes the single draw first and then the pair for the new task.
    draws.push({rndFor(8, 1, 2)});
    draws.push(product(4, 9));
    quiz.answer(QStringLiteral("8"));
    QCOMPARE(world.boxes(),
             QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre 7 gewesen!"});
    QCOMPARE(taskDuringBox, QStringLiteral("5 . [?] = 35"));
    QCOMPARE(soundsDuringBox, (QStringList{"Aaaah.wav", "ohno.wav", "Ouch.wav"}));
    QCOMPARE(world.sounds(), (QStringList{"Aaaah.wav", "ohno.wav", "Ouch.wav", "turkey.wav"}));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("4 . [?] = 36"));
    QCOMPARE(quiz.picture(), QStringLiteral("eingabe.gif"));
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar3")), QStringLiteral("Leider falsch!"));  // the lines stay
    // Three wrong answers at one point each make -3; the box and the given solution cost nothing
    // more.
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("-3"));
    // Two wrong tries, a right answer, a wrong try: no box, the right answer began a new task.
    quiz.answer(QStringLiteral("1"));
    quiz.answer(QStringLiteral("1"));
    // The right answer starts the count of tries again. There are three wrong answers in this
    // stretch, but two belong to one task and one to the next, so the number of boxes stays at 1.
    quiz.answer(quiz.expected());
    quiz.answer(QStringLiteral("1"));
    QCOMPARE(world.boxes().size(), 1);
}

void FillInScreenTest::countFifteenWithTheSilentDraw()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen);
    quiz.click(QStringLiteral("BtnStart"));
    // Setting the count to 13 lets two wrong answers reach 15, which also avoids the third-try box
    // and its own draws.
    state().AnzahlFehler = 13;
    DrawQueue draws;
    draws.push({rndFor(4, 1, 2)});
    quiz.answer(QStringLiteral("0"));  // the 14th: "ohno.wav"
    world.clearRecords();
    draws.push({rndFor(4, 1, 3)});
    quiz.answer(QStringLiteral("0"));  // the 15th, third draw: silence, no sound again
    // The sound of the 14th answer was cleared from the records, so a repeat of it would show up
    // here as well.
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(state().AnzahlFehler, qint16(15));
    // Silence concerns the sound alone: both answers still count as mistakes and cost one point
    // each.
    QCOMPARE(state().Punkte, qint16(-2));
}

void FillInScreenTest::greetingSoundOnHalfTheLoads_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("sound");
    // The sounds stand in the order of allLayouts. Draws 1 and 3 of the four play the layout's
    // sound, while 2 and 4 leave the expected text empty, which stands for silence.
    const char* greetings[] = {"mbegrü5.wav", "mbegrü4.wav", "lustig1.wav"};
    for (int i = 0; i < 3; ++i)
        for (int r = 1; r <= 4; ++r)
            QTest::addRow("%s r%d", qPrintable(fillInScreenName(allLayouts[i])), r)
                << allLayouts[i] << r << (r % 2 ? QString::fromUtf8(greetings[i]) : QString());
}

void FillInScreenTest::greetingSoundOnHalfTheLoads()
{
    QFETCH(FillInLayout, layout);
    QFETCH(int, draw);
    QFETCH(QString, sound);
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    DrawQueue draws;
    // The draw has to be queued before the screen opens, because the load uses it. This is why the
    // test opens the screen itself and does not call openScreen().
    draws.push({rndFor(4, 1, draw)});
    QuizDriver quiz(fillInScreenName(layout));
    quiz.open();
    world.advance(50);
    QCOMPARE(world.sounds(), sound.isEmpty() ? QStringList{} : QStringList{sound});
    world.clearRecords();
    world.advance(1000);
    quiz.click(QStringLiteral("BtnStart"));  // Start greets with no sound
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(world.sounds().isEmpty());
}

void FillInScreenTest::helpSolutionAndMistakes()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"), QStringLiteral("Morlinde"));
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen);
    QAction* hilfe = quiz.control<QAction>(QStringLiteral("MnuHilfe"));
    hilfe->trigger();  // off before Start
    QVERIFY(world.boxes().isEmpty());
    DrawQueue draws;
    draws.push(product(3, 7));
    quiz.click(QStringLiteral("BtnStart"));
    // Help at 0 costs five points and shows the missing number; at -5 it costs nothing.
    draws.push(product(2, 2));
    // The score goes from 0 to -5, the box names the 7 of 3 . 7, and a new task from the queued
    // pair follows.
    hilfe->trigger();
    QCOMPARE(world.boxes().last(), QStringLiteral("Das richtige Ergebnis lautet 7!"));
    QCOMPARE(state().Punkte, qint16(-5));
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("-5"));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("2 . [?] = 4"));
    hilfe->trigger();
    QCOMPARE(state().Punkte, qint16(-5));
    // The solution: red in the box while its box is open, two points, never below 0.
    QString inTheBox;
    QColor colourInTheBox;
    // The solution stands in the answer box only while its message is open, so text and colour
    // have to be read from inside the responder. Afterwards the box is empty and has its usual
    // colour again.
    MessageBox::setResponder([&](const MessageBox::Request&) {
        inTheBox = quiz.answerBox()->text();
        colourInTheBox = quiz.answerBox()->palette().color(QPalette::Text);
        return MessageBox::Answer::Ok;
    });
    // Leftover draws are dropped so that the next value is surely the one that chooses between the
    // two sentences: 1 gives the warning about the cost, 2 gives "So schaut's aus!".
    draws.clear();
    draws.push({rndFor(2, 1, 1)});
    draws.push(product(4, 5));
    quiz.key(Qt::Key_F1);
    QCOMPARE(world.boxes().last(), QStringLiteral("Achtung, jede Hilfe kostet 2 Punkte!"));
    // The lower limit of 0 also lifts a negative score: -5 less 2 would be -7 and becomes 0. Later
    // 6 less 2 gives 4, where the limit plays no part.
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(colourInTheBox, QColor(Qt::red));
    QVERIFY(!inTheBox.isEmpty());
    QVERIFY(quiz.answerBox()->text().isEmpty());
    QVERIFY(quiz.answerBox()->palette().color(QPalette::Text) != QColor(Qt::red));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("4 . [?] = 20"));
    for (int i = 0; i < 3; ++i) quiz.answer(quiz.expected());
    QCOMPARE(state().Punkte, qint16(6));
    draws.push({rndFor(2, 1, 2)});
    quiz.key(Qt::Key_F1);
    QCOMPARE(world.boxes().last(), QStringLiteral("So schaut's aus!"));
    QCOMPARE(state().Punkte, qint16(4));
    // The count of wrong answers after the time-out, with the greeted child's comment.
    world.advance(181000);
    world.clearRecords();
    quiz.click(QStringLiteral("BtnMistake"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("0 Fehler"));
    QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")), QStringLiteral("Kein einziger Fehler!! Morla, du bist super!!!"));
    QCOMPARE(world.sounds(), QStringList{"yahooc.wav"});
    // The count is changed between two clicks to show what is read anew: the caption and the sound
    // follow the 11, and lblNeubeginn keeps the line of the first click.
    state().AnzahlFehler = 11;
    world.clearRecords();
    quiz.click(QStringLiteral("BtnMistake"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("11 Fehler"));
    QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")), QStringLiteral("Kein einziger Fehler!! Morla, du bist super!!!"));
    QCOMPARE(world.sounds(), QStringList{"Huh.wav"});
}

void FillInScreenTest::lastSecondsTurnYellow_data()
{
    QTest::addColumn<FillInLayout>("layout");
    // True where the answer box and the picture turn yellow together with the background; in the
    // other two layouts they keep the mode colour.
    QTest::addColumn<bool>("boxAndPicture");
    QTest::newRow("frmEinsetzen") << L::frmEinsetzen << true;
    QTest::newRow("frmEinsetzen2") << L::frmEinsetzen2 << false;
    QTest::newRow("frmEinsetzen3") << L::frmEinsetzen3 << false;
}

void FillInScreenTest::lastSecondsTurnYellow()
{
    QFETCH(FillInLayout, layout);
    QFETCH(bool, boxAndPicture);
    TestWorld world;
    setContestGame(QStringLiteral("Kimpa99"));
    state().Spieldauer = 20;
    const QuizDriver quiz = openScreen(world, layout);
    quiz.click(QStringLiteral("BtnStart"));
    QWidget* client = quiz.control(QStringLiteral("client"));
    QWidget* picture = quiz.control(QStringLiteral("PctErgebnis"));
    const QColor mode = Ui::colour(state().Farbe);
    const QColor yellow(Qt::yellow);
    world.clearRecords();
    // The steps add up to the 20 seconds of the game: 14, 1, 1 and 4. The colour is checked on
    // both sides of the change, at 6 and at 5 seconds left.
    world.advance(14000);  // 6 left
    QCOMPARE(client->palette().color(QPalette::Window), mode);
    world.advance(1000);  // 5 left
    QCOMPARE(client->palette().color(QPalette::Window), yellow);
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), boxAndPicture ? yellow : mode);
    QCOMPARE(picture->palette().color(QPalette::Window), boxAndPicture ? yellow : mode);
    world.advance(1000);  // 4 left
    // The records were cleared after Start, so the list also proves that no other sound played up
    // to this second.
    QCOMPARE(world.sounds(), QStringList{"go.wav"});
    world.advance(4000);  // 0: the mode colour, the range in the title; one second later the time-out
    QCOMPARE(client->palette().color(QPalette::Window), mode);
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), mode);
    QCOMPARE(quiz.screen()->windowTitle(), QStringLiteral("Zahlenraum von 1 bis 100: Anna Muster"));
    // Reaching 0 does not end the game yet. The evaluation button must still be hidden here and
    // appear with the next tick.
    QVERIFY(!quiz.visible(QStringLiteral("BtnAuswertung")));
    world.advance(1000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
}

void FillInScreenTest::penaltyAtMinusElevenNotTen()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen3);
    quiz.click(QStringLiteral("BtnStart"));
    // The score is set straight to the edge: one wrong answer makes -10, which only brings the
    // warning line at the next tick, and the second makes -11, which ends the game.
    state().Punkte = -9;
    quiz.answer(QStringLiteral("0"));  // -10 plays on
    world.advance(1000);
    QVERIFY(quiz.screen());
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QStringLiteral("Nicht herumblödeln, du bist bereits im Minusbereich!!"));
    quiz.answer(QStringLiteral("0"));  // -11
    // The answer itself does not close the screen; the tick one second later does.
    QVERIFY(quiz.screen());
    world.advance(1000);
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("frmEnde")));
    QVERIFY(opened().empty());
    QCOMPARE(state().Punkte, qint16(-11));
}

// F4 before Start hands over the score the load set to 0: the evaluation only shows the lists.
void FillInScreenTest::handOverBeforeStartIsViewOnly()
{
    TestWorld world;
    setContestGame(QStringLiteral("Kimpa99"));
    state().Punkte = 57;  // left by the game before
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen);
    quiz.key(Qt::Key_F4);
    // The waiting banner shows first and the change of screen follows a moment later, so the
    // banner has to be checked before time moves on.
    QVERIFY(quiz.visible(QStringLiteral("BtnGeduld")));
    world.advance(10);
    QVERIFY(!quiz.screen());
    QCOMPARE(opened().size(), size_t(1));
    // The recorded opening carries the game state of that moment. The 57 from before must not
    // arrive there as a result.
    QCOMPARE(opened().front().state.Punkte, qint16(0));
    QCOMPARE(opened().front().state.Titel, QStringLiteral("Auswertung: Kimpa 99 : Anna Muster, 2b"));
}

void FillInScreenTest::keysAtEveryMoment_data()
{
    QTest::addColumn<FillInLayout>("layout");
    for (const L layout : allLayouts) QTest::newRow(qPrintable(fillInScreenName(layout))) << layout;
}

// F1, F4, F11 and F12 before Start, during the game, after the time-out and after Neubeginn; F4
// and the evaluation button, also clicked twice, hand over exactly once.
void FillInScreenTest::keysAtEveryMoment()
{
    QFETCH(FillInLayout, layout);
    // Only this layout has the menu behind F1 and F4, so the expected scores, boxes and hand-overs
    // below split on it.
    const bool extras = layout == L::frmEinsetzen;
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    state().Spieldauer = 10;
    const QuizDriver quiz = openScreen(world, layout);
    auto functionKeys = [&] {
        // The sequence switches the sound on, off and on again, so it ends with "play" and the
        // later steps start from the same setting. F1 comes last because it can open a box and
        // change the score.
        for (const Qt::Key k : {Qt::Key_F11, Qt::Key_F12, Qt::Key_F11, Qt::Key_F1}) quiz.key(k);
        QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    };
    functionKeys();  // the solution only pays during a game
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(world.boxes().isEmpty());
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    functionKeys();
    // The right answer brought 2 points. With the menu, F1 shows the solution for 2 and leaves 0;
    // without it, F1 does nothing and the 2 remain.
    QCOMPARE(state().Punkte, qint16(extras ? 0 : 2));
    QCOMPARE(world.boxes().size(), extras ? 1 : 0);
    world.advance(11000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    functionKeys();
    quiz.click(QStringLiteral("BtnNeubeginn"));
    functionKeys();
    // The number of boxes has not grown since the game, so F1 was without effect both after the
    // time-out and after Neubeginn.
    QCOMPARE(world.boxes().size(), extras ? 1 : 0);
    quiz.key(Qt::Key_F4);
    world.advance(10);
    QCOMPARE(bool(quiz.screen()), !extras);
    if (quiz.screen()) {  // no extras menu: the button after the next game, clicked twice
        quiz.click(QStringLiteral("BtnStart"));
        quiz.answer(quiz.expected());
        world.advance(11000);
        // The double click and the single click after it come before time moves on, while the
        // hand-over is still waiting. They must not queue a second one.
        QTest::mouseDClick(quiz.control<QPushButton>(QStringLiteral("BtnAuswertung")), Qt::LeftButton);
        quiz.click(QStringLiteral("BtnAuswertung"));
        world.advance(10);
        QVERIFY(!quiz.screen());
    }
    QCOMPARE(opened().size(), size_t(1));
    QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
    // The layouts without the menu have played a second game by now. Start put the score back to
    // 0, so one right answer gives 2 again and not 4.
    QCOMPARE(opened().front().state.Punkte, qint16(extras ? 0 : 2));  // frmEinsetzen: after the solution, 0
    QCOMPARE(opened().front().state.Uebungsart, qint16(0));
    // A second hand-over that was merely delayed would have come within these five seconds.
    world.advance(5000);
    QCOMPARE(opened().size(), size_t(1));
}

void FillInScreenTest::ratingSlidesWhileKeysWait()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"), QStringLiteral("Morlinde"));
    // Set before the load, this makes two right answers worth 200 points together, a score high
    // enough for the praise that slides.
    state().PunkteProRechnung = 99;
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen3);
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    quiz.answer(quiz.expected());
    QCOMPARE(state().Punkte, qint16(200));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Morla, du bist super!!"));
    // This brings the clock to 0 but not to the time-out, so the keys can be prepared before the
    // slide begins with the next second.
    world.advance(180000);
    pressKeysDuringTheSlides(quiz);
    world.clearRecords();
    world.advance(1000);  // the time-out with the praise that slides
    checkSlidPraise(quiz, world.sounds(), QStringLiteral("Morlinde, du bist super! 200 Punkte!!!!"));
    // Keys still waiting from the slide are delivered here. The checks after it show that they
    // neither restarted the game nor checked an answer.
    QCoreApplication::processEvents();
    QCOMPARE(state().Punkte, qint16(200));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    QVERIFY(world.boxes().isEmpty());
}

void FillInScreenTest::wayBackStopsEverything()
{
    TestWorld world;
    setContestGame(QStringLiteral("Nobe99"));
    // A value other than 0 is needed so that the check after leaving shows a real reset.
    state().Uebungsart = 2;
    const QuizDriver quiz = openScreen(world, L::frmEinsetzen2);
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    // A box of the help holds the clock.
    MessageBox::setResponder([&](const MessageBox::Request&) {
        // Five seconds pass while the box is open. The label must still read 180 afterwards, so
        // the clock did not tick behind the box.
        world.advance(5000);
        return MessageBox::Answer::Ok;
    });
    quiz.trigger(QStringLiteral("MnuHilfe"));
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("180"));
    world.clearRecords();
    quiz.key(Qt::Key_Escape);
    QCOMPARE(world.sounds(), QStringList{"Jewsharp.wav"});
    QVERIFY(!quiz.screen());
    QCOMPARE(state().Uebungsart, qint16(0));
    // The right answer gave 2 points and the help took 5.
    QCOMPARE(state().Punkte, qint16(-3));  // kept, nothing stored
    world.clearRecords();
    // This is longer than the whole game of 180 seconds. A timer still running would warn or end
    // the game in that time, which would add a sound or a second opening.
    world.advance(200000);  // no timer of the closed screen runs
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(opened().size(), size_t(1));
    QCOMPARE(opened().front().screen, QStringLiteral("Begrüßung"));
}

void FillInScreenTest::eachLayoutLooks_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QList<double>>("widest");  // the draws of the widest task
    // Range 200: 109 + 109 = 218; the large times table: 20 . 20 = 400.
    const QList<double> sum{rndFor(100, 10, 109), rndFor(100, 10, 109)};
    // Unlike product(), these two values are not x and y. After a first draw of 2 out of 1..2, the
    // single 20, the top of 2..20, serves as both factors of 400.
    const QList<double> square{rndFor(2, 1, 2), rndFor(19, 2, 20)};
    QTest::newRow("frmEinsetzen") << L::frmEinsetzen << "Minus" << 200 << sum;
    QTest::newRow("frmEinsetzen2") << L::frmEinsetzen2 << "Mal" << 400 << square;
    QTest::newRow("frmEinsetzen3") << L::frmEinsetzen3 << "Plus" << 200 << sum;
}

// Every text fits its control at each moment of a game, with the widest tasks; QUIZ_SHOTS=<folder>
// saves the moments as pictures.
void FillInScreenTest::eachLayoutLooks()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QList<double>, widest);
    TestWorld world;
    // Long names and a long description go into the route on purpose, so that the title and the
    // name labels are measured near their limits.
    const PracticeRoute route{QStringLiteral("Einsetzen"), rechenart, 0, zahlenraum, 3, 180, QStringLiteral("&HFF8080"),
                              QStringLiteral("fortgeschrittene"), QStringLiteral("1 bis 200, Subtraktion, %1 %2"), 1};
    setPracticeRoute(route, QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"));
    state().Klasse = QStringLiteral("4c");
    const QString name = fillInScreenName(layout);
    Look look;
    const QuizDriver quiz = openScreen(world, layout);
    look.moment(name + QStringLiteral("-geladen"), name);
    DrawQueue draws;
    draws.push(std::vector<double>(widest.begin(), widest.end()));
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(taskHolds(quiz));
    look.moment(name + QStringLiteral("-start"), name);
    quiz.answer(quiz.expected());
    look.moment(name + QStringLiteral("-richtig-gerechnet"), name);
    lookThroughAGame(quiz, look, world, name, quiz.expected());
    // No time is advanced after this click. The hand-over is still waiting, so the banner can be
    // looked at before the screen closes.
    quiz.click(QStringLiteral("BtnAuswertung"));
    look.moment(name + QStringLiteral("-geduld"), name);
}

// The times sign of frmEinsetzen, the smiley row of a small range and the praise of a large one.
void FillInScreenTest::ratingsLook()
{
    TestWorld world;
    Look look;
    setContestGame(QStringLiteral("Nobe99"), QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    state().Spieldauer = 20;
    // Not const as in the other tests, because the same driver is pointed at a second screen
    // further down.
    QuizDriver quiz = openScreen(world, L::frmEinsetzen);
    DrawQueue draws;
    draws.push(product(10, 10));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("10 . [?] = 100"));
    look.moment(QStringLiteral("frmEinsetzen-mal"), quiz.name());
    // The right answer adds 2 and makes exactly 300, the score whose comment is checked after the
    // time-out.
    state().Punkte = 298;
    quiz.answer(quiz.expected());
    world.advance(21000);
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")), QStringLiteral("Du bist ein Nachwuchstalent!!"));
    look.moment(QStringLiteral("frmEinsetzen-nachwuchstalent"), quiz.name());
    quiz.key(Qt::Key_Escape);
    // The queue lives on into the second game, so what the first one left over must go before new
    // tasks are drawn.
    draws.clear();
    const PracticeRoute pimsel{QStringLiteral("Einsetzen"), QStringLiteral("Plus"), 0, 10, 2, 20, state().Farben[1],
                               QStringLiteral("pimsel"), QStringLiteral("Pimsel: %1 %2"), 3};
    setPracticeRoute(pimsel, QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"));
    quiz = openScreen(world, L::frmEinsetzen3);
    quiz.click(QStringLiteral("BtnStart"));
    // Four right answers end as twelve letters J in groups of five, 5 + 5 + 2, which is three for
    // each task. symbolText() turns the expected letters into the form the label holds.
    for (int i = 0; i < 4; ++i) quiz.answer(quiz.expected());
    world.advance(21000);
    QCOMPARE(quiz.control<QLabel>(QStringLiteral("LblKommentar1"))->text(), Ui::symbolText(QStringLiteral("JJJJJ JJJJJ JJ")));
    look.moment(QStringLiteral("frmEinsetzen3-smileys"), quiz.name());
}

// The macro supplies main() with a QApplication, which widgets need. The .moc include below is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(FillInScreenTest)
#include "test_fill_in_screen.moc"
