#pragma once
// The lock's file operations on a share far away: every call takes `callMs` on the test's clock, as
// a round trip does (half of it before the server acts, half after), on top of the share's habits
// (smb_like_files.h). `beforeCall` runs before each call (a test that watches a holder's lease).
// From `goneAtMs` on the share answers nothing but errors: a wait that would never end otherwise
// ends, and the test tells how long it took.
#include "tests/support/smb_like_files.h"

#include "results/store/wait_clock.h"

#include <cerrno>
#include <functional>
#include <optional>

class SlowShareFiles : public SmbLikeFiles {
public:
    SlowShareFiles(WaitClock& clock, int callMs) : clock_(clock), callMs_(callMs) {}

    int open(const char* path, int flags, mode_t mode = 0) override { return slow([&] { return SmbLikeFiles::open(path, flags, mode); }); }
    ssize_t read(int fd, void* buffer, size_t size) override { return slow([&] { return SmbLikeFiles::read(fd, buffer, size); }); }
    ssize_t write(int fd, const void* buffer, size_t size) override { return slow([&] { return SmbLikeFiles::write(fd, buffer, size); }); }
    int close(int fd) override { return slow([&] { return SmbLikeFiles::close(fd); }); }
    int fstat(int fd, struct stat* st) override { return slow([&] { return SmbLikeFiles::fstat(fd, st); }); }
    int lstat(const char* path, struct stat* st) override { return slow([&] { return SmbLikeFiles::lstat(path, st); }); }
    int unlink(const char* path) override { return slow([&] { return SmbLikeFiles::unlink(path); }); }
    int rmdir(const char* path) override { return slow([&] { return SmbLikeFiles::rmdir(path); }); }
    int rename(const char* from, const char* to) override { return slow([&] { return SmbLikeFiles::rename(from, to); }); }
    int mkdir(const char* path, mode_t mode) override { return slow([&] { return SmbLikeFiles::mkdir(path, mode); }); }

    std::function<void()> beforeCall;
    std::optional<qint64> goneAtMs;

private:
    template <typename Call>
    auto slow(Call call) -> decltype(call())
    {
        if (beforeCall) beforeCall();
        clock_.sleepMs(callMs_ / 2);
        const bool gone = goneAtMs && clock_.nowMs() >= *goneAtMs;
        const auto result = gone ? decltype(call())(-1) : call();
        if (gone) errno = EIO;
        const int error = errno;
        clock_.sleepMs(callMs_ - callMs_ / 2);
        errno = error;
        return result;
    }

    WaitClock& clock_;
    int callMs_;
};
