// The teacher's settings on the start screen through its real widgets: logging in, the settings
// view and its controls, changing the access code and the database folder (also across a
// restart), the holiday date (the code left masked behind it), the read-only messages, an access
// code file that cannot be read, the list deletion and the credits labels, and that a pupil
// reaches none of it.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/settings_file.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/not_plain_files.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {
class Folgebild : public Screen {
public:
    Folgebild() : Screen(QStringLiteral("TestFolgebild")) {}
};
const bool testScreenStandsIn = ScreenRegistry::standIn(QStringLiteral("TestFolgebild"), [] { return static_cast<Screen*>(new Folgebild); });

// The start screen after its start-up timers (holiday date, folder and code are read).
Begrüßung* start(TestWorld& world)
{
    auto* s = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    if (s) world.advance(1500);
    return s;
}

// The program ends and starts again in the same working folder.
Begrüßung* restart(TestWorld& world)
{
    resultDatabase().close();
    ScreenRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetState();
    return start(world);
}

void type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

void logIn(Begrüßung* s, const QString& code)
{
    type(s->names->txtVorname, QStringLiteral("Lehrer"));
    type(s->names->txtFamilienname, code);
}

// A hand-over and the way back: the deactivation decides on the teacher menu.
void handOverAndBack(Begrüßung* s)
{
    ScreenRegistry::show(QStringLiteral("TestFolgebild"));
    s->hideScreen();
    ScreenRegistry::find(QStringLiteral("TestFolgebild"))->closeScreen();
    ScreenRegistry::show(QStringLiteral("Begrüßung"));
}

// The message boxes asked for, with their kind.
std::shared_ptr<QList<MessageBox::Request>> recordBoxes()
{
    auto asked = std::make_shared<QList<MessageBox::Request>>();
    MessageBox::setResponder([asked](const MessageBox::Request& r) {
        asked->append(r);
        return MessageBox::Answer::Ok;
    });
    return asked;
}

void blockFile(const TestWorld& world, const QString& name) { QVERIFY(QDir(world.workDir()).mkdir(name)); }

QList<QWidget*> viewControls(Begrüßung* s)
{
    return {s->teacher->btnZurück, s->teacher->RichTextBoxDatenbankpfad, s->teacher->LblBegrüßung, s->teacher->LblGeheimcode, s->teacher->BtnÄnderung2, s->teacher->BtnÄnderungDaten};
}

bool masked(QLineEdit* box) { return box->echoMode() != QLineEdit::Normal; }

const QString kOk = QStringLiteral("Änderung OK!");
}

class TeacherScreenTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void teacherMenuEntries();
    void pupilReachesNothing_data();
    void pupilReachesNothing();
    void settingsViewShowsFolderNeverTheCode();
    void secondClickInTheViewDoesNothing();
    void changeCodeEndToEnd();
    void emptyCodeNeverShowsTheBuiltInCode();
    void changeFolderEndToEnd();
    void missingFolderIsReportedAndNotStored();
    void readOnlyCodeFile();
    void readOnlyFolderFile();
    void holidayDateEndToEnd();
    void readOnlyHolidayFile();
    void holidayDateNeedsTheLogin();
    void holidayDateLeavesTheCodeMasked();
    void unreadableCodeFileRefusesTheLogin_data();
    void unreadableCodeFileRefusesTheLogin();
    void backToTheGameAlwaysEmptiesTheBoxes();
    void aGameFromTheViewNeverTakesTheCode();
    void listDeletion();
    void creditsLabels();
};

