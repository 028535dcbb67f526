// The beginners' quizzes (the Pimsel screens) as rules: the smiley rows beyond the table of -10 to
// 10 (which tests/test_quiz_parts.cpp holds); the sums each screen draws; the clock with its speed bands, colours and
// penalty line; the rating in faces; the hand-over of both editions' screens. The engine plays
// with a recording stand-in for the screen.
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "primary_edition/rules/primary_pimsel.h"
#include "quiz/rules/beginners_quiz.h"
#include "quiz/rules/beginners_tasks.h"
#include "quiz/rules/quiz_engine.h"
#include "quiz/rules/task_row.h"
#include "tests/support/nopp_game.h"
#include "tests/support/recording_quiz_view.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
// The profiles of both editions' beginners' screens by screen name ("Tibo99 Pimsel1" for the
// primary edition's).
QuizProfile profileNamed(const QString& screen)
{
    if (screen == "frmPimsel") return frmPimselProfile();
    if (screen == "PimselMinus") return pimselMinusProfile();
    if (screen == "Pimsel1") return pimsel1Profile();
    if (screen == "PimselMinus1") return pimselMinus1Profile();
    if (screen == "Tibo99 Pimsel") return primaryPimselProfile();
    if (screen == "Tibo99 Pimsel1") return primaryPimsel1Profile();
    // An unknown name aborts the whole run, so a misspelt row in a data table cannot pass as a
    // test of another screen. The return below only gives the function a value on every path.
    qFatal("no beginners' screen %s", qPrintable(screen));
    return {};
}

// What a beginners' game finds: the state the start screen's mode Pimsel leaves.
void setPimselGame(int spieldauer = 120)
{
    // All of this goes into the one shared state(), so each further Game in the same test
    // overwrites what the earlier one left, for example a changed score rule. An earlier game
    // should not be ticked after that.
    setPlayer(QStringLiteral("Lea"), QStringLiteral("Wörle"), QStringLiteral("2b"));
    GameState& s = state();
    s.Spielmodus = QStringLiteral("Pimsel");
    s.Rechenart = QStringLiteral("Plus");
    s.Zahlenraum = 10;
    s.PunkteProRechnung = 2;
    // The state holds the seconds in 16 bits. Values below zero are passed on unchanged, which
    // negativeTimeGoesOnFromTen needs for its -3.
    s.Spieldauer = static_cast<qint16>(spieldauer);
    s.Titel = QStringLiteral("Pimsel: Lea Wörle");
    s.Farbe = s.Farben[1];
    s.Liste = QStringLiteral("pimsel");
    // A value other than 0, so that playsNoSoundAndKeepsTheErrorCount can tell an untouched count
    // from one that was reset.
    s.AnzahlFehler = 5;
}

// One game, loaded but not started, so a test can still change the state before start(). The order
// of the members matters: they are destroyed in reverse, so the engine goes before the view it
// writes to, and both go before the world.
struct Game {
    TestWorld world;
    RecordingView view;
    // Optional because the engine may only be built once setPimselGame has filled the state, which
    // happens in the body of the constructor, after the members exist.
    std::optional<QuizEngine> engine;

    explicit Game(const QString& screen, int spieldauer = 120)
    {
        setPimselGame(spieldauer);
        engine.emplace(profileNamed(screen), view);
        // Loading already changes the state on the fill-in screens: PunkteProRechnung goes from 2
        // to 3. A test that wants its own value must set it after this.
        engine->load();
    }
    // Drives the clock by hand, with no real time passing. A game of n seconds shows 0 after n
    // ticks and ends with tick n + 1, so many tests run one tick more than their Spieldauer.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick();
    }
};
}

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without that ending. The names and types given to addColumn must match
// those in QFETCH, or the test aborts.
class BeginnersRulesTest : public QObject {
    Q_OBJECT
private slots:
    void smileyRowsByRule();
    void sumsOfEachScreen_data();
    void sumsOfEachScreen();
    void signedSumsByRange_data();
    void signedSumsByRange();
    void anUnknownOperationDrawsNothing();
    void speedBands_data();
    void speedBands();
    void speedSkippedWithoutPointsPerAnswer();
    void clockOfAGame();
    void negativeTimeGoesOnFromTen();
    void penaltyLine();
    void coloursAtTheEnd_data();
    void coloursAtTheEnd();
    void rating_data();
    void rating();
    void playsNoSoundAndKeepsTheErrorCount();
    void thirdTry();
    void handOver_data();
    void handOver();
    void wayBack_data();
    void wayBack();
};

