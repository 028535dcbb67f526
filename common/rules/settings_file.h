#pragma once
// One-value settings files (pfad.txt, allgem.txt, Ferien.txt, comment texts, name slots):
// Windows-1252 text (read as UTF-8 after a UTF-8 byte-order mark), the value in the first line
// ended by CR LF.
#include <QByteArray>
#include <QString>

namespace SettingsFile {
enum class ReadResult {
    Missing,     // no entry of that name at all
    Unreadable,  // an entry that gives no text: a folder, FIFO, device or socket, a link to
                 // nowhere, a file without read permission, a read error
    Empty,       // an empty file
    Value,       // the first item was read
};
// Nothing was read (Missing or Unreadable): the caller's failure branch.
bool failed(ReadResult result);

// Reads the first item: leading blanks skipped, up to the first comma or the line end;
// an item that begins with a double quote is taken up to the closing quote, without quotes.
// The target changes only with Value.
ReadResult read(const QString& path, QString& target);

// Replaces the file atomically with the value and CR LF. False when it cannot be written (also
// when the name is no plain file: plain_file.h); the old file then stays whole.
bool write(const QString& path, const QString& value);

// The item rule on one line of text (already decoded).
QString firstItem(const QString& line);

QString fromWindows1252(const QByteArray& bytes);
// Characters outside the code page (U+0080..U+009F and those beyond the BMP too) become one '?'.
QByteArray toWindows1252(const QString& text);
// A file's text: UTF-8 without the mark when it starts with a UTF-8 byte-order mark (an editor
// saved it so), Windows-1252 otherwise.
QString decodeFileText(const QByteArray& bytes);
}
