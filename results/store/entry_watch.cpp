#include "results/store/entry_watch.h"

#include "results/store/wait_clock.h"

#include <algorithm>

namespace {
bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
}

bool EntrySign::operator==(const EntrySign& o) const
{
    return device == o.device && inode == o.inode && size == o.size && mode == o.mode && sameTime(modified, o.modified) &&
           sameTime(changed, o.changed) && error == o.error;
}

EntryWatch::Rules EntryWatch::Rules::of(int staleMs, int renewMs, bool oldAttributes)
{
    Rules r;
    r.staleMs = staleMs;
    r.aliveMs = std::min<qint64>(2LL * renewMs, staleMs);
    r.apartMs = std::max<qint64>(0, staleMs - 2LL * renewMs);
    // A pass of the wait pauses 100 ms at most, and a look at a slow share takes a moment: a gap
    // of a renewal period (and a second at least) is the waiter's own stall.
    r.stallMs = std::max(renewMs, 1000);
    r.oldAttributes = oldAttributes;
    return r;
}

std::optional<qint64> EntryWatch::unchangedSinceMs() const
{
    if (!seen_) return std::nullopt;
    return seen_->sinceMs;
}

void EntryWatch::newSighting(const QString& entry, const EntrySign& sign, qint64 now, std::optional<QByteArray> text)
{
    seen_ = Sighting{entry, sign, now, std::move(text), now, now};
}

EntryWatch::Verdict EntryWatch::look(const QString& entry, const EntrySign& sign, WaitClock& clock, const Rules& rules,
                                     qint64 textLookMs, const TextReader& read, const GoneHere& goneHere, qint64 inCallsMs)
{
    const qint64 now = clock.nowMs();
    const bool stalled = lastLookMs_ && (now - *lastLookMs_ - (inCallsMs - lastInCallsMs_) > rules.stallMs || now < *lastLookMs_);
    lastLookMs_ = now;
    lastInCallsMs_ = inCallsMs;
    if (!seen_ || seen_->entry != entry || !(seen_->sign == sign) || seen_->sinceMs > now) {
        newSighting(entry, sign, now);
        return Verdict::Alive;
    }
    // What was read before the waiter's own stall proves nothing: the count starts again.
    if (stalled) seen_->text.reset();
    // A read of the text, and when it returned.
    const auto readText = [&]() {
        std::optional<QByteArray> text = read();
        seen_->readMs = clock.nowMs();
        return text;
    };
    const auto firstRead = [&](const QByteArray& text) {
        seen_->text = text;
        seen_->textSinceMs = seen_->readMs;
    };
    if (rules.oldAttributes && now - seen_->readMs >= textLookMs) {
        // The attributes may be the client's old ones: the text tells whether the entry changed
        // hands, and a read of an entry that is gone makes the client look again.
        const std::optional<QByteArray> text = readText();
        if (!text) return Verdict::Vanished;
        if (!seen_->text) firstRead(*text);
        else if (*text != *seen_->text) {
            newSighting(entry, sign, seen_->readMs, text);
            return Verdict::Alive;
        }
    }
    const qint64 age = now - seen_->sinceMs;
    // Unchanged for a moment: if it names a process of this computer that is gone, it is dead now.
    if (age >= sameComputerLookMs && !seen_->lookedHere) {
        const std::optional<QByteArray> text = readText();
        if (!text) return Verdict::Vanished;
        seen_->lookedHere = true;
        if (goneHere(*text)) {
            deadText_ = *text;
            return Verdict::Dead;
        }
        // The first of the two reads that find it dead, if none is yet: on a share far away each
        // read costs seconds.
        if (!seen_->text) firstRead(*text);
    }
    // It begins to look dead: its text now, to be compared before it is broken.
    if (age >= rules.aliveMs && !seen_->text) {
        const std::optional<QByteArray> text = readText();
        if (!text) return Verdict::Vanished;
        firstRead(*text);
    }
    if (age >= rules.staleMs && seen_->text && clock.nowMs() - seen_->textSinceMs >= rules.apartMs) {
        const std::optional<QByteArray> text = readText();
        if (!text) return Verdict::Vanished;
        if (*text != *seen_->text) {  // renewed after all (the attributes the share shows were old)
            newSighting(entry, sign, seen_->readMs, text);
            return Verdict::Alive;
        }
        deadText_ = *text;
        return Verdict::Dead;
    }
    return age < rules.aliveMs ? Verdict::Alive : Verdict::Quiet;
}
