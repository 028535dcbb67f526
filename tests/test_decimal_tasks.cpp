// The tasks of the decimal quiz: the shape tables of both levels, the comma-shifting tables, the
// choice of the operation, the decimal text of the numbers and the reading of typed answers.
#include "common/rules/number_text.h"
#include "common/rules/random_source.h"
#include "quiz/rules/answer_check.h"
#include "quiz/rules/decimal_tasks.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/test_support.h"

#include <QtTest>
#include <array>
#include <cmath>

// Drives the decimal task generator with scripted random values, so the numbers a child would see
// can be compared as exact texts. A script lists the draws in the order the generator uses them:
// the choice of operation where the exercise mixes several, then a shape and a value for each
// operand. Each test sets its script before asking for a task, because the random source is shared
// and the next draw takes whatever is there. The last tests leave the generator aside and check
// the two helpers it relies on, the number formatting and the comparison of a typed answer.
Q_DECLARE_METATYPE(Operation)

namespace {
// The random value that makes a draw from 1..5 come out as s; the arguments of rndFor are the
// number of choices, the smallest choice and the one wanted.
double shape(int s) { return rndFor(5, 1, s); }
constexpr double lowest = 0.0;
// Just below 1, yet close enough that even a draw from 1..999 is expected to give its top value,
// 999.
constexpr double highest = 0.9999999;

// The two numbers of a task as they were drawn: the result is Zahl1 in subtraction and division.
std::pair<QString, QString> operandsOf(const Task& task, Operation op)
{
    // Subtraction and division are built backwards from their result: drawing 0,1 and 0,2 for
    // Minus shows 0,3 - 0,2, so the drawn 0,1 is found in the expected text and not in the first
    // number.
    const bool resultFirst = op == Operation::Minus || op == Operation::Divide;
    return {resultFirst ? task.expectedText : task.first, task.second};
}

TaskRequest request(const QString& rechenart, int zahlenraum, const QString& spielmodus = {}, int row = 0)
{
    // Filled by position, so the order here has to follow the fields of TaskRequest.
    return {rechenart, zahlenraum, spielmodus, row};
}

// Compares texts instead of values, so a wrong comma, an exponent or a trailing digit fails too.
QStringList shown(const Task& t) { return {t.first, signText(t.sign), t.second, t.expectedText}; }

// A text that can't be read becomes -1e300, far from any result used here, so it fails a
// comparison instead of passing as 0.
double valueOf(const QString& text) { return readLeadingNumber(text, u',').value_or(-1e300); }
}

class DecimalTasksTest : public QObject {
    Q_OBJECT
private slots:
    void shapeTables_data();
    void shapeTables();
    void examples_data();
    void examples();
    void operationChoice_data();
    void operationChoice();
    void unknownKeyMakesNoTask();
    void otherRangesShowThePreviousNumbers();
    void wholeNumberRangesAndTimesTables();
    void everyTaskComesOutExact();
    void numberText_data();
    void numberText();
    void commaReading_data();
    void commaReading();
};