void BeginnersRulesTest::smileyRowsByRule()
{
    // Beyond the table (the wider ranges of the signed screens): groups of five, the rest last.
    for (int n : {11, 23, 60, 218, 32767}) {
        // The expected row is the same for both values, so the flag must make no difference at
        // these lengths.
        for (bool apart : {true, false}) {
            const QString row = smileyRowText(n, apart, true);
            const QStringList groups = row.split(u' ');
            // Rounds up: 11 faces give (11 + 4) / 5 = 3 groups, 60 give 64 / 5 = 12.
            QCOMPARE(groups.size(), (n + 4) / 5);
            for (int g = 0; g < groups.size() - 1; ++g) QCOMPARE(groups[g], QStringLiteral("JJJJJ"));
            // The last group is never empty: 23 leaves 3 faces, while 60 leaves a remainder of 0
            // and so ends on a full five.
            QCOMPARE(groups.last(), QString(n % 5 == 0 ? 5 : n % 5, u'J'));
            // A negative number has the same grouping with the other letter. Only the letters are
            // exchanged, so the spaces must agree too.
            QCOMPARE(smileyRowText(-n, apart, false), QString(row).replace(u'J', u'L'));
        }
    }
    // The lowest 16-bit number has no positive counterpart in 16 bits, so its size has to be
    // worked out in a wider type. Counting the letters leaves the spaces out of it.
    QCOMPARE(smileyRowText(-32768, false, false).count(u'L'), 32768);
}

void BeginnersRulesTest::sumsOfEachScreen_data()
{
    // One task of each screen from two draws: the labels, the expected answer and the rows.
    QTest::addColumn<QString>("screen");
    // These are the two numbers drawn, not always the two shown. The fill-in screens show a and
    // the sum, and ask for b: the draws 2 and 3 become "2 + 5" with the answer 3.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("task");      // LblZahl1 sign LblZahl2, and "| =" when LblErgebnis holds it
    QTest::addColumn<QString>("expected");  // LblGeheimergebnis
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("frmPimsel 1 + 1") << "frmPimsel" << 1 << 1 << "1 + 1   =" << "2" << "J" << "J";
    // The space after the fifth face of the right-hand row is part of the expected text; the
    // left-hand row of five has none. The comparison is exact, so it must not be trimmed.
    QTest::newRow("frmPimsel 5 + 5") << "frmPimsel" << 5 << 5 << "5 + 5   =" << "10" << "J J J J J" << "J J J J J ";
    QTest::newRow("PimselMinus -4 + 3") << "PimselMinus" << -4 << 3 << "(-4) + 3   =" << "-1" << "L L L L" << "J J J";
    // Zero has no faces at all, so both rows are empty texts, yet the smileys themselves are still
    // present in the task.
    QTest::newRow("PimselMinus 0 + 0") << "PimselMinus" << 0 << 0 << "0 + 0   =" << "0" << "" << "";
    QTest::newRow("PimselMinus 5 + -5") << "PimselMinus" << 5 << -5 << "5 + (-5)   =" << "0" << "J J J J J" << "L L L L L ";
    QTest::newRow("Pimsel1 2 + 3") << "Pimsel1" << 2 << 3 << "2 + 5 | =" << "3" << "JJ" << "JJJJJ ";
    QTest::newRow("Pimsel1 4 + 5") << "Pimsel1" << 4 << 5 << "4 + 9 | =" << "5" << "JJJJ" << "JJJJJ JJJJ";
    QTest::newRow("PimselMinus1 -5 + -5") << "PimselMinus1" << -5 << -5 << "(-5) + (-10) | =" << "-5" << "LLLLL"
                                          << "LLLLL LLLLL";
    // The right-hand row pictures the number shown, not the one asked for: 3 + -4 is -1, hence a
    // single L, while the answer is -4.
    QTest::newRow("PimselMinus1 3 + -4") << "PimselMinus1" << 3 << -4 << "3 + (-1) | =" << "-4" << "JJJ" << "L";
    QTest::newRow("Tibo99 Pimsel 3 + 4") << "Tibo99 Pimsel" << 3 << 4 << "3 + 4   =" << "7" << "J J J" << "J J J J";
    QTest::newRow("Tibo99 Pimsel1 1 + 5") << "Tibo99 Pimsel1" << 1 << 5 << "1 + 6 | =" << "5" << "J" << "JJJJJ J";
}

