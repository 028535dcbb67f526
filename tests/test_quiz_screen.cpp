// frmRechnen and frmEnde through their real widgets: a game of "Nopp" typed at the keyboard, the
// menus and function keys in every state, the clock in manual time, the penalty screen.
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "quiz/rules/task_row.h"
#include "quiz/screens/quiz_screen.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The drivers hold a screen's name, not the screen itself, so one constant object serves all
// tests, and its screen() comes back empty once the screen has closed. Both are built before main
// runs, thus before QTEST_MAIN makes the application, so their constructors must not touch
// widgets.
const QuizDriver quiz(QStringLiteral("frmRechnen"));
const QuizDriver penalty(QStringLiteral("frmEnde"));

// Expected places are written as left, top, width and height in twips, never as two corners, and
// are turned into a QRect only here.
QRect twips(int l, int t, int w, int h) { return Ui::twipsRect(l, t, w, h); }

// Draws the same equation every time.
struct OneEquation : EquationSource {
    // The four values are first operand, sign, second operand and result. Nothing checks here that
    // they agree, so a test must pass an equation that is true.
    Equation e;
    explicit OneEquation(Equation equation) : e(equation) {}
    // The request is ignored and the optional is always filled, so neither the number range in the
    // state nor the number of tasks already drawn changes what is asked.
    std::optional<Equation> next(const TaskRequest&) override { return e; }
};
}

// Qt Test runs the private slots one after another, and a slot ending in _data supplies the rows
// for the slot of the same name. Each test first makes a TestWorld, then fills the shared state(),
// and only then opens a screen, because loading reads that state and resets part of it. Time moves
// only through world.advance(), in milliseconds, so a game of 240 seconds takes no real waiting.
class QuizScreenTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheGameAndResetsTheScore();
    void rightAnswersByKeyboard();
    void heldEnterChecksOnce();
    void wrongAnswersAndTheThirdTry();
    void clockHoldsWhileABoxIsOpen();
    void clockTicksToTheTimeOut();
    void lastSecondsTurnYellow();
    void penaltyScreenBelowMinusTen();
    void helpCostsFivePoints();
    void solutionKeyOnlyDuringAGame();
    void handOverByF4_data();
    void handOverByF4();
    void handOverButtonAfterTheGame();
    void ratingSlidesAndKeysDuringThem();
    void mistakeButtonAndNeubeginn();
    void startDuringAGameStartsAfresh();
    void backButtonAndSoundSwitch();
    void penaltyScreenTexts();
    void penaltyScreenWayBackAndEnd();
    void partsOfAnotherShapeOnTheScreen();
    void layoutWithoutOptionalControls_data();
    void layoutWithoutOptionalControls();
};

// Checks the screen between loading and Start: title, hidden controls, a score back at zero and a
// greeting that is played later by a timer.
void QuizScreenTest::loadShowsTheGameAndResetsTheScore()
{
    TestWorld world;
    setNoppGame();
    // A score other than 0 has to be there before the screen opens, otherwise the later check for
    // 0 would pass even if loading never reset it.
    state().Punkte = 57;
    // The draw is fixed before opening, so that the greeting expected below is the same in each
    // run.
    Random::setScript({0.0});
    Screen* s = quiz.open();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("NOPP: Das kleine 1 X 1 Anna Muster :   (Zeit: 240)"));
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(!quiz.control(QStringLiteral("BtnMistake"))->isVisible());
    QVERIFY(!quiz.control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(750, 970, 4630, 1300));
    QCOMPARE(quiz.control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("Begr1a.gif"));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerVorname")), QStringLiteral("Anna"));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerKlasse")), QStringLiteral("3b"));
    QVERIFY(!quiz.control(QStringLiteral("lblSiegerPunkte"))->isVisible());
    QVERIFY(!quiz.answerBox()->isVisible());
    // Until a task is set, the hidden result holds only its own control name as text, so it can't
    // be read as a solution.
    QCOMPARE(quiz.text(QStringLiteral("LblGeheimergebnis")), QStringLiteral("Geheimergebnis"));
    // Loading itself plays nothing. The greeting comes from a timer that has run by 50 ms, which
    // other tests must bear in mind when they compare recorded sounds.
    QVERIFY(world.sounds().isEmpty());
    world.advance(50);
    QCOMPARE(world.sounds(), QStringList{"mbegrü3.wav"});
    world.advance(5000);
    QCOMPARE(world.sounds().size(), 1);  // once
}