void TeacherScreenTest::teacherMenuEntries()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    QCOMPARE(s->MnuLehrer->title(), QStringLiteral("Lehrereinstellungen"));
    QCOMPARE(s->MnuLehrer->actions(),
             QList<QAction*>({s->teacher->MnuPasswort, s->teacher->MnuListenlöschen, s->teacher->MnuFerien, s->teacher->MnuHilfeFerien}));
    QStringList captions;
    for (QAction* a : s->MnuLehrer->actions()) {
        captions << a->text();
        QVERIFY(a->shortcut().isEmpty());
    }
    QCOMPARE(captions, QStringList({"Passwort und Datenbankpfad ändern", "Listen löschen oder bearbeiten",
                                    "Ferientermin übernehmen", "Hilfe: Einstellen des Ferientermins"}));
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    for (QWidget* w : viewControls(s)) QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
}

void TeacherScreenTest::pupilReachesNothing_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    const QString code = AccessCode::builtInDefault();
    QTest::newRow("pupil") << "Mia" << "Ober";
    QTest::newRow("lower-case teacher") << "lehrer" << code;
    QTest::newRow("teacher with a blank") << "Lehrer " << code;
    QTest::newRow("wrong code") << "Lehrer" << code + "x";
    QTest::newRow("code in the wrong box") << code << "Lehrer";
}

void TeacherScreenTest::pupilReachesNothing()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    state().Vorname = QStringLiteral("Zuletzt");
    state().Familienname = QStringLiteral("Gespielt");
    state().Klasse = QStringLiteral("6b");
    // Written, not typed: the first-name box refuses a typed blank.
    const auto write = [s, vorname, familienname] {
        s->names->txtVorname->setText(vorname);
        s->names->txtFamilienname->setText(familienname);
    };
    write();
    handOverAndBack(s);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());

    // The subtitle and the password entry give the current player's names back, nothing more.
    for (auto way : {std::function<void()>([s] { QTest::mouseClick(s->lblbegrü2, Qt::LeftButton); }),
                     std::function<void()>([s] { s->teacher->MnuPasswort->trigger(); })}) {
        write();
        way();
        QCOMPARE(s->names->nameBoxes(), NameBoxes({"Zuletzt", "Gespielt", "6b"}));
        for (QWidget* w : viewControls(s)) QVERIFY(w->isHidden());
        QVERIFY(s->names->lblVorname->isVisible() && s->names->txtKlasse->isVisible());
    }
    // The list deletion gives the login hint, with plain boxes.
    write();
    s->teacher->MnuListenlöschen->trigger();
    QVERIFY(s->isVisible());
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Passwort ausfüllen"));
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("nicht vergessen!! (drücke F1)"));
    QVERIFY(!masked(s->names->txtVorname) && !masked(s->names->txtFamilienname));
    // A right click on the subtitle gives its hint.
    QTest::mouseClick(s->lblbegrü2, Qt::RightButton);
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Hier können Lehrer"));
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("den Datenbankpfad ändern"));
    QVERIFY(!QFile::exists(world.workFile("allgem.txt")) && !QFile::exists(world.workFile("pfad.txt")));
}