void BeginnersRulesTest::sumsOfEachScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, task);
    QFETCH(QString, expected);
    QFETCH(QString, left);
    QFETCH(QString, right);
    TestWorld world;
    setPimselGame();
    const bool signedScreen = screen.contains("Minus");
    // The signed screens draw one of 11 numbers from -5 up, so -5 to 5; the others one of 5 from 1
    // up, so 1 to 5. The values here must fit the screen's own draw, or the script would yield
    // other numbers than a and b.
    const int n = signedScreen ? 11 : 5, k = signedScreen ? -5 : 1;
    // The order counts: the first draw becomes the left-hand number, the second the other one.
    Random::setScript({rndFor(n, k, a), rndFor(n, k, b)});
    const auto t = profileNamed(screen).tasks->next({QStringLiteral("Plus"), 10, QStringLiteral("Pimsel"), 0});
    // The script is shared by all tests and a failed check leaves the function at once, so the
    // normal source is put back before the first check.
    Random::useDefault();
    QVERIFY(t);
    QString shown = t->first + u' ' + signText(t->sign) + u' ' + t->second + t->afterSecond;
    // Only a fill-in task carries its equals sign separately, because the gap stands between the
    // sum's sign and the result. In the other tasks it is already part of afterSecond.
    if (t->equalsSign) shown += QStringLiteral(" | ") + *t->equalsSign;
    QCOMPARE(shown, task);
    QCOMPARE(t->expectedText, expected);
    // The answer is held twice, as text for the solution and as a number, and the two must agree.
    QCOMPARE(t->expected, expected.toDouble());
    QVERIFY(t->smileys);
    QCOMPARE(t->smileys->left, left);
    QCOMPARE(t->smileys->right, right);
}

void BeginnersRulesTest::signedSumsByRange_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // Range 10 is the only row that reaches below zero. In the others both bounds are positive, so
    // the signed screens give plain sums there.
    QTest::newRow("10") << 10 << -5 << 5;
    QTest::newRow("20") << 20 << 1 << 10;
    QTest::newRow("30") << 30 << 1 << 15;
    QTest::newRow("50") << 50 << 1 << 25;
    // The lower bound rises as well: 5 to 54 is 50 different numbers, and 10 to 109 in the next
    // row is 100.
    QTest::newRow("100") << 100 << 5 << 54;
    QTest::newRow("200") << 200 << 10 << 109;
}

void BeginnersRulesTest::signedSumsByRange()
{
    QFETCH(int, range);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    SignedSmallSums sums;
    // The two ends of the random scale: 0.0 gives the lowest number on the left, a value just
    // below 1 the highest on the right. For range 20 that is 1 + 10 = 11.
    Random::setScript({0.0, 0.9999999});
    const auto e = sums.next({QStringLiteral("Plus"), range, {}, 0});
    Random::useDefault();
    QVERIFY(e);
    QCOMPARE(*e, (Equation{lowest, TaskSign::Plus, highest, lowest + highest}));
    // The small sums of frmPimsel and Pimsel1 know no range: always 1 to 5.
    Random::setScript({0.0, 0.9999999});
    // The operation passed is "Mal", yet the result is a plus task, so this source ignores the
    // operation as well as the range.
    QCOMPARE(*SmallSums().next({QStringLiteral("Mal"), range, {}, 0}), (Equation{1, TaskSign::Plus, 5, 6}));
    Random::useDefault();
}

