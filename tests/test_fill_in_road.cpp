// Whole games on the fill-in screens, stored in the result database: "Nobe 99" and "Kimpa 99"
// from the start screen's buttons, and the practice choosers' routes into the three layouts
// reached by the state the choosers leave. Every task shown holds; the evaluation opens with the
// screen's title and colour and stores the row in the opener's table. Real widgets, real SQLite
// file, manual time.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "tests/support/fill_in_games.h"
#include "tests/support/game_road.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QtTest>

// Both types are used as columns of practiceRoutesByState, and QtTest can store them just when
// they are registered.
Q_DECLARE_METATYPE(FillInLayout)
Q_DECLARE_METATYPE(PracticeRoute)

namespace {
using L = FillInLayout;

// Plays the game on view: Start, `right` answers read from the screen (each task checked), one
// wrong answer, then the clock runs out and the result is handed over.
void playAndHandOver(TestWorld& world, const QuizDriver& quiz, int right)
{
    QApplication::setActiveWindow(quiz.screen());
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < right; ++i) {
        // Checks the task before it is answered, since the next one replaces it. On a failure the
        // message shows the line as read and the expected answer.
        QVERIFY2(taskHolds(quiz), qPrintable(taskLineAsRead(quiz) + " | " + quiz.expected()));
        quiz.answer(quiz.expected());
        // One second per answer, so the clock has run for as many seconds as there were right
        // answers when the loop ends.
        world.advance(1000);
    }
    // Costs one point, which is why the callers expect right times points less 1.
    quiz.answer(QStringLiteral("0"));
    // The rest of the time and one second more, because the game still runs at 0 and times out on
    // the next tick. With 180 seconds and 31 answers this is 150, or 181 in all.
    world.advance((state().Spieldauer - right + 1) * 1000LL);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    quiz.click(QStringLiteral("BtnAuswertung"));
    // The click just asks for the hand-over. A timer carries it out, so the clock has to move
    // before the quiz screen is gone.
    world.advance(10);
    QVERIFY(!quiz.screen());
}
}

class FillInRoadTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each data row, when the row's TestWorld has already been destroyed.
    // Closing here keeps one row's open database from reaching the next.
    void cleanup() { resultDatabase().close(); }
    void contestFromTheStartScreen_data();
    void contestFromTheStartScreen();
    void practiceRoutesByState_data();
    void practiceRoutesByState();
};

void FillInRoadTest::contestFromTheStartScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("points");  // per right answer, after the screen's extra point
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("evaluationTitle");
    QTest::addColumn<QString>("evaluationColour");
    QTest::addColumn<bool>("greenList");
    // 31 answers at 2 points less the wrong one make 61, enough for the second list. With 30 it
    // would be 59. The Kimpa row ends at 3 times 5 less 1, which is 14.
    QTest::newRow("Nobe 99 at the threshold") << "BtnNobe99" << "Nobe 99 : Lea Wörle, 2b" << 2 << 31 << "nobe"
                                              << "Nobe 99 : Lea Wörle, 2b Auswertung" << "&H8080FF" << true;
    QTest::newRow("Kimpa 99 below it") << "BtnKimpa" << "Kimpa 99 : Lea Wörle, 2b" << 5 << 3 << "kimpa"
                                       << "Auswertung: Kimpa 99 : Lea Wörle, 2b" << "16744703" << false;
}

void FillInRoadTest::contestFromTheStartScreen()
{
    QFETCH(QString, button);
    QFETCH(QString, titel);
    QFETCH(int, points);
    QFETCH(int, right);
    QFETCH(QString, liste);
    QFETCH(QString, evaluationTitle);
    QFETCH(QString, evaluationColour);
    QFETCH(bool, greenList);
    TestWorld world;
    Begrüßung* start = openStartScreen(world, QStringLiteral("Lea"), QStringLiteral("Wörle"), QStringLiteral("2b"));
    QVERIFY(start);
    launchMode(world, start, button);
    const QuizDriver quiz(QStringLiteral("frmEinsetzen"));
    QCOMPARE(visibleScreens(), QStringList{"frmEinsetzen"});
    QCOMPARE(quiz.screen()->windowTitle(), titel + QStringLiteral(" (Zeit: 180)"));
    QCOMPARE(int(state().PunkteProRechnung), points);
    world.advance(50);
    // Taken before the Start click with no time passing in between. The stored row must carry this
    // moment to the second, although it is written about three minutes later, so the start of the
    // game is what counts.
    const QDateTime started = Clock::now();
    playAndHandOver(world, quiz, right);
    const int punkte = right * points - 1;
    QCOMPARE(int(state().Punkte), punkte);
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    QCOMPARE(a->windowTitle(), evaluationTitle);
    QCOMPARE(state().Farbe, evaluationColour);
    // The evaluation stores its row shortly after it has opened, not while opening. The winners'
    // list is looked at a full second later.
    world.advance(10);
    QCOMPARE(rows(liste), 1);
    QCOMPARE(lastRow(liste), QStringLiteral("Lea|Wörle|2b|%1|%2").arg(punkte).arg(started.toString(QStringLiteral("dd.MM.yy HH:mm:ss"))));
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("sieger")), greenList ? 1 : 0);
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});
    // Leaving the evaluation must bring back the start screen, which was not visible during the
    // game, and leave no other screen open.
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
}

