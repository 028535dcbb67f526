#pragma once
// Numbers as the child sees and types them.
#include <QString>
#include <optional>

// German general number form: decimal comma, no thousands separator, at most 15 significant
// digits, no exponent, no trailing zeros, a 0 before the comma below 1 ("0,3", "37,5", "7").
QString germanNumber(double value);
// At most two decimals (averages).
QString germanAverage(double value);

// A typed answer read like a leading-number reader: blanks skipped, optional sign, digits, one
// decimal separator, an optional exponent; reading stops at the first other character.
// No digit, or a number too large to hold: no value. Never throws.
std::optional<double> readLeadingNumber(const QString& text, QChar decimalSeparator = u'.');

// True when a typed answer equals the expected value (compared as the shown texts, so
// floating-point noise never makes a right answer wrong).
bool answerMatches(const QString& typed, double expected, QChar decimalSeparator = u'.');
