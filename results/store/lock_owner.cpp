#include "results/store/lock_owner.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace LockOwner {
int ProcessView::signalError(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 ? 0 : errno; }

std::optional<QByteArray> ProcessView::stat(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

ProcessView& ProcessView::system()
{
    static ProcessView view;
    return view;
}

namespace {
QByteArray firstLine(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readLine(256).trimmed() : QByteArray();
}

// When the process `pid` started, in clock ticks after the boot (/proc/<pid>/stat, field 22):
// empty for a process that has ended (a zombie), nothing when its line cannot be read. The
// command name in parentheses may hold blanks.
std::optional<QByteArray> startOf(ProcessView& processes, qint64 pid)
{
    const std::optional<QByteArray> stat = processes.stat(pid);
    if (!stat) return std::nullopt;
    const QList<QByteArray> fields = stat->mid(stat->lastIndexOf(')') + 2).split(' ');
    // After the name: state (field 3) ... starttime (field 22).
    if (fields.size() < 20) return std::nullopt;
    if (fields[0] == "Z" || fields[0] == "X") return QByteArray();
    return fields[19];
}

// This computer as it is now: a clone of the same image has another boot, and a container
// another process namespace.
const QByteArray& computer()
{
    static const QByteArray identity = [] {
        QByteArray machine = firstLine(QStringLiteral("/etc/machine-id"));
        if (machine.isEmpty()) machine = firstLine(QStringLiteral("/var/lib/dbus/machine-id"));
        if (machine.isEmpty()) machine = "-";
        const QByteArray boot = firstLine(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        const QByteArray space = QFile::symLinkTarget(QStringLiteral("/proc/self/ns/pid")).toLatin1();
        if (boot.isEmpty() || space.isEmpty()) return QByteArray();
        return machine + ' ' + boot + ' ' + space.mid(space.lastIndexOf('/') + 1);
    }();
    return identity;
}

QByteArray field(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).trimmed();
    return {};
}
}

const QByteArray& head()
{
    static const QByteArray text = [] {
        const QByteArray pid = QByteArray::number(::getpid());
        QByteArray h = "Rechner: " + QSysInfo::machineHostName().toUtf8() + "\nProzess: " + pid + "\n";
        if (!computer().isEmpty())
            h += "Kennzeichen: " + computer() + "\nProzessstart: " + startOf(ProcessView::system(), ::getpid()).value_or(QByteArray()) + "\n";
        return h;
    }();
    return text;
}

bool namesAGoneProcessHere(const QByteArray& ownerText, ProcessView& processes)
{
    const QByteArray pidText = field(ownerText, "Prozess"), started = field(ownerText, "Prozessstart");
    if (computer().isEmpty() || field(ownerText, "Kennzeichen") != computer() || pidText.isEmpty() || started.isEmpty()) return false;
    bool number = false;
    const qint64 pid = pidText.toLongLong(&number);
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || !number) return false;
    if (processes.signalError(pid) == ESRCH) return true;
    // It is there, or the system will not say: only a start time that can be read tells.
    const std::optional<QByteArray> start = startOf(processes, pid);
    return start && *start != started;
}
}
