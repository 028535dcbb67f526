// How frmRechnen and frmEnde look during a whole game of "Nopp": at each moment every text shown
// must fit its control. With QUIZ_SHOTS=<folder> the moments are also saved as pictures, so the
// game can be looked at (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/message_box.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QLineEdit* answerBox() { return ScreenRegistry::find(QStringLiteral("frmRechnen"))->findChild<QLineEdit*>(QStringLiteral("TxtErgebnis")); }
QString expected()
{
    return ScreenRegistry::find(QStringLiteral("frmRechnen"))->findChild<QLabel*>(QStringLiteral("LblGeheimergebnis"))->text();
}
void answer(const QString& typed)
{
    QTest::keyClicks(answerBox(), typed);
    QTest::keyClick(answerBox(), Qt::Key_Return);
}
void click(const QString& button)
{
    QTest::mouseClick(ScreenRegistry::find(QStringLiteral("frmRechnen"))->findChild<QPushButton*>(button), Qt::LeftButton);
}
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
    setNoppGame(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    Look look;
    Screen* s = ScreenRegistry::show(QStringLiteral("frmRechnen"));
    QApplication::setActiveWindow(s);
    look.moment(QStringLiteral("geladen"));
    click(QStringLiteral("BtnStart"));
    look.moment(QStringLiteral("start"));
    QTest::keyClicks(answerBox(), expected());
    look.moment(QStringLiteral("eingetippt"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    for (int i = 0; i < 16; ++i) answer(expected());
    world.advance(30000);
    look.moment(QStringLiteral("richtig"));
    answer(QStringLiteral("5"));
    look.moment(QStringLiteral("falsch"));
    for (int i = 0; i < 40; ++i) answer(expected());
    world.advance(205000);  // 5 seconds left
    look.moment(QStringLiteral("gelb"));
    world.advance(6000);  // the time-out
    look.moment(QStringLiteral("zeit-aus"));
    click(QStringLiteral("BtnMistake"));
    look.moment(QStringLiteral("fehler"));
    click(QStringLiteral("BtnAuswertung"));
    look.moment(QStringLiteral("geduld"));
    world.advance(10);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmRechnen")));
    QCOMPARE(state().Punkte, qint16(56));
}

void QuizLookTest::praiseWithSlidesAndPenaltyScreen()
{
    TestWorld world;
    setNoppGame(QStringLiteral("Morlinde"), QStringLiteral("Muster"), QStringLiteral("2a"));
    state().PunkteProRechnung = 30;
    Look look;
    Screen* s = ScreenRegistry::show(QStringLiteral("frmRechnen"));
    QApplication::setActiveWindow(s);
    click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 6; ++i) answer(expected());
    world.advance(241000);
    look.moment(QStringLiteral("lob"));
    click(QStringLiteral("BtnNeubeginn"));
    look.moment(QStringLiteral("neubeginn"));
    click(QStringLiteral("BtnStart"));
    state().Punkte = -10;
    answer(QStringLiteral("x"));
    look.moment(QStringLiteral("minus"));
    world.advance(1000);
    look.moment(QStringLiteral("strafe"), QStringLiteral("frmEnde"));
}

QTEST_MAIN(QuizLookTest)
#include "test_quiz_look.moc"
