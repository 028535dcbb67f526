// FrmBinomische through its real widgets: the two games of "Wendo 99" (click one of four
// answers, +4/-8, stop below -20) and "Welo 99" (type the answer, +8/-1, stop below -10, the
// solution box at the third miss), the clock and time-out with its rating, the hand-over, the
// way back, a question bank that cannot be used, and bad input. The screens the quiz hands over
// to are stand-ins that record the game state they find.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "quiz/screens/frm_binomische.h"
#include "tests/support/binomial_bank.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {
// Counts as right only while the fixture's first question is on view, so the tests that type it
// script a first draw of 0.0. The ² is part of the text; a plain 2 in its place is a miss.
const QString kRight = QStringLiteral("x²+2x+1");  // the answer to the fixture's first question

// Gives null once the quiz has closed, which is how the tests see that a hand-over or the way back
// is complete. After that, a pointer kept from openQuiz must not be used any more.
FrmBinomische* quiz() { return ScreenRegistry::findAs<FrmBinomische>(QStringLiteral("FrmBinomische")); }

// Opens the quiz for a mode key; the fixture bank lies beside the program unless `withBank` is false.
FrmBinomische* openQuiz(const QString& spielmodus, bool withBank = true)
{
    // The mode key has to be in place before show(), because the screen has already chosen its
    // game, captions and start button by the time show() returns.
    setBinomialGame(spielmodus);
    // A bank that already lies there is kept, so a test can write its own rows before it opens the
    // quiz, as drawsAmongTheRowsThatExist does. With `withBank` false nothing is written and the
    // quiz meets whatever the test has left at that path, or no file at all.
    if (withBank && !QFile::exists(programBankPath())) writeBank(programBankPath(), fixtureRows());
    auto* s = dynamic_cast<FrmBinomische*>(ScreenRegistry::show(QStringLiteral("FrmBinomische")));
    // Keyboard focus exists only in the active window. Without this, focusWidget() could be null,
    // the hasFocus() checks would fail and pressEnter would send its key to the screen instead of
    // the focused control.
    if (s) QApplication::setActiveWindow(s);
    return s;
}

void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A click on an answer label, delivered also when the label is hidden (as a stray click would be).
void clickLabel(QLabel* l)
{
    // sendEvent hands the events straight to the label, without looking for the visible widget
    // under the mouse, so a hidden label gets them too. It returns after delivery and takes no
    // ownership, which is why both events can live on the stack. The release names the left button
    // as its cause but lists no button as still held.
    const QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, l->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, l->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l, &press);
    QApplication::sendEvent(l, &release);
}

// The label offering the right or a wrong answer to the question on view.
QLabel* rightLabel(FrmBinomische* s)
{
    // Searches by text, since the position of the right answer depends on the question drawn. A
    // question must be on view, because question() is dereferenced; look the label up again after
    // a right answer, which may bring another question.
    for (QLabel* l : s->lblA)
        if (l->text() == s->quiz().question()->antwort) return l;
    return nullptr;
}
QLabel* wrongLabel(FrmBinomische* s)
{
    // Takes the first label whose text differs from the answer, so the same question gives the
    // same wrong label again. Null would mean that all four labels show the right answer.
    for (QLabel* l : s->lblA)
        if (l->text() != s->quiz().question()->antwort) return l;
    return nullptr;
}

void typeAnswer(FrmBinomische* s, const QString& text)
{
    s->txtAntwort->setFocus();
    QTest::keyClicks(s->txtAntwort, text);
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
}

void pressEnter(FrmBinomische* s)
{
    // The key goes where a real keyboard would send it, to the focused widget, and to the screen
    // if nothing has the focus. What Enter does therefore depends on the focus and the default
    // button the quiz has set, and that is what the callers test.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : s;
    QTest::keyClick(target, Qt::Key_Return);
}

qint16 punkte() { return state().Punkte; }
int beeps() { return int(SoundPlayer::recorded().count(QStringLiteral("|beep"))); }
QRect twips(int left, int top, int width, int height) { return Ui::twipsRect(left, top, width, height); }
}

// Each test builds its own TestWorld, opens the quiz through openQuiz and drives it by keys,
// clicks and world.advance(), which moves the clock and the timers on by milliseconds without
// waiting. The results are read from the widgets, from quiz() for phase and misses, from state()
// for the shared game values and from opened() for the screens that followed. A script for Random
// must be set before Start, as the first question is drawn there.
class BinomialScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init before each test function and again for each data row. The list of opened
    // screens outlives a single test, so without clearing it the checks for exactly one opened
    // screen would count those of earlier tests.
    void init() { opened().clear(); }
    void loadShowsTheGameOfTheModeKey_data();
    void loadShowsTheGameOfTheModeKey();
    void multipleChoiceScoresAndStopsBelowMinus20();
    void typedGameStartsWithTheBoxAndScores();
    void typedAnswersAreCheckedExactly_data();
    void typedAnswersAreCheckedExactly();
    void emptyBoxIsNeverChecked_data();
    void emptyBoxIsNeverChecked();
    void thirdMissShowsTheSolutionWhileTheClockHolds();
    void typedGameStopsBelowMinus10();
    void enterHeldDown();
    void timeOutRatesAndHandsOver_data();
    void timeOutRatesAndHandsOver();
    void neuanfangStartsAFreshGame();
    void theWayBack();
    void unusableBankLeavesOnlyTheWayBack_data();
    void unusableBankLeavesOnlyTheWayBack();
    void drawsAmongTheRowsThatExist();
};

