// The signed-number quizzes frmRechnenMinus to frmRechnenMinus3 as rules: what each screen does at
// load, the praise by score with its drawn pictures and sounds, the count sounds of wrong answers,
// the thermometer of frmRechnenMinus1, the clock's go signal, title at 0, penalty line and a
// negative count, help and the solution, the hand-over and the way back. The engine plays with a
// recording stand-in for the screen; the random source is scripted.
#include "common/rules/game_state.h"
#include "quiz/rules/quiz_engine.h"
#include "quiz/rules/signed_quiz.h"
#include "tests/support/equation_support.h"
#include "tests/support/recording_quiz_view.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/signed_games.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
using L = SignedLayout;

// What the openers leave: "Solt 99" from the start screen, or a signed range of the chooser in
// another mode; an earlier practice game left Uebungsart 2.
void setSignedGame(const QString& spielmodus, int zahlenraum, int spieldauer)
{
    // Runs first because the four assignments after it replace whatever it leaves in those fields;
    // the other fields keep the values of the Solt game.
    setSoltGame();
    GameState& s = state();
    s.Spielmodus = spielmodus;
    // The state holds 16-bit numbers, so a range or duration passed in has to fit qint16. Negative
    // values are allowed: the negative-time test passes a duration of -3.
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Spieldauer = static_cast<qint16>(spieldauer);
    // A value other than 0 makes the screens' behaviour visible: the hand-over rows expect 2 on
    // frmRechnenMinus, which leaves the field alone, and 0 on the other three, which write it.
    s.Uebungsart = 2;
}

// One loaded quiz screen with its surroundings. The member order matters: the engine is declared
// last and so destroyed first, while the view it reports to and the world still exist. It is
// optional because the global state has to be filled before the engine is built, which only the
// constructor body can do.
struct Game {
    TestWorld world;
    RecordingView view;
    std::optional<QuizEngine> engine;

    explicit Game(SignedLayout layout, const QString& spielmodus = QStringLiteral("Solt99"), int zahlenraum = 100,
                  int spieldauer = 180)
    {
        // Has to come before load(), which builds the title from this state, for example "Solt 99:
        // Anna Muster 2b (Zeit: 180)".
        setSignedGame(spielmodus, zahlenraum, spieldauer);
        engine.emplace(signedProfile(layout), view);
        // The view's log therefore already holds the title and picture of load when a test gets
        // the object; a test that looks at a later step alone clears the log first.
        engine->load();
    }
    void ticks(int n)
    {
        // One tick is one second of the quiz clock, so with a duration of 8 three ticks bring it
        // to 5.
        for (int i = 0; i < n; ++i) engine->tick();
    }
};

// The right-answer reaction at a score, with the draws scripted: the picture number b (1 to 6,
// drawn where the screen draws its picture) and the sound number r (1 to 4).
Reaction praiseAt(SignedLayout layout, int punkte, const QString& vorname, int b, int r, int* draws)
{
    // The reaction is chosen by the score after the answer, so the score and the first name are
    // put into the state before right() is called.
    state().Punkte = static_cast<qint16>(punkte);
    state().Vorname = vorname;
    // The draws are used in the order of the list, picture first and sound second.
    // frmRechnenMinus3 draws no picture, so its list starts with the sound and b is never read;
    // its rows pass 0 for b. A scripted draw may stay unused, as the sound's does at a score
    // without a milestone.
    ExactDraws scripted(layout == L::frmRechnenMinus3 ? QList<double>{rndFor(4, 1, r)}
                                                     : QList<double>{rndFor(6, 1, b), rndFor(4, 1, r)});
    // The scripted source has to be alive during this call, and its count is read only afterwards,
    // so the caller learns how many draws the reaction really made.
    const Reaction reaction = Reactions{}.right(signedFeedback(layout), state());
    *draws = scripted.made();
    return reaction;
}
}

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test of its own: it fills the table for the slot of the same name, which then
// runs once for each row.
class SignedQuizTest : public QObject {
    Q_OBJECT
private slots:
    void atLoad_data();
    void atLoad();
    void taskRowOfEachScreen();
    void praise_data();
    void praise();
    void milestonesOfEachScreen();
    void blamePictures();
    void countSounds_data();
    void countSounds();
    void countsThatPlay();
    void thermometer_data();
    void thermometer();
    void thermometerOnlyAfterChecks();
    void clockOfEachScreen_data();
    void clockOfEachScreen();
    void penaltyBelowMinusTen();
    void negativeTimeGoesOnFromTen();
    void helpShowsNegativeAnswersPlainly();
    void solutionOnTwoScreens();
    void handOver_data();
    void handOver();
    void wayBack_data();
    void wayBack();
};

