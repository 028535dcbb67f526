// The tasks of Morla99's fill-in screens: the operand tables at their lowest and highest draws on
// the three layouts, how each layout reads, the large times table, the times-table rows, the
// choice of the operation, and over many seeded games no remainder, no zero divisor and no
// missing number below 1.
#include "quiz/rules/fill_in_tasks.h"
#include "tests/support/equation_support.h"
#include "tests/support/scripted_draws.h"

#include <QtTest>

// The layout is stored in a QTest data column: tasks_data() adds the column and tasks() takes the
// value out with QFETCH. Both go through Qt's meta-type system, which has to know the enum.
Q_DECLARE_METATYPE(FillInLayout)

namespace {
using L = FillInLayout;
// The loops over the layouts cover just what is listed here, so a further layout is tested by them
// only once it is added.
constexpr FillInLayout allLayouts[] = {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3};

// The third field is the same for every request. A row of 0 stands for "none chosen"; the
// "Einmaleinsreihen" cases pass a real row such as 7. Callers of make() pass an empty rechenart,
// because there the operation is an argument of its own.
TaskRequest request(const QString& rechenart, int zahlenraum, int einmaleinsreihe = 0)
{
    return {rechenart, zahlenraum, QStringLiteral("Üben"), einmaleinsreihe};
}

// The gap stands first only in frmEinsetzen3, so the child's number is a there and b in the other
// two. In "[?] + 3 = 7" the 4 is a; in "7 = 3 + [?]" it is b, although the sum is written first.
long long missingNumber(FillInLayout layout, const Equation& e)
{
    return layout == L::frmEinsetzen3 ? e.a : e.b;
}
}

class FillInTasksTest : public QObject {
    Q_OBJECT
private slots:
    void operandTables_data();
    void operandTables();
    void tasks_data();
    void tasks();
    void noTaskWithoutATableEntry();
    void everyMissingNumberIsWholeAndPositive();
};

// One row per entry of the operand table: the range of x (the quotient in a division) and of y
// (the divisor), drawn first and second.
void FillInTasksTest::operandTables_data()
{
    addOperandTableColumns();
    const auto row = addOperandTableRow;
    // Plus and minus share one table because a subtraction is built backwards from the sum: 3 and
    // 4 give 7 - 3 = 4, so the result cannot fall below the smallest y. The range is not a strict
    // limit for the sum: at 20 the highest draws give 10 + 10 = 20, but at 100 they give 54 + 54 =
    // 108.
    for (const auto& [name, op] : {std::pair{"plus", Operation::Plus}, std::pair{"minus", Operation::Minus}}) {
        //             range  x          y
        row(name, op,  10,    1, 5,      1, 5);
        row(name, op,  20,    1, 10,     1, 10);
        row(name, op,  30,    1, 15,     1, 15);
        row(name, op,  50,    1, 25,     1, 25);
        row(name, op,  100,   5, 54,     5, 54);
        row(name, op,  200,   10, 109,   10, 109);
    }
    // Times and division share one table because the dividend is the product of the two draws,
    // which leaves no remainder. The highest draws keep the product within the range: 5 * 6 = 30
    // at 30, 7 * 7 = 49 at 50 and 14 * 14 = 196 at 200.
    for (const auto& [name, op] : {std::pair{"mal", Operation::Times}, std::pair{"division", Operation::Divide}}) {
        row(name, op,  10,    1, 3,      1, 3);
        row(name, op,  20,    1, 4,      1, 5);
        row(name, op,  30,    1, 5,      1, 6);
        row(name, op,  50,    1, 7,      1, 7);
        row(name, op,  100,   2, 10,     2, 10);
        row(name, op,  200,   2, 14,     2, 14);
    }
}

void FillInTasksTest::operandTables()
{
    QFETCH(Operation, op);
    QFETCH(int, range);
    // The drawn task and the expected equation are built for the same layout and operation, so the
    // same x and y limits serve all three layouts. The request needs only the range here, since
    // make() is told the operation.
    for (const FillInLayout layout : allLayouts)
        compareEdges([&] { return FillInTasks::make(layout, op, request({}, range)); },
                     [&](int x, int y) { return fillInEquation(layout, op, x, y); }, fetchOperandEdges());
}

