// Tibo99's start screen through its real widgets: its load handler and the
// four start-up timers in their order, the settings files it reads, the
// holiday date and the teacher's holiday entries, the league count at each hand-over on
// "vssieger" in "vsalle.mdb", the teacher menu after a hand-over, credits, information, the
// mode buttons in their places and the exit with the last-player slot.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "results/store/result_database.h"
#include "start_screen/rules/school_data.h"
#include "tests/result_db_fixture.h"
#include "common/rules/paths.h"
#include "tests/support/tibo_start_driver.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {
// A screen that takes over from the start screen, as a game or a list would.
const bool testScreenStandsIn =
    ScreenRegistry::standIn(QStringLiteral("TestSpiel"), [] { return new Screen(QStringLiteral("TestSpiel")); });

// A game takes over and ends: the start screen is shown again.
void playOnce(TiboBegrüßung* s)
{
    ScreenRegistry::show(QStringLiteral("TestSpiel"));
    s->hideScreen();
    ScreenRegistry::find(QStringLiteral("TestSpiel"))->closeScreen();
    ScreenRegistry::showStart();
}

// Makes a file unreadable and unwritable even for a privileged user: a folder stands in its place.
void blockFile(const TestWorld& world, const QString& name) { QDir(world.workDir()).mkdir(name); }

// A settings file for the data tables: null is no file, kUnreadable a file that cannot be read.
const QByteArray kUnreadable = QByteArrayLiteral("<unreadable>");
void putSettingsFile(const TestWorld& world, const QString& name, const QByteArray& content)
{
    if (content == kUnreadable) blockFile(world, name);
    else if (!content.isNull()) world.writeWorkFile(name, content);
}

void addGreenRows(const QString& vorname, const QString& name, int rows)
{
    for (int i = 0; i < rows; ++i)
        QVERIFY(resultDatabase().append(QStringLiteral("vssieger"), resultEntry(vorname, name, QStringLiteral("2a"), 70 + i)));
}

// The teacher logs in as the label gesture wants it: "Lehrer", the code, an empty class, a click on "Vorname:".
void teacherLogsIn(TiboBegrüßung* s, const QString& code)
{
    setBoxes(s, boxes(QStringLiteral("Lehrer"), code));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
}

QString boxText() { return MessageBox::shownTexts().isEmpty() ? QString() : MessageBox::shownTexts().last(); }
}

class TiboStartScreenTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void loadHandler();
    void modeButtonsInTheirPlaces();
    void startUpTimersRunOnceInOrder();
    void firstNameBeforeTheHolidayReadLeavesItUnread();
    void settingsFiles_data();
    void settingsFiles();
    void holidayFile_data();
    void holidayFile();
    void teacherStoresTheHolidayDate();
    void holidayCountdownOfTheMenu();
    void leagueAtEachHandOver_data();
    void leagueAtEachHandOver();
    void typedNamesMatchLiterally_data();
    void typedNamesMatchLiterally();
    void unreadableDatabaseKeepsTheLeague();
    void dateLabelHover();
    void teacherMenuGoesWithTheLogin();
    void creditsAndInformation();
    void exitWritesSlotOne();
};

