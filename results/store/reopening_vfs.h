#pragma once
// An SQLite VFS over another one that closes the database file whenever its connection lets go
// of its last lock, and opens it anew when the connection takes a lock again. On a share this is
// close-to-open for every transaction: the client reads the file as it is now, never pages it
// cached before another workstation wrote, while the connection stays, with its parsed schema
// and prepared statements. Opening a connection anew for each call would read and parse the
// whole schema every time (hundreds of kilobytes of trigger text over the network).
// SQLite itself notices what another workstation changed (the file's change counter on its
// first page) and forgets its own cached pages then; a changed schema is parsed again.
// The rollback journal's writes are gathered until SQLite syncs or reads it, and written in one
// go: a client that writes through (smbnetfs) takes a round trip for each of the hundreds of
// small writes of a transaction. Other files pass through unchanged.
//
// A connection that names "durchschreiben=1" (a share) has the writes of its database file held
// back as well, and what is handed over synced before the call that hands it over returns: nothing
// lies written but unsent in the share client while SQLite goes on (see reopening_vfs.cpp). A
// hand-over that fails fails the transaction: every later call on the file gives its error until
// the transaction ends, and SQLite rolls back with its journal.
//
// A connection may name a WriteGuard: then every change of the database file and its journal
// (write, truncate, sync, delete, and SQLite's own rollback) first asks it, and a change it
// refuses fails without reaching the file. The result database refuses once its lock on the
// share may have been broken: a workstation that froze in the middle of a commit and wakes up
// after another one broke its lock and stored rows writes nothing over them.
#include <QString>

struct sqlite3;

namespace ReopeningVfs {
class WriteGuard {
public:
    virtual ~WriteGuard() = default;
    // Asked right before each change of the file or its journal, in the thread that changes it.
    virtual bool mayWrite() = 0;
    // A commit has written its first page of the file itself (its journal is on the disk).
    virtual void firstPageWritten() {}
};

// The URI parameter ("schutz=<n>") that puts the files a connection opens under `guard`; the
// guard is known until forget().
QString guardParameter(WriteGuard& guard);
void forget(WriteGuard& guard);

// The name of the VFS that reopens the files of `base` (empty: SQLite's default); made at its
// first use.
QString over(const QString& base);

// Whether the connection `db` holds its database file open now (on the VFS above; false
// otherwise). Between two transactions it must not.
bool holdsFileOpen(sqlite3* db);
}
