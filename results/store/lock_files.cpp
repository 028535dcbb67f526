#include "results/store/lock_files.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The leading :: matters: without it each method would call itself.
int LockFiles::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t LockFiles::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t LockFiles::write(int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); }
int LockFiles::close(int fd) { return ::close(fd); }
int LockFiles::fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int LockFiles::lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
int LockFiles::unlink(const char* path) { return ::unlink(path); }
int LockFiles::rmdir(const char* path) { return ::rmdir(path); }
int LockFiles::rename(const char* from, const char* to) { return ::rename(from, to); }
int LockFiles::mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }
FileSystemKind::ClientHabits LockFiles::habits(const QString& folder) { return FileSystemKind::habits(folder); }

std::optional<QByteArray> LockFiles::readText(const QString& path, bool* keepAtime)
{
    constexpr qsizetype most = 4096;
    const QByteArray name = native(path);
    // O_NONBLOCK keeps a FIFO without a writer from hanging the open; O_NOFOLLOW makes a symbolic
    // link fail.
    constexpr int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;
    const bool noAtime = keepAtime && *keepAtime;
    int fd = open(name.constData(), noAtime ? flags | O_NOATIME : flags);
    if (fd < 0 && noAtime) {
        fd = open(name.constData(), flags);
        // Cleared only when the plain open succeeds: a missing file fails both ways and says
        // nothing about the flag.
        if (fd >= 0) *keepAtime = false;
    }
    if (fd < 0) return std::nullopt;
    QByteArray text;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(most);
        const ssize_t n = read(fd, text.data(), size_t(text.size()));
        // A failed read (-1) gives an empty text, as an empty file does; of 5000 bytes at most the
        // first 4096 are kept.
        text.resize(n > 0 ? qsizetype(n) : 0);
    } else {
        // A directory opens read-only too, so it ends here with a text, not with nullopt.
        text = "(keine Sperre)";
    }
    close(fd);
    return text;
}

QByteArray LockFiles::native(const QString& path) { return QFile::encodeName(path); }

LockFiles& LockFiles::system()
{
    static LockFiles files;
    return files;
}
