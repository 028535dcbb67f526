#pragma once
// SQLite's unix VFS under another name that counts every call made of it: the opening, deletion
// and look for a file, its full name, and every call on an open file, also those that the unix VFS
// answers without the file system (the sector size, a file control for a PRAGMA). On a share most
// of them are a round trip to the server. Put below the VFSes that the result database puts over
// SQLite's on a share, it counts at most what the share would be asked.
//
//     CountingVfs::install();  db.setSqliteVfs(CountingVfs::name);  CountingVfs::reset();
//     ... CountingVfs::total(), CountingVfs::breakdown()
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <string>

namespace CountingVfs {
inline const char* const name = "zaehlend";

inline std::mutex& mutex()
{
    static std::mutex m;
    return m;
}
inline std::map<std::string, int>& counts()
{
    static std::map<std::string, int> byCall;
    return byCall;
}
inline void note(const char* call)
{
    std::lock_guard lock(mutex());
    ++counts()[call];
}
inline void reset()
{
    std::lock_guard lock(mutex());
    counts().clear();
}
inline int total()
{
    std::lock_guard lock(mutex());
    int n = 0;
    for (const auto& [call, count] : counts()) n += count;
    return n;
}
// "xRead 120, xLock 9, …": what a failed bound shows.
inline QString breakdown()
{
    std::lock_guard lock(mutex());
    QStringList parts;
    for (const auto& [call, count] : counts()) parts << QStringLiteral("%1 %2").arg(QString::fromStdString(call)).arg(count);
    return parts.join(QStringLiteral(", "));
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the unix VFS's file, right behind this struct
};
inline sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
inline sqlite3_vfs* unixVfs() { return sqlite3_vfs_find("unix"); }

inline const sqlite3_io_methods methods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;  // no shared memory, no memory mapping: every read is a call
    m.xClose = [](sqlite3_file* f) { return note("xClose"), real(f)->pMethods->xClose(real(f)); };
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return note("xRead"), real(f)->pMethods->xRead(real(f), b, n, at); };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        return note("xWrite"), real(f)->pMethods->xWrite(real(f), b, n, at);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return note("xTruncate"), real(f)->pMethods->xTruncate(real(f), size); };
    m.xSync = [](sqlite3_file* f, int flags) { return note("xSync"), real(f)->pMethods->xSync(real(f), flags); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return note("xFileSize"), real(f)->pMethods->xFileSize(real(f), size); };
    m.xLock = [](sqlite3_file* f, int level) { return note("xLock"), real(f)->pMethods->xLock(real(f), level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return note("xUnlock"), real(f)->pMethods->xUnlock(real(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return note("xCheckReservedLock"), real(f)->pMethods->xCheckReservedLock(real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return note("xFileControl"), real(f)->pMethods->xFileControl(real(f), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return note("xSectorSize"), real(f)->pMethods->xSectorSize(real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) {
        return note("xDeviceCharacteristics"), real(f)->pMethods->xDeviceCharacteristics(real(f));
    };
    return m;
}();

inline int open(sqlite3_vfs*, const char* path, sqlite3_file* f, int flags, int* outFlags)
{
    note("xOpen");
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    const int rc = unixVfs()->xOpen(unixVfs(), path, file->real, flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &methods;
    return rc;
}

// Registers it (once).
inline void install()
{
    static sqlite3_vfs counting;
    if (sqlite3_vfs_find(name)) return;
    counting = *unixVfs();
    counting.zName = name;
    counting.pNext = nullptr;
    counting.szOsFile = int(sizeof(File)) + unixVfs()->szOsFile;
    counting.xOpen = open;
    counting.xDelete = [](sqlite3_vfs*, const char* path, int syncDir) { return note("xDelete"), unixVfs()->xDelete(unixVfs(), path, syncDir); };
    counting.xAccess = [](sqlite3_vfs*, const char* path, int flags, int* out) {
        return note("xAccess"), unixVfs()->xAccess(unixVfs(), path, flags, out);
    };
    counting.xFullPathname = [](sqlite3_vfs*, const char* path, int n, char* out) {
        return note("xFullPathname"), unixVfs()->xFullPathname(unixVfs(), path, n, out);
    };
    sqlite3_vfs_register(&counting, 0);
}
}
