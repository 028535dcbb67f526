#include "common/rules/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int kSignificantDigits = 15;

// A value rounded to 15 significant digits, kept as decimal text: never turned back into a
// double, which could overflow (just below the largest double) or land beside a power of ten.
struct RoundedDecimal {
    bool negative = false;
    std::string digits;  // the significant digits, without trailing zeros; empty for zero
    int exponent = 0;    // the power of ten of the first digit
};

// The C library rounds exactly (an exact tie goes to the even digit). Nothing for inf and NaN.
std::optional<RoundedDecimal> roundedDecimal(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, value);  // "-d.dddde+ddd"
    RoundedDecimal r;
    const char* p = buf;
    if (*p == '-') {
        r.negative = true;
        ++p;
    }
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p != '.') r.digits += *p;
    if (*p == 'e') r.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
    while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
    return r;
}

// Plain digits with a decimal point and no exponent ("-0.000123", "98765432109876500").
std::string plainText(const RoundedDecimal& r)
{
    if (r.digits.empty()) return "0";
    const int count = static_cast<int>(r.digits.size());
    std::string out = r.negative ? "-" : "";
    if (r.exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-r.exponent - 1), '0') + r.digits;
    } else if (r.exponent + 1 >= count) {
        out += r.digits + std::string(static_cast<size_t>(r.exponent + 1 - count), '0');
    } else {
        out += r.digits.substr(0, static_cast<size_t>(r.exponent + 1)) + '.' + r.digits.substr(static_cast<size_t>(r.exponent + 1));
    }
    return out;
}
}

QString germanNumber(double value)
{
    const auto rounded = roundedDecimal(value);
    if (!rounded) return QStringLiteral("0");  // inf and NaN: no number a child could have typed
    QString s = QString::fromStdString(plainText(*rounded));
    s.replace(u'.', u',');
    return s;
}

QString germanAverage(double value)
{
    const double hundredths = std::round(value * 100.0) / 100.0;
    return germanNumber(std::isfinite(hundredths) ? hundredths : value);
}

std::optional<double> readLeadingNumber(const QString& text, QChar decimalSeparator)
{
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    };
    skipBlanks();
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number += static_cast<char>(text[i].unicode());
        ++i;
    }
    bool anyDigit = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        number += static_cast<char>(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == decimalSeparator) {
        number += '.';
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            number += static_cast<char>(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exponent += static_cast<char>(text[j++].unicode());
        bool expDigit = false;
        while (j < n && text[j] >= u'0' && text[j] <= u'9') {
            exponent += static_cast<char>(text[j++].unicode());
            expDigit = true;
        }
        if (expDigit) number += exponent;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // Too large to hold: also a value that the shown 15 digits would round past the largest double.
    if (!std::isfinite(value)) return std::nullopt;
    const auto rounded = roundedDecimal(value);
    if (!std::isfinite(std::strtod(plainText(*rounded).c_str(), nullptr))) return std::nullopt;
    return value;
}

bool answerMatches(const QString& typed, double expected, QChar decimalSeparator)
{
    const auto value = readLeadingNumber(typed, decimalSeparator);
    if (!value) return false;
    return germanNumber(*value) == germanNumber(expected);
}
