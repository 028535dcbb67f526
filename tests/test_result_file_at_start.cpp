// The result file at the program's start: made only in the working folder, never in a folder
// named in pfad.txt (an empty folder stands for the bare mount point of a share that is not
// connected); there nothing is stored until the file is back or the teacher confirms the folder.
// A folder name the system cannot take and a result file that links to nothing are told at once,
// without waiting for the share.
#include "common/rules/game_state.h"
#include "results/store/share_lock.h"
#include "results/store/result_database.h"
#include "start_screen/rules/startup_files.h"
#include "start_screen/rules/teacher_settings.h"
#include "tests/result_db_fixture.h"
#include "tests/support/not_plain_files.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <fcntl.h>

namespace {
const QString sieger = QStringLiteral("sieger");
const QString actionOpen = QStringLiteral("Die Ergebnisdatenbank kann nicht geöffnet werden: ");

ResultEntry anna() { return resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 70); }

// The lock's file operations, counting what is made.
class CountingFiles : public LockFiles {
public:
    int open(const char* path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) ++made;
        return LockFiles::open(path, flags, mode);
    }
    int mkdir(const char* path, mode_t mode) override
    {
        ++made;
        return LockFiles::mkdir(path, mode);
    }
    int made = 0;
};

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A folder name of `length` characters below the working folder, in parts of `part` characters.
QString longFolder(const QString& workDir, int length, int part)
{
    QString folder = workDir;
    while (folder.size() < length) folder += u'/' + QString(part, u'o');
    return folder;
}
}

class ResultFileAtStartTest : public QObject {
    Q_OBJECT
private slots:
    void startMakesTheFileOnlyInTheWorkingFolder_data();
    void startMakesTheFileOnlyInTheWorkingFolder();
    void folderThatIsAwayNamesTheNetworkDrive();
    void unreadableFolderFileStoresNothingUntilItIsRead();
    void unreadableFolderFileAndTheTeachersConfirmation();
    void fileThatComesBackIsUsedWithoutARestart();
    void teacherConfirmingTheFolderMakesTheFile();
    void unusableNamesAreToldAtOnce_data();
    void unusableNamesAreToldAtOnce();
};

void ResultFileAtStartTest::startMakesTheFileOnlyInTheWorkingFolder_data()
{
    QTest::addColumn<bool>("named");      // pfad.txt names a folder (else: the working folder)
    QTest::addColumn<bool>("emptyFile");  // an empty file of that name lies there already
    QTest::newRow("working folder, no file") << false << false;
    QTest::newRow("working folder, an empty file") << false << true;
    QTest::newRow("named empty folder") << true << false;
    QTest::newRow("named folder with an empty file") << true << true;
}

