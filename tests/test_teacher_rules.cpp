// The teacher's settings view as rules: which controls show, what each button does to the
// settings files and the game state, and what a failed write tells.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/settings_file.h"
#include "start_screen/rules/teacher_settings.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QtTest>
#include <unistd.h>

namespace {
// A write that fails even for root: a folder stands where the settings file should be.
void blockFile(const TestWorld& world, const QString& name)
{
    // mkdir fails while a file of that name exists, so an earlier settings file has to go first.
    QFile::remove(world.workFile(name));
    // QVERIFY returns only from this helper; the calling test is marked as failed but runs on.
    QVERIFY(QDir(world.workDir()).mkdir(name));
}

// Opens the view as a teacher and drops what enter() wants written into the boxes. Tests that
// depend on the game state at that moment set it before calling this.
TeacherSettings::View openView()
{
    TeacherSettings::View view;
    view.enter(true);
    return view;
}
}

// The rules are tested without widgets: each call returns what the screen should do. An optional
// box without a value means "leave this box alone", while a value, even an empty text, means
// "write this". Many checks below depend on that difference.
class TeacherRulesTest : public QObject {
    Q_OBJECT
private slots:
    void controlsOfTheView();
    void enterShowsFolderButNeverTheCode();
    void pupilGetsTheirNamesBack();
    void secondEnterDoesNothing();
    void changeCodeStoresOnlyAHash();
    void olderLineIsReplacedAtTheNextChange();
    void emptyCodeMeansTheBuiltInCode();
    void codeWriteFails();
    void codeWriteFailsReadOnlyFolder();
    void changeFolder_data();
    void changeFolder();
    void missingFolderIsNotStored();
    void folderWriteFails();
    void buttonsNeedTheOpenView();
    void leaveAlwaysEmptiesTheBoxes();
    void subtitleHintOnlyOutsideTheView();
    void holidayDate();
    void loginHint();
};

void TeacherRulesTest::controlsOfTheView()
{
    const auto normal = TeacherSettings::controlsFor(false);
    QVERIFY(normal.nameLabels && normal.classBox && !normal.viewControls);
    QCOMPARE(normal.folderCaption, QString());
    const auto view = TeacherSettings::controlsFor(true);
    QVERIFY(!view.nameLabels && !view.classBox && view.viewControls);
    QCOMPARE(view.folderCaption, QStringLiteral("Hier kann man den Pfad der Datenbank ändern!"));
    // The blank at the end here and the double blank in the next caption belong to the expected
    // texts.
    QCOMPARE(TeacherTexts::kFolderButton, QStringLiteral("PERMANENTE ÄNDERUNG: Datenbankpfad "));
    QCOMPARE(TeacherTexts::kCodeButton, QStringLiteral("PERMANENTE ÄNDERUNG:  Geheimcode ändern"));
}

void TeacherRulesTest::enterShowsFolderButNeverTheCode()
{
    TestWorld world;
    state().Datenbankpfad = QStringLiteral("/srv/schule/");
    state().Geheimcode = AccessCode::builtInDefault();
    TeacherSettings::View view;
    const auto out = view.enter(true);
    QVERIFY(view.isOpen());
    // Comparing with an optional, not with value(), also checks that the box is to be written at
    // all.
    QCOMPARE(out.firstBox, std::optional<QString>(QStringLiteral("/srv/schule/")));
    // The code's box is actively emptied. With no value here, the access code typed at the login
    // would stay in it.
    QCOMPARE(out.familyBox, std::optional<QString>(QString()));
    // The class box is hidden in this view, so its text is left alone.
    QVERIFY(!out.classBox);
    QVERIFY(out.plainBoxes);
    QVERIFY(out.messages.isEmpty());
}

void TeacherRulesTest::pupilGetsTheirNamesBack()
{
    TestWorld world;
    state().Vorname = QStringLiteral("Mia");
    state().Familienname = QStringLiteral("Ober");
    state().Klasse = QStringLiteral("5a");
    TeacherSettings::View view;
    const auto out = view.enter(false);
    QVERIFY(!view.isOpen());
    // enter(false) keeps the view closed and answers from the game state. value() throws if a box
    // was left out, so these lines also check that all three are filled.
    QCOMPARE(out.firstBox.value(), QStringLiteral("Mia"));
    QCOMPARE(out.familyBox.value(), QStringLiteral("Ober"));
    QCOMPARE(out.classBox.value(), QStringLiteral("5a"));
}