void BeginnersRulesTest::anUnknownOperationDrawsNothing()
{
    // PimselMinus with another operation or a range outside its table: no task, no draw.
    Game game(QStringLiteral("PimselMinus"));
    state().Rechenart = QStringLiteral("Minus");
    // Counting begins after the load, so only draws made by start() and check() are seen.
    DrawCounter draws;
    game.engine->start();
    QVERIFY(!game.engine->task());
    QVERIFY(game.view.only({"task"}).isEmpty());
    state().Rechenart = QStringLiteral("Plus");
    state().Zahlenraum = 40;
    // "0" is a number, and could match an expected value left at zero. It must still count as
    // wrong and cost its point.
    game.engine->check(QStringLiteral("0"));
    QVERIFY(!game.engine->task());
    QCOMPARE(draws.count, 0);
    QCOMPARE(state().Punkte, qint16(-1));  // without a task no answer is right
}

void BeginnersRulesTest::speedBands_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("shown");  // "-" nothing at all; else band, text colour, bar colour ("-" kept), width, height
    QTest::newRow("-20") << -20 << "-";
    QTest::newRow("0") << 0 << "-";
    QTest::newRow("1") << 1 << "-";
    // The bar is 100 wide for each task a minute, also in the bands that give it no height: 2
    // gives 200, and 25 gives 2500.
    QTest::newRow("2 hides") << 2 << "hidden - | - | 200 0";
    QTest::newRow("9 hides") << 9 << "hidden - | - | 900 0";
    QTest::newRow("10") << 10 << "slow &HFFFF80 | &HC0FFC0 | 1000 200";
    QTest::newRow("15") << 15 << "quick &HFFFF80 | &H80C0FF | 1500 200";
    // The rows stand on the edges of the bands: slow begins at 10, quick at 15, keep at 20 and
    // super at 25.
    QTest::newRow("20 keeps") << 20 << "keep - | - | 2000 0";
    QTest::newRow("24 keeps") << 24 << "keep - | - | 2400 0";
    QTest::newRow("25") << 25 << "super &HFF | &HFF | 2500 200";
}

void BeginnersRulesTest::speedBands()
{
    QFETCH(int, speed);
    QFETCH(QString, shown);
    using Band = QuizClock::SpeedDisplay::Band;
    const auto d = Beginners::speedDisplay(speed);
    if (shown == "-") {
        QVERIFY(!d);
        // There is no display to read here, so the test must stop before the fields are used.
        return;
    }
    QVERIFY(d);
    const QString band = d->band == Band::Hidden ? "hidden" : d->band == Band::Slow ? "slow" : d->band == Band::Quick ? "quick"
                         : d->band == Band::Keep ? "keep" : d->band == Band::Super ? "super" : "other";
    // An empty colour means that the control keeps the one it has; the table writes this as "-".
    auto colour = [](const QString& c) { return c.isEmpty() ? QStringLiteral("-") : c; };
    QCOMPARE(QStringLiteral("%1 %2 | %3 | %4 %5").arg(band, colour(d->labelColour), colour(d->barColour)).arg(d->barWidth).arg(d->barHeight),
             shown);
    // The wording depends on the speed alone and changes at 25. The hidden and keep bands carry a
    // text too.
    const QString lead = speed >= 25 ? "Super Rechengeschwindigkeit: " : "Rechengeschwindigkeit: Ungefähr ";
    QCOMPARE(d->text, lead + QString::number(speed) + " Rechnungen pro Minute");
}

void BeginnersRulesTest::speedSkippedWithoutPointsPerAnswer()
{
    // PunkteProRechnung 0 leaves the speed without a divisor: the display is skipped, the clock runs on.
    Game game(QStringLiteral("frmPimsel"), 5);
    state().PunkteProRechnung = 0;
    game.engine->start();
    // A score well above zero, so that a speed would be due if there were a divisor. The six ticks
    // then take the 5 s down to 0 and one further, into the time-out.
    state().Punkte = 30;
    game.ticks(6);
    QVERIFY(game.view.only({"speed"}).isEmpty());
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::TimedOut);
    // A score too large for 16 bits once multiplied by 60: the speed is worked out wide.
    Game wide(QStringLiteral("frmPimsel"), 120);
    wide.engine->start();
    // 1200 * 60 = 72000 is beyond 16 bits, and so is the result, 72000 / 2 = 36000. Building the
    // second Game has set PunkteProRechnung back to 2.
    state().Punkte = 1200;
    wide.engine->tick();  // 1200 points after 1 s at 2 points: 36000 a minute
    QCOMPARE(wide.view.only({"speed"}), QStringList{"speed Super Rechengeschwindigkeit: 36000 Rechnungen pro Minute"});
}