void BinomialScreenTest::initTestCase()
{
    // Registered once for the whole run. The inner lambda is called later, when the quiz hands
    // over, so it holds its own copy of the name; the loop variable is gone by then. The cast
    // makes the lambda's return type Screen* instead of the derived class.
    for (const QString name : {QStringLiteral("Auswert"), QStringLiteral("Begrüßung")})
        ScreenRegistry::standIn(name, [name] { return static_cast<Screen*>(new RecordingStandIn(name)); });
}

void BinomialScreenTest::loadShowsTheGameOfTheModeKey_data()
{
    // The rows below stream plain literals into QString columns. This works because QTestData
    // turns a const char* into a QString; the columns must stay QString for it.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("help");
    QTest::newRow("Wendo99") << "Wendo99" << "Binomische Formeln 4 u and me! Klicke das richtige Ergebnis an!  Anna Muster"
                             << "wendo"
                             << "Hier geht es um die binomischen Formeln! Du bekommst jeweils 4 Möglichkeiten geboten. "
                                "Suche dir davon die richtige Antwort aus und klicke sie an. Für jede richtige Lösung "
                                "bekommst du 4 Punkte! Für jede falsche Lösung werden dir 8 Punkte abgezogen! Wenn du 60 "
                                "Punkte erreichst, bekommst du ein Plus! (Wenn du noch in der 60-ger Liga bist!)";
    QTest::newRow("Welo99") << "Welo99" << "Binomische Formeln 4 u and me!  Anna Muster" << "welo"
                            << "Hier geht es um die binomischen Formeln! Du musst das Ergebnis selber ausfüllen. 'Hoch "
                               "zwei' schreibt man, indem man 'ALT GR' und '2' gleichzeitig drückt! Für jede richtige "
                               "Antwort bekommst du 8 Punkte, für eine falsche Antwort wird dir aber nur 1 Punkt "
                               "abgezogen! Wenn du 60 Punkte erreichst, bekommst du ein Plus! (Wenn du noch in der 60-ger "
                               "Liga bist!)";
}

void BinomialScreenTest::loadShowsTheGameOfTheModeKey()
{
    QFETCH(QString, mode);
    QFETCH(QString, caption);
    QFETCH(QString, liste);
    QFETCH(QString, help);
    TestWorld world;
    FrmBinomische* s = openQuiz(mode);
    QVERIFY(s);
    // One flag steers all the expectations that differ between the games. Exactly one of the two
    // start buttons may be visible, since each starts its own game.
    const bool choices = mode == u"Wendo99";
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(state().Liste, liste);
    QCOMPARE(s->BtnStart1->isVisible(), choices);
    QCOMPARE(s->BtnStart2->isVisible(), !choices);
    QCOMPARE((choices ? s->BtnStart1 : s->BtnStart2)->text(), QStringLiteral("Start"));
    QCOMPARE(s->LblKommentar1->text(), help);
    QCOMPARE(s->LblKommentar1->geometry(), twips(1000, 1000, 6000, 5000));
    QVERIFY(s->LblKommentar1->isVisible());
    // isHidden() asks whether the widget itself was hidden, while !isVisible() would also hold if
    // merely its parent were not shown. The object name in the message tells which of the many
    // widgets failed.
    for (QWidget* w : std::initializer_list<QWidget*>{s->pctBild, s->BtnÜberprüfen, s->txtAntwort, s->txtFrage, s->BtnAuswertung,
                                                      s->LblZeitangabe1, s->LblZeitangabe, s->LblZeitangabe3, s->LblPunkte,
                                                      s->LblFrage, s->lblKommentar, s->BtnEnd, s->BtnGeduld, s->lblA[0],
                                                      s->lblA[1], s->lblA[2], s->lblA[3]})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // An empty list of boxes means that the fixture bank was read without complaint; an unusable
    // bank reports itself in a box while the screen loads.
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(!s->timer(QStringLiteral("TmrZeit"))->isEnabled());
    // A click on an answer before the start counts for nothing.
    clickLabel(s->lblA[0]);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Loaded);
    QCOMPARE(punkte(), qint16(0));
    QVERIFY(s->pctBild->isHidden());
    // Enter presses the start button.
    pressEnter(s);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);
    QCOMPARE(s->quiz().game(), std::optional(choices ? BinomialGame::MultipleChoice : BinomialGame::Typed));
}

