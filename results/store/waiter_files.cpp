/*
 * Wraps another LockFiles so that a waiter's calls are timed and stop before its wait runs out.
 * started() checks the deadline and then hands the call to timed(), whose running totals yield the
 * mean pace that the next check uses.
 */
#include "results/store/waiter_files.h"

#include <cerrno>

template <typename Call>
auto WaiterFiles::timed(Call call) -> decltype(call())
{
    const qint64 start = clock_.nowMs();
    const auto result = call();
    // The clock is read again below and may change errno, so the call's own error is put back for
    // the caller.
    const int error = errno;
    inCallsMs_ += clock_.nowMs() - start;
    ++calls_;
    errno = error;
    return result;
}

bool WaiterFiles::hasTimeFor(int calls) const
{
    // At a pace of 100 ms with 6 reserved calls, hasTimeFor(0) needs more than 600 ms left. Before
    // the first call the pace is 0, so only the end itself counts.
    return clock_.nowMs() + (calls + reservedCalls_) * paceMs() < endMs_;
}

template <typename Call>
auto WaiterFiles::started(Call call) -> decltype(call())
{
    // ended_ latches: a better pace later does not reopen the wait, only finish() does.
    if (!finishing_ && (ended_ || !hasTimeFor(0))) {
        ended_ = true;
        errno = ETIMEDOUT;
        return -1;
    }
    return timed(call);
}

int WaiterFiles::open(const char* path, int flags, mode_t mode) { return started([&] { return files_.open(path, flags, mode); }); }
ssize_t WaiterFiles::read(int fd, void* buffer, size_t size) { return started([&] { return files_.read(fd, buffer, size); }); }
ssize_t WaiterFiles::write(int fd, const void* buffer, size_t size) { return started([&] { return files_.write(fd, buffer, size); }); }
// Skips the deadline check, so a descriptor that was opened is still closed after the wait ended.
int WaiterFiles::close(int fd) { return timed([&] { return files_.close(fd); }); }
int WaiterFiles::fstat(int fd, struct stat* st) { return started([&] { return files_.fstat(fd, st); }); }
int WaiterFiles::lstat(const char* path, struct stat* st) { return started([&] { return files_.lstat(path, st); }); }
int WaiterFiles::unlink(const char* path) { return started([&] { return files_.unlink(path); }); }
int WaiterFiles::rmdir(const char* path) { return started([&] { return files_.rmdir(path); }); }
int WaiterFiles::rename(const char* from, const char* to) { return started([&] { return files_.rename(from, to); }); }
int WaiterFiles::mkdir(const char* path, mode_t mode) { return started([&] { return files_.mkdir(path, mode); }); }
