// The tasks of the signed-number screens frmRechnenMinus to frmRechnenMinus3: the range table at
// its lowest and highest draws on the four layouts, how each layout reads (negative numbers in
// brackets), the zero rules, the choice of the operation, and over many seeded games a true
// equation with a positive drawn divisor and exactly one answer.
#include "quiz/rules/signed_tasks.h"
#include "tests/support/equation_support.h"
#include "tests/support/scripted_draws.h"

#include <QtTest>

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(SignedLayout)

namespace {
using L = SignedLayout;
constexpr SignedLayout allLayouts[] = {L::frmRechnenMinus, L::frmRechnenMinus1, L::frmRechnenMinus2,
                                       L::frmRechnenMinus3};

// A number in the task row: negative ones in brackets.
QString shown(long long n) { return n < 0 ? QStringLiteral("(%1)").arg(n) : QString::number(n); }

// The task as the screen reads it, then the child's number as the screen expects it: plainly.
QString reading(SignedLayout layout, const Equation& e)
{
    const QString sign = signText(e.sign);
    switch (layout) {
    case L::frmRechnenMinus: return QStringLiteral("%1 %2 %3 = [?] | %4").arg(shown(e.a), sign, shown(e.b)).arg(e.result);
    case L::frmRechnenMinus1: return QStringLiteral("[?] %1 %2 = %3 | %4").arg(sign, shown(e.b), shown(e.result)).arg(e.a);
    case L::frmRechnenMinus2: return QStringLiteral("%1 = [?] %2 %3 | %4").arg(shown(e.result), sign, shown(e.b)).arg(e.a);
    case L::frmRechnenMinus3: return QStringLiteral("%1 = %2 %3 [?] | %4").arg(shown(e.result), shown(e.a), sign).arg(e.b);
    }
    return {};
}

// The draws that give x and y at range 100.
QList<double> drawsAt100(Operation op, int x, int y)
{
    switch (op) {
    case Operation::Times: return {rndFor(21, -10, x), rndFor(21, -10, y)};
    case Operation::Divide: return {rndFor(21, -10, x), rndFor(10, 1, y)};
    default: return {rndFor(100, -49, x), rndFor(100, -49, y)};
    }
}

// The child's number is the only whole number that makes the equation true.
bool hasOneAnswer(SignedLayout layout, const Equation& e)
{
    switch (layout) {
    case L::frmRechnenMinus: return true;
    case L::frmRechnenMinus1:
    case L::frmRechnenMinus2: return e.sign != TaskSign::Times || e.b != 0;        // [?] . b
    case L::frmRechnenMinus3:
        if (e.sign == TaskSign::Times) return e.a != 0;                                // a . [?]
        if (e.sign == TaskSign::Divide) return e.result != 0;                          // a : [?] = r
        return true;
    }
    return false;
}

// The divisor as it was drawn: frmRechnenMinus3 asks for the quotient and shows the divisor as
// the result.
long long drawnDivisor(SignedLayout layout, const Equation& e)
{
    return layout == L::frmRechnenMinus3 ? e.result : e.b;
}
}

class SignedTasksTest : public QObject {
    Q_OBJECT
private slots:
    void rangeTable_data();
    void rangeTable();
    void readings_data();
    void readings();
    void zeroRules_data();
    void zeroRules();
    void operationChoice_data();
    void operationChoice();
    void noTaskWithoutATableEntry();
    void everyTaskHasOneAnswer();
};

// One row per entry of the range table: x (the quotient in a division) and y (the divisor).
// frmRechnenMinus3 is never opened with 30; it draws that row as the others do.
void SignedTasksTest::rangeTable_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("xLow");
    QTest::addColumn<int>("xHigh");
    QTest::addColumn<int>("yLow");
    QTest::addColumn<int>("yHigh");
    auto row = [](const char* name, Operation op, int range, int xLow, int xHigh, int yLow, int yHigh) {
        QTest::addRow("%s %d", name, range) << op << range << xLow << xHigh << yLow << yHigh;
    };
    for (const auto& [name, op] : {std::pair{"plus", Operation::Plus}, std::pair{"minus", Operation::Minus}}) {
        //             range  x            y
        row(name, op,  10,    -4, 5,       -4, 5);
        row(name, op,  20,    -9, 10,      -9, 10);
        row(name, op,  30,    -14, 15,     -14, 15);
        row(name, op,  50,    -24, 25,     -24, 25);
        row(name, op,  100,   -49, 50,     -49, 50);
        row(name, op,  200,   -99, 100,    -99, 100);
    }
    const Operation mal = Operation::Times, division = Operation::Divide;
    row("mal", mal,    10,    -3, 3,       -3, 3);
    row("mal", mal,    20,    -4, 4,       -5, 5);
    row("mal", mal,    30,    -5, 6,       -6, 5);
    row("mal", mal,    50,    -7, 7,       -7, 7);
    row("mal", mal,    100,   -10, 10,     -10, 10);
    row("mal", mal,    200,   -14, 14,     -14, 14);
    row("division", division, 10,   -3, 3,     1, 3);
    row("division", division, 20,   -4, 4,     1, 5);
    row("division", division, 30,   -5, 6,     1, 5);
    row("division", division, 50,   -7, 7,     1, 7);
    row("division", division, 100,  -10, 10,   1, 10);
    row("division", division, 200,  -14, 14,   1, 14);
}