void BinomialScreenTest::multipleChoiceScoresAndStopsBelowMinus20()
{
    TestWorld world;
    Random::setScript({0.0});  // always the first question: a right answer may bring it back
    FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"));
    QVERIFY(s);
    // Five seconds pass before Start, so that the later comparison of Startzeit with Clock::now()
    // can tell the moment of the start from the moment the screen was loaded.
    world.advance(5000);
    click(s->BtnStart1);
    QCOMPARE(s->windowTitle(), QStringLiteral("Anna Muster, klicke das richtige Ergebnis an!"));
    QCOMPARE(s->BtnStart1->text(), QStringLiteral("Neuanfang"));
    QCOMPARE(s->LblFrage->text(), QStringLiteral("(x+1)² = ?"));
    QStringList offered;
    for (QLabel* l : s->lblA) {
        QVERIFY(l->isVisible());
        offered << l->text();
    }
    // Fixes the order of the answers, on which the clicks below rely: lblA[0] is right and lblA[1]
    // to lblA[3] are wrong for as long as this question is on view.
    QCOMPARE(offered, (QStringList{"x²+2x+1", "x²+1", "x²+x+1", "2x+2"}));
    QVERIFY(s->LblFrage->isVisible() && s->txtFrage->isHidden() && s->txtAntwort->isHidden());
    QCOMPARE(s->LblPunkte->text(), QStringLiteral("0 Punkte"));
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("180"));
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Klicke die richtige Antwort an!"));
    QVERIFY(s->lblKommentar->isVisible() && s->BtnEnd->isVisible() && s->LblKommentar1->isHidden());
    QCOMPARE(state().Startzeit, Clock::now());
    // No default button while the answers are clicked.
    pressEnter(s);
    QCOMPARE(punkte(), qint16(0));

    // Right: +4, praise and picture for a second, the way back hidden meanwhile.
    clickLabel(s->lblA[0]);
    QCOMPARE(punkte(), qint16(4));
    QCOMPARE(s->LblPunkte->text(), QStringLiteral("4 Punkte"));
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Richtig!! Weiter so!!"));
    QCOMPARE(s->pctBild->property("picture").toString(), QStringLiteral("gut.gif"));
    QVERIFY(s->pctBild->isVisible() && s->BtnEnd->isHidden());
    QCOMPARE(s->LblFrage->text(), QStringLiteral("(x+1)² = ?"));  // drawn again
    // The praise lasts one second of the test clock. The way back returns with the same tick that
    // takes the picture and the message away.
    world.advance(1000);
    QVERIFY(s->pctBild->isHidden() && s->lblKommentar->isHidden() && s->BtnEnd->isVisible());

    // Wrong at 4 points leaves -4; the question stays for another try.
    clickLabel(s->lblA[3]);
    QCOMPARE(punkte(), qint16(-4));
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Leider falsch!"));
    QCOMPARE(s->lblKommentar->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(s->pctBild->property("picture").toString(), QStringLiteral("schlecht.gif"));
    // Two more misses in the same second, so clicks count while the last message is still on view.
    // From -4 the score goes to -12 and then to -20, exactly on the limit: the game ends below
    // -20, not at it.
    clickLabel(s->lblA[1]);
    QCOMPARE(punkte(), qint16(-12));
    clickLabel(s->lblA[2]);
    QCOMPARE(punkte(), qint16(-20));  // -20 plays on
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);
    QVERIFY(s->lblA[0]->isVisible() && s->timer(QStringLiteral("TmrZeit"))->isEnabled());
    // Ordinary misses are silent; the beep belongs to the stop, so the count must still be 0 here
    // and 1 after the next miss.
    QCOMPARE(beeps(), 0);

    clickLabel(s->lblA[1]);  // -28 stops
    QCOMPARE(punkte(), qint16(-28));
    QCOMPARE(beeps(), 1);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Stopped);
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Du sollst rechnen und nicht tippen und gewinnen!"));
    QCOMPARE(s->lblKommentar->font().pointSizeF(), 48.0);
    QCOMPARE(s->lblKommentar->geometry(), twips(20, 20, 7600, 10000));
    QCOMPARE(s->lblKommentar->palette().color(QPalette::Window), QColor(Qt::yellow));
    for (QWidget* w : std::initializer_list<QWidget*>{s->pctBild, s->LblZeitangabe1, s->LblZeitangabe, s->LblZeitangabe3,
                                                      s->BtnStart1, s->BtnStart2, s->lblA[0], s->lblA[1], s->lblA[2], s->lblA[3]})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(s->BtnEnd->isVisible());
    QCOMPARE(s->BtnEnd->geometry().topLeft(), twips(4440, 5280, 0, 0).topLeft());
    QVERIFY(!s->timer(QStringLiteral("TmrZeit"))->isEnabled() && !s->timer(QStringLiteral("TmrKommentar"))->isEnabled());
    // Nothing more happens: no clicks, no Enter on the screen, no time-out.
    clickLabel(s->lblA[0]);
    // Sent to the screen itself and not through pressEnter, because the focus is already on BtnEnd
    // and Enter there would leave the quiz.
    QTest::keyClick(s, Qt::Key_Return);
    // 200 seconds are more than the 181 a whole game takes, so a clock that had survived the stop
    // would have timed out and shown BtnAuswertung by now.
    world.advance(200000);
    QCOMPARE(punkte(), qint16(-28));
    QVERIFY(s->BtnAuswertung->isHidden() && s->lblKommentar->isVisible());
    QCOMPARE(beeps(), 1);

    // The only way on has the focus: Enter takes it.
    QCOMPARE(QApplication::focusWidget(), s->BtnEnd);
    pressEnter(s);
    // Runs what is due without moving the clock on. The change of screen is complete only after
    // this, so the checks for it come later and `s` is not used again.
    world.advance(0);
    QCOMPARE(punkte(), qint16(-28));
    QVERIFY(!quiz());
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Begrüßung"));
    QVERIFY(world.boxes().isEmpty());
}

