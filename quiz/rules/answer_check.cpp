/*
 * Strips spaces and tabs from an answer before the number helpers read or compare it, and lets
 * AnswerRule choose between that numeric check and an exact text comparison.
 */
#include "quiz/rules/answer_check.h"

#include "common/rules/number_text.h"

namespace {
QString withoutBlanks(const QString& typed)
{
    QString s = typed;
    s.remove(u' ');
    s.remove(u'\t');
    return s;
}
}

std::optional<double> readAnswer(const QString& typed, QChar decimalSeparator)
{
    return readLeadingNumber(withoutBlanks(typed), decimalSeparator);
}

bool isRightAnswer(const QString& typed, double expected, QChar decimalSeparator)
{
    return answerMatches(withoutBlanks(typed), expected, decimalSeparator);
}

bool AnswerRule::isRight(const QString& given, const Task& task) const
{
    // An empty answer never counts as right for a task that carries no expected text; the given
    // text is compared as typed, blanks included.
    if (kind == Kind::ExactText) return !task.expectedText.isEmpty() && given == task.expectedText;
    return isRightAnswer(given, task.expected, decimalSeparator);
}
