#pragma once
// A waiter's judgement of the lock entry it waits for (share_lock.h): alive while it changes, dead
// once it has not changed for the stale limit. Kept apart from the waiting itself, so that the
// judgement can be tried out with any clock and any share client's habits.
//
// The attributes a share client shows may be seconds old, so the judgement rests on the entry's
// text, read on opening: the entry is dead only when its text read at two moments at least
// `apartMs` (staleMs - 2 x renewMs) apart on the waiter's clock is the same. Then no renewal
// reached the share between the two reads, and the holder's lease (counted from the start of its
// last renewal that did, before the first read) is over before the second. The first read counts
// from the moment it returned, so a read that stalled counts as made late. The waiter must have
// watched all the while: a gap between two of its looks longer than `stallMs` (a stopped process,
// a suspended laptop, a network drop on its own side) starts the count again from the next read.
// The time the waiter spends in its own calls to the share is no such gap: on a share far away a
// look takes seconds of round trips, and the count would never get through.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <ctime>

class WaitClock;

// What the attributes show of an entry: a change in any of them is a sign of life.
struct EntrySign {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec modified{}, changed{};
    int error = 0;  // the entry is there but cannot be looked at
    bool operator==(const EntrySign& o) const;
};

class EntryWatch {
public:
    struct Rules {
        qint64 staleMs = 13000;  // unchanged this long since first seen as it is: dead
        qint64 aliveMs = 4000;   // changed within this: alive (two renewal periods)
        qint64 apartMs = 9000;   // the two reads that find it dead lie at least this far apart
        qint64 stallMs = 2000;   // a longer gap between two looks, outside the waiter's calls: it stalled
        bool oldAttributes = false;  // the client shows old attributes: the text is read all along
        static Rules of(int staleMs, int renewMs, bool oldAttributes);
    };
    // How long an entry is unchanged before the waiter reads whether it names a process of this
    // computer that is gone (then it is dead at once).
    static constexpr int sameComputerLookMs = 500;
    enum class Verdict {
        Alive,     // it changed a moment ago
        Quiet,     // it has not changed for a while: waited out
        Dead,      // broken now (deadText() is the text it had)
        Vanished,  // gone while it was read: made anew at once
    };
    using TextReader = std::function<std::optional<QByteArray>()>;  // nothing: the entry is gone
    using GoneHere = std::function<bool(const QByteArray&)>;         // names a process of this computer that is gone

    // A look at `entry`, whose attributes are `sign` now. Reads its text through `read` when the
    // judgement needs it; `textLookMs`: how often with old attributes. `clock` tells the time of
    // the look and of each read's end; `inCallsMs`, the time the waiter has spent in its calls to
    // the share so far (from any start), which is no stall.
    Verdict look(const QString& entry, const EntrySign& sign, WaitClock& clock, const Rules& rules, qint64 textLookMs,
                 const TextReader& read, const GoneHere& goneHere, qint64 inCallsMs = 0);
    const QByteArray& deadText() const { return deadText_; }
    // Since when (on the waiter's clock) the entry is seen unchanged; nothing: no entry in view.
    std::optional<qint64> unchangedSinceMs() const;
    // The entry was broken (or is to be looked at anew).
    void forget() { seen_.reset(); }

private:
    struct Sighting {
        QString entry;
        EntrySign sign;
        qint64 sinceMs;
        std::optional<QByteArray> text;  // its text, once read
        qint64 textSinceMs = 0;          // when the read that first found that text returned
        qint64 readMs;                   // when its text was last read
        bool lookedHere = false;         // whether it was read for a holder of this computer that is gone
    };
    void newSighting(const QString& entry, const EntrySign& sign, qint64 now, std::optional<QByteArray> text = std::nullopt);

    std::optional<Sighting> seen_;
    std::optional<qint64> lastLookMs_;
    qint64 lastInCallsMs_ = 0;
    QByteArray deadText_;
};
