// The tasks of Tibo99's fill-in screens: the draw tables at their lowest and highest draws on the
// three layouts (addition and subtraction at 1000, in tens, per screen), how the layouts read, the ranges
// a generator has no case for, the times-table rows, and over many seeded games no remainder, no
// zero divisor and no missing number below 1.
#include "primary_edition/rules/primary_fill_in_tasks.h"
#include "tests/support/equation_support.h"
#include "tests/support/scripted_draws.h"

#include <QtTest>

Q_DECLARE_METATYPE(FillInLayout)
using Layouts = QList<FillInLayout>;
Q_DECLARE_METATYPE(Layouts)

namespace {
using L = FillInLayout;
const Layouts allLayouts{L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3};

TaskRequest request(const QString& rechenart, int zahlenraum, int einmaleinsreihe = 0)
{
    return {rechenart, zahlenraum, QStringLiteral("Einsetzen"), einmaleinsreihe};
}
}

class PrimaryFillInTasksTest : public QObject {
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void readings_data();
    void readings();
    void noCaseNoTask();
    void everyMissingNumberIsWholeAndPositive();
};

// One row per entry of the draw tables: the screens it holds for, x (the quotient in a
// division), then y (the divisor).
void PrimaryFillInTasksTest::tables_data()
{
    QTest::addColumn<Layouts>("layouts");
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("range");
    addOperandEdgeColumns();
    auto row = [](const char* name, const Layouts& layouts, Operation op, int range, int xLow, int xHigh, int yLow,
                  int yHigh) {
        QTest::addRow("%s %d", name, range) << layouts << op << range << xLow << xHigh << yLow << yHigh;
    };
    // Addition and subtraction, the same on all screens.
    for (const auto& [name, op] : {std::pair{"plus", Operation::Plus}, std::pair{"minus", Operation::Minus}}) {
        //                          range  x          y
        row(name, allLayouts, op,   10,    1, 5,      1, 5);
        row(name, allLayouts, op,   20,    1, 10,     1, 10);
        row(name, allLayouts, op,   30,    1, 15,     1, 15);
        row(name, allLayouts, op,   50,    1, 25,     1, 25);
        row(name, allLayouts, op,   100,   5, 54,     5, 54);
    }
    // Addition and subtraction at 1000, in tens: each screen its own.
    const Operation plus = Operation::Plus, minus = Operation::Minus;
    row("frmEinsetzen plus", {L::frmEinsetzen}, plus,     1000,  100, 180,  100, 180);
    row("frmEinsetzen minus", {L::frmEinsetzen}, minus,   1000,  100, 190,  100, 190);
    row("frmEinsetzen2 plus", {L::frmEinsetzen2}, plus,   1000,  100, 190,  100, 190);
    row("frmEinsetzen2 minus", {L::frmEinsetzen2}, minus, 1000,  10, 100,   10, 100);
    row("frmEinsetzen3 plus", {L::frmEinsetzen3}, plus,   1000,  100, 490,  100, 490);
    row("frmEinsetzen3 minus", {L::frmEinsetzen3}, minus, 1000,  50, 440,   50, 440);
    // Multiplication and division, the same on all screens (110 and 200 multiplication only).
    for (const auto& [name, op] : {std::pair{"mal", Operation::Times}, std::pair{"division", Operation::Divide}}) {
        row(name, allLayouts, op,   10,    1, 3,      1, 3);
        row(name, allLayouts, op,   20,    1, 4,      1, 5);
        row(name, allLayouts, op,   30,    1, 5,      1, 6);
        row(name, allLayouts, op,   50,    1, 7,      1, 7);
        row(name, allLayouts, op,   100,   2, 10,     2, 10);
        row(name, allLayouts, op,   1000,  20, 100,   2, 10);
    }
    row("mal", allLayouts, Operation::Times, 110,  11, 20,  2, 5);
    row("mal", allLayouts, Operation::Times, 200,  11, 20,  2, 10);
}

void PrimaryFillInTasksTest::tables()
{
    QFETCH(Layouts, layouts);
    QFETCH(Operation, op);
    QFETCH(int, range);
    for (const FillInLayout layout : layouts)
        compareEdges([&] { return PrimaryFillInTasks::make(layout, op, request({}, range)); },
                     [&](int x, int y) { return fillInEquation(layout, op, x, y); }, fetchOperandEdges());
}