void BinomialScreenTest::typedGameStartsWithTheBoxAndScores()
{
    TestWorld world;
    Random::setScript({0.0});
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    QVERIFY(s);
    click(s->BtnStart2);
    QCOMPARE(s->windowTitle(), QStringLiteral("Anna Muster, tippe das richtige Ergebnis ein. Hoch 2 Schreibt man mit ALT GR und 2!"));
    QCOMPARE(s->BtnStart2->text(), QStringLiteral("Neuanfang"));
    // The focus matters as much as the visibility: the child is to type at once, without clicking
    // into the box first.
    QVERIFY(s->txtFrage->isVisible() && s->txtAntwort->isVisible() && s->txtAntwort->hasFocus());
    QVERIFY(s->txtFrage->isReadOnly());
    QCOMPARE(s->txtFrage->text(), QStringLiteral("(x+1)² = ?"));
    QVERIFY(s->txtAntwort->text().isEmpty());
    // The box is empty, so the check button waits hidden for the first character.
    QVERIFY(s->BtnÜberprüfen->isHidden());
    QVERIFY(s->LblFrage->isHidden() && s->lblA[0]->isHidden() && s->BtnStart1->isHidden());
    QCOMPARE(s->lblKommentar->text(),
             QStringLiteral("Gib die richtige Antwort ein und drücke die Entertaste 'Hoch 2' schreibt man mit 'ALT GR' und '2'!"));
    QCOMPARE(s->lblKommentar->font().pointSizeF(), 10.0);
    QCOMPARE(s->lblKommentar->geometry(), twips(240, 2640, 7600, 750));

    typeAnswer(s, kRight);
    QCOMPARE(punkte(), qint16(8));
    QCOMPARE(s->LblPunkte->text(), QStringLiteral("8 Punkte"));
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Richtig!! Weiter so!!"));
    QCOMPARE(s->pctBild->property("picture").toString(), QStringLiteral("gut.gif"));
    QVERIFY(s->txtAntwort->text().isEmpty() && s->txtAntwort->hasFocus());
    QVERIFY(s->BtnÜberprüfen->isHidden());
    // With the check button hidden, no other button may take over as the default, or Enter in the
    // empty box would press that one, for example a restart.
    QVERIFY(!s->defaultButton());
    // Typing shows the check button as the default again; emptying the box hides it.
    QTest::keyClicks(s->txtAntwort, QStringLiteral("x"));
    QVERIFY(s->BtnÜberprüfen->isVisible());
    QCOMPARE(s->defaultButton(), s->BtnÜberprüfen);
    QTest::keyClick(s->txtAntwort, Qt::Key_Backspace);
    QVERIFY(s->BtnÜberprüfen->isHidden());
    // Enter on the emptied box leaves the 8 points alone. If the empty text were checked, it would
    // be a miss and the score 7.
    pressEnter(s);
    QCOMPARE(punkte(), qint16(8));
    // The check button checks what is typed.
    QTest::keyClicks(s->txtAntwort, kRight);
    click(s->BtnÜberprüfen);
    QCOMPARE(punkte(), qint16(16));
}

void BinomialScreenTest::typedAnswersAreCheckedExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("points");
    QTest::newRow("right") << kRight << 8;
    QTest::newRow("2 for ²") << "x2+2x+1" << -1;
    QTest::newRow("^2") << "x^2+2x+1" << -1;
    QTest::newRow("blank before") << " x²+2x+1" << -1;
    QTest::newRow("blank after") << "x²+2x+1 " << -1;
    QTest::newRow("blanks between") << "x² + 2x + 1" << -1;
    QTest::newRow("capitals") << "X²+2X+1" << -1;
    QTest::newRow("other order") << "2x+x²+1" << -1;
    QTest::newRow("1,000 characters") << QString(1000, u'x') << -1;
    // The right answer has 7 characters, so this text has 1,000 as well. It begins with the right
    // answer and would pass if the check looked only at the beginning or cut the text to length.
    QTest::newRow("right, then 993 more") << kRight + QString(993, u'1') << -1;
    // A blank is not an empty box: it is checked and costs a point, whereas emptyBoxIsNeverChecked
    // covers the box without any character.
    QTest::newRow("a blank") << " " << -1;
}

void BinomialScreenTest::typedAnswersAreCheckedExactly()
{
    QFETCH(QString, typed);
    QFETCH(int, points);
    TestWorld world;
    Random::setScript({0.0});
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    click(s->BtnStart2);
    // setText puts the long texts in at one go instead of a thousand key presses. It emits
    // textChanged like typing does, so whatever hangs on a changed text still runs.
    if (typed.size() > 40) s->txtAntwort->setText(typed);  // pasted
    else QTest::keyClicks(s->txtAntwort, typed);
    // Makes sure that the box took the text unchanged. With a limit of 7 characters, "right, then
    // 993 more" would shrink to the right answer and the score would say nothing about the
    // comparison.
    QCOMPARE(s->txtAntwort->text(), typed);
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    QCOMPARE(int(punkte()), points);
    QCOMPARE(s->lblKommentar->text(), points > 0 ? QStringLiteral("Richtig!! Weiter so!!") : QStringLiteral("Leider falsch!"));
}

// Enter on an empty answer box checks nothing, however the box came to be empty: no point is
// taken, no miss counted, and the check button stays hidden until something is typed.
void BinomialScreenTest::emptyBoxIsNeverChecked_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("misses");
    // `points` and `misses` are the values once the box is empty, and five further presses of
    // Enter must leave both as they are.
    QTest::newRow("at Start") << "start" << 0 << 0;
    QTest::newRow("Neuanfang after a miss") << "neuanfang" << 0 << 0;
    // Erasing the text does not undo the miss: the point stays lost and the miss still counts
    // towards the solution box. Neuanfang, one row up, sets both back to 0.
    QTest::newRow("a miss erased") << "erased" << -1 << 1;
    // The solution box sets the count of misses back to 0 but gives no points back, hence -3 and
    // 0.
    QTest::newRow("after the third miss") << "third miss" << -3 << 0;
    QTest::newRow("after a right answer") << "right" << 8 << 0;
}

