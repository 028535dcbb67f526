#pragma once
// An SQLite VFS over another one that reads the database file in pieces of many pages where
// SQLite reads on from where it read last. SQLite asks for one page at a time, and on a share
// each read is a round trip to the server: the first statement of a connection reads the whole
// schema (some 110 pages of trigger text spread over two megabytes of a full catalogue's file).
// Reads here and there (the few pages of a store) still take only what is asked. What a piece
// holds serves SQLite's reads only while nothing can have changed it: from the connection's
// first lock until it gives one up, and until anything is written (or the file's length hinted)
// through it. Between transactions another workstation may write the file, so nothing read
// before is served after. Other files (the rollback journal) pass through unchanged.
#include <QString>

namespace ReadAheadVfs {
// How much one read of the database file takes at most.
constexpr int pieceBytes = 64 * 1024;

// The name of the VFS that reads the database files of `base` ahead (empty: SQLite's default);
// made at its first use.
QString over(const QString& base);
}
