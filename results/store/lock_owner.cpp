#include "results/store/lock_owner.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#include <unistd.h>

namespace LockOwner {
namespace {
QByteArray firstLine(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readLine(256).trimmed() : QByteArray();
}

// When the process `pid` started, in clock ticks after the boot (/proc/<pid>/stat, field 22);
// empty when there is no such process. The command name in parentheses may hold blanks.
QByteArray startOf(const QByteArray& pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // After the name: state (field 3) ... starttime (field 22). A zombie has ended.
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X") return {};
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
        if (!computer().isEmpty()) h += "Kennzeichen: " + computer() + "\nProzessstart: " + startOf(pid) + "\n";
        return h;
    }();
    return text;
}

bool namesAGoneProcessHere(const QByteArray& ownerText)
{
    const QByteArray pid = field(ownerText, "Prozess"), started = field(ownerText, "Prozessstart");
    if (computer().isEmpty() || field(ownerText, "Kennzeichen") != computer() || pid.isEmpty() || started.isEmpty()) return false;
    bool number = false;
    if (pid.toLongLong(&number) <= 0 || !number) return false;
    return startOf(pid) != started;
}
}