void BinomialScreenTest::emptyBoxIsNeverChecked()
{
    QFETCH(QString, path);
    QFETCH(int, points);
    QFETCH(int, misses);
    TestWorld world;
    Random::setScript({0.0});
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    click(s->BtnStart2);
    if (path == u"neuanfang") {
        typeAnswer(s, QStringLiteral("?"));
        click(s->BtnStart2);
    } else if (path == u"erased") {
        typeAnswer(s, QStringLiteral("?"));
        QTest::keyClick(s->txtAntwort, Qt::Key_Backspace);
    } else if (path == u"third miss") {
        // "?" is typed once and stays in the box, so the two empty strings just press Enter on it
        // again. The third press brings the solution box, after which the quiz empties the answer
        // box itself.
        for (int i = 0; i < 3; ++i) typeAnswer(s, i == 0 ? QStringLiteral("?") : QString());
        QCOMPARE(world.boxes().size(), 1);
    } else if (path == u"right") {
        typeAnswer(s, kRight);
    }
    // All five paths must arrive here, at an empty box with the focus, or the presses of Enter
    // below would test something else.
    QVERIFY(s->txtAntwort->text().isEmpty() && s->txtAntwort->hasFocus());
    // The path with three misses has already recorded its solution box; it is dropped here so that
    // the later check sees new boxes only.
    world.clearRecords();
    // Five presses are enough to show any counting: checked as misses, they would take five points
    // and bring up a solution box on the way.
    for (int i = 0; i < 5; ++i) pressEnter(s);
    QCOMPARE(int(punkte()), points);
    QCOMPARE(s->quiz().fehlversuche(), misses);
    QVERIFY(s->BtnÜberprüfen->isHidden());
    QVERIFY(world.boxes().isEmpty());
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);
    // The first character brings the check button back as the default.
    QTest::keyClicks(s->txtAntwort, QStringLiteral("x"));
    QVERIFY(s->BtnÜberprüfen->isVisible());
    QCOMPARE(s->defaultButton(), s->BtnÜberprüfen);
}

void BinomialScreenTest::thirdMissShowsTheSolutionWhileTheClockHolds()
{
    TestWorld world;
    // The second value is used for the draw after the third miss, since a question stays on view
    // until it is answered or given up. The new question must differ, or the check of txtFrage
    // below could not see the change.
    Random::setScript({0.0, 0.5});  // first question 1, then question 3
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    click(s->BtnStart2);
    world.advance(3000);
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("177"));
    QString clockDuringBox;
    MessageBox::Kind kind = MessageBox::Kind::Plain;
    // Called while the box is open, so in the middle of handling the third miss. That is the one
    // moment at which the test can let time pass behind the box and read the clock there; the
    // locals are captured by reference to carry the findings out.
    MessageBox::setResponder([&](const MessageBox::Request& r) {
        kind = r.kind;
        world.advance(5000);  // the child reads the box: the clock holds
        clockDuringBox = s->LblZeitangabe->text();
        return MessageBox::Answer::Ok;
    });
    typeAnswer(s, QStringLiteral("x²+1"));
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Leider falsch!"));
    QCOMPARE(s->lblKommentar->geometry().left(), Ui::twips(240));
    QCOMPARE(s->lblKommentar->font().pointSizeF(), 12.0);
    // After a plain miss this timer is running to clear the message and the picture. After the
    // third miss it must be off, as checked further down, because the solution's message is to
    // stay.
    QVERIFY(s->timer(QStringLiteral("TmrKommentar"))->isEnabled());
    QCOMPARE(s->txtAntwort->text(), QStringLiteral("x²+1"));  // the miss stays in the box
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    QCOMPARE(s->quiz().fehlversuche(), 2);
    QVERIFY(world.boxes().isEmpty());
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);  // the third miss
    QCOMPARE(world.boxes(), QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die Antwort wäre x²+2x+1 gewesen!"});
    QCOMPARE(kind, MessageBox::Kind::Exclamation);
    // Still 180 - 3, although five seconds passed behind the box.
    QCOMPARE(clockDuringBox, QStringLiteral("177"));
    QCOMPARE(punkte(), qint16(-3));
    QCOMPARE(s->quiz().fehlversuche(), 0);
    QCOMPARE(s->txtFrage->text(), QStringLiteral("(y+3)(y-3) = ?"));
    QVERIFY(s->txtAntwort->text().isEmpty());
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Jetzt streng dich aber an, Anna!"));
    QVERIFY(!s->timer(QStringLiteral("TmrKommentar"))->isEnabled());
    world.advance(2000);  // message and picture stay until the next answer
    QVERIFY(s->lblKommentar->isVisible() && s->pctBild->isVisible());
    // 180 - 3 - 2 = 175: the clock runs on after the box, and the five seconds spent on it are not
    // taken off afterwards.
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("175"));

    // A right answer starts the count of misses afresh: two misses, right, two misses, no box.
    world.clearRecords();
    typeAnswer(s, QStringLiteral("y2-9"));
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    // The second miss is still in the box, and typeAnswer would add the right answer behind it.
    s->txtAntwort->clear();
    typeAnswer(s, QStringLiteral("y²-9"));
    // -3 from the first question, -2 for two misses and +8 for the right answer make 3.
    QCOMPARE(punkte(), qint16(3));
    // Whichever question follows, this test needs only a miss. Were the two earlier misses still
    // counted, this one would be the third and bring up a box.
    typeAnswer(s, QStringLiteral("?"));
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    QCOMPARE(s->quiz().fehlversuche(), 2);
    QVERIFY(world.boxes().isEmpty());
}

