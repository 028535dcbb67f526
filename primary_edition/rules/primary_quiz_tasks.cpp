/*
 * Draws two operands for a task and hands them to resultEquation: next picks the operation, make
 * sends it to its drawing function. Ranges with spans of their own use the tables here, those that
 * drawsAsMorla99 admits go to WholeNumbers, and other ranges give no value. The fill-in tasks call
 * drawsAsMorla99 and drawProductOperands too, so a change there reaches both kinds of quiz.
 */
#include "primary_edition/rules/primary_quiz_tasks.h"

#include "quiz/rules/draw_span.h"

namespace {
// Addition and subtraction at 1000, in tens: 0 to 190 and 0 to 90.
constexpr DrawSpan sumsAt1000{20, 0, 10};
// A span reads count, first and an optional step: {10, 0, 10} gives 0 to 9, each times 10.
constexpr DrawSpan differencesAt1000{10, 0, 10};

// Subtraction narrowed for three four-operations modes (x and y from one span).
struct NarrowedRow {
    // Range and mode must both match; the same range in another mode gets the ordinary draw.
    int zahlenraum;
    const char* spielmodus;
    DrawSpan span;
};

constexpr NarrowedRow narrowedDifferences[] = {
    {30, "Pelma", {5, 5}},      // 5 to 9
    {50, "Fenk", {10, 5}},      // 5 to 14
    {100, "Huppa98", {20, 5}},  // 5 to 24
};

struct OwnRow {
    int zahlenraum;
    DrawSpan x;
    DrawSpan y;
};

// Multiplication beyond the ranges shared with Morla99.
constexpr OwnRow ownProducts[] = {
    {110, {10, 11}, {4, 2}},     // 11 to 20; 2 to 5
    {200, {10, 11}, {9, 2}},     // 11 to 20; 2 to 10
    {1000, {9, 2, 10}, {9, 2}},  // 20 to 100 in tens; 2 to 10
};

// Division at 1000: the quotient 10 to 80 in tens, the divisor 1 to 9.
constexpr OwnRow quotientsAt1000{1000, {8, 1, 10}, {9, 1}};

std::optional<std::pair<int, int>> drawSums(const TaskRequest& r)
{
    if (r.zahlenraum == 1000) return drawOperands(sumsAt1000, sumsAt1000);
    if (!PrimaryQuizTasks::drawsAsMorla99(r.zahlenraum)) return std::nullopt;
    // The shared rows know a mode "Dromo98" that narrows 100; no button of this edition sets it.
    return WholeNumbers::drawSumOperands(r.zahlenraum, r.spielmodus);
}

std::optional<std::pair<int, int>> drawDifferences(const TaskRequest& r)
{
    // Has to come first: 30, 50 and 100 also pass drawsAsMorla99 and would otherwise get the wider
    // draw.
    for (const auto& row : narrowedDifferences)
        if (row.zahlenraum == r.zahlenraum && r.spielmodus == QLatin1String(row.spielmodus))
            return drawOperands(row.span, row.span);
    if (r.zahlenraum == 1000) return drawOperands(differencesAt1000, differencesAt1000);
    if (!PrimaryQuizTasks::drawsAsMorla99(r.zahlenraum)) return std::nullopt;
    // Takes the draw of the sums but passes no mode, so a narrowing meant for sums cannot affect
    // subtraction.
    return WholeNumbers::drawSumOperands(r.zahlenraum, {});
}

// The pair is quotient and divisor, not the dividend: 80 and 9 stand for 720 : 9 = 80.
std::optional<std::pair<int, int>> drawQuotients(int zahlenraum)
{
    if (zahlenraum == quotientsAt1000.zahlenraum) return drawOperands(quotientsAt1000.x, quotientsAt1000.y);
    if (!PrimaryQuizTasks::drawsAsMorla99(zahlenraum)) return std::nullopt;
    return WholeNumbers::drawQuotientOperands(zahlenraum);
}
}

namespace PrimaryQuizTasks {
bool drawsAsMorla99(int zahlenraum)
{
    return zahlenraum == 10 || zahlenraum == 20 || zahlenraum == 30 || zahlenraum == 50 || zahlenraum == 100;
}

std::optional<std::pair<int, int>> drawProductOperands(int zahlenraum)
{
    if (drawsAsMorla99(zahlenraum)) return WholeNumbers::drawProductOperands(zahlenraum);
    // Consulted only after the shared ranges, so a row for one of those would have no effect here.
    for (const auto& row : ownProducts)
        if (row.zahlenraum == zahlenraum) return drawOperands(row.x, row.y);
    return std::nullopt;
}

std::optional<Equation> next(const TaskRequest& request)
{
    const auto op = WholeNumbers::pickOperation(request.rechenart);
    if (!op) return std::nullopt;
    return make(*op, request);
}

std::optional<Equation> make(Operation op, const TaskRequest& request)
{
    std::optional<std::pair<int, int>> xy;
    switch (op) {
    case Operation::Plus: xy = drawSums(request); break;
    case Operation::Minus: xy = drawDifferences(request); break;
    case Operation::Times: xy = drawProductOperands(request.zahlenraum); break;
    case Operation::Divide: xy = drawQuotients(request.zahlenraum); break;
    case Operation::TimesTableRow: {
        const int row = WholeNumbers::pickTimesTableRow(request.rechenart, request.einmaleinsreihe);
        // Row and factor are plain numbers, so this case always yields a pair, whatever the number
        // range.
        xy = std::pair{row, WholeNumbers::drawTimesTableFactor()};
        break;
    }
    }
    if (!xy) return std::nullopt;
    return resultEquation(op, xy->first, xy->second);
}
}
