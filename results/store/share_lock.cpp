#include "results/store/share_lock.h"

#include "results/store/lock_owner.h"
#include "results/store/turn_claim.h"
#include "results/store/waiter_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// Where the owner text of an entry made as a folder lies.
QString ownerInFolder(const QString& entry) { return entry + QStringLiteral("/besitzer"); }

// Removes a lock entry: a file, or a folder with the owner text in it.
void removeEntry(LockFiles& files, const QString& entry)
{
    const QByteArray path = LockFiles::native(entry);
    struct stat st {};
    if (files.lstat(path.constData(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) files.unlink(LockFiles::native(ownerInFolder(entry)).constData());
    if (S_ISDIR(st.st_mode) ? files.rmdir(path.constData()) != 0 : files.unlink(path.constData()) != 0)
        qWarning().noquote() << "Ergebnisdatei: Sperre" << entry << "nicht entfernt:" << qt_error_string(errno);
}

// A generator of tokens seeded once from the system's: asking the system for each token costs
// more than the rest of the owner text.
QRandomGenerator64 seededTokens()
{
    std::array<quint32, 8> seed;
    QRandomGenerator::system()->fillRange(seed.data(), qsizetype(seed.size()));
    return QRandomGenerator64(seed.data(), qsizetype(seed.size()));
}

// The owner text of an entry as a waiter sees it, whichever way it was made; nothing when there
// is none. A folder is looked into without opening it (SMB refuses to remove an open folder).
std::optional<QByteArray> entryText(LockFiles& files, const QString& entry)
{
    struct stat st {};
    const bool folder = files.lstat(LockFiles::native(entry).constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if (std::optional<QByteArray> owner = files.readText(folder ? ownerInFolder(entry) : entry)) return owner;
    if (files.lstat(LockFiles::native(entry).constData(), &st) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<QByteArray>("(nicht lesbar)");
    // Something that is no lock file has the entry's name, or a folder whose owner text is not
    // (yet) written: it never changes and so becomes stale.
    return QByteArray("(keine Sperre)");
}
}

ShareLock::ShareLock() : tokens_(seededTokens()) {}

ShareLock::~ShareLock()
{
    release();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (renewal_.joinable()) renewal_.join();
}

void ShareLock::setTiming(Timing timing)
{
    std::lock_guard lock(mutex_);
    timing_ = timing;
}

ShareLock::Timing ShareLock::timing() const
{
    std::lock_guard lock(mutex_);
    return timing_;
}

void ShareLock::setFiles(LockFiles& files)
{
    std::lock_guard lock(mutex_);
    files_ = &files;
}

void ShareLock::setRenewalThread(bool on)
{
    std::lock_guard lock(mutex_);
    renewalThread_ = on;
}

bool ShareLock::isHeld() const
{
    std::lock_guard lock(mutex_);
    return held_;
}

ShareLock::Outcome ShareLock::acquire(const QString& entry, const WaitBudget& budget)
{
    WaitClock& clock = budget.clock();
    const Timing timing = this->timing();
    const EntryWatch::Rules rules = EntryWatch::Rules::of(timing.staleMs, timing.renewMs, habitsAt(entry).oldAttributes);
    const qint64 startMs = clock.nowMs();
    // A wait shorter than it takes to break a dead entry is drawn out that long while the entry has
    // stopped changing; at the end of that no call to the share is made any more.
    const WaitBudget drawnOut(clock, std::max<qint64>(budget.remainingMs(), timing.staleMs + breakTriesMs));
    WaiterFiles files(*files_, clock, startMs + drawnOut.remainingMs(), TurnClaim::withdrawCalls);
    TurnClaim turn(files, entry, lockedToken());
    // At the end the claim on the turn is withdrawn, whatever the time.
    const struct Finishing {
        WaiterFiles& files;
        ~Finishing() { files.finish(); }
    } finishing{files};
    int vanished = 0;
    for (bool justBroken = false, quiet = false;;) {
        // While the entry it waits for has stopped changing, the waiter only watches it: neither the
        // turns nor a try to make the entry can change anything then, and on a share far away their
        // round trips would only put off the moment it is found dead. Once it is gone, or changes,
        // the turns count again.
        if (!quiet) {
            const Try made = tryToMake(files, turn, entry, budget, clock.nowMs() - startMs, std::exchange(justBroken, false));
            if (made.outcome) return *made.outcome;
            if (made.again) continue;
        }
        const std::optional<EntrySign> sign = look(files, entry);
        if (files.ended()) return Outcome::Busy;
        if (!sign) {  // released in between: try again at once (a few times before pausing)
            quiet = false;
            if (++vanished % 8 == 0) {
                if (budget.hasExpired()) return Outcome::Busy;
                budget.pause();
            }
            continue;
        }
        // A read that the end of the wait cut short tells nothing.
        const auto read = [&]() -> std::optional<QByteArray> {
            std::optional<QByteArray> text = entryText(files, entry);
            return files.ended() ? std::nullopt : text;
        };
        const EntryWatch::Verdict verdict =
            watch_.look(entry, *sign, clock, rules, turn.isOurs() ? claimantTextLookMs : textLookMs, read,
                        [](const QByteArray& text) { return LockOwner::namesAGoneProcessHere(text); }, files.inCallsMs());
        if (files.ended()) return Outcome::Busy;
        quiet = verdict == EntryWatch::Verdict::Quiet;
        switch (verdict) {
        case EntryWatch::Verdict::Vanished:  // gone while it was read: made anew at once
            if (budget.hasExpired()) return Outcome::Busy;
            continue;
        case EntryWatch::Verdict::Dead:
            // Breaking it takes some ten calls, which are not cut short: only with time for them.
            if (!files.hasTimeFor(breakCalls)) return Outcome::Busy;
            if (const std::optional<Outcome> broken = breakDead(files, entry, watch_.deadText())) return *broken;
            if (files.ended()) return Outcome::Busy;
            // Broken: its own is made at once (the turns were looked at a moment ago).
            if (!watch_.unchangedSinceMs()) {
                justBroken = true;
                continue;
            }
            // The share refused for now (another client has it open): tried again a while.
            if (budget.hasExpired() && clock.nowMs() - *watch_.unchangedSinceMs() >= timing.staleMs + breakTriesMs) return Outcome::Busy;
            break;
        case EntryWatch::Verdict::Alive:
            if (budget.hasExpired()) return Outcome::Busy;
            break;
        case EntryWatch::Verdict::Quiet:  // waited out until it can be broken, within the drawn-out wait
            break;
        }
        // Appends take milliseconds: look again soon. An entry that stopped changing is looked at
        // less often while it is waited out.
        drawnOut.pause(verdict == EntryWatch::Verdict::Alive ? 8 : 100);
    }
}

ShareLock::Try ShareLock::tryToMake(WaiterFiles& files, TurnClaim& turn, const QString& entry, const WaitBudget& budget, qint64 waitedMs,
                                    bool justBroken)
{
    WaitClock& clock = budget.clock();
    // A live claim of another waiter: the lock is its turn when it is free.
    if (!justBroken) turn.look(clock.nowMs(), waitedMs, files.paceMs());
    if (files.ended()) return {Outcome::Busy};
    if (turn.othersGoFirst()) {
        if (budget.hasExpired()) return {Outcome::Busy};
        budget.pause();
        return {std::nullopt, true};
    }
    const Created created = create(files, entry, clock);
    if (files.ended()) return {Outcome::Busy};
    switch (created) {
    case Created::Made:
        return {Outcome::Held};
    case Created::ReadOnly:
        return {Outcome::ReadOnly};
    case Created::NoFolder:
        return {Outcome::NoFolder};
    case Created::Failed:
        if (budget.hasExpired()) {
            qWarning().noquote() << "Ergebnisdatei: Sperre" << entry << "nicht angelegt:" << qt_error_string(createError_);
            return {Outcome::Failed};
        }
        budget.pause(refusedCreatePauseMs);
        return {std::nullopt, true};
    case Created::Exists:
        break;
    }
    return {};
}

std::optional<EntrySign> ShareLock::look(LockFiles& files, const QString& entry)
{
    struct stat st {};
    if (files.lstat(LockFiles::native(entry).constData(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        EntrySign unreadable;
        unreadable.error = errno;
        return unreadable;
    }
    // An entry made as a folder lives in its owner text, whose attributes change when it is renewed.
    if (S_ISDIR(st.st_mode)) files.lstat(LockFiles::native(ownerInFolder(entry)).constData(), &st);
    EntrySign s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mode = st.st_mode;
    s.modified = st.st_mtim;
    s.changed = st.st_ctim;
    return s;
}

FileSystemKind::ClientHabits ShareLock::habitsAt(const QString& entry)
{
    const QString folder = QFileInfo(entry).absolutePath();
    if (folder != habitsFolder_) {
        habitsFolder_ = folder;
        habits_ = files_->habits(folder);
    }
    return habits_;
}

ShareLock::Created ShareLock::create(LockFiles& waiterFiles, const QString& entry, WaitClock& clock)
{
    // Once the entry is made, it is finished whatever the time: the calls after that go straight to the share.
    LockFiles& files = *files_;
    // The lease counts from before the entry is made: it cannot reach the share earlier.
    const qint64 before = clock.nowMs();
    // Where an exclusive create does not keep the other workstations out, making a folder does.
    const bool asFolder = !habitsAt(entry).exclusiveCreate;
    const QByteArray path = LockFiles::native(entry);
    constexpr int exclusive = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
    const int fd = asFolder ? waiterFiles.mkdir(path.constData(), 0777) : waiterFiles.open(path.constData(), exclusive, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) return Created::Exists;
        // A name the system cannot take stays so: no wait makes it usable.
        if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP) return Created::NoFolder;
        if (error == EROFS) return Created::ReadOnly;
        const QByteArray folder = LockFiles::native(QFileInfo(entry).absolutePath());
        if ((error == EACCES || error == EPERM) && ::access(folder.constData(), W_OK) != 0) return Created::ReadOnly;
        // Share clients answer an exclusive create of an entry that exists on the server with other
        // errors than EEXIST (sshfs: EPERM for an entry it has not seen yet, smbnetfs: EIO): the
        // entry is there, so it is held, and waited for like any other.
        struct stat st {};
        if (waiterFiles.lstat(path.constData(), &st) == 0) return Created::Exists;
        // smbnetfs may say that an entry is not there for a few seconds after it looked (its
        // negative cache) while it refuses to make it: tried again, and told only if it lasts.
        createError_ = error;
        return Created::Failed;
    }
    bool written = false;
    {
        std::lock_guard lock(mutex_);
        entry_ = entry;
        ownerPath_ = asFolder ? ownerInFolder(entry) : entry;
        tokenLine_ = "\nKennung: " + newToken() + "\n";
        // The local time is formatted at most once a second: its time-zone work is the dearest part of the text.
        if (const qint64 now = QDateTime::currentSecsSinceEpoch(); now != sinceSecs_) {
            sinceSecs_ = now;
            since_ = QDateTime::fromSecsSinceEpoch(now).toString(Qt::ISODate).toUtf8();
        }
        renewals_ = 0;
        // The folder is ours alone: its owner text is made in it.
        written = writeOwner(asFolder ? files.open(LockFiles::native(ownerPath_).constData(), exclusive, 0666) : fd);
        held_ = written;
        if (written) {
            clock_ = &clock.timeSource();
            confirmedMs_ = before;
            renewalFromMs_ = before;
            leaseMs_ = leaseMs(timing_);
            lost_ = false;
        }
    }
    if (!written) {
        qWarning().noquote() << "Ergebnisdatei: Besitzer der Sperre" << entry << "nicht geschrieben:" << qt_error_string(errno);
        removeEntry(files, entry);
        return Created::Failed;
    }
    startRenewal();
    return Created::Made;
}

bool ShareLock::writeOwner(int fd)
{
    const QByteArray text = LockOwner::head() + "Seit: " + since_ + tokenLine_ + "Erneuert: " + QByteArray::number(renewals_) + "\n";
    if (fd < 0) fd = files_->open(LockFiles::native(ownerPath_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool ok = files_->write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    return files_->close(fd) == 0 && ok;
}

bool ShareLock::ownsEntry() const
{
    const std::optional<QByteArray> owner = files_->readText(ownerPath_, &keepAtime_);
    return owner && owner->contains(tokenLine_);
}

QByteArray ShareLock::newToken() { return QByteArray::number(tokens_.generate64(), 16); }

QByteArray ShareLock::lockedToken()
{
    std::lock_guard lock(mutex_);
    return newToken();
}

bool ShareLock::stillOurs()
{
    std::lock_guard lock(mutex_);
    if (!held_) return false;
    if (!ownsEntry()) lost_ = true;
    return !lost_;
}

bool ShareLock::leaseHolds() const
{
    const qint64 lease = leaseMs_;
    if (lease <= 0 || lost_) return false;
    return clock_.load()->nowMs() - confirmedMs_ < lease;
}

void ShareLock::release()
{
    std::lock_guard lock(mutex_);
    if (!held_) return;
    held_ = false;
    removeOwnEntry();
    leaseMs_ = 0;
}

void ShareLock::removeOwnEntry()
{
    const QByteArray owner = LockFiles::native(ownerPath_), folder = LockFiles::native(entry_);
    const bool asFolder = ownerPath_ != entry_;
    // The entry read back holds our token: it goes without looking at it again (a folder: its
    // owner text, then the folder). A share may refuse for a moment (SMB while another client has
    // it open): tried again a little later.
    WaitClock& clock = *clock_;
    const qint64 until = clock.nowMs() + releaseTriesMs;
    bool ownerGone = false;
    for (bool first = true;; first = false) {
        if (!ownerGone && !ownsEntry()) {
            if (first) qWarning().noquote() << "Ergebnisdatei: die Sperre" << entry_ << "war schon aufgehoben";
            return;
        }
        // A holder that froze since it read its token back: a waiter may have broken the entry
        // meanwhile, and the one there now may be another's.
        if (!leaseHolds()) {
            qWarning().noquote() << "Ergebnisdatei: die Sperre" << entry_ << "bleibt liegen, ihre Zeit ist um";
            return;
        }
        if (!ownerGone) ownerGone = files_->unlink(owner.constData()) == 0;
        if (ownerGone && (!asFolder || files_->rmdir(folder.constData()) == 0)) return;
        const int error = errno;
        if (clock.nowMs() >= until) {
            qWarning().noquote() << "Ergebnisdatei: Sperre" << entry_ << "nicht entfernt:" << qt_error_string(error);
            return;
        }
        clock.sleepMs(10);
    }
}

void ShareLock::renew()
{
    std::lock_guard lock(mutex_);
    renewHeld();
}

qint64 ShareLock::msUntilRenewal() const
{
    std::lock_guard lock(mutex_);
    return dueInMs();
}

qint64 ShareLock::dueInMs() const
{
    if (!held_) return timing_.renewMs;
    return std::clamp<qint64>(renewalFromMs_ + timing_.renewMs - clock_.load()->nowMs(), 0, timing_.renewMs);
}

void ShareLock::renewHeld()
{
    if (!held_) return;
    renewalFromMs_ = clock_.load()->nowMs();  // the next one is due renewMs after this, whatever comes of it
    if (lost_) return;
    if (!ownsEntry()) {
        lost_ = true;
        return;
    }
    // Past the lease the entry may be another's by now, though it read as ours a moment ago: a
    // holder that was frozen writes nothing over it.
    const qint64 now = clock_.load()->nowMs();
    if (now - confirmedMs_ >= leaseMs_) return;
    ++renewals_;
    if (writeOwner()) confirmedMs_ = now;
}

std::optional<ShareLock::Outcome> ShareLock::breakDead(LockFiles& waiterFiles, const QString& entry, const QByteArray& owner)
{
    switch (breakStale(waiterFiles, entry, owner)) {
    case Broken::Yes:
        watch_.forget();
        break;
    case Broken::Refused:
        unremovableOwner_ = owner;
        return Outcome::Unremovable;
    case Broken::No:
        break;
    }
    return std::nullopt;
}

ShareLock::Broken ShareLock::breakStale(LockFiles& waiterFiles, const QString& entry, const QByteArray& owner)
{
    // Moved aside first: of several waiters breaking at once only one moves it.
    const QString aside = entry + QStringLiteral("-weg-") + QString::fromLatin1(lockedToken());
    if (waiterFiles.rename(LockFiles::native(entry).constData(), LockFiles::native(aside).constData()) != 0) {
        const int error = errno;
        // Another user's entry in a folder that keeps it (sticky bit, rights): it stays until a
        // person removes it. An entry made as a folder an SMB server refuses to move for a moment
        // while anyone has its owner text open: tried again.
        struct stat st {};
        const bool folder = waiterFiles.lstat(LockFiles::native(entry).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        if ((error == EPERM || error == EACCES) && !folder && look(waiterFiles, entry)) return Broken::Refused;
        return Broken::No;
    }
    // Moved: what lies aside goes, whatever the time.
    const std::optional<QByteArray> moved = entryText(*files_, aside);
    if (moved == owner)
        qWarning().noquote() << "Ergebnisdatei: Sperre ohne Lebenszeichen aufgehoben:" << QString::fromUtf8(owner).simplified();
    else  // it changed hands just before: its new holder finds it gone before committing and tries again
        qWarning().noquote() << "Ergebnisdatei: eine eben genommene Sperre wurde mit aufgehoben";
    removeEntry(*files_, aside);
    return Broken::Yes;
}

void ShareLock::startRenewal()
{
    std::lock_guard lock(mutex_);
    if (renewalThread_ && !renewal_.joinable()) renewal_ = std::thread([this] { renewalLoop(); });
}

void ShareLock::renewalLoop()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // It lets go of the lock for a moment even when the next renewal is due at once (on a slow
        // share a renewal takes longer than renewMs): the holder asks whether the entry is still its
        // own before every commit, and releases it at the end.
        wake_.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(dueInMs(), minimumPauseMs)));
        if (!stopping_) renewHeld();
    }
}
