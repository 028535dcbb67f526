#pragma once
// An SQLite VFS that reads a database file as a share client without coherent caching does
// (sshfs and smbnetfs keep what they read for many seconds): each open handle of a database
// keeps every block it has read and serves it again, never seeing what other handles (other
// workstations) wrote since, until the file is closed and opened again. Its own writes go
// through to the file at once. SQLite's "unix" VFS does the rest (locks included), or its
// "unix-none" VFS for a client whose byte-range locks no other workstation sees (lockBlindName).
//
//     StaleCacheVfs::install();  db.setSqliteVfs(StaleCacheVfs::name);
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <vector>

namespace StaleCacheVfs {
inline const char* const name = "zwischenspeicher";
inline const char* const lockBlindName = "zwischenspeicher-ohne-sperren";
constexpr sqlite3_int64 blockSize = 512;

struct Block {
    std::vector<char> bytes;  // blockSize bytes, zeros past `valid`
    sqlite3_int64 valid = 0;  // how many the file held when it was read
};

struct File {
    sqlite3_file base;
    sqlite3_file* real;                             // the unix VFS's file, right behind this struct
    std::map<sqlite3_int64, Block>* blocks;         // by block number; nullptr: not a database (passed through)
};

inline sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
inline std::map<sqlite3_int64, Block>& blocks(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->blocks; }

inline int close(sqlite3_file* f)
{
    File* file = reinterpret_cast<File*>(f);
    delete file->blocks;
    file->blocks = nullptr;
    return file->real->pMethods->xClose(file->real);
}

inline int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    if (!reinterpret_cast<File*>(f)->blocks) return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    char* out = static_cast<char*>(buffer);
    bool shortRead = false;
    for (sqlite3_int64 at = offset; at < offset + amount;) {
        const sqlite3_int64 number = at / blockSize;
        auto it = blocks(f).find(number);
        if (it == blocks(f).end()) {
            Block b;
            b.bytes.assign(size_t(blockSize), 0);
            sqlite3_int64 size = 0;
            if (int rc = real(f)->pMethods->xFileSize(real(f), &size); rc != SQLITE_OK) return rc;
            b.valid = std::max<sqlite3_int64>(0, std::min(blockSize, size - number * blockSize));
            if (b.valid > 0) {
                const int rc = real(f)->pMethods->xRead(real(f), b.bytes.data(), int(b.valid), number * blockSize);
                if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
            }
            it = blocks(f).emplace(number, std::move(b)).first;
        }
        const sqlite3_int64 within = at - number * blockSize;
        const sqlite3_int64 n = std::min(blockSize - within, offset + amount - at);
        std::memcpy(out + (at - offset), it->second.bytes.data() + within, size_t(n));
        if (within + n > it->second.valid) shortRead = true;
        at += n;
    }
    return shortRead ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

// Forgets the handle's blocks from `offset` on for `amount` bytes (-1: to the end).
inline void forget(sqlite3_file* f, sqlite3_int64 offset, sqlite3_int64 amount)
{
    if (!reinterpret_cast<File*>(f)->blocks) return;
    auto& b = blocks(f);
    auto it = b.lower_bound(offset / blockSize);
    const sqlite3_int64 last = amount < 0 ? -1 : (offset + amount - 1) / blockSize;
    while (it != b.end() && (last < 0 || it->first <= last)) it = b.erase(it);
}

inline int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    forget(f, offset, amount);
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}

inline int truncate(sqlite3_file* f, sqlite3_int64 size)
{
    forget(f, size, -1);
    return real(f)->pMethods->xTruncate(real(f), size);
}

inline int sync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
inline int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
inline int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
inline int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
inline int checkReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
inline int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
inline int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
inline int deviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1: no shared memory and no memory mapping, which would read past the cache.
inline const sqlite3_io_methods methods = {1,        close, read,       write,       truncate, sync,
                                           fileSize, lock,  unlock,     checkReserved, fileControl, sectorSize,
                                           deviceCharacteristics};

inline int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->blocks = nullptr;
    file->base.pMethods = nullptr;
    sqlite3_vfs* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int rc = below->xOpen(below, path, file->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    // Journals are read only by the one that finds them: passed through.
    if (flags & SQLITE_OPEN_MAIN_DB) file->blocks = new std::map<sqlite3_int64, Block>();
    file->base.pMethods = &methods;
    return SQLITE_OK;
}

// Registers both (once).
inline void install()
{
    static sqlite3_vfs vfses[2];
    if (sqlite3_vfs_find(name)) return;
    const char* const names[2] = {name, lockBlindName};
    const char* const below[2] = {"unix", "unix-none"};
    for (int i = 0; i < 2; ++i) {
        sqlite3_vfs* base = sqlite3_vfs_find(below[i]);
        vfses[i] = *base;
        vfses[i].zName = names[i];
        vfses[i].pNext = nullptr;
        vfses[i].pAppData = base;
        vfses[i].szOsFile = int(sizeof(File)) + base->szOsFile;
        vfses[i].xOpen = open;
        sqlite3_vfs_register(&vfses[i], 0);
    }
}
}
