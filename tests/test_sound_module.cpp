// The sound module missing or broken: every sound stays silent, and the terminal gets one German
// line at the first sound, not one per sound; a usable module is found in the next folder.
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/sound_module.h"
#include "common/screens/sound_player.h"
#include "tests/support/standard_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kMissing = QStringLiteral("Ton: Das Tonmodul libmorla_sound.so fehlt, das Programm bleibt stumm.");
const QString kBroken = QStringLiteral("Ton: Das Tonmodul libmorla_sound.so lässt sich nicht laden, das Programm bleibt stumm.");

// The folder of the programs in the build, where the real module lies.
QString realModuleFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/programs"); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void foldersSearched_data();
    void foldersSearched();
    void withoutModuleOneLineAtMost();

private:
    QTemporaryDir empty_, broken_;
};

void SoundModuleTest::initTestCase()
{
    QVERIFY(empty_.isValid() && broken_.isValid());
    writeFile(broken_.filePath(QStringLiteral("libmorla_sound.so")), "no library, only text");
    QVERIFY2(QFile::exists(realModuleFolder() + QStringLiteral("/libmorla_sound.so")), qPrintable(realModuleFolder()));
    keepQtMessages();
}

void SoundModuleTest::foldersSearched_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("problem");
    const QString empty = empty_.path(), broken = broken_.path(), real = realModuleFolder();
    QTest::newRow("no folder") << QStringList{} << false << kMissing;
    QTest::newRow("not in the folder") << QStringList{empty} << false << kMissing;
    QTest::newRow("a folder that is not there") << QStringList{empty + QStringLiteral("/gone")} << false << kMissing;
    QTest::newRow("a file that is no library") << QStringList{empty, broken} << false << kBroken;
    QTest::newRow("the real module") << QStringList{real} << true << QString();
    QTest::newRow("the real module after a broken one") << QStringList{broken, empty, real} << true << QString();
}

void SoundModuleTest::foldersSearched()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, loads);
    QFETCH(QString, problem);
    const SoundModule module = loadSoundModule(folders);
    QCOMPARE(module.create != nullptr, loads);
    QCOMPARE(module.problem, problem);
}

void SoundModuleTest::withoutModuleOneLineAtMost()
{
    // A program folder with sounds but without the module (the programs' folder in the build,
    // where the tests run, has none either).
    QTemporaryDir program;
    for (const QString& name : {QStringLiteral("klick1.wav"), QStringLiteral("Silencer.wav")})
        writeFile(program.filePath(name), "RIFF");
    Paths::setProgramFolder(program.path());
    resetState();
    state().SoundBefehl = QStringLiteral("play");
    SoundPlayer::setRecording(false);
    const QByteArray err = standardErrorOf([] {
        SoundPlayer first, second;  // two screens' players
        for (int i = 0; i < 4; ++i) {
            first.play(QStringLiteral("klick1.wav"));
            second.play(QStringLiteral("Silencer.wav"));
            second.stop();
        }
        first.play(QStringLiteral("fehlt.wav"));  // a missing sound plays nothing either
    });
    QCOMPARE(QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts), QStringList{kMissing});
    QVERIFY2(keptQtMessages().isEmpty(), qPrintable(keptQtMessages().join(u'\n')));
}

QTEST_MAIN(SoundModuleTest)
#include "test_sound_module.moc"