void TeacherScreenTest::settingsViewShowsFolderNeverTheCode()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("pfad.txt"), "/srv/schule/\r\n");
    Begrüßung* s = start(world);
    QVERIFY(s);
    const QRect normalBox = s->names->txtVorname->geometry();
    logIn(s, AccessCode::builtInDefault());
    type(s->names->txtKlasse, QStringLiteral("5a"));  // the teacher check ignores the class box
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);

    for (QWidget* w : viewControls(s)) QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    for (QWidget* w : {static_cast<QWidget*>(s->names->lblVorname), static_cast<QWidget*>(s->names->lblFamilienname),
                       static_cast<QWidget*>(s->names->lblKlasse), static_cast<QWidget*>(s->names->txtKlasse)})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(s->teacher->LblBegrüßung->text(), QStringLiteral("Hier kann man den Pfad der Datenbank ändern!"));
    QCOMPARE(s->teacher->LblBegrüßung->font().pointSizeF(), 9.0);
    QCOMPARE(s->teacher->LblGeheimcode->text(), QStringLiteral("Hier kann man den Geheimcode ändern:"));
    QCOMPARE(s->teacher->BtnÄnderungDaten->text(), QStringLiteral("PERMANENTE ÄNDERUNG: Datenbankpfad "));
    QCOMPARE(s->teacher->BtnÄnderung2->text(), QStringLiteral("PERMANENTE ÄNDERUNG:  Geheimcode ändern"));
    QCOMPARE(s->teacher->btnZurück->text(), QStringLiteral("Zurück zum Spiel"));
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("/srv/schule/"));
    QCOMPARE(s->names->txtFamilienname->text(), QString());  // an empty field: the code is never shown
    QVERIFY(!masked(s->names->txtVorname));
    QVERIFY(s->teacher->RichTextBoxDatenbankpfad->toPlainText().isEmpty());
    // The view's controls lie inside the name panel without covering each other.
    QList<QWidget*> laidOut = viewControls(s);
    laidOut << s->names->txtVorname << s->names->txtFamilienname;
    for (QWidget* a : laidOut) {
        QVERIFY(s->FmeMorla[0]->rect().contains(a->geometry()));
        for (QWidget* b : laidOut)
            if (a != b) QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " / " + b->objectName()));
    }
    s->teacher->btnZurück->click();
    QCOMPARE(s->names->txtVorname->geometry(), normalBox);
}

void TeacherScreenTest::secondClickInTheViewDoesNothing()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    state().Vorname = QStringLiteral("Mia");
    state().Familienname = QStringLiteral("Ober");
    logIn(s, AccessCode::builtInDefault());
    handOverAndBack(s);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    s->teacher->MnuPasswort->trigger();
    const QString folder = world.workDir();
    type(s->names->txtVorname, folder);
    type(s->names->txtFamilienname, QStringLiteral("Neu"));
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    s->teacher->MnuPasswort->trigger();
    QTest::mouseClick(s->lblbegrü2, Qt::RightButton);
    // The boxes keep the folder and the new code: no pupil's name can become either.
    QCOMPARE(s->names->txtVorname->text(), folder);
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Neu"));
    for (QWidget* w : viewControls(s)) QVERIFY(w->isVisible());
    s->teacher->BtnÄnderungDaten->click();
    QCOMPARE(state().Datenbankpfad, folder);
}

void TeacherScreenTest::changeCodeEndToEnd()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    const QString oldCode = AccessCode::builtInDefault();
    logIn(s, oldCode);
    QVERIFY(masked(s->names->txtFamilienname));
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    QVERIFY(!masked(s->names->txtFamilienname));
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Tafelkreide"));
    QVERIFY(masked(s->names->txtFamilienname));  // the new code is masked while it is typed
    s->teacher->BtnÄnderung2->click();
    QCOMPARE(s->names->txtFamilienname->text(), kOk);
    QVERIFY(!masked(s->names->txtFamilienname));
    QVERIFY(world.boxes().isEmpty());
    const QByteArray file = world.readWorkFile(QStringLiteral("allgem.txt"));
    QVERIFY(!file.contains("Tafelkreide"));
    QVERIFY(AccessCode::isHashLine(QString::fromLatin1(file.trimmed())));
    // A second click with "Änderung OK!" in the box changes nothing.
    s->teacher->BtnÄnderung2->click();
    QCOMPARE(world.readWorkFile(QStringLiteral("allgem.txt")), file);
    s->teacher->btnZurück->click();

    // At once the old code no longer opens anything, the new one does.
    logIn(s, oldCode);
    handOverAndBack(s);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    logIn(s, QStringLiteral("Tafelkreide"));
    handOverAndBack(s);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());

    // After a restart as well.
    s = restart(world);
    QVERIFY(s);
    logIn(s, oldCode);
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    QVERIFY(s->teacher->btnZurück->isHidden());
    logIn(s, QStringLiteral("Tafelkreide"));
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    QVERIFY(s->teacher->btnZurück->isVisible());
    QCOMPARE(s->names->txtFamilienname->text(), QString());
}

