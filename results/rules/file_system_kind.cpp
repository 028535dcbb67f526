#include "results/rules/file_system_kind.h"

#include <QFile>
#include <array>
#include <sys/vfs.h>

namespace {
// The magic numbers of statfs' f_type (linux/magic.h) of file systems on this computer's disks
// or in its memory.
constexpr std::array<unsigned long, 17> localTypes{
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x9123683E,  // btrfs
    0x01021994,  // tmpfs
    0x858458F6,  // ramfs
    0xF2F52010,  // f2fs
    0x2FC12FC1,  // zfs
    0x3153464A,  // jfs
    0x52654973,  // reiserfs
    0xCA451A4E,  // bcachefs
    0x794C7630,  // overlayfs (containers, over a local disk)
    0x4D44,      // vfat
    0x2011BAB0,  // exfat
    0x7366746E,  // ntfs3 (the kernel's; ntfs-3g is a FUSE client and counts as not local)
    0x73717368,  // squashfs
    0x9660,      // iso9660
    0x15013346,  // udf
};
}

bool FileSystemKind::isLocal(const QString& folder)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) return false;
    const unsigned long type = static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFUL;
    for (unsigned long t : localTypes)
        if (t == type) return true;
    return false;
}
