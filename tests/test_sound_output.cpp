// The real sound module on a machine without an audio device: every sound stays silent, and the
// terminal gets one line at the first sound, not a warning per sound.
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/sound_player.h"
#include "tests/support/standard_error.h"

#include <QDir>
#include <QtTest>

class SoundOutputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutAudioDeviceOneLineAtMost();
};

void SoundOutputTest::initTestCase()
{
    // No audio device, whatever this machine has: the sound server is one that is not there.
    qputenv("PULSE_SERVER", "unix:/nonexistent/morla-test-no-sound");
    keepQtMessages();
    resetState();
    state().SoundBefehl = QStringLiteral("play");
    // The module and the sounds as the programs find them, beside the programs.
    Paths::setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/programs"));
    SoundPlayer::setRecording(false);
}

void SoundOutputTest::withoutAudioDeviceOneLineAtMost()
{
    const QStringList sounds = QDir(Paths::programFolder()).entryList({QStringLiteral("*.wav")});
    QVERIFY2(sounds.size() >= 3, qPrintable(Paths::programFolder()));
    const QByteArray err = standardErrorOf([&] {
        SoundPlayer first, second;  // two screens' players
        for (const QString& sound : sounds.mid(0, 6)) {
            first.play(sound);
            second.play(sounds.last());
            QCoreApplication::processEvents();
        }
        first.stop();
    });
    const QStringList lines = QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList{QStringLiteral("Ton: Kein Audiogerät gefunden, das Programm bleibt stumm.")});
    QVERIFY2(keptQtMessages().isEmpty(), qPrintable(keptQtMessages().join(u'\n')));
}

QTEST_MAIN(SoundOutputTest)
#include "test_sound_output.moc"
