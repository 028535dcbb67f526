// The quiz rules without a screen: task generators, reading answers, the score arithmetic,
// the clock's speed bands and greeting, the rating, the hand-over titles and the mistake report.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "quiz/rules/answer_check.h"
#include "quiz/rules/feedback.h"
#include "quiz/rules/hand_over.h"
#include "quiz/rules/quiz_clock.h"
#include "quiz/rules/rating.h"
#include "quiz/rules/scoring.h"
#include "quiz/rules/whole_number_tasks.h"
#include "tests/support/test_support.h"

#include <QtTest>
#include <cmath>

namespace {
// The lowest and the highest draw of every random number.
constexpr double lowest = 0.0;
// Stays just under 1 so that a scaled draw lands on the last value and not one past it: with fifty
// values from 5 up, 5 + floor(0.999999 * 50) is 54, while 1.0 would give 55.
constexpr double highest = 0.999999;

// Draws one task under a fixed random value. The script holds a single number, which serves both
// operands, so a row shows both of them at the same end of their ranges.
Task taskWith(const QString& rechenart, int zahlenraum, double r, const QString& modus = {}, int row = 0)
{
    Random::setScript({r});
    ResultTasks tasks;
    const auto t = tasks.next({rechenart, zahlenraum, modus, row});
    // Goes back to the default source before returning, because the random source is shared and a
    // script left in place would steer later draws.
    Random::useDefault();
    return t.value_or(Task{});
}

// toLongLong gives 0 for text that is not a whole number, so an unreadable divisor ends up at the
// zero check in consistent().
long long number(const QString& text) { return text.toLongLong(); }

// A task is consistent when its expected result is what its numbers and sign give.
bool consistent(const Task& t)
{
    // The numbers are read back from the shown text, so the check covers what the player sees and
    // not only the values behind it.
    const long long a = number(t.first), b = number(t.second);
    const double e = t.expected;
    switch (t.sign) {
    case TaskSign::Plus: return a + b == e;
    // A difference must also not be negative: 3 - 5 = -2 is right arithmetic but fails here.
    case TaskSign::Minus: return a - b == e && e >= 0;
    case TaskSign::Times: return a * b == e;
    // The zero test comes first because a % b is undefined for b = 0. The remainder test is needed
    // because integer division drops the rest: 7 : 2 would otherwise pass with an expected 3.
    case TaskSign::Divide: return b != 0 && a % b == 0 && a / b == e;
    }
    // Reached only when the sign is none of the four above; such a task counts as inconsistent.
    return false;
}
}

// Qt Test runs the private slots one after another in one process. Since they share the random
// source and, for rating and titles, the game state, each slot sets what it depends on before it
// draws or compares.
class QuizRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its rows by name: the function ending in _data fills the table,
    // then the slot without the suffix runs once for each row. Renaming one of the two breaks the
    // pairing.
    void generatorRanges_data();
    void generatorRanges();
    void generatorsStayInRangeAndAreConsistent_data();
    void generatorsStayInRangeAndAreConsistent();
    void largeTimesTableDrawsSquaresOrRows();
    void timesTableRows();
    void mixedKeysPickTheOperationFirst();
    void unknownKeyOrRangeDrawsNothing();
    void answerReading_data();
    void answerReading();
    void pointsAndHelp();
    void thermometer_data();
    void thermometer();
    void speedIsComputedWide();
    void speedBands_data();
    void speedBands();
    void greetingWarningAndPenalty();
    void rating_data();
    void rating();
    void handOverTitles_data();
    void handOverTitles();
    void mistakeReport_data();
    void mistakeReport();
    void soundRowsDrawAmongTheirFiles();
};

