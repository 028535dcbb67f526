// Tibo99's teacher settings view and exit through the real widgets of its start screen and real
// files in a temporary working folder: "Datenbankpfad und Geheimcode ändern" for the teacher and
// for anybody else, the code never shown, the two change buttons storing the folder and a hashed
// code (a missing folder refused, read-only files reported); the exit's last-player slot byte for
// byte, the farewell and the question, Cancel, unwritable files, and no teacher login in the slot;
// the code kept masked behind the holiday date, and the login refused while "allgem.txt" cannot be read.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/tibo_start_driver.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(NameBoxes)

namespace {
const QString kCode = QStringLiteral("Zauberwort");
const QString kFarewell = QStringLiteral("! Bis zum nächsten Mal!");
const QStringList kFarewellSounds{"Fyawn.wav", "bye.wav", "Jewsharp.wav", "Glcrash.wav"};

// The start screen after start-up, with the access code stored as an older plain line.
TiboBegrüßung* start(TestWorld& world)
{
    world.writeWorkFile(QStringLiteral("allgem.txt"), line(kCode.toLatin1()));
    return openTiboStart(world, 2000);
}

// The teacher's way in: the login, the label gesture that shows the teacher menu, the menu entry.
void openView(TiboBegrüßung* s)
{
    setBoxes(s, boxes(QStringLiteral("Lehrer"), kCode));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    s->teacher->MnuPasswort->trigger();
}

QList<QWidget*> viewControls(TiboBegrüßung* s)
{
    TeacherSettingsView& t = *s->teacher;
    return {t.btnZurück, t.RichTextBoxDatenbankpfad, t.LblBegrüßung, t.LblGeheimcode, t.BtnÄnderung2, t.BtnÄnderungDaten};
}

bool masked(QLineEdit* box) { return box->echoMode() != QLineEdit::Normal; }

// Every text the screen shows: boxes, labels, buttons, the rich-text box.
QStringList shownTexts(TiboBegrüßung* s)
{
    QStringList out;
    for (auto* w : s->findChildren<QLineEdit*>()) out << w->text() << w->displayText();
    for (auto* w : s->findChildren<QLabel*>()) out << w->text();
    for (auto* w : s->findChildren<QPushButton*>()) out << w->text();
    for (auto* w : s->findChildren<QTextEdit*>()) out << w->toPlainText();
    return out;
}

// The message boxes asked for; each answered with `answer`, with what the slot files and the
// sounds held at that moment.
struct Asked {
    MessageBox::Request request;
    QByteArray vorvs;
    QStringList sounds;
};
std::shared_ptr<QList<Asked>> recordBoxes(const TestWorld& world, MessageBox::Answer answer = MessageBox::Answer::Ok)
{
    auto asked = std::make_shared<QList<Asked>>();
    MessageBox::setResponder([asked, answer, &world](const MessageBox::Request& r) {
        asked->append({r, world.readWorkFile(QStringLiteral("Vorvs1.txt")), SoundPlayer::recordedFiles()});
        return answer;
    });
    return asked;
}

QByteArray slot(const TestWorld& world, const char* file) { return world.readWorkFile(QString::fromLatin1(file)); }
}

class TiboTeacherExitTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { MessageBox::clearResponder(); }
    void folderAndCodeEntry_data();
    void folderAndCodeEntry();
    void subtitleAndSlotMenuGiveThePlayerBack();
    void codeNeverShownAndStoredHashed();
    void folderStoredOnlyWhenItExists();
    void namedFolderWithoutTheFileWaitsForTheTeacher();
    void readOnlySettingsFiles();
    void exitWritesTheSlot_data();
    void exitWritesTheSlot();
    void exitWithUnwritableSlot();
    void exitAnswers();
    void holidayDateLeavesTheCodeMasked_data();
    void holidayDateLeavesTheCodeMasked();
    void unreadableCodeFileRefusesTheLogin();
};