void SignedQuizTest::atLoad_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<int>("pointsAfterLoad");  // from 2
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("greetingMs");
    // Entry r - 1 belongs to draw r, and an empty entry is a draw that stays silent. Each screen
    // greets on draws 1 and 3 and is silent on 2 and 4.
    QTest::addColumn<QStringList>("greetings");  // by the draw 1 to 4
    QTest::addColumn<bool>("solution");
    // The texts are streamed as plain literals, which Qt Test reads as UTF-8, so this source has
    // to stay UTF-8 for the umlauts in the file names to match.
    QTest::newRow("frmRechnenMinus") << L::frmRechnenMinus << 2 << "Solt 99: Anna Muster 2b (Zeit: 180)" << 1000
                                     << QStringList{"mbegrü1.wav", "", "mbegrü1.wav", ""} << true;
    QTest::newRow("frmRechnenMinus1") << L::frmRechnenMinus1 << 3 << "Einsetzen: Solt 99: Anna Muster 2b Zeit: 180" << 50
                                      << QStringList{"mbegrü1.wav", "", "mbegrü2.wav", ""} << true;
    QTest::newRow("frmRechnenMinus2") << L::frmRechnenMinus2 << 3 << "Einsetzen: Solt 99: Anna Muster 2b Zeit: 180" << 100
                                      << QStringList{"mbegrü3.wav", "", "mbegrü.wav", ""} << false;
    QTest::newRow("frmRechnenMinus3") << L::frmRechnenMinus3 << 3 << "Einsetzen: Solt 99: Anna Muster 2b Zeit: 180" << 50
                                      << QStringList{"mbegrü.wav", "", "lustig1.wav", ""} << false;
}

// The points per answer, the title, the greeting with its delay and its draw, the pictures of load
// and Start, and the start sound drawn at every Start.
void SignedQuizTest::atLoad()
{
    QFETCH(SignedLayout, layout);
    QFETCH(int, pointsAfterLoad);
    QFETCH(QString, title);
    QFETCH(int, greetingMs);
    QFETCH(QStringList, greetings);
    QFETCH(bool, solution);
    state().Punkte = 44;  // the game before
    Game game(layout);
    QCOMPARE(int(state().PunkteProRechnung), pointsAfterLoad);
    QCOMPARE(state().Punkte, qint16(0));
    // Comparing the whole filtered list also proves that load writes exactly one title and one
    // picture, in this order.
    QCOMPARE(game.view.only({"title", "picture"}), (QStringList{"title " + title, "picture begrmor.wmf"}));
    const QuizProfile& p = game.engine->profile();
    QCOMPARE(p.feedback.loadSoundMs, greetingMs);
    QCOMPARE(p.help.solutionMenu, solution);
    for (int r = 1; r <= 4; ++r) {
        // The scripted number makes a draw from four numbers starting at 1 come out as r. The
        // table is asked directly, so no clock or delay is involved.
        ExactDraws draw({rndFor(4, 1, r)});
        QCOMPARE(pickSound(p.feedback.loadSounds), greetings[r - 1]);
    }
    const QStringList startSounds{"mStart1.wav", "mbegrü.wav", "mStart3.wav", ""};
    // The same engine is started four times in a row, which shows that the sound is drawn anew at
    // each Start and not kept from the first.
    for (int r = 1; r <= 4; ++r) {
        // Only the first draw of start(), the one for the sound, is scripted. The draws for the
        // task come after it, and their values do not matter here.
        DrawQueue draws;
        draws.push({rndFor(4, 1, r)});
        // Without this the sound and picture entries of the previous pass would still be in the
        // log, and the checks below could pass on old entries.
        game.view.log.clear();
        game.engine->start();
        // A silent draw must leave no sound entry at all, rather than an entry with an empty file
        // name.
        const QStringList sound = startSounds[r - 1].isEmpty() ? QStringList{} : QStringList{"sound " + startSounds[r - 1]};
        QCOMPARE(game.view.only({"sound"}), sound);
        QVERIFY(game.view.log.contains("picture eingabe.gif"));
    }
}

// The number the child types and the brackets round negative numbers; the expected text plain.
void SignedQuizTest::taskRowOfEachScreen()
{
    struct Row {
        SignedLayout layout;
        // The complete equation in the order first number, sign, second number, result: {-3,
        // Minus, 1, -4} stands for -3 - 1 = -4.
        Equation drawn;
        const char* zahl1;
        const char* zahl2;
        const char* expected;
    };
    // Each screen hides another part of the equation. frmRechnenMinus asks for the result;
    // frmRechnenMinus1 shows result and second number and asks for the first, so -3 * 5 = -15
    // gives "(-15)", "5 =" and the answer -3. frmRechnenMinus2 shows second number and result and
    // asks for the first; frmRechnenMinus3 shows first number and result and asks for the second.
    // Zero gets no brackets.
    const Row rows[] = {
        {L::frmRechnenMinus, {-3, TaskSign::Minus, 1, -4}, "(-3)", "1 =", "-4"},
        {L::frmRechnenMinus1, {-3, TaskSign::Times, 5, -15}, "(-15)", "5 =", "-3"},
        {L::frmRechnenMinus2, {-6, TaskSign::Divide, 2, -3}, "2", "(-3) =", "-6"},
        {L::frmRechnenMinus3, {-2, TaskSign::Minus, -7, 5}, "(-2)", "5 =", "-7"},
        {L::frmRechnenMinus3, {0, TaskSign::Times, 4, 0}, "0", "0 =", "4"},
    };
    for (const Row& r : rows) {
        const Task t = signedTaskRow(r.layout).show(r.drawn);
        QCOMPARE(t.first, QString::fromLatin1(r.zahl1));
        // The second number and the text after it are compared as one string, so the test fixes
        // what can be read in the row and not which of the two fields carries the equals sign.
        QCOMPARE(t.second + t.afterSecond, QString::fromLatin1(r.zahl2));
        QCOMPARE(t.expectedText, QString::fromLatin1(r.expected));
        QVERIFY(!t.equalsSign);  // LblErgebnis keeps its empty caption
    }
}