void BeginnersRulesTest::clockOfAGame()
{
    // 120 s: the greeting for ten ticks, "Start" from 109 on, yellow 5 to 1, the final colour at
    // 0, the end of the game one tick later; no go sound, no comment.
    Game game(QStringLiteral("frmPimsel"));
    // A marker that a comment written by the game would overwrite; it is read again after the
    // time-out.
    state().Kommentar = QStringLiteral("vorher");
    game.engine->start();
    game.view.log.clear();
    game.engine->tick();
    QCOMPARE(game.view.only({"time", "caption"}), (QStringList{"time 119", "caption Es geht los, Lea ! 14"}));
    // With the tick before, these make ten and bring the clock to 110, the last second with the
    // greeting.
    game.ticks(9);
    QCOMPARE(game.view.only({"caption"}).last(), QStringLiteral("caption Es geht los, Lea ! 14"));
    game.engine->tick();
    QCOMPARE(game.view.only({"time"}).last(), QStringLiteral("time 109"));
    QCOMPARE(game.view.only({"caption"}).last(), QStringLiteral("caption Start 18"));
    game.view.log.clear();
    // From 109 down to 0. Five yellow entries for 5, 4, 3, 2 and 1 come before the final colour,
    // and the game is still running at 0.
    game.ticks(109);
    QCOMPARE(game.view.only({"colour"}), (QStringList{"colour &HFFFF", "colour &HFFFF", "colour &HFFFF", "colour &HFFFF",
                                                      "colour &HFFFF", "colour &H80FFFF"}));
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::Running);
    game.engine->tick();
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::TimedOut);
    QVERIFY(game.view.log.contains("headline Lea, die Zeit ist aus, du hast 0 Punkte"));
    QCOMPARE(game.view.only({"timer 2"}).last(), QStringLiteral("timer 2 off"));
    QCOMPARE(state().Kommentar, QStringLiteral("vorher"));
    // The greeting stands for a whole game of 10 s or less.
    Game shortGame(QStringLiteral("frmPimsel"), 10);
    shortGame.engine->start();
    shortGame.ticks(10);
    QVERIFY(!shortGame.view.only({"caption"}).join(u'|').contains("Start"));
    // Spieldauer 0: the first tick ends the game.
    Game none(QStringLiteral("frmPimsel"), 0);
    none.engine->start();
    none.engine->tick();
    QCOMPARE(none.engine->phase(), QuizEngine::Phase::TimedOut);
}

void BeginnersRulesTest::negativeTimeGoesOnFromTen()
{
    // Below zero the clock neither ends the game at once, as 0 does, nor counts further down: it
    // takes 10 as its start, so the first tick shows 9.
    Game game(QStringLiteral("frmPimsel"), -3);
    game.engine->start();
    game.view.log.clear();
    game.engine->tick();
    QCOMPARE(game.view.only({"time"}), QStringList{"time 9"});
}

void BeginnersRulesTest::penaltyLine()
{
    // -10 plays on; -11 leaves for the penalty screen at the next running tick.
    Game game(QStringLiteral("PimselMinus"));
    game.engine->start();
    // Writing the score straight into the state leaves the decision to the tick alone, with no
    // answer checked in between.
    state().Punkte = -10;
    game.engine->tick();
    QVERIFY(game.view.only({"penalty"}).isEmpty());
    state().Punkte = -11;
    game.engine->tick();
    QCOMPARE(game.view.only({"penalty"}), QStringList{"penalty"});
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::Left);
    // After the tick that showed 0 a score below -10 ends the game normally.
    Game late(QStringLiteral("frmPimsel"), 1);
    late.engine->start();
    late.engine->tick();
    state().Punkte = -20;
    late.engine->tick();
    QCOMPARE(late.engine->phase(), QuizEngine::Phase::TimedOut);
    QVERIFY(late.view.only({"penalty"}).isEmpty());
}

