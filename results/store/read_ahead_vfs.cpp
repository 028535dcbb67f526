#include "results/store/read_ahead_vfs.h"

#include "results/store/stacked_vfs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace ReadAheadVfs {
namespace {
// What is kept at most of what was read while a lock holds: the schema of a full catalogue lies
// spread over some two megabytes of a file made in one go, and its parse steps back now and then.
constexpr size_t mostKept = 4 * 1024 * 1024;

// The pieces read since the connection last took its first lock, by where each begins.
struct Pieces {
    std::map<sqlite3_int64, std::vector<char>> byStart;
    std::deque<sqlite3_int64> order;  // the oldest first
    size_t bytes = 0;
    sqlite3_int64 size = -1;     // the file's length (-1: not known)
    sqlite3_int64 lastEnd = -1;  // where the last read from the file below ended
    void clear() { *this = Pieces(); }

    void keep(sqlite3_int64 from, std::vector<char>&& piece)
    {
        bytes += piece.size();
        order.push_back(from);
        byStart[from] = std::move(piece);
        while (bytes > mostKept) {
            bytes -= byStart[order.front()].size();
            byStart.erase(order.front());
            order.pop_front();
        }
    }
};

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the file of the VFS below, right behind this struct
    Pieces* pieces;      // nullptr: not the main database file (passed through)
};

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* real(sqlite3_file* f) { return self(f)->real; }

// Whatever the file held may have changed (or may change from now on): nothing read is served again.
void forget(File* f)
{
    if (f->pieces) f->pieces->clear();
}

// The piece that holds [offset, offset + amount), kept or read now. A piece is read only near the
// read before (reading the schema, or a list in the order of its pages); a read elsewhere (the
// few pages of a store) takes what is asked only, as before. nullptr: read what is asked.
const std::vector<char>* pieceWith(File* f, int amount, sqlite3_int64 offset, sqlite3_int64& from)
{
    Pieces& p = *f->pieces;
    from = offset / pieceBytes * pieceBytes;
    if (offset + amount > from + pieceBytes) return nullptr;  // across two pieces
    if (const auto it = p.byStart.find(from); it != p.byStart.end())
        return offset + amount <= from + sqlite3_int64(it->second.size()) ? &it->second : nullptr;
    const bool near = p.lastEnd >= 0 && std::abs(offset - p.lastEnd) <= pieceBytes;
    if (!near) return nullptr;
    if (p.size < 0 && f->real->pMethods->xFileSize(f->real, &p.size) != SQLITE_OK) {
        p.size = -1;
        return nullptr;
    }
    const sqlite3_int64 to = std::min(from + pieceBytes, p.size);
    if (offset + amount > to) return nullptr;  // past the file's end: SQLite's short read
    std::vector<char> piece(size_t(to - from));
    if (f->real->pMethods->xRead(f->real, piece.data(), int(piece.size()), from) != SQLITE_OK) return nullptr;
    p.lastEnd = to;
    p.keep(from, std::move(piece));
    return &p.byStart[from];
}

int close(sqlite3_file* file)
{
    File* f = self(file);
    delete f->pieces;
    f->pieces = nullptr;
    return f->real->pMethods->xClose(f->real);
}

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    File* f = self(file);
    if (!f->pieces) return f->real->pMethods->xRead(f->real, buffer, amount, offset);
    sqlite3_int64 from = 0;
    if (const std::vector<char>* piece = pieceWith(f, amount, offset, from)) {
        std::memcpy(buffer, piece->data() + (offset - from), size_t(amount));
        return SQLITE_OK;
    }
    const int rc = f->real->pMethods->xRead(f->real, buffer, amount, offset);
    f->pieces->lastEnd = rc == SQLITE_OK ? offset + amount : -1;
    return rc;
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    forget(self(file));
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    forget(self(file));
    return real(file)->pMethods->xTruncate(real(file), size);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    File* f = self(file);
    const int rc = f->real->pMethods->xFileSize(f->real, size);
    if (f->pieces) f->pieces->size = rc == SQLITE_OK ? *size : -1;
    return rc;
}

// Nothing read before the connection's first lock is served after it, nor after it lets go (the
// file closed on a share, or another workstation writing it between two transactions).
int lock(sqlite3_file* file, int level)
{
    if (level == SQLITE_LOCK_SHARED) forget(self(file));
    return real(file)->pMethods->xLock(real(file), level);
}

int unlock(sqlite3_file* file, int level)
{
    forget(self(file));
    return real(file)->pMethods->xUnlock(real(file), level);
}

int fileControl(sqlite3_file* file, int op, void* arg)
{
    if (op == SQLITE_FCNTL_SIZE_HINT) forget(self(file));  // may make the file longer
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}

// Version 1, as the reopening VFS above it: no shared memory, no memory mapping.
const sqlite3_io_methods methods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = close;
    m.xRead = read;
    m.xWrite = write;
    m.xTruncate = truncate;
    m.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    m.xFileSize = fileSize;
    m.xLock = lock;
    m.xUnlock = unlock;
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); };
    m.xFileControl = fileControl;
    m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
    return m;
}();

int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags)
{
    File* f = self(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->base.pMethods = nullptr;
    sqlite3_vfs* below = StackedVfs::below(vfs);
    const int rc = below->xOpen(below, path, f->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->pieces = (flags & SQLITE_OPEN_MAIN_DB) ? new Pieces() : nullptr;
    f->base.pMethods = &methods;
    return SQLITE_OK;
}
}

QString over(const QString& base)
{
    return StackedVfs::over(base, "-vorauslesend", int(sizeof(File)), [](sqlite3_vfs& vfs) { vfs.xOpen = open; });
}
}