// Plays three right answers and compares the driver's expected result with a product worked out
// from the two visible labels, so an error in the hidden result would show.
void QuizScreenTest::rightAnswersByKeyboard()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.key(Qt::Key_Return);  // Enter presses Start until something is typed
    QVERIFY(quiz.answerBox()->isVisible());
    QVERIFY(quiz.answerBox()->hasFocus());
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("240"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(4368, 5096, 3000, 1710));
    QCOMPARE(quiz.control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("eingabe.gif"));
    // Drops what was recorded up to Start, so the list compared after the loop holds only the
    // sounds of the three answers.
    world.clearRecords();
    for (int i = 1; i <= 3; ++i) {
        // Nopp asks the small times table: a . b = with both factors 2 to 10.
        const int a = quiz.text(QStringLiteral("LblZahl1")).toInt();
        // The second label also carries a space and the equals sign: "7 =" loses its last two
        // characters and becomes "7". Without the cut, toInt() would fail and give 0.
        const int b = quiz.text(QStringLiteral("LblZahl2")).chopped(2).toInt();
        QVERIFY(a >= 2 && a <= 10 && b >= 2 && b <= 10);
        QVERIFY(quiz.control(QStringLiteral("LblMal"))->isVisible());
        QVERIFY(!quiz.control(QStringLiteral("LblRechnung"))->isVisible());
        QCOMPARE(quiz.expected(), QString::number(a * b));
        quiz.answer(QString::number(a * b));
        QCOMPARE(state().Punkte, qint16(i));
        QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QString::number(i));
    }
    QCOMPARE(world.sounds(), (QStringList{"Wow.wav", "Wow.wav"}));  // at 1 and 2, not at 3
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar3")), QStringLiteral("Richtig gerechnet!!"));
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar4")), QStringLiteral("Weiter so!"));
    QCOMPARE(quiz.control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("schwein.wmf"));
    // The score bar grows upwards from a fixed foot. At 3 points it is 90 twips high and starts at
    // 6704, so its lower edge is at 6704 + 90 = 6794.
    QCOMPARE(quiz.control(QStringLiteral("pctPunkte"))->geometry(), twips(11340, 6794 - 90, 300, 90));
    QVERIFY(quiz.answerBox()->text().isEmpty());
    QVERIFY(!quiz.control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    world.advance(4000);  // the praise goes 4 s after the last right answer
    QVERIFY(!quiz.control(QStringLiteral("PctErgebnis"))->isVisible());
    QVERIFY(quiz.text(QStringLiteral("LblKommentar3")).isEmpty());
}

// A right answer empties the box at once, and an empty box is not checked. These two rules
// together keep a held Enter from scoring twice or counting errors.
void QuizScreenTest::heldEnterChecksOnce()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    const QString task = quiz.text(QStringLiteral("LblZahl1")) + quiz.text(QStringLiteral("LblZahl2"));
    quiz.answerBox()->setFocus();
    QTest::keyClicks(quiz.answerBox(), quiz.expected());
    // The first Return scores the point. The other five meet an empty box, so the score stays 1
    // and the error count 0.
    for (int i = 0; i < 6; ++i) QTest::keyClick(quiz.answerBox(), Qt::Key_Return);  // a held key repeats
    QCOMPARE(state().Punkte, qint16(1));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    // An empty box checks nothing; typing and deleting shows and hides the check button.
    QTest::keyClicks(quiz.answerBox(), QStringLiteral("4"));
    QVERIFY(quiz.control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    QTest::keyClick(quiz.answerBox(), Qt::Key_Backspace);
    QVERIFY(!quiz.control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(1));
    Q_UNUSED(task);
}

