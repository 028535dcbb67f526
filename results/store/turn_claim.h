#pragma once
// Turns between workstations for the lock on the share. A share client shows another
// workstation's release late (sshfs: the entry stays in its cache until a read finds it gone),
// while the waiters on the releasing workstation's own mount see it at once: without turns they
// would take the lock again and again while a workstation across the network waits out its whole
// wait. So a waiter that has waited a while claims the next turn in a small file beside the
// entry ("<entry>-wartet": its token and how long it has waited), renewing the claim while it
// waits; a waiter that has waited longer takes the claim over. While a live claim of another
// waiter lies there, nobody else takes the lock when it is free, so the longest waiter takes it
// next, whatever its client shows first. A claim that stops changing (its waiter died or gave up
// without withdrawing it) is no longer obeyed after staleMs, and removed. On a share far away a
// claimant cannot renew its claim that often (each renewal and each of its looks takes round
// trips): its claim says how far apart its renewals may come ("Abstand"), and others obey it
// three times as long.
#include "results/store/lock_files.h"

#include <QByteArray>
#include <QString>
#include <optional>

class TurnClaim {
public:
    static constexpr int claimAfterMs = 500;  // a waiter claims the next turn after waiting this long
    static constexpr int renewMs = 300;       // how often a claimant renews its claim
    static constexpr int staleMs = 1500;      // a claim unchanged this long is no longer obeyed
    static constexpr int lookMs = 100;        // how often a waiter reads the claim
    static constexpr int withdrawCalls = 6;   // the calls to the share that withdraw() makes at most
    static constexpr int claimBytes = 96;     // a claim's length, the blanks after its lines included

    TurnClaim(LockFiles& files, const QString& entry, const QByteArray& token);
    ~TurnClaim();
    TurnClaim(const TurnClaim&) = delete;
    TurnClaim& operator=(const TurnClaim&) = delete;

    // Reads the claim (at most every lookMs) and, once this waiter has waited `waitedMs`
    // (claimAfterMs at least), claims the turn, renews its claim or takes over the claim of one
    // that has waited less. `paceMs`: how long one call to the share takes this waiter.
    void look(qint64 nowMs, qint64 waitedMs, qint64 paceMs = 0);
    // A pass of a waiter that holds the claim, in calls to the share: its claim read and renewed,
    // the entry made (or not) and looked at, its text read.
    static constexpr int callsPerPass = 16;
    // Whether a live claim of another waiter lies there, or may lie there (the share did not
    // answer the last read): then this one leaves a free lock to it.
    bool othersGoFirst() const { return others_.has_value() || doubtful_; }
    bool isOurs() const { return ours_; }
    // Removes our claim (the lock is ours, or the wait is over). Where the share refuses to delete
    // it (someone reads it that moment), it is emptied, which counts as no claim.
    void withdraw();

private:
    void see(const std::optional<QByteArray>& text, qint64 nowMs);
    static std::optional<qint64> numberIn(const QByteArray& claim, const QByteArray& name);
    std::optional<qint64> waitedIn(const QByteArray& claim) const { return numberIn(claim, "Wartet: "); }
    // How far apart its claimant's renewals may come.
    static qint64 apartIn(const QByteArray& claim);
    // How long a claim that does not change is obeyed.
    static qint64 obeyedMs(const QByteArray& claim);
    void write(qint64 waitedMs, qint64 apartMs);

    LockFiles& files_;
    QString path_;
    QByteArray tokenLine_;
    bool ours_ = false;
    struct Sighting {
        QByteArray text;
        qint64 sinceMs;  // when its text last changed, on our clock
    };
    std::optional<Sighting> others_;
    std::optional<qint64> lookedMs_, wroteMs_;
    qint64 apartMs_ = renewMs;  // the longest time between two of our renewals so far
    std::optional<qint64> unansweredSinceMs_;  // since when the share fails to read the claim
    bool doubtful_ = false;
};
