/*
 * Swaps program-wide state for test values and puts part of it back. The constructor resets the
 * game state, then sets edition, folders, clock, random seed, recorded screens and a closed result
 * database; the destructor ends the screens before random source and clock return to normal. Since
 * this state is shared, only one TestWorld should live at a time. Message boxes and sounds are
 * passed on to ScreenWorld.
 */
#include "tests/support/test_support.h"

#include "programs/editions/editions.h"
#include "common/rules/paths.h"
#include "common/rules/random_source.h"
#include "common/rules/timer.h"
#include "results/store/result_database.h"
#include "tests/support/screen_world.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TestWorld::TestWorld(const QDateTime& start)
{
    resetState();
    setEdition(morlaEdition());
    Paths::setWorkingFolder(work_.path());
    Paths::setProgramFolder(program_.path());
    ManualTime::start(start);
    Random::setSeed(12345);
    ScreenWorld::start();
    resultDatabase().close();
    resultDatabase().startAtFirstCall();
}

TestWorld::~TestWorld()
{
    ScreenWorld::end();
    Random::useDefault();
    ManualTime::stop();
}

QString TestWorld::workFile(const QString& name) const { return QDir(work_.path()).filePath(name); }

void TestWorld::writeWorkFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(workFile(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QByteArray TestWorld::readWorkFile(const QString& name) const
{
    QFile f(workFile(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TestWorld::touchProgramFile(const QString& name) const
{
    QFile f(QDir(program_.path()).filePath(name));
    f.open(QIODevice::WriteOnly);
}

void TestWorld::advance(qint64 ms)
{
    ManualTime::advance(ms);
    // deleteLater() normally waits for the event loop, which a test may not return to; sending
    // these events here destroys such objects before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestWorld::boxes() const { return ScreenWorld::boxes(); }

void TestWorld::answerBoxesWith(int answer) { ScreenWorld::answerBoxesWith(answer); }

QStringList TestWorld::sounds() const { return ScreenWorld::sounds(); }

void TestWorld::clearRecords() { ScreenWorld::clearRecords(); }
