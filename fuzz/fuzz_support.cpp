#include "fuzz/fuzz_support.h"

#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/random_source.h"
#include "common/rules/timer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
const QDateTime kStart(QDate(2026, 12, 17), QTime(10, 0, 0));

// Every run writes its files here: in memory where the system offers it, so the runs never
// wait on a disk that other work keeps busy.
QTemporaryDir& folder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/morla-fuzz-XXXXXX")
                                                                      : QDir::tempPath() + QStringLiteral("/morla-fuzz-XXXXXX"));
    return dir;
}
}

// libFuzzer calls this once before the first run; every target links this file for its helpers.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzWorld::start(argc, argv);
    return 0;
}

namespace FuzzWorld {
void start(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!folder().isValid()) std::abort();
    setEdition(morlaEdition());
    Paths::setWorkingFolder(folder().path());
    Paths::setProgramFolder(folder().path());
    ManualTime::start(kStart);
}

void beginRun()
{
    resetState();
    Random::setSeed(12345);
}

QDate today() { return kStart.date(); }

QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString typedText(const uint8_t* data, size_t size) { return QString::fromUtf8(bytes(data, size)); }

QString writeWorkingFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder().path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
    return path;
}

void removeWorkingFile(const QString& name) { QFile::remove(QDir(folder().path()).filePath(name)); }
}