void BeginnersRulesTest::coloursAtTheEnd_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("finalColour");
    QTest::addColumn<QString>("bigFace");
    QTest::newRow("frmPimsel") << "frmPimsel" << "&H80FFFF" << "&H8080FF";
    QTest::newRow("PimselMinus") << "PimselMinus" << "&HC0E0FF" << "&H8080FF";
    QTest::newRow("Pimsel1") << "Pimsel1" << "&HC0E0FF" << "&H8080FF";
    // The one screen whose big face has a colour of its own, so neither column can be derived from
    // the other.
    QTest::newRow("PimselMinus1") << "PimselMinus1" << "&HC0E0FF" << "&HFFFF";
    QTest::newRow("Tibo99 Pimsel") << "Tibo99 Pimsel" << "&H80FFFF" << "&H8080FF";
    QTest::newRow("Tibo99 Pimsel1") << "Tibo99 Pimsel1" << "&H80FFFF" << "&H8080FF";
}

void BeginnersRulesTest::coloursAtTheEnd()
{
    QFETCH(QString, screen);
    QFETCH(QString, finalColour);
    QFETCH(QString, bigFace);
    Game game(screen, 6);
    state().Farbe = QStringLiteral("&H123456");  // the final colour is the screen's, not the mode's
    game.engine->start();
    // Exactly as many ticks as seconds: the sixth shows 0 and brings the final colour, and the
    // game has not yet timed out.
    game.ticks(6);
    QCOMPARE(game.view.only({"colour"}).last(), "colour " + finalColour);
    // 61 is the lowest score that earns the big face. The rating is then asked for directly, so no
    // time-out is needed.
    state().Punkte = 61;
    const Rating r = game.engine->profile().timeOut.rating(state());
    QCOMPARE(r.first.colour, bigFace);
}

void BeginnersRulesTest::rating_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");  // "-" keeps the emptied label
    QTest::addColumn<bool>("bigFace");
    QTest::newRow("-5") << -5 << "-" << false;
    QTest::newRow("0") << 0 << "-" << false;
    QTest::newRow("1") << 1 << "J" << false;
    QTest::newRow("5") << 5 << "JJJJJ" << false;
    QTest::newRow("7") << 7 << "JJJJJ JJ" << false;
    QTest::newRow("10") << 10 << "JJJJJ JJJJJ" << false;
    // One face a point up to 60, which makes 12 groups of five; from 61 on a single large face
    // replaces the row.
    QTest::newRow("60") << 60 << QStringList(12, QStringLiteral("JJJJJ")).join(u' ') << false;
    QTest::newRow("61") << 61 << "J" << true;
    QTest::newRow("32767") << 32767 << "J" << true;
}

void BeginnersRulesTest::rating()
{
    QFETCH(int, punkte);
    QFETCH(QString, text);
    QFETCH(bool, bigFace);
    TestWorld world;
    setPimselGame();
    state().Punkte = static_cast<qint16>(punkte);
    const Rating r = frmPimselProfile().timeOut.rating(state());
    QVERIFY(r.sound.isEmpty());
    QVERIFY(r.headline.isEmpty());
    QVERIFY(r.first.symbolFont);
    // A rating without a text leaves the label as it is. That is a missing value, not an empty
    // one, and the "-" makes it comparable with the table.
    QCOMPARE(r.first.text.value_or(QStringLiteral("-")), text);
    QCOMPARE(r.first.pointSize, bigFace ? 48.0 : 24.0);
    QCOMPARE(r.slideLeftFrom, bigFace ? 8000 : 0);
    QCOMPARE(bool(r.second), bigFace);
    // Only the big face comes with a second comment, so for the other scores there is nothing
    // behind r.second to read.
    if (!bigFace) return;
    QCOMPARE(r.second->text.value_or(QString()), QStringLiteral("Du bist super! Probiere eine andere Schwierigkeitsstufe aus!!"));
    QVERIFY(!r.second->symbolFont);
    QCOMPARE(r.second->pointSize, 24.0);
    QCOMPARE(r.second->colour, QStringLiteral("&H80000012"));
}

