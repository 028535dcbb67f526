#pragma once
// An equation of whole numbers, a sign b = result, as a task generator draws it. Which of the
// numbers the child has to type, and how the numbers are written (brackets round negatives, a
// product shown as a quotient), is the quiz's task row, not the draw's.
#include "quiz/rules/task.h"

struct Equation {
    long long a = 0;
    TaskSign sign = TaskSign::Plus;
    long long b = 0;
    long long result = 0;

    bool operator==(const Equation&) const = default;
};

// A generator of whole-number tasks. No value: no task for this key or range.
class EquationSource {
public:
    virtual ~EquationSource() = default;
    virtual std::optional<Equation> next(const TaskRequest& request) = 0;
};
