// The tasks and sound tables of the quiz Nuxel: the draw order, the ranges of both levels
// (down to -99 and through 0 at the advanced level) and the choice of sounds.
#include "common/rules/random_source.h"
#include "quiz/rules/answer_check.h"
#include "quiz/rules/nuxel_quiz.h"
#include "quiz/rules/nuxel_tasks.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
// A generator is built anew for each call, so the level key and the draws are all that can differ
// between two calls. The optional is empty for an unknown key, so a caller that dereferences it
// must pass one of the two level names.
std::optional<Task> nextTask(const QString& rechenart)
{
    NuxelTasks tasks;
    return tasks.next({rechenart, 130, QStringLiteral("Kelt98"), 0});
}

// Shows the result by its text and not by the number in expected; ranges() checks that the two
// agree.
QString line(const Task& t) { return QStringLiteral("%1 %2 %3 = %4").arg(t.first, signText(t.sign), t.second, t.expectedText); }
}

class NuxelTasksTest : public QObject {
    Q_OBJECT
private slots:
    void drawOrder();
    void ranges_data();
    void ranges();
    void otherKeysMakeNoTask();
    void seededGamesStayInRange();
    void advancedAnswers_data();
    void advancedAnswers();
    void sounds_data();
    void sounds();
};

void NuxelTasksTest::drawOrder()
{
    TestWorld world;
    // x 23, y 41, a 7, b 9, o 2: a subtraction built backwards from 23.
    Random::setScript({rndFor(50, 15, 23), rndFor(50, 15, 41), rndFor(11, 5, 7), rndFor(7, 4, 9), rndFor(4, 1, 2)});
    // 23 + 41 = 64 becomes the first number and x itself the result, so the result can't fall
    // below 15 at this level. a and b are drawn but not used.
    QCOMPARE(line(*nextTask(QStringLiteral("Nuxel98"))), QStringLiteral("64 - 41 = 23"));
    // The same five draws whatever operation comes out: a and b make the division.
    Random::setScript({rndFor(50, 15, 23), rndFor(50, 15, 41), rndFor(11, 5, 7), rndFor(7, 4, 9), rndFor(4, 1, 3)});
    QCOMPARE(line(*nextTask(QStringLiteral("Nuxel98"))), QStringLiteral("63 : 9 = 7"));
    // A fresh counter per pass makes 5 the count for one task of that level. An extra draw would
    // shift the numbers of the later tasks in a seeded game.
    for (const char* level : {"Nuxel98", "Fortgeschritten"}) {
        DrawCounter counter;
        nextTask(QString::fromLatin1(level));
        QCOMPARE(counter.count, 5);
    }
}

void NuxelTasksTest::ranges_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QList<double>>("script");  // x, y, a, b (o is added per operation)
    QTest::addColumn<QStringList>("tasks");    // o = 1..4

    // A draw stays below 1, so these are its two ends. For x at Nuxel98, 50 values from 15 up, 0.0
    // gives 15 and 0.9999999 gives 64.
    const double low = 0.0, high = 0.9999999;
    QTest::newRow("Nuxel98 lowest") << "Nuxel98" << QList<double>{low, low, low, low}
                                    << QStringList{"15 + 15 = 30", "30 - 15 = 15", "20 : 4 = 5", "5 . 4 = 20"};
    QTest::newRow("Nuxel98 highest") << "Nuxel98" << QList<double>{high, high, high, high}
                                     << QStringList{"64 + 64 = 128", "128 - 64 = 64", "150 : 10 = 15", "15 . 10 = 150"};
    // The advanced level takes x - y as drawn, so equal draws give 0 where Nuxel98 gives x. x and
    // y start at 30; a and b start at 5 and 4 as before.
    QTest::newRow("advanced lowest") << "Fortgeschritten" << QList<double>{low, low, low, low}
                                     << QStringList{"30 + 30 = 60", "30 - 30 = 0", "20 : 4 = 5", "5 . 4 = 20"};
    QTest::newRow("advanced highest") << "Fortgeschritten" << QList<double>{high, high, high, high}
                                      << QStringList{"129 + 129 = 258", "129 - 129 = 0", "190 : 10 = 19", "19 . 10 = 190"};
    // The smallest x against the largest y gives the lowest difference, 30 - 129 = -99; the next
    // row swaps the two for the highest.
    QTest::newRow("advanced -99") << "Fortgeschritten" << QList<double>{low, high, low, low}
                                  << QStringList{"30 + 129 = 159", "30 - 129 = -99", "20 : 4 = 5", "5 . 4 = 20"};
    QTest::newRow("advanced 99") << "Fortgeschritten" << QList<double>{high, low, low, low}
                                 << QStringList{"129 + 30 = 159", "129 - 30 = 99", "20 : 4 = 5", "5 . 4 = 20"};
}

