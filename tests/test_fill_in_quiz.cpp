// The fill-in profile held against its tables, with the engine on a recording screen: the title
// and the extra point at load, the exact-score sounds with the greeted child, the count sounds of
// the three layouts, the third try's order, the clock's tick order with the range title and a
// negative count, the penalty line, the rating, and the hand-over titles with the practice kind.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "quiz/rules/fill_in_quiz.h"
#include "quiz/rules/quiz_engine.h"
#include "tests/support/nopp_game.h"
#include "tests/support/recording_quiz_view.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/test_support.h"

#include <QtTest>

// QtTest keeps column values in a QVariant, so the enum has to be a registered metatype before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(FillInLayout)

namespace {
using L = FillInLayout;

// The state the start screen leaves for "Nobe 99", on a recording screen.
struct Game {
    // The declaration order matters: the world is built first and destroyed last, and the engine,
    // which is built on the view, goes before the view does.
    TestWorld world;
    RecordingView view;
    // Optional, so that the engine can be built in the constructor's body, after the state has
    // been filled. As a plain member it would be constructed before setNobeGame runs.
    std::optional<QuizEngine> engine;

    // Leaves the engine loaded but not started. Tests that want a running game call start
    // themselves, and those that need other state values write them between the two calls or after
    // start.
    explicit Game(FillInLayout layout = L::frmEinsetzen, int spieldauer = 180)
    {
        // The state must be complete before load, which builds the title from Titel and Spieldauer
        // and raises PunkteProRechnung by one.
        setNobeGame(spieldauer);
        engine.emplace(einsetzenProfile(layout), view);
        engine->load();
    }
    static void setNobeGame(int spieldauer)
    {
        setPlayer(QStringLiteral("Anna"), QStringLiteral("Muster"), QStringLiteral("2b"));
        GameState& s = state();
        s.Spielmodus = QStringLiteral("Nobe99");
        s.Rechenart = QStringLiteral("Mal");
        s.Zahlenraum = 100;
        // The opener's value. After load it is 2, so in a test that leaves it alone one right
        // answer brings 2 points.
        s.PunkteProRechnung = 1;
        s.Spieldauer = static_cast<qint16>(spieldauer);
        s.Farbe = s.Farben[6];
        s.Liste = QStringLiteral("nobe");
        s.Titel = QStringLiteral("Nobe 99 : Anna Muster, 2b");
    }
};

// Text for the data row names. Anything that is neither of the first two layouts gets the third
// name, so a new layout needs its own branch here.
QString layoutName(FillInLayout layout)
{
    return layout == L::frmEinsetzen ? QStringLiteral("frmEinsetzen")
           : layout == L::frmEinsetzen2 ? QStringLiteral("frmEinsetzen2")
                                        : QStringLiteral("frmEinsetzen3");
}
}

class FillInQuizTest : public QObject {
    Q_OBJECT
private slots:
    void loadAddsAPointAndWritesTheTitle_data();
    void loadAddsAPointAndWritesTheTitle();
    void exactScoreSounds_data();
    void exactScoreSounds();
    void countSounds_data();
    void countSounds();
    void thirdTryOrder();
    void tickOrder();
    void negativeCountRestartsAtTen();
    void penaltyAtMinusElevenNotTen();
    void speedComputedWideAndSkippedWithoutDivisor();
    void rating_data();
    void rating();
    void handOverTitles_data();
    void handOverTitles();
    void leavingResetsThePracticeKind();
};

// The first and third layouts append the time in brackets to the state's title. The second puts
// "Einsetzen: " in front and writes the time without brackets.
void FillInQuizTest::loadAddsAPointAndWritesTheTitle_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("title");
    QTest::newRow("frmEinsetzen") << L::frmEinsetzen << "Nobe 99 : Anna Muster, 2b (Zeit: 180)";
    QTest::newRow("frmEinsetzen2") << L::frmEinsetzen2 << "Einsetzen: Nobe 99 : Anna Muster, 2b Zeit: 180";
    QTest::newRow("frmEinsetzen3") << L::frmEinsetzen3 << "Nobe 99 : Anna Muster, 2b (Zeit: 180)";
}