void TiboTeacherExitTest::folderAndCodeEntry_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<bool>("teacher");
    QTest::newRow("teacher") << boxes("Lehrer", kCode, "") << true;
    QTest::newRow("teacher with a class") << boxes("Lehrer", kCode, "2a") << true;
    QTest::newRow("Lehrer with a wrong code") << boxes("Lehrer", "Zauberwurst", "") << false;
    QTest::newRow("lehrer with the right code") << boxes("lehrer", kCode, "") << false;
    QTest::newRow("pupil") << boxes("Mia", "Ober", "2b") << false;
    QTest::newRow("empty boxes") << boxes("", "", "") << false;
}

void TiboTeacherExitTest::folderAndCodeEntry()
{
    QFETCH(NameBoxes, typed);
    QFETCH(bool, teacher);
    TestWorld world;
    useTibo();
    QVERIFY(makeResultFileIn(QStringLiteral("schule/")));  // a shared folder that holds the file: no message
    world.writeWorkFile(QStringLiteral("pfad.txt"), line("schule/"));
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    QCOMPARE(s->teacher->MnuPasswort->objectName(), QStringLiteral("MnuDatenbankpfadÄndern"));
    QCOMPARE(s->teacher->MnuPasswort->text(), QStringLiteral("Datenbankpfad und Geheimcode ändern"));
    setBoxes(s, typed);
    s->teacher->MnuPasswort->trigger();

    for (QWidget* w : viewControls(s)) QCOMPARE(w->isVisible(), teacher);
    for (QWidget* w : {static_cast<QWidget*>(s->names->lblVorname), static_cast<QWidget*>(s->names->lblFamilienname),
                       static_cast<QWidget*>(s->names->lblKlasse), static_cast<QWidget*>(s->names->txtKlasse)})
        QCOMPARE(w->isVisible(), !teacher);
    QVERIFY(world.boxes().isEmpty());
    if (!teacher) {
        QCOMPARE(s->names->nameBoxes(), boxes("Passwort ausfüllen", "nicht vergessen! (drücke F1!)", ""));
        QVERIFY(!masked(s->names->txtVorname) && !masked(s->names->txtFamilienname));
        return;
    }
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("schule/"));
    QCOMPARE(s->names->txtFamilienname->text(), QString());  // an empty field for a new code
    const TeacherSettingsView& t = *s->teacher;
    QCOMPARE(t.LblBegrüßung->text(), QStringLiteral("Hier kann man den Pfad der Datenbank ändern!"));
    QCOMPARE(t.LblBegrüßung->font().pointSizeF(), 9.0);
    QCOMPARE(t.LblGeheimcode->text(), QStringLiteral("Hier kann man den Geheimcode ändern:"));
    QCOMPARE(t.BtnÄnderungDaten->text(), QStringLiteral("PERMANENTE ÄNDERUNG: Datenbankpfad "));
    QCOMPARE(t.BtnÄnderung2->text(), QStringLiteral("PERMANENTE ÄNDERUNG:  Geheimcode ändern"));
    QCOMPARE(t.btnZurück->text(), QStringLiteral("Zurück zum Spiel"));
    QVERIFY(t.RichTextBoxDatenbankpfad->toPlainText().isEmpty());
    // The entry again while the view is open changes nothing; "Zurück zum Spiel" ends the view.
    s->teacher->MnuPasswort->trigger();
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("schule/"));
    QVERIFY(t.btnZurück->isVisible());
    QTest::mouseClick(t.btnZurück, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes(""));
    for (QWidget* w : viewControls(s)) QVERIFY(w->isHidden());
    QVERIFY(s->names->lblVorname->isVisible() && s->names->txtKlasse->isVisible());
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
}