void NuxelTasksTest::ranges()
{
    QFETCH(QString, level);
    QFETCH(QList<double>, script);
    QFETCH(QStringList, tasks);
    TestWorld world;
    for (int o = 1; o <= 4; ++o) {
        std::vector<double> draws(script.begin(), script.end());
        // The operation must be the fifth draw, after x, y, a and b. The script is copied again in
        // each pass, so this value lands in that place.
        draws.push_back(rndFor(4, 1, o));
        Random::setScript(draws);
        const Task t = *nextTask(level);
        QCOMPARE(line(t), tasks.at(o - 1));
        QCOMPARE(t.expected, t.expectedText.toDouble());
    }
}

void NuxelTasksTest::otherKeysMakeNoTask()
{
    TestWorld world;
    DrawCounter counter;
    // Keys are matched exactly, upper and lower case included, and the empty key is no level
    // either.
    for (const char* key : {"Plus", "nuxel98", "fortgeschritten", "MalDivision", ""})
        QVERIFY(!nextTask(QString::fromLatin1(key)));
    // The key is refused before the first draw, so a refused call leaves the random sequence where
    // it was.
    QCOMPARE(counter.count, 0);
}

// Many seeded games: every task is exact and inside the ranges of its level; all four signs
// and both ends of the advanced subtraction come up.
void NuxelTasksTest::seededGamesStayInRange()
{
    TestWorld world;
    Random::setSeed(7);
    for (const char* key : {"Nuxel98", "Fortgeschritten"}) {
        const QString level = QString::fromLatin1(key);
        const bool advanced = level == QLatin1String("Fortgeschritten");
        int lowest = 1000, highest = -1000;
        QSet<int> signs;
        for (int i = 0; i < 20000; ++i) {
            const Task t = *nextTask(level);
            const int a = t.first.toInt(), b = t.second.toInt(), r = t.expectedText.toInt();
            signs.insert(static_cast<int>(t.sign));
            switch (t.sign) {
            case TaskSign::Plus: QVERIFY(a + b == r && r >= (advanced ? 60 : 30) && r <= (advanced ? 258 : 128)); break;
            case TaskSign::Minus:
                QCOMPARE(a - b, r);
                // At Nuxel98 the result is x, hence 15 to 64; at the advanced level it is x - y
                // and may be negative.
                QVERIFY(advanced ? (r >= -99 && r <= 99) : (r >= 15 && r <= 64));
                lowest = std::min(lowest, r);
                highest = std::max(highest, r);
                break;
            // Checking by multiplication catches a remainder that an integer division would hide.
            case TaskSign::Divide: QVERIFY(b * r == a && r >= 5 && r <= (advanced ? 19 : 15)); break;
            case TaskSign::Times: QVERIFY(a * b == r && r >= 20 && r <= (advanced ? 190 : 150)); break;
            }
        }
        // Without this, a sign that never came up would pass unchecked.
        QCOMPARE(signs.size(), 4);
        // The limits are 80 and not 99 because just one of the 100 * 100 pairs of x and y gives
        // -99, too rare to count on, while 190 pairs lie below -80.
        if (advanced) QVERIFY(lowest < -80 && highest > 80);
    }
}

void NuxelTasksTest::advancedAnswers_data()
{
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("-99") << -99.0 << "-99" << true;
    QTest::newRow("99 for -99") << -99.0 << "99" << false;
    QTest::newRow("0") << 0.0 << "0" << true;
    QTest::newRow("-0") << 0.0 << "-0" << true;
    // A failed conversion yields 0 in Qt, so where 0 is the right result, text that is no number
    // could be taken for it. This row and the next two rule that out.
    QTest::newRow("no digit is not 0") << 0.0 << "abc" << false;
    QTest::newRow("a lone minus is not 0") << 0.0 << "-" << false;
    QTest::newRow("blank is not 0") << 0.0 << " " << false;
}

void NuxelTasksTest::advancedAnswers()
{
    QFETCH(double, expected);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(isRightAnswer(typed, expected), right);
}

