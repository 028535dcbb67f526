// Whole games of Tibo99 from the state its mode buttons and choosers leave, on its screen table
// and edition, to the evaluation screen, stored in "vsalle.mdb": "Sorn", "Lork", "Pelma" and
// "Fenk" on frmRechnen, fill-in modes on the three fill-in screens, and practice routes. Every
// task shown holds; the evaluation opens at once with the title extended and stores the row in
// the mode's table. Real widgets, a real SQLite file, manual time.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "tests/support/fill_in_games.h"
#include "tests/support/game_road.h"
#include "tests/support/primary_quiz_games.h"
#include "tests/support/test_support.h"

#include <QFileInfo>
#include <QtTest>

namespace {
// Whether the task of frmRechnen holds, "a op b =" with the expected result, no negative result
// and no remainder.
bool resultTaskHolds(const QuizDriver& quiz)
{
    // Splitting at single spaces must give exactly four words, as in "7 + 5 =", so an empty text,
    // a doubled space or a missing "=" makes the check fail before any number is read.
    const QStringList w = quiz.task().split(u' ');
    if (w.size() != 4 || w[3] != QStringLiteral("=")) return false;
    // toLongLong gives 0 for text that is no number. The 64-bit type leaves room for the products
    // below.
    const long long a = w[0].toLongLong(), b = w[2].toLongLong(), c = quiz.expected().toLongLong();
    if (w[1] == QStringLiteral("+")) return a + b == c;
    // "3 - 5 =" with the result -2 is correct arithmetic but still fails, because c must not be
    // negative.
    if (w[1] == QStringLiteral("-")) return c >= 0 && a - b == c;
    if (w[1] == QStringLiteral(".")) return a * b == c;
    // Checked by multiplying back, so a remainder shows: "17 : 5 =" with 3 gives 15, not 17. Zero
    // as b is refused first, as "0 : 0 =" would otherwise hold with every result.
    if (w[1] == QStringLiteral(":")) return b != 0 && a == b * c;
    return false;
}

// Plays the game on view: Start, `right` answers read from the screen (each task checked), one
// wrong answer; the clock runs out and the result button hands over at once.
void playAndHandOver(TestWorld& world, const QuizDriver& quiz, int right)
{
    // A failed QVERIFY in this helper returns from the helper only. The calling test goes on with
    // its own checks, though it is already marked as failed.
    QApplication::setActiveWindow(quiz.screen());
    quiz.click(QStringLiteral("BtnStart"));
    // The fill-in screens need the support header's taskHolds, since resultTaskHolds accepts only
    // tasks that end in "=".
    const bool fillIn = quiz.name() != QStringLiteral("frmRechnen");
    for (int i = 0; i < right; ++i) {
        QVERIFY2(fillIn ? taskHolds(quiz) : resultTaskHolds(quiz), qPrintable(quiz.task() + " | " + quiz.expected()));
        quiz.answer(quiz.expected());
        // Each right answer uses one second of the manual clock, so `right` has to stay below the
        // playing time of the mode.
        world.advance(1000);
    }
    quiz.answer(QStringLiteral("x"));
    // `right` seconds are already gone. With a playing time of 60 and 12 right answers this
    // advances 49 seconds, one more than the 48 left, so the time has surely run out. 1000LL makes
    // the product 64 bits wide.
    world.advance((state().Spieldauer - right + 1) * 1000LL);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    quiz.click(QStringLiteral("BtnAuswertung"));
    // The driver finds no quiz screen any more, which shows that the click closed it and did not
    // merely open the evaluation on top.
    QVERIFY(!quiz.screen());
}
}

// Both tests play through playAndHandOver and then check the evaluation and the tables. The first
// takes its expected values from the mode's own record, the second from its data columns, because
// a practice route is put together from several choices.
class PrimaryQuizRoadTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, failed ones included, so no row starts with the
    // database connection of the one before.
    void cleanup() { resultDatabase().close(); }
    void modeToTheLists_data();
    void modeToTheLists();
    void practiceToTheLists_data();
    void practiceToTheLists();
};

void PrimaryQuizRoadTest::modeToTheLists_data()
{
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<int>("right");
    // Whether the game also has to leave a row in "vssieger", besides the one in the mode's own
    // table.
    QTest::addColumn<bool>("greenList");
    QTest::newRow("Sorn, to the green list") << "Sorn" << 31 << true;
    QTest::newRow("Lork") << "Lork" << 12 << false;
    QTest::newRow("Pelma") << "Pelma" << 15 << false;
    QTest::newRow("Fenk") << "Fenk" << 20 << false;
    QTest::newRow("Fimbo on frmEinsetzen") << "Fimbo" << 10 << false;
    QTest::newRow("Zeb on frmEinsetzen2") << "Zeb" << 12 << false;
    QTest::newRow("Nobe on frmEinsetzen3") << "Nobe" << 8 << false;
}

