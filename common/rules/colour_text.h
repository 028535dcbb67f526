#pragma once
// Colour texts as the settings and the mode table hold them: "&H" followed by hexadecimal digits
// in blue-green-red order, or decimal digits (also blue-green-red). Values from &H80000000 on name
// system colours. An unreadable text falls back to the window colour.
#include <QString>
#include <cstdint>

struct ColourValue {
    enum Kind { Rgb, System, WindowDefault } kind = WindowDefault;
    int red = 0, green = 0, blue = 0;  // Rgb
    quint32 systemIndex = 0;           // System: the low bits of &H800000xx
};

ColourValue parseColourText(const QString& text);
