#include "quiz/rules/decimal_tasks.h"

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

constexpr Table plus101{
    {{{9, 1, 10, 1}, {9, 1, 1, 10}, {9, 1, 1, 1}, {99, 1, 1, 10}, {9, 1, 1, 100}}},
    {{{9, 1, 10, 1}, {99, 1, 1, 10}, {9, 1, 1, 1}, {9, 1, 1, 10}, {9, 1, 1, 100}}}};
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
constexpr Table mal102{digitPlaces(9, 5), digitPlaces(9, 1)};
// Division: Zahl1 is the result, the task shows Zahl2 * Zahl1 divided by Zahl2.
constexpr Column divisors{{{9, 1, 1, 100}, {9, 1, 1, 10}, {9, 2, 1, 1}, {9, 2, 1, 1}, {9, 1, 10, 1}}};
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

const Table* commaTable(DecimalOperation operation, const QString& spielmodus)
{
    const bool kravo = spielmodus == QLatin1String("Kravo99");
    if (operation == DecimalOperation::Mal) {
        if (spielmodus == QLatin1String("Lork99") || spielmodus == QLatin1String("Morla99")) return &commaByPowersOfTen;
        if (kravo) return &commaByFractions;
    }
    if (operation == DecimalOperation::Division) {
        if (spielmodus == QLatin1String("Morla99")) return &commaByPowersOfTen;
        if (kravo) return &commaByFractions;
    }
    return nullptr;
}

const Table* decimalTable(DecimalOperation operation, int zahlenraum, const QString& spielmodus)
{
    if (zahlenraum == 101) {
        if (const Table* comma = commaTable(operation, spielmodus)) return comma;
    }
    const bool upper = zahlenraum == 102;
    switch (operation) {
    case DecimalOperation::Plus: return upper ? &plus102 : &plus101;
    case DecimalOperation::Minus: return upper ? &minus102 : &minus101;
    case DecimalOperation::Mal: return upper ? &mal102 : &mal101;
    case DecimalOperation::Division: return upper ? &division102 : &division101;
    }
    return nullptr;
}

double drawByShape(const Column& column) { return column[static_cast<size_t>(Random::draw(5, 1) - 1)].value(); }

bool isWholeNumberRange(int zahlenraum, DecimalOperation operation)
{
    switch (zahlenraum) {
    case 10: case 20: case 30: case 50: case 100: case 200: return true;
    case 400: return operation == DecimalOperation::Mal;
    default: return false;
    }
}
}

void DecimalTasks::setWholeNumberDraws(WholeNumberDraw wholeNumbers, TimesTableDraw timesTable)
{
    wholeNumbers_ = std::move(wholeNumbers);
    timesTable_ = std::move(timesTable);
}

std::optional<ShownTask> DecimalTasks::next(const QString& rechenart, int zahlenraum, const QString& spielmodus)
{
    auto task = [&](DecimalOperation op) { return make(op, zahlenraum, spielmodus); };
    if (rechenart == QLatin1String("Plus")) return task(DecimalOperation::Plus);
    if (rechenart == QLatin1String("Minus")) return task(DecimalOperation::Minus);
    if (rechenart == QLatin1String("PlusMinus"))
        return task(Random::draw(2, 1) == 1 ? DecimalOperation::Plus : DecimalOperation::Minus);
    if (rechenart == QLatin1String("MalDivision"))
        return task(Random::draw(2, 1) == 1 ? DecimalOperation::Division : DecimalOperation::Mal);
    if (rechenart == QLatin1String("Mal")) return task(DecimalOperation::Mal);
    if (rechenart == QLatin1String("Division")) return task(DecimalOperation::Division);
    if (rechenart == QLatin1String("AlleVier")) {
        static constexpr DecimalOperation four[] = {DecimalOperation::Plus, DecimalOperation::Minus,
                                                    DecimalOperation::Mal, DecimalOperation::Division};
        return task(four[Random::draw(4, 1) - 1]);
    }
    if (rechenart == QLatin1String("Einmaleinsreihen") || rechenart == QLatin1String("SiebenundNeunerReihe")
        || rechenart == QLatin1String("SechserbisNeunerReihe")) {
        // The row first, then the times sign and the factor: Zahl1 is the row.
        if (timesTable_) {
            if (const Operands factors = timesTable_(rechenart)) {
                zahl1_ = factors->first;
                zahl2_ = factors->second;
            }
        }
        return shown(DecimalOperation::Mal);
    }
    return std::nullopt;
}

ShownTask DecimalTasks::make(DecimalOperation operation, int zahlenraum, const QString& spielmodus)
{
    draw(operation, zahlenraum, spielmodus);
    return shown(operation);
}

void DecimalTasks::draw(DecimalOperation operation, int zahlenraum, const QString& spielmodus)
{
    if (zahlenraum == 101 || zahlenraum == 102) {
        const Table* table = decimalTable(operation, zahlenraum, spielmodus);
        zahl1_ = drawByShape(table->zahl1);
        zahl2_ = drawByShape(table->zahl2);
        return;
    }
    if (isWholeNumberRange(zahlenraum, operation) && wholeNumbers_) {
        if (const Operands operands = wholeNumbers_(operation, zahlenraum, spielmodus)) {
            zahl1_ = operands->first;
            zahl2_ = operands->second;
        }
    }
}

ShownTask DecimalTasks::shown(DecimalOperation operation) const
{
    switch (operation) {
    case DecimalOperation::Plus: return makeShownTask(zahl1_, ShownSign::Plus, zahl2_, zahl1_ + zahl2_);
    case DecimalOperation::Minus: return makeShownTask(zahl2_ + zahl1_, ShownSign::Minus, zahl2_, zahl1_);
    case DecimalOperation::Mal: return makeShownTask(zahl1_, ShownSign::Times, zahl2_, zahl1_ * zahl2_);
    case DecimalOperation::Division: return makeShownTask(zahl2_ * zahl1_, ShownSign::Divide, zahl2_, zahl1_);
    }
    return {};
}
