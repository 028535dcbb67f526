/*
 * Draws two operands for a picked operation and turns them into a task whose numbers and answer
 * are German text. Control runs from next() to make(), which calls draw() to store zahl1_ and
 * zahl2_ and then shown() to arrange them. Levels 101 and 102 take each operand from a table of
 * shapes; other ranges and the times-table rows use the whole-number draws. The operands stay in
 * the object, so draw() has to come before shown().
 */
#include "quiz/rules/decimal_tasks.h"

#include "common/rules/number_text.h"
#include "common/rules/random_source.h"

#include <array>

namespace {
// One shape of an operand: Int(Rnd * count) + base, times `multiplier`, divided by `divisor`
// (a division, not a product with 0.1, so 3 / 10 is the double nearest 0.3).
// A count of 0 draws nothing: the operand is multiplier / divisor.
struct Shape {
    int count;
    int base;
    double multiplier;
    double divisor;

    double value() const
    {
        const double drawn = count > 0 ? Random::draw(count, base) : 1.0;
        // The product comes first and is a whole number, so only the division rounds: 7 drawn with
        // {9, 1, 1, 100} gives 7 * 1 / 100 = 0.07.
        return drawn * multiplier / divisor;
    }
};
using Column = std::array<Shape, 5>;

// A table gives each operand a column of five shapes.
struct Table {
    Column zahl1;
    Column zahl2;
};

// A digit 1..9 in the shapes hundreds, tens, ones, tenths, hundredths.
constexpr Column digitPlaces(int count, int base)
{
    return {{{count, base, 100, 1}, {count, base, 10, 1}, {count, base, 1, 1}, {count, base, 1, 10}, {count, base, 1, 100}}};
}

// The two columns are drawn independently, so tens can meet hundredths, as in 40 + 0.07.
constexpr Table plus101{
    {{{9, 1, 10, 1}, {9, 1, 1, 10}, {9, 1, 1, 1}, {99, 1, 1, 10}, {9, 1, 1, 100}}},
    {{{9, 1, 10, 1}, {99, 1, 1, 10}, {9, 1, 1, 1}, {9, 1, 1, 10}, {9, 1, 1, 100}}}};
// The base moves both ends of a span: {99, 10, 1, 10} draws 10 .. 108 and gives 1.0 .. 10.8.
constexpr Table plus102{
    {{{99, 10, 1, 10}, {9, 10, 1, 10}, {9, 10, 1, 1}, {99, 10, 1, 10}, {999, 10, 1, 100}}},
    {{{9, 10, 10, 1}, {99, 10, 1, 10}, {9, 10, 1, 1}, {9, 10, 1, 10}, {99, 10, 1, 100}}}};
// Subtraction: Zahl1 is the result, the task shows Zahl2 + Zahl1 minus Zahl2.
constexpr Table minus101{
    {{{999, 1, 1, 10}, {9, 1, 1, 10}, {9, 1, 1, 1}, {99, 1, 1, 10}, {999, 1, 1, 100}}},
    {{{9, 1, 10, 1}, {99, 1, 1, 10}, {9, 1, 1, 1}, {9, 1, 1, 10}, {99, 1, 1, 100}}}};
constexpr Table minus102{
    {{{9, 10, 10, 1}, {99, 10, 1, 10}, {9, 10, 1, 1}, {99, 10, 1, 10}, {999, 10, 1, 100}}},
    {{{9, 10, 10, 1}, {99, 10, 1, 10}, {9, 10, 1, 1}, {9, 10, 1, 10}, {9, 10, 1, 100}}}};
constexpr Table mal101{digitPlaces(9, 1), digitPlaces(9, 1)};
// With (9, 5) the drawn number is 5 .. 13, so the tens shape gives 50 .. 130 and the hundredths
// 0.05 .. 0.13.
constexpr Table mal102{digitPlaces(9, 5), digitPlaces(9, 1)};
// Division: Zahl1 is the result, the task shows Zahl2 * Zahl1 divided by Zahl2.
constexpr Column divisors{{{9, 1, 1, 100}, {9, 1, 1, 10}, {9, 2, 1, 1}, {9, 2, 1, 1}, {9, 1, 10, 1}}};
// No divisor can be 0, as each base in that column is at least 1; the ones start at 2, so no task
// divides by 1.
constexpr Table division101{{{{9, 1, 10, 1}, {9, 1, 1, 10}, {9, 1, 1, 1}, {9, 1, 1, 10}, {9, 1, 1, 100}}}, divisors};
constexpr Table division102{digitPlaces(19, 10), divisors};

// Shifting the comma: a number 1..999 with up to three decimals, and a power of ten (no draw).
constexpr Table commaByPowersOfTen{
    {{{999, 1, 1, 1}, {999, 1, 1, 10}, {999, 1, 1, 100}, {999, 1, 1, 1000}, {999, 1, 1, 1000}}},
    {{{0, 0, 10, 1}, {0, 0, 100, 1}, {0, 0, 100, 1}, {0, 0, 1000, 1}, {0, 0, 1000, 1}}}};
// ... and a whole number with the fractions 1/10, 1/100, 1/1000.
constexpr Table commaByFractions{
    {{{999, 1, 1, 1}, {999, 1, 10, 1}, {999, 1, 100, 1}, {999, 1, 1000, 1}, {999, 1, 1000, 1}}},
    {{{0, 0, 1, 10}, {0, 0, 1, 100}, {0, 0, 1, 100}, {0, 0, 1, 1000}, {0, 0, 1, 1000}}}};

// "Lork99" has a comma table for multiplication only. nullptr sends its divisions, and the
// additions and subtractions of every key, to the plain tables of the level.
const Table* commaTable(Operation operation, const QString& spielmodus)
{
    const bool kravo = spielmodus == QLatin1String("Kravo99");
    if (operation == Operation::Times) {
        if (spielmodus == QLatin1String("Lork99") || spielmodus == QLatin1String("Morla99")) return &commaByPowersOfTen;
        if (kravo) return &commaByFractions;
    }
    if (operation == Operation::Divide) {
        // In a division zahl1 is the quotient: 3.75 with 100 is shown as 375 : 100.
        if (spielmodus == QLatin1String("Morla99")) return &commaByPowersOfTen;
        if (kravo) return &commaByFractions;
    }
    return nullptr;
}

// Any range but 102 gets the 101 tables here, so the caller has to test the range first. A
// times-table row yields nullptr.
const Table* decimalTable(Operation operation, int zahlenraum, const QString& spielmodus)
{
    if (zahlenraum == 101) {
        if (const Table* comma = commaTable(operation, spielmodus)) return comma;
    }
    const bool upper = zahlenraum == 102;
    switch (operation) {
    case Operation::Plus: return upper ? &plus102 : &plus101;
    case Operation::Minus: return upper ? &minus102 : &minus101;
    case Operation::Times: return upper ? &mal102 : &mal101;
    case Operation::Divide: return upper ? &division102 : &division101;
    case Operation::TimesTableRow: break;
    }
    return nullptr;
}

// The shape is drawn first, 1 .. 5 less 1 as the index, and then its number unless its count is 0.
// A shape listed twice therefore comes twice as often, such as the factor 1000 in two cases of
// five.
double drawByShape(const Column& column) { return column[static_cast<size_t>(Random::draw(5, 1) - 1)].value(); }

std::optional<std::pair<int, int>> wholeNumberOperands(Operation operation, const TaskRequest& r)
{
    using namespace WholeNumbers;
    switch (operation) {
    case Operation::Plus:
    case Operation::Minus: return drawSumOperands(r.zahlenraum, r.spielmodus);
    case Operation::Times: return drawProductOperands(r.zahlenraum);
    case Operation::Divide: return drawQuotientOperands(r.zahlenraum);
    case Operation::TimesTableRow: {
        // The row is picked before the factor and becomes zahl1_, the left number of the product.
        const int row = pickTimesTableRow(r.rechenart, r.einmaleinsreihe);
        return std::pair{row, drawTimesTableFactor()};
    }
    }
    return std::nullopt;
}
}

