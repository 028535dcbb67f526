#include "common/rules/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
QString stripZeros(QString s)
{
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
}

QString plainDigits(double value, int significant)
{
    if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
    // Round to the wanted significant digits first, then write without exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
    const double rounded = std::strtod(buf, nullptr);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = std::max(0, significant - 1 - exponent);
    std::string out(400, '\0');
    const int n = std::snprintf(out.data(), out.size(), "%.*f", std::min(decimals, 340), rounded);
    out.resize(static_cast<size_t>(std::max(n, 0)));
    QString s = stripZeros(QString::fromStdString(out));
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    return s;
}
}

QString germanNumber(double value)
{
    QString s = plainDigits(value, 15);
    s.replace(u'.', u',');
    return s;
}

QString germanAverage(double value)
{
    QString s = QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
    s = stripZeros(s);
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    s.replace(u'.', u',');
    return s;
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
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool answerMatches(const QString& typed, double expected, QChar decimalSeparator)
{
    const auto value = readLeadingNumber(typed, decimalSeparator);
    if (!value) return false;
    return germanNumber(*value) == germanNumber(expected);
}
