#include "common/screens/sound_player.h"

#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/sound_module.h"
#include "common/screens/sound_output.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

namespace {
bool& recordingOn()
{
    static bool on = false;
    return on;
}

// The sound module, loaded once and kept for the whole run; null when it cannot be loaded. The
// terminal then gets one line, as it does when the module finds no audio device.
CreateSoundOutput soundModule()
{
    static const CreateSoundOutput create = [] {
        const SoundModule module = loadSoundModule({QCoreApplication::applicationDirPath(), Paths::programFolder()});
        if (!module.create) {
            std::fprintf(stderr, "%s\n", module.problem.toUtf8().constData());
            std::fflush(stderr);
        }
        return module.create;
    }();
    return create;
}
}

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setRecording(bool on) { recordingOn() = on; }

QStringList& SoundPlayer::recorded()
{
    static QStringList list;
    return list;
}

QStringList SoundPlayer::recordedFiles()
{
    QStringList files;
    for (const QString& r : recorded())
        if (r.endsWith(QStringLiteral("|play"))) files << r.section(u'|', 0, 0);
    return files;
}

void SoundPlayer::systemBeep()
{
    if (recordingOn()) recorded() << QStringLiteral("|beep");
    else QApplication::beep();
}

void SoundPlayer::setFile(const QString& fileName) { file_ = fileName; }

void SoundPlayer::play(const QString& fileName)
{
    setFile(fileName);
    command(state().SoundBefehl);
}

void SoundPlayer::ensurePlayer()
{
    if (output_) return;
    if (const CreateSoundOutput create = soundModule()) output_.reset(create());
}

void SoundPlayer::command(const QString& cmd)
{
    if (recordingOn()) {
        recorded() << file_ + u'|' + cmd;
        return;
    }
    if (cmd == QStringLiteral("stop")) {
        if (output_) output_->stop();
        return;
    }
    if (cmd != QStringLiteral("play")) return;
    const QString path = Paths::findProgramFile(file_);
    if (path.isEmpty()) {
        if (output_) output_->stop();  // a new file replaces the old sound, even a silent one
        return;
    }
    ensurePlayer();
    if (output_) output_->play(path);
}
