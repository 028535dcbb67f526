#include "common/rules/settings_file.h"

#include "common/rules/plain_file.h"

#include <QSaveFile>

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes (kept as the C1 code points).
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}

namespace SettingsFile {
QString fromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80]) out.append(QChar(kHigh[b - 0x80]));
        else out.append(QChar(b));
    }
    return out;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A character outside the BMP is one character: one '?' for its two halves.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        // U+0080..U+009F have no place in the code page: their bytes stand for other characters.
        char mapped = '?';
        for (int b = 0; b < 32; ++b)
            if (kHigh[b] == u) mapped = static_cast<char>(0x80 + b);
        out.append(mapped);
    }
    return out;
}

QString decodeFileText(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom)) return QString::fromUtf8(bytes.mid(bom.size()));
    return fromWindows1252(bytes);
}

QString firstItem(const QString& line)
{
    int i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
    if (i < line.size() && line[i] == u'"') {
        const int close = line.indexOf(u'"', i + 1);
        return close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    }
    const int comma = line.indexOf(u',', i);
    QString item = comma < 0 ? line.mid(i) : line.mid(i, comma - i);
    while (item.endsWith(u' ') || item.endsWith(u'\t')) item.chop(1);
    return item;
}

bool failed(ReadResult result) { return result == ReadResult::Missing || result == ReadResult::Unreadable; }

ReadResult read(const QString& path, QString& target)
{
    const std::optional<QByteArray> bytes = PlainFile::read(path, 64 * 1024);  // a one-value file; never read a huge one whole
    // Looked at after the failed read: a name that vanished meanwhile is missing by now.
    if (!bytes) return PlainFile::kind(path) == PlainFile::Kind::Missing ? ReadResult::Missing : ReadResult::Unreadable;
    if (bytes->isEmpty()) return ReadResult::Empty;
    QByteArray firstLine = *bytes;
    const int end = firstLine.indexOf('\n');
    if (end >= 0) firstLine.truncate(end);
    if (firstLine.endsWith('\r')) firstLine.chop(1);
    target = firstItem(decodeFileText(firstLine));
    return ReadResult::Value;
}

bool write(const QString& path, const QString& value)
{
    if (!PlainFile::mayReplace(path)) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes = toWindows1252(value);
    bytes.append("\r\n");
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}
