#include "common/rules/plain_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFile {
namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }
}

Kind kind(const QString& path)
{
    const QByteArray name = native(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) return S_ISREG(st.st_mode) ? Kind::Plain : Kind::Other;
    if (errno != ENOENT && errno != ENOTDIR) return Kind::Other;
    // No file behind the name: a link to nowhere still is an entry of that name.
    return ::lstat(name.constData(), &st) == 0 ? Kind::Other : Kind::Missing;
}

std::optional<QByteArray> read(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty() || kind(path) != Kind::Plain) return std::nullopt;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Looked at again on the open file: the name may have been given to a FIFO in between.
    struct stat st {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Room for the file as it is now (at least a page), never beyond the limit.
        QByteArray buffer(qsizetype(qMin<qint64>(maxBytes, qMax<qint64>(st.st_size, 4096))), Qt::Uninitialized);
        qsizetype filled = 0;
        ssize_t n = 0;
        while (filled < buffer.size() && (n = ::read(fd, buffer.data() + filled, size_t(buffer.size() - filled))) != 0) {
            if (n > 0) filled += n;
            else if (errno != EINTR) break;
        }
        if (n >= 0) bytes = buffer.left(filled);  // else a read error
    }
    ::close(fd);
    return bytes;
}

bool mayReplace(const QString& path) { return !path.isEmpty() && kind(path) != Kind::Other; }
}
