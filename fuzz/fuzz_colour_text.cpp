// Colour texts as the settings and the mode table hold them ("&H" hexadecimal or decimal, in
// blue-green-red order; system colours from &H80000000 on).
#include "common/rules/colour_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ColourValue c = parseColourText(FuzzWorld::typedText(data, size));
    const auto channel = [](int v) { return v >= 0 && v <= 255; };
    if (c.kind == ColourValue::Rgb && !(channel(c.red) && channel(c.green) && channel(c.blue))) __builtin_trap();
    if (c.kind == ColourValue::System && c.systemIndex > 0xFF) __builtin_trap();
    return 0;
}
