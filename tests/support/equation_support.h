#pragma once
// Helpers for the tests of the task generators: a random source that hands out exactly the
// scripted values and counts the draws, the equation as the fill-in task rows read it, and the
// check that an equation of whole numbers is true.
#include "common/rules/random_source.h"
#include "quiz/rules/equation_shapes.h"

#include <QList>
#include <QString>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

// The scripted values in turn, then 0 for every further draw; every draw is counted.
class ExactDraws {
public:
    explicit ExactDraws(const QList<double>& values) : values_(values.begin(), values.end())
    {
        Random::setSource([this] {
            const double v = made_ < values_.size() ? values_[made_] : 0.0;
            ++made_;
            return v;
        });
    }
    ~ExactDraws() { Random::useDefault(); }
    ExactDraws(const ExactDraws&) = delete;
    ExactDraws& operator=(const ExactDraws&) = delete;

    int made() const { return static_cast<int>(made_); }

private:
    std::vector<double> values_;
    size_t made_ = 0;
};

inline constexpr double lowestDraw = 0.0;
inline constexpr double highestDraw = 0.9999999;

Q_DECLARE_METATYPE(Operation)

// A row of an operand table: x from xLow to xHigh (drawn first), y from yLow to yHigh.
struct OperandEdges {
    int xLow, xHigh, yLow, yHigh;
};

inline void addOperandEdgeColumns()
{
    QTest::addColumn<int>("xLow");
    QTest::addColumn<int>("xHigh");
    QTest::addColumn<int>("yLow");
    QTest::addColumn<int>("yHigh");
}

// The columns of an operand table of one screen: the operation, the range, the edges of x and y.
inline void addOperandTableColumns()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("range");
    addOperandEdgeColumns();
}

inline void addOperandTableRow(const char* name, Operation op, int range, int xLow, int xHigh, int yLow, int yHigh)
{
    QTest::addRow("%s %d", name, range) << op << range << xLow << xHigh << yLow << yHigh;
}

inline OperandEdges fetchOperandEdges()
{
    QFETCH(int, xLow);
    QFETCH(int, xHigh);
    QFETCH(int, yLow);
    QFETCH(int, yHigh);
    return {xLow, xHigh, yLow, yHigh};
}

inline QString equationText(const Equation& e)
{
    return QStringLiteral("%1 %2 %3 = %4").arg(e.a).arg(signText(e.sign)).arg(e.b).arg(e.result);
}

// QCOMPARE shows an equation as it reads.
inline char* toString(const Equation& e) { return QTest::toString(equationText(e)); }
inline char* toString(const std::optional<Equation>& e)
{
    return QTest::toString(e ? equationText(*e) : QStringLiteral("no task"));
}

// A fill-in task as its screen reads it, then the child's number: "7 - [?] = 4 | 3".
inline QString fillInReading(FillInLayout layout, const Equation& e)
{
    const QString sign = signText(e.sign);
    switch (layout) {
    case FillInLayout::frmEinsetzen: return QStringLiteral("%1 %2 [?] = %3 | %4").arg(e.a).arg(sign).arg(e.result).arg(e.b);
    case FillInLayout::frmEinsetzen2: return QStringLiteral("%3 = %1 %2 [?] | %4").arg(e.a).arg(sign).arg(e.result).arg(e.b);
    case FillInLayout::frmEinsetzen3: return QStringLiteral("[?] %2 %1 = %3 | %4").arg(e.b).arg(sign).arg(e.result).arg(e.a);
    }
    return {};
}

// True when a sign b = result holds for whole numbers: a division by 0 or with a remainder is not.
inline bool holds(const Equation& e)
{
    switch (e.sign) {
    case TaskSign::Plus: return e.a + e.b == e.result;
    case TaskSign::Minus: return e.a - e.b == e.result;
    case TaskSign::Times: return e.a * e.b == e.result;
    case TaskSign::Divide: return e.b != 0 && e.a == e.b * e.result;
    }
    return false;
}

// A generator drawn at its lowest and then at its highest: two draws each time, and the tasks
// `shown` makes of the table's edges.
inline void compareEdges(const std::function<std::optional<Equation>()>& make,
                         const std::function<Equation(int, int)>& shown, const OperandEdges& edges)
{
    {
        ExactDraws draws({lowestDraw, lowestDraw});
        QCOMPARE(make(), std::optional{shown(edges.xLow, edges.yLow)});
        QCOMPARE(draws.made(), 2);
    }
    ExactDraws draws({highestDraw, highestDraw});
    QCOMPARE(make(), std::optional{shown(edges.xHigh, edges.yHigh)});
    QCOMPARE(draws.made(), 2);
}