// The rows pin both ends of the operand ranges. Minus mirrors Plus, with the sum as first number:
// 54 + 54 = 108 becomes 108 - 54 = 54. Division mirrors Mal, with the product first and the second
// factor as divisor: 5 . 6 = 30 becomes 30 : 6 = 5.
void QuizRulesTest::generatorRanges_data()
{
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("modus");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("shown");  // first sign second = expected
    QTest::newRow("plus 10 low") << "Plus" << 10 << "" << lowest << "1 + 1 = 2";
    QTest::newRow("plus 10 high") << "Plus" << 10 << "" << highest << "5 + 5 = 10";
    QTest::newRow("plus 20 high") << "Plus" << 20 << "" << highest << "10 + 10 = 20";
    QTest::newRow("plus 30 high") << "Plus" << 30 << "" << highest << "15 + 15 = 30";
    QTest::newRow("plus 50 high") << "Plus" << 50 << "" << highest << "25 + 25 = 50";
    QTest::newRow("plus 100 low") << "Plus" << 100 << "" << lowest << "5 + 5 = 10";
    // The operands run from 5 to 54 here, so the sum may pass the nominal 100 and reach 108; range
    // 200 does the same with 10 to 109 and 218.
    QTest::newRow("plus 100 high") << "Plus" << 100 << "" << highest << "54 + 54 = 108";
    // The mode narrows the range although the key and the number are those of the row above: the
    // top operand falls from 54 to 24.
    QTest::newRow("plus 100 Dromo98") << "Plus" << 100 << "Dromo98" << highest << "24 + 24 = 48";
    QTest::newRow("plus 200 low") << "Plus" << 200 << "" << lowest << "10 + 10 = 20";
    QTest::newRow("plus 200 high") << "Plus" << 200 << "" << highest << "109 + 109 = 218";
    QTest::newRow("minus 10 low") << "Minus" << 10 << "" << lowest << "2 - 1 = 1";
    QTest::newRow("minus 10 high") << "Minus" << 10 << "" << highest << "10 - 5 = 5";
    QTest::newRow("minus 100 low") << "Minus" << 100 << "" << lowest << "10 - 5 = 5";
    QTest::newRow("minus 100 high") << "Minus" << 100 << "" << highest << "108 - 54 = 54";
    QTest::newRow("minus Dromo98") << "Minus" << 100 << "Dromo98" << highest << "48 - 24 = 24";
    QTest::newRow("minus 200 high") << "Minus" << 200 << "" << highest << "218 - 109 = 109";
    QTest::newRow("mal 10 high") << "Mal" << 10 << "" << highest << "3 . 3 = 9";
    // The two factors have different upper limits, 4 and 5, which keeps the largest product at
    // exactly 20; range 30 does it with 5 and 6.
    QTest::newRow("mal 20 high") << "Mal" << 20 << "" << highest << "4 . 5 = 20";
    QTest::newRow("mal 30 high") << "Mal" << 30 << "" << highest << "5 . 6 = 30";
    QTest::newRow("mal 50 high") << "Mal" << 50 << "" << highest << "7 . 7 = 49";
    QTest::newRow("mal 100 low") << "Mal" << 100 << "" << lowest << "2 . 2 = 4";
    QTest::newRow("mal 100 high") << "Mal" << 100 << "" << highest << "10 . 10 = 100";
    QTest::newRow("mal 200 high") << "Mal" << 200 << "" << highest << "14 . 14 = 196";
    QTest::newRow("division 10 low") << "Division" << 10 << "" << lowest << "1 : 1 = 1";
    QTest::newRow("division 30 high") << "Division" << 30 << "" << highest << "30 : 6 = 5";
    QTest::newRow("division 100 low") << "Division" << 100 << "" << lowest << "4 : 2 = 2";
    QTest::newRow("division 200 high") << "Division" << 200 << "" << highest << "196 : 14 = 14";
}

void QuizRulesTest::generatorRanges()
{
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QString, modus);
    QFETCH(double, r);
    QFETCH(QString, shown);
    const Task t = taskWith(rechenart, zahlenraum, r, modus);
    // Joining the task into one line checks operand order, sign text and the text of the result in
    // a single comparison.
    QCOMPARE(t.first + u' ' + signText(t.sign) + u' ' + t.second + QStringLiteral(" = ") + t.expectedText, shown);
}

// Crosses six keys with six ranges into 36 rows. The limits are shared by the operations of a
// range, so they are bounds that hold for each of them and not the exact extremes of each.
void QuizRulesTest::generatorsStayInRangeAndAreConsistent_data()
{
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("largestShown");
    QTest::addColumn<int>("smallestResult");
    for (const char* key : {"Plus", "Minus", "PlusMinus", "Mal", "Division", "AlleVier"})
        for (int range : {10, 20, 30, 50, 100, 200}) {
            // Sums decide the upper bound: 54 + 54 = 108 and 109 + 109 = 218 exceed their range,
            // while the smaller ranges end on their own number, such as 5 + 5 = 10.
            const int largestSum = range == 100 ? 108 : range == 200 ? 218 : range;
            // Division gives the smallest results: 4 : 2 = 2 in the two large ranges, but 1 : 1 =
            // 1 is possible in the small ones.
            const int smallest = range == 100 ? 2 : range == 200 ? 2 : 1;
            QTest::addRow("%s %d", key, range) << QString::fromUtf8(key) << range << largestSum << smallest;
        }
}

