// A typed answer as every quiz reads it (blanks anywhere skipped, then the leading number with
// the point or, in the decimal quiz, the comma), judged against a task. Typing the answer the
// program shows for a value is always right.
#include "common/rules/number_text.h"
#include "fuzz/fuzz_support.h"
#include "quiz/rules/answer_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString typed = FuzzWorld::typedText(data, size);
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const AnswerRule rule{AnswerRule::Kind::Number, separator};
        const std::optional<double> value = readAnswer(typed, separator);
        Task task;
        task.expected = value.value_or(7);
        task.expectedText = germanNumber(task.expected);
        if (value && !rule.isRight(typed, task)) __builtin_trap();
        QString shown = task.expectedText;
        shown.replace(u',', separator);
        if (!rule.isRight(shown, task)) __builtin_trap();
    }
    return 0;
}
