#pragma once
// One task as a quiz shows it: the first number, the sign, the second number (shown followed by
// " ="), and the expected result kept as text. The answer is checked against that text, so the
// child is asked exactly what is on screen, without floating-point noise.
#include <QString>

enum class ShownSign { Plus, Minus, Times, Divide };

// "+", "-", ":" and, for multiplication, the raised dot "." of the quiz font.
QString shownSignText(ShownSign sign);

struct ShownTask {
    QString zahl1;
    ShownSign sign = ShownSign::Plus;
    QString zahl2;
    QString expectedText;

    bool operator==(const ShownTask&) const = default;
};

// Writes the numbers in the German general number form (decimal comma, at most 15 significant
// digits, no exponent, no trailing zeros).
ShownTask makeShownTask(double zahl1, ShownSign sign, double zahl2, double expected);
