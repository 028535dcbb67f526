/*
 * Makes Nuxel's equations in two steps, so that chance and arithmetic stay apart: drawNuxel() does
 * all the drawing, and nuxelEquation() turns the numbers into an equation without any randomness.
 * NuxelEquations joins the two for the row-based tasks.
 */
#include "quiz/rules/nuxel_tasks.h"

#include "common/rules/random_source.h"

namespace {
bool isAdvanced(const QString& rechenart) { return rechenart == QLatin1String("Fortgeschritten"); }
}

std::optional<NuxelDraws> drawNuxel(const QString& rechenart)
{
    // The levels differ in the ranges of x and y (15..64 or 30..129) and of a (5..15 or 5..19).
    const bool advanced = isAdvanced(rechenart);
    if (!advanced && rechenart != QLatin1String("Nuxel98")) return std::nullopt;
    // The draw takes a count and a lowest value: 50 from 15 gives 15 to 64, 100 from 30 gives 30
    // to 129.
    const int xyCount = advanced ? 100 : 50, xyBase = advanced ? 30 : 15, aCount = advanced ? 15 : 11;
    Random::reseed();
    NuxelDraws d;
    d.x = Random::draw(xyCount, xyBase);
    d.y = Random::draw(xyCount, xyBase);
    d.a = Random::draw(aCount, 5);
    d.b = Random::draw(7, 4);
    d.o = Random::draw(4, 1);
    return d;
}

Equation nuxelEquation(const QString& rechenart, const NuxelDraws& d)
{
    switch (d.o) {
    case 1: return {d.x, TaskSign::Plus, d.y, d.x + d.y};
    case 2:
        // With x = 30 and y = 129 this asks 30 - 129 = -99, while the other level turns x = 20 and
        // y = 30 into 50 - 30 = 20.
        if (isAdvanced(rechenart)) return {d.x, TaskSign::Minus, d.y, d.x - d.y};
        return {d.x + d.y, TaskSign::Minus, d.y, d.x};
    // The dividend is built as a product, so the division comes out even: a = 7 and b = 4 give 28
    // : 4 = 7.
    case 3: return {d.a * d.b, TaskSign::Divide, d.b, d.a};
    default: return {d.a, TaskSign::Times, d.b, d.a * d.b};
    }
}

std::optional<Equation> NuxelEquations::next(const TaskRequest& request)
{
    const auto draws = drawNuxel(request.rechenart);
    if (!draws) return std::nullopt;
    return nuxelEquation(request.rechenart, *draws);
}

NuxelTasks::NuxelTasks() : RowTasks(std::make_shared<NuxelEquations>(), TaskRow{}) {}
