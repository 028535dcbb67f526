/*
 * Answers questions about a path through stat, lstat, statfs and a read of its first bytes,
 * keeping no state between calls. inspect sorts a failed stat by errno, and mayComeBack judges the
 * error stored there. sameFolder compares two results of folder, one from the opening and one
 * taken later.
 */
#include "results/store/result_file.h"

#include "common/rules/plain_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ResultFile {
namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }
}

bool mayComeBack(const Info& info)
{
    return info.kind == Kind::Unreachable && info.error != EACCES && info.error != EPERM && info.error != ELOOP &&
           info.error != ENAMETOOLONG;
}

Info inspect(const QString& path)
{
    struct stat st {};
    const QByteArray name = native(path);
    if (::stat(name.constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            Info unreachable{Kind::Unreachable};
            unreachable.error = errno;
            return unreachable;
        }
        // stat follows links and lstat does not: when only lstat succeeds, the link exists and its
        // target does not.
        return {::lstat(name.constData(), &st) == 0 ? Kind::BrokenLink : Kind::Missing};
    }
    Info info;
    info.kind = S_ISREG(st.st_mode) ? Kind::Regular : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Special;
    info.size = st.st_size;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    return info;
}

Name usability(const QString& folder, const QString& longestName)
{
    struct stat st {};
    if (::stat(native(folder).constData(), &st) != 0) {
        if (errno == ELOOP) return Name::Loop;
        if (errno == ENAMETOOLONG) return Name::TooLong;
    }
    // A missing file fails with ENOENT and still counts as Usable; only a name refused for its
    // length matters here.
    if (::stat(native(longestName).constData(), &st) != 0 && errno == ENAMETOOLONG) return Name::TooLong;
    return Name::Usable;
}

Content content(const QString& path)
{
    const std::optional<QByteArray> head = PlainFile::read(path, 16);
    if (!head) return Content::Unreadable;
    if (head->isEmpty()) return Content::Empty;
    // The length 16 takes in the closing zero byte, so a file holding just the 15 characters
    // before it is Other.
    return *head == QByteArray("SQLite format 3\0", 16) ? Content::Sqlite : Content::Other;
}

Folder folder(const QString& path)
{
    struct stat st {};
    struct statfs fs {};
    const QByteArray name = native(path);
    // Any failure leaves exists false, which sameFolder never accepts.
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
    // The percent sign must go first: "a?b" becomes "a%3fb", but replacing it last would turn that
    // into "a%253fb".
    escaped.replace(u'%', QStringLiteral("%25")).replace(u'?', QStringLiteral("%3f")).replace(u'#', QStringLiteral("%23"));
    return QStringLiteral("file://") + escaped + (parameters.isEmpty() ? QString() : u'?' + parameters);
}
}