void TiboTeacherExitTest::subtitleAndSlotMenuGiveThePlayerBack()
{
    // Anybody but the teacher: the subtitle and "Automatisch ausfüllen:" put the last player
    // back; only the menu entry gives the reminder.
    TestWorld world;
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    state().Vorname = QStringLiteral("Zuletzt");
    state().Familienname = QStringLiteral("Gespielt");
    state().Klasse = QStringLiteral("3c");
    setBoxes(s, boxes("Lehrer", "Zauberwurst"));
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("Zuletzt", "Gespielt", "3c"));
    setBoxes(s, boxes("Lehrer", "Zauberwurst"));
    emit s->nameSlots->MnuAutomatischAusfüllen->aboutToShow();
    QCOMPARE(s->names->nameBoxes(), boxes("Zuletzt", "Gespielt", "3c"));
    s->teacher->MnuPasswort->trigger();
    QCOMPARE(s->names->nameBoxes(), boxes("Passwort ausfüllen", "nicht vergessen! (drücke F1!)", ""));
}

void TiboTeacherExitTest::codeNeverShownAndStoredHashed()
{
    TestWorld world;
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    openView(s);
    QVERIFY(s->teacher->btnZurück->isVisible());
    for (const QString& text : shownTexts(s)) QVERIFY2(!text.contains(kCode), qPrintable(text));

    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Tafelkreide"));
    QVERIFY(masked(s->names->txtFamilienname));  // masked while typed
    QTest::mouseClick(s->teacher->BtnÄnderung2, Qt::LeftButton);
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Änderung OK!"));
    QVERIFY(!masked(s->names->txtFamilienname));
    const QByteArray file = world.readWorkFile(QStringLiteral("allgem.txt"));
    QVERIFY(file.endsWith("\r\n"));
    QVERIFY(!file.contains("Tafelkreide") && !file.contains(kCode.toLatin1()));
    QVERIFY(AccessCode::isHashLine(QString::fromLatin1(file.trimmed())));
    QVERIFY(world.boxes().isEmpty());

    // The new code opens the teacher menu at once, the old one no longer.
    QTest::mouseClick(s->teacher->btnZurück, Qt::LeftButton);
    setBoxes(s, boxes("Lehrer", kCode));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    setBoxes(s, boxes("Lehrer", "Tafelkreide"));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    // The reopened view shows the new code nowhere either.
    s->teacher->MnuPasswort->trigger();
    for (const QString& text : shownTexts(s)) QVERIFY2(!text.contains(QStringLiteral("Tafelkreide")), qPrintable(text));
}

void TiboTeacherExitTest::folderStoredOnlyWhenItExists()
{
    TestWorld world;
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    openView(s);
    // A folder that is not there: a warning, nothing stored, the text kept to be mended.
    const QString missing = world.workDir() + QStringLiteral("/fehlt/");
    s->names->txtVorname->setText(missing);
    QTest::mouseClick(s->teacher->BtnÄnderungDaten, Qt::LeftButton);
    QCOMPARE(world.boxes(), QStringList{QStringLiteral("Den Ordner '") + missing +
                                        QStringLiteral("' gibt es nicht. Der Datenbankpfad wurde nicht geändert. Bitte "
                                                       "geben Sie einen Ordner ein, den es schon gibt!")});
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("pfad.txt"))));
    QVERIFY(state().Datenbankpfad.isEmpty());
    QCOMPARE(s->names->txtVorname->text(), missing);

    // An existing folder (with umlauts) is stored as one line and used at once.
    const QString folder = world.workDir() + QStringLiteral("/Schüler/");
    QVERIFY(QDir().mkpath(folder));
    s->names->txtVorname->setText(folder);
    QTest::mouseClick(s->teacher->BtnÄnderungDaten, Qt::LeftButton);
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Änderung OK!"));
    QCOMPARE(state().Datenbankpfad, folder);
    QCOMPARE(world.readWorkFile(QStringLiteral("pfad.txt")), folder.toLatin1() + "\r\n");  // Windows-1252
    QVERIFY(QFile::exists(folder + QStringLiteral("vsalle.mdb")));
    QCOMPARE(world.boxes().size(), 1);
}