// Follows one task through three wrong tries, each costing a point, up to the box that gives the
// solution and the change to a new task.
void QuizScreenTest::wrongAnswersAndTheThirdTry()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    const QString first = quiz.text(QStringLiteral("LblZahl1")) + quiz.text(QStringLiteral("LblZahl2"));
    // Has to be read now: the third wrong try sets a new task, and expected() would then give the
    // result of that one.
    const QString solution = quiz.expected();
    world.clearRecords();
    quiz.answer(QStringLiteral("abc"));  // no digit: wrong
    QCOMPARE(state().Punkte, qint16(-1));
    QCOMPARE(state().AnzahlFehler, qint16(1));
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar3")), QStringLiteral("Leider falsch!"));
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar4")), QStringLiteral("Probier's noch einmal!"));
    QCOMPARE(quiz.control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("falsch.wmf"));
    QCOMPARE(quiz.text(QStringLiteral("LblZahl1")) + quiz.text(QStringLiteral("LblZahl2")), first);  // the task stays
    // 300 nines fit no integer type but still fit a double, while the 1e999 used for the third try
    // exceeds a double too. Both have to count as plain wrong answers.
    quiz.answer(QString(300, u'9'));  // too large to be right
    QCOMPARE(world.sounds(), (QStringList{"Aaaah.wav", "ohno.wav"}));
    QVERIFY(world.boxes().isEmpty());
    // Set just before the third try, so the draws made while the task changes are fixed, but not
    // those of the first two tries.
    Random::setScript({0.99});
    quiz.answer(QStringLiteral("1e999"));
    QCOMPARE(world.boxes(), QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre " +
                                        solution + " gewesen!"});
    QCOMPARE(world.sounds().last(), QStringLiteral("steam.wav"));  // the third wrong answer has no count sound
    QCOMPARE(quiz.control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("eingabe.gif"));
    // Three wrong answers at one point each give -3, so showing the solution in the box costs
    // nothing extra.
    QCOMPARE(state().Punkte, qint16(-3));
    // The bar can't show a score below zero and is hidden, while the label goes on showing the
    // number with its sign.
    QVERIFY(!quiz.control(QStringLiteral("pctPunkte"))->isVisible());
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("-3"));
    // Two more wrong tries on the new task show no box: the count started again.
    quiz.answer(QStringLiteral("x"));
    quiz.answer(QStringLiteral("x"));
    QCOMPARE(world.boxes().size(), 1);
    QCOMPARE(world.sounds().last(), QStringLiteral("Hupe2.wav"));  // the fifth: the fourth of four
    // The script is set on Random as a whole and not on this test, so the normal draws are put
    // back by hand.
    Random::useDefault();
}

// Guards against a tick running inside an open message box. With the score already at -11, such a
// tick would swap the quiz for the penalty screen while the quiz's own answer handler was still at
// work.
void QuizScreenTest::clockHoldsWhileABoxIsOpen()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    // Set after Start, because Start puts the score back to 0. Three wrong answers then lead from
    // -8 to -11, one below the limit.
    state().Punkte = -8;
    // The child waits 5 s in front of the third-try box: no tick runs meanwhile.
    QString timeDuringBox;
    // The responder takes the place of the child in front of the box and runs inside the third
    // quiz.answer() call. If the clock went on during its 5 seconds, the label would read 235
    // instead of 240.
    MessageBox::setResponder([&](const MessageBox::Request&) {
        world.advance(5000);
        timeDuringBox = quiz.text(QStringLiteral("LblZeit"));
        return MessageBox::Answer::Ok;
    });
    quiz.answer(QStringLiteral("x"));
    quiz.answer(QStringLiteral("x"));
    quiz.answer(QStringLiteral("x"));  // -11 now, and the box is open
    QCOMPARE(timeDuringBox, QStringLiteral("240"));
    QCOMPARE(state().Punkte, qint16(-11));
    QVERIFY(quiz.screen());  // no tick closed the screen under its own handler
    QVERIFY(!quiz.expected().isEmpty());
    world.advance(1000);  // the next tick finds the penalty
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("frmEnde")));
}

// Walks a whole game of 240 seconds. The clock reads 0 after second 240, but the game ends only
// with second 241, which is why other tests advance by 241000 to reach the time-out.
void QuizScreenTest::clockTicksToTheTimeOut()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    quiz.answer(quiz.expected());
    // Both answers were given without time passing, so after the first second the speed is 2 tasks
    // in 1 second, or 2 * 60 = 120 a minute.
    world.advance(1000);
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("239"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Es geht los, Anna !"));
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")),
             QStringLiteral("Super Rechengeschwindigkeit: 120 Rechnungen pro Minute"));
    world.advance(10000);
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Start"));
    // 1 + 10 + 228 = 239 seconds have passed by now, and 240 - 239 leaves 1.
    world.advance(228000);  // 1 left
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("1"));
    world.advance(1000);  // 0 stands for one second
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("0"));
    QVERIFY(quiz.answerBox()->isEnabled());
    QVERIFY(!quiz.control(QStringLiteral("fmeNeubeginn"))->isVisible());
    // Cleared right before the last tick, so the empty list further down shows that the time-out
    // with 2 points plays no sound of its own.
    world.clearRecords();
    world.advance(1000);  // the time-out
    QVERIFY(!quiz.answerBox()->isEnabled());
    QVERIFY(quiz.control(QStringLiteral("fmeNeubeginn"))->isVisible());
    QVERIFY(quiz.control(QStringLiteral("BtnAuswertung"))->isVisible());
    QVERIFY(quiz.control(QStringLiteral("BtnMistake"))->isVisible());
    QVERIFY(!quiz.control(QStringLiteral("BtnStart"))->isVisible());
    QVERIFY(!quiz.control(QStringLiteral("LblZeitangabe1"))->isVisible());
    QVERIFY(!quiz.control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")), QStringLiteral("Anna, die Zeit ist aus, du hast 2 Punkte"));
    // The blank after the closing bracket belongs to the expected text.
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar1")),
             QStringLiteral("(Du brauchst aber mindestens 60 Punkte, um ein Plus zu bekommen!) "));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerPunkte")), QStringLiteral("2"));
    QVERIFY(quiz.control(QStringLiteral("lblSiegerDatum"))->isVisible());
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(120, 4700, 10000, 400));
    QVERIFY(world.sounds().isEmpty());
    world.advance(5000);
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("0"));  // the clock is off
}