void SignedQuizTest::praise_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<int>("punkte");  // after the right answer
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<int>("b");  // the picture's draw
    QTest::addColumn<int>("r");  // the sound's draw
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("caption");  // "-" none
    QTest::addColumn<int>("draws");
    // Puts the values into the table in the order of the addColumn calls above; a column added or
    // moved there needs the same change here. The "-" for no caption keeps a missing caption apart
    // from an empty one.
    auto row = [](const char* name, L layout, int punkte, const char* vorname, int b, int r, const char* picture, const char* sound,
                  const char* caption, int draws) {
        QTest::newRow(name) << layout << punkte << QString::fromUtf8(vorname) << b << r << QString::fromLatin1(picture)
                            << QString::fromLatin1(sound) << QString::fromUtf8(caption) << draws;
    };
    // frmRechnenMinus: "mgut5" whatever the draw; the milestone picture in its place.
    row("0: 3 points", L::frmRechnenMinus, 3, "Anna", 6, 1, "mgut5.wmf", "", "-", 1);
    // Scores 1 and 2 are milestones too: they add a sound, hence the second draw, but keep the
    // ordinary picture on this screen.
    row("0: 1 point r2", L::frmRechnenMinus, 1, "Anna", 1, 2, "mgut5.wmf", "cheer3.wav", "-", 2);
    row("0: 2 points r4", L::frmRechnenMinus, 2, "Anna", 3, 4, "mgut5.wmf", "mgut4.wav", "-", 2);
    // Milestones here are pairs such as 60 and 61. With 2 points an answer, a score rising from
    // below 60 lands on one of the two: 58 goes to 60 and 59 to 61. The next score, 62, is
    // ordinary again.
    row("0: 60 r3", L::frmRechnenMinus, 60, "Anna", 2, 3, "mgut3.wmf", "mgut3.wav", "-", 2);
    row("0: 61 r2", L::frmRechnenMinus, 61, "Anna", 2, 2, "mgut3.wmf", "Wow.wav", "-", 2);
    row("0: 62 nothing", L::frmRechnenMinus, 62, "Anna", 2, 2, "mgut5.wmf", "", "-", 1);
    row("0: 91 r4", L::frmRechnenMinus, 91, "Anna", 5, 4, "mgut3.wmf", "Yippee.wav", "-", 2);
    // At 120 the rows for draws 1 and 4 expect the same sound, yet the draw is still made, so the
    // count stays 2.
    row("0: 120 r1", L::frmRechnenMinus, 120, "Anna", 5, 1, "mgut3.wmf", "m120.wav", "-", 2);
    row("0: 120 r4", L::frmRechnenMinus, 120, "Anna", 5, 4, "mgut3.wmf", "m120.wav", "-", 2);
    row("0: 151 r3", L::frmRechnenMinus, 151, "Anna", 5, 3, "mgut3.wmf", "Zingzing.wav", "-", 2);
    row("0: 181 r1", L::frmRechnenMinus, 181, "Anna", 5, 1, "mgut3.wmf", "mgut5.wav", "-", 2);
    // At 200 and 201 the sound is fixed, so only the picture's draw is made. The caption depends
    // on the exact first name: the row with a small initial letter and the row with another name
    // get none.
    row("0: 200 Morlinde", L::frmRechnenMinus, 200, "Morlinde", 5, 1, "mgut1.wmf", "m200.wav", "Morla, du bist super!!", 1);
    row("0: 201 morlinde", L::frmRechnenMinus, 201, "morlinde", 5, 1, "mgut1.wmf", "m200.wav", "-", 1);
    row("0: 200 Kravomir", L::frmRechnenMinus, 200, "Kravomir", 5, 1, "mgut1.wmf", "m200.wav", "-", 1);
    row("0: 202 Morlinde", L::frmRechnenMinus, 202, "Morlinde", 5, 1, "mgut5.wmf", "", "-", 1);
    // A right answer can still leave the score below zero; it is then praised like an ordinary
    // score, without a sound.
    row("0: -1", L::frmRechnenMinus, -1, "Anna", 5, 1, "mgut5.wmf", "", "-", 1);
    // frmRechnenMinus1: "mgut1"; its milestones have pictures of their own.
    row("1: 5 points", L::frmRechnenMinus1, 5, "Anna", 6, 1, "mgut1.wmf", "", "-", 1);
    row("1: 60", L::frmRechnenMinus1, 60, "Anna", 1, 1, "mgut.wmf", "mgut1.wav", "-", 2);
    row("1: 91", L::frmRechnenMinus1, 91, "Anna", 1, 1, "mgut.wmf", "mgut1.wav", "-", 2);
    row("1: 120", L::frmRechnenMinus1, 120, "Anna", 1, 3, "mgut5.wmf", "m120.wav", "-", 2);
    row("1: 180", L::frmRechnenMinus1, 180, "Anna", 1, 2, "mgut5.wmf", "mgut5.wav", "-", 2);
    row("1: 201 Morlinde", L::frmRechnenMinus1, 201, "Morlinde", 1, 1, "mgut3.wmf", "m200.wav", "Morla, du bist super!!", 1);
    // frmRechnenMinus2: "mgut4" for the sixth draw; its own milestones, up to 203 for Kravomir.
    row("2: 4 points b5", L::frmRechnenMinus2, 4, "Anna", 5, 1, "mgut5.wmf", "", "-", 1);
    // The drawn number matters only on this screen: 6 gives another picture than 1 and 5 do. The
    // milestone rows below follow the same draw, so a milestone changes the sound here and not the
    // picture.
    row("2: 4 points b6", L::frmRechnenMinus2, 4, "Anna", 6, 1, "mgut4.wmf", "", "-", 1);
    row("2: 1 r3", L::frmRechnenMinus2, 1, "Anna", 6, 3, "mgut4.wmf", "mrichtig.wav", "-", 2);
    row("2: 2 r1", L::frmRechnenMinus2, 2, "Anna", 1, 1, "mgut5.wmf", "mgut1.wav", "-", 2);
    row("2: 60 r2", L::frmRechnenMinus2, 60, "Anna", 1, 2, "mgut5.wmf", "msuper.wav", "-", 2);
    row("2: 62 r2", L::frmRechnenMinus2, 62, "Anna", 1, 2, "mgut5.wmf", "msuper.wav", "-", 2);
    row("2: 93 r4", L::frmRechnenMinus2, 93, "Anna", 1, 4, "mgut5.wmf", "mgut6.wav", "-", 2);
    row("2: 123 r2", L::frmRechnenMinus2, 123, "Anna", 1, 2, "mgut5.wmf", "m120.wav", "-", 2);
    row("2: 152 r1", L::frmRechnenMinus2, 152, "Anna", 1, 1, "mgut5.wmf", "mgut6.wav", "-", 2);
    row("2: 183 r3", L::frmRechnenMinus2, 183, "Anna", 1, 3, "mgut5.wmf", "msuper.wav", "-", 2);
    // This screen has its caption for another first name than the other three; the next row shows
    // that the name they praise gets none here.
    row("2: 203 Kravomir", L::frmRechnenMinus2, 203, "Kravomir", 6, 1, "mgut4.wmf", "m200.wav", "Kravo, du bist super!!", 1);
    row("2: 200 Morlinde", L::frmRechnenMinus2, 200, "Morlinde", 1, 1, "mgut5.wmf", "m200.wav", "-", 1);
    row("2: 204 Kravomir", L::frmRechnenMinus2, 204, "Kravomir", 1, 1, "mgut5.wmf", "", "-", 1);
    // frmRechnenMinus3: no draw for the picture.
    row("3: 7 points", L::frmRechnenMinus3, 7, "Anna", 0, 1, "mgut5.wmf", "", "-", 0);
    // The only draw is the one for the sound, so a milestone with a drawn sound counts 1 here
    // where the other screens count 2.
    row("3: 2 r2", L::frmRechnenMinus3, 2, "Anna", 0, 2, "mgut5.wmf", "cheer3.wav", "-", 1);
    row("3: 61 r1", L::frmRechnenMinus3, 61, "Anna", 0, 1, "mgut3.wmf", "Yahooc.wav", "-", 1);
    row("3: 62", L::frmRechnenMinus3, 62, "Anna", 0, 1, "mgut5.wmf", "", "-", 0);
    row("3: 200 Morlinde", L::frmRechnenMinus3, 200, "Morlinde", 0, 1, "mgut1.wmf", "m200.wav", "Morla, du bist super!!", 0);
    row("3: 202 Morlinde", L::frmRechnenMinus3, 202, "Morlinde", 0, 1, "mgut5.wmf", "", "-", 0);
}

