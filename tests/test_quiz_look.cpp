// How frmRechnen and frmEnde look during a whole game of "Nopp": at each moment every text shown
// must fit its control. With QUIZ_SHOTS=<folder> the moments are also saved as pictures, so the
// game can be looked at (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "common/rules/game_state.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
// Shared by both tests. It is constructed before main() and so before the application exists,
// which means its constructor must not create or touch a widget.
const QuizDriver quiz(QStringLiteral("frmRechnen"));
}

class QuizLookTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameOfNopp();
    void praiseWithSlidesAndPenaltyScreen();
};

void QuizLookTest::wholeGameOfNopp()
{
    TestWorld world;
    // Long names on purpose: they go into the title and the messages, where a text is most likely
    // to outgrow its control.
    setNoppGame(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    Look look;
    quiz.open();
    look.moment(QStringLiteral("geladen"));
    quiz.click(QStringLiteral("BtnStart"));
    look.moment(QStringLiteral("start"));
    // The first answer is typed key by key and sent with Return, so the picture can be taken in
    // between. The later ones use the driver's shortcut.
    QTest::keyClicks(quiz.answerBox(), quiz.expected());
    look.moment(QStringLiteral("eingetippt"));
    QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    for (int i = 0; i < 16; ++i) quiz.answer(quiz.expected());
    world.advance(30000);
    look.moment(QStringLiteral("richtig"));
    quiz.answer(QStringLiteral("5"));
    look.moment(QStringLiteral("falsch"));
    for (int i = 0; i < 40; ++i) quiz.answer(quiz.expected());
    // 30 + 205 = 235 seconds of the 240 are gone. The next 6 seconds pass 0 and reach the
    // time-out, which comes one tick after it.
    world.advance(205000);  // 5 seconds left
    look.moment(QStringLiteral("gelb"));
    world.advance(6000);  // the time-out
    look.moment(QStringLiteral("zeit-aus"));
    quiz.click(QStringLiteral("BtnMistake"));
    look.moment(QStringLiteral("fehler"));
    quiz.click(QStringLiteral("BtnAuswertung"));
    look.moment(QStringLiteral("geduld"));
    world.advance(10);
    QVERIFY(!quiz.screen());
    // 17 right answers, one wrong and 40 more right ones at one point each: 17 - 1 + 40 = 56. The
    // score survives the hand-over.
    QCOMPARE(state().Punkte, qint16(56));
}

void QuizLookTest::praiseWithSlidesAndPenaltyScreen()
{
    TestWorld world;
    setNoppGame(QStringLiteral("Morlinde"), QStringLiteral("Muster"), QStringLiteral("2a"));
    // Thirty points per answer bring the score to 6 * 30 = 180 in a few steps, enough for praise
    // at the end.
    state().PunkteProRechnung = 30;
    Look look;
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 6; ++i) quiz.answer(quiz.expected());
    world.advance(241000);
    look.moment(QStringLiteral("lob"));
    quiz.click(QStringLiteral("BtnNeubeginn"));
    look.moment(QStringLiteral("neubeginn"));
    quiz.click(QStringLiteral("BtnStart"));
    // -10 is still allowed. The wrong answer makes it -11, and the clock's next tick, one second
    // later, opens frmEnde.
    state().Punkte = -10;
    quiz.answer(QStringLiteral("x"));
    look.moment(QStringLiteral("minus"));
    world.advance(1000);
    look.moment(QStringLiteral("strafe"), QStringLiteral("frmEnde"));
}

QTEST_MAIN(QuizLookTest)
#include "test_quiz_look.moc"