// Each row: one operation, level and mode with both operands drawn in the same shape; the four
// texts are the smallest and largest value of each operand.
void DecimalTasksTest::shapeTables_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("bounds");  // Zahl1 low, Zahl1 high, Zahl2 low, Zahl2 high

    using Spans = std::array<const char*, 10>;  // five shapes, low and high each
    // Turns one table into five data rows, one for each shape.
    auto table = [](const char* name, Operation op, int range, const char* mode, Spans z1, Spans z2) {
        for (int s = 1; s <= 5; ++s) {
            // Shapes count from 1 and take two entries each: shape 3 gives i = 4, so its low value
            // is entry 4 and its high value entry 5.
            const auto i = static_cast<size_t>(2 * (s - 1));
            QTest::addRow("%s shape %d", name, s)
                << op << range << QString::fromLatin1(mode) << s
                << QStringList{QString::fromUtf8(z1[i]), QString::fromUtf8(z1[i + 1]), QString::fromUtf8(z2[i]),
                               QString::fromUtf8(z2[i + 1])};
        }
    };
    using Op = Operation;
    // The second operand's spans swap shapes 2 and 4: tenths up to 0,9 meet tenths up to 9,9, and
    // the other way round.
    table("plus 101", Op::Plus, 101, "Üben",
          {"10", "90", "0,1", "0,9", "1", "9", "0,1", "9,9", "0,01", "0,09"},
          {"10", "90", "0,1", "9,9", "1", "9", "0,1", "0,9", "0,01", "0,09"});
    table("plus 102", Op::Plus, 102, "Üben",
          {"1", "10,8", "1", "1,8", "10", "18", "1", "10,8", "0,1", "10,08"},
          {"100", "180", "1", "10,8", "10", "18", "1", "1,8", "0,1", "1,08"});
    // The first spans are those of the result. The number shown is the sum, so shape 1 at its top
    // shows 189,9 - 90 = 99,9.
    table("minus 101", Op::Minus, 101, "Pelma99",
          {"0,1", "99,9", "0,1", "0,9", "1", "9", "0,1", "9,9", "0,01", "9,99"},
          {"10", "90", "0,1", "9,9", "1", "9", "0,1", "0,9", "0,01", "0,99"});
    table("minus 102", Op::Minus, 102, "Üben",
          {"100", "180", "1", "10,8", "10", "18", "1", "10,8", "0,1", "10,08"},
          {"100", "180", "1", "10,8", "10", "18", "1", "1,8", "0,1", "0,18"});
    table("mal 101", Op::Times, 101, "Üben",
          {"100", "900", "10", "90", "1", "9", "0,1", "0,9", "0,01", "0,09"},
          {"100", "900", "10", "90", "1", "9", "0,1", "0,9", "0,01", "0,09"});
    // The comma-shifting modes change the tasks at 101 only, so at 102 this mode must still give
    // the ordinary multiplication table.
    table("mal 102", Op::Times, 102, "Morla99",
          {"500", "1300", "50", "130", "5", "13", "0,5", "1,3", "0,05", "0,13"},
          {"100", "900", "10", "90", "1", "9", "0,1", "0,9", "0,01", "0,09"});
    // Shared by the division tables of both levels. No span reaches 0, so no shown task divides by
    // zero, and the whole divisors start at 2.
    const Spans divisors{"0,01", "0,09", "0,1", "0,9", "2", "10", "2", "10", "10", "90"};
    table("division 101", Op::Divide, 101, "Üben",
          {"10", "90", "0,1", "0,9", "1", "9", "0,1", "0,9", "0,01", "0,09"}, divisors);
    // Repeats the row before it on purpose: this mode shifts the comma in multiplication, but its
    // division stays the ordinary one.
    table("division 101 Lork99", Op::Divide, 101, "Lork99",
          {"10", "90", "0,1", "0,9", "1", "9", "0,1", "0,9", "0,01", "0,09"}, divisors);
    table("division 102", Op::Divide, 102, "Kravo99",
          {"1000", "2800", "100", "280", "10", "28", "1", "2,8", "0,1", "0,28"}, divisors);

    // One draw from 1..999, scaled by the shape: 375 becomes 375, 37,5, 3,75 or 0,375. Shapes 4
    // and 5 share the same scale.
    const Spans byPowers{"1", "999", "0,1", "99,9", "0,01", "9,99", "0,001", "0,999", "0,001", "0,999"};
    // Low equals high because the shape alone fixes the power of ten; no value is drawn for it.
    const Spans powers{"10", "10", "100", "100", "100", "100", "1000", "1000", "1000", "1000"};
    table("comma mal Lork99", Op::Times, 101, "Lork99", byPowers, powers);
    table("comma mal Morla99", Op::Times, 101, "Morla99", byPowers, powers);
    // For division these spans belong to the result, so a drawn 0,375 with the power 100 appears
    // as 37,5 : 100.
    table("comma division Morla99", Op::Divide, 101, "Morla99", byPowers, powers);
    // The factor 1..999 grows by the power that the fraction of the same shape takes away, so 9990
    // . 0,01 is 99,9.
    const Spans wholes{"1", "999", "10", "9990", "100", "99900", "1000", "999000", "1000", "999000"};
    const Spans fractions{"0,1", "0,1", "0,01", "0,01", "0,01", "0,01", "0,001", "0,001", "0,001", "0,001"};
    table("comma mal Kravo99", Op::Times, 101, "Kravo99", wholes, fractions);
    // Here the whole number is the result and the shown number is the product: 370 with 0,01 gives
    // 3,7 : 0,01.
    table("comma division Kravo99", Op::Divide, 101, "Kravo99", wholes, fractions);
}

