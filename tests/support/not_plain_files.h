#pragma once
// Names in the working folder that are no plain files: a FIFO, a link to a device, a link to
// nowhere or a folder planted where the program expects one of its small files.
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <sys/stat.h>

namespace NotPlainFiles {
inline QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Where a link to nowhere points: a free name beside it, which a write through the link would create.
inline QString nowhere(const QString& path) { return path + QStringLiteral(".ziel"); }

// `kind`: "fifo", "device" (a link to /dev/zero), "nowhere" or "folder".
inline void plant(const QString& kind, const QString& path)
{
    if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(native(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("nowhere")) QVERIFY(QFile::link(nowhere(path), path));
    else QVERIFY(QDir().mkdir(path));
}
}
