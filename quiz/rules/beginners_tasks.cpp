/*
 * Draws two operands from the same span and completes them to an equation with its sum; the signed
 * source first looks up the span by number range.
 */
#include "quiz/rules/beginners_tasks.h"

#include "quiz/rules/draw_span.h"

namespace {
Equation sum(std::pair<int, int> ab) { return {ab.first, TaskSign::Plus, ab.second, ab.first + ab.second}; }

// Each operand of the signed sums, by number range.
struct SignedSumRow {
    int zahlenraum;
    DrawSpan operand;
};

// A span is a count and a lowest value: {11, -5} ends at -5 + 11 - 1 = 5, and {50, 5} at 54. The
// range must match a row exactly.
constexpr SignedSumRow signedSumRows[] = {
    {10, {11, -5}},    // -5 to 5
    {20, {10, 1}},     // 1 to 10
    {30, {15, 1}},     // 1 to 15
    {50, {25, 1}},     // 1 to 25
    {100, {50, 5}},    // 5 to 54
    {200, {100, 10}},  // 10 to 109
};
}

std::optional<Equation> SmallSums::next(const TaskRequest&)
{
    constexpr DrawSpan oneToFive{5, 1};
    return sum(drawOperands(oneToFive, oneToFive));
}

std::optional<Equation> SignedSmallSums::next(const TaskRequest& request)
{
    if (request.rechenart != QStringLiteral("Plus")) return std::nullopt;
    for (const auto& row : signedSumRows)
        if (row.zahlenraum == request.zahlenraum) return sum(drawOperands(row.operand, row.operand));
    return std::nullopt;
}