// Complements the scripted rows, which see only the ends of the ranges, with 400 pseudo-random
// tasks per row.
void QuizRulesTest::generatorsStayInRangeAndAreConsistent()
{
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(int, largestShown);
    QFETCH(int, smallestResult);
    // A fixed seed makes the 400 tasks the same in each run, so a failing one can be reproduced.
    Random::setSeed(7);
    ResultTasks tasks;
    for (int i = 0; i < 400; ++i) {
        const auto t = tasks.next({rechenart, zahlenraum, {}, 0});
        // Must precede the lines below: QVERIFY leaves the slot on failure, so an empty result is
        // not dereferenced.
        QVERIFY(t);
        // The message shows the numbers and sign of the offending task, which a bare QVERIFY would
        // not reveal.
        QVERIFY2(consistent(*t), qPrintable(t->first + signText(t->sign) + t->second));
        QVERIFY(number(t->first) <= largestShown && number(t->second) <= largestShown);
        QVERIFY(t->expected >= smallestResult && t->expected <= largestShown);
        // expected is a double, so a fraction would be possible by type; comparing with floor
        // rules it out.
        QVERIFY(t->expected == std::floor(t->expected));
    }
}

void QuizRulesTest::largeTimesTableDrawsSquaresOrRows()
{
    // r = 1: a 2..20 times b 2..10; r = 2: a square of 2..20.
    Random::setScript({0.0, 0.0, highest});
    // The three scripted values are used in order: 0.0 picks the row form, 0.0 gives the first
    // factor 2, and the last gives the second factor 10.
    ResultTasks tasks;
    auto t = tasks.next({QStringLiteral("Mal"), 400, {}, 0});
    QCOMPARE(t->first + u'.' + t->second + u'=' + t->expectedText, QStringLiteral("2.10=20"));
    // 0.6 lies in the upper half and picks the square form, which needs just one more draw because
    // both factors share it: the top draw gives 20 . 20.
    Random::setScript({0.6, highest});
    t = tasks.next({QStringLiteral("Mal"), 400, {}, 0});
    QCOMPARE(t->first + u'.' + t->second + u'=' + t->expectedText, QStringLiteral("20.20=400"));
    Random::setSeed(3);
    int squares = 0;
    for (int i = 0; i < 1000; ++i) {
        t = tasks.next({QStringLiteral("Mal"), 400, {}, 0});
        QVERIFY(consistent(*t));
        QVERIFY(number(t->first) >= 2 && number(t->first) <= 20);
        // Equal factors cannot be traced to one form, since the row form also yields pairs such as
        // 4 . 4. The limit of 10 for the second factor is therefore checked only when the factors
        // differ.
        if (t->first == t->second) ++squares;
        else QVERIFY(number(t->second) >= 2 && number(t->second) <= 10);
    }
    // Half the draws are squares by choice, and the row form adds equal factors in 9 of its 171
    // pairs. That makes about 500 + 26 = 526 expected, well inside the limits.
    QVERIFY(squares > 400 && squares < 600);
    Random::useDefault();
    // Range 400 exists for Mal but not for Division, so the result is empty and not a fallback to
    // another range.
    QVERIFY(!tasks.next({QStringLiteral("Division"), 400, {}, 0}));
}

// Covers a single row named by the caller and the keys that choose among several rows themselves.
void QuizRulesTest::timesTableRows()
{
    ResultTasks tasks;
    Random::setScript({highest});
    // The last field, 7, fixes the row, so only the second factor is drawn, from 1 to 10.
    auto t = tasks.next({QStringLiteral("Einmaleinsreihen"), 100, {}, 7});
    QCOMPARE(t->first + u'.' + t->second + u'=' + t->expectedText, QStringLiteral("7.10=70"));
    QCOMPARE(t->sign, TaskSign::Times);
    // With a key for two rows the first draw picks the row and the second the factor. 0.0 gives
    // row 7 here, and the top value gives row 9 below; the row field stays 0.
    Random::setScript({0.0, 0.0});
    t = tasks.next({QStringLiteral("SiebenundNeunerReihe"), 100, {}, 0});
    QCOMPARE(t->first + u'.' + t->second, QStringLiteral("7.1"));
    Random::setScript({highest, 0.0});
    t = tasks.next({QStringLiteral("SiebenundNeunerReihe"), 100, {}, 0});
    QCOMPARE(t->first, QStringLiteral("9"));
    Random::setSeed(11);
    QSet<QString> rows;
    for (int i = 0; i < 300; ++i) {
        t = tasks.next({QStringLiteral("SechserbisNeunerReihe"), 100, {}, 0});
        rows << t->first;
        QVERIFY(consistent(*t) && number(t->second) >= 1 && number(t->second) <= 10);
    }
    // A set ignores order and repeats, so this asks two things at once: that each of the four rows
    // turned up, and that no other row did.
    QCOMPARE(rows, (QSet<QString>{"6", "7", "8", "9"}));
    Random::useDefault();
}

