#pragma once
// A lock of our own on the result file, seen by every workstation that shares its folder.
//
// SQLite locks the file with byte-range locks, and many network mounts (FUSE clients, sshfs)
// do not pass them on to the other workstations. Creating a file exclusively does reach them
// all (the share itself refuses a name that exists, as for git's ".lock" files): of several
// workstations exactly one succeeds. So around each access to the result file the program
// creates the lock entry "<file>-sperre" beside it, holding its owner (computer, process, time,
// a random token and a renewal count), and removes it again at once after the transaction.
// (A lock folder would serve as well, but removing a folder costs a local disk with online
// discard milliseconds each time.)
//
// A crashed or switched-off workstation must not block the class. While the lock is held, a
// thread of the holder renews the entry every few seconds; a waiter that has seen an entry
// unchanged for the stale limit breaks it. The waiter measures that time on its own clock, so
// the clocks of the workstations need not agree. A waiter gives up at the end of its wait
// while the holder keeps its entry alive; an entry that has stopped changing it waits out and
// breaks, so a dead holder delays it by the stale limit at most.
#include "results/rules/wait_clock.h"

#include <QByteArray>
#include <QRandomGenerator64>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class ShareLock {
public:
    struct Timing {
        int staleMs = 30000;  // an entry unchanged this long has lost its holder
        int renewMs = 3000;   // how often a holder renews its entry
    };
    enum class Outcome {
        Held,      // the lock is ours until release()
        Busy,      // another workstation holds it and keeps it alive
        ReadOnly,  // the folder cannot be written, so no workstation can write the file either
        NoFolder,  // the folder is not there
        Failed,    // the share answered with errors until the end of the wait
    };

    ShareLock();
    ~ShareLock();
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;

    void setTiming(Timing timing);
    Timing timing() const;

    // Takes the lock entry at `entry` (a path beside the file), waiting while another holds it
    // until `budget` ends; an entry that stopped changing is waited for until it can be broken.
    Outcome acquire(const QString& entry, const WaitBudget& budget);
    // Whether the entry still holds our token: false once a waiter broke it because our
    // renewal stalled. Checked before a commit.
    bool stillOurs() const;
    // Removes our entry (never another's).
    void release();
    bool isHeld() const;

    // What the renewal thread does every renewMs while the lock is held (tests call it).
    void renew();

    // The owner text of a lock entry as a waiter sees it; nothing when there is no entry.
    static std::optional<QByteArray> ownerOf(const QString& entry);

private:
    enum class Created { Made, Exists, ReadOnly, NoFolder, Failed };
    Created create(const QString& entry);
    void breakStale(const QString& entry, const QByteArray& owner);
    bool writeOwner(int fd = -1);  // mutex_ held; the entry opened for writing, or -1 to open it
    bool ownsEntry() const;  // mutex_ held
    QByteArray newToken();   // mutex_ held
    void renewHeld();        // mutex_ held
    void startRenewal();
    void renewalLoop();

    // What a waiter last saw of the entry it waits for, and since when (on its clock).
    struct Sighting {
        QString entry;
        QByteArray owner;
        qint64 sinceMs;
    };
    std::optional<Sighting> seen_;

    mutable std::mutex mutex_;
    Timing timing_;
    bool held_ = false;
    QString entry_;
    QByteArray tokenLine_;  // "\nKennung: <token>\n", as the owner text holds it
    QByteArray since_;
    qint64 sinceSecs_ = -1;  // the time since_ shows
    QRandomGenerator64 tokens_;
    mutable bool keepAtime_ = true;  // our entry is read back without touching its access time
    quint64 renewals_ = 0;

    std::thread renewal_;
    std::condition_variable wake_;
    bool stopping_ = false;
};
