// How FrmBinomische looks in both games, at each moment a child sees: every text shown must fit
// its control and no control may cut a text in two. With QUIZ_SHOTS=<folder> the moments are
// also saved as pictures (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "quiz/screens/frm_binomische.h"
#include "tests/support/binomial_bank.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The same name opens the screen in the registry and tells look.moment() which screen is meant, so
// both uses have to agree.
const QString kScreen = QStringLiteral("FrmBinomische");

// Puts the mode and the child's names into the shared state first and shows the screen after that.
// The result is null when the registry gives no screen of this type.
FrmBinomische* openQuiz(const QString& spielmodus)
{
    setBinomialGame(spielmodus, QStringLiteral("Maximilian"));
    state().Familienname = QStringLiteral("Obermüller-Huber");
    auto* s = dynamic_cast<FrmBinomische*>(ScreenRegistry::show(kScreen));
    if (s) QApplication::setActiveWindow(s);
    return s;
}

// Sends press and release straight to the middle of the label. The label must not be null, so
// offered() has to have found one.
void clickLabel(QLabel* l)
{
    QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
    QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
}

// Compares each label with the bank's answer to the question on view, which must exist and have an
// answer. With right = false the first label that differs is returned: if the right answer is on
// the first label, that is the second one. Null means that no label fits.
QLabel* offered(FrmBinomische* s, bool right)
{
    for (QLabel* l : s->lblA)
        if ((l->text() == *s->quiz().question()->antwort) == right) return l;
    return nullptr;
}

// Empties the box first, because a miss stays in it and the new text would be added to the old.
// Return is not pressed, so the caller decides when the answer is handed in.
void type(FrmBinomische* s, const QString& text)
{
    s->txtAntwort->clear();
    QTest::keyClicks(s->txtAntwort, text);
}
}

class BinomialLookTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests: plain screens take the place of the evaluation and the start
    // screen, so leaving the quiz needs neither of the real ones.
    void initTestCase()
    {
        ScreenRegistry::standIn(QStringLiteral("Auswert"), [] { return new Screen(QStringLiteral("Auswert")); });
        ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
    }
    void multipleChoice();
    void typed();
    void withoutQuestionBank();
};

void BinomialLookTest::multipleChoice()
{
    TestWorld world;
    Look look;
    FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"));
    QVERIFY(s && QTest::qWaitForWindowExposed(s));
    look.moment(QStringLiteral("wendo-geladen"), kScreen);
    QTest::mouseClick(s->BtnStart1, Qt::LeftButton);
    look.moment(QStringLiteral("wendo-start"), kScreen);
    // The longest question and answers of the bank.
    for (int i = 0; i < 200 && s->LblFrage->text().size() < 29; ++i) clickLabel(offered(s, true));
    // Time moves only by hand, so the clicks of the search above used up none of the game's time.
    world.advance(1000);
    look.moment(QStringLiteral("wendo-lange-frage"), kScreen);
    clickLabel(offered(s, true));
    look.moment(QStringLiteral("wendo-richtig"), kScreen);
    world.advance(1000);
    clickLabel(offered(s, false));
    look.moment(QStringLiteral("wendo-falsch"), kScreen);
    // A game lasts 180 seconds; 181 more end it however little was played before.
    world.advance(181000);
    look.moment(QStringLiteral("wendo-zeit-aus"), kScreen);
    QTest::mouseClick(s->BtnAuswertung, Qt::LeftButton);
    // This picture has to come before the clock moves: 10 ms later the quiz hands over to the
    // evaluation.
    look.moment(QStringLiteral("wendo-geduld"), kScreen);
    world.advance(10);

    // The reprimand that ends a game.
    s = openQuiz(QStringLiteral("Wendo99"));
    QTest::mouseClick(s->BtnStart1, Qt::LeftButton);
    // The label is looked up anew for each click, since the offers may have changed after the last
    // one.
    for (int i = 0; i < 3; ++i) clickLabel(offered(s, false));
    look.moment(QStringLiteral("wendo-strafe"), kScreen);
}

void BinomialLookTest::typed()
{
    TestWorld world;
    Look look;
    FrmBinomische* s = openQuiz(QStringLiteral("Welo99"));
    QVERIFY(s && QTest::qWaitForWindowExposed(s));
    look.moment(QStringLiteral("welo-geladen"), kScreen);
    QTest::mouseClick(s->BtnStart2, Qt::LeftButton);
    look.moment(QStringLiteral("welo-start"), kScreen);
    // Typed but not yet handed in, so the picture shows the answer standing in the box.
    type(s, *s->quiz().question()->antwort);
    look.moment(QStringLiteral("welo-eingetippt"), kScreen);
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    look.moment(QStringLiteral("welo-richtig"), kScreen);
    world.advance(1000);
    type(s, QStringLiteral("x2+4"));
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    look.moment(QStringLiteral("welo-falsch"), kScreen);
    // The miss is still in the box, so two more Returns hand in the same text as second and third
    // miss.
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    look.moment(QStringLiteral("welo-dritter-fehlversuch"), kScreen);
    world.advance(181000);
    look.moment(QStringLiteral("welo-zeit-aus"), kScreen);

    s->close();
    world.advance(0);
    s = openQuiz(QStringLiteral("Welo99"));
    QTest::mouseClick(s->BtnStart2, Qt::LeftButton);
    type(s, QStringLiteral("?"));
    for (int i = 0; i < 11; ++i) {
        // Refills the box only when it was emptied; otherwise Return hands in the "?" that is
        // still there.
        if (s->txtAntwort->text().isEmpty()) type(s, QStringLiteral("?"));
        QTest::keyClick(s->txtAntwort, Qt::Key_Return);
    }
    // Makes sure that the game has really been stopped before the picture of the reprimand is
    // taken.
    QCOMPARE(s->quiz().phase(), BinomialQuiz::Phase::Stopped);
    look.moment(QStringLiteral("welo-strafe"), kScreen);
}

// The quiz screen must still open when the bank is missing, with exactly one message box reporting
// it.
void BinomialLookTest::withoutQuestionBank()
{
    TestWorld world;
    Look look;
    Paths::setProgramFolder(world.programDir());  // no bank here
    FrmBinomische* s = openQuiz(QStringLiteral("Wendo99"));
    QVERIFY(s && QTest::qWaitForWindowExposed(s));
    QCOMPARE(world.boxes().size(), 1);
    look.moment(QStringLiteral("ohne-fragensammlung"), kScreen);
}

QTEST_MAIN(BinomialLookTest)
#include "test_binomial_look.moc"