void TiboStartScreenTest::loadHandler()
{
    TestWorld world;
    TiboBegrüßung* s = openTiboStart(world);
    QVERIFY(s);
    QCOMPARE(s->objectName(), QStringLiteral("Begrüßung"));
    QCOMPARE(s->windowTitle(), QStringLiteral("Tibo99  Version vom 22.11.99"));
    QCOMPARE(s->lblHeute->text(), QStringLiteral("Donnerstag, 17. Dezember 2026"));
    const GameState& g = state();
    QCOMPARE(g.PunkteFuerPlus, qint16(60));
    QCOMPARE(g.Liste, QStringLiteral("vssieger"));
    QCOMPARE(g.SoundBefehl, QStringLiteral("play"));
    const std::pair<int, const char*> farben[] = {
        {1, "&H80FFFF"}, {3, "8454016"},  {4, "49152"},    {5, "&HC0FFC0"},  {6, "&H8080FF"},
        {9, "&H80C0FF"}, {10, "&HC0C0FF"}, {11, "16761087"}, {12, "16744703"}, {13, "12640511"},
        {18, "&HFFC0C0"}, {19, "16777152"}, {20, "&HFFFF80"}, {21, "&HC0C0C0"}};
    for (const auto& [entry, text] : farben) QCOMPARE(g.Farben[entry], QString::fromLatin1(text));
    QCOMPARE(Ui::colour(g.Farben[3]), Ui::colour(QStringLiteral("&H80FF80")));

    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    for (const char* hidden : {"btnZurück", "RichTextBoxDatenbankpfad", "fmeCredits", "FmeLiga", "FmeErklärung"})
        QVERIFY2(s->findChild<QWidget*>(QString::fromUtf8(hidden))->isHidden(), hidden);
    // No hover strip and no banner, nor their timers: a mode starts at its click.
    for (const char* none : {"FraErklärungMouseMove", "BtnGeduld"}) QVERIFY2(!s->findChild<QWidget*>(QString::fromUtf8(none)), none);
    QVERIFY(!s->timer(QStringLiteral("TmrMouseMove")));
    QVERIFY(!s->timer(QStringLiteral("TmrGeduld")));
    // The description frame and its text in light green.
    QCOMPARE(s->frames->FmeErklärung->palette().color(QPalette::Window), QColor(192, 255, 192));
    QCOMPARE(s->frames->LblErklärung->palette().color(QPalette::Window), QColor(192, 255, 192));
    QCOMPARE(s->frames->FmeLiga->palette().color(QPalette::Window), QColor(192, 255, 192));

    // The menu bar and "Einstellungen" in their order.
    QStringList bar;
    for (QAction* a : s->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({"Einstellungen", "Die grüne Liste", "Die Liste der Besten", "Info", "Plus-Info", "Sound",
                               "credits", "Extras"}));
    QStringList settings;
    for (QAction* a : s->MnuEinstellungen->actions())
        if (!a->isSeparator()) settings << a->text();
    QCOMPARE(settings, QStringList({"Eingabe löschen", "Automatisch ausfüllen:", "Namen speichern", "Lehrereinstellungen",
                                    "Verschiedene Informationen", "Beenden"}));
    QStringList teacher;
    for (QAction* a : s->MnuLehrer->actions()) teacher << a->objectName() + u'=' + a->text();
    QCOMPARE(teacher, QStringList({"MnuDatenbankpfadÄndern=Datenbankpfad und Geheimcode ändern",
                                   "MnuListenlöschen=Listen löschen oder bearbeiten", "MnuFerien=Den Ferientermin übernehmen",
                                   "MnuHilfeFerien=Hilfe zur Eingabe des Ferientermins"}));
    QCOMPARE(s->info->MnuWannFerien->text(), QStringLiteral("Wie viele Tage dauert es noch bis zu den Ferien?"));
    QVERIFY(!s->findChild<QAction*>(QStringLiteral("MnuWievielePunktePlus")));

    // Nothing is read before the timers fire.
    QVERIFY(g.Kommentare[1].isEmpty());
    QVERIFY(g.Geheimcode.isEmpty());
}