// Tasks from scripted draws as the screen reads them, then the child's number.
void PrimaryFillInTasksTest::readings_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QString>("reads");
    const QList<double> low{lowestDraw, lowestDraw}, high{highestDraw, highestDraw};
    // The times-table rows as in Morla99 (row 4 or drawn 7/9), also at their own ranges 40 and 60.
    const QList<double> times6{rndFor(10, 1, 6)};
    QTest::newRow("row 4 at 10") << L::frmEinsetzen3 << "Einmaleinsreihen" << 10 << times6 << "[?] . 4 = 24 | 6";
    QTest::newRow("row 4 at 40") << L::frmEinsetzen3 << "Einmaleinsreihen" << 40 << times6 << "[?] . 4 = 24 | 6";
    QTest::newRow("row 4 at 60") << L::frmEinsetzen << "Einmaleinsreihen" << 60 << times6 << "4 . [?] = 24 | 6";
    QTest::newRow("7 and 9: 9") << L::frmEinsetzen2 << "SiebenundNeunerReihe" << 100
                                << QList<double>{rndFor(2, 1, 2), highestDraw} << "90 = 9 . [?] | 10";
    // The tables' edges and the large times table.
    QTest::newRow("largest addition at 10") << L::frmEinsetzen << "Plus" << 10 << high << "5 + [?] = 10 | 5";
    QTest::newRow("largest subtraction at 10") << L::frmEinsetzen << "Minus" << 10 << high << "10 - [?] = 5 | 5";
    QTest::newRow("sum at 100") << L::frmEinsetzen2 << "Plus" << 100 << high << "108 = 54 + [?] | 54";
    QTest::newRow("subtraction at 1000, lowest") << L::frmEinsetzen3 << "Minus" << 1000 << low << "[?] - 50 = 50 | 100";
    QTest::newRow("subtraction at 1000, highest") << L::frmEinsetzen3 << "Minus" << 1000 << high
                                                  << "[?] - 440 = 440 | 880";
    QTest::newRow("subtraction at 1000 on frmEinsetzen2") << L::frmEinsetzen2 << "Minus" << 1000 << low
                                                          << "10 = 20 - [?] | 10";
    QTest::newRow("product at 1000") << L::frmEinsetzen << "Mal" << 1000 << high << "100 . [?] = 1000 | 10";
    QTest::newRow("division at 1000") << L::frmEinsetzen << "Division" << 1000 << high << "1000 : [?] = 10 | 100";
    QTest::newRow("division on frmEinsetzen3") << L::frmEinsetzen3 << "Division" << 1000 << low << "[?] : 20 = 2 | 40";
    QTest::newRow("large table at 110") << L::frmEinsetzen3 << "Mal" << 110 << QList<double>{rndFor(10, 11, 13), rndFor(4, 2, 4)}
                                        << "[?] . 13 = 52 | 4";
}

void PrimaryFillInTasksTest::readings()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, range);
    QFETCH(QList<double>, script);
    QFETCH(QString, reads);
    ExactDraws draws(script);
    const auto task = PrimaryFillInTasks::next(layout, request(rechenart, range, 4));
    QVERIFY(task);
    QCOMPARE(fillInReading(layout, *task), reads);
    QCOMPARE(draws.made(), script.size());
}

// A range a generator has no case for draws nothing and makes no task.
void PrimaryFillInTasksTest::noCaseNoTask()
{
    ExactDraws draws({});
    const std::pair<Operation, int> missing[] = {
        {Operation::Plus, 110},   {Operation::Plus, 200},   {Operation::Minus, 200}, {Operation::Minus, 40},
        {Operation::Divide, 110}, {Operation::Divide, 200}, {Operation::Times, 400}, {Operation::Times, 60},
    };
    for (const FillInLayout layout : allLayouts) {
        for (const auto& [op, range] : missing)
            QVERIFY2(!PrimaryFillInTasks::make(layout, op, request({}, range)), qPrintable(QString::number(range)));
        QVERIFY(!PrimaryFillInTasks::next(layout, request(QStringLiteral("Nuxel98"), 100)));
    }
    QCOMPARE(draws.made(), 0);
}

// Whatever is drawn, every number of a task is a whole number of at least 1 and the equation is
// true: no remainder, no zero divisor, no missing number below 1.
void PrimaryFillInTasksTest::everyMissingNumberIsWholeAndPositive()
{
    Random::setSeed(99);
    const std::pair<const char*, int> games[] = {{"AlleVier", 10}, {"AlleVier", 20}, {"AlleVier", 30},
                                                 {"AlleVier", 50}, {"AlleVier", 100}, {"AlleVier", 1000},
                                                 {"Mal", 110},     {"Mal", 200}};
    for (const FillInLayout layout : allLayouts) {
        for (const auto& [rechenart, range] : games) {
            for (int i = 0; i < 3000; ++i) {
                const auto task = PrimaryFillInTasks::next(layout, request(QString::fromLatin1(rechenart), range));
                QVERIFY(task);
                if (!holds(*task) || std::min({task->a, task->b, task->result}) < 1)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2: %3").arg(QString::fromLatin1(rechenart)).arg(range)
                                         .arg(fillInReading(layout, *task))));
            }
        }
    }
    Random::useDefault();
}

QTEST_APPLESS_MAIN(PrimaryFillInTasksTest)
#include "test_primary_fill_in_tasks.moc"
