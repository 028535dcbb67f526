// The quiz engine with a recording stand-in for the screen: the order of the clock's steps,
// the penalty line, the help and solution rules, the wrong-answer path and the hand-over.
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "quiz/rules/quiz_engine.h"
#include "tests/support/nopp_game.h"
#include "tests/support/recording_quiz_view.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
// Writes the shared game state. The playing time is set after setNoppGame() so that the requested
// value is the one that stands when the engine loads.
void noppGame(int spieldauer)
{
    setNoppGame();
    state().Spieldauer = static_cast<qint16>(spieldauer);
}

// A loaded game of "Nopp" on a recording screen.
struct Game {
    // The order of the members matters: the engine keeps using the view and both need the test
    // world, so the engine is built last and destroyed first. The constructor body runs after all
    // three exist, and load() comes after the state is ready.
    TestWorld world;
    RecordingView view;
    QuizEngine engine{referenceQuizProfile(), view};
    explicit Game(int spieldauer = 240)
    {
        noppGame(spieldauer);
        engine.load();
    }
};
}

// Most tests follow one pattern: clear the view's log, call the engine once or a few times, then
// compare what the engine asked the screen to do. view.only() keeps just the named kinds of entry,
// in their order.
class QuizEngineTest : public QObject {
    Q_OBJECT
private slots:
    void loadResetsTheScore();
    void tickOrderFromStartToTimeOut();
    void penaltyBelowMinusTenOnly();
    void rightAndWrongAnswers();
    void thirdWrongTryShowsTheSolutionThenTheNextTask();
    void helpAndSolutionRules();
    void handOverWritesTitleAndColour();
};

void QuizEngineTest::loadResetsTheScore()
{
    // Built by hand instead of with Game, because Game has already called load() and the old score
    // must be in place before that.
    TestWorld world;
    noppGame(240);
    state().Punkte = 57;  // the previous game's score
    RecordingView view;
    QuizEngine engine(referenceQuizProfile(), view);
    engine.load();
    QCOMPARE(state().Punkte, qint16(0));
    // The whole log is compared here, without a filter, so an additional or moved step on loading
    // also fails.
    QCOMPARE(view.log, (QStringList{"help off", "loaded", "title NOPP: Das kleine 1 X 1 Anna Muster :   (Zeit: 240)",
                                    "picture Begr1a.gif", "timer 0 on"}));
}

void QuizEngineTest::tickOrderFromStartToTimeOut()
{
    Game game(20);
    RecordingView& view = game.view;
    QuizEngine& engine = game.engine;
    engine.start();
    QCOMPARE(engine.restzeit(), 20);
    // The filter also names steps that should not come yet, such as "timedOut" and "penalty".
    // Their absence from the expected lists is part of the check.
    const QStringList steps{"time", "speed", "caption", "sound", "colour", "timedOut", "headline", "timer 2", "rating", "penalty"};

    view.log.clear();
    engine.tick();  // 19 left: the greeting stands for the first ten ticks
    QCOMPARE(view.only(steps), (QStringList{"time 19", "speed Rechengeschwindigkeit: Ungefähr 0 Rechnungen pro Minute",
                                            "caption Es geht los, Anna ! 14"}));
    // Ticks two to ten, which take the clock from 19 down to 10. The greeting has to survive all
    // of them.
    for (int i = 0; i < 9; ++i) engine.tick();
    QCOMPARE(view.only({"caption"}).last(), QStringLiteral("caption Es geht los, Anna ! 14"));  // 10 left
    view.log.clear();
    engine.tick();  // 9 left
    QCOMPARE(view.only({"caption"}), QStringList{"caption Start 18"});
    for (int i = 0; i < 3; ++i) engine.tick();  // 6 left
    QVERIFY(view.only({"colour", "sound"}).isEmpty());
    view.log.clear();
    engine.tick();  // 5 left: yellow
    // "sound" is in the filter but not in the expected list: the colour changes one tick before
    // the go signal.
    QCOMPARE(view.only(steps), (QStringList{"time 5", "speed Rechengeschwindigkeit: Ungefähr 0 Rechnungen pro Minute",
                                            "caption Start 18", "colour &HFFFF"}));
    view.log.clear();
    engine.tick();  // 4 left: the go signal
    QCOMPARE(view.only({"time", "sound", "colour"}), (QStringList{"time 4", "sound go.wav", "colour &HFFFF"}));
    for (int i = 0; i < 3; ++i) engine.tick();  // 1 left
    view.log.clear();
    engine.tick();  // 0 shows for a whole second; the mode colour comes back
    QCOMPARE(view.only({"time", "colour", "timedOut"}), (QStringList{"time 0", "colour &HFFC0C0"}));
    // Reaching 0 does not end the game yet. A game of 20 seconds needs 21 ticks, and an answer
    // given while 0 is shown still falls into the running phase.
    QCOMPARE(engine.phase(), QuizEngine::Phase::Running);
    view.log.clear();
    engine.tick();  // the time-out, one tick after 0
    // The time-out tick writes no "time" entry, since 0 is already on display. The caption and the
    // colour come after the rating.
    QCOMPARE(view.only(steps), (QStringList{"timedOut", "headline Anna, die Zeit ist aus, du hast 0 Punkte", "timer 2 off",
                                            "rating (Du brauchst aber mindestens 60 Punkte, um ein Plus zu bekommen!) ",
                                            "caption Start 18", "colour &HFFC0C0"}));
    QCOMPARE(engine.phase(), QuizEngine::Phase::TimedOut);
    view.log.clear();
    engine.tick();  // a stray tick after the time-out does nothing
    QVERIFY(view.log.isEmpty());
}

