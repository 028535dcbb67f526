/*
 * Draws a fill-in task in two steps: next() turns the request's Rechenart into one operation, then
 * make() draws two operands for it and passes them to fillInEquation(), which lays them out for
 * the screen. Either step gives no value when there is nothing to draw.
 */
#include "quiz/rules/fill_in_tasks.h"

namespace FillInTasks {
std::optional<Equation> next(FillInLayout layout, const TaskRequest& request)
{
    const auto op = WholeNumbers::pickOperation(request.rechenart);
    if (!op) return std::nullopt;
    return make(layout, *op, request);
}

std::optional<Equation> make(FillInLayout layout, Operation op, const TaskRequest& request)
{
    using namespace WholeNumbers;
    std::optional<std::pair<int, int>> xy;
    switch (op) {
    case Operation::Plus:
    case Operation::Minus: xy = drawSumOperands(request.zahlenraum, {}); break;  // no mode narrows them here
    case Operation::Times: xy = drawProductOperands(request.zahlenraum); break;
    case Operation::Divide: xy = drawQuotientOperands(request.zahlenraum); break;
    case Operation::TimesTableRow: {
        // The pair is filled directly here, so a row task cannot end at the check below.
        const int row = pickTimesTableRow(request.rechenart, request.einmaleinsreihe);
        xy = std::pair{row, drawTimesTableFactor()};
        break;
    }
    }
    if (!xy) return std::nullopt;
    return fillInEquation(layout, op, xy->first, xy->second);
}
}