void SignedQuizTest::praise()
{
    QFETCH(SignedLayout, layout);
    QFETCH(int, punkte);
    QFETCH(QString, vorname);
    QFETCH(int, b);
    QFETCH(int, r);
    QFETCH(QString, picture);
    QFETCH(QString, sound);
    QFETCH(QString, caption);
    QFETCH(int, draws);
    // Created before praiseAt(), which writes the score and the first name into the global state.
    TestWorld world;
    int made = 0;
    const Reaction reaction = praiseAt(layout, punkte, vorname, b, r, &made);
    QCOMPARE(reaction.picture, picture);
    QCOMPARE(reaction.sound, sound);
    QCOMPARE(reaction.startCaption.value_or(QStringLiteral("-")), caption);
    // The two text lines are the same on every screen and at every score of the table; only
    // picture, sound and caption vary.
    QCOMPARE(reaction.lines->first, QStringLiteral("Richtig gerechnet!!"));
    QCOMPARE(reaction.lines->second, QStringLiteral("Weiter so!"));
    // The number of draws is part of the rule: one draw more or less would shift every later
    // number taken from the same random source.
    QCOMPARE(made, draws);
}

// Which scores play a milestone sound on each screen, 0 to 210.
void SignedQuizTest::milestonesOfEachScreen()
{
    TestWorld world;
    const QList<int> common{1, 2, 60, 61, 90, 91, 120, 121, 150, 151, 180, 181, 200, 201};
    // On frmRechnenMinus2 the pairs from 60 on are groups of four, such as 60 to 63, while 1 and 2
    // stay a pair.
    QList<int> second = common;
    second << 62 << 63 << 92 << 93 << 122 << 123 << 152 << 153 << 182 << 183 << 202 << 203;
    // The added scores stand at the end of the list, but the loop below collects its scores in
    // rising order, so the list has to be sorted before the two can be equal.
    std::sort(second.begin(), second.end());
    for (const SignedLayout layout : allSignedLayouts) {
        QList<int> sounding;
        // Starts below zero so that negative scores and 0 are shown to be silent as well.
        for (int punkte = -5; punkte <= 210; ++punkte) {
            int made = 0;
            // The sound draw is always 1 here, so a score is found only if the first entry of its
            // sound table is not empty.
            if (!praiseAt(layout, punkte, QStringLiteral("Anna"), 1, 1, &made).sound.isEmpty()) sounding << punkte;
        }
        QCOMPARE(sounding, layout == L::frmRechnenMinus2 ? second : common);
    }
}