void FillInQuizTest::loadAddsAPointAndWritesTheTitle()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, title);
    Game game(layout);
    // setNobeGame left 1 and the load inside the fixture added one.
    QCOMPARE(state().PunkteProRechnung, qint16(2));
    QCOMPARE(game.view.only({"title"}), QStringList{"title " + title});
    QCOMPARE(game.view.only({"picture"}), QStringList{"picture Begr1a.gif"});
    // A second opening without an opener in between adds another point; Neubeginn adds none.
    QuizEngine again(einsetzenProfile(layout), game.view);
    // Both engines work on the same global state, so this load starts from the 2 left by the first
    // one and ends at 3.
    again.load();
    QCOMPARE(state().PunkteProRechnung, qint16(3));
    // A count of 2 needs three ticks to end: to 1, to 0, and one more for the time-out. The loop
    // below therefore brings the game to its end before restart is called.
    state().Spieldauer = 2;
    again.start();
    for (int i = 0; i < 3; ++i) again.tick();
    // Back to Ready without passing through load, which is why the points per answer stay at 3.
    again.restart();
    QCOMPARE(again.phase(), QuizEngine::Phase::Ready);
    QCOMPARE(state().PunkteProRechnung, qint16(3));
}

// One row per score of the table, and scores next to them: the sound after a right answer, and
// the start button's praise for the greeted child.
void FillInQuizTest::exactScoreSounds_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("caption");  // "" for none
    const QString wow = QStringLiteral("Wow.wav");
    // The scores with a sound come as neighbours. With 2 points per answer a game steps over one
    // of them, for example from 59 to 61, and still meets the other.
    for (int score : {1, 2, 60, 61, 90, 91, 120, 121, 150, 151, 180, 181})
        QTest::newRow(qPrintable(QString::number(score))) << score << "Anna" << wow << "";
    QTest::newRow("200 Morlinde") << 200 << "Morlinde" << wow << "Morla, du bist super!!";
    QTest::newRow("201 Morlinde") << 201 << "Morlinde" << wow << "Morla, du bist super!!";
    QTest::newRow("200 Anna") << 200 << "Anna" << wow << "";
    // The name is compared with its case: the lower-case spelling keeps the sound but gets no
    // praise on the button.
    QTest::newRow("201 morlinde") << 201 << "morlinde" << wow << "";
    // The greeted name is used here so that a missing caption is due to the score alone. 199 and
    // 202 enclose the two praised scores, and 59 and 62 enclose the pair 60 and 61.
    for (int score : {-1, 0, 3, 59, 62, 89, 182, 199, 202, 270})
        QTest::newRow(qPrintable(QString::number(score))) << score << "Morlinde" << "" << "";
}

void FillInQuizTest::exactScoreSounds()
{
    QFETCH(int, punkte);
    QFETCH(QString, vorname);
    QFETCH(QString, sound);
    QFETCH(QString, caption);
    for (const L layout : {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3}) {
        Game game(layout);
        state().Vorname = vorname;
        // Overrides the 2 that load produced, so that one right answer moves the score by exactly
        // one and each value of the table can be reached from the one below it.
        state().PunkteProRechnung = 1;
        game.engine->start();
        // Set after start, so this is the score the answer is added to. For the row 60 it is 59,
        // and the check makes it 60.
        state().Punkte = static_cast<qint16>(punkte - 1);
        game.view.log.clear();
        game.engine->check(game.engine->task()->expectedText);
        QCOMPARE(state().Punkte, qint16(punkte));
        const QString picture = layout == L::frmEinsetzen ? QStringLiteral("schwein.wmf") : QStringLiteral("mgut5.wmf");
        // The expected list follows the order of the log: picture and praise line first, then the
        // sound and the caption if the row has them. A swapped order fails as well as a missing
        // entry.
        QStringList seen{"picture " + picture, "lines Richtig gerechnet!!"};
        if (!sound.isEmpty()) seen << "sound " + sound;
        if (!caption.isEmpty()) seen << "caption " + caption + " 0";
        QCOMPARE(game.view.only({"picture", "lines", "sound", "caption"}), seen);
    }
}

