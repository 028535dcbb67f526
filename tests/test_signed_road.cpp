// Whole games on the signed-number screens, stored in the result database: "Solt 99" from the
// start screen's button, the number-range chooser's signed buttons clicked into the four layouts,
// and the routes into frmRechnenMinus to frmRechnenMinus3 reached by the state the choosers leave.
// Every task shown holds; the evaluation opens with the title and colour the screen hands over and
// stores the row in the opener's table. Real widgets, real SQLite file, manual time.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "tests/support/chooser_rows.h"
#include "tests/support/game_road.h"
#include "tests/support/signed_routes.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QtTest>

Q_DECLARE_METATYPE(PracticeRoute)

namespace {
using L = SignedLayout;

// Plays the game on view: Start, `right` answers read from the screen (each task checked), one
// wrong answer, then the clock runs out and the result is handed over.
void playAndHandOver(TestWorld& world, const QuizDriver& quiz, int right)
{
    QApplication::setActiveWindow(quiz.screen());
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < right; ++i) {
        QVERIFY2(signedTaskHolds(quiz), qPrintable(taskLineAsRead(quiz) + " | " + quiz.expected()));
        quiz.answer(quiz.expected());
        world.advance(1000);
    }
    quiz.answer(QStringLiteral("x"));
    world.advance((state().Spieldauer - right + 1) * 1000LL);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    quiz.click(QStringLiteral("BtnAuswertung"));
    world.advance(10);
    QVERIFY(!quiz.screen());
}

QString started(const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yy HH:mm:ss")); }
}

class SignedRoadTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void soltFromTheStartScreen();
    void chooserButtonsIntoEachLayout_data();
    void chooserButtonsIntoEachLayout();
    void practiceRoutesByState_data();
    void practiceRoutesByState();
};

// "Solt 99": the start screen's title and colour stay for the evaluation; the row is stored in
// "solt" and, at the Plus threshold in range 100, in the green list.
void SignedRoadTest::soltFromTheStartScreen()
{
    TestWorld world;
    Begrüßung* start = openStartScreen(world, QStringLiteral("Lea"), QStringLiteral("Wörle"), QStringLiteral("2b"));
    QVERIFY(start);
    state().Uebungsart = 2;  // left by an earlier practice game
    launchMode(world, start, QStringLiteral("BtnSolt"));
    const QuizDriver quiz(QStringLiteral("frmRechnenMinus"));
    QCOMPARE(visibleScreens(), QStringList{"frmRechnenMinus"});
    QCOMPARE(quiz.screen()->windowTitle(), QStringLiteral("Solt 99: Lea Wörle 2b (Zeit: 180)"));
    QCOMPARE(int(state().PunkteProRechnung), 2);
    const QString farbe = state().Farbe;
    world.advance(50);
    const QDateTime begun = Clock::now();
    playAndHandOver(world, quiz, 31);
    QCOMPARE(int(state().Punkte), 61);
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    QCOMPARE(a->windowTitle(), QStringLiteral("Solt 99: Lea Wörle 2b"));
    QCOMPARE(state().Farbe, farbe);
    QCOMPARE(int(state().Uebungsart), 2);
    world.advance(10);
    QCOMPARE(rows(QStringLiteral("solt")), 1);
    QCOMPARE(lastRow(QStringLiteral("solt")), QStringLiteral("Lea|Wörle|2b|61|") + started(begun));
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("sieger")), 1);
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
}

void SignedRoadTest::chooserButtonsIntoEachLayout_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("uebungsart");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("evaluationTitle");
    QTest::newRow("-10 to 10, plain") << "btnminus10" << "Plus" << 0 << "frmRechnenMinus" << "anfänger"
                                      << "Üben für Anfänger: Auswertung";
    QTest::newRow("-20 to 20, layout 1") << "btnminus20" << "Minus" << 1 << "frmRechnenMinus1" << "anfänger"
                                         << "Üben für Anfänger: Auswertung";
    QTest::newRow("Pimsel, layout 2") << "btnminusPimsel" << "Mal" << 2 << "frmRechnenMinus2" << "pimsel"
                                      << "Üben für Anfänger: Auswertung";
    QTest::newRow("-100 to 100, layout 3") << "btnminus100" << "Division" << 3 << "frmRechnenMinus3" << "fortgeschrittene"
                                           << "-100 bis 100, Division, Ida Ott Auswertung Fortgeschrittene";
}