// Uses a game of 20 seconds to reach the warning colour quickly: yellow from 5 seconds left, and
// the game's own colour again when the clock shows 0, one second before the time-out.
void QuizScreenTest::lastSecondsTurnYellow()
{
    TestWorld world;
    setNoppGame();
    state().Spieldauer = 20;
    quiz.open();
    // The greeting has to be over before the records are cleared. Otherwise it would turn up in
    // the list that may hold only go.wav.
    world.advance(50);  // the greeting sound
    quiz.click(QStringLiteral("BtnStart"));
    QWidget* client = quiz.control(QStringLiteral("client"));
    const QColor mode = Ui::colour(state().Farbe);
    world.clearRecords();
    // 20 - 14 = 6 seconds left, the last moment still in the normal colour.
    world.advance(14000);  // 6 left
    QCOMPARE(client->palette().color(QPalette::Window), mode);
    world.advance(1000);  // 5 left
    QCOMPARE(client->palette().color(QPalette::Window), QColor(Qt::yellow));
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), QColor(Qt::yellow));
    world.advance(1000);  // 4 left
    QCOMPARE(world.sounds(), QStringList{"go.wav"});
    world.advance(4000);  // 0
    QCOMPARE(client->palette().color(QPalette::Window), mode);
}

// Pins the limit: -10 still plays on and -11 leads to the penalty screen. A wrong answer only
// lowers the score, and it is the next tick that compares it and changes the screen.
void QuizScreenTest::penaltyScreenBelowMinusTen()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    state().Punkte = -9;
    // 0 is wrong for any task here, since the smallest product is 2 * 2 = 4.
    quiz.answer(QStringLiteral("0"));  // -10 plays on
    world.advance(1000);
    QVERIFY(quiz.screen());
    quiz.answer(QStringLiteral("0"));  // -11
    world.advance(1000);
    QVERIFY(!quiz.screen());
    Screen* ende = ScreenRegistry::find(QStringLiteral("frmEnde"));
    QVERIFY(ende);
    // The text names the minus points without a sign, so a score of -11 is shown as 11.
    QCOMPARE(penalty.control<QLabel>(QStringLiteral("LblPunkte"))->text(),
             QStringLiteral("Du hast schon 11 Minuspunkte! Willst du nicht lieber richtig rechnen?"));
}

// Help from the menu shows the solution for 5 points and works only while a game runs.
void QuizScreenTest::helpCostsFivePoints()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    // Triggering a disabled QAction emits nothing, so this goes the same way as a click on a grey
    // menu entry.
    quiz.control<QAction>(QStringLiteral("MnuHilfe"))->trigger();  // off before Start
    QVERIFY(world.boxes().isEmpty());
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(quiz.control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    quiz.answer(quiz.expected());
    quiz.answer(quiz.expected());
    quiz.answer(quiz.expected());
    const QString solution = quiz.expected();
    quiz.control<QAction>(QStringLiteral("MnuHilfe"))->trigger();
    // Three right answers gave 3 points, and 3 - 5 = -2: the cost may take the score below zero.
    QCOMPARE(state().Punkte, qint16(-2));
    QCOMPARE(world.boxes(), QStringList{"Das richtige Ergebnis lautet " + solution + "!"});
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("-2"));
    // A second request changes nothing. If it were charged again, the score would be -7. Help
    // isn't counted as an error either.
    quiz.control<QAction>(QStringLiteral("MnuHilfe"))->trigger();
    QCOMPARE(state().Punkte, qint16(-2));
    QCOMPARE(state().AnzahlFehler, qint16(0));
}