// The count sound by the game's number of wrong answers; a row of four files is drawn from.
void FillInQuizTest::countSounds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("draw");        // s, 0 for a row of one file
    QTest::addColumn<QString>("sound");   // frmEinsetzen and frmEinsetzen3
    QTest::addColumn<QString>("sound2");  // frmEinsetzen2
    // Leaving out sound2 means that all three layouts play the same file. The draw is part of the
    // row name because one count can have four rows, as in "5 s1" to "5 s4".
    auto row = [](int count, int draw, const char* sound, const char* sound2 = nullptr) {
        QTest::addRow("%d s%d", count, draw) << count << draw << QString(sound) << QString(sound2 ? sound2 : sound);
    };
    row(1, 0, "Aaaah.wav");
    row(2, 0, "ohno.wav");
    row(3, 0, "turkey.wav");
    row(4, 0, "bessie.wav");
    row(5, 1, "Aaaah.wav");
    row(5, 2, "ohno.wav");
    row(5, 3, "bessie.wav");
    row(5, 4, "Hupe2.wav");
    // Silent counts still get a draw of 1 queued, so the empty result does not come from a lack of
    // random values.
    for (int count : {6, 7, 8, 9}) row(count, 1, "");
    for (int count : {10, 11}) {
        row(count, 1, "Aaaah.wav");
        row(count, 2, "ohno.wav");
        row(count, 3, "Oh.wav");
        row(count, 4, "Hupe2.wav");
    }
    row(12, 1, "bessie.wav");
    row(12, 2, "ohno.wav");
    row(12, 3, "Oh.wav");
    row(12, 4, "Hupe2.wav");
    row(13, 1, "Aaaah.wav");
    row(13, 2, "ohno.wav");
    row(13, 3, "Oh.wav");
    row(13, 4, "mschle4.wav");
    row(14, 1, "mschle3.wav");
    row(14, 2, "ohno.wav");
    row(14, 3, "Oh.wav");
    row(14, 4, "mschle2.wav");
    row(15, 1, "mschle1.wav");
    row(15, 2, "ohno.wav");
    row(15, 3, "");  // names no file: silence
    row(15, 4, "Hupe2.wav");
    for (int count : {16, 17, 18, 19, 21, 24, 27, 29, 30, 31, 32, 100}) row(count, 1, "");
    row(20, 0, "mschle2.wav");
    row(22, 0, "mschle1.wav");
    row(23, 0, "turkey.wav");
    row(25, 0, "Hupe1.wav");
    row(26, 0, "steam.wav");
    // The one count in this table where the second layout plays a different file from the other
    // two.
    row(28, 0, "schle.wav", "turkey.wav");
}

void FillInQuizTest::countSounds()
{
    QFETCH(int, count);
    QFETCH(int, draw);
    QFETCH(QString, sound);
    QFETCH(QString, sound2);
    for (const L layout : {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3}) {
        Game game(layout);
        game.engine->start();
        // The wrong answer below adds one, so the count under test is reached by the check itself:
        // for the row 28 the state holds 27 beforehand.
        state().AnzahlFehler = static_cast<qint16>(count - 1);
        game.view.log.clear();
        DrawQueue draws;
        // Queued after start, so the first task has already been made and cannot use it up. The
        // draw picks the file by its place in the row: for count 5 a draw of 3 gives bessie.wav.
        if (draw > 0) draws.push({rndFor(4, 1, draw)});
        // Text that is no number counts as wrong. It is the first wrong try on this task, so the
        // task stays and the third-try sound cannot mix with the count sound.
        game.engine->check(QStringLiteral("x"));
        const QString expected = layout == L::frmEinsetzen2 ? sound2 : sound;
        QCOMPARE(game.view.only({"sound"}), expected.isEmpty() ? QStringList{} : QStringList{"sound " + expected});
        QCOMPARE(state().AnzahlFehler, qint16(count));
    }
}