// Every wrong answer draws one of four: 1 and 3 show "mschle1", 2 and 4 "mschle2".
void SignedQuizTest::blamePictures()
{
    TestWorld world;
    const char* pictures[] = {"mschle1.wmf", "mschle2.wmf", "mschle1.wmf", "mschle2.wmf"};
    for (const SignedLayout layout : allSignedLayouts)
        for (int b = 1; b <= 4; ++b) {
            ExactDraws draw({rndFor(4, 1, b)});
            const Reaction r = Reactions{}.wrong(signedFeedback(layout), state());
            QCOMPARE(r.picture, QString::fromLatin1(pictures[b - 1]));
            QCOMPARE(r.lines->first, QStringLiteral("Leider falsch!"));
            QCOMPARE(r.lines->second, QStringLiteral("Probier's noch einmal!"));
            // Read before thirdTry() is called, so the count speaks of wrong() alone.
            QCOMPARE(draw.made(), 1);
            QCOMPARE(Reactions{}.thirdTry(signedFeedback(layout)).picture, QStringLiteral("mschle.wmf"));
        }
}

void SignedQuizTest::countSounds_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<int>("count");
    // The length of the list carries meaning: four entries are a sound drawn from four, a single
    // entry is a fixed sound.
    QTest::addColumn<QStringList>("bySDraw");  // s = 1 to 4; one entry for a count without a draw
    using S = QStringList;
    QTest::newRow("0: 1") << L::frmRechnenMinus << 1 << S{"mschle1.wav"};
    QTest::newRow("0: 4") << L::frmRechnenMinus << 4 << S{"turkey.wav"};
    QTest::newRow("0: 5") << L::frmRechnenMinus << 5 << S{"turkey.wav", "bessie.wav", "bessie.wav", "mschle1.wav"};
    QTest::newRow("0: 10") << L::frmRechnenMinus << 10 << S{"mschle1.wav", "bessie.wav", "mschle2.wav", "turkey.wav"};
    QTest::newRow("0: 16") << L::frmRechnenMinus << 16 << S{"mschle1.wav", "mschle2.wav", "Oh.wav", "turkey.wav"};
    QTest::newRow("0: 31") << L::frmRechnenMinus << 31 << S{"Mcough2.wav"};
    QTest::newRow("1: 5") << L::frmRechnenMinus1 << 5 << S{"mschle1.wav", "mschle2.wav", "Oh.wav", "mschle1.wav"};
    QTest::newRow("1: 11") << L::frmRechnenMinus1 << 11 << S{"turkey.wav", "mschle2.wav", "Oh.wav", "mschle1.wav"};
    QTest::newRow("1: 32") << L::frmRechnenMinus1 << 32 << S{"bessie.wav", "mschle2.wav", "Oh.wav", "turkey.wav"};
    QTest::newRow("1: 34") << L::frmRechnenMinus1 << 34 << S{"bessie.wav"};
    QTest::newRow("1: 35") << L::frmRechnenMinus1 << 35 << S{"turkey.wav"};
    QTest::newRow("2: 12") << L::frmRechnenMinus2 << 12 << S{"mschle1.wav", "ohno.wav", "mschle2.wav", "turkey.wav"};
    QTest::newRow("2: 15") << L::frmRechnenMinus2 << 15 << S{"mschle1.wav", "mschle2.wav", "Oh.wav", "bessie.wav"};
    QTest::newRow("2: 26") << L::frmRechnenMinus2 << 26 << S{"schle.wav"};
    QTest::newRow("3: 17") << L::frmRechnenMinus3 << 17 << S{"mschle1.wav", "ohno.wav", "mschle2.wav", "mschle1.wav"};
    QTest::newRow("3: 19") << L::frmRechnenMinus3 << 19 << S{"mschle1.wav", "mschle2.wav", "Oh.wav", "mschle1.wav"};
    QTest::newRow("3: 31") << L::frmRechnenMinus3 << 31 << S{"mschle4.wav"};
    QTest::newRow("3: 32") << L::frmRechnenMinus3 << 32 << S{"Mcough2.wav"};
}

void SignedQuizTest::countSounds()
{
    QFETCH(SignedLayout, layout);
    QFETCH(int, count);
    QFETCH(QStringList, bySDraw);
    TestWorld world;
    const FeedbackTables t = signedFeedback(layout);
    // The row "0: 5" runs four passes, and s = 3 expects "bessie.wav". The row "0: 4" runs one
    // pass, expects "turkey.wav", and the scripted number must remain unused.
    for (int s = 1; s <= bySDraw.size(); ++s) {
        ExactDraws draw({rndFor(4, 1, s)});
        QCOMPARE(Reactions{}.wrongCount(t, count), bySDraw[s - 1]);
        QCOMPARE(draw.made(), bySDraw.size() == 1 ? 0 : 1);
    }
}

