#include "results/store/prefix_match.h"

namespace PrefixMatch {
QString key(const QString& text)
{
    if (text.isEmpty()) return QStringLiteral("");  // never a null value: a stored key is never NULL
    return text.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool matches(const QString& value, const QString& typed) { return key(value).startsWith(key(typed)); }

namespace {
// The smallest text above every text that begins with `prefix` (code-point order, which is the
// byte order of UTF-8 that SQLite compares); empty when there is none.
QString upperBound(const QString& prefix)
{
    QList<uint> points = prefix.toUcs4();
    while (!points.isEmpty()) {
        uint& last = points.last();
        if (last < 0x10FFFF) {
            last = last == 0xD7FF ? 0xE000 : last + 1;  // skip the surrogate range
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
        }
        points.removeLast();
    }
    return {};
}
}

Range range(const QString& typed)
{
    const QString low = key(typed);
    return {low, upperBound(low)};
}

QString sqlCondition(const QString& keyColumn, const QString& typed, QVariantList& binds)
{
    if (typed.isEmpty()) return {};
    const Range r = range(typed);
    binds << r.low;
    if (r.high.isEmpty()) return keyColumn + QStringLiteral(" >= ?");
    binds << r.high;
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(keyColumn);
}
}
