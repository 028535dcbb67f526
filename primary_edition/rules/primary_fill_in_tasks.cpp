/*
 * Turns a request into a fill-in equation: next chooses the operation, make draws two operands and
 * fillInEquation shapes them for the layout. Sums and differences up to 100 and the row task are
 * delegated whole to FillInTasks. An empty result from a step is passed up unchanged.
 */
#include "primary_edition/rules/primary_fill_in_tasks.h"

#include "primary_edition/rules/primary_quiz_tasks.h"
#include "quiz/rules/draw_span.h"
#include "quiz/rules/fill_in_tasks.h"

namespace {
// Addition and subtraction at 1000, in tens: each screen draws its own (x and y from one span).
struct TensRow {
    FillInLayout layout;
    DrawSpan plus;
    DrawSpan minus;
};

// A span reads count, first, step: {9, 10, 10} gives nine values, 10 to 18, each times 10.
constexpr TensRow tensAt1000[] = {
    {FillInLayout::frmEinsetzen, {9, 10, 10}, {10, 10, 10}},   // 100 to 180; 100 to 190
    {FillInLayout::frmEinsetzen2, {10, 10, 10}, {10, 1, 10}},  // 100 to 190; 10 to 100
    {FillInLayout::frmEinsetzen3, {40, 10, 10}, {40, 5, 10}},  // 100 to 490; 50 to 440
};

std::pair<int, int> drawTens(FillInLayout layout, Operation op)
{
    for (const auto& row : tensAt1000) {
        if (row.layout != layout) continue;
        const DrawSpan span = op == Operation::Plus ? row.plus : row.minus;
        return drawOperands(span, span);
    }
    // Reached only for a layout without a row. The result is then the pair 0, 0 and not an empty
    // value, so a new layout needs its row in the table.
    return {};
}
}

namespace PrimaryFillInTasks {
std::optional<Equation> next(FillInLayout layout, const TaskRequest& request)
{
    const auto op = WholeNumbers::pickOperation(request.rechenart);
    if (!op) return std::nullopt;
    return make(layout, *op, request);
}

std::optional<Equation> make(FillInLayout layout, Operation op, const TaskRequest& request)
{
    const int zahlenraum = request.zahlenraum;
    std::optional<std::pair<int, int>> xy;
    switch (op) {
    case Operation::Plus:
    case Operation::Minus:
        if (zahlenraum == 1000) {
            xy = drawTens(layout, op);
            break;
        }
        if (!PrimaryQuizTasks::drawsAsMorla99(zahlenraum)) return std::nullopt;
        return FillInTasks::make(layout, op, request);
    case Operation::Times: xy = PrimaryQuizTasks::drawProductOperands(zahlenraum); break;
    case Operation::Divide:
        if (zahlenraum == 110 || zahlenraum == 200) return std::nullopt;  // the large times table multiplies only
        // Division takes the factor pairs of multiplication, so at 1000 it draws 20 to 100 in tens
        // and 2 to 10, not the spans PrimaryQuizTasks keeps for its own division.
        xy = PrimaryQuizTasks::drawProductOperands(zahlenraum);
        break;
    case Operation::TimesTableRow: return FillInTasks::make(layout, op, request);
    }
    if (!xy) return std::nullopt;
    return fillInEquation(layout, op, xy->first, xy->second);
}
}