void ResultFileAtStartTest::startMakesTheFileOnlyInTheWorkingFolder()
{
    QFETCH(bool, named);
    QFETCH(bool, emptyFile);
    TestWorld world;
    const QString folder = named ? world.workFile(QStringLiteral("netz")) : world.workDir();
    QVERIFY(QDir().mkpath(folder));
    if (named) state().Datenbankpfad = folder;
    const QString path = QDir(folder).filePath(QStringLiteral("alle.mdb"));
    if (emptyFile) QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    const QStringList before = entries(folder);

    ResultDatabase db;
    CountingFiles lockFiles;
    db.shareLock().setFiles(lockFiles);
    const DbStatus opened = db.openAtStart();
    const DbStatus stored = db.append(sieger, anna());
    if (!named) {
        QVERIFY2(opened, qPrintable(opened.message));
        QVERIFY(stored);
        QCOMPARE(db.count({sieger}).value, 1);
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    const QString why = emptyFile ? QStringLiteral("Die Ergebnisdatei „%1“ ist leer. ").arg(shown)
                                  : QStringLiteral("Die Ergebnisdatei „%1“ gibt es nicht. ").arg(shown);
    const QString whatNow = QStringLiteral(
        "Vielleicht ist das Netzlaufwerk gerade nicht verbunden. Bis die Datei wieder da ist, wird kein Ergebnis gespeichert. "
        "Bitte das Netzlaufwerk prüfen: Sobald die Datei wieder da ist, geht es ohne Neustart weiter. Eine neue, leere "
        "Ergebnisdatei wird nur angelegt, wenn eine Lehrkraft den Datenbankpfad in den Lehrereinstellungen einträgt oder "
        "bestätigt.");
    QCOMPARE(opened.message, actionOpen + why + whatNow);
    QCOMPARE(stored.message, QStringLiteral("Das Ergebnis wurde nicht gespeichert: ") + why + whatNow);
    QVERIFY(!db.count({sieger}));
    db.close();
    QCOMPARE(entries(folder), before);  // nothing made there,
    QCOMPARE(lockFiles.made, 0);        // not even a lock entry for a moment
    QCOMPARE(QFileInfo(path).exists(), emptyFile);
    if (emptyFile) QCOMPARE(QFileInfo(path).size(), 0);
}

void ResultFileAtStartTest::folderThatIsAwayNamesTheNetworkDrive()
{
    TestWorld world;
    state().Datenbankpfad = world.workFile(QStringLiteral("netz/klasse"));
    ResultDatabase db;
    const DbStatus opened = db.openAtStart();
    QCOMPARE(opened.message, actionOpen + QStringLiteral("Den Ordner „%1“ gibt es nicht. Liegt er auf einem Netzlaufwerk, ist es vielleicht "
                                                         "gerade nicht verbunden. Bitte das Netzlaufwerk und den Datenbankpfad in den "
                                                         "Lehrereinstellungen prüfen.")
                                              .arg(QDir::toNativeSeparators(state().Datenbankpfad)));
    QVERIFY(!QFileInfo::exists(world.workFile(QStringLiteral("netz"))));
}

void ResultFileAtStartTest::unreadableFolderFileStoresNothingUntilItIsRead()
{
    TestWorld world;
    QVERIFY(makeResultFileIn(QStringLiteral("netz")));  // the share's file, which pfad.txt named
    const QString pfad = world.workFile(QStringLiteral("pfad.txt"));
    NotPlainFiles::plant(QStringLiteral("folder"), pfad);
    const StartupFiles::FolderAndCode opened = StartupFiles::readDatabaseFolderAndCode();
    QCOMPARE(opened.database.message, actionOpen + StartupFiles::folderFileUnreadable(world.workDir()));
    const DbStatus stored = resultDatabase().append(sieger, anna());
    QCOMPARE(stored.message, QStringLiteral("Das Ergebnis wurde nicht gespeichert: ") + StartupFiles::folderFileUnreadable(world.workDir()));
    QVERIFY(!resultDatabase().count({sieger}));
    QCOMPARE(entries(world.workDir()), QStringList({QStringLiteral("netz"), QStringLiteral("pfad.txt")}));

    // Readable again: the next call finds the folder it names, without a restart.
    QVERIFY(QDir().rmdir(pfad));
    world.writeWorkFile(QStringLiteral("pfad.txt"), "netz");
    const DbStatus later = resultDatabase().append(sieger, anna());
    QVERIFY2(later, qPrintable(later.message));
    QCOMPARE(scalar(world.workFile(QStringLiteral("netz/alle.mdb")), QStringLiteral("SELECT COUNT(*) FROM sieger")).toInt(), 1);
}

void ResultFileAtStartTest::unreadableFolderFileAndTheTeachersConfirmation()
{
    TestWorld world;
    const QString share = world.workFile(QStringLiteral("netz"));
    QVERIFY(QDir().mkpath(share));
    NotPlainFiles::plant(QStringLiteral("nowhere"), world.workFile(QStringLiteral("pfad.txt")));
    QVERIFY(!StartupFiles::readDatabaseFolderAndCode().database);
    // The teacher confirms a folder: the file is made there and results are stored (pfad.txt,
    // a link to nowhere, cannot be written: the folder holds for this run).
    TeacherSettings::View view;
    view.enter(true);
    view.changeFolder(share);
    QVERIFY(QFileInfo::exists(QDir(share).filePath(QStringLiteral("alle.mdb"))));
    QVERIFY(resultDatabase().append(sieger, anna()));
    QCOMPARE(resultDatabase().count({sieger}).value, 1);
    QVERIFY(!QFileInfo::exists(world.workFile(QStringLiteral("alle.mdb"))));
}

void ResultFileAtStartTest::fileThatComesBackIsUsedWithoutARestart()
{
    TestWorld world;
    const QString share = world.workFile(QStringLiteral("netz"));
    const QString elsewhere = world.workFile(QStringLiteral("server"));
    QVERIFY(QDir().mkpath(share) && QDir().mkpath(elsewhere));
    // The share's file with one row, as the server holds it while this workstation does not see it.
    state().Datenbankpfad = elsewhere;
    {
        ResultDatabase server;
        QVERIFY(server.open());
        QVERIFY(server.append(sieger, anna()));
    }
    state().Datenbankpfad = share;
    ResultDatabase db;
    QVERIFY(!db.openAtStart());
    QVERIFY(!db.append(sieger, anna()));

    QVERIFY(QFile::copy(QDir(elsewhere).filePath(QStringLiteral("alle.mdb")), QDir(share).filePath(QStringLiteral("alle.mdb"))));
    const DbStatus stored = db.append(sieger, anna());
    QVERIFY2(stored, qPrintable(stored.message));
    QCOMPARE(db.count({sieger}).value, 2);
}

void ResultFileAtStartTest::teacherConfirmingTheFolderMakesTheFile()
{
    TestWorld world;
    const QString share = world.workFile(QStringLiteral("netz"));
    QVERIFY(QDir().mkpath(share));
    state().Datenbankpfad = share;
    QVERIFY(!resultDatabase().openAtStart());

    TeacherSettings::View view;
    view.enter(true);
    const TeacherSettings::Outcome confirmed = view.changeFolder(share);
    QVERIFY2(confirmed.messages.isEmpty(), qPrintable(confirmed.messages.join(u'\n')));
    QVERIFY(QFileInfo::exists(QDir(share).filePath(QStringLiteral("alle.mdb"))));
    QVERIFY(resultDatabase().append(sieger, anna()));
    QCOMPARE(resultDatabase().count({sieger}).value, 1);
}

void ResultFileAtStartTest::unusableNamesAreToldAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");  // what the message says after the action's words
    QTest::newRow("5,000 characters") << QStringLiteral("long") << QStringLiteral("Der Name des Datenbankordners");
    QTest::newRow("a part of 300 characters") << QStringLiteral("part") << QStringLiteral("Der Name des Datenbankordners");
    QTest::newRow("links in a circle") << QStringLiteral("loop") << QStringLiteral("Der Datenbankordner");
    QTest::newRow("the result file links to nothing") << QStringLiteral("nowhere")
                                                      << QStringLiteral("Die Ergebnisdatei");
}