void TiboStartScreenTest::modeButtonsInTheirPlaces()
{
    TestWorld world;
    TiboBegrüßung* s = openTiboStart(world);
    QVERIFY(s);
    struct Place {
        const char* button;
        int frame;
        QRect twips;
        const char* caption;
        const char* colour;
    };
    const Place places[] = {
        {"BtnPimsel", 0, {120, 600, 1500, 540}, "Pimsel", "&H80FFFF"},
        {"BtnDromo98", 0, {1800, 2400, 1500, 540}, "Huppa", "&H8080FF"},
        {"Btneinmaleins", 0, {120, 1800, 1500, 540}, "Wendo", "&HFFC0C0"},
        {"btnMultiplizieren", 1, {120, 600, 3000, 540}, "Einmaleinsreihen", "&HFFC0FF"},
        {"BtnRechnungsart", 1, {120, 1800, 3000, 540}, "ÜBEN", "&HFFFF"},
        {"BtnEinsetzen", 1, {120, 2400, 3000, 540}, "\"Einsetz-Übungen\"", "&H80FF80"},
        {"BtnTassolino", 3, {120, 600, 1500, 540}, "Tassolino", "&H80FFFF"},
        {"BtnNobe99", 3, {1800, 2400, 1500, 540}, "Nobe", "&H8080FF"},
    };
    QCOMPARE(int(s->modeButtons.size()), 20);
    for (const Place& p : places) {
        auto* b = s->findChild<QPushButton*>(QString::fromUtf8(p.button));
        QVERIFY2(b, p.button);
        QCOMPARE(b->parentWidget(), s->FmeMorla[p.frame]);
        QCOMPARE(b->geometry(), Ui::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
        QCOMPARE(b->text(), QString::fromUtf8(p.caption));
        QCOMPARE(b->palette().color(QPalette::Button), Ui::colour(QString::fromLatin1(p.colour)));
    }
    QCOMPARE(s->FmeMorla[0]->geometry(), Ui::twipsRect(120, 2280, 3400, 3132));
    QCOMPARE(s->FmeMorla[3]->geometry(), Ui::twipsRect(3600, 2280, 3400, 3132));
    QCOMPARE(s->FmeMorla[1]->geometry(), Ui::twipsRect(7080, 2280, 3400, 3132));
    QCOMPARE(s->findChild<QPushButton*>(QStringLiteral("BtnLork"))->toolTip(),
             QStringLiteral("Lork: Subtraktionen im Bereich von 0 bis 10"));

    // Enter in the class box moves on to "Huppa".
    s->names->txtKlasse->setFocus();
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->findChild<QWidget*>(QStringLiteral("BtnDromo98")));
    // What the buttons launch: tests/test_tibo_start_modes.cpp.
}

void TiboStartScreenTest::startUpTimersRunOnceInOrder()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("k01.txt"), line("Na so was!"));
    world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("1.7.2027"));
    world.writeWorkFile(QStringLiteral("Ferien.txt"), line("2.2.2027"));  // the other edition's
    useTibo();
    QVERIFY(makeResultFileIn(QStringLiteral("rechnen/")));  // a shared folder that holds the file: no message
    world.writeWorkFile(QStringLiteral("pfad.txt"), line("rechnen/"));
    TiboBegrüßung* s = openTiboStart(world);
    QVERIFY(s);
    for (const char* name : {"TmrKommentareladen", "TmrSound", "TmrDateienLaden", "TmrName"})
        QVERIFY2(s->timer(QString::fromLatin1(name)), name);

    world.advance(19);
    QVERIFY(state().Kommentare[1].isEmpty());
    world.advance(1);  // 20 ms: the comment texts
    QCOMPARE(state().Kommentare[1], QStringLiteral("Na so was!"));
    QCOMPARE(state().Kommentare[17], defaultKommentar(17));
    QVERIFY(world.sounds().isEmpty());

    world.advance(30);  // 50 ms: the greeting, then the focus into the first-name box
    QCOMPARE(world.sounds().size(), 1);
    QVERIFY(QStringList({"mbegrü.wav", "mbegrü1.wav", "mbegrü2.wav", "mbegrü3.wav"}).contains(world.sounds().first()));
    QCOMPARE(s->focusWidget(), s->names->txtVorname);

    world.advance(1449);
    QVERIFY(state().Datenbankpfad.isEmpty());
    QVERIFY(s->Feriendatum.isEmpty());
    world.advance(1);  // 1500 ms: database folder and access code
    QCOMPARE(state().Datenbankpfad, QStringLiteral("rechnen/"));
    QCOMPARE(state().Geheimcode, AccessCode::builtInDefault());
    QVERIFY(s->Feriendatum.isEmpty());

    world.advance(499);
    QVERIFY(s->Feriendatum.isEmpty());
    world.advance(1);  // 2000 ms: the holiday date, from Tibo99's own file
    QCOMPARE(s->Feriendatum, QStringLiteral("1.7.2027"));

    // Each timer runs once: later changes of the files are not read again.
    world.writeWorkFile(QStringLiteral("pfad.txt"), line("anders"));
    world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("3.3.2033"));
    world.advance(60'000);
    QCOMPARE(state().Datenbankpfad, QStringLiteral("rechnen/"));
    QCOMPARE(s->Feriendatum, QStringLiteral("1.7.2027"));
    QCOMPARE(world.sounds().size(), 1);
}

