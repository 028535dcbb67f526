#pragma once
// Who holds a lock entry on the share, as its owner text names it: the computer (its name, and
// what tells it from its clones: the machine id, the boot and the process namespace) and the
// process (its number and when it started). A waiter on the same computer can tell at once that
// the holder is gone, where others must wait out the stale limit.
#include <QByteArray>

namespace LockOwner {
// The lines that are the same in every owner text of this process.
const QByteArray& head();
// Whether `ownerText` names a process of this very computer (the same machine id, boot and
// process namespace) that no longer runs, or whose number another program has by now. An entry
// of another computer, of an older version without these lines, or of a process that runs (frozen
// or not) says no.
bool namesAGoneProcessHere(const QByteArray& ownerText);
}
