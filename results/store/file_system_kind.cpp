#include "results/store/file_system_kind.h"

#include <QFile>
#include <array>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
// Network file systems whose exclusive create is decided by the server.
constexpr std::array<unsigned long, 4> exclusiveShares{
    0x6969,      // nfs
    0xFF534D42,  // cifs
    0xFE534D42,  // smb2
    0x00C36400,  // ceph
};
constexpr unsigned long fuseType = 0x65735546;

bool contains(const auto& types, unsigned long type)
{
    for (unsigned long t : types)
        if (t == type) return true;
    return false;
}

// The f_type of the folder's file system; nothing when it cannot be asked.
std::optional<unsigned long> typeOf(const QString& folder)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) return std::nullopt;
    return static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFUL;
}

// The type a FUSE mount gives itself ("fuse.sshfs"), from the mount table line of the folder's
// device.
QByteArray fuseSubtype(const QString& folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return {};
    const QByteArray device = QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly)) return {};
    // "36 35 0:52 / /mnt rw,nosuid - fuse.sshfs host:/srv rw,user_id=0": the device is the third field,
    // the type follows " - ".
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        if (line.split(' ').value(2) != device) continue;
        const qsizetype dash = line.indexOf(" - ");
        if (dash >= 0) return line.mid(dash + 3).split(' ').value(0);
    }
    return {};
}
}

bool FileSystemKind::isLocal(const QString& folder)
{
    const std::optional<unsigned long> type = typeOf(folder);
    return type && contains(localTypes, *type);
}

FileSystemKind::ClientHabits FileSystemKind::habits(const QString& folder)
{
    const std::optional<unsigned long> type = typeOf(folder);
    if (!type) return {};
    if (contains(localTypes, *type) || contains(exclusiveShares, *type)) return {true, false};
    if (*type == fuseType && fuseSubtype(folder) == "fuse.sshfs") return {true, true};
    return {};
}
