#pragma once
// A lock of our own on the result file, seen by every workstation that shares its folder.
//
// SQLite locks the file with byte-range locks, and many network mounts (FUSE clients, sshfs)
// do not pass them on to the other workstations. Creating a file exclusively does reach them
// all (the share itself refuses a name that exists, as for git's ".lock" files): of several
// workstations exactly one succeeds. So around each access to the result file the program
// creates the lock entry "<file>-sperre" beside it, holding its owner (computer, process, time,
// a random token and a renewal count), and removes it again at once after the transaction.
// Where the share client does not keep an exclusive create exclusive (smbnetfs makes the file
// whether another workstation made it first or not), the entry is made as a folder instead, with
// the owner text in "besitzer" inside: making a folder is exclusive everywhere. (Not everywhere:
// removing a folder costs a local disk with online discard milliseconds each time, and sshfs shows
// a folder another workstation removed for 20 s with nothing that makes it look again.)
//
// Waiters do not open the entry while its holder may still be alive: an SMB server refuses to
// delete a file that anyone has open, so a waiter that reads the entry every few milliseconds
// keeps its holder from releasing it. A waiter looks at the entry's attributes alone (inode,
// size, times to the nanosecond) and reads its text only when it starts to look dead and before
// it breaks it, closing it at once. A holder whose delete is refused all the same tries again for
// a moment before it gives up.
//
// A crashed or switched-off workstation must not block the class. While the lock is held, a
// thread of the holder renews the entry; a waiter that has seen an entry unchanged for the stale
// limit breaks it. An entry that names a process of the waiter's own computer that is gone
// (lock_owner.h) is broken as soon as the waiter has seen it unchanged for a moment. The waiter
// measures that time on its own clock, so the clocks of the workstations need not agree. A waiter
// gives up at the end of its wait while the holder keeps its entry alive; an entry that has
// stopped changing it waits out and breaks, so a dead holder delays it by the stale limit at most.
//
// The timing (a dead holder costs the others at most about 15 s; a live one is never broken):
// - A waiter breaks an entry only when it has seen it as it is for staleMs and its text read at
//   two moments at least staleMs - 2 x renewMs apart on the waiter's clock is the same, with no
//   stall of the waiter between them (entry_watch.h). The attributes a share client shows may be
//   seconds old (sshfs keeps them up to 20 s); the text read on opening is not, so a holder that
//   renews is seen alive whatever the attributes say.
// - renewMs 2 s, staleMs 13 s: a living holder is broken only if none of its renewals reaches
//   the share for 9 s (13 - 2 x 2), i.e. when a renewal write takes more than 7 s on top of the
//   2 s between renewals.
// - So a holder's entry is its own for 9 s after a renewal reached the share, whatever happens
//   to the holder meanwhile: its lease. It writes the result file only while its own clock shows
//   the last renewal that reached the share (the moment its write began) less than leaseMs ago
//   (8 s, a margin for the clocks' rates), and while no look found the entry another's
//   (leaseHolds(), asked before every change of the file and its journal). A holder frozen in the
//   middle of a commit (a suspended laptop, a stopped process, a stalled network) that wakes up
//   after a waiter broke its entry writes nothing more, and its renewal does not write its token
//   over the new holder's entry either. The clock counts the time the computer was suspended.
// - A dead holder costs a waiter the 13 s from when it first saw the entry unchanged, plus at
//   most one look (0.1 s) and SQLite rolling back what the dead one left half done.
// - Where the client shows old attributes (sshfs), a waiter reads the text every textLookMs: the
//   text is then the sign of life, and the break still needs it unchanged for the stale limit.
// - On a share far away (a server over a VPN: round trips of 50-300 ms, each call one or more) a
//   look takes seconds. The time a waiter spends in its own calls is no stall of its own, so the
//   two reads 9 s apart still happen; the read that looks for a gone process of this computer is
//   the first of them; while the entry has stopped changing the turns are not looked at; the waiter
//   that broke it makes its own at once. A holder's renewal is due renewMs after the last one
//   began, not after it ended: a renewal itself takes seven calls. Up to half a second a call a
//   dead holder is broken within 25 s, and up to 0.7 s a holder that renews keeps its lease.
// - No wait outlives its budget, whatever the entry looks like: a wait shorter than it takes to break
//   a dead entry (staleMs + breakTriesMs) is drawn out to that while the entry has stopped changing,
//   and from its end on the waiter makes no call any more (waiter_files.h), but the one under way
//   and what finishes it (closing a file, writing the owner of an entry just made, withdrawing its
//   claim on the turn, for which it stops early enough at the pace the share has shown).
#include "results/store/entry_watch.h"
#include "results/store/lock_files.h"
#include "results/store/wait_clock.h"

class TurnClaim;
class WaiterFiles;