void QuizRulesTest::mixedKeysPickTheOperationFirst()
{
    ResultTasks tasks;
    // The operation is drawn before the numbers: 0.6 picks the second of two, the third of four.
    Random::setScript({0.6, 0.0, 0.0});
    // The script is set anew before each draw because a task uses up several values. For two
    // operations 0.6 * 2 = 1.2 lands on the second.
    QCOMPARE(tasks.next({QStringLiteral("PlusMinus"), 10, {}, 0})->sign, TaskSign::Minus);
    Random::setScript({0.6, 0.0, 0.0});
    // The same 0.6 lands on the third of four, since 0.6 * 4 = 2.4; the 0.8 below gives 3.2 and so
    // the fourth.
    QCOMPARE(tasks.next({QStringLiteral("AlleVier"), 10, {}, 0})->sign, TaskSign::Times);
    Random::setScript({0.8, 0.0, 0.0});
    QCOMPARE(tasks.next({QStringLiteral("AlleVier"), 10, {}, 0})->sign, TaskSign::Divide);
    Random::setSeed(5);
    QSet<int> seen;
    for (int i = 0; i < 200; ++i) seen << static_cast<int>(tasks.next({QStringLiteral("AlleVier"), 50, {}, 0})->sign);
    // Over 200 draws each of the four signs must turn up, which guards against an operation that
    // the mixed key can never reach.
    QCOMPARE(seen.size(), 4);
    Random::useDefault();
}

// An unsupported request yields an empty result, never a task from a neighbouring key or range. No
// script or seed is needed because no number is expected.
void QuizRulesTest::unknownKeyOrRangeDrawsNothing()
{
    ResultTasks tasks;
    QVERIFY(!tasks.next({QStringLiteral("plus"), 10, {}, 0}));  // exact, case-sensitive keys
    QVERIFY(!tasks.next({QStringLiteral("Nuxel98"), 130, {}, 0}));
    // The key is valid here and the range is not; 30 and 50 are known, and 40 is not rounded to
    // either.
    QVERIFY(!tasks.next({QStringLiteral("Plus"), 40, {}, 0}));
    // The converse case: 100 is a range of both Mal and Division, so it is the combined key that
    // is refused.
    QVERIFY(!tasks.next({QStringLiteral("MalDivision"), 100, {}, 0}));
}

// The rows describe a lenient reader: blanks and tabs are skipped even between digits, and reading
// stops at the first character that cannot continue the number. What was read up to there is
// compared with the expected value.
void QuizRulesTest::answerReading_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("right");
    QTest::newRow("7") << "7" << 7.0 << true;
    QTest::newRow("07") << "07" << 7.0 << true;
    QTest::newRow("7.0") << "7.0" << 7.0 << true;
    QTest::newRow("blank in front") << " 7" << 7.0 << true;
    QTest::newRow("followed by a word") << "7 Zwerge" << 7.0 << true;
    QTest::newRow("blank inside") << "1 2" << 12.0 << true;
    QTest::newRow("tab inside") << "1\t0\t0" << 100.0 << true;
    // Only the 7 before the comma is read, so this is right for 7. A point, in contrast, belongs
    // to the number, and 12.7 in the next row does not match 12.
    QTest::newRow("comma ends the number") << "7,5" << 7.0 << true;
    QTest::newRow("point fraction is not whole") << "12.7" << 12.0 << false;
    QTest::newRow("exponent") << "7e0" << 7.0 << true;
    QTest::newRow("negative") << "-99" << -99.0 << true;
    QTest::newRow("negative vs positive") << "99" << -99.0 << false;
    QTest::newRow("other number") << "8" << 7.0 << false;
    QTest::newRow("zero") << "0" << 0.0 << true;
    // Expecting 0 is deliberate in the rows without digits: a reader that turned unreadable text
    // into 0 would call them right.
    QTest::newRow("letters are no answer") << "abc" << 0.0 << false;
    QTest::newRow("letter first") << "x7" << 7.0 << false;
    QTest::newRow("sign alone") << "-" << 0.0 << false;
    QTest::newRow("point alone") << "." << 0.0 << false;
    QTest::newRow("blanks only") << "   " << 0.0 << false;
    // Beyond the largest double, about 1.8e308, as are the 400 digits below. Both must count as
    // wrong, not as zero and not as an error; the 30 digits still fit and are simply a different
    // number.
    QTest::newRow("too large") << "1e999" << 0.0 << false;
    QTest::newRow("hundreds of digits") << QString(400, u'9') << 0.0 << false;
    QTest::newRow("long but holdable") << QString(30, u'9') << 7.0 << false;
    QTest::newRow("hex is not read") << "&H7" << 7.0 << false;
}

void QuizRulesTest::answerReading()
{
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(bool, right);
    QCOMPARE(isRightAnswer(typed, expected), right);
}