// F1 has to cost points only while a task is open. The test tries it before Start, during the
// game, after the time-out and after Neubeginn.
void QuizScreenTest::solutionKeyOnlyDuringAGame()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.key(Qt::Key_F1);  // before Start: nothing
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(world.boxes().isEmpty());
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 5; ++i) quiz.answer(quiz.expected());
    const QString solution = quiz.expected();
    QString shownInBox;
    QColor colourInBox;
    // The solution stands in the answer box only while the warning is open, so it has to be read
    // from inside the responder. Afterwards the box is empty and its text no longer red.
    MessageBox::setResponder([&](const MessageBox::Request&) {
        shownInBox = quiz.answerBox()->text();
        colourInBox = quiz.answerBox()->palette().color(QPalette::Text);
        return MessageBox::Answer::Ok;
    });
    Random::setScript({0.0});
    quiz.key(Qt::Key_F1);
    QCOMPARE(world.boxes(), QStringList{"Achtung, jede Hilfe kostet 2 Punkte!"});
    QCOMPARE(shownInBox, solution);
    QCOMPARE(colourInBox, QColor(Qt::red));
    // Five right answers less the 2 points for the key: 5 - 2 = 3.
    QCOMPARE(state().Punkte, qint16(3));
    QVERIFY(quiz.answerBox()->text().isEmpty());
    QVERIFY(quiz.expected() != QString() && quiz.answerBox()->palette().color(QPalette::Text) != QColor(Qt::red));
    Random::useDefault();
    // After the time-out F1 no longer touches the score.
    world.advance(241000);
    // A score well above zero makes any wrongful deduction visible, both here and after Neubeginn.
    state().Punkte = 40;
    quiz.key(Qt::Key_F1);
    QCOMPARE(state().Punkte, qint16(40));
    QCOMPARE(world.boxes().size(), 1);
    quiz.click(QStringLiteral("BtnNeubeginn"));
    quiz.key(Qt::Key_F1);
    QCOMPARE(state().Punkte, qint16(40));
}

// One row for each state the screen can be in, with the score the hand-over must keep. The first
// row expects 0, because loading clears the 99 that the test sets beforehand.
void QuizScreenTest::handOverByF4_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("punkte");
    QTest::newRow("before Start") << "loaded" << 0;
    QTest::newRow("during the game") << "running" << 2;
    QTest::newRow("after the time-out") << "timedOut" << 2;
    QTest::newRow("after Neubeginn") << "ready" << 2;
}

