#include "quiz/rules/equation_shapes.h"

Equation resultEquation(Operation op, int x, int y)
{
    const long long sum = static_cast<long long>(x) + y;
    const long long product = static_cast<long long>(x) * y;
    switch (op) {
    case Operation::Plus: return {x, TaskSign::Plus, y, sum};
    case Operation::Minus: return {sum, TaskSign::Minus, y, x};
    case Operation::Times:
    case Operation::TimesTableRow: return {x, TaskSign::Times, y, product};
    case Operation::Divide: return {product, TaskSign::Divide, y, x};
    }
    return {};
}

Equation fillInEquation(FillInLayout layout, Operation op, int x, int y)
{
    // frmEinsetzen3 puts the box first: in addition and multiplication the given x stands
    // right of the sign; subtraction and division read the same numbers from the other end.
    const bool boxFirst = layout == FillInLayout::frmEinsetzen3;
    const long long sum = static_cast<long long>(x) + y;
    const long long product = static_cast<long long>(x) * y;
    switch (op) {
    case Operation::Plus: return boxFirst ? Equation{y, TaskSign::Plus, x, sum} : Equation{x, TaskSign::Plus, y, sum};
    case Operation::Minus: return {sum, TaskSign::Minus, x, y};
    case Operation::Times:
    case Operation::TimesTableRow:
        return boxFirst ? Equation{y, TaskSign::Times, x, product} : Equation{x, TaskSign::Times, y, product};
    case Operation::Divide: return {product, TaskSign::Divide, x, y};
    }
    return {};
}