void TeacherRulesTest::secondEnterDoesNothing()
{
    TestWorld world;
    // A name in the game state makes a wrong refill visible: the first box would then be given
    // "Mia", which the folder button could take for a path.
    state().Vorname = QStringLiteral("Mia");
    TeacherSettings::View view = openView();
    // The boxes now hold the folder, so the teacher check fails; the view must keep its boxes.
    for (bool teacher : {false, true}) {
        // false is what the teacher check gives now, true is what it gave at the login; neither
        // may touch an open view.
        const auto out = view.enter(teacher);
        QVERIFY(!out.firstBox && !out.familyBox && !out.classBox);
        QVERIFY(view.isOpen());
    }
}

void TeacherRulesTest::changeCodeStoresOnlyAHash()
{
    TestWorld world;
    state().Geheimcode = AccessCode::builtInDefault();
    TeacherSettings::View view = openView();
    const auto out = view.changeCode(QStringLiteral("Tafelkreide"));
    QCOMPARE(out.familyBox.value(), QStringLiteral("Änderung OK!"));
    QVERIFY(out.messages.isEmpty());
    const QByteArray file = world.readWorkFile(QStringLiteral("allgem.txt"));
    // The settings file holds one line ended by CR and LF, whatever system the program runs on.
    QVERIFY(file.endsWith("\r\n"));
    QVERIFY(!file.contains("Tafelkreide"));
    // The code works now and after a restart (read back from the file); the old one does not.
    QVERIFY(AccessCode::matches(state().Geheimcode, QStringLiteral("Tafelkreide")));
    QVERIFY(!AccessCode::matches(state().Geheimcode, AccessCode::builtInDefault()));
    QString stored;
    // Reading through SettingsFile takes the same road as a program start, so the stored line is
    // checked and not just the one in memory.
    QCOMPARE(SettingsFile::read(world.workFile(QStringLiteral("allgem.txt")), stored), SettingsFile::ReadResult::Value);
    QVERIFY(AccessCode::isHashLine(stored));
    QVERIFY(AccessCode::matches(stored, QStringLiteral("Tafelkreide")));
    // The code is case-sensitive, unlike the names in the boxes' other uses.
    QVERIFY(!AccessCode::matches(stored, QStringLiteral("tafelkreide")));
    // A second click on the button with "Änderung OK!" in the box changes nothing.
    const auto again = view.changeCode(QStringLiteral("Änderung OK!"));
    // The view knows its own success text. Taken as input, "Änderung OK!" would become the new
    // access code.
    QVERIFY(!again.familyBox && again.messages.isEmpty());
    QCOMPARE(world.readWorkFile(QStringLiteral("allgem.txt")), file);
}

// A line with the count of an older version opens, and the next change stores today's count.
void TeacherRulesTest::olderLineIsReplacedAtTheNextChange()
{
    TestWorld world;
    // The second field, between the first two dollar signs, is the count: 20000 here. It is stored
    // with the line, so a line can be checked with the count it was made with.
    const QString older = QStringLiteral("PBKDF2-SHA256$20000$30303131323233333434353536363737$"
                                         "60ce42a3dcf419865a881b07971ced7f65a4cda8baf800e8592a859bec66548d");
    state().Geheimcode = older;
    QVERIFY(AccessCode::matches(state().Geheimcode, QStringLiteral("Grüße 42")));
    TeacherSettings::View view = openView();
    // The typed code is the one already in force. It must still be written again, or the older
    // count would stay in the file.
    QCOMPARE(view.changeCode(QStringLiteral("Grüße 42")).familyBox.value(), QStringLiteral("Änderung OK!"));
    QString stored;
    QCOMPARE(SettingsFile::read(world.workFile(QStringLiteral("allgem.txt")), stored), SettingsFile::ReadResult::Value);
    // section() counts from zero, so index 1 is the count field.
    QCOMPARE(stored.section(u'$', 1, 1), QString::number(AccessCode::kIterations));
    QVERIFY(AccessCode::matches(stored, QStringLiteral("Grüße 42")));
}