void TeacherScreenTest::emptyCodeNeverShowsTheBuiltInCode()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), "Altcode\r\n");  // an older plain code
    Begrüßung* s = start(world);
    QVERIFY(s);
    logIn(s, QStringLiteral("Altcode"));
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    s->teacher->BtnÄnderung2->click();  // the box is empty
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Änderung geht nicht!"));
    QCOMPARE(world.readWorkFile(QStringLiteral("allgem.txt")), QByteArray("\r\n"));
    s->teacher->BtnÄnderung2->click();
    QCOMPARE(s->names->txtFamilienname->text(), QString());
    for (QLineEdit* box : s->findChildren<QLineEdit*>()) QVERIFY(!box->text().contains(AccessCode::builtInDefault()));
    // The built-in code is in force now, and the old plain code is gone from the file.
    s->teacher->btnZurück->click();
    logIn(s, AccessCode::builtInDefault());
    handOverAndBack(s);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
}

void TeacherScreenTest::changeFolderEndToEnd()
{
    TestWorld world;
    const QString folder = world.workDir() + QStringLiteral("/netz/");
    QVERIFY(QDir().mkpath(folder));
    Begrüßung* s = start(world);
    QVERIFY(s);
    logIn(s, AccessCode::builtInDefault());
    s->teacher->MnuPasswort->trigger();  // the menu is not visible before a hand-over, but the check is the same
    QVERIFY(s->teacher->btnZurück->isVisible());
    type(s->names->txtVorname, folder);
    s->teacher->BtnÄnderungDaten->click();
    QCOMPARE(s->names->txtVorname->text(), kOk);
    QCOMPARE(state().Datenbankpfad, folder);
    QCOMPARE(world.readWorkFile(QStringLiteral("pfad.txt")), folder.toUtf8() + "\r\n");
    s->teacher->BtnÄnderungDaten->click();  // "Änderung OK!" is not a folder
    QCOMPARE(state().Datenbankpfad, folder);
    QVERIFY(world.boxes().isEmpty());

    // After a restart the results go to the new folder.
    s = restart(world);
    QVERIFY(s);
    QCOMPARE(state().Datenbankpfad, folder);
    QVERIFY(resultDatabase().append(QStringLiteral("sieger"), resultEntry("Mia", "Ober", "5a", 90)));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("alle.mdb")));
    // The first start made the file in the working folder, the folder of that start; it stays empty.
    QCOMPARE(scalar(world.workFile(QStringLiteral("alle.mdb")), QStringLiteral("SELECT COUNT(*) FROM sieger")).toInt(), 0);
}

void TeacherScreenTest::missingFolderIsReportedAndNotStored()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("pfad.txt"), "\r\n");
    Begrüßung* s = start(world);
    QVERIFY(s);
    auto asked = recordBoxes();
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    type(s->names->txtVorname, QStringLiteral("K:\\Schule\\Daten\\"));
    s->teacher->BtnÄnderungDaten->click();
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->first().text, QStringLiteral("Den Ordner 'K:\\Schule\\Daten\\' gibt es nicht. Der Datenbankpfad wurde "
                                                 "nicht geändert. Bitte geben Sie einen Ordner ein, den es schon gibt!"));
    QCOMPARE(asked->first().kind, MessageBox::Kind::Exclamation);
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("K:\\Schule\\Daten\\"));  // kept, to be mended
    QCOMPARE(state().Datenbankpfad, QString());
    QCOMPARE(world.readWorkFile(QStringLiteral("pfad.txt")), QByteArray("\r\n"));
    // An empty folder is the working folder: stored as an empty line.
    type(s->names->txtVorname, QString());
    s->teacher->BtnÄnderungDaten->click();
    QCOMPARE(s->names->txtVorname->text(), kOk);
    QCOMPARE(asked->size(), 1);
}