Task decimalTask(double first, TaskSign sign, double second, double expected)
{
    Task t;
    t.first = germanNumber(first);
    t.sign = sign;
    t.second = germanNumber(second);
    t.expectedText = germanNumber(expected);
    // Reading the answer back from its text makes it the number that is written: 0.1 + 0.2 is
    // 0.30000000000000004, is written "0,3" and is kept as 0.3. The raw value serves only if the
    // text gives no number.
    t.expected = readLeadingNumber(t.expectedText, u',').value_or(expected);
    return t;
}

std::optional<Task> DecimalTasks::next(const TaskRequest& request)
{
    const auto operation = WholeNumbers::pickOperation(request.rechenart, true);
    // An unknown key ends here before any operand is drawn, so zahl1_ and zahl2_ keep their
    // values.
    if (!operation) return std::nullopt;
    return make(*operation, request);
}

Task DecimalTasks::make(Operation operation, const TaskRequest& request)
{
    draw(operation, request);
    return shown(operation);
}

void DecimalTasks::draw(Operation operation, const TaskRequest& request)
{
    // The times-table test has to stay: decimalTable() returns nullptr for a row task, and the
    // pointer is used unchecked below. Row tasks thus draw whole numbers even at level 101 or 102.
    if (operation != Operation::TimesTableRow && (request.zahlenraum == 101 || request.zahlenraum == 102)) {
        const Table* table = decimalTable(operation, request.zahlenraum, request.spielmodus);
        zahl1_ = drawByShape(table->zahl1);
        zahl2_ = drawByShape(table->zahl2);
        return;
    }
    if (const auto operands = wholeNumberOperands(operation, request)) {
        zahl1_ = operands->first;
        zahl2_ = operands->second;
    }
}

Task DecimalTasks::shown(Operation operation) const
{
    switch (operation) {
    case Operation::Plus: return decimalTask(zahl1_, TaskSign::Plus, zahl2_, zahl1_ + zahl2_);
    // zahl1_ = 2.5 and zahl2_ = 4 show 6,5 minus 4 with the answer 2,5, which is the drawn number
    // itself and not a computed difference.
    case Operation::Minus: return decimalTask(zahl2_ + zahl1_, TaskSign::Minus, zahl2_, zahl1_);
    case Operation::Times:
    case Operation::TimesTableRow: return decimalTask(zahl1_, TaskSign::Times, zahl2_, zahl1_ * zahl2_);
    case Operation::Divide: return decimalTask(zahl2_ * zahl1_, TaskSign::Divide, zahl2_, zahl1_);
    }
    return {};
}
