#pragma once
// A failure of the SQLite engine as the program reports it: a German sentence for the child or
// the teacher, while the engine's own text goes to the log (standard error), never into the
// message.
#include <QString>

class QSqlError;

namespace SqliteFailure {
QString germanReason(const QSqlError& error);
// The reason when another workstation holds the file longer than the call waits.
QString busyReason();
// Another workstation holds the file (SQLITE_BUSY, SQLITE_LOCKED).
bool isBusy(const QSqlError& error);
// The share failed to read or write for a moment (an I/O error such as a journal that could not
// be deleted, a file that could not be opened): worth another try within the wait.
bool isTransient(const QSqlError& error);
// The file read as damaged (SQLITE_CORRUPT, SQLITE_NOTADB). Through a share client that showed
// an old length of a file another workstation just made longer, a sound file reads so too.
bool isCorrupt(const QSqlError& error);
}
