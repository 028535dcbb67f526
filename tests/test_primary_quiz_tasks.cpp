// The tasks of Tibo99's frmRechnen: each generator table at its lowest and highest draws, the
// subtraction narrowed by mode, the ranges a generator has no case for, the times-table rows,
// and over many seeded games no negative difference, no remainder and no zero divisor.
#include "primary_edition/rules/primary_quiz_tasks.h"
#include "tests/support/equation_support.h"
#include "tests/support/scripted_draws.h"

#include <QtTest>


namespace {
// The default mode Üben gets the wide operand ranges in tables_data, so a test that leaves it out
// is free of any narrowing by mode.
TaskRequest request(const QString& rechenart, int zahlenraum, const QString& spielmodus = QStringLiteral("Üben"),
                    int einmaleinsreihe = 0)
{
    return {rechenart, zahlenraum, spielmodus, einmaleinsreihe};
}
}

class PrimaryQuizTasksTest : public QObject {
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void tasks_data();
    void tasks();
    void noCaseNoTask();
    void noNegativeDifferenceNoRemainder();
};

// One row per entry of the tables: x (the quotient in a division), then y (the divisor).
void PrimaryQuizTasksTest::tables_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("mode");
    addOperandEdgeColumns();
    // The range and the mode go into the row's name, because the same operation appears at one
    // range with several modes and the names have to stay apart.
    auto row = [](const char* name, Operation op, int range, const char* mode, int xLow, int xHigh, int yLow, int yHigh) {
        QTest::addRow("%s %d %s", name, range, mode) << op << range << QString::fromUtf8(mode) << xLow << xHigh << yLow << yHigh;
    };
    const Operation plus = Operation::Plus, minus = Operation::Minus, mal = Operation::Times, division = Operation::Divide;
    //                          range  mode         x            y
    row("plus", plus,           10,    "Üben",      1, 5,        1, 5);
    row("plus", plus,           20,    "Üben",      1, 10,       1, 10);
    row("plus", plus,           30,    "Pelma",     1, 15,       1, 15);
    row("plus", plus,           50,    "Fenk",      1, 25,       1, 25);
    row("plus", plus,           100,   "Huppa98",   5, 54,       5, 54);
    // At 1000 the operands go in tens: 20 values from 0 to 190, so the largest sum is 380.
    row("plus", plus,           1000,  "Üben",      0, 190,      0, 190);
    row("minus", minus,         10,    "Sorn",      1, 5,        1, 5);
    row("minus", minus,         20,    "Üben",      1, 10,       1, 10);
    // For Pelma the largest minuend is 9 + 9 = 18, against 15 + 15 = 30 for Üben. The lower-case
    // pelma two rows down gets the wide range, so the key is matched with its case.
    row("minus", minus,         30,    "Pelma",     5, 9,        5, 9);
    row("minus", minus,         30,    "Üben",      1, 15,       1, 15);
    row("minus", minus,         30,    "pelma",     1, 15,       1, 15);
    row("minus", minus,         50,    "Fenk",      5, 14,       5, 14);
    row("minus", minus,         50,    "Üben",      1, 25,       1, 25);
    row("minus", minus,         100,   "Huppa98",   5, 24,       5, 24);
    row("minus", minus,         100,   "Üben",      5, 54,       5, 54);
    row("minus", minus,         1000,  "Üben",      0, 90,       0, 90);
    row("mal", mal,             10,    "Üben",      1, 3,        1, 3);
    // The limits differ for x and y so that the product stays in range: 4 . 5 = 20 here, and 5 . 6
    // = 30 in the next row.
    row("mal", mal,             20,    "Üben",      1, 4,        1, 5);
    row("mal", mal,             30,    "Üben",      1, 5,        1, 6);
    row("mal", mal,             50,    "Üben",      1, 7,        1, 7);
    row("mal", mal,             100,   "Üben",      2, 10,       2, 10);
    // 110 is a key of its own rather than a bound: x has two digits, y ends at 5, and the largest
    // product is 20 . 5 = 100; at 200 it is 20 . 10 = 200.
    row("mal", mal,             110,   "Üben",      11, 20,      2, 5);
    row("mal", mal,             200,   "Üben",      11, 20,      2, 10);
    row("mal", mal,             1000,  "Üben",      20, 100,     2, 10);
    row("division", division,   10,    "Üben",      1, 3,        1, 3);
    row("division", division,   20,    "Üben",      1, 4,        1, 5);
    row("division", division,   30,    "Üben",      1, 5,        1, 6);
    row("division", division,   50,    "Üben",      1, 7,        1, 7);
    row("division", division,   100,   "Üben",      2, 10,       2, 10);
    // The quotient goes in tens, the divisors start at 1, and the largest dividend is 80 . 9 =
    // 720.
    row("division", division,   1000,  "Üben",      10, 80,      1, 9);
    // A mode key no button of this edition sets: addition keeps the shared narrowing, subtraction
    // does not know it.
    row("plus", plus,           100,   "Dromo98",   5, 24,       5, 24);
    row("minus", minus,         100,   "Dromo98",   5, 54,       5, 54);
}

void PrimaryQuizTasksTest::tables()
{
    QFETCH(Operation, op);
    QFETCH(int, range);
    QFETCH(QString, mode);
    // compareEdges makes the task at the lowest and highest draws; the expected side builds the
    // equation straight from the operands of the row, without the generator.
    compareEdges([&] { return PrimaryQuizTasks::make(op, request({}, range, mode)); },
                 [&](int x, int y) { return resultEquation(op, x, y); }, fetchOperandEdges());
}