void TeacherRulesTest::emptyCodeMeansTheBuiltInCode()
{
    TestWorld world;
    // Starting from a code other than the built-in one shows that the empty input really replaces
    // it.
    state().Geheimcode = AccessCode::hashLine(QStringLiteral("alt"));
    TeacherSettings::View view = openView();
    const auto out = view.changeCode(QString());
    QCOMPARE(out.familyBox.value(), QStringLiteral("Änderung geht nicht!"));
    // Despite the refusing text the file is written: an empty line takes the place of the old code
    // and stands for the built-in one at the next start.
    QCOMPARE(world.readWorkFile(QStringLiteral("allgem.txt")), QByteArray("\r\n"));
    QVERIFY(AccessCode::matches(state().Geheimcode, AccessCode::builtInDefault()));
    // The next click never puts the built-in code into the box: it offers an empty field.
    const auto next = view.changeCode(QStringLiteral("Änderung geht nicht!"));
    // The refusing text is not taken as a code either. The box is to be written with an empty
    // text, which is more than being left alone.
    QCOMPARE(next.familyBox, std::optional<QString>(QString()));
    QCOMPARE(world.readWorkFile(QStringLiteral("allgem.txt")), QByteArray("\r\n"));
}

void TeacherRulesTest::codeWriteFails()
{
    TestWorld world;
    state().Geheimcode = AccessCode::builtInDefault();
    blockFile(world, QStringLiteral("allgem.txt"));
    TeacherSettings::View view = openView();
    const auto out = view.changeCode(QStringLiteral("Tafelkreide"));
    // The order counts: first why the file could not be changed, then that the new code holds only
    // until the program ends.
    QCOMPARE(out.messages, QStringList({TeacherTexts::kCodeReadOnly, TeacherTexts::kCodeOnlyForNow}));
    // The line before compares with the constants themselves and would pass after any change to
    // them, so the wording is spelled out here.
    QCOMPARE(out.messages.first(),
             QStringLiteral("Der Geheimcode kann nicht kann nicht PERMANENT geändert werden, da die Datei 'Allgem.txt' auf "
                            "einem schreibgeschützten Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie "
                            "den Schreibschutz der Datei, dann können Sie den Inhalt der Datei ändern!"));
    QCOMPARE(out.messages.last(),
             QStringLiteral("Der Geheimcode wurde nur VORÜBERGEHEND geändert! Wenn Sie das Spiel erneut starten, gilt wieder "
                            "der alte Geheimcode!"));
    QVERIFY(!out.familyBox);  // the box keeps the typed code
    QVERIFY(AccessCode::matches(state().Geheimcode, QStringLiteral("Tafelkreide")));
    // An empty code that cannot be written leaves the built-in code in force.
    view.changeCode(QString());
    // The fallback happens in memory even though the write fails again; "Tafelkreide" from the
    // first attempt no longer opens anything.
    QVERIFY(AccessCode::matches(state().Geheimcode, AccessCode::builtInDefault()));
}