void PrimaryQuizRoadTest::modeToTheLists()
{
    QFETCH(QString, spielmodus);
    QFETCH(int, right);
    QFETCH(bool, greenList);
    TestWorld world;
    useTiboQuizzes();
    const TiboMode& mode = tiboMode(spielmodus);
    setTiboGame(mode);
    // Copied before the game, because the evaluation is later compared with the title and colour
    // the game started with.
    const QString titel = state().Titel, farbe = state().Farbe;
    const QuizDriver quiz(mode.screen);
    quiz.open();
    QCOMPARE(visibleScreens(), QStringList{mode.screen});
    QCOMPARE(quiz.screen()->windowTitle(), titel + QStringLiteral(" (Zeit: %1)").arg(mode.spieldauer));
    world.advance(50);
    // The manual clock stands still between here and the click on Start, so this is the moment the
    // game begins. The stored row is expected to carry this time, not that of the evaluation.
    const QDateTime started = Clock::now();
    playAndHandOver(world, quiz, right);
    // Fill-in screens give one point more per task than the mode's punkteProRechnung.
    const int points = mode.punkteProRechnung + (mode.screen == "frmRechnen" ? 0 : 1);
    // The one wrong answer costs a point. At 2 points per task, 12 right answers make 12 * 2 - 1 =
    // 23 on frmRechnen and 12 * 3 - 1 = 35 on a fill-in screen.
    const int punkte = right * points - 1;
    QCOMPARE(int(state().Punkte), punkte);
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    // For a mode button the extension of the title is a single space; the longer endings belong to
    // the practice routes.
    QCOMPARE(a->windowTitle(), titel + u' ');
    QCOMPARE(state().Farbe, farbe);
    QCOMPARE(state().Uebungsart, qint16(0));
    world.advance(10);
    QCOMPARE(QFileInfo(ResultDatabase::filePath()).fileName(), QStringLiteral("vsalle.mdb"));
    QCOMPARE(rows(mode.liste), 1);
    QCOMPARE(lastRow(mode.liste),
             QStringLiteral("Lea|Wörle|2b|%1|%2").arg(punkte).arg(started.toString(QStringLiteral("dd.MM.yy HH:mm:ss"))));
    // The extra second gives a late entry time to arrive, so a count of 0 means that none was
    // made.
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("vssieger")), greenList ? 1 : 0);
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});
}

void PrimaryQuizRoadTest::practiceToTheLists_data()
{
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("titel");  // the chooser's, the names follow
    // Goes with the screen column: 0 is played on frmRechnen, 1 to 3 on the three fill-in screens
    // in order.
    QTest::addColumn<int>("uebungsart");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("evaluationTitle");
    QTest::addColumn<QString>("evaluationColour");
    // Spaces count in the expected titles: this beginners' ending follows the name after one
    // space, the other endings after two.
    QTest::newRow("Üben, subtraction to 10") << "Üben" << "Minus" << 10 << "1 bis 10, Subtraktion, " << 0 << "frmRechnen"
                                             << "1 bis 10, Subtraktion, Lea Wörle (Üben für Anfänger: Auswertung)" << "&H80FFFF";
    QTest::newRow("Üben, all four to 1000") << "Üben" << "AlleVier" << 1000 << "1 bis 1000, alle vier, " << 0 << "frmRechnen"
                                            << "1 bis 1000, alle vier, Lea Wörle  (Auswertung Fortgeschrittene)" << "&HC0C0FF";
    // This chooser title ends in a space without a comma, so the name follows "Addition" directly.
    QTest::newRow("Einsetzen, addition to 100") << "Einsetzen" << "Plus" << 100 << "1 bis 100, Addition " << 1 << "frmEinsetzen"
                                                << "1 bis 100, Addition Lea Wörle  Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("Einsetzen, subtraction to 1000") << "Einsetzen" << "Minus" << 1000 << "1 bis 1000, Subtraktion, " << 3
                                                    << "frmEinsetzen3"
                                                    << "1 bis 1000, Subtraktion, Lea Wörle  Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("Einsetzen, division to 10") << "Einsetzen" << "Division" << 10 << "1 bis 10, Division, " << 2 << "frmEinsetzen2"
                                               << "1 bis 10, Division, Lea Wörle  (Üben für Anfänger: Auswertung)" << "&H80FFFF";
}

void PrimaryQuizRoadTest::practiceToTheLists()
{
    QFETCH(QString, spielmodus);
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QString, titel);
    QFETCH(int, uebungsart);
    QFETCH(QString, screen);
    QFETCH(QString, evaluationTitle);
    QFETCH(QString, evaluationColour);
    TestWorld world;
    useTiboQuizzes();
    setTiboPractice(spielmodus, rechenart, zahlenraum, titel, uebungsart);
    // Read from the state, as a practice route has no mode record to name its table.
    const QString liste = state().Liste;
    const QuizDriver quiz(screen);
    quiz.open();
    world.advance(50);
    playAndHandOver(world, quiz, 10);
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    QCOMPARE(a->windowTitle(), evaluationTitle);
    QCOMPARE(state().Farbe, evaluationColour);
    // The fill-in rows start with 1, 2 or 3 here, so they show that the value is back at 0 after
    // the handover.
    QCOMPARE(state().Uebungsart, qint16(0));
    world.advance(10);
    QCOMPARE(rows(liste), 1);
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("vssieger")), 0);  // below the threshold
}

QTEST_MAIN(PrimaryQuizRoadTest)
#include "test_primary_quiz_road.moc"
