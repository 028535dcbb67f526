#include "results/store/reopening_vfs.h"

#include "results/store/stacked_vfs.h"

#include <map>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace ReopeningVfs {
namespace {
// Asks a file of this VFS whether it is open (int*: 1 or 0); above SQLite's own opcodes.
constexpr int askOpen = 0x4D6F7200;

// SQLite's unix VFS writes at most 128 KB at once (more is cut short and reads as a full disk).
constexpr size_t mostAtOnce = 64 * 1024;
// How much is held back at most before it is written (a big transaction's pages).
constexpr size_t mostHeldBack = 4 * 1024 * 1024;

// Writes held back until SQLite syncs or reads the file: runs of adjoining bytes by their offset.
struct Gathered {
    std::map<sqlite3_int64, std::vector<char>> runs;
    size_t bytes = 0;
    bool empty() const { return runs.empty(); }
    void clear()
    {
        runs.clear();
        bytes = 0;
    }
    // Whether bytes held back lie within [offset, offset + amount).
    bool overlaps(sqlite3_int64 offset, int amount) const
    {
        auto it = runs.lower_bound(offset + amount);
        if (it == runs.begin()) return false;
        --it;
        return it->first + sqlite3_int64(it->second.size()) > offset;
    }
    void add(const char* bytes, int amount, sqlite3_int64 offset)
    {
        auto it = runs.lower_bound(offset);
        if (it != runs.begin()) {
            --it;
            std::vector<char>& run = it->second;
            if (it->first + sqlite3_int64(run.size()) == offset && run.size() + size_t(amount) <= mostAtOnce) {
                run.insert(run.end(), bytes, bytes + amount);
                this->bytes += size_t(amount);
                return;
            }
        }
        runs[offset].assign(bytes, bytes + amount);
        this->bytes += size_t(amount);
    }
};

struct File {
    sqlite3_file base;
    sqlite3_vfs* below;
    sqlite3_file* real;  // the file of the VFS below, right behind this struct
    const char* path;    // SQLite keeps the name it opened with until the file is closed
    int flags;
    bool reopens;        // the main database file: closed between transactions
    bool open;
    int lock;
    int sectorSize;
    int characteristics;
    // The rollback journal's writes, gathered until SQLite syncs or reads it: a transaction writes
    // it in some hundred pieces, each a round trip to the server on a client that writes through.
    // Where the file writes through, the database file's own writes too.
    Gathered* gathered;  // nullptr: every write goes through at once
    WriteGuard* guard;  // asked before each change; nullptr: none
    bool written;       // the current write transaction has written the file itself
    bool writesThrough; // what reaches the file below is synced before the call returns (a share)
    // A hand-over of held-back writes failed: the pages are lost, so every later call on the file
    // gives this error until the transaction ends, and SQLite rolls back with its journal instead
    // of committing what is left (SQLITE_OK: none). A journal's transaction ends when SQLite
    // closes it, which it does before it lets go of the database; the database's when its lock
    // drops to SHARED or NONE.
    int failed;
};

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// The guards by the number their connections name in the URI. Never destroyed: the program's
// result database forgets its guard when it ends, after other statics have gone.
std::mutex guardsMutex;
std::map<sqlite3_int64, WriteGuard*>& guards()
{
    static auto* known = new std::map<sqlite3_int64, WriteGuard*>();
    return *known;
}

WriteGuard* guardNamed(const char* path)
{
    const sqlite3_int64 number = sqlite3_uri_int64(path, "schutz", 0);
    if (number == 0) return nullptr;
    std::lock_guard lock(guardsMutex);
    const auto it = guards().find(number);
    return it == guards().end() ? nullptr : it->second;
}

// The open database files, so that the deletion of a journal finds its database's guard.
std::mutex openMutex;
std::set<File*>& openDatabases()
{
    static auto* files = new std::set<File*>();
    return *files;
}

bool mayChange(const File* f) { return !f->guard || f->guard->mayWrite(); }

int ensureOpen(File* f)
{
    if (f->open) return SQLITE_OK;
    int outFlags = 0;
    // Never made anew: a file that went away stays gone.
    const int rc = f->below->xOpen(f->below, f->path, f->real, f->flags & ~(SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE), &outFlags);
    if (rc != SQLITE_OK) return rc;
    f->open = true;
    return SQLITE_OK;
}

// A write of the database file itself has reached the file below.
void wroteDatabase(File* f)
{
    if (f->reopens && !std::exchange(f->written, true) && f->guard) f->guard->firstPageWritten();
}

// Where the file writes through, what reached the file below is on the server before the call
// that wrote it returns. A network client (the kernel's NFS and SMB clients) may otherwise hold
// written pages for half a minute and hand them over later, when a workstation that froze in the
// meantime wakes up, after another workstation's commit.
int synced(File* f, int rc)
{
    if (rc != SQLITE_OK || !f->writesThrough) return rc;
    return f->real->pMethods->xSync(f->real, SQLITE_SYNC_NORMAL);
}

// Writes what was held back, each run only while the guard allows it (a workstation that froze
// in the middle writes nothing more), then syncs it where the file writes through, unless the
// caller syncs next anyway. A failure drops what is left and stays with the file (`failed`).
int flush(File* f, bool syncAfter = true)
{
    if (f->failed != SQLITE_OK) return f->failed;
    if (!f->gathered || f->gathered->empty()) return SQLITE_OK;
    int rc = SQLITE_OK;
    for (const auto& [offset, bytes] : f->gathered->runs) {
        rc = mayChange(f) ? f->real->pMethods->xWrite(f->real, bytes.data(), int(bytes.size()), offset) : SQLITE_IOERR_WRITE;
        if (rc != SQLITE_OK) break;
        wroteDatabase(f);
    }
    f->gathered->clear();
    if (rc == SQLITE_OK && syncAfter) rc = synced(f, SQLITE_OK);
    f->failed = rc;
    return rc;
}

void closeReal(File* f)
{
    if (!f->open) return;
    f->real->pMethods->xClose(f->real);
    f->open = false;
}

int close(sqlite3_file* file)
{
    File* f = self(file);
    int rc = SQLITE_OK;
    if (f->gathered && !f->gathered->empty()) rc = ensureOpen(f);
    if (rc == SQLITE_OK) rc = flush(f);
    closeReal(f);
    delete f->gathered;
    f->gathered = nullptr;
    if (f->reopens) {
        std::lock_guard lock(openMutex);
        openDatabases().erase(f);
    }
    return rc;
}

// Each call reaches the file below, opened first if it is closed, after the gathered writes
// (synced, unless the call is the sync).
template <typename Call>
int onReal(sqlite3_file* file, Call call, bool syncGathered = true)
{
    File* f = self(file);
    if (const int rc = ensureOpen(f); rc != SQLITE_OK) return rc;
    if (const int rc = flush(f, syncGathered); rc != SQLITE_OK) return rc;
    return call(f->real);
}

// What is held back, written (and synced where the file writes through) now.
int sendHeldBack(sqlite3_file* file)
{
    return onReal(file, [](sqlite3_file*) { return SQLITE_OK; });
}

// A change of the file: only what its guard allows reaches it.
template <typename Call>
int changeReal(sqlite3_file* file, int refused, Call call, bool syncGathered = true)
{
    if (!mayChange(self(file))) return refused;
    return onReal(file, call, syncGathered);
}

int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return onReal(f, [&](sqlite3_file* r) { return r->pMethods->xRead(r, buffer, amount, offset); });
}
int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    File* f = self(file);
    if (f->failed != SQLITE_OK) return f->failed;
    if (f->gathered && size_t(amount) <= mostAtOnce) {
        // Bytes written again go after those held back for the same place.
        if (f->gathered->overlaps(offset, amount))
            if (const int rc = sendHeldBack(file); rc != SQLITE_OK) return rc;
        f->gathered->add(static_cast<const char*>(buffer), amount, offset);
        return f->gathered->bytes <= mostHeldBack ? SQLITE_OK : sendHeldBack(file);
    }
    const int rc = changeReal(file, SQLITE_IOERR_WRITE, [&](sqlite3_file* r) { return synced(f, r->pMethods->xWrite(r, buffer, amount, offset)); });
    if (rc == SQLITE_OK) wroteDatabase(f);
    return rc;
}
int truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return changeReal(f, SQLITE_IOERR_TRUNCATE, [&](sqlite3_file* r) { return synced(self(f), r->pMethods->xTruncate(r, size)); });
}
int sync(sqlite3_file* f, int flags)
{
    return changeReal(f, SQLITE_IOERR_FSYNC, [&](sqlite3_file* r) { return r->pMethods->xSync(r, flags); }, false);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return onReal(f, [&](sqlite3_file* r) { return r->pMethods->xFileSize(r, size); });
}
int checkReserved(sqlite3_file* f, int* out)
{
    return onReal(f, [&](sqlite3_file* r) { return r->pMethods->xCheckReservedLock(r, out); });
}

