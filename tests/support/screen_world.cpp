/*
 * Sets up and clears the process-wide screen table, sound record and message box responder around
 * a test, so that no box waits for a user.
 */
#include "tests/support/screen_world.h"

#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "programs/editions/screens/screen_tables.h"

#include <QCoreApplication>
#include <QEvent>

namespace ScreenWorld {
void start()
{
    ScreenRegistry::useTable(morlaScreens());
    SoundPlayer::setRecording(true);
    SoundPlayer::recorded().clear();
    MessageBox::shownTexts().clear();
    // Boxes are answered with Ok until a test chooses otherwise.
    answerBoxesWith(static_cast<int>(MessageBox::Answer::Ok));
}

void end()
{
    ScreenRegistry::closeAll();
    // Carries out pending deleteLater() calls now, without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MessageBox::clearResponder();
}

QStringList boxes() { return MessageBox::shownTexts(); }

void answerBoxesWith(int answer)
{
    MessageBox::setResponder([answer](const MessageBox::Request&) { return static_cast<MessageBox::Answer>(answer); });
}

QStringList sounds() { return SoundPlayer::recordedFiles(); }

void clearRecords()
{
    SoundPlayer::recorded().clear();
    MessageBox::shownTexts().clear();
}
}
