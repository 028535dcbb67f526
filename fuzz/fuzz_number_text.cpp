// German number text: the leading-number reader, and the shown form of what it read. The shown
// form has no exponent and no point, and read back it shows the same.
#include "common/rules/number_text.h"
#include "fuzz/fuzz_support.h"

namespace {
void checkShown(double value)
{
    for (const QString& shown : {germanNumber(value), germanAverage(value)}) {
        if (shown.contains(u'e') || shown.contains(u'E') || shown.contains(u'.')) __builtin_trap();
        const std::optional<double> back = readLeadingNumber(shown, u',');
        if (!back || germanNumber(*back) != shown) __builtin_trap();
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzWorld::typedText(data, size);
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const std::optional<double> value = readLeadingNumber(text, separator);
        if (!value) continue;
        checkShown(*value);
        if (!answerMatches(text, *value, separator)) __builtin_trap();
    }
    return 0;
}