void QuizRulesTest::pointsAndHelp()
{
    using namespace Scoring;
    QCOMPARE(rightAnswer(0, 1), qint16(1));
    QCOMPARE(rightAnswer(32767, 3), qint16(32767));  // saturates, never wraps
    QCOMPARE(wrongAnswer(0), qint16(-1));
    // The lower end saturates as well: one point less than -32768 would otherwise wrap round to
    // 32767.
    QCOMPARE(wrongAnswer(-32768), qint16(-32768));
    // Help costs 5 points, also when that takes the score below zero: 3 - 5 = -2. A score that is
    // already negative, as in the last of these three lines, is left unchanged.
    QCOMPARE(afterHelp(3), qint16(-2));
    QCOMPARE(afterHelp(0), qint16(-5));
    QCOMPARE(afterHelp(-2), qint16(-2));
    // The solution costs 2 points, but the result never falls below 0 in these cases: 5 gives 3,
    // while 1 gives 0 instead of -1. A negative score is even raised to 0.
    QCOMPARE(afterSolution(5), qint16(3));
    QCOMPARE(afterSolution(3), qint16(1));
    QCOMPARE(afterSolution(2), qint16(0));
    QCOMPARE(afterSolution(1), qint16(0));
    QCOMPARE(afterSolution(-4), qint16(0));
    QCOMPARE(increment(32767), qint16(32767));
}

// The bar grows by 30 units a point from a fixed foot at 6794, so top + height stays 6794: 223
// points give 6690 and 104. From 224 on it is drawn full, with values of its own.
void QuizRulesTest::thermometer_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::newRow("0 hidden") << 0 << false << 0 << 0;
    QTest::newRow("-3 hidden") << -3 << false << 0 << 0;
    QTest::newRow("1") << 1 << true << 6764 << 30;
    QTest::newRow("223") << 223 << true << 104 << 6690;
    QTest::newRow("224 full") << 224 << true << 0 << 6800;
    // 1093 * 30 = 32790 no longer fits 16 bits, so this row fails if the height is computed in
    // that width before the limit applies.
    QTest::newRow("1093 beyond 16 bits") << 1093 << true << 0 << 6800;
    QTest::newRow("32767") << 32767 << true << 0 << 6800;
}

void QuizRulesTest::thermometer()
{
    QFETCH(int, punkte);
    QFETCH(bool, visible);
    QFETCH(int, top);
    QFETCH(int, height);
    const auto bar = Scoring::thermometer(static_cast<qint16>(punkte));
    QCOMPARE(bar.visible, visible);
    // Position and size mean nothing for a hidden bar; the zeros in those rows are fillers and are
    // not compared.
    if (visible) {
        QCOMPARE(bar.top, top);
        QCOMPARE(bar.height, height);
    }
}

void QuizRulesTest::speedIsComputedWide()
{
    using namespace QuizClock;
    QCOMPARE(*speed(12, 60, 1, SpeedFormula::ScorePerTime), 12LL);
    // 600 x 60 leaves 16 bits; the speed is still right.
    QCOMPARE(*speed(600, 60, 1, SpeedFormula::ScorePerTime), 600LL);
    // The largest possible score in one unit of time: 32767 * 60 = 1966020, which needs the wide
    // result type.
    QCOMPARE(*speed(32767, 1, 1, SpeedFormula::ScorePerTime), 1966020LL);
    QCOMPARE(*speed(-1, 120, 1, SpeedFormula::ScorePerTime), -1LL);  // Int(-0.5) is -1
    QCOMPARE(*speed(-30, 60, 1, SpeedFormula::ScorePerTime), -30LL);
    // In this formula the third argument divides too: 30 * 60 / 60 = 30, and 30 / 3 = 10. That is
    // why a 0 in that place leaves the result empty below.
    QCOMPARE(*speed(30, 60, 3, SpeedFormula::LeftToRight), 10LL);
    QVERIFY(!speed(5, 0, 1, SpeedFormula::ScorePerTime));  // a zero divisor skips the display
    QVERIFY(!speed(5, 10, 0, SpeedFormula::LeftToRight));
    // The width is normally 100 per unit of speed; 196602000 is cut to the largest 16-bit value.
    QCOMPARE(speedDisplay(1966020).barWidth, 32767);
}

