/*
 * Looks up the working and program folders on first use, unless a setter came before, and builds
 * file paths from the kept values.
 */
#include "common/rules/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& working()
{
    static QString w;
    return w;
}
QString& program()
{
    static QString p;
    return p;
}
}

namespace Paths {
QString workingFolder()
{
    if (working().isEmpty()) working() = QDir::currentPath();
    return working();
}

QString programFolder()
{
    // Before the application object exists the folder stays empty and is not kept, so a later call
    // tries again.
    if (program().isEmpty() && QCoreApplication::instance()) program() = QCoreApplication::applicationDirPath();
    return program();
}

void setWorkingFolder(const QString& folder) { working() = folder; }
void setProgramFolder(const QString& folder) { program() = folder; }

QString workingFile(const QString& name) { return QDir(workingFolder()).filePath(name); }

QString findProgramFile(const QString& name)
{
    // An empty name would otherwise give the folder itself, which exists.
    if (name.isEmpty()) return {};
    const QDir dir(programFolder());
    const QString exact = dir.filePath(name);
    // An exact hit spares the listing and wins over names that differ only in case.
    if (QFileInfo::exists(exact)) return exact;
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

QString findProgramFileAny(const QStringList& names)
{
    for (const QString& n : names) {
        const QString found = findProgramFile(n);
        if (!found.isEmpty()) return found;
    }
    return {};
}
}