// The counts of wrong answers that play a sound on each screen, 1 to 40: 3 is silent on all,
// 15 plays only on frmRechnenMinus2, 34 and 35 only on frmRechnenMinus1.
void SignedQuizTest::countsThatPlay()
{
    TestWorld world;
    // The lists stand in the order of the layout's enumerators, because int(layout) is the index
    // further down; a new or moved enumerator needs its list in the same place.
    const QList<int> expected[] = {
        {1, 2, 4, 5, 7, 10, 11, 13, 14, 16, 17, 20, 22, 23, 25, 26, 28, 29, 31, 32},
        {1, 2, 5, 10, 11, 13, 14, 20, 22, 23, 25, 26, 28, 29, 31, 32, 34, 35},
        {1, 2, 5, 10, 11, 12, 13, 14, 15, 20, 22, 23, 25, 26, 28, 29, 31, 32},
        {1, 2, 5, 10, 11, 13, 14, 17, 19, 20, 22, 23, 25, 26, 28, 29, 31, 32},
    };
    for (const SignedLayout layout : allSignedLayouts) {
        const FeedbackTables t = signedFeedback(layout);
        QList<int> playing;
        // Count 0 is included to show that it is silent. No draw is scripted, so the result is
        // stable only as long as a count that plays has no empty entry among its drawn sounds.
        for (int count = 0; count <= 40; ++count)
            if (!Reactions{}.wrongCount(t, count).isEmpty()) playing << count;
        QCOMPARE(playing, expected[int(layout)]);
        QCOMPARE(t.manyMistakesSound, QStringLiteral("mschle3.wav"));
    }
}

void SignedQuizTest::thermometer_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    // Top and height are only fillers in the hidden rows: the test returns before it compares
    // them.
    QTest::newRow("-3 hidden") << -3 << false << 0 << 0;
    QTest::newRow("0 hidden") << 0 << false << 0 << 0;
    // The bar stands on the base line, so its top is 6794 minus its height: 6794 - 40 = 6754. At
    // 100 points the height is 4000 and the top 2794.
    QTest::newRow("1: 40 twips") << 1 << true << 6754 << 40;
    QTest::newRow("100") << 100 << true << 2794 << 4000;
    // 169 * 40 = 6760 leaves a top of 34. One point more would give 6800 and a top of -6, so from
    // 170 on the bar is fixed at top 0 and height 6800.
    QTest::newRow("169: still below the top") << 169 << true << 34 << 6760;
    QTest::newRow("170: full") << 170 << true << 0 << 6800;
    QTest::newRow("223: full") << 223 << true << 0 << 6800;
    QTest::newRow("224: full") << 224 << true << 0 << 6800;
    // The largest score a qint16 can hold. Times 40 it is 1310680, far beyond 16 bits, so the
    // height must be computed in a wider type or the limit would be compared with a wrapped
    // number.
    QTest::newRow("32767: full") << 32767 << true << 0 << 6800;
}

// 40 twips a point on the base line 6794; full as soon as the bar would pass the top of the column.
void SignedQuizTest::thermometer()
{
    QFETCH(int, punkte);
    QFETCH(bool, visible);
    QFETCH(int, top);
    QFETCH(int, height);
    TestWorld world;
    const QuizProfile p = frmRechnenMinus1Profile();
    const Scoring::Thermometer bar = p.score.bar(static_cast<qint16>(punkte));
    QCOMPARE(bar.visible, visible);
    // A hidden bar has no position worth checking, so only the visible rows go on, also to the
    // check of the other screens.
    if (!visible) return;
    QCOMPARE(bar.top, top);
    QCOMPARE(bar.height, height);
    QVERIFY(bar.top >= 0);
    // On the other screens the function that computes the bar is left empty, so code that draws a
    // bar has to test for it before calling it.
    for (const SignedLayout other : {L::frmRechnenMinus, L::frmRechnenMinus2, L::frmRechnenMinus3})
        QVERIFY(!signedProfile(other).score.bar);
}

// frmRechnenMinus1 draws its bar after every check, right or wrong, never at Start or help.
void SignedQuizTest::thermometerOnlyAfterChecks()
{
    Game game(L::frmRechnenMinus1);
    QuizEngine& engine = *game.engine;
    engine.start();
    QVERIFY(game.view.only({"bar"}).isEmpty());
    // The bar entries carry the height, so the score can be read from them: 3 points give 120.
    // Each wrong answer then takes one point, which gives 80, 40 and 0.
    engine.check(engine.task()->expectedText);  // 0 to 3
    engine.check(QStringLiteral("abc"));        // 2
    engine.check(QStringLiteral("abc"));        // 1
    engine.check(QStringLiteral("abc"));        // 0: hidden
    engine.help();
    // The log has not been cleared since load, so these four entries also show that neither load
    // nor start nor help drew a bar, although help changes the score.
    QCOMPARE(game.view.only({"bar"}), (QStringList{"bar 120", "bar 80", "bar 40", "bar 0"}));
}

