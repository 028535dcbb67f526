#pragma once
// The file operations of the lock on the share, in one place, so that a test can stand in for a
// share with rules of its own (an SMB server refuses to delete a file that anyone has open).
// Each call answers as the system call of its name does: -1 and errno on failure.
#include "results/store/file_system_kind.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

class LockFiles {
public:
    virtual ~LockFiles() = default;
    virtual int open(const char* path, int flags, mode_t mode = 0);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* buffer, size_t size);
    virtual int close(int fd);
    virtual int fstat(int fd, struct stat* st);
    virtual int lstat(const char* path, struct stat* st);
    virtual int unlink(const char* path);
    virtual int rmdir(const char* path);
    virtual int rename(const char* from, const char* to);
    virtual int mkdir(const char* path, mode_t mode);
    // What the share client that shows `folder` does (file_system_kind.h).
    virtual FileSystemKind::ClientHabits habits(const QString& folder);

    // A small file's text (at most 4 KB); nothing when it cannot be opened. Never blocks on a
    // special file, and closes it at once (an SMB server refuses to delete a file that anyone has
    // open). `keepAtime`: leave its access time alone (a write to the disk each time) while the
    // system lets us; only a file's owner may ask so (and a share may not know the flag), so a
    // file that opens without it but not with it clears it.
    std::optional<QByteArray> readText(const QString& path, bool* keepAtime = nullptr);

    // A path as the system calls take it.
    static QByteArray native(const QString& path);

    // The system's own.
    static LockFiles& system();
};
