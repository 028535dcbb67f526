#pragma once
// Whether a folder lies on a disk of this computer or on a share that other computers write too.
// On a share the client may serve a file kept open from a cache of its own that does not see the
// other workstations' writes (sshfs for about 20 s); a file opened anew is looked up again
// (close-to-open). Told by the file system's type: the known local ones are local, everything
// else (nfs, cifs/smb2, fuse such as sshfs and smbnetfs, 9p, ceph, afs, and what is not known)
// is not.
#include <QString>

namespace FileSystemKind {
bool isLocal(const QString& folder);

// What the lock on the share (share_lock.h) may expect of the client that shows `folder`.
struct ClientHabits {
    // Creating a file exclusively (O_CREAT|O_EXCL) fails for every workstation but one: on local
    // disks, nfs, the kernel's SMB client, ceph and sshfs (which asks the server for an exclusive
    // create). Not on smbnetfs: it makes the file whether or not another workstation made it
    // first, so two workstations both "make" it (only the processes of one mount are kept apart,
    // by the kernel). Every type not known to hold counts as not holding; making a folder is
    // exclusive on all of them.
    bool exclusiveCreate = false;
    // The client answers for an entry from what it saw before, for seconds (sshfs: 20 s): whether
    // it is there, its attributes, and so an exclusive create of an entry another workstation
    // removed fails. A failed open makes sshfs look again.
    bool oldAttributes = false;
};
ClientHabits habits(const QString& folder);
}