// F4 must hand over from any phase with the same title and colour in the state, and with the score
// as it stood at that moment.
void QuizScreenTest::handOverByF4()
{
    QFETCH(QString, phase);
    QFETCH(int, punkte);
    TestWorld world;
    setNoppGame();
    state().Punkte = 99;  // left by an earlier game
    quiz.open();
    // The two answers are given in all phases but the first, so the later rows expect 2 points.
    if (phase != QStringLiteral("loaded")) {
        quiz.click(QStringLiteral("BtnStart"));
        quiz.answer(quiz.expected());
        quiz.answer(quiz.expected());
    }
    if (phase == QStringLiteral("timedOut") || phase == QStringLiteral("ready")) world.advance(241000);
    if (phase == QStringLiteral("ready")) quiz.click(QStringLiteral("BtnNeubeginn"));
    // The key at first only shows BtnGeduld. The screen closes from a timer within the next 10 ms,
    // so it must still exist right after the key.
    quiz.key(Qt::Key_F4);
    QVERIFY(quiz.control(QStringLiteral("BtnGeduld"))->isVisible());
    QVERIFY(quiz.screen());
    world.advance(10);
    QVERIFY(!quiz.screen());
    QCOMPARE(state().Punkte, qint16(punkte));
    QCOMPARE(state().Titel, QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(state().Farbe, QStringLiteral("&HFFC0C0"));
    // The evaluation opens, or, while it is not part of the program, the start screen.
    const QString next = ScreenRegistry::has(QStringLiteral("Auswert")) ? QStringLiteral("Auswert") : QStringLiteral("Begrüßung");
    // If not even the start screen is registered, there is nothing to look for and the check is
    // left out.
    if (ScreenRegistry::has(next)) QVERIFY(ScreenRegistry::find(next));
}

void QuizScreenTest::handOverButtonAfterTheGame()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.advance(241000);
    quiz.click(QStringLiteral("BtnAuswertung"));
    quiz.click(QStringLiteral("BtnAuswertung"));  // a second click during the wait: still one hand-over
    world.advance(10);
    QVERIFY(!quiz.screen());
    QCOMPARE(state().Titel, QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(state().Punkte, qint16(1));
}

// Checks the praise for a high score. The points for each task are raised to 100, so that two
// answers give 200 without a long game.
void QuizScreenTest::ratingSlidesAndKeysDuringThem()
{
    TestWorld world;
    setNoppGame(QStringLiteral("Morlinde"));
    state().PunkteProRechnung = 100;
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    quiz.answer(quiz.expected());
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Morla, du bist super!!"));
    world.advance(1000);  // the next tick writes its own caption over the praise
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Es geht los, Morlinde !"));
    // 240 seconds have now passed and the clock shows 0, so the next second brings the time-out
    // and with it the slides.
    world.advance(239000);
    // Keys pressed while the rating slides wait until it is done, and then change nothing.
    pressKeysDuringTheSlides(quiz);
    world.clearRecords();
    world.advance(1000);
    checkSlidPraise(quiz, world.sounds(), QStringLiteral("Morlinde, du bist super! 200 Punkte!!!!"));
    // Delivers events that are still queued, so a late key would have its effect before the score,
    // the boxes and the screen are checked.
    QCoreApplication::processEvents();
    QCOMPARE(state().Punkte, qint16(200));
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(quiz.screen());
}

// One wrong and one right answer give an error count of 1 and a score of -1 + 1 = 0, which
// Neubeginn must keep until the next Start.
void QuizScreenTest::mistakeButtonAndNeubeginn()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("Wie viele Fehler habe ich gemacht?"));
    quiz.answer(QStringLiteral("x"));
    quiz.answer(quiz.expected());
    world.advance(241000);
    world.clearRecords();
    quiz.click(QStringLiteral("BtnMistake"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("1 Fehler"));
    QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")), QStringLiteral("Anna, du hast nur einen Fehler gemacht!"));
    QCOMPARE(world.sounds(), QStringList{"Trommel.wav"});
    quiz.click(QStringLiteral("BtnNeubeginn"));
    QVERIFY(quiz.control(QStringLiteral("BtnStart"))->isVisible());
    QVERIFY(!quiz.answerBox()->isVisible());
    QVERIFY(quiz.answerBox()->isEnabled());
    QVERIFY(!quiz.control(QStringLiteral("fmeNeubeginn"))->isVisible());
    QVERIFY(!quiz.control(QStringLiteral("LblZahl1"))->isVisible());
    QVERIFY(!quiz.control(QStringLiteral("lblSiegerVorname"))->isVisible());
    // The menu entry is enabled here although no game runs, unlike after loading, where it is off
    // until the first Start.
    QVERIFY(quiz.control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QVERIFY(quiz.text(QStringLiteral("LblZeit")).isEmpty());
    // The button keeps the place it got at Start and doesn't go back to the one it has after
    // loading.
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(4368, 5096, 3000, 1710));
    QCOMPARE(state().Punkte, qint16(0));  // nothing is stored, the score stays
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(quiz.answerBox()->isVisible());
    quiz.answer(quiz.expected());
    QCOMPARE(state().Punkte, qint16(1));
    QCOMPARE(state().AnzahlFehler, qint16(0));
}

// Start in the middle of a game must clear score and errors, refill the clock and note a new start
// time, 30 seconds after the first.
void QuizScreenTest::startDuringAGameStartsAfresh()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    quiz.answer(QStringLiteral("x"));
    world.advance(30000);
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("240"));
    QCOMPARE(state().Startzeit, QDateTime(QDate(2026, 12, 17), QTime(10, 0, 30)));
    // One second takes off exactly 1. If the clock of the first game were still running beside the
    // new one, the label would already be lower.
    world.advance(1000);
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("239"));
}

// F12 and F11 switch the sound command kept in the state, and Escape leaves the screen through the
// back button without touching the score.
void QuizScreenTest::backButtonAndSoundSwitch()
{
    TestWorld world;
    setNoppGame();
    quiz.open();
    quiz.key(Qt::Key_F12);
    QCOMPARE(state().SoundBefehl, QStringLiteral("stop"));
    // Recorded entries end with a bar and the command, so switching off must itself reach the
    // player as "stop" and not merely change the state.
    QVERIFY(SoundPlayer::recorded().last().endsWith(QStringLiteral("|stop")));
    quiz.key(Qt::Key_F11);
    QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.clearRecords();
    quiz.key(Qt::Key_Escape);  // the back button
    QCOMPARE(world.sounds(), QStringList{"Jewsharp.wav"});
    QVERIFY(!quiz.screen());
    QCOMPARE(state().Punkte, qint16(1));
}