int lock(sqlite3_file* file, int level)
{
    File* f = self(file);
    // The first lock of a transaction: the file as the share shows it now.
    if (f->reopens && f->lock == SQLITE_LOCK_NONE && level > SQLITE_LOCK_NONE) closeReal(f);
    const int rc = onReal(file, [&](sqlite3_file* r) { return r->pMethods->xLock(r, level); });
    if (rc == SQLITE_OK) f->lock = level;
    return rc;
}

int unlock(sqlite3_file* file, int level)
{
    File* f = self(file);
    // Pages still held back here belong to a transaction that failed (SQLite syncs the file before
    // it deletes the journal), so its journal stays for the next lock to roll back with. Handed
    // over all the same, and a failure told, not dropped.
    const int handedOver = f->gathered && !f->gathered->empty() ? sendHeldBack(file) : SQLITE_OK;
    int rc = SQLITE_OK;
    if (f->open) rc = f->real->pMethods->xUnlock(f->real, level);
    if (rc == SQLITE_OK) f->lock = level;
    if (level <= SQLITE_LOCK_SHARED) {
        f->written = false;
        f->failed = SQLITE_OK;
    }
    // Everything written is synced by now: closed, so the next transaction opens it anew.
    if (rc == SQLITE_OK && level == SQLITE_LOCK_NONE && f->reopens) closeReal(f);
    return handedOver != SQLITE_OK ? handedOver : rc;
}

