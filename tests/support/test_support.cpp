#include "tests/support/test_support.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/rules/random_source.h"
#include "common/rules/timer.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "results/rules/result_database.h"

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
    SoundPlayer::setRecording(true);
    SoundPlayer::recorded().clear();
    MessageBox::shownTexts().clear();
    answerBoxesWith(static_cast<int>(MessageBox::Answer::Ok));
    resultDatabase().close();
    resultDatabase().startAtFirstCall();
}

TestWorld::~TestWorld()
{
    ScreenRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MessageBox::clearResponder();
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestWorld::boxes() const { return MessageBox::shownTexts(); }

void TestWorld::answerBoxesWith(int answer)
{
    MessageBox::setResponder([answer](const MessageBox::Request&) { return static_cast<MessageBox::Answer>(answer); });
}

QStringList TestWorld::sounds() const { return SoundPlayer::recordedFiles(); }

void TestWorld::clearRecords()
{
    SoundPlayer::recorded().clear();
    MessageBox::shownTexts().clear();
}