void BinomialScreenTest::typedGameStopsBelowMinus10()
{
    TestWorld world;
    Random::setScript({0.0});
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    click(s->BtnStart2);
    for (int miss = 1; miss <= 10; ++miss) {
        // Without clearing, the next text would be added to the last miss. After the third, sixth
        // and ninth miss the quiz has emptied the box itself, and clearing it again does no harm.
        s->txtAntwort->clear();
        typeAnswer(s, QStringLiteral("x²+2x"));
    }
    QCOMPARE(punkte(), qint16(-10));  // -10 plays on
    QCOMPARE(world.boxes().size(), 3);  // at the third, sixth and ninth miss
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);
    QCOMPARE(beeps(), 0);
    s->txtAntwort->clear();
    typeAnswer(s, QStringLiteral("x²+2x"));
    QCOMPARE(punkte(), qint16(-11));  // -11 stops
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Stopped);
    QCOMPARE(beeps(), 1);
    // The count began anew after the ninth miss, so the eleventh is the second on its question:
    // the stop comes without a solution box.
    QCOMPARE(world.boxes().size(), 3);
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Du solltest rechnen und nicht einfach tippen!!"));
    QCOMPARE(s->lblKommentar->geometry(), twips(120, 120, 7600, 10000));
    for (QWidget* w : std::initializer_list<QWidget*>{s->txtAntwort, s->txtFrage, s->BtnÜberprüfen, s->BtnStart2, s->pctBild,
                                                      s->LblZeitangabe})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(s->BtnEnd->isVisible());
    world.advance(200000);
    QVERIFY(s->BtnAuswertung->isHidden());
    QVERIFY(opened().empty());
}

// Enter held down sends many Enter presses: it never does more than the visible default button does.
void BinomialScreenTest::enterHeldDown()
{
    TestWorld world;
    Random::setScript({0.0});
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    pressEnter(s);  // Start
    QTest::keyClicks(s->txtAntwort, QStringLiteral("x"));
    // "x" stays in the box after a miss, so the first three presses count as misses. The third
    // empties the box and hides the check button, and the other 17 find nothing to press.
    for (int i = 0; i < 20; ++i) pressEnter(s);
    // Three misses and the solution box; then the box is empty and the check button hidden.
    QCOMPARE(punkte(), qint16(-3));
    QCOMPARE(world.boxes().size(), 1);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);

    // After the time-out it presses the hand-over button once.
    world.advance(181000);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::TimedOut);
    // The first press starts the hand-over, but the quiz stays open for 10 ms more, so the other
    // four still reach it. None of them may start a second hand-over, which would show as a second
    // entry in opened().
    for (int i = 0; i < 5; ++i) pressEnter(s);
    QVERIFY(s->BtnGeduld->isVisible());
    world.advance(10);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
    QVERIFY(!quiz());
}

void BinomialScreenTest::timeOutRatesAndHandsOver_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("rating");
    QTest::newRow("Wendo, 4 points") << "Wendo99" << 1 << 0 << "Weißt du überhaupt, was eine binomische Formel ist???";
    QTest::newRow("Wendo, -4 points") << "Wendo99" << 1 << 1 << "Du sollst rechnen, nicht Lotto spielen!!!!!";
    // 15 right answers at 4 points reach 60 exactly, the lower edge of the first band that grants
    // the plus.
    QTest::newRow("Wendo, 60 points") << "Wendo99" << 15 << 0 << "Gute Leistung, hol dir ein Plus!!";
    // 17 * 8 - 1 = 135, and Int(135 / 10) = 13 falls into the open top band.
    QTest::newRow("Welo, 135 points") << "Welo99" << 17 << 1 << "Du bist zu gut für 'Wetten dass'!!!!!!";
    // Seven misses cost 7 points, which is still above the limit of -10, so the game runs on until
    // the time is out. Int(-0.7) = -1 selects the text for scores below 0.
    QTest::newRow("Welo, -7 points") << "Welo99" << 0 << 7 << "Du sollst rechnen, nicht Lotto spielen!!!!!";
}