void DecimalTasksTest::shapeTables()
{
    QFETCH(Operation, op);
    QFETCH(int, range);
    QFETCH(QString, mode);
    QFETCH(int, shape);
    QFETCH(QStringList, bounds);
    TestWorld world;
    for (const bool high : {false, true}) {
        const double r = high ? highest : lowest;
        // The leading :: is needed because the fetched column named shape hides the helper. Both
        // operands get the same shape here; mixed shapes are covered by the examples. The
        // comma-shifting modes need three of the four values, which does no harm as the script is
        // set anew for each task.
        Random::setScript({::shape(shape), r, ::shape(shape), r});
        DecimalTasks tasks;
        const auto [zahl1, zahl2] = operandsOf(tasks.make(op, request({}, range, mode)), op);
        QCOMPARE(zahl1, bounds.at(high ? 1 : 0));
        QCOMPARE(zahl2, bounds.at(high ? 3 : 2));
    }
}

void DecimalTasksTest::examples_data()
{
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("mode");
    // The draws in the order they are used; a comma-shifting task needs three, since its second
    // number comes from the shape alone.
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QStringList>("shown");  // LblZahl1, sign, LblZahl2, expected

    QTest::newRow("Morla99 3,75 . 100")
        << "Mal" << 101 << "Morla99" << QList<double>{shape(3), rndFor(999, 1, 375), shape(3)}
        << QStringList{"3,75", ".", "100", "375"};
    // Shape 4 turns 375 into the result 0,375 and shape 2 gives 100, so the number shown is 0,375
    // * 100 = 37,5.
    QTest::newRow("Morla99 37,5 : 100")
        << "Division" << 101 << "Morla99" << QList<double>{shape(4), rndFor(999, 1, 375), shape(2)}
        << QStringList{"37,5", ":", "100", "0,375"};
    // 0.07 * 100 is slightly more than 7 in binary floating point, so this row shows that the
    // noise doesn't reach the text.
    QTest::newRow("Morla99 0,07 . 100 is 7")
        << "Mal" << 101 << "Morla99" << QList<double>{shape(3), rndFor(999, 1, 7), shape(3)}
        << QStringList{"0,07", ".", "100", "7"};
    QTest::newRow("Kravo99 3 . 0,1 is 0,3")
        << "Mal" << 101 << "Kravo99" << QList<double>{shape(1), rndFor(999, 1, 3), shape(1)}
        << QStringList{"3", ".", "0,1", "0,3"};
    QTest::newRow("Kravo99 3,7 : 0,01")
        << "Division" << 101 << "Kravo99" << QList<double>{shape(2), rndFor(999, 1, 37), shape(3)}
        << QStringList{"3,7", ":", "0,01", "370"};
    // The result 0,1 and the second number 0,2 are drawn and added; the plain double sum would be
    // 0.30000000000000004.
    QTest::newRow("0,1 + 0,2 shows 0,3")
        << "Minus" << 101 << "Pelma99"
        << QList<double>{shape(2), rndFor(9, 1, 1), shape(2), rndFor(99, 1, 2)}
        << QStringList{"0,3", "-", "0,2", "0,1"};
    // Result and divisor are both 0,01, the smallest of their shapes, and their product 0,0001 is
    // small enough for some number formats to switch to an exponent.
    QTest::newRow("0,0001 without exponent")
        << "Division" << 101 << "Üben"
        << QList<double>{shape(5), rndFor(9, 1, 1), shape(1), rndFor(9, 1, 1)}
        << QStringList{"0,0001", ":", "0,01", "0,01"};
    // The first draw chooses the operation, and choice 1 is division although the key names Mal
    // first. Then 250 in shape 3 is the result 2,5, and the divisor 10 makes 25.
    QTest::newRow("MalDivision picks division first")
        << "MalDivision" << 101 << "Morla99"
        << QList<double>{rndFor(2, 1, 1), shape(3), rndFor(999, 1, 250), shape(1)}
        << QStringList{"25", ":", "10", "2,5"};
    // The first factor is drawn from nine values starting at 5, so 13 is the top one, and shape 4
    // makes it 1,3. The second starts at 1.
    QTest::newRow("102 from the practice path")
        << "Mal" << 102 << "Üben"
        << QList<double>{shape(4), rndFor(9, 5, 13), shape(5), rndFor(9, 1, 7)}
        << QStringList{"1,3", ".", "0,07", "0,091"};
    // With comma shifting the second number would be a power of ten; the 9 proves that the
    // ordinary table was used.
    QTest::newRow("comma shifting only at 101")
        << "Mal" << 102 << "Lork99"
        << QList<double>{shape(3), rndFor(9, 5, 5), shape(3), rndFor(9, 1, 9)}
        << QStringList{"5", ".", "9", "45"};
}

