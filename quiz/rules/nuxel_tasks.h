#pragma once
// The tasks of the quiz Nuxel: every task mixes the four operations. For each task five whole
// numbers are drawn in a fixed order, whatever operation is then chosen: x and y (addition and
// subtraction), a and b (multiplication and division) and o (the operation 1..4).
#include "quiz/rules/task_row.h"

#include <QString>
#include <optional>

struct NuxelDraws {
    int x = 0;
    int y = 0;
    int a = 0;
    int b = 0;
    int o = 0;
};

// "Nuxel98" (the mode Kelt98) or "Fortgeschritten" (the advanced level). Any other key draws
// nothing.
std::optional<NuxelDraws> drawNuxel(const QString& rechenart);

// The equation for the drawn numbers. In "Nuxel98" a subtraction is built backwards from its
// result (never negative); in "Fortgeschritten" it is x - y, from -99 to 99 (0 included).
Equation nuxelEquation(const QString& rechenart, const NuxelDraws& draws);

class NuxelEquations : public EquationSource {
public:
    // The next equation of the level, or none for another key.
    std::optional<Equation> next(const TaskRequest& request) override;
};

// Nuxel's tasks: its equations in the default row, the result asked (a negative one plain, "-5").
class NuxelTasks : public RowTasks {
public:
    NuxelTasks();
};