void BinomialScreenTest::timeOutRatesAndHandsOver()
{
    QFETCH(QString, mode);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, rating);
    TestWorld world;
    Random::setScript({0.0, 0.3, 0.6, 0.9});
    FrmBinomische* s = openQuiz(mode);
    const bool choices = mode == u"Wendo99";
    click(choices ? s->BtnStart1 : s->BtnStart2);
    // Read straight after the click, while the test clock stands still, so it equals the start
    // time the quiz has noted.
    const QDateTime started = Clock::now();
    for (int i = 0; i < right; ++i) {
        // Looked up anew for each answer, because the script changes the question after a right
        // one.
        if (choices) clickLabel(rightLabel(s));
        else typeAnswer(s, *s->quiz().question()->antwort);
    }
    for (int i = 0; i < wrong; ++i) {
        // A miss is typed at i = 0, 3 and 6 and repeated by Enter in between. The solution box
        // empties the answer box after three misses, so "?" has to be typed again; without that,
        // Enter would find the box empty and count nothing.
        if (choices) clickLabel(wrongLabel(s));
        else typeAnswer(s, i % 3 ? QString() : QStringLiteral("?"));  // Enter again on the miss
    }
    // Works out the expected score from the two rates, for example 1 * 4 - 1 * 8 = -4.
    const int score = right * (choices ? 4 : 8) - wrong * (choices ? 8 : 1);
    QCOMPARE(int(punkte()), score);

    // 180 seconds show 180 down to 0; the 181st tick ends the game.
    world.advance(180000);
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("0"));
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);
    QVERIFY(s->BtnAuswertung->isHidden());
    world.advance(1000);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::TimedOut);
    QCOMPARE(s->lblKommentar->text(), QStringLiteral("Anna, die Zeit ist aus, du hast %1 Punkte").arg(score));
    QVERIFY(s->lblKommentar->isVisible());
    QCOMPARE(s->LblKommentar1->text(), rating);
    QVERIFY(s->LblKommentar1->isVisible());
    QCOMPARE(s->LblKommentar1->geometry(), twips(40, 3480, 7600, 500));
    QVERIFY(s->BtnAuswertung->isVisible() && s->BtnEnd->isVisible());
    QCOMPARE(s->defaultButton(), s->BtnAuswertung);
    QPushButton* start = choices ? s->BtnStart1 : s->BtnStart2;
    QVERIFY(start->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Neuanfang"));
    for (QWidget* w : std::initializer_list<QWidget*>{s->BtnÜberprüfen, s->txtAntwort, s->LblFrage, s->pctBild, s->LblZeitangabe1,
                                                      s->LblZeitangabe, s->LblZeitangabe3, s->lblA[0], s->lblA[1], s->lblA[2],
                                                      s->lblA[3]})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(!s->timer(QStringLiteral("TmrZeit"))->isEnabled() && !s->timer(QStringLiteral("TmrKommentar"))->isEnabled());
    // Answers after the time-out count for nothing.
    clickLabel(s->lblA[0]);
    // The label and the button are hidden now, but click() works on a hidden button as long as it
    // is enabled, so the handler really runs. The score must be guarded by the phase of the game,
    // not just by hiding the widgets.
    s->txtAntwort->setText(QStringLiteral("x"));
    s->BtnÜberprüfen->click();
    QCOMPARE(int(punkte()), score);

    // The hand-over: the banner, then 10 ms later the evaluation with the quiz's values.
    click(s->BtnAuswertung);
    QVERIFY(s->BtnGeduld->isVisible());
    QCOMPARE(s->BtnGeduld->text(), QStringLiteral("Einen Moment Geduld! Deine Daten werden eingetragen!"));
    // Nothing may open before the 10 ms are over; until then the quiz stays and shows the banner.
    QVERIFY(opened().empty());
    world.advance(10);
    QVERIFY(!quiz());
    QCOMPARE(int(opened().size()), 1);
    // The entry holds the state as the evaluation found it on opening, so the checks below prove
    // that the quiz had set these values before it handed over.
    const Opened& o = opened().front();
    QCOMPARE(o.screen, QStringLiteral("Auswert"));
    QCOMPARE(int(o.state.Punkte), score);
    QCOMPARE(o.state.Liste, choices ? QStringLiteral("wendo") : QStringLiteral("welo"));
    QCOMPARE(int(o.state.Zahlenraum), 100);
    QCOMPARE(o.state.Farbe, QStringLiteral("&HC0FFC0"));
    QCOMPARE(o.state.Titel, QStringLiteral("Binomische Formeln: Auswertung"));
    // The start of the game and not its end, which lies 181 seconds later.
    QCOMPARE(o.state.Startzeit, started);
    QCOMPARE(o.state.Vorname, QStringLiteral("Anna"));
}

void BinomialScreenTest::neuanfangStartsAFreshGame()
{
    TestWorld world;
    Random::setScript({0.0});
    FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"));
    click(s->BtnStart1);
    clickLabel(s->lblA[0]);
    // A minute of play would leave 120 on the clock, so the 180 after the restart can only come
    // from a fresh start.
    world.advance(60000);
    // A restart while the game runs: score, clock and start time afresh.
    click(s->BtnStart1);
    QCOMPARE(punkte(), qint16(0));
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("180"));
    QCOMPARE(state().Startzeit, Clock::now());
    clickLabel(s->lblA[0]);
    // Counted from the restart: the full 181 seconds are needed again, whatever the first game had
    // used up. The right answer just before leaves 4 points, so the 0 after the next Neuanfang is
    // a real reset.
    world.advance(181000);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::TimedOut);
    // After the time-out: the answers come back, the hand-over button goes.
    click(s->BtnStart1);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Running);
    QVERIFY(s->BtnAuswertung->isHidden());
    for (QLabel* l : s->lblA) QVERIFY(l->isVisible());
    QVERIFY(s->LblFrage->isVisible() && s->LblZeitangabe->isVisible() && s->LblKommentar1->isHidden());
    QCOMPARE(s->LblPunkte->text(), QStringLiteral("0 Punkte"));
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("180"));
    // The time-out had switched the clock timer off; a first tick down to 179 shows that the
    // restart switched it on again.
    world.advance(1000);
    QCOMPARE(s->LblZeitangabe->text(), QStringLiteral("179"));
}