void TiboStartScreenTest::firstNameBeforeTheHolidayReadLeavesItUnread()
{
    // A family name typed at 1 s stops nothing; a first name typed then leaves the holiday date unread.
    for (const bool firstName : {false, true}) {
        TestWorld world;
        world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("1.7.2027"));
        useTibo();
        QVERIFY(makeResultFileIn(QStringLiteral("H:\\Daten\\")));  // a shared folder that holds the file: no message
        world.writeWorkFile(QStringLiteral("pfad.txt"), line("H:\\Daten\\"));
        TiboBegrüßung* s = openTiboStart(world, 1000);
        QVERIFY(s);
        state().Liste = QStringLiteral("vssorn");  // a list opened in the first moments
        QTest::keyClick(s->names->txtFamilienname, Qt::Key_M);
        if (firstName) QTest::keyClick(s->names->txtVorname, Qt::Key_M);
        world.advance(1000);
        QCOMPARE(state().Datenbankpfad, QStringLiteral("H:\\Daten\\"));
        QCOMPARE(state().Liste, QStringLiteral("vssorn"));  // the settings read leaves the list alone
        QCOMPARE(s->Feriendatum, firstName ? QString() : QStringLiteral("1.7.2027"));
        // The countdowns find no date: the date label says nothing, the menu says so in the boxes.
        if (firstName) {
            setBoxes(s, boxes(""));
            s->info->lblHeute_MouseMove();
            QVERIFY(s->frames->FmeLiga->isHidden());
            s->info->MnuWannFerien->trigger();
            QCOMPARE(s->names->nameBoxes(), boxes("Es wurde kein", "Ferientermin eingegeben!"));
        }
    }
}

void TiboStartScreenTest::settingsFiles_data()
{
    QTest::addColumn<QByteArray>("pfad");
    QTest::addColumn<QByteArray>("allgem");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("code");  // the code that opens the teacher check; none: no code does

    const QByteArray missing;
    const QString defaultCode = AccessCode::builtInDefault();
    const QByteArray hashed = line(AccessCode::hashLine(QStringLiteral("Geheim 42")).toLatin1());
    QTest::newRow("no files") << missing << missing << QString() << defaultCode;
    QTest::newRow("only allgem.txt") << missing << line("Zauberwort") << QString() << QStringLiteral("Zauberwort");
    QTest::newRow("only pfad.txt keeps the folder") << line("H:\\Daten\\") << missing << QStringLiteral("H:\\Daten\\") << defaultCode;
    QTest::newRow("empty allgem.txt") << line("/daten") << QByteArray("") << QStringLiteral("/daten") << defaultCode;
    QTest::newRow("empty line in allgem.txt") << line("/daten") << line("") << QStringLiteral("/daten") << defaultCode;
    QTest::newRow("empty pfad.txt") << QByteArray("") << line("Zauberwort") << QString() << QStringLiteral("Zauberwort");
    QTest::newRow("hashed code as Morla99 writes it") << missing << hashed << QString() << QStringLiteral("Geheim 42");
    QTest::newRow("umlauts in Windows-1252") << line("/daten/M\xfcller/") << line("Gr\xfc\xdf" "e") << QStringLiteral("/daten/Müller/")
                                             << QStringLiteral("Grüße");
    QTest::newRow("garbage bytes") << QByteArray("\x01\xff\x81\r\n", 5) << QByteArray("\0\0", 2)
                                   << QString::fromUtf8("\x01\xc3\xbf\xc2\x81") << QString::fromUtf8("\0\0", 2);
    QTest::newRow("very long values") << line(QByteArray(20'000, 'p')) << line(QByteArray(5'000, 'c'))
                                      << QString(20'000, u'p') << QString(5'000, u'c');
    QTest::newRow("unreadable pfad.txt") << kUnreadable << line("Zauberwort") << QString() << QStringLiteral("Zauberwort");
    // A file that is there but cannot be read lets no code in, not even the built-in one.
    QTest::newRow("unreadable allgem.txt") << line("H:\\Daten\\") << kUnreadable << QStringLiteral("H:\\Daten\\") << QString();
}

