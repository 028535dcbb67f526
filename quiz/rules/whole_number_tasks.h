#pragma once
// Whole-number tasks: the operand draws by number range and the choice of the operation by the
// operation key, shared by every quiz that asks whole-number tasks, and the task shapes of the
// reference quiz (the child types the result).
#include "quiz/rules/task_row.h"

#include <optional>
#include <utility>

enum class Operation { Plus, Minus, Times, Divide, TimesTableRow };

namespace WholeNumbers {
// The operation for the key; "PlusMinus" and "AlleVier" draw it (1..2, 1..4) without reseeding.
// An unknown key gives no operation. `withMalDivision` lets the decimal quiz know "MalDivision".
std::optional<Operation> pickOperation(const QString& rechenart, bool withMalDivision = false);

// The row a of a times-table task: the chosen row, 7 or 9, or 6 to 9 (drawn).
int pickTimesTableRow(const QString& rechenart, int einmaleinsreihe);
// The second factor of a times-table task: 1 to 10.
int drawTimesTableFactor();

// Two operands (first drawn first) for a number range; no value for a range the table lacks.
// Addition and subtraction: x and y from one range ("Dromo98" narrows 100 to 5..24).
std::optional<std::pair<int, int>> drawSumOperands(int zahlenraum, const QString& spielmodus);
// Multiplication: a and b (400 is the large times table: half squares of 2..20).
std::optional<std::pair<int, int>> drawProductOperands(int zahlenraum);
// Division: quotient q and divisor d, the multiplication rows of 10..200 (no 400).
std::optional<std::pair<int, int>> drawQuotientOperands(int zahlenraum);
}

// The equations of the reference quiz: the operation by key, the operands by range; a
// subtraction is a sum minus one of its parts, a division a product divided by one of its factors.
class ResultEquations : public EquationSource {
public:
    std::optional<Equation> next(const TaskRequest& request) override;
};

// The tasks of the reference quiz: its equations in the default row, a op b = [result].
class ResultTasks : public RowTasks {
public:
    ResultTasks();
};