// The real chooser button opens its layout with the state it writes; the game reaches the
// evaluation and is stored in the chooser's list.
void SignedRoadTest::chooserButtonsIntoEachLayout()
{
    QFETCH(QString, button);
    QFETCH(QString, rechenart);
    QFETCH(int, uebungsart);
    QFETCH(QString, screen);
    QFETCH(QString, liste);
    QFETCH(QString, evaluationTitle);
    TestWorld world;
    prepareChooserState(rechenart, 180, uebungsart);
    Screen* chooser = ScreenRegistry::show(ChooserScreens::range);
    QVERIFY(chooser);
    QApplication::setActiveWindow(chooser);
    QTest::mouseClick(chooser->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{screen});
    const QuizDriver quiz(screen);
    world.advance(1000);
    playAndHandOver(world, quiz, 5);
    QCOMPARE(state().Titel, evaluationTitle);
    QCOMPARE(int(state().Uebungsart), 0);
    world.advance(1000);
    QCOMPARE(rows(liste), 1);
}

void SignedRoadTest::practiceRoutesByState_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<PracticeRoute>("route");
    QTest::addColumn<QString>("evaluationTitle");
    QTest::addColumn<QString>("evaluationColour");
    QTest::addColumn<int>("uebungsartAfter");
    setStartScreenColours();
    const QString beginners = QStringLiteral("Üben für Anfänger: Auswertung");
    const QString pimsel = QStringLiteral("Pimsel mit negativen Zahlen:  %1 %2 120 Sekunden Zeit!");
    QTest::newRow("plain, -10 to 10, addition") << L::frmRechnenMinus << signedRoute(L::frmRechnenMinus, "Plus", 10, 120)
                                                << beginners << "&H80FFFF" << 0;
    QTest::newRow("plain, -200 to 200, all four") << L::frmRechnenMinus << signedRoute(L::frmRechnenMinus, "AlleVier", 200)
                                                  << "-200 bis 200, AlleVier, Anna Muster Auswertung Fortgeschrittene"
                                                  << "&HC0C0FF" << 0;
    QTest::newRow("layout 1, -50 to 50, mixed") << L::frmRechnenMinus1 << signedRoute(L::frmRechnenMinus1, "PlusMinus", 50, 120)
                                                << beginners << "&H80FFFF" << 0;
    QTest::newRow("layout 2, -100 to 100, times") << L::frmRechnenMinus2 << signedRoute(L::frmRechnenMinus2, "Mal", 100)
                                                  << "-100 bis 100, Mal, Anna Muster Auswertung Fortgeschrittene" << "&HC0C0FF"
                                                  << 0;
    QTest::newRow("layout 2, Pimsel") << L::frmRechnenMinus2
                                      << PracticeRoute{"Üben", "Plus", 0, 10, 2, 120, state().Farben[13], "pimsel", pimsel, 2}
                                      << beginners << "&H80FFFF" << 0;
    QTest::newRow("layout 3, -20 to 20, division") << L::frmRechnenMinus3 << signedRoute(L::frmRechnenMinus3, "Division", 20, 160)
                                                   << beginners << "&H80FFFF" << 0;
    QTest::newRow("layout 3, Pimsel") << L::frmRechnenMinus3
                                      << PracticeRoute{"Üben", "Plus", 0, 10, 2, 120, state().Farben[13], "pimsel", pimsel, 3}
                                      << beginners << "&H80FFFF" << 0;
}

void SignedRoadTest::practiceRoutesByState()
{
    QFETCH(SignedLayout, layout);
    QFETCH(PracticeRoute, route);
    QFETCH(QString, evaluationTitle);
    QFETCH(QString, evaluationColour);
    QFETCH(int, uebungsartAfter);
    TestWorld world;
    setPracticeRoute(route);
    const QuizDriver quiz(signedScreenName(layout));
    quiz.open();
    world.advance(1000);
    const int points = route.punkteProRechnung + (layout == L::frmRechnenMinus ? 0 : 1);
    QCOMPARE(int(state().PunkteProRechnung), points);
    const QDateTime begun = Clock::now();
    playAndHandOver(world, quiz, 12);
    const int punkte = 12 * points - 1;
    QCOMPARE(int(state().Punkte), punkte);
    QCOMPARE(state().Titel, evaluationTitle);
    QCOMPARE(state().Farbe, evaluationColour);
    QCOMPARE(int(state().Uebungsart), uebungsartAfter);
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    world.advance(1000);
    QCOMPARE(rows(route.liste), 1);
    QCOMPARE(lastRow(route.liste), QStringLiteral("Anna|Muster|2b|%1|").arg(punkte) + started(begun));
    QCOMPARE(rows(QStringLiteral("sieger")), 0);  // below the threshold, or a beginners' list
}

QTEST_MAIN(SignedRoadTest)
#include "test_signed_road.moc"
