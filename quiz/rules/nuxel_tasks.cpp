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
    const int xyCount = advanced ? 100 : 50, xyBase = advanced ? 30 : 15, aCount = advanced ? 15 : 11;
    NuxelDraws d;
    d.x = Random::draw(xyCount, xyBase);
    d.y = Random::draw(xyCount, xyBase);
    d.a = Random::draw(aCount, 5);
    d.b = Random::draw(7, 4);
    d.o = Random::draw(4, 1);
    return d;
}

ShownTask nuxelShownTask(const QString& rechenart, const NuxelDraws& d)
{
    switch (d.o) {
    case 1: return makeShownTask(d.x, ShownSign::Plus, d.y, d.x + d.y);
    case 2:
        if (isAdvanced(rechenart)) return makeShownTask(d.x, ShownSign::Minus, d.y, d.x - d.y);
        return makeShownTask(d.x + d.y, ShownSign::Minus, d.y, d.x);
    case 3: return makeShownTask(d.a * d.b, ShownSign::Divide, d.b, d.a);
    default: return makeShownTask(d.a, ShownSign::Times, d.b, d.a * d.b);
    }
}

std::optional<ShownTask> nuxelTask(const QString& rechenart)
{
    const auto draws = drawNuxel(rechenart);
    if (!draws) return std::nullopt;
    return nuxelShownTask(rechenart, *draws);
}
