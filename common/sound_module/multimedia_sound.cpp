// The sound module: SoundOutput on Qt Multimedia (see common/screens/sound_output.h).
#include "common/screens/sound_output.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace {
// Without an audio device Qt Multimedia warns at every sound. The terminal gets one line at the
// first failure; every later warning of the audio stays quiet.
std::atomic<bool> failureTold{false};
std::atomic<bool> lookingForDevices{false};  // its warnings are said better by the line below
QtMessageHandler nextHandler = nullptr;

void tellFailureOnce(const QString& line)
{
    if (failureTold.exchange(true)) return;
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

bool fromTheAudio(const QMessageLogContext& context, const QString& message)
{
    return (context.category && std::strncmp(context.category, "qt.multimedia", 13) == 0) ||
           message.startsWith(QLatin1String("PulseAudioService"));
}

void quietAudioWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && fromTheAudio(context, message)) {
        if (!lookingForDevices) tellFailureOnce(QStringLiteral("Ton kann nicht abgespielt werden: ") + message);
        return;
    }
    nextHandler(type, context, message);
}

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

// No audio device: every sound is silent, without trying (and warning) again.
class SilentSound : public SoundOutput {
public:
    void play(const QString&) override {}
    void stop() override {}
};
}

extern "C" Q_DECL_EXPORT SoundOutput* createSoundOutput()
{
    static const bool quieted = [] {
        nextHandler = qInstallMessageHandler(quietAudioWarnings);
        return true;
    }();
    Q_UNUSED(quieted);
    lookingForDevices = true;
    const bool noDevice = QMediaDevices::audioOutputs().isEmpty();
    lookingForDevices = false;
    if (noDevice) {
        tellFailureOnce(QStringLiteral("Ton: Kein Audiogerät gefunden, das Programm bleibt stumm."));
        return new SilentSound;
    }
    return new MultimediaSound;
}
