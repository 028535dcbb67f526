// Numbers as the child sees them, held against an independent decimal rounding: the exact
// decimal expansion of each double (worked out with whole-number arithmetic), rounded to 15
// significant digits (an exact tie to the even digit) and written out by hand.
#include "common/rules/number_text.h"

#include <QtTest>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {
// A whole number in base 10^9, least significant limb first.
class BigWhole {
public:
    explicit BigWhole(std::uint64_t value)
    {
        while (value > 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        }
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry > 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // multiply(base) `times` times, in large steps.
    void multiplyPower(std::uint32_t base, int times, std::uint32_t step, int stepTimes)
    {
        for (; times >= stepTimes; times -= stepTimes) multiply(step);
        for (; times > 0; --times) multiply(base);
    }
    std::string decimal() const
    {
        if (limbs_.empty()) return "0";
        std::string out = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string part = std::to_string(*it);
            out += std::string(9 - part.size(), '0') + part;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// |value| exactly as digits d1 d2 d3 ... and the power of ten of d1.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal exactDecimal(double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);  // magnitude = fraction * 2^e
    // A 53-bit whole mantissa: magnitude = mantissa * 2^(e - 53).
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int twos = binaryExponent - 53;
    while (mantissa % 2 == 0 && twos < 0) {
        mantissa /= 2;
        ++twos;
    }
    BigWhole whole(mantissa);
    int pointShift = 0;  // the value is whole / 10^pointShift
    if (twos >= 0) {
        whole.multiplyPower(2, twos, 1u << 29, 29);
    } else {
        // m / 2^k = m * 5^k / 10^k
        whole.multiplyPower(5, -twos, 1'220'703'125u, 13);
        pointShift = -twos;
    }
    ExactDecimal d;
    d.digits = whole.decimal();
    d.exponent = static_cast<int>(d.digits.size()) - 1 - pointShift;
    return d;
}

// Rounds to `significant` digits; a carry out of the first digit moves the exponent.
ExactDecimal roundTo(ExactDecimal d, int significant)
{
    if (static_cast<int>(d.digits.size()) <= significant) return d;
    const std::string rest = d.digits.substr(static_cast<size_t>(significant));
    std::string kept = d.digits.substr(0, static_cast<size_t>(significant));
    const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool up = aboveHalf || (tie && (kept.back() - '0') % 2 == 1);
    if (up) {
        int i = significant - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++d.exponent;
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    d.digits = kept;
    return d;
}

// German plain form: comma, no exponent, no trailing zeros after the comma, "0," below 1.
QString germanText(double value)
{
    if (value == 0) return QStringLiteral("0");
    ExactDecimal d = roundTo(exactDecimal(std::fabs(value)), 15);
    std::string integer, fraction;
    if (d.exponent < 0) {
        integer = "0";
        fraction = std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    } else {
        while (static_cast<int>(d.digits.size()) <= d.exponent) d.digits += '0';
        integer = d.digits.substr(0, static_cast<size_t>(d.exponent + 1));
        fraction = d.digits.substr(static_cast<size_t>(d.exponent + 1));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const std::string text = (value < 0 ? "-" : "") + integer + (fraction.empty() ? "" : "," + fraction);
    return QString::fromStdString(text);
}

double randomDouble(std::mt19937_64& random)
{
    switch (random() % 5) {
    case 0: {  // any finite double
        for (;;) {
            std::uint64_t bits = random();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v)) return v;
        }
    }
    case 1:  // whole numbers up to 19 digits
        return static_cast<double>(random() % 10'000'000'000'000'000'000ull) * (random() % 2 ? 1 : -1);
    case 2:  // a few decimals, as the quiz uses them
        return static_cast<double>(static_cast<std::int64_t>(random() % 20'000'000) - 10'000'000) /
               std::pow(10.0, static_cast<double>(random() % 8));
    case 3: {  // beside a power of ten
        const double power = std::pow(10.0, static_cast<double>(static_cast<int>(random() % 600) - 300));
        double v = power;
        for (int steps = static_cast<int>(random() % 4); steps > 0; --steps) v = std::nextafter(v, 0.0);
        return v;
    }
    default: {  // 15 digits that round up into the next power of ten
        const int exponent = static_cast<int>(random() % 40) - 20;
        return (1.0 - 5e-16 * static_cast<double>(random() % 8)) * std::pow(10.0, exponent);
    }
    }
}
}

class NumberTextReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void referenceKnowsTheRule_data();
    void referenceKnowsTheRule();
    void manyRandomValuesAsTheReference();
    void largestValuesNeverReadAsInfinity();
};

// The reference itself on values whose text is known.
void NumberTextReferenceTest::referenceKnowsTheRule_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("17 digits") << 98765432109876543.0 << "98765432109876500";
    QTest::newRow("just below 1e-4") << 9.99999999999999e-5 << "0,0000999999999999999";
    QTest::newRow("0,1 + 0,2") << (0.1 + 0.2) << "0,3";
    QTest::newRow("exact tie to even") << 100000000000000.5 << "100000000000000";
    QTest::newRow("exact tie up to even") << 100000000000001.5 << "100000000000002";
    QTest::newRow("largest double") << DBL_MAX << "179769313486232" + QString(294, u'0');
    QTest::newRow("smallest subnormal") << -4.9406564584124654e-324 << "-0," + QString(323, u'0') + "494065645841247";
}

void NumberTextReferenceTest::referenceKnowsTheRule()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(germanText(value), text);
    QCOMPARE(germanNumber(value), text);
}

void NumberTextReferenceTest::manyRandomValuesAsTheReference()
{
    std::mt19937_64 random(20261217);
    int mismatches = 0;
    for (int i = 0; i < 50'000; ++i) {
        const double value = randomDouble(random);
        const QString expected = germanText(value);
        const QString shown = germanNumber(value);
        if (shown != expected && ++mismatches <= 5)
            qWarning("%.17g: %s, expected %s", value, qPrintable(shown), qPrintable(expected));
    }
    QCOMPARE(mismatches, 0);
}

// What a child can type near the largest double: a value whose 15 shown digits would lie past
// the largest double is too large (a wrong answer); the rest reads and shows as digits.
void NumberTextReferenceTest::largestValuesNeverReadAsInfinity()
{
    const std::string largestWritten = "179769313486231570000" + std::string(288, '0');
    for (const std::string& typed : {std::string("1.7976931348623157e308"), std::string("-1.7976931348623157e308"),
                                     std::string("1.797693134862316e308"), largestWritten})
        QVERIFY2(!readLeadingNumber(QString::fromStdString(typed)).has_value(), typed.c_str());
    const auto largestShown = readLeadingNumber(QStringLiteral("1.79769313486231e308"));
    QVERIFY(largestShown.has_value());
    QCOMPARE(germanNumber(*largestShown), "179769313486231" + QString(294, u'0'));
    QVERIFY(!germanNumber(DBL_MAX).contains(QStringLiteral("inf")));
    QCOMPARE(germanNumber(INFINITY), QStringLiteral("0"));
    QCOMPARE(germanNumber(NAN), QStringLiteral("0"));
    QCOMPARE(germanAverage(DBL_MAX), germanNumber(DBL_MAX));
    QCOMPARE(germanAverage(-DBL_MAX), germanNumber(-DBL_MAX));
}

QTEST_MAIN(NumberTextReferenceTest)
#include "test_number_text_reference.moc"