void SignedTasksTest::rangeTable()
{
    QFETCH(Operation, op);
    QFETCH(int, range);
    QFETCH(int, xLow);
    QFETCH(int, xHigh);
    QFETCH(int, yLow);
    QFETCH(int, yHigh);
    for (const SignedLayout layout : allLayouts) {
        {
            ExactDraws draws({lowestDraw, lowestDraw});
            QCOMPARE(SignedTasks::make(layout, op, range), SignedTasks::equation(layout, op, xLow, yLow));
            QCOMPARE(draws.made(), 2);
        }
        ExactDraws draws({highestDraw, highestDraw});
        QCOMPARE(SignedTasks::make(layout, op, range), SignedTasks::equation(layout, op, xHigh, yHigh));
        QCOMPARE(draws.made(), 2);
    }
}

// How each screen reads a draw of x and y (at range 100), then the child's number.
void SignedTasksTest::readings_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("reads");
    using O = Operation;
    QTest::newRow("0 plus") << L::frmRechnenMinus << O::Plus << -3 << 5 << "(-3) + 5 = [?] | 2";
    QTest::newRow("0 minus") << L::frmRechnenMinus << O::Minus << -4 << 1 << "(-3) - 1 = [?] | -4";
    QTest::newRow("0 mal") << L::frmRechnenMinus << O::Times << 0 << -3 << "0 . (-3) = [?] | 0";
    QTest::newRow("0 division") << L::frmRechnenMinus << O::Divide << -3 << 2 << "(-6) : 2 = [?] | -3";
    QTest::newRow("1 plus") << L::frmRechnenMinus1 << O::Plus << -3 << 5 << "[?] + 5 = 2 | -3";
    QTest::newRow("1 minus") << L::frmRechnenMinus1 << O::Minus << -2 << 3 << "[?] - 3 = (-2) | 1";
    QTest::newRow("1 mal") << L::frmRechnenMinus1 << O::Times << -3 << 4 << "[?] . 4 = (-12) | -3";
    QTest::newRow("1 division") << L::frmRechnenMinus1 << O::Divide << -3 << 2 << "[?] : 2 = (-3) | -6";
    QTest::newRow("2 plus") << L::frmRechnenMinus2 << O::Plus << -3 << 5 << "2 = [?] + (-3) | 5";
    QTest::newRow("2 minus") << L::frmRechnenMinus2 << O::Minus << -2 << 3 << "3 = [?] - (-2) | 1";
    QTest::newRow("2 mal") << L::frmRechnenMinus2 << O::Times << 5 << 4 << "20 = [?] . 5 | 4";
    QTest::newRow("2 division") << L::frmRechnenMinus2 << O::Divide << -3 << 2 << "(-3) = [?] : 2 | -6";
    QTest::newRow("3 plus") << L::frmRechnenMinus3 << O::Plus << 4 << -7 << "(-3) = 4 + [?] | -7";
    QTest::newRow("3 minus") << L::frmRechnenMinus3 << O::Minus << -7 << 5 << "5 = (-2) - [?] | -7";
    QTest::newRow("3 mal") << L::frmRechnenMinus3 << O::Times << 3 << -4 << "(-12) = 3 . [?] | -4";
    QTest::newRow("3 division") << L::frmRechnenMinus3 << O::Divide << -4 << 3 << "3 = (-12) : [?] | -4";
    QTest::newRow("3 minus below 0") << L::frmRechnenMinus3 << O::Minus << -3 << 4 << "4 = 1 - [?] | -3";
    QTest::newRow("3 division N -6") << L::frmRechnenMinus3 << O::Divide << -3 << 2 << "2 = (-6) : [?] | -3";
}

void SignedTasksTest::readings()
{
    QFETCH(SignedLayout, layout);
    QFETCH(Operation, op);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, reads);
    const QList<double> script = drawsAt100(op, x, y);
    ExactDraws draws({script.begin(), script.end()});
    const auto task = SignedTasks::make(layout, op, 100);
    QVERIFY(task);
    QCOMPARE(reading(layout, *task), reads);
    QCOMPARE(draws.made(), 2);
}