void SignedQuizTest::clockOfEachScreen_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("titleAtZero");  // "" keeps the title
    // The only one of the four screens with a go signal; it keeps its title at 0.
    QTest::newRow("frmRechnenMinus 50") << L::frmRechnenMinus << 50 << "go.wav" << "";
    QTest::newRow("frmRechnenMinus1 10") << L::frmRechnenMinus1 << 10 << "" << "Zahlenraum von -10 bis 10: Anna Muster";
    QTest::newRow("frmRechnenMinus2 50") << L::frmRechnenMinus2 << 50 << "" << "Zahlenraum von -50 bis 50: Anna Muster";
    QTest::newRow("frmRechnenMinus2 30") << L::frmRechnenMinus2 << 30 << "" << "Zahlenraum von -30 bis 30: Anna Muster";
    QTest::newRow("frmRechnenMinus3 200") << L::frmRechnenMinus3 << 200 << "" << "Zahlenraum von -200 bis 200: Anna Muster";
    // On this screen a range of 40 leaves the title alone while 200 changes it, so the new title
    // depends on the range as well as on the screen.
    QTest::newRow("frmRechnenMinus3 40") << L::frmRechnenMinus3 << 40 << "" << "";
}

// The last seconds: yellow from 5, the go signal at 4 on frmRechnenMinus only, the range in the
// title at 0 before the mode colour, the time-out a second later with the small or large rating.
void SignedQuizTest::clockOfEachScreen()
{
    QFETCH(SignedLayout, layout);
    QFETCH(int, zahlenraum);
    QFETCH(QString, go);
    QFETCH(QString, titleAtZero);
    // A duration of 8 keeps the count short: two ticks lead to 6, the third to 5, the fourth to 4,
    // three more to 1, the eighth to 0, and the ninth is the time-out.
    Game game(layout, QStringLiteral("Üben"), zahlenraum, 8);
    game.engine->start();
    game.ticks(2);
    game.view.log.clear();
    game.ticks(1);  // 5
    QCOMPARE(game.view.only({"colour"}), QStringList{"colour &HFFFF"});
    game.view.log.clear();
    game.ticks(1);  // 4
    QCOMPARE(game.view.only({"sound"}), go.isEmpty() ? QStringList{} : QStringList{"sound " + go});
    game.ticks(3);
    game.view.log.clear();
    game.ticks(1);  // 0
    // The order in the list is checked too: the title is written before the colour.
    const QStringList atZero = titleAtZero.isEmpty() ? QStringList{"colour &H80C0FF"}
                                                     : QStringList{"title " + titleAtZero, "colour &H80C0FF"};
    QCOMPARE(game.view.only({"title", "colour"}), atZero);
    // Reaching 0 does not end the game yet. The child still has that last second, and only the
    // next tick changes the phase.
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::Running);
    game.ticks(1);
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::TimedOut);
}

// A score of -10 plays on; -11 ends the game at the next tick on every screen.
void SignedQuizTest::penaltyBelowMinusTen()
{
    for (const SignedLayout layout : allSignedLayouts) {
        Game game(layout);
        game.engine->start();
        // Written straight into the state between two ticks; the engine has to look at the shared
        // score at each tick instead of keeping a copy.
        state().Punkte = -10;
        game.ticks(1);
        QVERIFY(game.view.only({"penalty"}).isEmpty());
        // The wrong answer costs one point and brings the score to -11, but the penalty itself is
        // raised by the clock, so it takes one more tick before the line appears and the phase
        // becomes Left.
        game.engine->check(QStringLiteral("x"));
        QCOMPARE(state().Punkte, qint16(-11));
        game.ticks(1);
        QCOMPARE(game.view.only({"penalty"}), QStringList{"penalty"});
        QCOMPARE(game.engine->phase(), QuizEngine::Phase::Left);
    }
}

// A negative count of seconds (a negative duration) goes on from ten.
void SignedQuizTest::negativeTimeGoesOnFromTen()
{
    for (const SignedLayout layout : allSignedLayouts) {
        Game game(layout, QStringLiteral("Solt99"), 100, -3);
        game.engine->start();
        game.view.log.clear();
        game.ticks(1);
        // The first tick shows 9, ten less one second, and not -4.
        QCOMPARE(game.view.only({"time"}), QStringList{"time 9"});
    }
}

// The help box shows a negative answer as the hidden label holds it: minus sign, no brackets.
void SignedQuizTest::helpShowsNegativeAnswersPlainly()
{
    for (const SignedLayout layout : allSignedLayouts) {
        Game game(layout);
        // Set before start(), because the task is drawn there and the expected numbers below hold
        // only for a subtraction.
        state().Rechenart = QStringLiteral("Minus");
        DrawQueue draws;
        // A silent start sound, then x = -12 and y = 3 in range 100: the child's number is x
        // where the difference or the subtrahend is asked, x + y where the minuend is.
        draws.push({rndFor(4, 1, 4), rndFor(100, -49, -12), rndFor(100, -49, 3)});
        game.engine->start();
        // Read before help(), so the box is compared with the task that was on the screen when
        // help was asked for.
        const QString expected = game.engine->expectedText();
        game.view.log.clear();
        game.engine->help();
        QCOMPARE(game.view.only({"box"}), QStringList{"box Das richtige Ergebnis lautet " + expected + "!"});
        // Help costs five points, and the score may fall below zero: it goes from 0 to -5.
        QCOMPARE(state().Punkte, qint16(-5));
        const bool minuend = layout == L::frmRechnenMinus1 || layout == L::frmRechnenMinus2;
        // frmRechnenMinus asks for the result of -9 - 3, which is -12. frmRechnenMinus3 asks for
        // the second number of -9 - (-12) = 3, again -12. The two minuend screens ask for the
        // first number, -12 + 3 = -9.
        QCOMPARE(expected, minuend ? QStringLiteral("-9") : QStringLiteral("-12"));
    }
}