// Opens the penalty screen directly, without a quiz before it, so the name, score and sound
// command that it uses are set by hand.
void QuizScreenTest::penaltyScreenTexts()
{
    TestWorld world;
    state().Vorname = QStringLiteral("Anna");
    state().Punkte = -12;
    state().SoundBefehl = QStringLiteral("play");
    // Fixed before the screen is shown, so that whatever it draws while loading is the same in
    // each run.
    Random::setScript({0.3});
    Screen* ende = ScreenRegistry::show(QStringLiteral("frmEnde"));
    QCOMPARE(ende->windowTitle(), QStringLiteral("Bitte richtig rechnen und nicht die Tastatur ruinieren!"));
    QCOMPARE(penalty.control<QLabel>(QStringLiteral("LblAufWiedersehen"))->text(),
             QStringLiteral("Anna, willst du wirklich die Tastatur ruinieren?"));
    QCOMPARE(penalty.control<QLabel>(QStringLiteral("LblPunkte"))->text(),
             QStringLiteral("Du hast schon 12 Minuspunkte! Willst du nicht lieber richtig rechnen?"));
    world.advance(50);
    QCOMPARE(world.sounds(), QStringList{"boo.wav"});
    world.advance(1000);
    QCOMPARE(world.sounds().size(), 1);
    // An Enter still held from the quiz presses the button that does nothing.
    for (int i = 0; i < 5; ++i) QTest::keyClick(ende, Qt::Key_Return);
    // Compares the pointer, so a screen that was closed and opened again under the same name would
    // not pass.
    QCOMPARE(ScreenRegistry::find(QStringLiteral("frmEnde")), ende);
    QCOMPARE(state().Punkte, qint16(-12));
    Random::useDefault();
}

// The two buttons differ in what they keep: the way back sets the score to 0, while ending the
// program closes the quiz as well and leaves the score at -11.
void QuizScreenTest::penaltyScreenWayBackAndEnd()
{
    TestWorld world;
    state().Punkte = -11;
    Screen* ende = ScreenRegistry::show(QStringLiteral("frmEnde"));
    QTest::mouseClick(penalty.control<QPushButton>(QStringLiteral("BtnZurückzumHauptmenü")), Qt::LeftButton);
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmEnde")));
    // Gives timers that are already due their turn before the next screens open.
    world.advance(1);
    ScreenRegistry::show(QStringLiteral("frmRechnen"));
    // Set again only after the quiz has opened, since loading it puts the score to 0.
    state().Punkte = -11;
    ende = ScreenRegistry::show(QStringLiteral("frmEnde"));
    QTest::mouseClick(penalty.control<QPushButton>(QStringLiteral("BtnEnde")), Qt::LeftButton);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmEnde")));
    QVERIFY(!quiz.screen());  // the whole program ends
    QCOMPARE(state().Punkte, qint16(-11));
}

void QuizScreenTest::partsOfAnotherShapeOnTheScreen()
{
    // A signed fill-in row with smiley rows, and a title at 0: the screen draws what the parts say.
    TestWorld world;
    setNoppGame();
    state().Zahlenraum = 10;
    state().Spieldauer = 2;
    QuizProfile profile = referenceQuizProfile();
    using T = EquationTerm;
    // Zahl2 shows the result and the second operand is asked, so -5 + (-5) = -10 appears as "(-5)"
    // and "(-10)", and the hidden answer is -5 without brackets. Designated initialisers must
    // follow the order in which TaskRow declares its members.
    const TaskRow row{.zahl2 = T::Result, .asked = T::B, .afterZahl2 = QString(), .equalsSign = QStringLiteral("="),
                      .bracketNegatives = true, .smileys = SmileyRows{T::A, T::Result, false}};
    profile.tasks = std::make_shared<RowTasks>(std::make_shared<OneEquation>(Equation{-5, TaskSign::Plus, -5, -10}), row);
    profile.hooks.titleAtZero = rangeTitleAtZero(RangeFrom::MinusN);
    QuizLayout layout = referenceQuizLayout();
    // The places for both smiley rows are added here, because the reference quiz has no such
    // labels.
    layout.places[QStringLiteral("LblSmiley1")] = {120, 2280, 2292, 972};
    layout.places[QStringLiteral("LblSmiley2")] = {5040, 2160, 4692, 852};
    // Built by hand and not through the registry, so formLoad() has to be called before show(). It
    // is declared after the world and so is destroyed before it.
    auto screen = std::make_unique<QuizScreen>(QStringLiteral("PimselMinus1"), profile, layout);
    // Finds a label by its object name. A missing one gives a null pointer, so the checks below
    // rely on the labels being there.
    auto label = [&](const char* name) { return screen->findChild<QLabel*>(QString::fromLatin1(name)); };
    screen->formLoad();
    screen->show();
    QVERIFY(!label("LblSmiley1")->isVisible());
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("BtnStart")), Qt::LeftButton);
    QCOMPARE(label("LblZahl1")->text(), QStringLiteral("(-5)"));
    QCOMPARE(label("LblZahl2")->text(), QStringLiteral("(-10)"));
    QCOMPARE(label("LblErgebnis")->text(), QStringLiteral("="));
    QCOMPARE(label("LblGeheimergebnis")->text(), QStringLiteral("-5"));
    // One sign for each unit of the absolute value, with a gap after five: -5 gives LLLLL and -10
    // gives LLLLL LLLLL. symbolText() then turns the letters into the characters shown.
    QCOMPARE(label("LblSmiley1")->text(), Ui::symbolText(QStringLiteral("LLLLL")));
    QCOMPARE(label("LblSmiley2")->text(), Ui::symbolText(QStringLiteral("LLLLL LLLLL")));
    QVERIFY(label("LblSmiley2")->isVisible());
    QCOMPARE(label("LblSmiley1")->font().family(), QStringLiteral("DejaVu Sans"));
    // The game lasts 2 seconds, so the clock reads 0 now. The range in the title comes from
    // Zahlenraum, 10, taken from -10 to 10.
    world.advance(2000);  // the clock shows 0
    QCOMPARE(screen->windowTitle(), QStringLiteral("Zahlenraum von -10 bis 10: Anna Muster"));
    world.advance(1000);  // the time-out
    QVERIFY(!label("LblSmiley1")->isVisible());
    // The reference quiz has no smiley rows.
    quiz.open();
    QVERIFY(!quiz.screen()->findChild<QLabel*>(QStringLiteral("LblSmiley1")));
}