void DecimalTasksTest::examples()
{
    QFETCH(QString, rechenart);
    QFETCH(int, range);
    QFETCH(QString, mode);
    QFETCH(QList<double>, script);
    QFETCH(QStringList, shown);
    TestWorld world;
    Random::setScript({script.begin(), script.end()});
    DecimalTasks tasks;
    // Goes through next(), which works out the operation from the key, whereas the shape tables
    // call make() with the operation given.
    const auto task = tasks.next(request(rechenart, range, mode));
    QVERIFY(task);
    // The :: reaches the helper, which the fetched column of the same name hides.
    QCOMPARE(::shown(*task), shown);
}

void DecimalTasksTest::operationChoice_data()
{
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("sign");
    QTest::newRow("Plus") << "Plus" << 0.0 << "+";
    QTest::newRow("Minus") << "Minus" << 0.0 << "-";
    QTest::newRow("Mal") << "Mal" << 0.0 << ".";
    QTest::newRow("Division") << "Division" << 0.0 << ":";
    QTest::newRow("PlusMinus 1") << "PlusMinus" << rndFor(2, 1, 1) << "+";
    QTest::newRow("PlusMinus 2") << "PlusMinus" << rndFor(2, 1, 2) << "-";
    // The two mixed keys number their choices differently: here 1 is division and 2
    // multiplication, while in AlleVier multiplication is 3 and division 4.
    QTest::newRow("MalDivision 1") << "MalDivision" << rndFor(2, 1, 1) << ":";
    QTest::newRow("MalDivision 2") << "MalDivision" << rndFor(2, 1, 2) << ".";
    QTest::newRow("AlleVier 1") << "AlleVier" << rndFor(4, 1, 1) << "+";
    QTest::newRow("AlleVier 2") << "AlleVier" << rndFor(4, 1, 2) << "-";
    QTest::newRow("AlleVier 3") << "AlleVier" << rndFor(4, 1, 3) << ".";
    QTest::newRow("AlleVier 4") << "AlleVier" << rndFor(4, 1, 4) << ":";
}

void DecimalTasksTest::operationChoice()
{
    QFETCH(QString, rechenart);
    QFETCH(double, r);
    QFETCH(QString, sign);
    TestWorld world;
    // For a key with a single operation, r is simply the first shape draw. The sign is checked,
    // not the numbers, so the rest of the script doesn't matter.
    Random::setScript({r, 0.0});
    DecimalTasks tasks;
    const auto task = tasks.next(request(rechenart, 101, QStringLiteral("Üben")));
    QVERIFY(task);
    QCOMPARE(signText(task->sign), sign);
    // The two operands are drawn by shape: two shapes and two values, the choice one draw more.
    DrawCounter counter;
    tasks.next(request(rechenart, 101, QStringLiteral("Üben")));
    const bool chooses = rechenart == "PlusMinus" || rechenart == "MalDivision" || rechenart == "AlleVier";
    QCOMPARE(counter.count, chooses ? 5 : 4);
}

void DecimalTasksTest::unknownKeyMakesNoTask()
{
    TestWorld world;
    DecimalTasks tasks;
    // Leaves 4 and 6 behind as the previous numbers, so that a later change by an unknown key
    // would show.
    Random::setScript({shape(3), rndFor(9, 1, 4), shape(3), rndFor(9, 1, 6)});
    tasks.next(request(QStringLiteral("Plus"), 101, QStringLiteral("Üben")));
    DrawCounter counter;
    // The lower-case "plus" shows that keys are compared with their case.
    for (const char* key : {"Nuxel98", "plus", "Fortgeschritten", ""})
        QVERIFY(!tasks.next(request(QString::fromLatin1(key), 101, QStringLiteral("Üben"))));
    // A refused key must not use up a draw, or the tasks after it would come out differently.
    QCOMPARE(counter.count, 0);
    QCOMPARE(tasks.zahl1(), 4.0);
    QCOMPARE(tasks.zahl2(), 6.0);
}