void TeacherRulesTest::codeWriteFailsReadOnlyFolder()
{
    if (geteuid() == 0) QSKIP("root ignores write protection; codeWriteFails covers the failure");
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), "alt\r\n");
    // Only the folder loses its write permission, the file keeps its own. The failure tested is
    // therefore that of changing the folder's entries, not of opening the old file.
    QFile::setPermissions(world.workDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TeacherSettings::View view = openView();
    const auto out = view.changeCode(QStringLiteral("Tafelkreide"));
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // folder write-protected.
    QFile::setPermissions(world.workDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(out.messages.size(), 2);
    // A failed write leaves the old line whole, neither cut short nor empty.
    QCOMPARE(world.readWorkFile(QStringLiteral("allgem.txt")), QByteArray("alt\r\n"));
}

void TeacherRulesTest::changeFolder_data()
{
    QTest::addColumn<QString>("typed");  // "<work>" stands for the working folder's absolute path
    QTest::newRow("absolute with separator") << "<work>/daten/";
    QTest::newRow("absolute without separator") << "<work>/daten";
    // Accepted only if the check turns the backslash into a separator and looks for the folder
    // from the working folder.
    QTest::newRow("relative, backslashes") << "daten\\";
    // An empty text is a valid folder, and the file then holds nothing but the line end.
    QTest::newRow("empty: the working folder") << "";
}

void TeacherRulesTest::changeFolder()
{
    QFETCH(QString, typed);
    TestWorld world;
    // Only a folder that exists is accepted, so it has to be there before the first click.
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("daten")));
    typed.replace(QStringLiteral("<work>"), world.workDir());
    TeacherSettings::View view = openView();
    const auto out = view.changeFolder(typed);
    QVERIFY(out.messages.isEmpty());
    QCOMPARE(out.firstBox.value(), QStringLiteral("Änderung OK!"));
    QCOMPARE(state().Datenbankpfad, typed);  // stored exactly as typed
    // The file is in Windows-1252, not UTF-8, so the expected bytes go through the same
    // conversion.
    QCOMPARE(world.readWorkFile(QStringLiteral("pfad.txt")), SettingsFile::toWindows1252(typed) + "\r\n");
    const auto again = view.changeFolder(QStringLiteral("Änderung OK!"));
    // The success text is passed over in silence; treated as input it would bring the message
    // about a missing folder.
    QVERIFY(!again.firstBox && again.messages.isEmpty());
    QCOMPARE(state().Datenbankpfad, typed);
}

void TeacherRulesTest::missingFolderIsNotStored()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("pfad.txt"), "alt\r\n");
    // A plain file with this name tests that existing is not enough: the path must be a folder.
    world.writeWorkFile(QStringLiteral("eineDatei"), "x");
    state().Datenbankpfad = QStringLiteral("alt");
    TeacherSettings::View view = openView();
    // A Windows path with a drive, a pupil's name left in the box and the name of a plain file all
    // take the same refusing road. Game state and file are checked after each, so no attempt may
    // leave a trace.
    for (const QString& typed : {QStringLiteral("Z:\\Schule\\Daten\\"), QStringLiteral("Mia"), QStringLiteral("eineDatei")}) {
        const auto out = view.changeFolder(typed);
        QCOMPARE(out.messages, QStringList{TeacherTexts::folderMissing(typed)});
        // Here the input itself is refused, which the screen shows as an exclamation; a failed
        // write leaves this flag unset.
        QVERIFY(out.warning);
        QVERIFY(!out.firstBox);  // the box keeps the text, so it can be mended
        QCOMPARE(state().Datenbankpfad, QStringLiteral("alt"));
        QCOMPARE(world.readWorkFile(QStringLiteral("pfad.txt")), QByteArray("alt\r\n"));
    }
    QCOMPARE(TeacherTexts::folderMissing(QStringLiteral("Mia")),
             QStringLiteral("Den Ordner 'Mia' gibt es nicht. Der Datenbankpfad wurde nicht geändert. Bitte geben Sie einen "
                            "Ordner ein, den es schon gibt!"));
}

void TeacherRulesTest::folderWriteFails()
{
    TestWorld world;
    blockFile(world, QStringLiteral("pfad.txt"));
    TeacherSettings::View view = openView();
    // The folder exists, so the check lets it through and the failure comes from writing
    // "pfad.txt".
    const auto out = view.changeFolder(world.workDir() + "/");
    QCOMPARE(out.messages,
             QStringList{QStringLiteral(
                 "Der Datenbankpfad kann nicht permanent geändert werden, da die Datei 'Pfad.txt' auf einem "
                 "schreibgeschützten Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie den "
                 "Schreibschutz der Datei, dann können Sie den Inhalt der Datei ändern!")});
    QVERIFY(!out.warning);
    // No success text: the box keeps the folder although it is already in force.
    QVERIFY(!out.firstBox);
    QCOMPARE(state().Datenbankpfad, world.workDir() + "/");  // in force for this run
}

