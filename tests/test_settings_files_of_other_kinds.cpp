// Settings, name-slot and school files that are no plain files: a FIFO, a link to a device, a
// link to nowhere or a folder in their place counts as a missing file for every reader (only the
// access code's reader tells it apart: it lets no code in) and as a file that cannot be written
// for every writer. Nothing blocks, nothing is written through the name, and the name keeps what
// it was.
#include "common/rules/access_code.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"
#include "primary_edition/rules/primary_quick_fill.h"
#include "primary_edition/rules/primary_shortcuts.h"
#include "start_screen/rules/date_label.h"
#include "start_screen/rules/name_slots.h"
#include "start_screen/rules/school_data.h"
#include "start_screen/rules/shortcut_table.h"
#include "start_screen/rules/startup_files.h"
#include "start_screen/rules/teacher_settings.h"
#include "tests/support/not_plain_files.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <chrono>
#include <future>
#include <sys/stat.h>

namespace {
// Every file of the working folder that a reader or writer of the program touches (Morla99's
// names, and Tibo99's shortcut table).
QStringList workingFiles()
{
    const Edition& e = edition();
    return {QStringLiteral("pfad.txt"), QStringLiteral("allgem.txt"), e.holidayFile, QStringLiteral("k01.txt"),
            e.nameSlots.firstName + QStringLiteral("1.txt"), e.nameSlots.familyName + QStringLiteral("1.txt"), e.nameSlots.klasse + QStringLiteral("1.txt"),
            Shortcuts::fileName(), PrimaryShortcuts::kFileName, PrimaryQuickFill::kTestPilotsFile, DateLabel::kBirthdayFile,
            e.information.creditsFile, QString::fromLatin1(SchoolData::kContactFile)};
}

using NotPlainFiles::native;
using NotPlainFiles::nowhere;
using NotPlainFiles::plant;

// Whether the name still is what was planted there.
bool stillPlanted(const QString& kind, const QString& path)
{
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) return false;
    if (kind == QLatin1String("fifo")) return S_ISFIFO(st.st_mode);
    if (kind == QLatin1String("device")) return S_ISLNK(st.st_mode) && QFile::symLinkTarget(path) == QStringLiteral("/dev/zero");
    if (kind == QLatin1String("nowhere")) return S_ISLNK(st.st_mode) && !QFileInfo::exists(nowhere(path));
    return S_ISDIR(st.st_mode);
}

// Runs `work` aside: a reader or writer that blocks on a FIFO ends the test with a failure
// instead of hanging it.
template <typename Work>
auto withoutBlocking(Work work)
{
    auto run = std::async(std::launch::async, work);
    if (run.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        qFatal("a reader or writer of the working folder blocked on a file that is no plain file");
    return run.get();
}

struct Seen {
    SettingsFile::ReadResult pfad = SettingsFile::ReadResult::Value;
    QString feriendatum;
    QString kommentar;
    bool slotRead = true;
    qsizetype shortcutRows = -1, primaryShortcutRows = -1, testPilots = -1;
    QString credit, address, birthday;
    QStringList codeMessages;
    std::optional<QString> holidayBox;
    QString feriendatumAfterWrite;
    bool slotWritten = true;
};
}

class SpecialSettingsFilesTest : public QObject {
    Q_OBJECT
private slots:
    void countAsMissingAndUnwritable_data();
    void countAsMissingAndUnwritable();
};

void SpecialSettingsFilesTest::countAsMissingAndUnwritable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("device");
    QTest::newRow("a link to nowhere") << QStringLiteral("nowhere");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void SpecialSettingsFilesTest::countAsMissingAndUnwritable()
{
    QFETCH(QString, kind);
    TestWorld world;
    for (const QString& name : workingFiles()) plant(kind, world.workFile(name));

    const Seen seen = withoutBlocking([] {
        Seen s;
        QString ignored;
        s.pfad = SettingsFile::read(Paths::workingFile(QStringLiteral("pfad.txt")), ignored);
        StartupFiles::readHolidayDate(s.feriendatum);
        loadKommentare();
        s.kommentar = state().Kommentare[1];
        GameState slot;
        s.slotRead = NameSlots::read(QStringLiteral("1"), slot);
        s.shortcutRows = Shortcuts::load().rows.size();
        s.primaryShortcutRows = PrimaryShortcuts::load().rows.size();
        s.testPilots = PrimaryQuickFill::loadTestPilots().entries.size();
        s.credit = SchoolData::credits()[1].caption;
        s.address = SchoolData::contact().address;
        s.birthday = DateLabel::loadBirthday().firstName;

        TeacherSettings::View view;
        view.enter(true);
        s.codeMessages = view.changeCode(QStringLiteral("Neuer Code")).messages;
        s.feriendatumAfterWrite = QStringLiteral("1.7.2027");
        s.holidayBox = TeacherSettings::takeHolidayDate(QStringLiteral("2.8.2027"), s.feriendatumAfterWrite).familyBox;
        s.slotWritten = NameSlots::write(QStringLiteral("1"), NameBoxes{QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a")},
                                         state().Geheimcode);
        return s;
    });

    // Read as missing files: the built-in values.
    QCOMPARE(seen.pfad, SettingsFile::ReadResult::Unreadable);
    QCOMPARE(seen.feriendatum, QString::fromLatin1(StartupFiles::kNoHolidayText));
    QCOMPARE(seen.kommentar, defaultKommentar(1));
    QVERIFY(!seen.slotRead);
    QCOMPARE(seen.shortcutRows, Shortcuts::parse({}).rows.size());
    QCOMPARE(seen.primaryShortcutRows, Shortcuts::parse({}).rows.size());
    QCOMPARE(seen.testPilots, 0);
    QCOMPARE(seen.credit, SchoolData::sampleCredits()[1].caption);
    QCOMPARE(seen.address, edition().information.contactAddress);
    QCOMPARE(seen.birthday, DateLabel::sampleBirthday().firstName);
    // Written as read-only files: the messages those have, and nothing changes.
    QCOMPARE(seen.codeMessages, QStringList({TeacherTexts::kCodeReadOnly, TeacherTexts::kCodeOnlyForNow}));
    QCOMPARE(seen.holidayBox, std::optional<QString>(TeacherTexts::kHolidayWriteFailed));
    QCOMPARE(seen.feriendatumAfterWrite, QStringLiteral("1.7.2027"));
    QVERIFY(!seen.slotWritten);

    // At start: a folder file that is there but cannot be read makes no result file anywhere (the
    // working folder would split the results from the share); an access code file that is there
    // but cannot be read lets no code in, not even the built-in one.
    const StartupFiles::FolderAndCode opened = StartupFiles::readDatabaseFolderAndCode();
    QVERIFY(!opened.database);
    QVERIFY2(opened.database.message.contains(StartupFiles::folderFileUnreadable(world.workDir())), qPrintable(opened.database.message));
    QVERIFY(!QFileInfo::exists(world.workFile(QStringLiteral("alle.mdb"))));
    QVERIFY(state().Datenbankpfad.isEmpty());
    QVERIFY(opened.codeFileUnreadable);
    QVERIFY(state().Geheimcode.isEmpty());

    for (const QString& name : workingFiles()) QVERIFY2(stillPlanted(kind, world.workFile(name)), qPrintable(name));
}

QTEST_MAIN(SpecialSettingsFilesTest)
#include "test_settings_files_of_other_kinds.moc"
