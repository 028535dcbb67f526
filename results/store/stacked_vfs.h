#pragma once
// The program's own SQLite VFSes each lie over another one (SQLite's, or a test's): the same VFS
// with its files opened its own way. Each is registered once for each VFS below, by name.
#include <QString>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace StackedVfs {
// The name of the VFS "<base><suffix>" over `base` (empty: SQLite's default), registered at its
// first use: `base` itself, but each file with `fileBytes` of its own in front of the file of the
// VFS below, pAppData the VFS below, and whatever `adapt` changes (at least xOpen). `base`
// unchanged where SQLite knows no VFS of that name.
QString over(const QString& base, const std::string& suffix, int fileBytes, const std::function<void(sqlite3_vfs&)>& adapt);

// The VFS below one registered by over().
inline sqlite3_vfs* below(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
}
