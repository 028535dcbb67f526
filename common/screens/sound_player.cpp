#include "common/screens/sound_player.h"

#include "common/rules/game_state.h"
#include "common/rules/paths.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {
bool& recordingOn()
{
    static bool on = false;
    return on;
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

void SoundPlayer::setFile(const QString& fileName) { file_ = fileName; }

void SoundPlayer::play(const QString& fileName)
{
    setFile(fileName);
    command(state().SoundBefehl);
}

void SoundPlayer::ensurePlayer()
{
    if (player_) return;
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
}

void SoundPlayer::command(const QString& cmd)
{
    if (recordingOn()) {
        recorded() << file_ + u'|' + cmd;
        return;
    }
    if (cmd == QStringLiteral("stop")) {
        if (player_) player_->stop();
        return;
    }
    if (cmd != QStringLiteral("play")) return;
    const QString path = Paths::findProgramFile(file_);
    if (path.isEmpty()) {
        if (player_) player_->stop();  // a new file replaces the old sound, even a silent one
        return;
    }
    ensurePlayer();
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}