void TiboTeacherExitTest::namedFolderWithoutTheFileWaitsForTheTeacher()
{
    // An empty folder stands for the bare mount point of a share that is not connected.
    TestWorld world;
    const QString share = world.workFile(QStringLiteral("netz"));
    QVERIFY(QDir().mkdir(share));
    world.writeWorkFile(QStringLiteral("pfad.txt"), line(share.toLocal8Bit()));
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    const QString file = QDir(share).filePath(QStringLiteral("vsalle.mdb"));
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY2(world.boxes().first().startsWith(QStringLiteral("Die Ergebnisdatenbank kann nicht geöffnet werden: Die Ergebnisdatei "
                                                             "„%1“ gibt es nicht. Vielleicht ist das Netzlaufwerk gerade nicht verbunden.")
                                                  .arg(file)),
             qPrintable(world.boxes().first()));
    const ResultEntry mia = resultEntry(QStringLiteral("Mia"), QStringLiteral("Ober"), QStringLiteral("2b"), 70);
    QVERIFY(!resultDatabase().append(QStringLiteral("vssieger"), mia));
    QVERIFY(QDir(share).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // The teacher confirms the folder in the settings view: now the file is made and used.
    openView(s);
    QCOMPARE(s->names->txtVorname->text(), share);
    QTest::mouseClick(s->teacher->BtnÄnderungDaten, Qt::LeftButton);
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Änderung OK!"));
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY(QFile::exists(file));
    QVERIFY(resultDatabase().append(QStringLiteral("vssieger"), mia));
    QCOMPARE(resultDatabase().countPlayerRows(QStringLiteral("vssieger"), QStringLiteral("Mia"), QStringLiteral("Ober")).value, 1);
}

void TiboTeacherExitTest::readOnlySettingsFiles()
{
    TestWorld world;
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    // A folder in the place of each file: it cannot be written, even by a privileged user.
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("pfad.txt")));
    QFile::remove(world.workFile(QStringLiteral("allgem.txt")));
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("allgem.txt")));
    openView(s);

    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Tafelkreide"));
    QTest::mouseClick(s->teacher->BtnÄnderung2, Qt::LeftButton);
    QCOMPARE(world.boxes(),
             QStringList({"Der Geheimcode kann nicht kann nicht PERMANENT geändert werden, da die Datei 'Allgem.txt' auf "
                          "einem schreibgeschützten Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie "
                          "den Schreibschutz der Datei, dann können Sie den Inhalt der Datei ändern!",
                          "Der Geheimcode wurde nur VORÜBERGEHEND geändert! Wenn Sie das Spiel erneut starten, gilt wieder "
                          "der alte Geheimcode!"}));
    QVERIFY(masked(s->names->txtFamilienname));  // the typed code stays, hidden
    QVERIFY(AccessCode::matches(state().Geheimcode, QStringLiteral("Tafelkreide")));  // for this run

    world.clearRecords();
    s->names->txtVorname->setText(world.workDir());
    QTest::mouseClick(s->teacher->BtnÄnderungDaten, Qt::LeftButton);
    QCOMPARE(world.boxes(), QStringList{"Der Datenbankpfad kann nicht permanent geändert werden, da die Datei 'Pfad.txt' "
                                        "auf einem schreibgeschützten Laufwerk liegt, oder die Datei selber "
                                        "schreibgeschützt ist. Ändern Sie den Schreibschutz der Datei, dann können Sie "
                                        "den Inhalt der Datei ändern!"});
    QCOMPARE(s->names->txtVorname->text(), world.workDir());
}

