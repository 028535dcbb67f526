// The sound module: SoundOutput on Qt Multimedia (see common/screens/sound_output.h).
#include "common/screens/sound_output.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {
class MultimediaSound : public SoundOutput {
public:
    MultimediaSound() { player_.setAudioOutput(&output_); }

    void play(const QString& path) override
    {
        player_.stop();
        player_.setSource(QUrl::fromLocalFile(path));
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};
}

extern "C" Q_DECL_EXPORT SoundOutput* createSoundOutput() { return new MultimediaSound; }