// Tasks from scripted draws as the screen reads them, then the child's number.
void FillInTasksTest::tasks_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("row");  // Einmaleinsreihe
    QTest::addColumn<QList<double>>("script");
    // The text before the bar is the equation with its gap, the number after it is the solution:
    // "3 + [?] = 7 | 4" is solved by 4.
    QTest::addColumn<QString>("reads");

    // The three layouts, for x 3 and y 4 at range 10, x 6 and y 3 at range 100, row 7 times 8.
    const QList<double> sum34{rndFor(5, 1, 3), rndFor(5, 1, 4)};
    // The arguments are the number of possible values, the lowest value and the wanted one. Nine
    // values from 2 are 2..10, the table entry for range 100, and the draws become 6 and 3. The
    // numbers have to agree with the table, or the same scripted draw would land on another
    // operand.
    const QList<double> q6d3{rndFor(9, 2, 6), rndFor(9, 2, 3)};
    // One draw is enough, because the row 7 comes with the request and just the factor 1..10 is
    // left to chance.
    const QList<double> times8{rndFor(10, 1, 8)};
    // In an addition the first draw, 3, is shown and the second, 4, is missing. This holds in all
    // three layouts; frmEinsetzen3 gets there by writing the gap in front of the 3.
    QTest::newRow("frmEinsetzen plus") << L::frmEinsetzen << "Plus" << 10 << 0 << sum34 << "3 + [?] = 7 | 4";
    QTest::newRow("frmEinsetzen2 plus") << L::frmEinsetzen2 << "Plus" << 10 << 0 << sum34 << "7 = 3 + [?] | 4";
    QTest::newRow("frmEinsetzen3 plus") << L::frmEinsetzen3 << "Plus" << 10 << 0 << sum34 << "[?] + 3 = 7 | 4";
    // In a subtraction the gap moves to another number. The first two layouts hide the 3 that is
    // taken away, frmEinsetzen3 hides the sum 7 it is taken from.
    QTest::newRow("frmEinsetzen minus") << L::frmEinsetzen << "Minus" << 10 << 0 << sum34 << "7 - [?] = 4 | 3";
    QTest::newRow("frmEinsetzen2 minus") << L::frmEinsetzen2 << "Minus" << 10 << 0 << sum34 << "4 = 7 - [?] | 3";
    QTest::newRow("frmEinsetzen3 minus") << L::frmEinsetzen3 << "Minus" << 10 << 0 << sum34 << "[?] - 3 = 4 | 7";
    QTest::newRow("frmEinsetzen mal") << L::frmEinsetzen << "Mal" << 100 << 0 << q6d3 << "6 . [?] = 18 | 3";
    QTest::newRow("frmEinsetzen2 mal") << L::frmEinsetzen2 << "Mal" << 100 << 0 << q6d3 << "18 = 6 . [?] | 3";
    QTest::newRow("frmEinsetzen3 mal") << L::frmEinsetzen3 << "Mal" << 100 << 0 << q6d3 << "[?] . 6 = 18 | 3";
    // Division follows the pattern of minus: the product 18 is divided by the first draw, 6, and
    // leaves the second, 3. The first two layouts ask for the divisor 6, frmEinsetzen3 for the
    // dividend 18.
    QTest::newRow("frmEinsetzen division") << L::frmEinsetzen << "Division" << 100 << 0 << q6d3 << "18 : [?] = 3 | 6";
    QTest::newRow("frmEinsetzen2 division") << L::frmEinsetzen2 << "Division" << 100 << 0 << q6d3 << "3 = 18 : [?] | 6";
    QTest::newRow("frmEinsetzen3 division") << L::frmEinsetzen3 << "Division" << 100 << 0 << q6d3 << "[?] : 6 = 3 | 18";
    // The chosen row is the visible factor and the drawn number is the missing one, so 7 and 8
    // read "7 . [?] = 56".
    QTest::newRow("frmEinsetzen row") << L::frmEinsetzen << "Einmaleinsreihen" << 10 << 7 << times8 << "7 . [?] = 56 | 8";
    QTest::newRow("frmEinsetzen2 row") << L::frmEinsetzen2 << "Einmaleinsreihen" << 10 << 7 << times8 << "56 = 7 . [?] | 8";
    QTest::newRow("frmEinsetzen3 row") << L::frmEinsetzen3 << "Einmaleinsreihen" << 10 << 7 << times8 << "[?] . 7 = 56 | 8";

    // 400: n 1..2 first; n = 1 draws a 2..20 and b 2..10, n = 2 draws a and squares it.
    const double product = rndFor(2, 1, 1), square = rndFor(2, 1, 2);
    const double lo = lowestDraw, hi = highestDraw;
    // Three draws are scripted: the kind of task, then both factors. The second factor stops at
    // 10, which makes 20 * 10 = 200 the largest product of this kind.
    QTest::newRow("400 product lowest") << L::frmEinsetzen << "Mal" << 400 << 0 << QList<double>{product, lo, lo}
                                        << "2 . [?] = 4 | 2";
    QTest::newRow("400 product highest") << L::frmEinsetzen << "Mal" << 400 << 0 << QList<double>{product, hi, hi}
                                         << "20 . [?] = 200 | 10";
    // A square takes two draws, as the single factor is used twice. Only this kind reaches the
    // full 400, with 20 * 20.
    QTest::newRow("400 square lowest") << L::frmEinsetzen << "Mal" << 400 << 0 << QList<double>{square, lo}
                                       << "2 . [?] = 4 | 2";
    QTest::newRow("400 square highest") << L::frmEinsetzen << "Mal" << 400 << 0 << QList<double>{square, hi}
                                        << "20 . [?] = 400 | 20";
    // Nineteen values from 2 are 2..20, and the wanted one is 12. It must fill both places, the
    // gap and the known factor.
    QTest::newRow("400 square of 12") << L::frmEinsetzen3 << "Mal" << 400 << 0 << QList<double>{square, rndFor(19, 2, 12)}
                                      << "[?] . 12 = 144 | 12";

    // The rows: the row (chosen, or drawn 7/9 or 6..9), then the factor 1..10, at any range.
    QTest::newRow("row 7 lowest") << L::frmEinsetzen << "Einmaleinsreihen" << 10 << 7 << QList<double>{lo} << "7 . [?] = 7 | 1";
    // The range is 100 here and 10 in the case before, yet the factor still ends at 10, giving 7 *
    // 10 = 70: the range has no influence on a row.
    QTest::newRow("row 7 highest") << L::frmEinsetzen << "Einmaleinsreihen" << 100 << 7 << QList<double>{hi}
                                   << "7 . [?] = 70 | 10";
    QTest::newRow("row 2 lowest") << L::frmEinsetzen << "Einmaleinsreihen" << 10 << 2 << QList<double>{lo} << "2 . [?] = 2 | 1";
    QTest::newRow("row 9 highest") << L::frmEinsetzen << "Einmaleinsreihen" << 100 << 9 << QList<double>{hi}
                                   << "9 . [?] = 90 | 10";
    // The first draw picks the row, the second the factor. Lowest and highest therefore give 7 * 1
    // and 9 * 10.
    QTest::newRow("7 and 9: 7") << L::frmEinsetzen << "SiebenundNeunerReihe" << 100 << 0 << QList<double>{lo, lo}
                                << "7 . [?] = 7 | 1";
    QTest::newRow("7 and 9: 9") << L::frmEinsetzen << "SiebenundNeunerReihe" << 100 << 0 << QList<double>{hi, hi}
                                << "9 . [?] = 90 | 10";
    QTest::newRow("6 to 9: 6") << L::frmEinsetzen << "SechserbisNeunerReihe" << 100 << 0 << QList<double>{lo, lo}
                               << "6 . [?] = 6 | 1";
    QTest::newRow("6 to 9: 9") << L::frmEinsetzen << "SechserbisNeunerReihe" << 100 << 0 << QList<double>{hi, hi}
                               << "9 . [?] = 90 | 10";

    // "PlusMinus" and "AlleVier" draw the operation before the operands (here highest at 100).
    const QList<double> high{hi, hi};
    // The first draw chooses among two operations, 1 for plus and 2 for minus; the two operand
    // draws follow. At range 100 the highest operands are 54 and 54, so the sum is 108.
    QTest::newRow("PlusMinus 1") << L::frmEinsetzen << "PlusMinus" << 100 << 0 << QList<double>{rndFor(2, 1, 1)} + high
                                 << "54 + [?] = 108 | 54";
    QTest::newRow("PlusMinus 2") << L::frmEinsetzen << "PlusMinus" << 100 << 0 << QList<double>{rndFor(2, 1, 2)} + high
                                 << "108 - [?] = 54 | 54";
    // Here the first draw has four outcomes, in the order plus, minus, times, division. The last
    // two use the other operand table, whose highest entry at 100 is 10, hence 10 * 10 = 100 and
    // 100 : 10 = 10.
    QTest::newRow("AlleVier 1") << L::frmEinsetzen << "AlleVier" << 100 << 0 << QList<double>{rndFor(4, 1, 1)} + high
                                << "54 + [?] = 108 | 54";
    QTest::newRow("AlleVier 2") << L::frmEinsetzen << "AlleVier" << 100 << 0 << QList<double>{rndFor(4, 1, 2)} + high
                                << "108 - [?] = 54 | 54";
    QTest::newRow("AlleVier 3") << L::frmEinsetzen << "AlleVier" << 100 << 0 << QList<double>{rndFor(4, 1, 3)} + high
                                << "10 . [?] = 100 | 10";
    QTest::newRow("AlleVier 4") << L::frmEinsetzen << "AlleVier" << 100 << 0 << QList<double>{rndFor(4, 1, 4)} + high
                                << "100 : [?] = 10 | 10";
}

