/*
 * Reads a colour number and sorts it by range into system colour, RGB or the default.
 */
#include "common/rules/colour_text.h"

ColourValue parseColourText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qulonglong value = 0;
    if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        QString digits = t.mid(2);
        if (digits.endsWith(u'&')) digits.chop(1);
        value = digits.toULongLong(&ok, 16);
    } else {
        value = t.toULongLong(&ok, 10);
    }
    if (!ok || value > 0xFFFFFFFFull) return {};
    ColourValue c;
    if (value >= 0x80000000ull) {
        c.kind = ColourValue::System;
        c.systemIndex = static_cast<quint32>(value & 0xFFu);
        return c;
    }
    // What lies between &HFFFFFF and &H80000000 is neither kind and falls to the default.
    if (value > 0xFFFFFFull) return {};
    c.kind = ColourValue::Rgb;
    // The lowest byte is red: &H0080FF& gives red 255, green 128, blue 0.
    c.red = static_cast<int>(value & 0xFF);
    c.green = static_cast<int>((value >> 8) & 0xFF);
    c.blue = static_cast<int>((value >> 16) & 0xFF);
    return c;
}