void ResultFileAtStartTest::unusableNamesAreToldAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    TestWorld world;
    const QString work = world.workDir();
    QString target;  // where the link to nothing points
    if (name == QLatin1String("long")) {
        state().Datenbankpfad = longFolder(work, 5000, 100);
    } else if (name == QLatin1String("part")) {
        state().Datenbankpfad = work + u'/' + QString(300, u'x');
    } else if (name == QLatin1String("loop")) {
        QVERIFY(QFile::link(work + QStringLiteral("/b"), work + QStringLiteral("/a")));
        QVERIFY(QFile::link(work + QStringLiteral("/a"), work + QStringLiteral("/b")));
        state().Datenbankpfad = work + QStringLiteral("/a/");
    } else {
        target = work + QStringLiteral("/server-alle.mdb");
        QVERIFY(QFile::link(target, world.workFile(QStringLiteral("alle.mdb"))));
    }

    SteppingClock clock;
    const qint64 start = clock.nowMs();
    ResultDatabase db;
    db.setWaitClock(clock);
    // The start and the teacher's confirmation, then a finished game and a list.
    const QList<DbStatus> answers{db.openAtStart(), db.open(), db.append(sieger, anna()), db.count({sieger})};
    QCOMPARE(clock.nowMs(), start);  // no pause: decided without waiting for the share
    for (const DbStatus& answer : answers) {
        QVERIFY(!answer);
        QVERIFY2(answer.message.section(QStringLiteral(": "), 1).startsWith(said), qPrintable(answer.message));
        if (name == QLatin1String("long")) QVERIFY2(answer.message.size() < 400, qPrintable(answer.message));  // the name shortened
    }
    if (name == QLatin1String("nowhere")) {
        QVERIFY2(answers[0].message.contains(QStringLiteral("ist eine Verknüpfung auf eine Datei, die es nicht gibt")),
                 qPrintable(answers[0].message));
        QVERIFY(!QFileInfo::exists(target));  // nothing made through the link
    } else if (name == QLatin1String("loop")) {
        QVERIFY2(answers[0].message.contains(QStringLiteral("Verknüpfungen verweisen im Kreis")), qPrintable(answers[0].message));
    } else {
        QVERIFY2(answers[0].message.contains(QStringLiteral("ist zu lang für dieses System")), qPrintable(answers[0].message));
    }
}

QTEST_MAIN(ResultFileAtStartTest)
#include "test_result_file_at_start.moc"
