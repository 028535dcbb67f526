// The tasks of the signed-number screens frmRechnenMinus to frmRechnenMinus3: the range table at
// its lowest and highest draws on the four layouts, how each layout reads (negative numbers in
// brackets), the zero rules, the choice of the operation, and over many seeded games a true
// equation with a positive drawn divisor and exactly one answer.
#include "quiz/rules/signed_tasks.h"
#include "tests/support/equation_support.h"
#include "tests/support/scripted_draws.h"

#include <QtTest>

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
QList<double> drawsAt100(const QString& rechenart, int x, int y)
{
    if (rechenart == QStringLiteral("Mal")) return {rndFor(21, -10, x), rndFor(21, -10, y)};
    if (rechenart == QStringLiteral("Division")) return {rndFor(21, -10, x), rndFor(10, 1, y)};
    return {rndFor(100, -49, x), rndFor(100, -49, y)};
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
    void tasks_data();
    void tasks();
    void noTaskWithoutATableEntry();
    void everyTaskHasOneAnswer();
};

// One row per entry of the range table: x (the quotient in a division) and y (the divisor).
// frmRechnenMinus3 is never opened with 30; it draws that row as the others do.
void SignedTasksTest::rangeTable_data()
{
    addOperandTableColumns();
    const auto row = addOperandTableRow;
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
    for (const SignedLayout layout : allLayouts)
        compareEdges([&] { return SignedTasks::make(layout, op, range); },
                     [&](int x, int y) { return SignedTasks::equation(layout, op, x, y); }, fetchOperandEdges());
}