void FillInTasksTest::tasks()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, range);
    QFETCH(int, row);
    QFETCH(QList<double>, script);
    QFETCH(QString, reads);
    // The script has to be in place before next() is called, since that call makes the draws.
    ExactDraws draws(script);
    const auto task = FillInTasks::next(layout, request(rechenart, range, row));
    // QVERIFY leaves the function when no task came back, which protects the dereference below.
    QVERIFY(task);
    QCOMPARE(fillInReading(layout, *task), reads);
    // A correct text is not enough: each scripted value must have been used. This is how the cases
    // show that a square draws no second factor and that a chosen row is not drawn.
    QCOMPARE(draws.made(), script.size());
}

// A key or a range without a table entry draws nothing and makes no task.
void FillInTasksTest::noTaskWithoutATableEntry()
{
    ExactDraws draws({});
    // The key must match exactly. "plus" in small letters gives no task although "Plus" does, and
    // the range 100 is a valid one, so the key alone is the reason.
    for (const char* key : {"Nuxel98", "plus", "MalDivision", "Fortgeschritten", ""})
        QVERIFY(!FillInTasks::next(L::frmEinsetzen, request(QString::fromLatin1(key), 100)));
    for (const FillInLayout layout : allLayouts) {
        // The range 400 exists for times only; the three other operations have no entry there.
        QVERIFY(!FillInTasks::make(layout, Operation::Plus, request({}, 400)));
        QVERIFY(!FillInTasks::make(layout, Operation::Minus, request({}, 400)));
        QVERIFY(!FillInTasks::make(layout, Operation::Divide, request({}, 400)));
        // A range between two entries is not rounded to a neighbour: 130 lies between 100 and 200
        // and still gives nothing.
        QVERIFY(!FillInTasks::make(layout, Operation::Times, request({}, 130)));
        QVERIFY(!FillInTasks::make(layout, Operation::Plus, request({}, 0)));
    }
    // Checked after all the calls, so a single draw made before any of the lookups failed would
    // show up here.
    QCOMPARE(draws.made(), 0);
}

