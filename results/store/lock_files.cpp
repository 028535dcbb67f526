#include "results/store/lock_files.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

LockFiles& LockFiles::system()
{
    static LockFiles files;
    return files;
}
