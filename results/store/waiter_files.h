#pragma once
// The lock's file operations as a waiter makes them (share_lock.h). On a share far away (a server
// over a VPN or a busy wireless network) each call takes a round trip of 50-300 ms or more, so:
// - the waiter adds up the time it spends in its own calls, which is no stall of its own
//   (entry_watch.h);
// - it makes no call any more once the end of its wait comes so near that what it has to do at
//   the end (withdraw its claim on the turn: `reservedCalls`, at the pace the share has shown so
//   far) would not fit in any more, but the closing of a file it opened. The call under way still
//   ends. The waiter then gives up at once, whatever the step it was in saw, and finishes (finish())
//   with every call let through.
#include "results/store/lock_files.h"
#include "results/store/wait_clock.h"

class WaiterFiles : public LockFiles {
public:
    WaiterFiles(LockFiles& files, WaitClock& clock, qint64 endMs, int reservedCalls)
        : files_(files), clock_(clock), endMs_(endMs), reservedCalls_(reservedCalls)
    {
    }

    qint64 inCallsMs() const { return inCallsMs_; }
    // How long one call has taken on the mean so far.
    qint64 paceMs() const { return calls_ > 0 ? inCallsMs_ / calls_ : 0; }
    // A call was not made because the wait was over.
    bool ended() const { return ended_; }
    // Whether `calls` more calls, and the reserved ones, end before the wait does at the share's pace.
    bool hasTimeFor(int calls) const;
    // From now on every call is made: the waiter finishes.
    void finish() { finishing_ = true; }

    int open(const char* path, int flags, mode_t mode = 0) override;
    ssize_t read(int fd, void* buffer, size_t size) override;
    ssize_t write(int fd, const void* buffer, size_t size) override;
    int close(int fd) override;
    int fstat(int fd, struct stat* st) override;
    int lstat(const char* path, struct stat* st) override;
    int unlink(const char* path) override;
    int rmdir(const char* path) override;
    int rename(const char* from, const char* to) override;
    int mkdir(const char* path, mode_t mode) override;
    FileSystemKind::ClientHabits habits(const QString& folder) override { return files_.habits(folder); }

private:
    // A call that is not made once the wait is over.
    template <typename Call>
    auto started(Call call) -> decltype(call());
    template <typename Call>
    auto timed(Call call) -> decltype(call());

    LockFiles& files_;
    WaitClock& clock_;
    qint64 endMs_;
    int reservedCalls_;
    qint64 inCallsMs_ = 0;
    qint64 calls_ = 0;
    bool ended_ = false;
    bool finishing_ = false;
};
