#pragma once
// The tasks of the decimal quiz: decimal numbers in five shapes for the levels 101 and 102, and
// the comma-shifting tasks of "Lork99", "Morla99" and "Kravo99" at level 101.
// Every task is built so that its result is exact: a subtraction is shown as a sum minus one of
// its parts, a division as a product divided by one of its factors.
#include "quiz/rules/task.h"
#include "quiz/rules/whole_number_tasks.h"

// A task of decimal numbers, every number in the German number form (decimal comma, at most 15
// significant digits, no exponent). A right answer is the result as it is written, so
// floating-point noise (0.1 + 0.2) never shows and never makes "0,3" wrong.
Task decimalTask(double first, TaskSign sign, double second, double expected);

class DecimalTasks : public TaskSource {
public:
    // The next task for the operation key: "Plus", "Minus", "PlusMinus", "MalDivision", "Mal",
    // "Division", "AlleVier" or a times-table key. Any other key makes no task.
    std::optional<Task> next(const TaskRequest& request) override;

    // One task of the operation. The levels 101 and 102 draw decimal numbers; the whole-number
    // ranges draw as in the whole-number quiz; any other range draws nothing and shows the
    // previous numbers again.
    Task make(Operation operation, const TaskRequest& request);

    // The two numbers of the current task (0 before the first).
    double zahl1() const { return zahl1_; }
    double zahl2() const { return zahl2_; }

private:
    void draw(Operation operation, const TaskRequest& request);
    Task shown(Operation operation) const;

    double zahl1_ = 0.0;
    double zahl2_ = 0.0;
};