void DecimalTasksTest::otherRangesShowThePreviousNumbers()
{
    TestWorld world;
    DecimalTasks tasks;
    DrawCounter counter;
    // Before any draw the numbers are 0, shown with the sign of the operation.
    QCOMPARE(shown(tasks.make(Operation::Divide, request({}, 103))), (QStringList{"0", ":", "0", "0"}));
    // Division has no row for the large times table.
    QCOMPARE(shown(tasks.make(Operation::Divide, request({}, 400))), (QStringList{"0", ":", "0", "0"}));
    QCOMPARE(counter.count, 0);
    Random::setScript({shape(2), rndFor(9, 1, 5), shape(3), rndFor(9, 1, 2)});
    tasks.make(Operation::Plus, request({}, 101));
    // Range 0 has no table either, so 0,5 and 2 from the Plus task are kept and read as result and
    // second number: 0,5 + 2 = 2,5 is shown first.
    QCOMPARE(shown(tasks.make(Operation::Minus, request({}, 0))), (QStringList{"2,5", "-", "2", "0,5"}));
}

// The whole-number ranges and the times-table rows draw as the whole-number quiz does; the
// numbers are shown in the decimal quiz's form.
void DecimalTasksTest::wholeNumberRangesAndTimesTables()
{
    TestWorld world;
    DecimalTasks tasks;
    // Division at 100: quotient 2..10 first, then divisor 2..10.
    Random::setScript({rndFor(9, 2, 9), rndFor(9, 2, 3)});
    // The quotient 9 and the divisor 3 are drawn, and 9 * 3 = 27 becomes the number shown.
    QCOMPARE(shown(*tasks.next(request(QStringLiteral("Division"), 100))), (QStringList{"27", ":", "3", "9"}));
    // "Dromo98" narrows the sums of 100 to 5..24.
    Random::setScript({0.9999999, 0.9999999});
    // Both draws give the top of the span, 24, and the subtraction starts from their sum, 48.
    QCOMPARE(shown(*tasks.next(request(QStringLiteral("Minus"), 100, QStringLiteral("Dromo98")))),
             (QStringList{"48", "-", "24", "24"}));
    // A times-table row: the row first, then the factor 1..10, at whatever range.
    Random::setScript({rndFor(10, 1, 8)});
    // The row 7 comes from the request, so the single scripted value is the factor: 8, which makes
    // 56.
    QCOMPARE(shown(*tasks.next(request(QStringLiteral("Einmaleinsreihen"), 101, {}, 7))), (QStringList{"7", ".", "8", "56"}));
    Random::setScript({rndFor(2, 1, 2), rndFor(10, 1, 10)});
    // This key stands for two rows, so one more draw picks between them: the second choice is 9,
    // then the factor 10.
    QCOMPARE(shown(*tasks.next(request(QStringLiteral("SiebenundNeunerReihe"), 102))), (QStringList{"9", ".", "10", "90"}));
}