// The range decides the closing title: 10, 30 and 50 end with the beginners' title whatever the
// route's own was, while 100, 200 and 400 keep theirs with the names filled in and add the suffix.
void FillInRoadTest::practiceRoutesByState_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<PracticeRoute>("route");
    QTest::addColumn<QString>("evaluationTitle");
    QTest::addColumn<QString>("evaluationColour");
    // The rows of the openers' table, one per route tried, with d = 180 before the choosers scale it.
    setStartScreenColours();
    // Read after the colours have been set, since the rows below take entries from this table and
    // no TestWorld exists yet when the data function runs.
    const auto& farben = state().Farben;
    const QString beginners = QStringLiteral("Üben für Anfänger: Auswertung");
    QTest::newRow("range 1 to 30, all four, variant 1")
        << L::frmEinsetzen
        << PracticeRoute{"Einsetzen", "AlleVier", 0, 30, 2, 60, "&H80FFFF", "anfänger", "1 bis 30, alle vier, %1 %2", 1}
        << beginners << "&H80FFFF";
    QTest::newRow("rows 6 to 9, variant 1")
        << L::frmEinsetzen
        << PracticeRoute{"Einsetzen", "SechserbisNeunerReihe", 0, 100, 2, 120, "&HFFC0C0", "fortgeschrittene",
                         "%1 %2 Die Secher-, Siebener-, Achter- und Neunerreihe", 1}
        << "Anna Muster Die Secher-, Siebener-, Achter- und Neunerreihe Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("large times table, variant 2")
        << L::frmEinsetzen2
        << PracticeRoute{"GroßesEinmaleins", "Mal", 0, 400, 3, 180, farben[12], "großesEinmaleins", "Das große 1 X 1 %1 %2", 2}
        << "Das große 1 X 1 Anna Muster Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("range 1 to 200, division, variant 2")
        << L::frmEinsetzen2
        << PracticeRoute{"Üben", "Division", 0, 200, 3, 120, "&HFF8080", "fortgeschrittene", "1 bis 200, Division, %1 %2", 2}
        << "1 bis 200, Division, Anna Muster Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("row 7, variant 3")
        << L::frmEinsetzen3
        << PracticeRoute{"Einsetzen", "Einmaleinsreihen", 7, 100, 2, 120, farben[19], "fortgeschrittene", "%1 %2 Die Siebenerreihe", 3}
        << "Anna Muster Die Siebenerreihe Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("beginners' button, variant 3")
        << L::frmEinsetzen3 << PracticeRoute{"Üben", "Plus", 0, 10, 2, 120, farben[1], "pimsel", "Pimsel: %1 %2", 3}
        << beginners << "&H80FFFF";
    QTest::newRow("range 1 to 50, subtraction, variant 3")
        << L::frmEinsetzen3
        << PracticeRoute{"Einsetzen", "Minus", 0, 50, 2, 120, "&H80FFFF", "anfänger", "1 bis 50, Subtraktion, %1 %2", 3}
        << beginners << "&H80FFFF";
}

void FillInRoadTest::practiceRoutesByState()
{
    QFETCH(FillInLayout, layout);
    QFETCH(PracticeRoute, route);
    QFETCH(QString, evaluationTitle);
    QFETCH(QString, evaluationColour);
    TestWorld world;
    // Takes the place of a chooser. It has to come before the screen opens, because loading reads
    // the title and adds a point to the value found there.
    setPracticeRoute(route);
    const QuizDriver quiz(fillInScreenName(layout));
    quiz.open();
    world.advance(50);
    QCOMPARE(int(state().PunkteProRechnung), route.punkteProRechnung + 1);
    const QDateTime started = Clock::now();
    playAndHandOver(world, quiz, 12);
    // The added point counts for each of the 12 answers: a route with 2 gives 12 times 3 less 1,
    // which is 35, and one with 3 gives 47.
    const int punkte = 12 * (route.punkteProRechnung + 1) - 1;
    QCOMPARE(int(state().Punkte), punkte);
    QCOMPARE(state().Titel, evaluationTitle);
    QCOMPARE(state().Farbe, evaluationColour);
    QCOMPARE(state().Uebungsart, qint16(0));
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    world.advance(1000);
    QCOMPARE(rows(route.liste), 1);
    // The time is the one read before Start, as in the contest, and the row lands in the list
    // named by the route, for example "pimsel" for the beginners' button.
    QCOMPARE(lastRow(route.liste),
             QStringLiteral("Anna|Muster|2b|%1|%2").arg(punkte).arg(started.toString(QStringLiteral("dd.MM.yy HH:mm:ss"))));
    QCOMPARE(rows(QStringLiteral("sieger")), 0);  // below the threshold, or a beginners' list
}

QTEST_MAIN(FillInRoadTest)
#include "test_fill_in_road.moc"