// The third wrong try on one task: the sound, the box with the solution, then the input picture
// and the next task, and only then the count sound.
void FillInQuizTest::thirdTryOrder()
{
    Game game(L::frmEinsetzen3);
    QuizEngine& engine = *game.engine;
    DrawQueue draws;
    // Multiplication 6 . 3 shown as [?] . 6 = 18; the same task after a wrong try.
    draws.push({rndFor(9, 2, 6), rndFor(9, 2, 3)});
    // The queued 6 and 3 must be in place before this call, since start makes the first task. The
    // given factor is 6, the product 18, and the hidden factor 3.
    engine.start();
    QCOMPARE(engine.task()->expectedText, QStringLiteral("3"));
    engine.check(QStringLiteral("4"));
    engine.check(QStringLiteral("5"));
    QCOMPARE(engine.fehlversuche(), 2);
    // Drops the output of the first two tries, so the comparison sees the third one alone.
    game.view.log.clear();
    // Three values for the third try. The last two make the next task: 7 is shown, 2 is asked for,
    // and the product is 14, hence "task 7.14" below.
    draws.push({rndFor(8, 1, 5), rndFor(9, 2, 7), rndFor(9, 2, 2)});
    // A fraction just above the solution. Cutting it to a whole number would give 3 and accept it,
    // so this also shows that the answer is not truncated.
    engine.check(QStringLiteral("3.5"));
    // turkey.wav appears twice for different reasons: before the box for the third try, and after
    // the new task as the count sound for three wrong answers. Each wrong answer cost a point, so
    // the score stands at -3.
    QCOMPARE(game.view.only({"picture", "box", "task", "sound", "score"}),
             (QStringList{"picture falsch.wmf", "sound turkey.wav",
                          "box Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre 3 gewesen!",
                          "picture eingabe.gif", "task 7.14", "sound turkey.wav", "score -3", "score -3"}));
    // The tries belong to the task and start again at 0 with the new one, while AnzahlFehler
    // counts for the whole game and stays at 3.
    QCOMPARE(engine.fehlversuche(), 0);
    QCOMPARE(state().AnzahlFehler, qint16(3));
}

void FillInQuizTest::tickOrder()
{
    Game game(L::frmEinsetzen, 20);
    QuizEngine& engine = *game.engine;
    RecordingView& view = game.view;
    engine.start();
    // A filter for the log, not the expected order. The time-out tick below writes timedOut before
    // the caption although this list names the caption first.
    const QStringList steps{"time", "speed", "caption", "sound", "title", "colour", "timedOut", "headline", "timer 2", "rating", "penalty"};
    const QString speed0 = QStringLiteral("speed Rechengeschwindigkeit: Ungefähr 0 Rechnungen pro Minute");
    view.log.clear();
    engine.tick();  // 19 left: the greeting stands for the first ten ticks
    QCOMPARE(view.only(steps), (QStringList{"time 19", speed0, "caption Es geht los, Anna ! 14"}));
    while (engine.restzeit() > 10) engine.tick();
    // Ten ticks have passed, from 19 down to 10 left, and the greeting is still the latest
    // caption. The next tick is the first to replace it.
    QCOMPARE(view.only({"caption"}).last(), QStringLiteral("caption Es geht los, Anna ! 14"));
    view.log.clear();
    engine.tick();  // 9 left
    QCOMPARE(view.only(steps), (QStringList{"time 9", speed0, "caption Start 18"}));
    while (engine.restzeit() > 6) engine.tick();
    view.log.clear();
    engine.tick();  // 5 left: yellow
    QCOMPARE(view.only(steps), (QStringList{"time 5", speed0, "caption Start 18", "colour &HFFFF"}));
    view.log.clear();
    // The yellow is written again on this tick. It comes after the sound, so a change that sets
    // the colour earlier would fail here.
    engine.tick();  // 4 left: the go signal before the colour
    QCOMPARE(view.only(steps), (QStringList{"time 4", speed0, "caption Start 18", "sound go.wav", "colour &HFFFF"}));
    while (engine.restzeit() > 1) engine.tick();
    view.log.clear();
    // Reaching 0 does not end the game. The title now names the range instead of the remaining
    // time, and the phase stays Running until one more tick.
    engine.tick();  // 0: the range title, then the mode colour; the game still runs
    QCOMPARE(view.only(steps), (QStringList{"time 0", speed0, "caption Start 18", "title Zahlenraum von 1 bis 100: Anna Muster",
                                            "colour &H8080FF"}));
    QCOMPARE(engine.phase(), QuizEngine::Phase::Running);
    view.log.clear();
    // This tick has no time or speed line. The time-out entries come first, followed by the
    // caption, title and colour that the previous tick also wrote.
    engine.tick();  // the time-out, then the same tail again
    QCOMPARE(view.only(steps),
             (QStringList{"timedOut", "headline Anna, die Zeit ist aus, du hast 0 Punkte", "timer 2 off",
                          "rating (Du brauchst aber mindestens 60 Punkte, um ein Plus zu bekommen!) ", "caption Start 18",
                          "title Zahlenraum von 1 bis 100: Anna Muster", "colour &H8080FF"}));
    QCOMPARE(engine.phase(), QuizEngine::Phase::TimedOut);
    view.log.clear();
    // Once timed out, a further tick leaves no trace in the log, so a timer that fires late
    // changes nothing on the screen.
    engine.tick();
    QVERIFY(view.log.isEmpty());
}