// File controls whose answer SQLite never looks at (sqlite3OsFileControlHint): a hand-over there
// could fail without a word, and none needs the file current. Held-back writes wait past them.
bool isHint(int op)
{
    switch (op) {
    case SQLITE_FCNTL_SIZE_HINT:
    case SQLITE_FCNTL_CHUNK_SIZE:
    case SQLITE_FCNTL_MMAP_SIZE:
    case SQLITE_FCNTL_BUSYHANDLER:
    case SQLITE_FCNTL_PDB:
    case SQLITE_FCNTL_ROLLBACK_ATOMIC_WRITE:
    case SQLITE_FCNTL_CKPT_START:
    case SQLITE_FCNTL_CKPT_DONE:
        return true;
    default:
        return false;
    }
}

int fileControl(sqlite3_file* file, int op, void* arg)
{
    File* f = self(file);
    if (op == askOpen) {
        *static_cast<int*>(arg) = f->open ? 1 : 0;
        return SQLITE_OK;
    }
    // Asked between transactions (whether the file moved, size hints): nothing to tell.
    if (!f->open) return SQLITE_NOTFOUND;
    // A size hint may make the file longer.
    if (op == SQLITE_FCNTL_SIZE_HINT && !mayChange(f)) return SQLITE_IOERR_TRUNCATE;
    // The others (the commit's SQLITE_FCNTL_SYNC among them) are answered about the file as written.
    if (!isHint(op))
        if (const int rc = flush(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xFileControl(f->real, op, arg);
}

int sectorSize(sqlite3_file* file)
{
    File* f = self(file);
    if (f->open) f->sectorSize = f->real->pMethods->xSectorSize(f->real);
    return f->sectorSize;
}

int deviceCharacteristics(sqlite3_file* file)
{
    File* f = self(file);
    if (f->open) f->characteristics = f->real->pMethods->xDeviceCharacteristics(f->real);
    return f->characteristics;
}

// Version 1: no shared memory (never WAL) and no memory mapping, which would read past the reopening.
const sqlite3_io_methods methods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = close;
    m.xRead = read;
    m.xWrite = write;
    m.xTruncate = truncate;
    m.xSync = sync;
    m.xFileSize = fileSize;
    m.xLock = lock;
    m.xUnlock = unlock;
    m.xCheckReservedLock = checkReserved;
    m.xFileControl = fileControl;
    m.xSectorSize = sectorSize;
    m.xDeviceCharacteristics = deviceCharacteristics;
    return m;
}();

int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags)
{
    File* f = self(file);
    f->below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->base.pMethods = nullptr;
    const int rc = f->below->xOpen(f->below, path, f->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->path = path;
    f->flags = flags;
    f->reopens = (flags & SQLITE_OPEN_MAIN_DB) != 0 && path != nullptr;
    f->open = true;
    f->lock = SQLITE_LOCK_NONE;
    f->sectorSize = f->real->pMethods->xSectorSize(f->real);
    f->characteristics = f->real->pMethods->xDeviceCharacteristics(f->real);
    f->gathered = (flags & SQLITE_OPEN_MAIN_JOURNAL) ? new Gathered() : nullptr;
    f->guard = nullptr;
    f->written = false;
    f->writesThrough = false;
    f->failed = SQLITE_OK;
    if (f->reopens) {
        f->guard = guardNamed(path);
        f->writesThrough = sqlite3_uri_boolean(path, "durchschreiben", 0) != 0;
        // Its pages too are held back until the commit syncs them, so that none lies written
        // but unsent in the client while SQLite goes on.
        if (f->writesThrough) f->gathered = new Gathered();
        std::lock_guard lock(openMutex);
        openDatabases().insert(f);
    } else if (flags & SQLITE_OPEN_MAIN_JOURNAL) {
        // The journal is under its database's guard, and written as its database is.
        sqlite3_file* database = sqlite3_database_file_object(path);
        if (database && database->pMethods == &methods) {
            f->guard = self(database)->guard;
            f->writesThrough = self(database)->writesThrough;
        }
    }
    f->base.pMethods = &methods;
    return SQLITE_OK;
}

// Deleting a database's journal (the end of a commit, or of a rollback) is a change of that
// database: SQLite names the journal by the pointer it got with the database's name.
int remove(sqlite3_vfs* vfs, const char* path, int syncDirectory)
{
    WriteGuard* guard = nullptr;
    {
        std::lock_guard lock(openMutex);
        for (File* f : openDatabases())
            if (sqlite3_filename_journal(f->path) == path) guard = f->guard;
    }
    if (guard && !guard->mayWrite()) return SQLITE_IOERR_DELETE;
    sqlite3_vfs* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xDelete(below, path, syncDirectory);
}
}

QString guardParameter(WriteGuard& guard)
{
    static sqlite3_int64 numbers = 0;
    std::lock_guard lock(guardsMutex);
    for (const auto& [number, known] : guards())
        if (known == &guard) return QStringLiteral("schutz=%1").arg(number);
    guards()[++numbers] = &guard;
    return QStringLiteral("schutz=%1").arg(numbers);
}

void forget(WriteGuard& guard)
{
    std::lock_guard lock(guardsMutex);
    for (auto it = guards().begin(); it != guards().end();)
        it = it->second == &guard ? guards().erase(it) : std::next(it);
}

QString over(const QString& base)
{
    return StackedVfs::over(base, "-neu-geoeffnet", int(sizeof(File)), [](sqlite3_vfs& vfs) {
        vfs.xOpen = open;
        vfs.xDelete = remove;
    });
}

bool holdsFileOpen(sqlite3* db)
{
    int open = 0;
    return db && sqlite3_file_control(db, "main", askOpen, &open) == SQLITE_OK && open == 1;
}
}