void TiboStartScreenTest::settingsFiles()
{
    QFETCH(QByteArray, pfad);
    QFETCH(QByteArray, allgem);
    QFETCH(QString, folder);
    QFETCH(QString, code);
    TestWorld world;
    putSettingsFile(world, QStringLiteral("pfad.txt"), pfad);
    putSettingsFile(world, QStringLiteral("allgem.txt"), allgem);
    TiboBegrüßung* s = openTiboStart(world, 1500);
    QVERIFY(s);
    QCOMPARE(state().Datenbankpfad, folder);
    QCOMPARE(state().Liste, QStringLiteral("vssieger"));
    setBoxes(s, boxes(QStringLiteral("Lehrer"), code.isNull() ? AccessCode::builtInDefault() : code));
    QCOMPARE(s->names->Lehrer_erkennen(), !code.isNull());
    s->names->txtFamilienname->setText(code + u'x');
    QVERIFY(!s->names->Lehrer_erkennen());
    // No message at start, but for a named folder (none of these holds the result file, or
    // exists) and for a folder file that cannot be read (where the results lie is not known).
    const bool told = !folder.isEmpty() || pfad == kUnreadable;
    QCOMPARE(world.boxes().size(), told ? 1 : 0);
    if (pfad == kUnreadable) QVERIFY2(world.boxes().first().contains(QStringLiteral("„pfad.txt“")), qPrintable(world.boxes().first()));
}

void TiboStartScreenTest::holidayFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("feriendatum");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("48.0.8219");
    QTest::newRow("unreadable") << kUnreadable << QStringLiteral("48.0.8219");
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("a date") << line("1.7.2001") << QStringLiteral("1.7.2001");
    QTest::newRow("no date is kept as text") << line("Sommer!") << QStringLiteral("Sommer!");
    QTest::newRow("very long") << line(QByteArray(70'000, '9')) << QString(64 * 1024, u'9');
}

void TiboStartScreenTest::holidayFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, feriendatum);
    TestWorld world;
    putSettingsFile(world, QStringLiteral("Ferienvs.txt"), content);
    world.writeWorkFile(QStringLiteral("Ferien.txt"), line("1.1.2030"));  // Morla99's file
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    QCOMPARE(s->Feriendatum, feriendatum);
    // Whatever the text, the date label and the menu answer without fail.
    setBoxes(s, boxes(""));
    s->info->lblHeute_MouseMove();
    s->info->MnuWannFerien->trigger();
}

void TiboStartScreenTest::teacherStoresTheHolidayDate()
{
    TestWorld world;
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    teacherLogsIn(s, AccessCode::builtInDefault());
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());

    s->teacher->MnuHilfeFerien->trigger();
    QCOMPARE(boxText(), QStringLiteral("Gib den Termin der nächsten Ferien ins Vornamen-Textfeld ein, z.B. 1.7.2001 dann "
                                       "gehe im Menü auf 'Ferientermin übernehmen'."));

    s->names->txtVorname->setText(QStringLiteral("24.12.2026"));
    s->teacher->MnuFerien->trigger();
    QCOMPARE(world.readWorkFile(QStringLiteral("Ferienvs.txt")), line("24.12.2026"));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Ferien.txt"))));
    QCOMPARE(s->Feriendatum, QStringLiteral("24.12.2026"));
    setBoxes(s, boxes(""));
    s->info->MnuWannFerien->trigger();
    QCOMPARE(s->frames->lblErklärung1->text(), QString(20, u' ') + QStringLiteral("Noch 7 Tage bis zu den Ferien!!"));

    // A file that cannot be written: "Fehler!!!" in the family-name box, the date stays.
    QFile::remove(world.workFile(QStringLiteral("Ferienvs.txt")));
    blockFile(world, QStringLiteral("Ferienvs.txt"));
    setBoxes(s, boxes(QStringLiteral("1.7.2027")));
    s->teacher->MnuFerien->trigger();
    QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Fehler!!!"));
    QCOMPARE(s->Feriendatum, QStringLiteral("24.12.2026"));
    QVERIFY(world.boxes().size() == 1);  // only the help
}