void TeacherRulesTest::buttonsNeedTheOpenView()
{
    TestWorld world;
    state().Geheimcode = AccessCode::builtInDefault();
    // Never entered, so the view is closed, as it is for a pupil.
    TeacherSettings::View view;
    QVERIFY(!view.changeCode(QStringLiteral("Mia")).familyBox);
    // An open view would accept the empty text as the working folder, so only the closed view can
    // be the reason for the refusal.
    QVERIFY(!view.changeFolder(QString()).firstBox);
    // A refused click may not even create an empty file, which would count as a stored setting.
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("allgem.txt"))));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("pfad.txt"))));
    QCOMPARE(state().Geheimcode, AccessCode::builtInDefault());
}

void TeacherRulesTest::leaveAlwaysEmptiesTheBoxes()
{
    TestWorld world;
    // Leaving a view that was never opened must give the same answer, so the caller does not need
    // to ask first.
    for (bool wasOpen : {true, false}) {
        TeacherSettings::View view;
        if (wasOpen) view.enter(true);
        const auto out = view.leave();
        QVERIFY(!view.isOpen());
        // All three boxes get a value, the class box too, so that no folder, code or name stays
        // behind for the next player.
        QCOMPARE(out.firstBox, std::optional<QString>(QString()));
        QCOMPARE(out.familyBox, std::optional<QString>(QString()));
        QCOMPARE(out.classBox, std::optional<QString>(QString()));
        QVERIFY(out.plainBoxes);
    }
}

void TeacherRulesTest::subtitleHintOnlyOutsideTheView()
{
    TestWorld world;
    TeacherSettings::View view;
    const auto out = view.subtitleHint();
    QCOMPARE(out.firstBox.value(), QStringLiteral("Hier können Lehrer"));
    QCOMPARE(out.familyBox.value(), QStringLiteral("den Datenbankpfad ändern"));
    view.enter(true);
    // In the open view the hint would overwrite the folder, and the next click on the folder
    // button would work with the hint's text.
    QVERIFY(!view.subtitleHint().firstBox);
}

void TeacherRulesTest::holidayDate()
{
    TestWorld world;
    // The date is passed by reference and belongs to the caller; takeHolidayDate changes it only
    // after the file has been written.
    QString feriendatum = QStringLiteral("1.7.2026");
    // A static function: it needs no open view and does no login check of its own.
    auto out = TeacherSettings::takeHolidayDate(QStringLiteral("24.12.2026"), feriendatum);
    QVERIFY(!out.familyBox);
    QCOMPARE(feriendatum, QStringLiteral("24.12.2026"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Ferien.txt")), QByteArray("24.12.2026\r\n"));
    // Stored as typed, also when it is no date (the countdowns then take their "no date" road).
    TeacherSettings::takeHolidayDate(QStringLiteral("bald"), feriendatum);
    QCOMPARE(feriendatum, QStringLiteral("bald"));
    // A failed write: "Fehler!!!" in the family-name box, no box, the old date stays.
    blockFile(world, QStringLiteral("Ferien.txt"));
    // The write comes before the change in memory. That is why "bald" survives here and the
    // countdowns go on with the last date that was stored.
    out = TeacherSettings::takeHolidayDate(QStringLiteral("1.8.2027"), feriendatum);
    QCOMPARE(out.familyBox.value(), QStringLiteral("Fehler!!!"));
    // The family-name box is the only place that tells of the failure, unlike the code and folder
    // changes, which give messages.
    QVERIFY(out.messages.isEmpty());
    QCOMPARE(feriendatum, QStringLiteral("bald"));
}

void TeacherRulesTest::loginHint()
{
    const auto out = TeacherSettings::loginHint();
    QCOMPARE(out.firstBox.value(), QStringLiteral("Passwort ausfüllen"));
    QCOMPARE(out.familyBox.value(), QStringLiteral("nicht vergessen!! (drücke F1)"));
    // The boxes may still be masked from a login attempt; without this the hint could not be read.
    QVERIFY(out.plainBoxes);
}

// Needs the .moc include after it, since the test class with its slots is declared in this file.
QTEST_MAIN(TeacherRulesTest)
#include "test_teacher_rules.moc"