void BeginnersRulesTest::playsNoSoundAndKeepsTheErrorCount()
{
    // A whole game with right and wrong answers, the praise scores and the time-out: silent, and
    // AnzahlFehler stays the previous game's.
    for (const char* screen : {"frmPimsel", "PimselMinus", "Pimsel1", "PimselMinus1", "Tibo99 Pimsel", "Tibo99 Pimsel1"}) {
        Game game(QString::fromLatin1(screen), 30);
        // Set after the load, so it is 100 on each screen, the fill-in ones included. Five right
        // answers thus reach 500 and pass all lower scores in steps of 100.
        state().PunkteProRechnung = 100;
        game.engine->loadSoundTick();
        game.engine->start();
        // A right answer brings a new task, so the expected text is read afresh each time.
        for (int i = 0; i < 5; ++i) game.engine->check(game.engine->task()->expectedText);
        // Seven wrong answers run through the third try twice, after 3 and after 6, and leave one
        // over. The score stays far above the penalty line.
        for (int i = 0; i < 7; ++i) game.engine->check(QStringLiteral("x"));
        game.ticks(31);
        game.engine->back();
        QVERIFY2(game.view.only({"sound"}).isEmpty(), screen);
        QCOMPARE(state().AnzahlFehler, qint16(5));
    }
}

void BeginnersRulesTest::thirdTry()
{
    // Each wrong try costs a point; the third shows the solution, then a new task with the picture
    // of the start.
    Game game(QStringLiteral("PimselMinus1"));
    game.engine->start();
    // Kept now, because the third wrong answer replaces the task while the box must still name
    // this solution.
    const QString solution = game.engine->task()->expectedText;
    game.view.log.clear();
    game.engine->check(QStringLiteral("x"));
    game.engine->check(QStringLiteral("(") + solution + QStringLiteral(")"));  // in brackets it reads as no number
    QCOMPARE(game.engine->fehlversuche(), 2);
    // An empty answer counts as a wrong try like the others, which makes this the third.
    game.engine->check(QStringLiteral(""));
    QCOMPARE(state().Punkte, qint16(-3));
    QCOMPARE(game.engine->fehlversuche(), 0);
    // Timer 1 is stopped before each blame, so that a praise still running out cannot clear the
    // picture. The box follows the third blame, and only then does the start picture return.
    QCOMPARE(game.view.only({"box", "picture", "lines", "timer 1"}),
             (QStringList{"timer 1 off", "picture falsch.wmf", "lines Leider falsch!", "timer 1 off", "picture falsch.wmf",
                          "lines Leider falsch!", "timer 1 off", "picture falsch.wmf", "lines Leider falsch!",
                          "box Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre " + solution +
                              " gewesen!",
                          "picture eingabe.gif"}));
    // A right answer: the praise for 4 seconds, on its own timer.
    game.view.log.clear();
    game.engine->check(game.engine->task()->expectedText);
    QCOMPARE(state().Punkte, qint16(0));  // PunkteProRechnung 2 + 1 at the load of a fill-in screen
    QCOMPARE(game.view.only({"picture", "lines", "timer 1"}),
             (QStringList{"timer 1 restart", "picture schwein.wmf", "lines Richtig gerechnet!!"}));
}

void BeginnersRulesTest::handOver_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("uebungsart");  // found 1
    QTest::newRow("frmPimsel") << "frmPimsel" << true << "Pimsel, AuswertungLea Wörle" << "pimsel" << 1;
    QTest::newRow("PimselMinus") << "PimselMinus" << true << "Pimsel, AuswertungLea Wörle" << "pimsel" << 1;
    QTest::newRow("Pimsel1") << "Pimsel1" << true << "Pimsel, AuswertungLea Wörle" << "pimsel" << 0;
    QTest::newRow("PimselMinus1") << "PimselMinus1" << true << "Pimsel, AuswertungLea Wörle" << "pimsel" << 0;
    QTest::newRow("Tibo99 Pimsel") << "Tibo99 Pimsel" << false << "Pimsel, AuswertungLea Wörle" << "vspimsel" << 1;
    QTest::newRow("Tibo99 Pimsel1") << "Tibo99 Pimsel1" << false << "Tassolino, AuswertungLea Wörle" << "vstassolino" << 0;
}