void TiboStartScreenTest::holidayCountdownOfTheMenu()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("27.12.2026"));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    setBoxes(s, boxes(QStringLiteral("Anna"), QStringLiteral("Ast")));  // the names play no part
    s->info->MnuWannFerien->trigger();
    QVERIFY(s->frames->FmeLiga->isVisible());
    QCOMPARE(s->frames->lblErklärung1->text(), QString(20, u' ') + QStringLiteral("Noch 10 Tage bis zu den Ferien!!"));
    s->frames->lblErklärung1_Click();
    QVERIFY(s->frames->FmeLiga->isHidden());
}

void TiboStartScreenTest::leagueAtEachHandOver_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("punkteFuerPlus");
    QTest::newRow("none") << 0 << 60;
    QTest::newRow("5") << 5 << 60;
    QTest::newRow("6") << 6 << 90;
    QTest::newRow("41") << 41 << 240;
    QTest::newRow("42") << 42 << 270;
}

void TiboStartScreenTest::leagueAtEachHandOver()
{
    QFETCH(int, rows);
    QFETCH(int, punkteFuerPlus);
    TestWorld world;
    useTibo();
    addGreenRows(QStringLiteral("Anna"), QStringLiteral("Muster"), rows);
    addGreenRows(QStringLiteral("Berta"), QStringLiteral("Muster"), 12);  // someone else
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    QVERIFY(QFile::exists(world.workFile(QStringLiteral("vsalle.mdb"))));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("alle.mdb"))));
    setBoxes(s, boxes(QStringLiteral("Anna"), QStringLiteral("Muster")));
    s->frames->FmeLiga->show();
    playOnce(s);
    QVERIFY(s->frames->FmeLiga->isHidden());
    QCOMPARE(state().AnzahlEintragungen, rows);
    QCOMPARE(state().PunkteFuerPlus, qint16(punkteFuerPlus));

    // Empty boxes count the whole green list.
    setBoxes(s, boxes(""));
    playOnce(s);
    QCOMPARE(state().AnzahlEintragungen, rows + 12);
}

void TiboStartScreenTest::typedNamesMatchLiterally_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<int>("rows");
    // The list: 6 x Anna Muster, 3 x "100%" "_x", 1 x Ümit Öz.
    QTest::newRow("beginnings") << QStringLiteral("An") << QStringLiteral("M") << 6;
    QTest::newRow("case-free umlauts") << QStringLiteral("ümit") << QStringLiteral("ÖZ") << 1;
    QTest::newRow("percent taken literally") << QStringLiteral("100%") << QString() << 3;
    QTest::newRow("percent alone matches nobody") << QStringLiteral("%") << QString() << 0;
    QTest::newRow("underscore taken literally") << QString() << QStringLiteral("_") << 3;
    QTest::newRow("underscore matches no other letter") << QStringLiteral("_nna") << QString() << 0;
    QTest::newRow("5000 characters") << QString(5000, u'ß') << QString() << 0;
}

void TiboStartScreenTest::typedNamesMatchLiterally()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(int, rows);
    TestWorld world;
    useTibo();
    addGreenRows(QStringLiteral("Anna"), QStringLiteral("Muster"), 6);
    addGreenRows(QStringLiteral("100%"), QStringLiteral("_x"), 3);
    addGreenRows(QStringLiteral("Ümit"), QStringLiteral("Öz"), 1);
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    setBoxes(s, boxes(vorname, familienname));
    playOnce(s);
    QCOMPARE(state().AnzahlEintragungen, rows);
}

