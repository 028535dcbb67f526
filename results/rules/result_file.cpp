/*
 * Looks at database paths through POSIX and Linux calls, without writing to them, and builds the
 * URI form in which SQLite takes a path. The functions keep no shared state, so an answer
 * describes only the moment of its call. Failed system calls come back as values of the result
 * types.
 */
#include "results/rules/result_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ResultFile {
namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }
}

Info inspect(const QString& path)
{
    struct stat st {};
    // ENOTDIR means that a parent in the path is no folder, so nothing can exist there. Other
    // errors, such as EACCES, leave open whether the file exists.
    if (::stat(native(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Unreachable};
    Info info;
    info.kind = S_ISREG(st.st_mode) ? Kind::Regular : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Special;
    info.size = st.st_size;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    return info;
}

Content content(const QString& path)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Content::Unreadable;
    struct stat st {};
    char head[16];
    ssize_t n = -1;
    // The kind is checked on the open descriptor, so it holds for the very file being read; for
    // anything but a regular file n stays -1.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n < 0) return Content::Unreadable;
    if (n == 0) return Content::Empty;
    return QByteArray(head, n) == QByteArray("SQLite format 3\0", 16) ? Content::Sqlite : Content::Other;
}

Folder folder(const QString& path)
{
    struct stat st {};
    struct statfs fs {};
    const QByteArray name = native(path);
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || ::statfs(name.constData(), &fs) != 0) return {};
    return {true, quint64(st.st_dev), qint64(fs.f_type)};
}

bool sameFolder(const Folder& opened, const Folder& now)
{
    return opened.exists && now.exists && (opened.device == now.device || opened.fileSystemType == now.fileSystemType);
}

QString sqliteUri(const QString& path, const QString& parameters)
{
    // SQLite reads %HH in the path; "?" and "#" would end it.
    QString escaped = QDir::cleanPath(QDir(path).absolutePath());
    // The percent sign goes first, or the new escapes would be escaped again: a?b would become
    // a%253fb instead of a%3fb.
    escaped.replace(u'%', QStringLiteral("%25")).replace(u'?', QStringLiteral("%3f")).replace(u'#', QStringLiteral("%23"));
    return QStringLiteral("file://") + escaped + (parameters.isEmpty() ? QString() : u'?' + parameters);
}
}