void FillInQuizTest::negativeCountRestartsAtTen()
{
    Game game(L::frmEinsetzen2, 30);
    // Written after load and before start, which takes the count from it. The 30 given to the
    // fixture plays no part in the result: 10 less one tick is 9, and the game goes on.
    state().Spieldauer = -3;  // a count below 0 is read as 10 before the tick counts
    game.engine->start();
    game.view.log.clear();
    game.engine->tick();
    QCOMPARE(game.view.only({"time"}), QStringList{"time 9"});
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::Running);
}

void FillInQuizTest::penaltyAtMinusElevenNotTen()
{
    Game game;
    game.engine->start();
    // Set after start and one above the limit's neighbour: the wrong answer takes a point and
    // leaves -10, the lowest score that a tick still lets pass.
    state().Punkte = -9;
    game.engine->check(QStringLiteral("x"));
    QCOMPARE(state().Punkte, qint16(-10));
    game.view.log.clear();
    game.engine->tick();
    QVERIFY(game.view.only({"penalty"}).isEmpty());
    // Below zero the speed line carries a scolding in place of a number.
    QCOMPARE(game.view.only({"speed"}), QStringList{"speed Nicht herumblödeln, du bist bereits im Minusbereich!!"});
    game.engine->check(QStringLiteral("x"));
    QCOMPARE(state().Punkte, qint16(-11));
    QVERIFY(game.view.only({"penalty"}).isEmpty());  // the wrong answer itself does not end the game
    game.view.log.clear();
    game.engine->tick();
    // The tick that finds -11 stops at the penalty. The filter includes caption and colour to show
    // that the usual tail of a tick is left out.
    QCOMPARE(game.view.only({"penalty", "caption", "colour"}), QStringList{"penalty"});
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::Left);
    // The log is not cleared before these two calls, so the final comparison shows both that the
    // penalty is not repeated and that no evaluation opens after the game has been left.
    game.engine->tick();
    game.engine->requestHandOver();
    QCOMPARE(game.view.only({"penalty", "evaluation"}), QStringList{"penalty"});
}

// Points times 60 beyond 16 bits still give the speed; no points per answer skip it.
void FillInQuizTest::speedComputedWideAndSkippedWithoutDivisor()
{
    Game game;
    game.engine->start();
    // 600 times 60 is 36000, more than a qint16 can hold. Divided by 2 points per answer and the
    // one second that has passed, it gives 18000 per minute.
    state().Punkte = 600;
    game.view.log.clear();
    game.engine->tick();
    QCOMPARE(game.view.only({"speed"}), QStringList{"speed Super Rechengeschwindigkeit: 18000 Rechnungen pro Minute"});
    // The load adds one and makes 0, which would be the divisor of the speed. The tick then counts
    // down to 179 as usual but writes no speed line.
    state().PunkteProRechnung = -1;  // an opener's value that the load raises to 0
    QuizEngine zero(einsetzenProfile(L::frmEinsetzen), game.view);
    zero.load();
    QCOMPARE(state().PunkteProRechnung, qint16(0));
    zero.start();
    game.view.log.clear();
    zero.tick();
    QCOMPARE(game.view.only({"time", "speed"}), QStringList{"time 179"});
}

