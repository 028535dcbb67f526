#pragma once
// The lock's file operations as an SMB share answers them: a file that any handle has open
// cannot be deleted or renamed (EBUSY). Counts what was asked, and can play a few more of a
// share's habits: a client that makes a file asked for exclusively even when it is there
// (smbnetfs), attributes a client keeps from its first look (sshfs: an exclusive create of an
// entry it still shows fails, until an open finds the entry gone), a rename the folder refuses, and
// reads that fail now and then (smbnetfs: an I/O error while another client writes the file).
#include "results/store/lock_files.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <atomic>
#include <chrono>
#include <thread>
#include <cerrno>
#include <fcntl.h>
#include <mutex>

class SmbLikeFiles : public LockFiles {
public:
    int open(const char* path, int flags, mode_t mode = 0) override
    {
        if ((flags & O_EXCL) && keepFirstAttributes && kept(path)) {
            errno = EEXIST;
            return -1;
        }
        if ((flags & O_ACCMODE) == O_RDONLY && !flakyReadsOf.isEmpty() && QByteArray(path).endsWith(flakyReadsOf) &&
            (flakyToggle_ = !flakyToggle_)) {
            errno = EIO;
            return -1;
        }
        if ((flags & O_EXCL) && !exclusiveCreates) flags = (flags & ~O_EXCL) | O_TRUNC;
        const int fd = LockFiles::open(path, flags, mode);
        if (fd < 0 && errno == ENOENT) {  // the client looks again
            forget(path);
            errno = ENOENT;
        }
        if (fd >= 0) {
            std::lock_guard lock(mutex_);
            paths_.insert(fd, QByteArray(path));
            ++openCount_[QByteArray(path)];
            if ((flags & O_ACCMODE) == O_RDONLY) {
                ++readOpens;
                ++readOpensOf_[QByteArray(path)];
            }
        }
        return fd;
    }
    int close(int fd) override
    {
        {
            std::lock_guard lock(mutex_);
            if (const auto it = paths_.find(fd); it != paths_.end()) {
                --openCount_[it.value()];
                paths_.erase(it);
            }
        }
        return LockFiles::close(fd);
    }
    ssize_t read(int fd, void* buffer, size_t size) override
    {
        // A read goes to the server and back: the file stays open that long.
        if (readLatencyUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(readLatencyUs));
        return LockFiles::read(fd, buffer, size);
    }
    int unlink(const char* path) override
    {
        if (refuseDeletes > 0 || isOpen(path)) {
            if (refuseDeletes > 0) --refuseDeletes;
            ++refusedDeletes;
            errno = EBUSY;
            return -1;
        }
        const int done = LockFiles::unlink(path);
        if (done == 0) forget(path);
        return done;
    }
    int rename(const char* from, const char* to) override
    {
        if (renameError) {
            errno = renameError;
            return -1;
        }
        if (isOpen(from)) {
            errno = EBUSY;
            return -1;
        }
        ++renames;
        forget(from);
        return LockFiles::rename(from, to);
    }
    FileSystemKind::ClientHabits habits(const QString&) override { return {exclusiveCreates, keepFirstAttributes}; }
    int lstat(const char* path, struct stat* st) override
    {
        if (!keepFirstAttributes) return LockFiles::lstat(path, st);
        std::lock_guard lock(mutex_);
        auto it = kept_.find(QByteArray(path));
        if (it == kept_.end()) {
            struct stat now {};
            if (LockFiles::lstat(path, &now) != 0) return -1;
            it = kept_.insert(QByteArray(path), now);
        }
        *st = it.value();
        return 0;
    }

    std::atomic<int> readOpens = 0;       // opens for reading
    int readOpensOf(const QString& path)  // of one file
    {
        std::lock_guard lock(mutex_);
        return readOpensOf_.value(QFile::encodeName(path));
    }
    std::atomic<int> refusedDeletes = 0;  // deletes refused
    std::atomic<int> renames = 0;         // renames done (a stale entry broken)
    std::atomic<int> refuseDeletes = 0;   // refuse this many more deletes, open or not
    int renameError = 0;                  // refuse every rename with this error
    bool exclusiveCreates = true;         // false: an exclusive create makes the file whether it is there or not
    bool keepFirstAttributes = false;     // lstat shows what it showed first (a client's cache)
    int readLatencyUs = 0;                // how long a read takes
    QByteArray flakyReadsOf;              // every other read of a file whose name ends so fails (EIO)

private:
    bool kept(const char* path)
    {
        std::lock_guard lock(mutex_);
        return kept_.contains(QByteArray(path));
    }
    void forget(const char* path)
    {
        std::lock_guard lock(mutex_);
        kept_.remove(QByteArray(path));
    }
    bool isOpen(const char* path)
    {
        std::lock_guard lock(mutex_);
        return openCount_.value(QByteArray(path)) > 0;
    }
    std::mutex mutex_;
    bool flakyToggle_ = false;
    QHash<int, QByteArray> paths_;
    QHash<QByteArray, int> openCount_;
    QHash<QByteArray, int> readOpensOf_;
    QHash<QByteArray, struct stat> kept_;
};
