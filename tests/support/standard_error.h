#pragma once
// What a piece of code writes to standard error (the file descriptor, so C and Qt output alike).
#include <QByteArray>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>
#include <cstdio>
#include <functional>
#include <unistd.h>

inline QByteArray standardErrorOf(const std::function<void()>& run)
{
    QTemporaryFile file;
    if (!file.open()) return "cannot capture";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

// Qt's own messages (warnings and the like), kept from here on instead of printed, for a test to read.
inline QStringList& keptQtMessages()
{
    static QStringList messages;
    return messages;
}
inline void keepQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { keptQtMessages() << message; });
}