void TiboTeacherExitTest::exitWritesTheSlot_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<bool>("settingsView");
    QTest::addColumn<QByteArray>("vorvs");
    QTest::addColumn<QByteArray>("famvs");
    QTest::addColumn<QByteArray>("klavs");
    // Windows-1252, one line ending in CR LF; what the code page lacks becomes '?'.
    QTest::newRow("pupil") << boxes("Jürgen", "Weiß-Łukas", "2€") << false << QByteArray("J\xfcrgen\r\n")
                           << QByteArray("Wei\xdf-?ukas\r\n") << QByteArray("2\x80\r\n");
    QTest::newRow("empty first name") << boxes("", "Ast", "1a") << false << QByteArray("\r\n") << QByteArray("Ast\r\n")
                                      << QByteArray("1a\r\n");
    QTest::newRow("all empty") << boxes("", "", "") << false << QByteArray("\r\n") << QByteArray("\r\n") << QByteArray("\r\n");
    QTest::newRow("long name") << boxes(QString(3000, u'ä'), "O", "") << false << QByteArray(3000, '\xe4') + "\r\n"
                               << QByteArray("O\r\n") << QByteArray("\r\n");
    // The teacher login never reaches the slot, nor a mistyped code, nor the open settings view.
    QTest::newRow("teacher login") << boxes("Lehrer", kCode, "") << false << QByteArray("\r\n") << QByteArray("\r\n")
                                   << QByteArray("\r\n");
    QTest::newRow("mistyped code") << boxes("Lehrer", "Zauberwurst", "4a") << false << QByteArray("Lehrer\r\n")
                                   << QByteArray("\r\n") << QByteArray("4a\r\n");
    QTest::newRow("settings view") << boxes("Lehrer", kCode, "") << true << QByteArray("\r\n") << QByteArray("\r\n")
                                   << QByteArray("\r\n");
}

void TiboTeacherExitTest::exitWritesTheSlot()
{
    QFETCH(NameBoxes, typed);
    QFETCH(bool, settingsView);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Vorvs1.txt"), line("Vorher"));
    world.writeWorkFile(QStringLiteral("Famvs1.txt"), line("Vorher"));
    world.writeWorkFile(QStringLiteral("Klavs1.txt"), line("Vorher"));
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    if (settingsView) {
        openView(s);
        QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("NeuerCode"));
    } else {
        setBoxes(s, typed);
    }
    auto asked = recordBoxes(world, MessageBox::Answer::Cancel);
    QTest::mouseClick(s->BtnEnde, Qt::LeftButton);

    QTEST(slot(world, "Vorvs1.txt"), "vorvs");
    QTEST(slot(world, "Famvs1.txt"), "famvs");
    QTEST(slot(world, "Klavs1.txt"), "klavs");
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->first().request.text, QStringLiteral("Auf Wiedersehen, ") + s->names->txtVorname->text() + kFarewell);
    // Cancel keeps the program and what was written.
    QVERIFY(s->isVisible());
    QVERIFY(ScreenRegistry::startScreen());
    QCOMPARE(asked->first().vorvs, slot(world, "Vorvs1.txt"));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorname1.txt"))));  // Morla99's slot stays untouched
}

void TiboTeacherExitTest::exitWithUnwritableSlot()
{
    // A slot file that cannot be written ends the saving silently, the slot stays whole, and the
    // farewell comes all the same.
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Vorvs1.txt"), line("Vorher"));
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("Famvs1.txt")));
    setBoxes(s, boxes("Anna", "Ast", "2a"));
    auto asked = recordBoxes(world, MessageBox::Answer::Cancel);
    QTest::keyClick(s->names->txtVorname, Qt::Key_Escape);  // Esc is "Ende"
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->first().request.text, QStringLiteral("Auf Wiedersehen, Anna") + kFarewell);
    QCOMPARE(slot(world, "Vorvs1.txt"), line("Vorher"));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Klavs1.txt"))));

    // A working folder that is gone: no file, no message but the question.
    Paths::setWorkingFolder(world.workDir() + QStringLiteral("/weg"));
    s->MnuBeenden->trigger();
    QCOMPARE(asked->size(), 2);
    QCOMPARE(asked->last().request.text, QStringLiteral("Auf Wiedersehen, Anna") + kFarewell);
    QVERIFY(!QDir(world.workDir() + QStringLiteral("/weg")).exists());
}