void TiboStartScreenTest::unreadableDatabaseKeepsTheLeague()
{
    TestWorld world;
    useTibo();
    addGreenRows(QStringLiteral("Anna"), QStringLiteral("Muster"), 13);
    TiboBegrüßung* s = openTiboStart(world, 2000);
    setBoxes(s, boxes(QStringLiteral("Anna"), QStringLiteral("Muster")));
    playOnce(s);
    QCOMPARE(state().PunkteFuerPlus, qint16(120));

    // The shared folder goes away, or holds something else under the name.
    for (const bool garbage : {false, true}) {
        const QString other = world.workDir() + (garbage ? QStringLiteral("/netz/") : QStringLiteral("/weg/"));
        if (garbage) {
            QDir().mkpath(other);
            world.writeWorkFile(QStringLiteral("netz/vsalle.mdb"), QByteArray(4096, 'x'));
        }
        state().Datenbankpfad = other;
        playOnce(s);
        QCOMPARE(state().AnzahlEintragungen, 13);
        QCOMPARE(state().PunkteFuerPlus, qint16(120));
        // The date label's count keeps it too, and shows the threshold it has.
        s->info->lblHeute_MouseMove();
        QCOMPARE(s->frames->lblErklärung1->text(), QString(15, u' ') + QStringLiteral("Du brauchst mindestens 120 Punkte für ein Plus!"));
        QVERIFY(world.boxes().isEmpty());
        QVERIFY(s->isVisible());
    }
    QCOMPARE(world.readWorkFile(QStringLiteral("netz/vsalle.mdb")), QByteArray(4096, 'x'));  // never written
}

void TiboStartScreenTest::dateLabelHover()
{
    TestWorld world;
    useTibo();
    addGreenRows(QStringLiteral("Huppadora"), QStringLiteral("Quendler"), 12);
    world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("27.12.2026"));
    world.writeWorkFile(QStringLiteral("Geburtstag.txt"), line("Huppadora,Quendler,Huppa,20.12.2026"));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    QLabel* line1 = s->frames->lblErklärung1;
    const auto hover = [&](const NameBoxes& b) {
        s->frames->hideLine();
        line1->clear();
        setBoxes(s, b);
        QTest::mouseMove(s->lblHeute, QPoint(5, 5));
        QTest::mouseMove(s->lblHeute, QPoint(9, 7));
        return s->frames->FmeLiga->isVisible() ? line1->text() : QStringLiteral("-");
    };
    QCOMPARE(hover(boxes("")), QString(20, u' ') + QStringLiteral("Noch 10 Tage bis zu den Ferien!!"));
    QCOMPARE(hover(boxes("Huppadora", "Quendler")), QString(20, u' ') + QStringLiteral("Noch 3 Tage bis zum Geburtstag von Huppa!!"));
    QCOMPARE(state().PunkteFuerPlus, qint16(60));  // the birthday counts nothing
    QCOMPARE(hover(boxes("Huppadora")), QString(15, u' ') + QStringLiteral("Du brauchst mindestens 120 Punkte für ein Plus!"));
    QCOMPARE(state().Vorname, QStringLiteral("Huppadora"));
    QCOMPARE(state().AnzahlEintragungen, 12);
    QCOMPARE(hover(boxes("Ben", "Berg")), QString(15, u' ') + QStringLiteral("Du brauchst mindestens 60 Punkte für ein Plus!"));

    // Typing a letter closes the frame; so does a click on its line.
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_E);
    QVERIFY(s->frames->FmeLiga->isHidden());
    hover(boxes(""));
    QTest::mouseClick(line1, Qt::LeftButton);
    QVERIFY(s->frames->FmeLiga->isHidden());

    // On the birthday and after it, nothing at all; the same for holidays that have passed.
    world.writeWorkFile(QStringLiteral("Geburtstag.txt"), line("Huppadora,Quendler,Huppa,17.12.2026"));
    s->info->birthday = DateLabel::loadBirthday();
    QCOMPARE(hover(boxes("Huppadora", "Quendler")), QStringLiteral("-"));
    s->Feriendatum = QStringLiteral("1.12.2026");
    QCOMPARE(hover(boxes("")), QStringLiteral("-"));
}

void TiboStartScreenTest::teacherMenuGoesWithTheLogin()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    QAction* menu = s->MnuLehrer->menuAction();

    // A hand-over does not show the menu: only the label gesture does.
    setBoxes(s, boxes(QStringLiteral("Lehrer"), QStringLiteral("Zauberwort")));
    playOnce(s);
    QVERIFY(!menu->isVisible());
    QTest::mouseClick(s->names->lblKlasse, Qt::LeftButton);
    QVERIFY(menu->isVisible());
    playOnce(s);
    QVERIFY(menu->isVisible());  // still the teacher's login

    // A pupil comes next: after the next hand-over the holiday date is out of reach.
    setBoxes(s, boxes(QStringLiteral("Anna"), QStringLiteral("Ast")));
    playOnce(s);
    QVERIFY(!menu->isVisible());
}

