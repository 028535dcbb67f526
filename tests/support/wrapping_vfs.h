#pragma once
// SQLite's unix VFS under another name, for tests that watch or disturb what reaches a file: its
// files pass every call through to unix's, except those the test's methods replace.
//
//     sqlite3_io_methods m = WrappingVfs::passingThrough();
//     m.xWrite = ...;  // WrappingVfs::real(f): unix's file; WrappingVfs::openedAs(f): its open flags
//     WrappingVfs::install("name", m);
#include <sqlite3.h>

#include <utility>

namespace WrappingVfs {
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // unix's file, right behind this struct
    int flags;           // as SQLite opened it (SQLITE_OPEN_MAIN_DB, SQLITE_OPEN_MAIN_JOURNAL ...)
};
inline sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
inline int openedAs(sqlite3_file* f) { return reinterpret_cast<File*>(f)->flags; }

// Version 1: no shared memory and no memory mapping, which would pass by the methods.
inline sqlite3_io_methods passingThrough()
{
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), b, n, at); };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) { return real(f)->pMethods->xWrite(real(f), b, n, at); };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
    m.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); };
    m.xLock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); };
    m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
    return m;
}

// Registers the VFS `name` (once), whose files answer with `methods`.
inline void install(const char* name, const sqlite3_io_methods& methods)
{
    if (sqlite3_vfs_find(name)) return;
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    // Kept for the program's life, as SQLite keeps the VFS.
    auto* below = new std::pair<sqlite3_vfs*, sqlite3_io_methods>(unixVfs, methods);
    auto* vfs = new sqlite3_vfs(*unixVfs);
    vfs->zName = name;
    vfs->pNext = nullptr;
    vfs->pAppData = below;
    vfs->szOsFile = int(sizeof(File)) + unixVfs->szOsFile;
    vfs->xOpen = [](sqlite3_vfs* self, const char* path, sqlite3_file* file, int flags, int* outFlags) {
        auto& [unixOf, methodsOf] = *static_cast<std::pair<sqlite3_vfs*, sqlite3_io_methods>*>(self->pAppData);
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->base.pMethods = nullptr;
        const int rc = unixOf->xOpen(unixOf, path, f->real, flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        f->flags = flags;
        f->base.pMethods = &methodsOf;
        return SQLITE_OK;
    };
    sqlite3_vfs_register(vfs, 0);
}
}