// Whatever is drawn, every number of a task is a whole number of at least 1 and the equation is
// true: no remainder, no zero divisor, no missing number below 1.
void FillInTasksTest::everyMissingNumberIsWholeAndPositive()
{
    // With a fixed seed the games are the same in each run, so a failure can be repeated.
    Random::setSeed(2026);
    struct Game {
        const char* rechenart;
        int range;
        int row;
    };
    // "Mal" stands for the range 400 because "AlleVier" could pick an operation without an entry
    // there and return no task. The row is 0 wherever the key needs no chosen one.
    const Game games[] = {{"AlleVier", 10, 0},  {"AlleVier", 20, 0},  {"AlleVier", 30, 0},
                          {"AlleVier", 50, 0},  {"AlleVier", 100, 0}, {"AlleVier", 200, 0},
                          {"Mal", 400, 0},      {"Einmaleinsreihen", 10, 2}, {"Einmaleinsreihen", 100, 9},
                          {"SiebenundNeunerReihe", 100, 0}, {"SechserbisNeunerReihe", 100, 0}};
    for (const FillInLayout layout : allLayouts) {
        for (const Game& game : games) {
            for (int i = 0; i < 3000; ++i) {
                const auto task = FillInTasks::next(layout, request(QString::fromLatin1(game.rechenart), game.range, game.row));
                QVERIFY(task);
                // holds() checks the equation itself; the limit of 1 on all three numbers keeps
                // out a zero divisor and negative values, also among the numbers that are shown.
                if (!holds(*task) || missingNumber(layout, *task) < 1 || std::min({task->a, task->b, task->result}) < 1)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2: %3").arg(QString::fromLatin1(game.rechenart)).arg(game.range)
                                         .arg(fillInReading(layout, *task))));
            }
        }
    }
    // Takes the fixed seed away again, so that later draws do not depend on this test.
    Random::useDefault();
}

QTEST_APPLESS_MAIN(FillInTasksTest)
#include "test_fill_in_tasks.moc"