void TeacherScreenTest::readOnlyCodeFile()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    blockFile(world, QStringLiteral("allgem.txt"));
    auto asked = recordBoxes();
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Tafelkreide"));
    s->teacher->BtnÄnderung2->click();
    QCOMPARE(asked->size(), 2);
    QCOMPARE(asked->at(0).text,
             QStringLiteral("Der Geheimcode kann nicht kann nicht PERMANENT geändert werden, da die Datei 'Allgem.txt' auf "
                            "einem schreibgeschützten Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie "
                            "den Schreibschutz der Datei, dann können Sie den Inhalt der Datei ändern!"));
    QCOMPARE(asked->at(1).text, QStringLiteral("Der Geheimcode wurde nur VORÜBERGEHEND geändert! Wenn Sie das Spiel erneut "
                                               "starten, gilt wieder der alte Geheimcode!"));
    for (const auto& r : *asked) QVERIFY(r.kind == MessageBox::Kind::Plain && r.buttons == MessageBox::Buttons::Ok);
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Tafelkreide"));
    QVERIFY(masked(s->names->txtFamilienname));
    // The new code works for this run; after a restart the old one applies again.
    s->teacher->btnZurück->click();
    logIn(s, QStringLiteral("Tafelkreide"));
    handOverAndBack(s);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    // The folder stood for a write-protected file; read at the next start, it would refuse every
    // code (unreadableCodeFileRefusesTheLogin). Without it the file is missing as before the change.
    QVERIFY(QDir(world.workDir()).rmdir(QStringLiteral("allgem.txt")));
    s = restart(world);
    logIn(s, QStringLiteral("Tafelkreide"));
    handOverAndBack(s);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    logIn(s, AccessCode::builtInDefault());
    handOverAndBack(s);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
}

void TeacherScreenTest::readOnlyFolderFile()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    blockFile(world, QStringLiteral("pfad.txt"));
    auto asked = recordBoxes();
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    type(s->names->txtVorname, world.workDir());
    s->teacher->BtnÄnderungDaten->click();
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->first().text,
             QStringLiteral("Der Datenbankpfad kann nicht permanent geändert werden, da die Datei 'Pfad.txt' auf einem "
                            "schreibgeschützten Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie den "
                            "Schreibschutz der Datei, dann können Sie den Inhalt der Datei ändern!"));
    QCOMPARE(s->names->txtVorname->text(), world.workDir());
    QCOMPARE(state().Datenbankpfad, world.workDir());  // for this run
}

void TeacherScreenTest::holidayDateEndToEnd()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Ferien.txt"), "1.7.2026\r\n");
    Begrüßung* s = start(world);
    QVERIFY(s);
    s->teacher->MnuHilfeFerien->trigger();
    QCOMPARE(world.boxes().size(), 1);
    logIn(s, AccessCode::builtInDefault());
    handOverAndBack(s);
    type(s->names->txtVorname, QStringLiteral("24.12.2026"));
    s->teacher->MnuFerien->trigger();
    QCOMPARE(world.readWorkFile(QStringLiteral("Ferien.txt")), QByteArray("24.12.2026\r\n"));
    QCOMPARE(s->Feriendatum, QStringLiteral("24.12.2026"));
    s->info->MnuWannFerien->trigger();
    QCOMPARE(s->frames->lblErklärung1->text(), QString(20, u' ') + "Noch 7 Tage bis zu den Sommerferien!!");
    // The first-name box holds the date now: the list deletion gives the login hint.
    s->teacher->MnuListenlöschen->trigger();
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Passwort ausfüllen"));
    // A new start reads the date back.
    s = restart(world);
    QCOMPARE(s->Feriendatum, QStringLiteral("24.12.2026"));
}

