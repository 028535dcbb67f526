// "Pimsel" from the start screen to the lists: the names typed, the mode button, the launcher,
// a game of frmPimsel played through its widgets, the time-out with its row of faces, the wait
// banner, the evaluation storing the game in the table "pimsel" of a temporary database (never
// in the green list), and the way back. Real widgets, a real SQLite file, manual time.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/game_road.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QtTest>

class PimselRoadTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void fromTheStartScreenToTheLists();
};

void PimselRoadTest::fromTheStartScreenToTheLists()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world, QStringLiteral("Lena"), QStringLiteral("Berg"), QStringLiteral("1a"));
    QVERIFY(s);
    QApplication::setActiveWindow(s);

    // The mode button and the launcher open frmPimsel.
    launchMode(world, s, QStringLiteral("BtnPimsel"));
    QCOMPARE(visibleScreens(), QStringList{"frmPimsel"});
    const QuizDriver quiz(QStringLiteral("frmPimsel"));
    QCOMPARE(quiz.screen()->windowTitle(), QStringLiteral("Pimsel: Lena Berg (Zeit: 120)"));
    QCOMPARE(state().Liste, QStringLiteral("pimsel"));
    QVERIFY(world.boxes().isEmpty());
    world.clearRecords();

    // Twelve right answers and a wrong one, then the time runs out.
    QApplication::setActiveWindow(quiz.screen());
    quiz.key(Qt::Key_Return);  // Start is the default button
    const QDateTime started = Clock::now();
    for (int i = 0; i < 12; ++i) {
        quiz.answer(quiz.expected());
        world.advance(1000);
    }
    quiz.answer(QStringLiteral("11"));  // no sum of two numbers from 1 to 5
    QCOMPARE(int(state().Punkte), 23);
    world.advance(109000);
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("0"));
    world.advance(1000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar1")), Ui::symbolText(QStringLiteral("JJJJJ JJJJJ JJJJJ JJJJJ JJJ")));
    QVERIFY(world.sounds().isEmpty());

    // The hand-over: the banner, 10 ms later the evaluation in entry mode stores the game.
    quiz.click(QStringLiteral("BtnAuswertung"));
    QVERIFY(quiz.visible(QStringLiteral("BtnGeduld")));
    world.advance(10);
    QVERIFY(!quiz.screen());
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    QCOMPARE(a->windowTitle(), QStringLiteral("Pimsel, AuswertungLena Berg"));
    world.advance(10);
    QCOMPARE(rows(QStringLiteral("pimsel")), 1);
    QCOMPARE(lastRow(QStringLiteral("pimsel")),
             QStringLiteral("Lena|Berg|1a|23|%1").arg(started.toString(QStringLiteral("dd.MM.yy HH:mm:ss"))));
    world.advance(1000);
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});  // the beginners never reach the green list
    QCOMPARE(rows(QStringLiteral("sieger")), 0);

    // The way back: the start screen with the child's names.
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Lena"));
    QVERIFY(world.boxes().isEmpty());
}

QTEST_MAIN(PimselRoadTest)
#include "test_pimsel_road.moc"
