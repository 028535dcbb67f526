#pragma once
// The tasks of the decimal quiz: decimal numbers in five shapes for the levels 101 and 102, and
// the comma-shifting tasks of "Lork99", "Morla99" and "Kravo99" at level 101.
// Every task is built so that its result is exact: a subtraction is shown as a sum minus one of
// its parts, a division as a product divided by one of its factors.
#include "quiz/rules/shown_task.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

enum class DecimalOperation { Plus, Minus, Mal, Division };

class DecimalTasks {
public:
    // Two operands drawn elsewhere: the whole-number ranges and the times-table rows follow the
    // rules of the whole-number quiz, which the screen hands in. The pair is (Zahl1, Zahl2) in the
    // order the numbers are drawn; no value means nothing is drawn.
    using Operands = std::optional<std::pair<double, double>>;
    using WholeNumberDraw = std::function<Operands(DecimalOperation, int zahlenraum, const QString& spielmodus)>;
    using TimesTableDraw = std::function<Operands(const QString& rechenart)>;

    void setWholeNumberDraws(WholeNumberDraw wholeNumbers, TimesTableDraw timesTable);

    // The next task for the operation key: "Plus", "Minus", "PlusMinus", "MalDivision", "Mal",
    // "Division", "AlleVier" or a times-table key. Any other key makes no task.
    std::optional<ShownTask> next(const QString& rechenart, int zahlenraum, const QString& spielmodus);

    // One task of the operation. A number range without a rule draws nothing and shows the
    // previous numbers again.
    ShownTask make(DecimalOperation operation, int zahlenraum, const QString& spielmodus);

    // The two numbers of the current task (0 before the first).
    double zahl1() const { return zahl1_; }
    double zahl2() const { return zahl2_; }

private:
    void draw(DecimalOperation operation, int zahlenraum, const QString& spielmodus);
    ShownTask shown(DecimalOperation operation) const;

    double zahl1_ = 0.0;
    double zahl2_ = 0.0;
    WholeNumberDraw wholeNumbers_;
    TimesTableDraw timesTable_;
};