// "Die richtige Lösung" on frmRechnenMinus and frmRechnenMinus1 during a game: -4 becomes 0.
void SignedQuizTest::solutionOnTwoScreens()
{
    for (const SignedLayout layout : allSignedLayouts) {
        Game game(layout);
        game.engine->start();
        state().Punkte = -4;
        game.engine->solution();
        // The expected score follows the profile's own menu flag; which screens have the flag is
        // fixed in atLoad(). Where it is missing, a call of solution() must leave the score as it
        // is.
        QCOMPARE(state().Punkte, qint16(game.engine->profile().help.solutionMenu ? 0 : -4));
    }
}

void SignedQuizTest::handOver_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<int>("uebungsart");
    const QString title = QStringLiteral("Solt 99: Anna Muster 2b");
    const QString advanced = title + QStringLiteral(" Auswertung Fortgeschrittene");
    const QString beginners = QStringLiteral("Üben für Anfänger: Auswertung");
    // In the rows of frmRechnenMinus the mode decides first: Solt99 and Einsetzen keep the plain
    // title at any range shown, while practice is for beginners at 10 and 90 and advanced at 200.
    QTest::newRow("0 Solt99 100") << L::frmRechnenMinus << "Solt99" << 100 << title << "&H80C0FF" << 2;
    QTest::newRow("0 Solt99 10") << L::frmRechnenMinus << "Solt99" << 10 << title << "&H80C0FF" << 2;
    QTest::newRow("0 Üben 10") << L::frmRechnenMinus << "Üben" << 10 << beginners << "&H80FFFF" << 2;
    QTest::newRow("0 Üben 90") << L::frmRechnenMinus << "Üben" << 90 << beginners << "&H80FFFF" << 2;
    QTest::newRow("0 Üben 200") << L::frmRechnenMinus << "Üben" << 200 << advanced << "&HC0C0FF" << 2;
    QTest::newRow("0 Einsetzen 200") << L::frmRechnenMinus << "Einsetzen" << 200 << title << "&H80C0FF" << 2;
    QTest::newRow("1 Üben 20") << L::frmRechnenMinus1 << "Üben" << 20 << beginners << "&H80FFFF" << 0;
    // The other three screens go by the range: even in the mode Solt99 a range of 100 counts as
    // advanced, while 20 and 50 are for beginners. They also set Uebungsart to 0.
    QTest::newRow("1 Solt99 100") << L::frmRechnenMinus1 << "Solt99" << 100 << advanced << "&HC0C0FF" << 0;
    QTest::newRow("2 Üben 100") << L::frmRechnenMinus2 << "Üben" << 100 << advanced << "&HC0C0FF" << 0;
    QTest::newRow("2 Üben 50") << L::frmRechnenMinus2 << "Üben" << 50 << beginners << "&H80FFFF" << 0;
    QTest::newRow("3 Üben 200") << L::frmRechnenMinus3 << "Üben" << 200 << advanced << "&HC0C0FF" << 0;
    QTest::newRow("3 Üben 50") << L::frmRechnenMinus3 << "Üben" << 50 << beginners << "&H80FFFF" << 0;
}

// The banner, 10 ms later the title and colour for the evaluation, the list as the opener wrote it.
void SignedQuizTest::handOver()
{
    QFETCH(SignedLayout, layout);
    QFETCH(QString, spielmodus);
    QFETCH(int, zahlenraum);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    QFETCH(int, uebungsart);
    Game game(layout, spielmodus, zahlenraum);
    game.engine->start();
    game.engine->requestHandOver();
    // The request only shows the banner. The evaluation must not open until handOverTick(), which
    // stands here for the timer that fires later.
    QCOMPARE(game.view.only({"banner", "evaluation"}), QStringList{"banner"});
    game.engine->handOverTick();
    QCOMPARE(game.view.only({"evaluation"}), QStringList{"evaluation"});
    QCOMPARE(state().Titel, titel);
    QCOMPARE(state().Farbe, farbe);
    QCOMPARE(int(state().Uebungsart), uebungsart);
    QCOMPARE(state().Liste, QStringLiteral("solt"));
}

// The rows come from the shared test support and have to supply the columns layout and uebungsart,
// which wayBack() fetches by these names.
void SignedQuizTest::wayBack_data() { addWayBackRows(); }

// Back to the start screen without a sound, nothing stored.
void SignedQuizTest::wayBack()
{
    QFETCH(SignedLayout, layout);
    QFETCH(int, uebungsart);
    Game game(layout);
    game.engine->start();
    // Start may have played its own sound, so the log is emptied to judge the way back alone.
    game.view.log.clear();
    game.engine->back();
    QCOMPARE(game.view.only({"sound", "start screen"}), QStringList{"start screen"});
    QCOMPARE(int(state().Uebungsart), uebungsart);
    // Unlike the hand-over, the way back leaves the opener's title in the state.
    QCOMPARE(state().Titel, QStringLiteral("Solt 99: Anna Muster 2b"));
}

// Supplies main() with an application object and runs the class. The moc include after it is
// needed because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(SignedQuizTest)
#include "test_signed_quiz.moc"