// The rows sit on both sides of the band limits: 9 and 10, 14 and 15, 24 and 25. An empty colour
// means that the band names none.
void QuizRulesTest::speedBands_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("labelColour");
    QTest::addColumn<QString>("barColour");
    using Band = QuizClock::SpeedDisplay::Band;
    const QString plain = QStringLiteral("Rechengeschwindigkeit: Ungefähr %1 Rechnungen pro Minute");
    QTest::newRow("0") << 0 << int(Band::Hidden) << plain.arg(0) << "" << "";
    QTest::newRow("9") << 9 << int(Band::Hidden) << plain.arg(9) << "" << "";
    QTest::newRow("10") << 10 << int(Band::Slow) << plain.arg(10) << "&HFFFF80" << "&HC0FFC0";
    QTest::newRow("14") << 14 << int(Band::Slow) << plain.arg(14) << "&HFFFF80" << "&HC0FFC0";
    QTest::newRow("15") << 15 << int(Band::Quick) << plain.arg(15) << "&HFFFF80" << "&H80C0FF";
    QTest::newRow("20") << 20 << int(Band::Keep) << plain.arg(20) << "" << "";
    QTest::newRow("24") << 24 << int(Band::Keep) << plain.arg(24) << "" << "";
    QTest::newRow("25") << 25 << int(Band::Super)
                        << "Super Rechengeschwindigkeit: 25 Rechnungen pro Minute" << "&HFF" << "&HFF";
    // A negative speed has a band and text of its own and never enters the plain sentence with the
    // number.
    QTest::newRow("-1") << -1 << int(Band::Minus) << "Nicht herumblödeln, du bist bereits im Minusbereich!!" << "" << "";
}

void QuizRulesTest::speedBands()
{
    QFETCH(int, s);
    QFETCH(int, band);
    QFETCH(QString, text);
    QFETCH(QString, labelColour);
    QFETCH(QString, barColour);
    const auto d = QuizClock::speedDisplay(s);
    QCOMPARE(int(d.band), band);
    QCOMPARE(d.text, text);
    QCOMPARE(d.labelColour, labelColour);
    QCOMPARE(d.barColour, barColour);
    // A negative speed gets the fixed width 100, as a product such as 100 * -1 could not serve as
    // a width. Zero gives width 0.
    QCOMPARE(d.barWidth, s < 0 ? 100 : 100 * s);
}

void QuizRulesTest::greetingWarningAndPenalty()
{
    using namespace QuizClock;
    // The arguments are the time left, the whole time and the name. The greeting holds until 10
    // units have passed: 240 - 230 = 10 still shows it, 240 - 229 = 11 switches to the larger
    // "Start".
    QCOMPARE(startCaption(239, 240, QStringLiteral("Anna")).caption, QStringLiteral("Es geht los, Anna !"));
    QCOMPARE(startCaption(230, 240, QStringLiteral("Anna")).pointSize, 14.0);
    QCOMPARE(startCaption(229, 240, QStringLiteral("Anna")).caption, QStringLiteral("Start"));
    QCOMPARE(startCaption(229, 240, QStringLiteral("Anna")).pointSize, 18.0);
    QCOMPARE(startCaption(0, 10, QStringLiteral("Anna")).pointSize, 14.0);  // short games keep the greeting
    // Yellow covers 5 down to 1; at 0 the colour of the mode comes back.
    QCOMPARE(closingWarning(6), Warning::None);
    QCOMPARE(closingWarning(5), Warning::Yellow);
    QCOMPARE(closingWarning(1), Warning::Yellow);
    QCOMPARE(closingWarning(0), Warning::ModeColour);
    // The default limit is itself still allowed: -10 is no penalty, -11 is.
    QVERIFY(!ScoreRule{}.isPenalty(-10));
    QVERIFY(ScoreRule{}.isPenalty(-11));
    QCOMPARE(timeOutLine(QStringLiteral("Anna"), 42), QStringLiteral("Anna, die Zeit ist aus, du hast 42 Punkte"));
}

// Small ranges (50 and 90 here) change their rating above 60 points, large ones (100) at 160 and
// again by 270. The texts in angle brackets are markers that show where a text was taken from.
void QuizRulesTest::rating_data()
{
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("plus");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("firstText");   // "-" for unchanged
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<int>("slide");
    QTest::addColumn<QString>("secondText");  // "" for no second stage
    QTest::newRow("small 0") << 50 << 0 << 60 << "" << "" << "-" << true << 0 << "";
    QTest::newRow("small 1") << 50 << 1 << 60 << "" << "" << "J" << true << 0 << "";
    QTest::newRow("small 60") << 90 << 60 << 60 << "" << "" << "<row>" << true << 0 << "";
    QTest::newRow("small 61") << 90 << 61 << 60 << "Cheer2.wav" << "" << "J" << true << 8000
                              << "Suche dir eine schwierigere Spielstufe!!";
    QTest::newRow("large 159") << 100 << 159 << 60 << "" << "" << "<comment>" << false << 0 << "";
    QTest::newRow("large -5") << 100 << -5 << 60 << "" << "" << "<comment>" << false << 0 << "";
    QTest::newRow("large 160 plus 150") << 100 << 160 << 150 << "Cheer2.wav"
                                        << "Ich glaube, dieses Spiel ist zu leicht für dich:" << "<comment>" << true << 8100
                                        << "Anna, du bist super! 160 Punkte!!!!";
    // The same 160 points as in the row above, but under the 180 needed for a plus: praise and a
    // hint replace the sound, the slide and the second stage.
    QTest::newRow("large 160 plus 180") << 100 << 160 << 180 << ""
                                        << "Ausgezeichnete Leistung, 160 Punkte! Weiter so!"
                                        << "(Für ein Plus brauchst du allerdings mindestens 180 Punkte!)" << false << 0 << "";
    // 270 is below the 300 set for a plus and still earns the full show, so at this height the
    // plus limit no longer holds the rating back.
    QTest::newRow("large 270") << 100 << 270 << 300 << "euhymne.wav" << "Du bist ein Nachwuchstalent!!" << "J" << true << 8100
                               << "Anna, du bist super! 270 Punkte!!!!";
}