void QuizEngineTest::penaltyBelowMinusTenOnly()
{
    Game game;
    RecordingView& view = game.view;
    QuizEngine& engine = game.engine;
    engine.start();
    state().Punkte = -10;
    view.log.clear();
    engine.tick();
    QVERIFY(!view.log.contains("penalty"));
    // The warning takes the place of the speed line for a score that is still within the limit, so
    // it appears before any penalty.
    QCOMPARE(view.only({"speed"}), QStringList{"speed Nicht herumblödeln, du bist bereits im Minusbereich!!"});
    state().Punkte = -11;
    view.log.clear();
    engine.tick();
    // -11 is the first score below the limit of -10. It is the clock's tick that notices it, not
    // the change of the score.
    QCOMPARE(view.log.last(), QStringLiteral("penalty"));
    QVERIFY(view.only({"caption", "colour"}).isEmpty());  // the tick ends at the penalty
    QCOMPARE(engine.phase(), QuizEngine::Phase::Left);
    view.log.clear();
    // Once the phase is Left, a late timer tick, an answer or a click on help must leave no trace
    // on the screen.
    engine.tick();
    engine.check(QStringLiteral("1"));
    engine.help();
    QVERIFY(view.log.isEmpty());
}

void QuizEngineTest::rightAndWrongAnswers()
{
    Game game;
    RecordingView& view = game.view;
    QuizEngine& engine = game.engine;
    engine.start();
    view.log.clear();
    // The task is drawn at random, so the right answer is taken from the engine itself.
    engine.check(engine.task()->expectedText);
    QCOMPARE(state().Punkte, qint16(1));
    // One point makes a bar of 30. Timer 1 is restarted by a right answer, whereas the wrong one
    // below switches it off.
    QCOMPARE(view.only({"picture", "lines", "sound", "score", "bar", "timer 1"}),
             (QStringList{"timer 1 restart", "picture schwein.wmf", "lines Richtig gerechnet!!", "sound Wow.wav", "score 1", "bar 30"}));
    view.log.clear();
    // Text that is no number counts as a wrong answer: the score goes from 1 to 0 and the error
    // count rises.
    engine.check(QStringLiteral("keine Zahl"));
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(state().AnzahlFehler, qint16(1));
    QCOMPARE(view.only({"picture", "lines", "sound", "score", "bar", "timer 1", "answer"}),
             (QStringList{"timer 1 off", "picture falsch.wmf", "lines Leider falsch!", "answer ", "sound Aaaah.wav", "score 0",
                          "score 0", "bar 0"}));
}