void TiboTeacherExitTest::exitAnswers()
{
    TestWorld world;
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    setBoxes(s, boxes("Anna", "Ast", "2a"));

    // One of the four farewell sounds, before the question; a plain OK/Cancel box.
    auto asked = recordBoxes(world, MessageBox::Answer::Cancel);
    world.clearRecords();
    for (int i = 0; i < 8; ++i) QTest::mouseClick(s->BtnEnde, Qt::LeftButton);
    QCOMPARE(asked->size(), 8);
    for (const Asked& a : *asked) {
        QCOMPARE(a.request.kind, MessageBox::Kind::Plain);
        QCOMPARE(a.request.buttons, MessageBox::Buttons::OkCancel);
        QCOMPARE(a.vorvs, line("Anna"));  // written before the farewell
        QVERIFY(!a.sounds.isEmpty() && kFarewellSounds.contains(a.sounds.last()));
    }

    // With the sound switched off: no farewell sound, the question still comes.
    s->MnuSoundAus->trigger();
    world.clearRecords();
    asked->clear();
    s->MnuBeenden->trigger();
    QCOMPARE(asked->size(), 1);
    QVERIFY(asked->first().sounds.isEmpty());

    // OK ends the program.
    recordBoxes(world, MessageBox::Answer::Ok);
    QTest::mouseClick(s->BtnEnde, Qt::LeftButton);
    QVERIFY(!ScreenRegistry::startScreen());
    QCOMPARE(slot(world, "Klavs1.txt"), line("2a"));
}

// The code typed under the mask, or written there whole by an assistive tool through the box's
// accessibility interface, stays masked when the teacher types the holiday date into the
// first-name box, and until the next child has typed all of it over.
void TiboTeacherExitTest::holidayDateLeavesTheCodeMasked_data()
{
    QTest::addColumn<bool>("byAssistiveTool");
    QTest::newRow("typed") << false;
    QTest::newRow("written by an assistive tool") << true;
}

void TiboTeacherExitTest::holidayDateLeavesTheCodeMasked()
{
    QFETCH(bool, byAssistiveTool);
    TestWorld world;
    TiboBegrüßung* s = start(world);
    QVERIFY(s);
    QLineEdit* family = s->names->txtFamilienname;
    typeText(s->names->txtVorname, QStringLiteral("Lehrer"));
    if (byAssistiveTool) QAccessible::queryAccessibleInterface(family)->setText(QAccessible::Value, kCode);
    else typeText(family, kCode);
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    s->names->txtVorname->selectAll();
    typeText(s->names->txtVorname, QStringLiteral("24.12.2026"));
    s->teacher->MnuFerien->trigger();
    QCOMPARE(world.readWorkFile(QStringLiteral("Ferienvs.txt")), line("24.12.2026"));
    QCOMPARE(family->displayText(), QString(kCode.size(), u'y'));
    family->setFocus();
    family->selectAll();
    typeText(family, QStringLiteral("Ober"));
    QCOMPARE(family->displayText(), QStringLiteral("Ober"));
}

void TiboTeacherExitTest::unreadableCodeFileRefusesTheLogin()
{
    TestWorld world;
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("allgem.txt")));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    auto asked = recordBoxes(world);
    setBoxes(s, boxes(QStringLiteral("Lehrer"), AccessCode::builtInDefault()));
    QTest::mouseClick(s->names->lblKlasse, Qt::LeftButton);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    QCOMPARE(asked->size(), 1);
    QVERIFY(asked->first().request.text.startsWith(QStringLiteral("Die Lehreranmeldung geht nicht: Die Datei 'allgem.txt' im Arbeitsordner")));
    QCOMPARE(s->names->nameBoxes(), boxes(""));
}

QTEST_MAIN(TiboTeacherExitTest)
#include "test_tibo_teacher_exit.moc"
