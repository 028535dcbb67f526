/*
 * Makes whole-number tasks in two steps: the operation key picks an Operation, then the number
 * range picks the spans from which the operands are drawn. ResultEquations::next joins both and
 * builds subtraction and division backwards from the drawn result, so a difference is never
 * negative and a division leaves no remainder. The operand draws reseed the random source before
 * their first draw, pickOperation does not. An unknown key or range travels up as an empty
 * optional.
 */
#include "quiz/rules/whole_number_tasks.h"

#include "common/rules/random_source.h"

QString signText(TaskSign sign)
{
    switch (sign) {
    case TaskSign::Plus: return QStringLiteral("+");
    case TaskSign::Minus: return QStringLiteral("-");
    case TaskSign::Divide: return QStringLiteral(":");
    case TaskSign::Times: return QStringLiteral(".");
    }
    return {};
}

namespace {
// A draw lo..hi is Int(Rnd * count) + lo.
struct Span {
    // The range runs from lo to lo + count - 1: {20, 5} gives 5 to 24.
    int count;
    int lo;
    int draw() const { return Random::draw(count, lo); }
};

struct ProductRow {
    int zahlenraum;
    Span a;
    Span b;
};

// The rows of multiplication, also used by division (quotient from a, divisor from b).
constexpr ProductRow productRows[] = {
    {10, {3, 1}, {3, 1}},   {20, {4, 1}, {5, 1}},    {30, {5, 1}, {6, 1}},
    {50, {7, 1}, {7, 1}},   {100, {9, 2}, {9, 2}},   {200, {13, 2}, {13, 2}},
};

const ProductRow* productRow(int zahlenraum)
{
    for (const auto& row : productRows)
        if (row.zahlenraum == zahlenraum) return &row;
    return nullptr;
}
}

namespace WholeNumbers {
std::optional<Operation> pickOperation(const QString& rechenart, bool withMalDivision)
{
    if (rechenart == QStringLiteral("Plus")) return Operation::Plus;
    if (rechenart == QStringLiteral("Minus")) return Operation::Minus;
    if (rechenart == QStringLiteral("PlusMinus")) return Random::draw(2, 1) == 1 ? Operation::Plus : Operation::Minus;
    // Without the flag this key matches nothing further down and gives no operation.
    if (withMalDivision && rechenart == QStringLiteral("MalDivision"))
        return Random::draw(2, 1) == 1 ? Operation::Divide : Operation::Times;
    if (rechenart == QStringLiteral("Mal")) return Operation::Times;
    if (rechenart == QStringLiteral("Division")) return Operation::Divide;
    if (rechenart == QStringLiteral("AlleVier")) {
        static constexpr Operation four[] = {Operation::Plus, Operation::Minus, Operation::Times, Operation::Divide};
        // The draw gives 1 to 4, hence the -1 for the index; the array's order decides which
        // number means which operation.
        return four[Random::draw(4, 1) - 1];
    }
    if (rechenart == QStringLiteral("Einmaleinsreihen") || rechenart == QStringLiteral("SiebenundNeunerReihe") ||
        rechenart == QStringLiteral("SechserbisNeunerReihe"))
        return Operation::TimesTableRow;
    return std::nullopt;
}

int pickTimesTableRow(const QString& rechenart, int einmaleinsreihe)
{
    Random::reseed();
    if (rechenart == QStringLiteral("SiebenundNeunerReihe")) return Random::draw(2, 1) == 1 ? 7 : 9;
    // 1 to 4 plus 5 gives the rows 6 to 9.
    if (rechenart == QStringLiteral("SechserbisNeunerReihe")) return Random::draw(4, 1) + 5;
    return einmaleinsreihe;
}

int drawTimesTableFactor()
{
    Random::reseed();
    return Random::draw(10, 1);
}

std::optional<std::pair<int, int>> drawSumOperands(int zahlenraum, const QString& spielmodus)
{
    Span span{0, 0};
    switch (zahlenraum) {
    case 10: span = {5, 1}; break;
    case 20: span = {10, 1}; break;
    case 30: span = {15, 1}; break;
    case 50: span = {25, 1}; break;
    case 100: span = spielmodus == QStringLiteral("Dromo98") ? Span{20, 5} : Span{50, 5}; break;
    case 200: span = {100, 10}; break;
    default: return std::nullopt;
    }
    Random::reseed();
    // Two separate statements fix the order of the draws; as arguments of one call they could run
    // in either order.
    const int x = span.draw();
    const int y = span.draw();
    return std::pair{x, y};
}

std::optional<std::pair<int, int>> drawProductOperands(int zahlenraum)
{
    if (zahlenraum == 400) {  // the large times table
        Random::reseed();
        // One draw of two picks the kind of task: 2 to 20 times 2 to 10, or the square of a number
        // from 2 to 20.
        if (Random::draw(2, 1) == 1) {
            Random::reseed();
            const int a = Random::draw(19, 2);
            const int b = Random::draw(9, 2);
            return std::pair{a, b};
        }
        const int a = Random::draw(19, 2);
        return std::pair{a, a};
    }
    const ProductRow* row = productRow(zahlenraum);
    if (!row) return std::nullopt;
    Random::reseed();
    const int a = row->a.draw();
    const int b = row->b.draw();
    return std::pair{a, b};
}

std::optional<std::pair<int, int>> drawQuotientOperands(int zahlenraum)
{
    // The range 400 must be stopped here, since drawProductOperands would answer it from the large
    // times table.
    if (zahlenraum == 400) return std::nullopt;
    return drawProductOperands(zahlenraum);
}
}

std::optional<Equation> ResultEquations::next(const TaskRequest& r)
{
    using namespace WholeNumbers;
    const auto op = pickOperation(r.rechenart);
    if (!op) return std::nullopt;
    switch (*op) {
    case Operation::Plus:
        // When the draw is empty, the break leads to the empty return below the switch.
        if (auto xy = drawSumOperands(r.zahlenraum, r.spielmodus))
            return Equation{xy->first, TaskSign::Plus, xy->second, xy->first + xy->second};
        break;
    case Operation::Minus:
        // The pair holds the result and the number taken away: 7 and 4 become 11 - 4 = 7.
        if (auto ab = drawSumOperands(r.zahlenraum, r.spielmodus))
            return Equation{ab->first + ab->second, TaskSign::Minus, ab->second, ab->first};
        break;
    case Operation::Times:
        if (auto ab = drawProductOperands(r.zahlenraum))
            return Equation{ab->first, TaskSign::Times, ab->second, static_cast<long long>(ab->first) * ab->second};
        break;
    case Operation::Divide:
        // Quotient 3 and divisor 2 become 6 : 2 = 3; the divisor spans start at 1 or 2, so it is
        // never 0.
        if (auto qd = drawQuotientOperands(r.zahlenraum))
            return Equation{static_cast<long long>(qd->first) * qd->second, TaskSign::Divide, qd->second, qd->first};
        break;
    // The number range plays no part here, so this case always yields an equation.
    case Operation::TimesTableRow: {
        const int a = pickTimesTableRow(r.rechenart, r.einmaleinsreihe);
        const int b = drawTimesTableFactor();
        return Equation{a, TaskSign::Times, b, static_cast<long long>(a) * b};
    }
    }
    return std::nullopt;
}

ResultTasks::ResultTasks() : RowTasks(std::make_shared<ResultEquations>(), TaskRow{}) {}