// Tasks from scripted draws as the screen reads them, then the child's number.
void SignedTasksTest::tasks_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QString>("reads");
    auto drawn = [](SignedLayout layout, const char* name, const char* key, int x, int y, const char* reads) {
        const QString rechenart = QString::fromLatin1(key);
        QTest::newRow(name) << layout << rechenart << 100 << drawsAt100(rechenart, x, y) << QString::fromLatin1(reads);
    };
    // How each screen reads a draw of x and y at range 100.
    drawn(L::frmRechnenMinus, "0 plus", "Plus", -3, 5, "(-3) + 5 = [?] | 2");
    drawn(L::frmRechnenMinus, "0 minus", "Minus", -4, 1, "(-3) - 1 = [?] | -4");
    drawn(L::frmRechnenMinus, "0 mal", "Mal", 0, -3, "0 . (-3) = [?] | 0");
    drawn(L::frmRechnenMinus, "0 division", "Division", -3, 2, "(-6) : 2 = [?] | -3");
    drawn(L::frmRechnenMinus1, "1 plus", "Plus", -3, 5, "[?] + 5 = 2 | -3");
    drawn(L::frmRechnenMinus1, "1 minus", "Minus", -2, 3, "[?] - 3 = (-2) | 1");
    drawn(L::frmRechnenMinus1, "1 mal", "Mal", -3, 4, "[?] . 4 = (-12) | -3");
    drawn(L::frmRechnenMinus1, "1 division", "Division", -3, 2, "[?] : 2 = (-3) | -6");
    drawn(L::frmRechnenMinus2, "2 plus", "Plus", -3, 5, "2 = [?] + (-3) | 5");
    drawn(L::frmRechnenMinus2, "2 minus", "Minus", -2, 3, "3 = [?] - (-2) | 1");
    drawn(L::frmRechnenMinus2, "2 mal", "Mal", 5, 4, "20 = [?] . 5 | 4");
    drawn(L::frmRechnenMinus2, "2 division", "Division", -3, 2, "(-3) = [?] : 2 | -6");
    drawn(L::frmRechnenMinus3, "3 plus", "Plus", 4, -7, "(-3) = 4 + [?] | -7");
    drawn(L::frmRechnenMinus3, "3 minus", "Minus", -7, 5, "5 = (-2) - [?] | -7");
    drawn(L::frmRechnenMinus3, "3 mal", "Mal", 3, -4, "(-12) = 3 . [?] | -4");
    drawn(L::frmRechnenMinus3, "3 division", "Division", -4, 3, "3 = (-12) : [?] | -4");
    drawn(L::frmRechnenMinus3, "3 minus below 0", "Minus", -3, 4, "4 = 1 - [?] | -3");
    drawn(L::frmRechnenMinus3, "3 division N -6", "Division", -3, 2, "2 = (-6) : [?] | -3");

    // A drawn 0 is replaced only where it would leave the child's number open or without answer.
    drawn(L::frmRechnenMinus, "0: a factor 0 stays", "Mal", 0, 4, "0 . 4 = [?] | 0");
    drawn(L::frmRechnenMinus, "0: b 0 stays", "Mal", 4, 0, "4 . 0 = [?] | 0");
    drawn(L::frmRechnenMinus1, "1: b 0 becomes 5", "Mal", -3, 0, "[?] . 5 = (-15) | -3");
    drawn(L::frmRechnenMinus1, "1: a 0 stays", "Mal", 0, 4, "[?] . 4 = 0 | 0");
    drawn(L::frmRechnenMinus2, "2: a 0 becomes 5", "Mal", 0, 4, "20 = [?] . 5 | 4");
    drawn(L::frmRechnenMinus2, "2: b 0 stays", "Mal", 3, 0, "0 = [?] . 3 | 0");
    drawn(L::frmRechnenMinus3, "3: a 0 becomes 5", "Mal", 0, -2, "(-10) = 5 . [?] | -2");
    drawn(L::frmRechnenMinus3, "3: b 0 stays", "Mal", 3, 0, "0 = 3 . [?] | 0");
    drawn(L::frmRechnenMinus3, "3: q 0 becomes 2", "Division", 0, 3, "3 = 6 : [?] | 2");
    drawn(L::frmRechnenMinus, "0: q 0 stays", "Division", 0, 3, "0 : 3 = [?] | 0");
    drawn(L::frmRechnenMinus1, "1: q 0 stays", "Division", 0, 3, "[?] : 3 = 0 | 0");
    drawn(L::frmRechnenMinus2, "2: q 0 stays", "Division", 0, 3, "0 = [?] : 3 | 0");
    drawn(L::frmRechnenMinus3, "3: a sum 0 stays", "Plus", 0, 0, "0 = 0 + [?] | 0");

    // "PlusMinus" and "AlleVier" draw the operation before the operands (here highest at 10).
    const QList<double> high{highestDraw, highestDraw};
    auto picked = [&](const char* name, const char* key, double pick, const char* reads) {
        QTest::newRow(name) << L::frmRechnenMinus3 << QString::fromLatin1(key) << 10 << QList<double>{pick} + high
                            << QString::fromLatin1(reads);
    };
    picked("PlusMinus 1", "PlusMinus", rndFor(2, 1, 1), "10 = 5 + [?] | 5");
    picked("PlusMinus 2", "PlusMinus", rndFor(2, 1, 2), "5 = 10 - [?] | 5");
    picked("AlleVier 1", "AlleVier", rndFor(4, 1, 1), "10 = 5 + [?] | 5");
    picked("AlleVier 2", "AlleVier", rndFor(4, 1, 2), "5 = 10 - [?] | 5");
    picked("AlleVier 3", "AlleVier", rndFor(4, 1, 3), "9 = 3 . [?] | 3");
    picked("AlleVier 4", "AlleVier", rndFor(4, 1, 4), "3 = 9 : [?] | 3");
}

void SignedTasksTest::tasks()
{
    QFETCH(SignedLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, range);
    QFETCH(QList<double>, script);
    QFETCH(QString, reads);
    ExactDraws draws(script);
    const auto task = SignedTasks::next(layout, {rechenart, range, QStringLiteral("Üben"), 0});
    QVERIFY(task);
    QCOMPARE(reading(layout, *task), reads);
    QCOMPARE(draws.made(), script.size());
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
