#pragma once
// Who holds a lock entry on the share, as its owner text names it: the computer (its name, and
// what tells it from its clones: the machine id, the boot and the process namespace) and the
// process (its number and when it started). A waiter on the same computer can tell at once that
// the holder is gone, where others must wait out the stale limit.
#include <QByteArray>
#include <optional>

namespace LockOwner {
// What this computer tells of a process (the system's answers; a test's stand-in).
class ProcessView {
public:
    virtual ~ProcessView() = default;
    // kill(pid, 0): 0 when the process exists, else its errno (ESRCH: there is none; EPERM:
    // there is one, of another user).
    virtual int signalError(qint64 pid);
    // Its line in /proc/<pid>/stat; nothing when it cannot be read (no such process, or /proc
    // mounted with hidepid, which hides other users' processes).
    virtual std::optional<QByteArray> stat(qint64 pid);
    static ProcessView& system();
};

// The lines that are the same in every owner text of this process.
const QByteArray& head();
// Whether `ownerText` names a process of this very computer (the same machine id, boot and
// process namespace) that no longer runs, or whose number another program has by now. Only what
// the system says for sure counts: there is no such process, or its start time can be read and
// is another (or it has ended). An entry of another computer, of an older version without these
// lines, of a process that runs (frozen or not), or of one the system will not show (another
// user's, where /proc hides them) says no: it is waited out to the stale limit.
bool namesAGoneProcessHere(const QByteArray& ownerText, ProcessView& processes = ProcessView::system());
}