#include <QByteArray>
#include <QRandomGenerator64>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class ShareLock {
public:
    struct Timing {
        int staleMs = 13000;  // an entry unchanged this long has lost its holder
        int renewMs = 2000;   // how often a holder renews its entry
    };
    enum class Outcome {
        Held,          // the lock is ours until release()
        Busy,          // another workstation holds it and keeps it alive
        ReadOnly,      // the folder cannot be written, so no workstation can write the file either
        NoFolder,      // the folder is not there
        Failed,        // the share answered with errors until the end of the wait
        Unremovable,   // a dead entry that this workstation may not remove (another user's, a sticky folder)
    };
    // How long a holder tries to remove its entry while the share refuses (another client has it open).
    static constexpr int releaseTriesMs = 400;
    // How long a waiter tries to break a dead entry that the share will not let go, past the end
    // of its wait, before it gives up (the next call tries again).
    static constexpr int breakTriesMs = 2000;
    // The calls a waiter makes to break a dead entry and make its own, at most.
    static constexpr int breakCalls = 12;
    // How often a waiter reads the entry's text where the client shows old attributes.
    static constexpr int textLookMs = 150;
    // And a waiter whose turn is next (turn_claim.h), so that it takes the lock soon after its release.
    static constexpr int claimantTextLookMs = 50;
    // How long at most a waiter pauses when the share refuses to make the entry without showing it
    // (smbnetfs: an I/O error for seconds after another client made it): asked again at once, the
    // refusals keep that client too busy to answer the other waiters of its workstation.
    static constexpr int refusedCreatePauseMs = 50;

    ShareLock();
    ~ShareLock();
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;

    void setTiming(Timing timing);
    Timing timing() const;
    // The file operations (a test's stand-in for a share); the system's by default.
    void setFiles(LockFiles& files);
    // Whether a thread renews the entry every renewMs (tests that drive time by their own clock
    // call renew() themselves).
    void setRenewalThread(bool on);

    // Takes the lock entry at `entry` (a path beside the file), waiting while another holds it
    // until `budget` ends; an entry that stopped changing is waited for until it can be broken.
    Outcome acquire(const QString& entry, const WaitBudget& budget);
    // Whether the entry still holds our token: false once a waiter broke it because our
    // renewal stalled. Checked before a commit.
    bool stillOurs();
    // Whether this holder may still change the file: its entry reached the share less than
    // leaseMs() ago on the holder's clock and no look found it another's (any thread may ask).
    bool leaseHolds() const;
    static qint64 leaseMs(Timing timing) { return timing.staleMs - 2LL * timing.renewMs - timing.renewMs / 2; }
    // Removes our entry (never another's), trying again for releaseTriesMs while the share refuses.
    // Only while the lease holds: past it the entry may be another's, though it read as ours a
    // moment before; one still ours is then left for the waiters to break as a stale one.
    void release();
    bool isHeld() const;

    // What the renewal thread does every renewMs while the lock is held (tests call it), counted
    // from the start of the last renewal or of taking the lock: on a share far away a renewal
    // takes seconds itself, and what counts for the lease is when it began.
    void renew();
    // How long until the next renewal is due (tests that renew by their own clock).
    qint64 msUntilRenewal() const;

    // After Outcome::Unremovable: the owner text of the entry that could not be removed.
    QByteArray unremovableOwner() const { return unremovableOwner_; }

private:
    enum class Created { Made, Exists, ReadOnly, NoFolder, Failed };
    // What a try to take the lock came to: an outcome to give, or to try again (after a pause), or
    // neither: the entry is another's, to be looked at.
    struct Try {
        std::optional<Outcome> outcome;
        bool again = false;
    };
    Try tryToMake(WaiterFiles& files, TurnClaim& turn, const QString& entry, const WaitBudget& budget, qint64 waitedMs, bool justBroken);
    enum class Broken { Yes, No, Refused };
    // The waiter's steps reach the share through `waiterFiles` (waiter_files.h).
    static std::optional<EntrySign> look(LockFiles& waiterFiles, const QString& entry);  // nothing: no entry
    Created create(LockFiles& waiterFiles, const QString& entry, WaitClock& clock);
    FileSystemKind::ClientHabits habitsAt(const QString& entry);  // of the client that shows the entry's folder
    Broken breakStale(LockFiles& waiterFiles, const QString& entry, const QByteArray& owner);
    // Breaks a dead entry: nothing when broken (seen_ reset) or refused for now, else the outcome to give.
    std::optional<Outcome> breakDead(LockFiles& waiterFiles, const QString& entry, const QByteArray& owner);
    bool writeOwner(int fd = -1);  // mutex_ held; the entry opened for writing, or -1 to open it
    void removeOwnEntry();  // mutex_ held
    bool ownsEntry() const;  // mutex_ held
    QByteArray newToken();   // mutex_ held
    QByteArray lockedToken();
    void renewHeld();        // mutex_ held
    qint64 dueInMs() const;  // mutex_ held
    void startRenewal();
    void renewalLoop();
    static constexpr int minimumPauseMs = 20;  // between two renewals, whatever is due

    EntryWatch watch_;  // what a waiter has seen of the entry it waits for
    QByteArray unremovableOwner_;
    int createError_ = 0;  // why the entry could not be made, the last time

    mutable std::mutex mutex_;
    Timing timing_;
    LockFiles* files_ = &LockFiles::system();
    bool renewalThread_ = true;
    bool held_ = false;
    QString entry_;
    QString ownerPath_;  // where our owner text lies: the entry, or the file in the entry's folder
    QString habitsFolder_;  // the folder whose client's habits were last asked
    FileSystemKind::ClientHabits habits_;
    QByteArray tokenLine_;  // "\nKennung: <token>\n", as the owner text holds it
    QByteArray since_;
    qint64 sinceSecs_ = -1;  // the time since_ shows
    QRandomGenerator64 tokens_;
    mutable bool keepAtime_ = true;  // our entry is read back without touching its access time
    quint64 renewals_ = 0;
    // The lease: when the last write of our entry that reached the share began (on clock_), and
    // whether a look found the entry another's since.
    std::atomic<qint64> confirmedMs_{0};
    qint64 renewalFromMs_ = 0;  // when the last renewal (or the taking of the lock) began, on clock_; mutex_ held
    std::atomic<qint64> leaseMs_{0};
    std::atomic<bool> lost_{false};
    // The time source of the wait that took the lock (it outlives the wait); any thread reads it.
    std::atomic<WaitClock*> clock_{&WaitClock::real()};

    std::thread renewal_;
    std::condition_variable wake_;
    bool stopping_ = false;
};
