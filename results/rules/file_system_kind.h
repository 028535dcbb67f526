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
}