void QuizEngineTest::thirdWrongTryShowsTheSolutionThenTheNextTask()
{
    Game game;
    RecordingView& view = game.view;
    QuizEngine& engine = game.engine;
    engine.start();
    // Kept before the first try, because the third wrong answer moves on to a new task and the old
    // solution could no longer be read from the engine.
    const QString expected = engine.task()->expectedText;
    engine.check(QStringLiteral("0"));
    engine.check(QStringLiteral("0"));
    QCOMPARE(engine.fehlversuche(), 2);
    view.log.clear();
    engine.check(QStringLiteral("0"));
    const QStringList order = view.only({"sound", "box", "picture", "task"});
    // The third wrong answer of the game has no count sound of its own.
    QCOMPARE(order.size(), 5);
    QCOMPARE(order[0], QStringLiteral("picture falsch.wmf"));
    QVERIFY(order[1].startsWith("sound "));  // a third-try sound before the box
    QCOMPARE(order[2], "box Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre " + expected + " gewesen!");
    QCOMPARE(order[3], QStringLiteral("picture eingabe.gif"));
    QVERIFY(order[4].startsWith("task "));
    // The count belongs to the task and starts again with the next one. The score lost one point
    // per try, 0 - 3 = -3, and showing the solution cost nothing more.
    QCOMPARE(engine.fehlversuche(), 0);
    QCOMPARE(state().Punkte, qint16(-3));
}

void QuizEngineTest::helpAndSolutionRules()
{
    Game game;
    RecordingView& view = game.view;
    QuizEngine& engine = game.engine;
    // Before Start neither help nor the solution changes anything.
    view.log.clear();
    engine.help();
    engine.solution();
    QVERIFY(view.log.isEmpty());
    engine.start();
    state().Punkte = 3;
    const QString expected = engine.task()->expectedText;
    view.log.clear();
    engine.help();
    // Help costs five points and may take the score below zero: 3 - 5 = -2. The charge depends on
    // the score before the help, so the second call is free.
    QCOMPARE(state().Punkte, qint16(-2));
    QVERIFY(view.log.contains("box Das richtige Ergebnis lautet " + expected + "!"));
    engine.help();
    QCOMPARE(state().Punkte, qint16(-2));  // a negative score is not charged
    // Fixes the random draw, so that the outcome of solution() can be repeated. The script is
    // shared by all code that draws, which is why the default source is restored below.
    Random::setScript({0.7});
    view.log.clear();
    const QString shown = engine.task()->expectedText;
    engine.solution();
    QCOMPARE(state().Punkte, qint16(0));
    // Only the first four of these steps are compared; what follows them is left open.
    QCOMPARE(view.only({"red", "answer", "box", "black"}).mid(0, 4),
             (QStringList{"red", "answer " + shown, "box So schaut's aus!", "black"}));
    Random::useDefault();
    // After the time-out the solution is no longer for sale.
    for (int i = 0; i <= 240; ++i) engine.tick();
    QCOMPARE(engine.phase(), QuizEngine::Phase::TimedOut);
    // An arbitrary positive score. A charge for help or a purchase of the solution would change
    // it.
    state().Punkte = 42;
    view.log.clear();
    engine.solution();
    engine.help();  // off since the time-out
    QCOMPARE(state().Punkte, qint16(42));
    QVERIFY(view.log.isEmpty());
}

void QuizEngineTest::handOverWritesTitleAndColour()
{
    Game game;
    RecordingView& view = game.view;
    QuizEngine& engine = game.engine;
    engine.requestHandOver();
    // The request just shows the banner and starts timer 3. Title, colour and the evaluation
    // follow with the timer's tick.
    QCOMPARE(view.only({"banner", "timer 3"}), (QStringList{"banner", "timer 3 on"}));
    engine.handOverTick();
    QCOMPARE(state().Titel, QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(state().Farbe, QStringLiteral("&HFFC0C0"));
    QCOMPARE(state().Punkte, qint16(0));  // so the evaluation opens for viewing only
    QCOMPARE(view.log.last(), QStringLiteral("evaluation"));
    // A second tick or a click on the way back must not open anything after the evaluation.
    engine.handOverTick();
    engine.back();
    QCOMPARE(view.log.last(), QStringLiteral("evaluation"));
}

QTEST_MAIN(QuizEngineTest)
#include "test_quiz_engine.moc"