// The rows up to range 50 are rated by the small-range rules, those from 100 by the large ones.
// Scores sit at or beside a threshold, such as 60 and 61, or 179 and 180.
void FillInQuizTest::rating_data()
{
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("headline");  // "" keeps the time-out line
    QTest::addColumn<QString>("comment");   // the first look's text, "-" keeps it
    QTest::addColumn<int>("slideFrom");
    QTest::addColumn<QString>("second");    // the text that slides up, "" for none
    const QString super = QStringLiteral("Anna, du bist super! %1 Punkte!!!!");
    QTest::newRow("small 0") << 30 << 0 << 60 << "" << "" << "-" << 0 << "";
    // Small ranges show one J per point with a blank between groups of five, so 7 points give
    // "JJJJJ JJ". With 0 points the text is left as it was.
    QTest::newRow("small 7") << 10 << 7 << 60 << "" << "" << "JJJJJ JJ" << 0 << "";
    QTest::newRow("small 60") << 50 << 60 << 60 << "" << "" << "JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ JJJJJ"
                              << 0 << "";
    // One point past 60 the row of letters is replaced by a single J, with a sound and a second
    // text that slides up from 8000.
    QTest::newRow("small 61") << 50 << 61 << 60 << "Cheer2.wav" << "" << "J" << 8000 << "Suche dir eine schwierigere Spielstufe!!";
    QTest::newRow("large 159") << 100 << 159 << 60 << "" << "" << "Super! (Klicke auf die orange Schaltfläche, um dich einzutragen und dir ein Plus zu verdienen!)"
                               << 0 << "";
    // Reaching the threshold exactly earns the plus: 180 at 180 gets the hint about the orange
    // button, while 179 in the next row is told that 180 are needed.
    QTest::newRow("large 180 at 180") << 200 << 180 << 180 << "Cheer2.wav" << "Ich glaube, dieses Spiel ist zu leicht für dich:"
                                      << "J (Klicke auf die orange Schaltfläche, um dich einzutragen und dir ein Plus zu verdienen!)"
                                      << 8100 << super.arg(180);
    QTest::newRow("large 179 at 180") << 100 << 179 << 180 << "" << "Ausgezeichnete Leistung, 179 Punkte! Weiter so!"
                                      << "(Für ein Plus brauchst du allerdings mindestens 180 Punkte!)" << 0 << "";
    QTest::newRow("large 270") << 400 << 270 << 270 << "euhymne.wav" << "Du bist ein Nachwuchstalent!!" << "J" << 8100
                               << super.arg(270);
}

void FillInQuizTest::rating()
{
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(int, threshold);
    QFETCH(QString, sound);
    QFETCH(QString, headline);
    QFETCH(QString, comment);
    QFETCH(int, slideFrom);
    QFETCH(QString, second);
    Game game;
    GameState& s = state();
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.PunkteFuerPlus = static_cast<qint16>(threshold);
    s.Kommentare[17] = QStringLiteral("Super!");
    s.Punkte = static_cast<qint16>(punkte);
    // The comment is built from the state, so range, threshold, text and points have to be set
    // before it. The row with 159 points then starts with the "Super!" stored above.
    edition().buildComment();
    // Asks the profile directly, so no clock has to run out and the game need not even be started.
    const Rating r = game.engine->profile().timeOut.rating(s);
    QCOMPARE(r.sound, sound);
    QCOMPARE(r.headline, headline);
    // The dash separates a missing text, which leaves the screen's line alone, from an empty one,
    // which would clear it.
    QCOMPARE(r.first.text.value_or(QStringLiteral("-")), comment);
    QCOMPARE(r.slideLeftFrom, slideFrom);
    QCOMPARE(r.second ? r.second->text.value_or(QString()) : QString(), second);
}