void QuizRulesTest::rating()
{
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(int, plus);
    QFETCH(QString, sound);
    QFETCH(QString, headline);
    QFETCH(QString, firstText);
    QFETCH(bool, symbol);
    QFETCH(int, slide);
    QFETCH(QString, secondText);
    TestWorld world;
    GameState& s = state();
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Punkte = static_cast<qint16>(punkte);
    s.PunkteFuerPlus = static_cast<qint16>(plus);
    s.Vorname = QStringLiteral("Anna");
    s.Farben[6] = QStringLiteral("&H8080FF");
    s.Kommentar = QStringLiteral("<comment>");
    // Each entry carries the same marker, so the rows for large ranges do not depend on which
    // comment is picked.
    for (int i = 1; i <= 17; ++i) s.Kommentare[i] = QStringLiteral("<comment>");
    // A different marker for small ranges with 1 to 60 points tells the current comment apart from
    // the table entries filled above.
    if (zahlenraum <= 90 && punkte >= 1 && punkte <= 60) s.Kommentar = QStringLiteral("<row>");
    // Has to follow the line before it: 1 point in a small range meets both conditions, and "J"
    // must win.
    if (punkte == 1) s.Kommentar = QStringLiteral("J");
    const Rating r = referenceRating(s);
    QCOMPARE(r.sound, sound);
    QCOMPARE(r.headline, headline);
    // The dash keeps "leave the text unchanged" distinct from a text that is present but empty.
    QCOMPARE(r.first.text.value_or(QStringLiteral("-")), firstText);
    QCOMPARE(r.first.symbolFont, symbol);
    QCOMPARE(r.slideLeftFrom, slide);
    QCOMPARE(r.second ? *r.second->text : QString(), secondText);
    if (zahlenraum <= 90 && punkte > 60) QCOMPARE(r.first.colour, QStringLiteral("&H8080FF"));
}

// For the modes "Üben" and "Einsetzen" the range decides between the beginners' and the advanced
// title, with 90 and 100 as neighbours of the limit. Modes without a rule keep the title and
// colour already in the state.
void QuizRulesTest::handOverTitles_data()
{
    QTest::addColumn<QString>("modus");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    QTest::newRow("Üben 50") << "Üben" << 50 << "Üben für Anfänger: Auswertung" << "&H80FFFF";
    QTest::newRow("Üben 90") << "Üben" << 90 << "Üben für Anfänger: Auswertung" << "&H80FFFF";
    QTest::newRow("Üben 100") << "Üben" << 100 << "Quiz Auswertung Fortgeschrittene" << "F10";
    QTest::newRow("Einsetzen 30") << "Einsetzen" << 30 << "Üben für Anfänger: Auswertung" << "&H80FFFF";
    QTest::newRow("Einsetzen 400") << "Einsetzen" << 400 << "Quiz Auswertung Fortgeschrittene" << "F10";
    QTest::newRow("Huppa98") << "Huppa98" << 100 << "Auswertung Huppa 98: Anna Muster" << "F6";
    QTest::newRow("Nopp") << "Nopp" << 100 << "Auswertung: Nopp, das kleine Einmaleins:  Anna" << "F18";
    QTest::newRow("GroßesEinmaleins") << "GroßesEinmaleins" << 400 << "Auswertung:  Quiz" << "F12";
    QTest::newRow("Kimpa99") << "Kimpa99" << 100 << "Auswertung:  Quiz" << "F12";
    QTest::newRow("other key") << "Solt99" << 100 << "Quiz" << "mode";
    QTest::newRow("keys are exact") << "nopp" << 100 << "Quiz" << "mode";
}