// Tasks from scripted draws: x + y, (x + y) - y, x . y and (x . y) : y, each drawn x first, and
// the times-table rows as in Morla99, also at their own ranges 40 and 60.
void PrimaryQuizTasksTest::tasks_data()
{
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QString>("shown");
    const double lo = lowestDraw, hi = highestDraw;
    QTest::newRow("plus 1000") << "Plus" << 1000 << QList<double>{rndFor(20, 0, 12), lo} << "120 + 0 = 120";
    QTest::newRow("minus 1000") << "Minus" << 1000 << QList<double>{lo, lo} << "0 - 0 = 0";
    QTest::newRow("minus 20") << "Minus" << 20 << QList<double>{rndFor(10, 1, 3), rndFor(10, 1, 8)} << "11 - 8 = 3";
    QTest::newRow("mal 110") << "Mal" << 110 << QList<double>{rndFor(10, 11, 12), rndFor(4, 2, 5)} << "12 . 5 = 60";
    QTest::newRow("mal 1000") << "Mal" << 1000 << QList<double>{hi, hi} << "100 . 10 = 1000";
    QTest::newRow("division 1000") << "Division" << 1000 << QList<double>{rndFor(8, 1, 7), rndFor(9, 1, 9)}
                                   << "630 : 9 = 70";
    QTest::newRow("division 50") << "Division" << 50 << QList<double>{rndFor(7, 1, 2), rndFor(7, 1, 7)} << "14 : 7 = 2";
    // The row comes from the request, 7 in tasks(), so one draw for the second factor is enough,
    // and the same script gives 7 . 8 at all four ranges.
    for (const int range : {10, 40, 60, 100})
        QTest::addRow("row 7 at %d", range) << "Einmaleinsreihen" << range << QList<double>{rndFor(10, 1, 8)}
                                            << "7 . 8 = 56";
    // Here the row is drawn too: the second of the four from 6 to 9 is 7, and the highest draw
    // gives 10.
    QTest::newRow("6 to 9") << "SechserbisNeunerReihe" << 100 << QList<double>{rndFor(4, 1, 2), hi} << "7 . 10 = 70";
}

void PrimaryQuizTasksTest::tasks()
{
    QFETCH(QString, rechenart);
    QFETCH(int, range);
    QFETCH(QList<double>, script);
    QFETCH(QString, shown);
    ExactDraws draws(script);
    const auto task = PrimaryQuizTasks::next(request(rechenart, range, QStringLiteral("Üben"), 7));
    QVERIFY(task);
    QCOMPARE(equationText(*task), shown);
    // The equation alone would not show a superfluous draw, which would shift the tasks after it;
    // so the number of draws is compared too.
    QCOMPARE(draws.made(), script.size());
}

// A range a generator has no case for draws nothing and makes no task.
void PrimaryQuizTasksTest::noCaseNoTask()
{
    ExactDraws draws({});
    // Some of these ranges are valid for another operation: 110 and 200 have a case in
    // multiplication, but not in addition or division.
    const std::pair<Operation, int> missing[] = {
        {Operation::Plus, 40},      {Operation::Plus, 110},  {Operation::Plus, 200},     {Operation::Minus, 200},
        {Operation::Minus, 60},     {Operation::Times, 40},  {Operation::Times, 400},    {Operation::Divide, 110},
        {Operation::Divide, 200},   {Operation::Divide, 400}, {Operation::Plus, 0},
    };
    for (const auto& [op, range] : missing)
        QVERIFY2(!PrimaryQuizTasks::make(op, request({}, range)), qPrintable(QString::number(range)));
    // An unknown key gives no task either, even at a range that the four operations do have.
    QVERIFY(!PrimaryQuizTasks::next(request(QStringLiteral("Nuxel98"), 100)));
    QCOMPARE(draws.made(), 0);
}

// Whatever is drawn: the equation is true, no difference is negative, no divisor is 0, and no
// number exceeds 1000.
void PrimaryQuizTasksTest::noNegativeDifferenceNoRemainder()
{
    // A fixed seed makes the 11 . 4000 = 44000 tasks the same in each run, so a failure can be
    // repeated.
    Random::setSeed(98);
    struct Game {
        const char* rechenart;
        int range;
        const char* mode;
    };
    // 110 and 200 are run with Mal alone, since addition and division have no case there and
    // AlleVier could come back without a task.
    const Game games[] = {{"AlleVier", 10, "Üben"},  {"AlleVier", 20, "Üben"},    {"AlleVier", 30, "Pelma"},
                          {"AlleVier", 30, "Üben"},  {"AlleVier", 50, "Fenk"},    {"AlleVier", 50, "Üben"},
                          {"AlleVier", 100, "Huppa98"}, {"AlleVier", 100, "Üben"}, {"AlleVier", 1000, "Üben"},
                          {"Mal", 110, "Üben"},      {"Mal", 200, "Üben"}};
    for (const Game& game : games) {
        for (int i = 0; i < 4000; ++i) {
            const auto task = PrimaryQuizTasks::next(request(QString::fromLatin1(game.rechenart), game.range,
                                                             QString::fromUtf8(game.mode)));
            QVERIFY(task);
            // 1000 is reached, not just allowed: 100 . 10 is the largest multiplication. A
            // negative operand or result fails through the minimum.
            const bool inRange = std::min({task->a, task->b, task->result}) >= 0
                                 && std::max({task->a, task->b, task->result}) <= 1000;
            if (!holds(*task) || !inRange)
                QFAIL(qPrintable(QStringLiteral("%1 at %2: %3").arg(QString::fromLatin1(game.rechenart)).arg(game.range)
                                     .arg(equationText(*task))));
        }
    }
    Random::useDefault();
}

// No application object is created: the generator needs neither widgets nor an event loop.
QTEST_APPLESS_MAIN(PrimaryQuizTasksTest)
#include "test_primary_quiz_tasks.moc"