void TiboStartScreenTest::creditsAndInformation()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("creditsvs.txt"), "Frau Gr\xfc\xdf" "er\tSie hat alle Aufgaben gerechnet.\r\n");
    world.writeWorkFile(QStringLiteral("credits.txt"), "Morla99s Dank\r\n");
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    s->frames->FmeLiga->show();
    s->mnuCredits->trigger();
    QVERIFY(s->credits->fmeCredits->isVisible());
    QVERIFY(s->frames->FmeLiga->isHidden());
    QCOMPARE(s->credits->lblCredits2[0]->text(), QStringLiteral("Frau Grüßer"));
    QCOMPARE(s->credits->lblCredits1->text(),
             QStringLiteral("Bei folgenden Personen, die am Zustandekommen dieses Programms wesentlich beteiligt waren, "
                            "möchte ich mich besonders bedanken:"));
    QTest::mouseClick(s->credits->BtnOK, Qt::LeftButton);
    QVERIFY(s->credits->fmeCredits->isHidden());

    s->MnuInfo->trigger();
    QCOMPARE(boxText(),
             QStringLiteral("Viel Spaß beim Rechnen mit Morla99! Achtung: Das Vorzeichen  +  braucht nicht eingegeben zu "
                            "werden! Der Computer wertet sonst die Eingabe als Fehler! Dieses Spiel kann auch in einem "
                            "Netzwerk gespielt werden, dabei werden alle Daten in dieselbe Datenbank eingetragen. Wenn du "
                            "weitere Informationen brauchst, oder Anregungen und Verbesserungsvorschläge hast, schicke am "
                            "besten eine E-mail an rechentrainer@beispielschule.example         Marta Beispiel im März 1999"));
    s->MnuPlus->trigger();
    QVERIFY(boxText().startsWith(QStringLiteral("Ein Plus kannst du dir verdienen, wenn du über 60 Punkte schaffst! ")));
    QVERIFY(boxText().endsWith(QStringLiteral("in der du 270 Punkte haben musst, um ein Plus zu bekommen!")));
    QCOMPARE(world.boxes().size(), 2);
}

void TiboStartScreenTest::exitWritesSlotOne()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    setBoxes(s, boxes(QStringLiteral("Jürgen"), QString(5000, u'ß'), QStringLiteral("2€")));
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Escape);  // Esc presses "Ende"
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorvs1.txt")), line("J\xfcrgen"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Famvs1.txt")), line(QByteArray(5000, '\xdf')));
    QCOMPARE(world.readWorkFile(QStringLiteral("Klavs1.txt")), line("2\x80"));
    QCOMPARE(boxText(), QStringLiteral("Auf Wiedersehen, Jürgen! Bis zum nächsten Mal!"));
    QVERIFY(s->isVisible());  // Cancel keeps the program
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorname1.txt"))));

    // The teacher's login never reaches the slot: three empty lines.
    setBoxes(s, boxes(QStringLiteral("Lehrer"), QStringLiteral("Zauberwort")));
    s->MnuBeenden->trigger();
    for (const char* f : {"Vorvs1.txt", "Famvs1.txt", "Klavs1.txt"}) QCOMPARE(world.readWorkFile(QString::fromLatin1(f)), line(""));
    // A mistyped code neither.
    setBoxes(s, boxes(QStringLiteral("Lehrer"), QStringLiteral("Zauberwurst"), QStringLiteral("4a")));
    s->BtnEnde->click();
    QCOMPARE(world.readWorkFile(QStringLiteral("Famvs1.txt")), line(""));
    QCOMPARE(world.readWorkFile(QStringLiteral("Klavs1.txt")), line("4a"));

    // OK ends the program: every screen closes.
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Ok));
    s->close();  // the title-bar close is the exit
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Begrüßung")));
    QVERIFY(!ScreenRegistry::startScreen());
}

QTEST_MAIN(TiboStartScreenTest)
#include "test_tibo_start_screen.moc"
