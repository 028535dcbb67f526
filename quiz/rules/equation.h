#pragma once
// An equation of whole numbers, a sign b = result, as a task generator draws it. Which of the
// numbers the child has to type, and how the numbers are written (brackets round negatives, a
// product shown as a quotient), is the quiz's task row, not the draw's.
#include "quiz/rules/task.h"

#include <functional>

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

// A generator written as a function, such as a screen's NeueFrage.
class EquationsOf : public EquationSource {
public:
    using Draw = std::function<std::optional<Equation>(const TaskRequest&)>;
    explicit EquationsOf(Draw draw) : draw_(std::move(draw)) {}
    std::optional<Equation> next(const TaskRequest& request) override { return draw_(request); }

private:
    Draw draw_;
};