void BeginnersRulesTest::handOver()
{
    QFETCH(QString, screen);
    QFETCH(bool, waits);
    QFETCH(QString, titel);
    QFETCH(QString, liste);
    QFETCH(int, uebungsart);
    Game game(screen, 1);
    // These values differ from the ones expected afterwards, so a write that does not happen shows
    // up. Only Uebungsart is expected to stay 1 on the screens that are not fill-in.
    state().Uebungsart = 1;
    state().Liste = QStringLiteral("anfänger");
    state().Farbe = QStringLiteral("&HC0E0FF");
    game.engine->start();
    // The first tick shows 0, the second ends the game, as the evaluation is only offered after
    // the time-out.
    game.ticks(2);
    const qint16 punkte = state().Punkte;
    game.view.log.clear();
    game.engine->requestHandOver();
    if (waits) {
        QCOMPARE(game.view.only({"banner", "timer 3"}), (QStringList{"banner", "timer 3 on"}));
        QCOMPARE(state().Liste, QStringLiteral("anfänger"));  // nothing written before the tick
        // Stands for timer 3 running out. Only this step fills the state and opens the evaluation;
        // the other edition does both within requestHandOver().
        game.engine->handOverTick();
    }
    QCOMPARE(game.view.only({"banner", "evaluation"}), waits ? (QStringList{"banner", "evaluation"}) : QStringList{"evaluation"});
    QCOMPARE(state().Titel, titel);
    QCOMPARE(state().Liste, liste);
    QCOMPARE(state().Farbe, QStringLiteral("&H80FFFF"));
    QCOMPARE(int(state().Uebungsart), uebungsart);
    QCOMPARE(state().Punkte, punkte);
}

void BeginnersRulesTest::wayBack_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("uebungsart");  // found 1
    QTest::addColumn<int>("punkteProRechnung");  // after the load, from 2
    QTest::newRow("frmPimsel") << "frmPimsel" << 1 << 2;
    QTest::newRow("PimselMinus") << "PimselMinus" << 1 << 2;
    QTest::newRow("Pimsel1") << "Pimsel1" << 0 << 3;
    QTest::newRow("PimselMinus1") << "PimselMinus1" << 0 << 3;
    QTest::newRow("Tibo99 Pimsel") << "Tibo99 Pimsel" << 1 << 2;
    QTest::newRow("Tibo99 Pimsel1") << "Tibo99 Pimsel1" << 0 << 3;
}

void BeginnersRulesTest::wayBack()
{
    QFETCH(QString, screen);
    QFETCH(int, uebungsart);
    QFETCH(int, punkteProRechnung);
    Game game(screen);
    // The fill-in screens add one point per answer on loading. It is checked before anything is
    // played, so the rise comes from the load.
    QCOMPARE(int(state().PunkteProRechnung), punkteProRechnung);
    // Set after the load, so the 0 expected on the fill-in screens must come from the play or the
    // way back, not from loading.
    state().Uebungsart = 1;
    game.engine->start();
    game.engine->check(game.engine->task()->expectedText);
    game.engine->back();
    QCOMPARE(game.view.only({"start screen", "sound"}), QStringList{"start screen"});
    QCOMPARE(int(state().Uebungsart), uebungsart);
    // Going back keeps the list and title of the mode; the evaluation titles belong to the
    // hand-over only.
    QCOMPARE(state().Liste, QStringLiteral("pimsel"));
    QCOMPARE(state().Titel, QStringLiteral("Pimsel: Lea Wörle"));
}

// Supplies main() with the application object and runs the class. The moc file is included below
// because a class with Q_OBJECT stands in this source file and not in a header.
QTEST_MAIN(BeginnersRulesTest)
#include "test_beginners_rules.moc"
