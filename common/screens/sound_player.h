#pragma once
// A screen's sound player: a file name from the program folder, then "play" or "stop".
// A new file replaces the sound that is playing; a missing file or audio device is silent.
// Tests switch on recording and read what was asked.
#include <QString>
#include <QStringList>
#include <memory>

class SoundOutput;

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void setFile(const QString& fileName);
    void command(const QString& cmd);  // "play" or "stop"
    // The usual step: set the file, then send the program-wide SoundBefehl.
    void play(const QString& fileName);
    void stop() { command(QStringLiteral("stop")); }
    // The system beep, whatever SoundBefehl says; recorded as "|beep".
    static void systemBeep();

    // Recording for tests: each request as "file|command", and no real audio.
    static void setRecording(bool on);
    static QStringList& recorded();
    static QStringList recordedFiles();  // files of the "play" requests, in order

private:
    void ensurePlayer();
    QString file_;
    std::unique_ptr<SoundOutput> output_;  // made at the first sound really played
};