void BinomialScreenTest::theWayBack()
{
    TestWorld world;
    {
        FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"));
        // Before the start the way back is the title-bar close; Esc finds no visible back button.
        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(quiz());
        s->close();
        world.advance(0);
        QVERIFY(!quiz());
        QCOMPARE(opened().back().screen, QStringLiteral("Begrüßung"));
        // The recorder screen is closed and the list emptied so that the second visit starts
        // afresh. It reads the first entry and expects a single one.
        ScreenRegistry::find(QStringLiteral("Begrüßung"))->closeScreen();
        opened().clear();
    }
    {
        FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
        click(s->BtnStart2);
        typeAnswer(s, QStringLiteral("?"));
        // A copy, not a reference, so it keeps the values from before Esc. The miss has made
        // Punkte -1, which lets a reset to 0 on the way back show up as a difference.
        const GameState before = state();
        QTest::keyClick(s->txtAntwort, Qt::Key_Escape);  // Esc presses "Schnell zurück zum Hauptmenü!"
        world.advance(0);
        QVERIFY(!quiz());
        QCOMPARE(opened().front().screen, QStringLiteral("Begrüßung"));
        QCOMPARE(state().Punkte, before.Punkte);  // the way back writes nothing
        QCOMPARE(state().Liste, before.Liste);
        world.advance(200000);  // the timers died with the screen
        QCOMPARE(int(opened().size()), 1);
    }
}

void BinomialScreenTest::unusableBankLeavesOnlyTheWayBack_data()
{
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("reason");
    // The first column names the state of the bank file, which the test sets up itself; the second
    // is a part of the message that must name this cause and no general one.
    QTest::newRow("missing") << "missing" << "fehlt im Programmordner";
    QTest::newRow("not a database") << "text" << "kann nicht gelesen werden";
    QTest::newRow("without the table") << "other" << "enthält keine Tabelle \"binomische\"";
    QTest::newRow("empty") << "rows" << "enthält keine Fragen";
}

void BinomialScreenTest::unusableBankLeavesOnlyTheWayBack()
{
    QFETCH(QString, bank);
    QFETCH(QString, reason);
    TestWorld world;
    const QString path = programBankPath();
    if (bank == u"text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a question bank");
    }
    // The third argument replaces the statement that creates the table, so the file is a readable
    // database with a different table. The row "missing" matches none of these branches and leaves
    // no file behind.
    if (bank == u"other") QVERIFY(writeBank(path, {}, QStringLiteral("CREATE TABLE fragen (Nummer INTEGER)")));
    if (bank == u"rows") QVERIFY(writeBank(path, {}));
    state().Punkte = 0;
    // `withBank` must be false here, or openQuiz would fill the gap of the row "missing" with the
    // fixture bank.
    FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"), false);
    QVERIFY(s);
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY2(world.boxes().front().contains(reason), qPrintable(world.boxes().front()));
    QVERIFY(world.boxes().front().contains(QStringLiteral("nicht gespielt werden")));
    // The box is gone after one press, so the same text also stays on the screen as long as it is
    // open.
    QCOMPARE(s->LblKommentar1->text(), world.boxes().front());
    QVERIFY(s->BtnStart1->isHidden() && s->BtnStart2->isHidden());
    QVERIFY(s->BtnEnd->isVisible());
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Unavailable);
    // Nothing starts: not Enter on the screen, not a click on an answer, not the start handler itself.
    QTest::keyClick(s, Qt::Key_Return);
    clickLabel(s->lblA[0]);
    // The start buttons are hidden, but click() still runs their handlers, so the phase itself has
    // to refuse the start.
    s->BtnStart1->click();
    s->BtnStart2->click();
    world.advance(5000);
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Unavailable);
    // Start sets Startzeit, so a date that is still invalid proves that no game began, not even
    // briefly.
    QVERIFY(!state().Startzeit.isValid());
    QCOMPARE(punkte(), qint16(0));
    QCOMPARE(world.boxes().size(), 1);
    // Looking for the bank must not create it: an empty file left behind would hide the true cause
    // at the next start.
    if (bank == u"missing") QVERIFY(!QFile::exists(path));
    // The way back has the focus: Enter takes it, and still nothing has started.
    QCOMPARE(QApplication::focusWidget(), s->BtnEnd);
    pressEnter(s);
    world.advance(0);
    QVERIFY(!state().Startzeit.isValid());
    QVERIFY(!quiz());
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Begrüßung"));
}

// A bank with gaps in its numbering: each draw picks one of the rows there are.
void BinomialScreenTest::drawsAmongTheRowsThatExist()
{
    TestWorld world;
    auto rows = fixtureRows();
    // Three rows remain, and the last two get the numbers 4 and 9. A draw from 1 to the highest
    // number would often hit a number without a question.
    rows.resize(3);
    rows[1].nummer = 4;
    rows[2].nummer = 9;
    // Written before openQuiz, which leaves an existing bank alone.
    QVERIFY(writeBank(programBankPath(), rows));
    // Each value times the 3 rows, rounded down, gives the row's index: 0.0 gives 0, 0.4 gives 1
    // (1.2), 0.9 gives 2 (2.7) and 0.5 gives 1 (1.5). That is the order expected in `asked`.
    Random::setScript({0.0, 0.4, 0.9, 0.5});
    FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"));
    click(s->BtnStart1);
    QStringList asked{s->LblFrage->text()};
    for (int i = 0; i < 3; ++i) {
        // Counts the rows, so it is 3 and not the highest number, 9; it also stays 3 while
        // questions are being answered.
        QCOMPARE(s->quiz().anzahlFragen(), 3);
        clickLabel(rightLabel(s));
        asked << s->LblFrage->text();
    }
    QCOMPARE(asked, (QStringList{"(x+1)² = ?", "(a-2)² = ?", "(y+3)(y-3) = ?", "(a-2)² = ?"}));
    // Four questions were asked but three answered, the last one just being on view: 3 * 4 = 12.
    QCOMPARE(punkte(), qint16(12));
}

QTEST_MAIN(BinomialScreenTest)
#include "test_binomial_screen.moc"
