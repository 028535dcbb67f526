#pragma once
// One-value settings files (pfad.txt, allgem.txt, Ferien.txt, comment texts, name slots):
// Windows-1252 text, the value in the first line ended by CR LF.
#include <QByteArray>
#include <QString>

namespace SettingsFile {
enum class ReadResult { Failed, Empty, Value };

// Reads the first item: leading blanks skipped, up to the first comma or the line end;
// an item that begins with a double quote is taken up to the closing quote, without quotes.
// Failed (missing, unreadable): target unchanged. Empty file: target unchanged.
ReadResult read(const QString& path, QString& target);

// Replaces the file atomically with the value and CR LF. False when it cannot be written;
// the old file then stays whole.
bool write(const QString& path, const QString& value);

// The item rule on one line of text (already decoded).
QString firstItem(const QString& line);

QString fromWindows1252(const QByteArray& bytes);
QByteArray toWindows1252(const QString& text);  // characters outside the code page become '?'
}