// A drawn 0 is replaced only where it would leave the child's number open or without an answer.
void SignedTasksTest::zeroRules_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("reads");
    using O = Operation;
    QTest::newRow("0: a factor 0 stays") << L::frmRechnenMinus << O::Times << 0 << 4 << "0 . 4 = [?] | 0";
    QTest::newRow("0: b 0 stays") << L::frmRechnenMinus << O::Times << 4 << 0 << "4 . 0 = [?] | 0";
    QTest::newRow("1: b 0 becomes 5") << L::frmRechnenMinus1 << O::Times << -3 << 0 << "[?] . 5 = (-15) | -3";
    QTest::newRow("1: a 0 stays") << L::frmRechnenMinus1 << O::Times << 0 << 4 << "[?] . 4 = 0 | 0";
    QTest::newRow("2: a 0 becomes 5") << L::frmRechnenMinus2 << O::Times << 0 << 4 << "20 = [?] . 5 | 4";
    QTest::newRow("2: b 0 stays") << L::frmRechnenMinus2 << O::Times << 3 << 0 << "0 = [?] . 3 | 0";
    QTest::newRow("3: a 0 becomes 5") << L::frmRechnenMinus3 << O::Times << 0 << -2 << "(-10) = 5 . [?] | -2";
    QTest::newRow("3: b 0 stays") << L::frmRechnenMinus3 << O::Times << 3 << 0 << "0 = 3 . [?] | 0";
    QTest::newRow("3: q 0 becomes 2") << L::frmRechnenMinus3 << O::Divide << 0 << 3 << "3 = 6 : [?] | 2";
    QTest::newRow("0: q 0 stays") << L::frmRechnenMinus << O::Divide << 0 << 3 << "0 : 3 = [?] | 0";
    QTest::newRow("1: q 0 stays") << L::frmRechnenMinus1 << O::Divide << 0 << 3 << "[?] : 3 = 0 | 0";
    QTest::newRow("2: q 0 stays") << L::frmRechnenMinus2 << O::Divide << 0 << 3 << "0 = [?] : 3 | 0";
    QTest::newRow("3: a sum 0 stays") << L::frmRechnenMinus3 << O::Plus << 0 << 0 << "0 = 0 + [?] | 0";
}

// The same check as readings, on the rows above.
void SignedTasksTest::zeroRules() { readings(); }

void SignedTasksTest::operationChoice_data()
{
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<double>("pick");
    QTest::addColumn<QString>("reads");  // on frmRechnenMinus3, the operands drawn highest at range 10
    QTest::newRow("PlusMinus 1") << "PlusMinus" << rndFor(2, 1, 1) << "10 = 5 + [?] | 5";
    QTest::newRow("PlusMinus 2") << "PlusMinus" << rndFor(2, 1, 2) << "5 = 10 - [?] | 5";
    QTest::newRow("AlleVier 1") << "AlleVier" << rndFor(4, 1, 1) << "10 = 5 + [?] | 5";
    QTest::newRow("AlleVier 2") << "AlleVier" << rndFor(4, 1, 2) << "5 = 10 - [?] | 5";
    QTest::newRow("AlleVier 3") << "AlleVier" << rndFor(4, 1, 3) << "9 = 3 . [?] | 3";
    QTest::newRow("AlleVier 4") << "AlleVier" << rndFor(4, 1, 4) << "3 = 9 : [?] | 3";
}

void SignedTasksTest::operationChoice()
{
    QFETCH(QString, rechenart);
    QFETCH(double, pick);
    QFETCH(QString, reads);
    ExactDraws draws({pick, highestDraw, highestDraw});
    const auto task = SignedTasks::next(L::frmRechnenMinus3, {rechenart, 10, QStringLiteral("Üben"), 0});
    QVERIFY(task);
    QCOMPARE(reading(L::frmRechnenMinus3, *task), reads);
    QCOMPARE(draws.made(), 3);
}

// Keys without a generator (the times-table rows too) and ranges without a row draw nothing.
void SignedTasksTest::noTaskWithoutATableEntry()
{
    ExactDraws draws({});
    for (const SignedLayout layout : allLayouts) {
        for (const char* key : {"Einmaleinsreihen", "SiebenundNeunerReihe", "SechserbisNeunerReihe", "MalDivision",
                                "minus", ""})
            QVERIFY(!SignedTasks::next(layout, {QString::fromLatin1(key), 10, QStringLiteral("Üben"), 7}));
        for (const int range : {0, 40, 400, -10})
            QVERIFY(!SignedTasks::make(layout, Operation::Plus, range));
    }
    QCOMPARE(draws.made(), 0);
}

// Whatever is drawn, the equation is true, the drawn divisor is positive, the child's number is
// the only answer, and every number lies between -200 and 200.
void SignedTasksTest::everyTaskHasOneAnswer()
{
    Random::setSeed(1999);
    for (const SignedLayout layout : allLayouts) {
        for (const int range : {10, 20, 30, 50, 100, 200}) {
            for (int i = 0; i < 4000; ++i) {
                const auto task = SignedTasks::next(layout, {QStringLiteral("AlleVier"), range, QStringLiteral("Üben"), 0});
                QVERIFY(task);
                const bool inRange = std::max({std::abs(task->a), std::abs(task->b), std::abs(task->result)}) <= 200;
                const bool divisorPositive = task->sign != TaskSign::Divide || drawnDivisor(layout, *task) > 0;
                if (!holds(*task) || !divisorPositive || !hasOneAnswer(layout, *task) || !inRange)
                    QFAIL(qPrintable(QStringLiteral("range %1: %2").arg(range).arg(reading(layout, *task))));
            }
        }
    }
    Random::useDefault();
}

QTEST_APPLESS_MAIN(SignedTasksTest)
#include "test_signed_tasks.moc"