void TeacherScreenTest::readOnlyHolidayFile()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Ferien.txt"), "24.12.2026\r\n");
    Begrüßung* s = start(world);
    QVERIFY(s);
    QFile::remove(world.workFile(QStringLiteral("Ferien.txt")));
    blockFile(world, QStringLiteral("Ferien.txt"));
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);  // the label gesture shows the teacher's menu
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    type(s->names->txtVorname, QStringLiteral("1.8.2027"));
    s->teacher->MnuFerien->trigger();
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Fehler!!!"));
    QVERIFY(world.boxes().isEmpty());
    QCOMPARE(s->Feriendatum, QStringLiteral("24.12.2026"));
    s->info->MnuWannFerien->trigger();
    QCOMPARE(s->frames->lblErklärung1->text(), QString(20, u' ') + "Noch 7 Tage bis zu den Sommerferien!!");
}

// "Ferientermin übernehmen" reached while no teacher is logged in (triggered while the teacher's
// menu is hidden, as the accessibility interface can): the file, the date and the boxes stay.
void TeacherScreenTest::holidayDateNeedsTheLogin()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Ferien.txt"), "1.7.2026\r\n");
    Begrüßung* s = start(world);
    QVERIFY(s);
    QCOMPARE(s->Feriendatum, QStringLiteral("1.7.2026"));
    const auto nothingChanged = [&](const char* when) {
        QVERIFY2(world.readWorkFile(QStringLiteral("Ferien.txt")) == QByteArray("1.7.2026\r\n"), when);
        QVERIFY2(s->Feriendatum == QStringLiteral("1.7.2026"), when);
        QVERIFY2(s->names->txtVorname->text() == QStringLiteral("24.12.2026"), when);
        QVERIFY2(s->names->txtFamilienname->text().isEmpty(), when);
    };
    type(s->names->txtVorname, QStringLiteral("24.12.2026"));
    s->teacher->MnuFerien->trigger();
    nothingChanged("a pupil");
    s->teacher->MnuFerien_Click();
    nothingChanged("called directly");
    // A mistyped code shows no teacher's menu either.
    logIn(s, AccessCode::builtInDefault() + QStringLiteral("x"));
    handOverAndBack(s);
    type(s->names->txtFamilienname, QString());
    type(s->names->txtVorname, QStringLiteral("24.12.2026"));
    s->teacher->MnuFerien->trigger();
    nothingChanged("a mistyped code");
    // The teacher who went back to the game is logged out.
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    s->teacher->btnZurück->click();
    type(s->names->txtVorname, QStringLiteral("24.12.2026"));
    s->teacher->MnuFerien->trigger();
    nothingChanged("after the way back");
    QVERIFY(world.boxes().isEmpty());
}

