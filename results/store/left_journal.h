#pragma once
// A rollback journal left beside the result file: a workstation died (or froze and its lock was
// broken) in the middle of a commit, and the next one to read the file puts back what it had
// begun to change. After a big transaction (the keys of a million rows) that takes many seconds,
// which the person sees: the wait cursor at once and the window with its bar a moment later.
#include <QString>

namespace LeftJournal {
// Whether a journal of a commit that had begun lies beside the file at `path`.
bool liesBeside(const QString& path);
// Opens the file named by `uri` (its VFS and guard as the result database opens it) on a
// connection of its own in a thread, so that SQLite rolls the journal back there, while this
// thread keeps the wait shown. Waits for SQLite's lock on the file at most `lockWaitMs`. Whatever
// fails here fails again, with its reason, on the result database's own connection.
void rollBackShown(const QString& uri, int lockWaitMs);
}