void QuizRulesTest::handOverTitles()
{
    QFETCH(QString, modus);
    QFETCH(int, zahlenraum);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    TestWorld world;
    GameState& s = state();
    s.Spielmodus = modus;
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Titel = QStringLiteral("Quiz");
    s.Farbe = QStringLiteral("mode");
    s.Vorname = QStringLiteral("Anna");
    s.Familienname = QStringLiteral("Muster");
    // Each palette entry holds its own index, so an expected "F10" proves that entry 10 was used;
    // "&H80FFFF" comes from outside the palette.
    for (int i = 1; i <= 21; ++i) s.Farben[i] = QStringLiteral("F%1").arg(i);
    const EvaluationLook look = morlaEdition().quizEvaluationLook(s);
    QCOMPARE(look.titel, titel);
    QCOMPARE(look.farbe, farbe);
}

// The name "Morlinde" is addressed as "Morla", and with one mistake also gets another sentence.
// The match is exact, as the lower-case row shows. The counts 2 and 3, and 10 and 11, stand on
// either side of a change of sound.
void QuizRulesTest::mistakeReport_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("sounds");
    QTest::newRow("0") << 0 << "Anna" << "0 Fehler" << "Kein einziger Fehler!! Anna, du bist super!!!" << QStringList{"yahooc.wav"};
    QTest::newRow("0 Morlinde") << 0 << "Morlinde" << "0 Fehler" << "Kein einziger Fehler!! Morla, du bist super!!!"
                                << QStringList{"yahooc.wav"};
    QTest::newRow("1") << 1 << "Anna" << "1 Fehler" << "Anna, du hast nur einen Fehler gemacht!" << QStringList{"Trommel.wav"};
    QTest::newRow("1 Morlinde") << 1 << "Morlinde" << "1 Fehler" << "Morla, du bist super!! Nur ein Fehler!"
                                << QStringList{"Trommel.wav"};
    QTest::newRow("2") << 2 << "Anna" << "2 Fehler" << "Anna, du hast nur 2 Fehler gemacht!" << QStringList{"Trommel.wav"};
    QTest::newRow("3 Morlinde") << 3 << "Morlinde" << "3 Fehler" << "Morla, du hast nur 3 Fehler gemacht!" << QStringList{};
    QTest::newRow("3 lower case") << 3 << "morlinde" << "3 Fehler" << "morlinde, du hast nur 3 Fehler gemacht!" << QStringList{};
    QTest::newRow("10") << 10 << "Anna" << "10 Fehler" << "" << QStringList{};
    QTest::newRow("11") << 11 << "Anna" << "11 Fehler" << "" << QStringList{"Huh.wav"};
}

void QuizRulesTest::mistakeReport()
{
    QFETCH(int, count);
    QFETCH(QString, vorname);
    QFETCH(QString, caption);
    QFETCH(QString, comment);
    QFETCH(QStringList, sounds);
    // The leading :: is required: inside the class the plain name means this test slot, which
    // hides the free function.
    const MistakeReport r = ::mistakeReport(count, vorname);
    QCOMPARE(r.caption, caption);
    QCOMPARE(r.comment, comment);
    QCOMPARE(QStringList(r.sounds.begin(), r.sounds.end()), sounds);
}

// The script decides which file of a row is picked: 0.0 takes the first and 0.99 the last. One
// script serves several picks here because its single value keeps being used.
void QuizRulesTest::soundRowsDrawAmongTheirFiles()
{
    const FeedbackTables t = referenceFeedback();
    Random::setScript({0.0});
    QCOMPARE(pickSound(t.wrongCountSounds, 1), QStringLiteral("Aaaah.wav"));
    QCOMPARE(pickSound(t.wrongCountSounds, 3), QString());   // not listed: silent
    QCOMPARE(pickSound(t.wrongCountSounds, 33), QString());
    Random::setScript({0.99});
    // 0.99 picks the last file listed for 13 mistakes.
    QCOMPARE(pickSound(t.wrongCountSounds, 13), QStringLiteral("mschle4.wav"));
    QCOMPARE(pickSound(t.thirdTrySounds), QStringLiteral("steam.wav"));
    QCOMPARE(pickSound(t.startSounds), QString());  // r = 4 plays nothing
    Random::setScript({0.3});
    // Of the four start choices 0.3 takes the second, since 0.3 * 4 = 1.2, whereas 0.99 above
    // reaches the silent fourth.
    QCOMPARE(pickSound(t.startSounds), QStringLiteral("mstart3.wav"));
    // The count must match a listed row exactly: 61 has a sound and 62, right after it, stays
    // silent.
    QCOMPARE(pickSound(t.rightSounds, 61), QStringLiteral("Wow.wav"));
    QCOMPARE(pickSound(t.rightSounds, 62), QString());
    Random::useDefault();
}

// Supplies main() and runs the slots. The include after it is needed because a Q_OBJECT class
// defined in a .cpp file gets its generated meta-object code only that way.
QTEST_MAIN(QuizRulesTest)
#include "test_quiz_rules.moc"
