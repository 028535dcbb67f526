#pragma once
// Reading the child's answer. Blanks anywhere are skipped ("1 2" is 12), then the leading number
// is read; reading stops at the first character that cannot continue it ("7,5" is 7 when the
// decimal sign is the point). A text without any digit, or a number too large to hold, is no
// number at all and so a wrong answer.
#include "quiz/rules/task.h"

#include <QChar>
#include <QString>
#include <optional>

std::optional<double> readAnswer(const QString& typed, QChar decimalSeparator = u'.');
bool isRightAnswer(const QString& typed, double expected, QChar decimalSeparator = u'.');

// How a quiz judges the answer it is given.
struct AnswerRule {
    enum class Kind {
        Number,     // the leading number, read with the decimal separator, against the expected value
        ExactText,  // the typed text, or the text of the offer the child chose, exactly the expected text
    };
    Kind kind = Kind::Number;
    QChar decimalSeparator = u'.';  // the decimal quiz reads the comma

    bool isRight(const QString& given, const Task& task) const;
};