void FillInQuizTest::handOverTitles_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<QString>("titel");  // the old title is "T"
    QTest::addColumn<QString>("farbe");
    // The range is looked at before the mode: with 90 even Nobe99 gets the beginners' title, and
    // the old title is dropped. From 100 on the old title is kept and extended.
    for (const L layout : {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3}) {
        const QByteArray n = layoutName(layout).toLatin1();
        QTest::addRow("%s 90 Nobe99", n.data()) << layout << 90 << "Nobe99" << "Üben für Anfänger: Auswertung" << "&H80FFFF";
        QTest::addRow("%s 10 Üben", n.data()) << layout << 10 << "Üben" << "Üben für Anfänger: Auswertung" << "&H80FFFF";
        QTest::addRow("%s 400", n.data()) << layout << 400 << "GroßesEinmaleins" << "T Auswertung Fortgeschrittene" << "&HC0C0FF";
        QTest::addRow("%s 100 Einsetzen", n.data()) << layout << 100 << "Einsetzen" << "T Auswertung Fortgeschrittene" << "&HC0C0FF";
    }
    // In the first layout the contest modes have titles and colours of their own at range 100.
    // Nobe99 puts the word after the old title, the other three put it in front.
    QTest::newRow("frmEinsetzen Nobe99") << L::frmEinsetzen << 100 << "Nobe99" << "T Auswertung" << "&H8080FF";
    QTest::newRow("frmEinsetzen Kravo99") << L::frmEinsetzen << 100 << "Kravo99" << "Auswertung: T" << "&H80FF80";
    QTest::newRow("frmEinsetzen Pelma99") << L::frmEinsetzen << 100 << "Pelma99" << "Auswertung: T" << "&HFFFF80";
    // Farbe is compared as text, so this colour has to stay in its decimal form. The same value
    // written as &H would fail.
    QTest::newRow("frmEinsetzen Kimpa99") << L::frmEinsetzen << 100 << "Kimpa99" << "Auswertung: T" << "16744703";
    // The mode is matched with its case. The lower-case spelling falls through to the advanced
    // title.
    QTest::newRow("frmEinsetzen kimpa99") << L::frmEinsetzen << 100 << "kimpa99" << "T Auswertung Fortgeschrittene" << "&HC0C0FF";
    // The second and third layouts have no contest titles, so these modes end like any other
    // practice at range 100.
    for (const L layout : {L::frmEinsetzen2, L::frmEinsetzen3})
        for (const char* mode : {"Nobe99", "Kimpa99"})
            QTest::addRow("%s %s", layoutName(layout).toLatin1().data(), mode)
                << layout << 100 << mode << "T Auswertung Fortgeschrittene" << "&HC0C0FF";
}

void FillInQuizTest::handOverTitles()
{
    QFETCH(FillInLayout, layout);
    QFETCH(int, zahlenraum);
    QFETCH(QString, spielmodus);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    Game game(layout);
    GameState& s = state();
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Spielmodus = spielmodus;
    s.Titel = QStringLiteral("T");
    // Any value other than 0 would do; it makes the reset at the end visible.
    s.Uebungsart = 2;
    game.view.log.clear();
    // Works without a started game. The request just shows the banner and switches on timer 3, and
    // the title, colour and evaluation wait for that timer's tick.
    game.engine->requestHandOver();
    QCOMPARE(game.view.only({"banner", "timer 3", "evaluation"}), (QStringList{"banner", "timer 3 on"}));
    QCOMPARE(s.Titel, QStringLiteral("T"));  // nothing is written before the tick
    game.engine->requestHandOver();          // a second click waits for the same tick
    game.engine->handOverTick();
    // A second tick finds nothing left to do. Without that the evaluation would be logged twice,
    // and "T" would be extended a second time.
    game.engine->handOverTick();
    QCOMPARE(game.view.only({"evaluation"}), QStringList{"evaluation"});
    QCOMPARE(s.Titel, titel);
    QCOMPARE(s.Farbe, farbe);
    QCOMPARE(s.Uebungsart, qint16(0));
}

void FillInQuizTest::leavingResetsThePracticeKind()
{
    for (const L layout : {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3}) {
        Game game(layout);
        state().Uebungsart = 3;
        game.engine->start();
        game.engine->check(game.engine->task()->expectedText);
        game.view.log.clear();
        // Going back resets the practice kind just as the hand-over does, but opens the start
        // screen. The 2 points of the one right answer remain in the state.
        game.engine->back();
        QCOMPARE(game.view.only({"sound", "start screen"}), (QStringList{"sound Jewsharp.wav", "start screen"}));
        QCOMPARE(state().Uebungsart, qint16(0));
        QCOMPARE(state().Punkte, qint16(2));  // kept, nothing stored
    }
}

QTEST_MAIN(FillInQuizTest)
#include "test_fill_in_quiz.moc"
