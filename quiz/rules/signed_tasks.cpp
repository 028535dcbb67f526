#include "quiz/rules/signed_tasks.h"

#include "quiz/rules/draw_span.h"

namespace {
// The operand draws by range, the same on all four screens (frmRechnenMinus3 is opened with
// every range but 30).
struct SignedRow {
    int zahlenraum;
    DrawSpan sum;       // plus, minus: x, then y
    DrawSpan factorA;   // mal: first a
    DrawSpan factorB;   // then b
    DrawSpan quotient;  // division: first q
    DrawSpan divisor;   // then d
};

constexpr SignedRow signedRows[] = {
    //          sum          a           b           q           d
    {10,  {10, -4},   {7, -3},   {7, -3},   {7, -3},   {3, 1}},
    {20,  {20, -9},   {9, -4},   {11, -5},  {9, -4},   {5, 1}},
    {30,  {30, -14},  {12, -5},  {12, -6},  {12, -5},  {5, 1}},
    {50,  {50, -24},  {15, -7},  {15, -7},  {15, -7},  {7, 1}},
    {100, {100, -49}, {21, -10}, {21, -10}, {21, -10}, {10, 1}},
    {200, {200, -99}, {29, -14}, {29, -14}, {29, -14}, {14, 1}},
};

// A drawn 0 that would leave the child's number open (a shown factor 0) or the task without an
// answer (0 : [?] = d) is replaced. `first` names x (else y).
struct ZeroRule {
    SignedLayout layout;
    Operation op;
    bool first;
    int replacement;
};

constexpr ZeroRule zeroRules[] = {
    {SignedLayout::frmRechnenMinus1, Operation::Times, false, 5},  // b, the shown factor
    {SignedLayout::frmRechnenMinus2, Operation::Times, true, 5},   // a, the shown factor
    {SignedLayout::frmRechnenMinus3, Operation::Times, true, 5},   // a, the shown factor
    {SignedLayout::frmRechnenMinus3, Operation::Divide, true, 2},  // q, the child's divisor
};

const SignedRow* rowFor(int zahlenraum)
{
    for (const auto& row : signedRows)
        if (row.zahlenraum == zahlenraum) return &row;
    return nullptr;
}

void applyZeroRules(SignedLayout layout, Operation op, int& x, int& y)
{
    for (const auto& rule : zeroRules) {
        int& drawn = rule.first ? x : y;
        if (rule.layout == layout && rule.op == op && drawn == 0) drawn = rule.replacement;
    }
}
}

namespace SignedTasks {
std::optional<Equation> next(SignedLayout layout, const TaskRequest& request)
{
    const auto op = WholeNumbers::pickOperation(request.rechenart);
    if (!op) return std::nullopt;
    return make(layout, *op, request.zahlenraum);
}

std::optional<Equation> make(SignedLayout layout, Operation op, int zahlenraum)
{
    const SignedRow* row = rowFor(zahlenraum);
    if (!row) return std::nullopt;
    std::pair<int, int> xy;
    switch (op) {
    case Operation::Plus:
    case Operation::Minus: xy = drawOperands(row->sum, row->sum); break;
    case Operation::Times: xy = drawOperands(row->factorA, row->factorB); break;
    case Operation::Divide: xy = drawOperands(row->quotient, row->divisor); break;
    case Operation::TimesTableRow: return std::nullopt;
    }
    applyZeroRules(layout, op, xy.first, xy.second);
    return equation(layout, op, xy.first, xy.second);
}

Equation equation(SignedLayout layout, Operation op, int x, int y)
{
    switch (layout) {
    case SignedLayout::frmRechnenMinus:
    case SignedLayout::frmRechnenMinus1: return resultEquation(op, x, y);
    case SignedLayout::frmRechnenMinus2:
        // frmEinsetzen3's equations with the result on the left; the division asks the dividend
        // of q = [?] : d.
        if (op == Operation::Divide) return resultEquation(op, x, y);
        return fillInEquation(FillInLayout::frmEinsetzen3, op, x, y);
    case SignedLayout::frmRechnenMinus3: return fillInEquation(FillInLayout::frmEinsetzen2, op, x, y);
    }
    return {};
}
}
