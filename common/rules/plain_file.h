#pragma once
// The small files of the working folder (settings, name slots, shortcut, test-pilot, birthday,
// credits and contact files) are read and written only while they are plain files. A FIFO in
// their place would block the program for good, a device (a link to /dev/zero) never ends, a
// folder or a link to nowhere holds nothing: such a name gives no text for reading (most readers
// take it as a missing file; `kind` tells the two apart) and counts as a file that cannot be
// written for writing, with the messages those already have. Nothing is opened before its kind
// is known, and a read never waits (O_NONBLOCK).
#include <QByteArray>
#include <QString>
#include <optional>

namespace PlainFile {
enum class Kind {
    Missing,  // no entry of that name
    Plain,    // a plain file, or a link to one
    Other,    // a folder, FIFO, device or socket, a link to nowhere or in a loop, an unreachable name
};
Kind kind(const QString& path);

// At most `maxBytes` of the file from its start; nothing when it is no plain file or cannot be read.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes);

// Whether a new text may replace the file: it is missing or a plain file. A link to nowhere
// would create a file wherever it points, so it is refused too.
bool mayReplace(const QString& path);
}
