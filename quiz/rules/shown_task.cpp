#include "quiz/rules/shown_task.h"

#include "common/rules/number_text.h"

QString taskSignText(TaskSign sign)
{
    switch (sign) {
    case TaskSign::Plus: return QStringLiteral("+");
    case TaskSign::Minus: return QStringLiteral("-");
    case TaskSign::Times: return QStringLiteral(".");
    case TaskSign::Divide: return QStringLiteral(":");
    }
    return {};
}

ShownTask makeShownTask(double zahl1, TaskSign sign, double zahl2, double expected)
{
    return {germanNumber(zahl1), sign, germanNumber(zahl2), germanNumber(expected)};
}
