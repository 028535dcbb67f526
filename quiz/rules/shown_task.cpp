/*
 * Turns a task's numbers and sign into display text, using one number format for operands and
 * result.
 */
#include "quiz/rules/shown_task.h"

#include "common/rules/number_text.h"

QString shownSignText(ShownSign sign)
{
    switch (sign) {
    case ShownSign::Plus: return QStringLiteral("+");
    case ShownSign::Minus: return QStringLiteral("-");
    case ShownSign::Times: return QStringLiteral(".");
    case ShownSign::Divide: return QStringLiteral(":");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

ShownTask makeShownTask(double zahl1, ShownSign sign, double zahl2, double expected)
{
    return {germanNumber(zahl1), sign, germanNumber(zahl2), germanNumber(expected)};
}