// Each row lists the controls to leave out, first one at a time and then all three together, as a
// fault might show only in combination.
void QuizScreenTest::layoutWithoutOptionalControls_data()
{
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("no hidden result") << QStringList{QStringLiteral("LblGeheimergebnis")};
    QTest::newRow("no date") << QStringList{QStringLiteral("LblDatum")};
    QTest::newRow("no start button") << QStringList{QStringLiteral("BtnStart")};
    QTest::newRow("none of the three")
        << QStringList{QStringLiteral("LblGeheimergebnis"), QStringLiteral("LblDatum"), QStringLiteral("BtnStart")};
}

void QuizScreenTest::layoutWithoutOptionalControls()
{
    // A layout may leave out the hidden result, the date and the start button, even one that asks
    // for the pencil pointer over the start button: the screen is built and loads, and with a
    // start button a whole game runs.
    QFETCH(QStringList, absent);
    TestWorld world;
    setNoppGame();
    state().Spieldauer = 2;
    QuizProfile profile = referenceQuizProfile();
    // With a default TaskRow the result is asked, so 3 + 4 is answered with 7. As the source
    // repeats its equation, the answer is known without reading a label.
    profile.tasks = std::make_shared<RowTasks>(std::make_shared<OneEquation>(Equation{3, TaskSign::Plus, 4, 7}), TaskRow{});
    QuizLayout layout = referenceQuizLayout();
    layout.absent << absent;
    layout.startButtonPointer = true;
    auto screen = std::make_unique<QuizScreen>(QStringLiteral("frmOhneTeile"), profile, layout);
    // Checked before loading, so that a control left out is known to be missing from the built
    // screen. The message names the control that was found after all.
    for (const QString& name : absent) QVERIFY2(!screen->findChild<QWidget*>(name), qPrintable(name));
    screen->formLoad();
    screen->show();
    auto* answer = screen->findChild<QLineEdit*>(QStringLiteral("TxtErgebnis"));
    auto* start = screen->findChild<QPushButton*>(QStringLiteral("BtnStart"));
    // Without the button no game can begin. Enter must then do nothing, and the answer box must
    // stay hidden.
    if (!start) {
        QTest::keyClick(screen.get(), Qt::Key_Return);  // no start button for Enter to press
        QVERIFY(!answer->isVisible());
        return;
    }
    // Qt sets this attribute when a widget is given a cursor of its own, so it shows that the
    // pointer was set without comparing its picture.
    QVERIFY(start->testAttribute(Qt::WA_SetCursor));
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::keyClicks(answer, QStringLiteral("7"));
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(1));
    // Two seconds take the clock to 0, and the third brings the time-out.
    world.advance(3000);  // the time-out
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("BtnAuswertung"))->isVisible());
}

QTEST_MAIN(QuizScreenTest)
#include "test_quiz_screen.moc"