// Whatever is drawn, the expected text is the result of the numbers shown, never negative, and
// no text carries an exponent or floating-point noise.
void DecimalTasksTest::everyTaskComesOutExact()
{
    TestWorld world;
    // A fixed seed gives the same tasks on each run, so a failure can be repeated.
    Random::setSeed(99);
    DecimalTasks tasks;
    for (const char* mode : {"Üben", "Lork99", "Morla99", "Kravo99", "Pelma99"}) {
        for (const int range : {101, 102}) {
            for (int i = 0; i < 4000; ++i) {
                // AlleVier mixes the four operations, so 4000 rounds reach them for each mode and
                // range, 40000 tasks in total.
                const auto task = *tasks.next(request(QStringLiteral("AlleVier"), range, QString::fromUtf8(mode)));
                const double a = valueOf(task.first), b = valueOf(task.second), expected = valueOf(task.expectedText);
                double result = 0;
                switch (task.sign) {
                case TaskSign::Plus: result = a + b; break;
                case TaskSign::Minus: result = a - b; break;
                case TaskSign::Times: result = a * b; break;
                case TaskSign::Divide: result = a / b; break;
                }
                const QString all = task.first + task.second + task.expectedText;
                // The tolerance grows with the result: about 0,001 at 999000, but 1e-13 at 0,0001,
                // where a fixed limit would hide errors. An expected text that can't be read is
                // caught by the test for <= 0.
                if (std::abs(result - expected) > 1e-9 * expected || expected <= 0 || all.contains(u'e')
                    || !isRightAnswer(task.expectedText, task.expected, u',')
                    || all.contains(u'.') || task.expectedText.size() > 12)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3 = %4 (%5, %6)").arg(task.first, signText(task.sign),
                                                                                 task.second, task.expectedText,
                                                                                 QString::fromUtf8(mode))
                                         .arg(range)));
            }
        }
    }
}

void DecimalTasksTest::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Computed, not written as 0.0001, so the value reaches the formatter the way a product in a
    // task does.
    QTest::newRow("0,0001") << 0.01 * 0.01 << "0,0001";
    QTest::newRow("37,5") << 37.5 << "37,5";
    QTest::newRow("7") << 7.0 << "7";
    QTest::newRow("0,375") << 0.375 << "0,375";
    QTest::newRow("1000") << 1000.0 << "1000";
    QTest::newRow("0,1 + 0,2") << 0.1 + 0.2 << "0,3";
    QTest::newRow("0,07 * 100") << 0.07 * 100 << "7";
    QTest::newRow("3 * (1 / 10)") << 3 * (1.0 / 10) << "0,3";
    // Large numbers get neither an exponent nor a separator between the thousands.
    QTest::newRow("999 * 1000") << 999.0 * 1000 << "999000";
    QTest::newRow("negative") << -99.0 << "-99";
}

void DecimalTasksTest::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(germanNumber(value), text);
}

void DecimalTasksTest::commaReading_data()
{
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("37,5") << "37,5" << "37,5" << true;
    QTest::newRow("37,50") << "37,5" << "37,50" << true;
    // Blanks are ignored wherever they stand, even between digits.
    QTest::newRow("blanks") << "37,5" << " 3 7,5 " << true;
    QTest::newRow("37") << "37,5" << "37" << false;
    QTest::newRow("38") << "37,5" << "38" << false;
    // With the comma as separator a point isn't taken as one, nor is the text cut at it and judged
    // by what comes before.
    QTest::newRow("point is wrong") << "37,5" << "37.5" << false;
    QTest::newRow("375") << "375" << "375" << true;
    QTest::newRow("375,0") << "375" << "375,0" << true;
    QTest::newRow("0,375") << "0,375" << "0,375" << true;
    QTest::newRow("0,3750") << "0,375" << "0,3750" << true;
    QTest::newRow(",375") << "0,375" << ",375" << true;
    // A rounded answer is wrong, even when it is rounded correctly.
    QTest::newRow("0,38") << "0,375" << "0,38" << false;
    QTest::newRow("0,4") << "0,375" << "0,4" << false;
    QTest::newRow("0.375") << "0,375" << "0.375" << false;
    // The expected side is formatted first and read back, so the typed 0,3 is compared with 0,3
    // and not with the raw sum.
    QTest::newRow("0,3 for 0,1 + 0,2") << germanNumber(0.1 + 0.2) << "0,3" << true;
    // From here on nothing typed holds a digit; such input must count as wrong and not be read as
    // 0.
    QTest::newRow("only a comma") << "0,3" << "," << false;
    QTest::newRow("only a minus") << "0,3" << "-" << false;
    QTest::newRow("a word") << "0,3" << "null" << false;
    QTest::newRow("empty") << "0,3" << "" << false;
}

void DecimalTasksTest::commaReading()
{
    QFETCH(QString, expectedText);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // The right answer is passed as a number and the typed one as text, so 37,50 can match 37,5.
    QCOMPARE(isRightAnswer(typed, valueOf(expectedText), u','), right);
}

QTEST_MAIN(DecimalTasksTest)
#include "test_decimal_tasks.moc"
