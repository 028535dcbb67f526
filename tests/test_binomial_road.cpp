// "Wendo 99" and "Welo 99" from the start screen to the lists: the names typed, the mode
// button, the launcher, a game played through the quiz's widgets with the question bank the
// build ships, the time-out, the hand-over to the evaluation, the row in the mode's table of a
// temporary database (and in the green list when the score reaches the league threshold), and
// the way back. Real widgets, real SQLite files, manual time.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "quiz/screens/frm_binomische.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/game_road.h"
#include "tests/support/binomial_bank.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {
void clickLabel(QLabel* l)
{
    const QPoint at = l->rect().center();
    QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, at);
}

// Answers the question on view: right by the bank's answer, wrong by another offer.
void answer(FrmBinomische* q, bool right)
{
    const QString antwort = *q->quiz().question()->antwort;
    if (q->quiz().game() == BinomialGame::Typed) {
        QTest::keyClick(q->txtAntwort, Qt::Key_A, Qt::ControlModifier);  // a miss stays in the box: overwrite it
        QTest::keyClicks(q->txtAntwort, right ? antwort : antwort + QStringLiteral("+1"));
        QTest::keyClick(q->txtAntwort, Qt::Key_Return);
        return;
    }
    for (QLabel* l : q->lblA)
        if ((l->text() == antwort) == right) return clickLabel(l);
}
}

class BinomialRoadTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void fromTheStartScreenToTheLists_data();
    void fromTheStartScreenToTheLists();
};

void BinomialRoadTest::fromTheStartScreenToTheLists_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("punkte");
    QTest::newRow("Wendo 99 to the green list") << "BtnWendo99" << "wendo"
                                                << "Binomische Formeln 4 u and me! Klicke das richtige Ergebnis an!  Lena Berg"
                                                << 17 << 1 << 60;
    QTest::newRow("Welo 99 below the threshold") << "BtnWelo99" << "welo" << "Binomische Formeln 4 u and me!  Lena Berg"
                                                 << 7 << 2 << 54;
}

void BinomialRoadTest::fromTheStartScreenToTheLists()
{
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(QString, caption);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, punkte);
    TestWorld world;
    QVERIFY(QFile::copy(shippedBankPath(), programBankPath()));
    Begrüßung* s = openStartScreen(world, QStringLiteral("Lena"), QStringLiteral("Berg"), QStringLiteral("9c"));
    QVERIFY(s);
    QApplication::setActiveWindow(s);

    // The mode button and the launcher open the quiz of the mode.
    launchMode(world, s, button);
    QCOMPARE(visibleScreens(), QStringList{"FrmBinomische"});
    auto* q = ScreenRegistry::findAs<FrmBinomische>(QStringLiteral("FrmBinomische"));
    QCOMPARE(q->windowTitle(), caption);
    QCOMPARE(state().Liste, table);
    QCOMPARE(int(state().Spieldauer), 180);
    QVERIFY(world.boxes().isEmpty());

    // The game, through the widgets, to its time-out.
    QApplication::setActiveWindow(q);
    QTest::keyClick(q, Qt::Key_Return);  // Start is the default button
    const QDateTime started = Clock::now();
    QCOMPARE(q->quiz().phase(), BinomialQuiz::Phase::Running);
    QCOMPARE(q->quiz().anzahlFragen(), 48);
    for (int i = 0; i < right + wrong; ++i) {
        answer(q, i >= wrong);
        world.advance(2000);
    }
    QCOMPARE(int(state().Punkte), punkte);
    world.advance((181 - 2 * (right + wrong)) * 1000LL);
    QVERIFY(q->BtnAuswertung->isVisible());
    QCOMPARE(q->LblKommentar1->text(), binomialRating(qint16(punkte)));

    // The hand-over: the evaluation opens in entry mode and stores the game 10 ms later.
    QTest::mouseClick(q->BtnAuswertung, Qt::LeftButton);
    world.advance(10);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("FrmBinomische")));
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    QCOMPARE(a->windowTitle(), QStringLiteral("Binomische Formeln: Auswertung"));
    world.advance(10);
    QCOMPARE(rows(table), 1);
    const QString row = QStringLiteral("Lena|Berg|9c|%1|%2").arg(punkte).arg(started.toString(QStringLiteral("dd.MM.yy HH:mm:ss")));
    QCOMPARE(lastRow(table), row);
    const bool greenList = punkte >= 60;
    QCOMPARE(visibleScreens(), QStringList{greenList ? "frmAlle" : "Auswert"});
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("sieger")), greenList ? 1 : 0);
    if (greenList) QCOMPARE(lastRow(QStringLiteral("sieger")), row);
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});
    QCOMPARE(rows(table), 1);

    // The way back: the start screen with the child's names.
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Lena"));
    QVERIFY(world.boxes().isEmpty());
}

QTEST_MAIN(BinomialRoadTest)
#include "test_binomial_road.moc"