// The teacher logs in, types the holiday date into the first-name box and leaves the code where
// it was: it stays masked, and no slot, list, game or title takes it.
void TeacherScreenTest::holidayDateLeavesTheCodeMasked()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    s->activateWindow();  // the function keys reach the menu shortcuts of the active window
    QVERIFY(QTest::qWaitForWindowActive(s));
    const QString code = AccessCode::builtInDefault();
    QLineEdit* family = s->names->txtFamilienname;
    logIn(s, code);
    QTest::mouseClick(s->names->lblFamilienname, Qt::LeftButton);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    type(s->names->txtVorname, QStringLiteral("24.12.2026"));
    QVERIFY(masked(family));
    QCOMPARE(family->displayText(), QString(code.size(), u'y'));
    s->teacher->MnuFerien->trigger();
    QCOMPARE(world.readWorkFile(QStringLiteral("Ferien.txt")), QByteArray("24.12.2026\r\n"));
    QCOMPARE(family->text(), code);
    QVERIFY(masked(family));
    // A recall of a slot never saved takes the masks off; the code keeps its own.
    s->names->setPasswordChar(s->names->txtVorname, QStringLiteral("x"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F3);
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());
    QVERIFY(masked(family));

    // The Plus information, a name slot and the exit's last-player slot leave the family name out.
    s->MnuPlus->trigger();
    QCOMPARE(state().Familienname, QString());
    QTest::keyClick(family, Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname5.txt")), QByteArray("24.12.2026\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Famname5.txt")), QByteArray("\r\n"));
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    s->MnuBeenden->trigger();
    QCOMPARE(world.readWorkFile(QStringLiteral("Famname1.txt")), QByteArray("\r\n"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);  // the last player, as the Plus information left it
    QCOMPARE(s->names->nameBoxes(), NameBoxes({"24.12.2026", "", ""}));
    // A game from such boxes is played by "Schüler".
    logIn(s, code);
    type(s->names->txtVorname, QStringLiteral("24.12.2026"));
    QVERIFY(masked(family));
    s->modes->modeButtons.front()->click();
    world.advance(10);
    QCOMPARE(state().Familienname, QStringLiteral("Schüler"));
    QVERIFY(!state().Titel.contains(code));
    for (const QString& f : QDir(world.workDir()).entryList(QDir::Files))
        QVERIFY2(!world.readWorkFile(f).contains(code.toLatin1()), qPrintable(f));
}

// "allgem.txt" that is there but cannot be read: no code opens the login, not even the built-in
// one, and the login gesture says why. A missing file is the built-in code (above).
void TeacherScreenTest::unreadableCodeFileRefusesTheLogin_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a link to nowhere") << QStringLiteral("nowhere");
    QTest::newRow("a file without read permission") << QStringLiteral("unreadable");
}

void TeacherScreenTest::unreadableCodeFileRefusesTheLogin()
{
    QFETCH(QString, kind);
    TestWorld world;
    const QString file = world.workFile(QStringLiteral("allgem.txt"));
    if (kind == u"unreadable") {
        if (::geteuid() == 0) QSKIP("root reads a file without read permission");
        world.writeWorkFile(QStringLiteral("allgem.txt"), "Altcode\r\n");
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    } else {
        NotPlainFiles::plant(kind, file);
    }
    Begrüßung* s = start(world);
    QVERIFY(s);
    auto asked = recordBoxes();
    // A pupil's click on a label says nothing about it.
    type(s->names->txtVorname, QStringLiteral("Mia"));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(asked->isEmpty());

    for (const QString& code : {AccessCode::builtInDefault(), QStringLiteral("Altcode")}) {
        logIn(s, code);
        QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
        QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
        QCOMPARE(s->names->nameBoxes(), NameBoxes{});
        QCOMPARE(asked->size(), 1);
        QCOMPARE(asked->first().kind, MessageBox::Kind::Exclamation);
        QCOMPARE(asked->first().text,
                 QStringLiteral("Die Lehreranmeldung geht nicht: Die Datei 'allgem.txt' im Arbeitsordner '") + world.workDir() +
                     QStringLiteral("' ist vorhanden, kann aber nicht gelesen werden (zum Beispiel ein Ordner statt einer "
                                    "Datei oder eine Datei ohne Leserecht). Solange das so ist, öffnet kein Geheimcode die "
                                    "Lehrereinstellungen. Machen Sie die Datei wieder lesbar oder entfernen Sie sie (dann "
                                    "gilt der eingebaute Geheimcode), und starten Sie das Programm neu."));
        asked->clear();
        // Nor do the hand-over and the subtitle let the teacher in.
        logIn(s, code);
        handOverAndBack(s);
        QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
        QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
        QVERIFY(s->teacher->btnZurück->isHidden());
    }
}

