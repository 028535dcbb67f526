#pragma once
// The result file and its folder as the file system shows them, looked at without opening
// anything that could block (a FIFO or a device named like the file) and without writing.
#include <QString>
#include <QtGlobal>

namespace ResultFile {
enum class Kind {
    Missing,      // no file of that name
    Regular,      // a plain file (or a link to one)
    Folder,       // a folder of that name
    Special,      // a FIFO, a device or a socket: never opened
    BrokenLink,   // a symbolic link to nothing: never followed to make a file where it points
    Unreachable,  // the file system did not answer (a share gone away, no rights)
};
struct Info {
    Kind kind = Kind::Missing;
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0;
    int error = 0;  // Unreachable: the system's answer
};
Info inspect(const QString& path);
// Whether an Unreachable file may be there again in a moment: a share client's passing error
// (smbnetfs answers with an I/O error for a while after one of its programs was killed), not
// missing rights.
bool mayComeBack(const Info& info);

// Whether the system can take the name at all: the folder's name too long (as a whole or one of
// its parts), its symbolic links leading round in a circle, or `longestName` (the longest name
// kept beside the file) too long. No wait mends any of these, so they are told at once.
enum class Name { Usable, TooLong, Loop };
Name usability(const QString& folder, const QString& longestName);

// What the first bytes say. Read without blocking; a file that is no plain file is Unreadable.
enum class Content { Empty, Sqlite, Other, Unreadable };
Content content(const QString& path);

// The folder as the file system that holds it: the mounted share, or the local disk under
// the bare mount point once the share is gone.
struct Folder {
    bool exists = false;
    quint64 device = 0;
    qint64 fileSystemType = 0;
};
Folder folder(const QString& path);
// Whether `now` is still the folder that was opened. The same device is; a share mounted
// again (an automounter does that after some idle minutes) gets a new device number but
// keeps its kind of file system; a bare mount point lies on another kind (the local disk).
bool sameFolder(const Folder& opened, const Folder& now);

// SQLite's name for the file: a URI ("file:///…") with its parameters, such as "mode=rw"
// (open, never create) or "vfs=unix-none".
QString sqliteUri(const QString& path, const QString& parameters);
}