void NuxelTasksTest::sounds_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("draws");

    auto r4 = [](int r) { return rndFor(4, 1, r); };
    QTest::newRow("loading 1") << "load" << 0 << QList<double>{r4(1)} << "mbegrü4.wav" << 1;
    // An empty name means silence; the draw is used up all the same.
    QTest::newRow("loading 2") << "load" << 0 << QList<double>{r4(2)} << "" << 1;
    QTest::newRow("loading 3") << "load" << 0 << QList<double>{r4(3)} << "mbegrü4.wav" << 1;
    QTest::newRow("start 1") << "start" << 0 << QList<double>{r4(1)} << "Zingzing.wav" << 1;
    QTest::newRow("start 3") << "start" << 0 << QList<double>{r4(3)} << "Start2.wav" << 1;
    QTest::newRow("start 4") << "start" << 0 << QList<double>{r4(4)} << "" << 1;
    QTest::newRow("score 1, r 2") << "right" << 1 << QList<double>{r4(2)} << "Wow.wav" << 1;
    QTest::newRow("score 1, r 4") << "right" << 1 << QList<double>{r4(4)} << "Yippee.wav" << 1;
    QTest::newRow("score 62, r 1") << "right" << 62 << QList<double>{r4(1)} << "Yahooc.wav" << 1;
    QTest::newRow("score 182, r 3") << "right" << 182 << QList<double>{r4(3)} << "Zingzing.wav" << 1;
    // This score makes no draw. The 0.0 is there because sounds() takes a remainder by the length
    // of the script, which must not be 0.
    QTest::newRow("score 4") << "right" << 4 << QList<double>{0.0} << "" << 0;
    QTest::newRow("score 202") << "right" << 202 << QList<double>{0.0} << "Yahooc.wav" << 0;
    QTest::newRow("score 203") << "right" << 203 << QList<double>{0.0} << "" << 0;
    QTest::newRow("wrong 1, r 4") << "wrong" << 1 << QList<double>{r4(4)} << "Hupe2.wav" << 1;
    QTest::newRow("wrong 7, r 3") << "wrong" << 7 << QList<double>{r4(3)} << "bessie.wav" << 1;
    QTest::newRow("wrong 17, r 3") << "wrong" << 17 << QList<double>{r4(3)} << "Oh.wav" << 1;
    QTest::newRow("wrong 13, r 1") << "wrong" << 13 << QList<double>{r4(1)} << "bessie.wav" << 1;
    QTest::newRow("wrong 3") << "wrong" << 3 << QList<double>{0.0} << "" << 0;
    QTest::newRow("wrong 26") << "wrong" << 26 << QList<double>{0.0} << "Mcough2.wav" << 0;
    QTest::newRow("wrong 29") << "wrong" << 29 << QList<double>{0.0} << "" << 0;
    QTest::newRow("third try, r 8") << "third" << 3 << QList<double>{rndFor(8, 1, 8)} << "steam.wav" << 1;
    QTest::newRow("4 s left, r 3") << "signal" << 0 << QList<double>{r4(3)} << "go.wav" << 1;
    // r 4 leads to a second draw with its own sounds: 3 gives go.wav the first time but
    // Dampflok.wav the second. A second 4 gives a sound and does not draw again.
    QTest::newRow("4 s left, r 4 then 2") << "signal" << 0 << QList<double>{r4(4), r4(2)} << "Ctnclock.wav" << 2;
    QTest::newRow("4 s left, r 4 then 3") << "signal" << 0 << QList<double>{r4(4), r4(3)} << "Dampflok.wav" << 2;
    QTest::newRow("4 s left, r 4 then 4") << "signal" << 0 << QList<double>{r4(4), r4(4)} << "Burglar.wav" << 2;
}

void NuxelTasksTest::sounds()
{
    QFETCH(QString, moment);
    QFETCH(int, count);
    QFETCH(QList<double>, script);
    QFETCH(QString, file);
    QFETCH(int, draws);
    TestWorld world;
    int used = 0;
    // The index wraps round, so a surplus draw doesn't run off the script; it is still counted and
    // shows in the comparison of draws at the end.
    Random::setSource([&] { return script.at(used++ % script.size()); });
    const FeedbackTables t = nuxelFeedback();
    QString played;
    if (moment == "load") played = pickSound(t.loadSounds);
    if (moment == "start") played = pickSound(t.startSounds);
    if (moment == "right") played = pickSound(t.rightSounds, count);
    if (moment == "wrong") played = pickSound(t.wrongCountSounds, count);
    if (moment == "third") played = pickSound(t.thirdTrySounds);
    if (moment == "signal") played = nuxelGoSound();
    // Qt treats a null and an empty string as equal, so silence may come as either.
    QCOMPARE(played, file);
    QCOMPARE(used, draws);
}

QTEST_MAIN(NuxelTasksTest)
#include "test_nuxel_tasks.moc"