void TeacherScreenTest::backToTheGameAlwaysEmptiesTheBoxes()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    logIn(s, AccessCode::builtInDefault());
    handOverAndBack(s);
    s->teacher->MnuPasswort->trigger();
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("geheim"));
    s->teacher->btnZurück->click();
    QCOMPARE(s->names->nameBoxes(), NameBoxes{});
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    for (QWidget* w : viewControls(s)) QVERIFY(w->isHidden());
    QVERIFY(s->teacher->LblBegrüßung->text().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(s->names->lblVorname), static_cast<QWidget*>(s->names->lblFamilienname),
                       static_cast<QWidget*>(s->names->lblKlasse), static_cast<QWidget*>(s->names->txtVorname),
                       static_cast<QWidget*>(s->names->txtFamilienname), static_cast<QWidget*>(s->names->txtKlasse)})
        QVERIFY(w->isVisible());
    // The next child's name is not masked.
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Ober"));
    QVERIFY(!masked(s->names->txtFamilienname));
}

void TeacherScreenTest::aGameFromTheViewNeverTakesTheCode()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    type(s->names->txtVorname, world.workDir());
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Tafelkreide"));
    QVERIFY(!s->modes->modeButtons.empty());
    s->modes->modeButtons.front()->click();
    world.advance(10);
    QCOMPARE(state().Familienname, QStringLiteral("Schüler"));
    QVERIFY(!state().Titel.contains(QStringLiteral("Tafelkreide")));
    // Nor does a list: a right click on a mode button and a list menu entry, from the view.
    for (const char* entry : {"BtnNobe99", "MnuNobe99"}) {
        s = restart(world);
        QVERIFY(s);
        logIn(s, AccessCode::builtInDefault());
        QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
        type(s->names->txtVorname, world.workDir());
        QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Tafelkreide"));
        if (auto* button = s->findChild<QPushButton*>(QString::fromLatin1(entry)))
            QTest::mouseClick(button, Qt::RightButton);
        else
            s->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
        QVERIFY2(state().Liste == QStringLiteral("nobe"), entry);
        QVERIFY2(state().Familienname.isEmpty(), entry);
        QVERIFY2(!state().Titel.contains(QStringLiteral("Tafelkreide")), entry);
    }
}

void TeacherScreenTest::listDeletion()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    logIn(s, AccessCode::builtInDefault());
    s->teacher->MnuListenlöschen->trigger();
    if (ScreenRegistry::has(QStringLiteral("frmLöschen"))) {
        QVERIFY(ScreenRegistry::find(QStringLiteral("frmLöschen")));
        QVERIFY(s->isHidden());
    } else {
        QVERIFY(s->isVisible());  // nothing to hand over to: the start screen stays
        QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Lehrer"));
    }
}

void TeacherScreenTest::creditsLabels()
{
    TestWorld world;
    Begrüßung* s = start(world);
    QVERIFY(s);
    s->mnuCredits->trigger();
    s->frames->BtnAuswertung->show();
    // Labels without a text, and the first label for anybody but the teacher: only the button goes.
    for (int index : {0, 8, 9, 12}) {
        QTest::mouseClick(s->credits->lblCredits2[index], Qt::LeftButton);
        QVERIFY(s->frames->BtnAuswertung->isHidden());
        QVERIFY(s->credits->fmeCredits->isVisible());
        QVERIFY(s->frames->FmeErklärung->isHidden());
        s->frames->BtnAuswertung->show();
    }
    QTest::mouseClick(s->credits->lblCredits2[3], Qt::LeftButton);
    QVERIFY(s->credits->fmeCredits->isHidden());
    QVERIFY(s->frames->FmeErklärung->isVisible());
    QVERIFY(s->frames->BtnAuswertung->isHidden());
    QCOMPARE(s->frames->LblErklärung->text(), s->credits->entries[3].acknowledgement);
    QVERIFY(!s->credits->entries[3].acknowledgement.isEmpty());
    // The first label is the teacher's way to the list deletion.
    s->mnuCredits->trigger();
    logIn(s, AccessCode::builtInDefault());
    QTest::mouseClick(s->credits->lblCredits2[0], Qt::LeftButton);
    QCOMPARE(s->isHidden(), ScreenRegistry::has(QStringLiteral("frmLöschen")));
}

QTEST_MAIN(TeacherScreenTest)
#include "test_teacher_screen.moc"
