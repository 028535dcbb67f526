#include "results/store/turn_claim.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>

TurnClaim::TurnClaim(LockFiles& files, const QString& entry, const QByteArray& token)
    : files_(files), path_(entry + QStringLiteral("-wartet")), tokenLine_("Kennung: " + token + "\n")
{
}

TurnClaim::~TurnClaim() { withdraw(); }

void TurnClaim::look(qint64 nowMs, qint64 waitedMs, qint64 paceMs)
{
    // A claimant looks as often as it renews, so that it sees at once when another takes over.
    if (lookedMs_ && nowMs - *lookedMs_ < (ours_ ? renewMs : lookMs)) return;
    lookedMs_ = nowMs;
    const std::optional<QByteArray> text = files_.readText(path_);
    if (!text && errno != ENOENT) {
        // The share did not answer (smbnetfs: an I/O error while another client writes the
        // claim): what was seen last stands, nobody takes the lock or claims over a claim that may
        // lie there, and it is read again at the next look. A share that keeps failing for
        // staleMs is taken as showing no claim.
        if (!unansweredSinceMs_) unansweredSinceMs_ = nowMs;
        if (others_ && nowMs - others_->sinceMs >= obeyedMs(others_->text)) others_.reset();
        doubtful_ = !ours_ && nowMs - *unansweredSinceMs_ < staleMs;
        if (!ours_) return;
    } else {
        unansweredSinceMs_.reset();
        doubtful_ = false;
        see(text, nowMs);
    }
    if (waitedMs < claimAfterMs) return;
    // The other one's wait, as it wrote it up to its renewal period ago, and all the while since we
    // saw it written (a claimant far away renews it seldom), against ours.
    const bool longer = others_ && waitedMs > *waitedIn(others_->text) + (nowMs - others_->sinceMs) + apartIn(others_->text);
    if (others_ && !longer) return;
    if (ours_ && wroteMs_ && nowMs - *wroteMs_ < renewMs) return;
    if (ours_ && wroteMs_) apartMs_ = std::max(apartMs_, nowMs - *wroteMs_);
    write(waitedMs, std::max(apartMs_, callsPerPass * paceMs));
    wroteMs_ = nowMs;
    ours_ = true;
    others_.reset();
}

void TurnClaim::see(const std::optional<QByteArray>& text, qint64 nowMs)
{
    ours_ = text && text->contains(tokenLine_);
    if (!text || text->isEmpty() || ours_ || !waitedIn(*text)) {
        others_.reset();
    } else if (!others_ || others_->text != *text) {
        others_ = Sighting{*text, nowMs};
    } else if (nowMs - others_->sinceMs >= obeyedMs(others_->text)) {
        files_.unlink(LockFiles::native(path_).constData());  // its waiter is gone
        others_.reset();
    }
}

std::optional<qint64> TurnClaim::numberIn(const QByteArray& claim, const QByteArray& name)
{
    for (const QByteArray& line : claim.split('\n'))
        if (line.startsWith(name)) {
            bool number = false;
            const qint64 ms = line.mid(name.size()).trimmed().toLongLong(&number);
            if (number) return ms;
        }
    return std::nullopt;
}

qint64 TurnClaim::apartIn(const QByteArray& claim)
{
    // A claim of an older version says nothing of it (it renews every renewMs); an absurd one is
    // taken for 20 s at most.
    return std::clamp<qint64>(numberIn(claim, "Abstand: ").value_or(renewMs), renewMs, 20000);
}

qint64 TurnClaim::obeyedMs(const QByteArray& claim) { return std::max<qint64>(staleMs, 3 * apartIn(claim)); }

void TurnClaim::write(qint64 waitedMs, qint64 apartMs)
{
    // Written over the claim there in one piece of always the same length, never emptied first: a
    // reader would take an empty claim for none, and on a share far away the moment between the
    // emptying and the write is a round trip long.
    QByteArray text = tokenLine_ + "Wartet: " + QByteArray::number(waitedMs) + "\nAbstand: " + QByteArray::number(apartMs) + "\n";
    text = text.leftJustified(claimBytes, ' ');
    const int fd = files_.open(LockFiles::native(path_).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) return;  // a folder nobody may write: no turns, and no writes either
    files_.write(fd, text.constData(), size_t(text.size()));
    files_.close(fd);
}

void TurnClaim::withdraw()
{
    if (!ours_) return;
    ours_ = false;
    const std::optional<QByteArray> text = files_.readText(path_);
    if (!text || !text->contains(tokenLine_)) return;  // another took it over meanwhile
    if (files_.unlink(LockFiles::native(path_).constData()) == 0) return;
    const int fd = files_.open(LockFiles::native(path_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) files_.close(fd);
}
