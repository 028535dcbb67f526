// The start screen Begrüßung through its real widgets: start-up defaults, the start-up timers and
// the settings files they read, the teacher check at each hand-over, credits, information box,
// sound switch and the exit with the last-player slot.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/rules/settings_file.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "start_screen/rules/school_data.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {
// A screen that takes over from the start screen, as a game or a list would.
class Nachfolger : public Screen {
public:
    Nachfolger() : Screen(QStringLiteral("TestNachfolger")) {}
};
// Runs during static initialisation, before QTEST_MAIN's main(), so the name is registered before
// a test asks for it. The constant's value is not read; it gives the call a place at namespace
// scope. The factory returns a new object at each call.
const bool testScreenStandsIn = ScreenRegistry::standIn(QStringLiteral("TestNachfolger"), [] { return static_cast<Screen*>(new Nachfolger); });

// Null means that the registry gave no screen of this type or that the window was not exposed
// within Qt's default waiting time. Each test makes its TestWorld before calling this, so the
// screen starts inside that world.
Begrüßung* openStartScreen()
{
    auto* screen = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    // The null test stands first, so a failed cast is not passed to the wait; such a null falls
    // through to the return below.
    if (screen && !QTest::qWaitForWindowExposed(screen)) return nullptr;
    return screen;
}

// The hand-over as every screen does it: show the next screen, then hide the start screen.
void handOver(Begrüßung* start)
{
    ScreenRegistry::show(QStringLiteral("TestNachfolger"));
    start->hideScreen();
}

// Adds CR LF and leaves the bytes as they are, so umlauts have to be given as Windows-1252 bytes.
// line("") is a file with one empty line (two bytes), which is a different case from
// QByteArray(""), a file of no bytes.
QByteArray line(const QByteArray& value) { return value + "\r\n"; }

// Answers every message box with `answer` and keeps the last one asked.
std::shared_ptr<MessageBox::Request> answerAndKeep(MessageBox::Answer answer)
{
    // The responder holds its own reference to the record, so the record outlives whichever of the
    // two, test or responder, goes first. Before the first box it is a default-made request.
    auto last = std::make_shared<MessageBox::Request>();
    // Both captures are by value: `answer` is a parameter and is gone once this function has
    // returned, while the responder is called later.
    MessageBox::setResponder([last, answer](const MessageBox::Request& r) {
        *last = r;
        return answer;
    });
    return last;
}

// Makes a write to `name` fail even for a privileged user: a folder stands where the file would go.
void blockFile(const TestWorld& world, const QString& name) { QDir(world.workDir()).mkdir(name); }

// A settings file for the data tables: null is no file, kUnreadable a file that cannot be read.
const QByteArray kUnreadable = QByteArrayLiteral("<unreadable>");
void putSettingsFile(const TestWorld& world, const QString& name, const QByteArray& content)
{
    // The marker is compared first, or its text would be written as ordinary content. isNull() is
    // needed for the second case, because == treats QByteArray() and QByteArray("") as equal, and
    // here the first means no file and the second an empty one.
    if (content == kUnreadable) blockFile(world, name);
    else if (!content.isNull()) world.writeWorkFile(name, content);
}
}

// Each test makes its own TestWorld, puts files in place where it needs them, opens the screen and
// moves the clock on with advance(). The start-up work falls due at 20, 50, 1000 and 1500 ms, so a
// test that needs the folder or the access code has to reach 1500 first. Qt Test pairs each slot
// ending in _data with the slot of the same name without the suffix and runs that one once per
// row.
class StartScreenTest : public QObject {
    Q_OBJECT
private slots:
    void startUpDefaults();
    void startUpTimersRunOnceInOrder();
    void settingsFiles_data();
    void settingsFiles();
    void hashedAccessCodeIsRead();
    void namedFolderWithoutTheFileIsSaidAtStart();
    void fifosInPlaceOfTheFilesBlockNothing();
    void holidayFile_data();
    void holidayFile();
    void teacherMenuFollowsTheTeacherCheck_data();
    void teacherMenuFollowsTheTeacherCheck();
    void handOverHidesBannerAndLeagueFrame();
    void creditsPanel();
    void creditsFromTheSchoolsFile();
    void informationBox();
    void soundSwitch();
    void exitWritesTheLastPlayerSlot_data();
    void exitWritesTheLastPlayerSlot();
    void exitNeverStoresTheTeacherLogin();
    void exitWithAFailedSlotWriteStillSaysGoodBye();
    void exitCancelKeepsTheProgram();
    void titleBarCloseAndMenuAreTheExit();
    void exitOkEndsTheEventLoop();
};

// The clock is not advanced here, so what is checked is set while the screen is being opened and
// not by one of the start-up timers.
void StartScreenTest::startUpDefaults()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Morla99-12  Version vom 12.12.1999"));
    // A fixed date can be expected only because the test runs on its own clock and not on that of
    // the machine.
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblHeute"))->text(), QStringLiteral("17.12.2026"));
    const GameState& g = state();
    QCOMPARE(g.PunkteFuerPlus, qint16(60));
    QCOMPARE(g.Liste, QStringLiteral("sieger"));
    QCOMPARE(g.SoundBefehl, QStringLiteral("play"));
    // The colours are kept as text in two notations, hexadecimal with &H and plain decimal, and
    // are compared as text. Writing 49152 as &HC000 would be the same number and still fail here.
    QCOMPARE(g.Farben[1], QStringLiteral("&H80FFFF"));
    QCOMPARE(g.Farben[4], QStringLiteral("49152"));
    QCOMPARE(g.Farben[11], QStringLiteral("16761087"));
    QCOMPARE(g.Farben[12], QStringLiteral("16744703"));
    QCOMPARE(g.Farben[19], QStringLiteral("16777152"));
    QCOMPARE(g.Farben[21], QStringLiteral("&HC0C0C0"));
    for (int unused : {2, 5, 7, 8, 15, 16, 17}) QVERIFY(g.Farben[unused].isEmpty());

    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
    // isHidden() asks about the widget itself. !isVisible() would also hold for a widget that
    // merely sits in a hidden parent, and so would prove less.
    for (const char* hidden : {"btnZurück", "RichTextBoxDatenbankpfad", "BtnGeduld", "fmeCredits", "FmeLiga",
                               "FmeErklärung", "FraErklärungMouseMove"})
        QVERIFY2(s->findChild<QWidget*>(QString::fromUtf8(hidden))->isHidden(), hidden);
    // isVisible() needs the widget and all its parents to be shown, so it holds only once the
    // window itself is up, which openStartScreen() has seen to.
    for (const char* shown : {"txtVorname", "txtFamilienname", "txtKlasse", "lblVorname", "lblFamilienname", "lblKlasse",
                              "BtnEnde", "FmeMorla_0", "FmeMorla_9"})
        QVERIFY2(s->findChild<QWidget*>(QString::fromUtf8(shown))->isVisible(), shown);
    // Nothing is read before the timers fire.
    QVERIFY(g.Kommentare[1].isEmpty());
    QVERIFY(g.Geheimcode.isEmpty());
}

// Steps the clock to just before a due time and then onto it: 19 + 1 = 20, + 30 = 50, + 949 = 999,
// + 1 = 1000, + 500 = 1500. If a due time changes, the later steps have to be worked out anew,
// because each one builds on the sum so far.
void StartScreenTest::startUpTimersRunOnceInOrder()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("k01.txt"), line("Na so was!"));
    world.writeWorkFile(QStringLiteral("Ferien.txt"), line("1.7.2027"));
    world.writeWorkFile(QStringLiteral("pfad.txt"), line("/srv/rechnen/"));
    Begrüßung* s = openStartScreen();
    QVERIFY(s);

    world.advance(19);
    QVERIFY(state().Kommentare[1].isEmpty());
    world.advance(1);  // 20 ms: the comment texts
    QCOMPARE(state().Kommentare[1], QStringLiteral("Na so was!"));
    // Only k01.txt was written, so comment 17 shows that a number without a file gets its built-in
    // text.
    QCOMPARE(state().Kommentare[17], defaultKommentar(17));
    QVERIFY(world.sounds().isEmpty());

    world.advance(30);  // 50 ms: the greeting, then the focus into the first-name box
    QCOMPARE(world.sounds().size(), 1);
    // One of four greetings is played and the test does not fix which, so each of them is
    // accepted.
    QVERIFY(QStringList({QStringLiteral("mbegrü.wav"), QStringLiteral("mbegrü1.wav"), QStringLiteral("mbegrü2.wav"),
                         QStringLiteral("mbegrü3.wav")})
                .contains(world.sounds().first()));
    QCOMPARE(s->focusWidget(), s->names->txtVorname);

    world.advance(949);
    QVERIFY(s->Feriendatum.isEmpty());
    world.advance(1);  // 1000 ms: the holiday date
    QCOMPARE(s->Feriendatum, QStringLiteral("1.7.2027"));
    // pfad.txt has been there from the beginning, so an empty folder at 1000 ms shows that the
    // file is not read before its own timer.
    QVERIFY(state().Datenbankpfad.isEmpty());

    world.advance(500);  // 1500 ms: database folder and access code
    QCOMPARE(state().Datenbankpfad, QStringLiteral("/srv/rechnen/"));
    // There is no allgem.txt in this world, so the built-in code takes its place.
    QCOMPARE(state().Geheimcode, AccessCode::builtInDefault());

    // Each timer runs once: later changes of the files are not read again.
    world.writeWorkFile(QStringLiteral("pfad.txt"), line("anders"));
    world.writeWorkFile(QStringLiteral("k01.txt"), line("anders"));
    // One minute is forty times the longest delay of 1500 ms, so a timer that repeated would have
    // read the changed files or played the greeting again.
    world.advance(60'000);
    QCOMPARE(state().Datenbankpfad, QStringLiteral("/srv/rechnen/"));
    QCOMPARE(state().Kommentare[1], QStringLiteral("Na so was!"));
    QCOMPARE(world.sounds().size(), 1);
}

// The columns hold the bytes of the two files and what they must leave behind. The files are
// independent: when one is missing, empty or unreadable, the value from the other still counts. In
// `code` a null string is a case of its own, so a row for "no code opens it" must use QString().
void StartScreenTest::settingsFiles_data()
{
    QTest::addColumn<QByteArray>("pfad");
    QTest::addColumn<QByteArray>("allgem");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("code");  // the code that opens the teacher check; none: no code does

    const QByteArray missing;
    const QString defaultCode = AccessCode::builtInDefault();
    QTest::newRow("no files") << missing << missing << QString() << defaultCode;
    QTest::newRow("only allgem.txt") << missing << line("Zauberwort") << QString() << QStringLiteral("Zauberwort");
    QTest::newRow("only pfad.txt keeps the folder") << line("H:\\Daten\\") << missing << QStringLiteral("H:\\Daten\\") << defaultCode;
    QTest::newRow("empty allgem.txt") << line("H:\\Daten\\") << QByteArray("") << QStringLiteral("H:\\Daten\\") << defaultCode;
    QTest::newRow("empty line in allgem.txt") << line("H:\\Daten\\") << line("") << QStringLiteral("H:\\Daten\\") << defaultCode;
    QTest::newRow("empty pfad.txt") << QByteArray("") << line("Zauberwort") << QString() << QStringLiteral("Zauberwort");
    // An unquoted comma ends the value, so /home/schule,neu/ is read as /home/schule. In the next
    // row the quotes are taken off and protect the comma, and the whole path comes through.
    QTest::newRow("folder with a comma") << line("/home/schule,neu/") << line("Zauberwort") << QStringLiteral("/home/schule")
                                         << QStringLiteral("Zauberwort");
    QTest::newRow("quoted folder keeps the comma") << line("\"/home/schule,neu/\"") << missing
                                                   << QStringLiteral("/home/schule,neu/") << defaultCode;
    // The literal is split before the e because a hex escape swallows every hex digit that follows
    // it, and e is one. The bytes fc and df become ü and ß.
    QTest::newRow("umlauts in Windows-1252") << line("/daten/M\xfcller \xdf/") << line("Gr\xfc\xdf" "e") << QStringLiteral("/daten/Müller ß/")
                                             << QStringLiteral("Grüße");
    // The lengths are given because a zero byte would otherwise end the array. Byte ff becomes
    // U+00FF, and 81, which has no character in Windows-1252, keeps its number as U+0081. Three
    // zero bytes are a code of three characters and not an empty one, so the built-in code does
    // not step in.
    QTest::newRow("garbage bytes") << QByteArray("\x01\x02\xff\x81\r\n", 6) << QByteArray("\0\0\0", 3)
                                   << QString::fromUtf8("\x01\x02\xc3\xbf\xc2\x81") << QString::fromUtf8("\0\0\0", 3);
    // Both values have to come through uncut, 20,000 characters for the folder and 5,000 for the
    // code.
    QTest::newRow("very long values") << line(QByteArray(20'000, 'p')) << line(QByteArray(5'000, 'c'))
                                      << QString(20'000, u'p') << QString(5'000, u'c');
    QTest::newRow("unreadable pfad.txt") << kUnreadable << line("Zauberwort") << QString() << QStringLiteral("Zauberwort");
    // A file that is there but cannot be read lets no code in, not even the built-in one.
    QTest::newRow("unreadable allgem.txt") << line("H:\\Daten\\") << kUnreadable << QStringLiteral("H:\\Daten\\") << QString();
}

void StartScreenTest::settingsFiles()
{
    QFETCH(QByteArray, pfad);
    QFETCH(QByteArray, allgem);
    QFETCH(QString, folder);
    QFETCH(QString, code);
    TestWorld world;
    putSettingsFile(world, QStringLiteral("pfad.txt"), pfad);
    putSettingsFile(world, QStringLiteral("allgem.txt"), allgem);
    Begrüßung* s = openStartScreen();
    QVERIFY(s);
    // At 1500 ms both files have been read; before that the state would still be empty and the
    // rows without a folder would pass for the wrong reason.
    world.advance(1500);
    QCOMPARE(state().Datenbankpfad, folder);
    QCOMPARE(state().Liste, QStringLiteral("sieger"));
    if (code.isNull()) QVERIFY(state().Geheimcode.isEmpty());  // an empty code never opens the teacher check
    else QVERIFY(AccessCode::matches(state().Geheimcode, code));
    // One character too many must be refused. In the row without a code this tries a lone "x"
    // against the empty stored code.
    QVERIFY(!AccessCode::matches(state().Geheimcode, code + u'x'));
    // The built-in code may open the check only in rows that expect it. The row with the
    // unreadable allgem.txt is covered too, since its null code differs from the built-in one.
    QVERIFY(code == AccessCode::builtInDefault() || !AccessCode::matches(state().Geheimcode, AccessCode::builtInDefault()));
    // No message at start, but for a named folder (none of these holds the result file, or
    // exists) and for a folder file that cannot be read (where the results lie is not known).
    const bool told = !folder.isEmpty() || pfad == kUnreadable;
    QCOMPARE(world.boxes().size(), told ? 1 : 0);
    if (pfad == kUnreadable) QVERIFY2(world.boxes().first().contains(QStringLiteral("„pfad.txt“")), qPrintable(world.boxes().first()));
}

void StartScreenTest::hashedAccessCodeIsRead()
{
    TestWorld world;
    // allgem.txt may hold a hash line in place of the plain code. The blank in the code belongs to
    // it and has to survive both the hashing and the check.
    world.writeWorkFile(QStringLiteral("allgem.txt"), line(AccessCode::hashLine(QStringLiteral("Geheim 42")).toLatin1()));
    Begrüßung* s = openStartScreen();
    world.advance(1500);
    s->names->txtVorname->setText(QStringLiteral("Lehrer"));
    s->names->txtFamilienname->setText(QStringLiteral("Geheim 42"));
    QVERIFY(s->names->Lehrer_erkennen());
    // A code from the file replaces the built-in one and does not stand beside it.
    s->names->txtFamilienname->setText(AccessCode::builtInDefault());
    QVERIFY(!s->names->Lehrer_erkennen());
    s->names->txtFamilienname->setText(state().Geheimcode);  // the stored line itself is no code
    QVERIFY(!s->names->Lehrer_erkennen());
}

void StartScreenTest::namedFolderWithoutTheFileIsSaidAtStart()
{
    // An empty folder stands for the bare mount point of a share that is not connected.
    TestWorld world;
    const QString share = world.workFile(QStringLiteral("netz"));
    QVERIFY(QDir().mkdir(share));
    world.writeWorkFile(QStringLiteral("pfad.txt"), line(share.toLocal8Bit()));
    Begrüßung* s = openStartScreen();
    QVERIFY(s);
    world.advance(1500);
    QCOMPARE(world.boxes().size(), 1);
    const QString said = world.boxes().first();
    // Only the beginning is compared. The path is built with QDir::filePath(), so the separator is
    // right whether or not the folder ends in a slash.
    QVERIFY2(said.startsWith(QStringLiteral("Die Ergebnisdatenbank kann nicht geöffnet werden: Die Ergebnisdatei „%1“ gibt es nicht. "
                                            "Vielleicht ist das Netzlaufwerk gerade nicht verbunden.")
                                 .arg(QDir(share).filePath(QStringLiteral("alle.mdb")))),
             qPrintable(said));
    // Looking for the result file must not create it in the folder. Hidden and system entries are
    // listed as well, so a leftover lock or temporary file would also be noticed.
    QVERIFY(QDir(share).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // A game finished meanwhile is not stored, and the evaluation says so.
    GameState& g = state();
    // The state is filled by hand in place of a played game, with the fields of one result.
    g.Vorname = QStringLiteral("Anna");
    g.Familienname = QStringLiteral("Berg");
    g.Klasse = QStringLiteral("5a");
    g.Punkte = 120;
    g.Startzeit = QDateTime(QDate(2026, 12, 17), QTime(9, 50));
    g.Liste = QStringLiteral("nopp");
    g.Zahlenraum = 100;
    s->hideScreen();
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a);
    world.advance(10);
    QCOMPARE(a->lblEintragung->text(), QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!"));
    // The folder is looked at a second time because now a result was waiting to be stored, and
    // this attempt must not create the file either.
    QVERIFY(QDir(share).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void StartScreenTest::fifosInPlaceOfTheFilesBlockNothing()
{
    // A FIFO opened for reading or writing waits for the other end: the start, F2 and the exit
    // take each of these names as a file that is missing or cannot be written.
    TestWorld world;
    const QStringList names{QStringLiteral("pfad.txt"), QStringLiteral("allgem.txt"), QStringLiteral("Ferien.txt"),
                            QStringLiteral("k01.txt"), QStringLiteral("Vorname1.txt"), QStringLiteral("Famname1.txt"),
                            QStringLiteral("Klasse1.txt"), QStringLiteral("Geburtstag.txt"), QStringLiteral("credits.txt"),
                            QStringLiteral("kontakt.txt"), QStringLiteral("Kuerzelliste.txt")};
    // mkfifo() gives 0 on success. It fails if the name is already taken, so the names in the list
    // must differ and none may exist in the fresh work folder. encodeName() turns the path into
    // the bytes the file system uses.
    for (const QString& name : names) QCOMPARE(::mkfifo(QFile::encodeName(world.workFile(name)).constData(), 0600), 0);
    Begrüßung* s = openStartScreen();
    QVERIFY(s);
    world.advance(2000);
    QVERIFY(state().Datenbankpfad.isEmpty());
    // k01.txt is a FIFO here and counts as missing, so comment 1 falls back to its built-in text.
    QCOMPARE(state().Kommentare[1], defaultKommentar(1));
    // The one message: where the results lie is not known (pfad.txt cannot be read).
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY2(world.boxes().first().contains(QStringLiteral("„pfad.txt“")), qPrintable(world.boxes().first()));
    // Drops the message from the start, so that the comparison after the exit sees the farewell
    // alone.
    world.clearRecords();

    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);  // the last player: none
    QCOMPARE(s->names->txtVorname->text(), QString());
    s->names->txtVorname->setText(QStringLiteral("Anna"));
    // Cancel keeps the program running after the farewell, so the files can still be looked at.
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    s->BtnEnde->click();
    QCOMPARE(world.boxes(), QStringList{QStringLiteral("Auf Wiedersehen, Anna! Bis zum nächsten Mal!")});
    for (const QString& name : names) {
        struct stat st {};
        // The exit must not have put an ordinary file in the place of a FIFO. lstat() looks at the
        // name itself and opens nothing, so the check cannot wait for the other end.
        QVERIFY2(::lstat(QFile::encodeName(world.workFile(name)).constData(), &st) == 0 && S_ISFIFO(st.st_mode), qPrintable(name));
    }
}

// A missing and an unreadable file give the same fixed text, while an empty file gives an empty
// string. The same text written in the file cannot be told apart from a missing file.
void StartScreenTest::holidayFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("feriendatum");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("48.0.8219");
    QTest::newRow("unreadable") << kUnreadable << QStringLiteral("48.0.8219");
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("a date") << line("29.7.2027") << QStringLiteral("29.7.2027");
    QTest::newRow("no date is kept as text") << line("Sommer!") << QStringLiteral("Sommer!");
    QTest::newRow("the no-date text") << line("48.0.8219") << QStringLiteral("48.0.8219");
    // The value is cut: of 70,000 characters, 64 * 1024 = 65,536 remain.
    QTest::newRow("very long") << line(QByteArray(70'000, '9')) << QString(64 * 1024, u'9');
}

void StartScreenTest::holidayFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, feriendatum);
    TestWorld world;
    putSettingsFile(world, QStringLiteral("Ferien.txt"), content);
    // Holds another date, so reading the wrong file would show in the comparison, above all in the
    // row where Ferien.txt is missing.
    world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("1.1.2030"));  // the other edition's file
    Begrüßung* s = openStartScreen();
    world.advance(2000);
    QCOMPARE(s->Feriendatum, feriendatum);
}

// In all rows allgem.txt holds "Zauberwort". First name and code must match exactly, with upper
// and lower case and without trimming, and the class plays no part.
void StartScreenTest::teacherMenuFollowsTheTeacherCheck_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<bool>("teacher");
    const QString code = QStringLiteral("Zauberwort");
    QTest::newRow("teacher") << QStringLiteral("Lehrer") << code << QString() << true;
    QTest::newRow("class box not looked at") << QStringLiteral("Lehrer") << code << QStringLiteral("4b") << true;
    QTest::newRow("lower case") << QStringLiteral("lehrer") << code << QString() << false;
    QTest::newRow("trailing blank") << QStringLiteral("Lehrer ") << code << QString() << false;
    QTest::newRow("wrong code") << QStringLiteral("Lehrer") << QStringLiteral("zauberwort") << QString() << false;
    QTest::newRow("built-in code while allgem.txt has one") << QStringLiteral("Lehrer") << AccessCode::builtInDefault()
                                                            << QString() << false;
    QTest::newRow("empty boxes") << QString() << QString() << QString() << false;
}

void StartScreenTest::teacherMenuFollowsTheTeacherCheck()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(QString, klasse);
    QFETCH(bool, teacher);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    Begrüßung* s = openStartScreen();
    // The code is read at 1500 ms, so the check must not be made earlier.
    world.advance(1500);
    s->names->txtVorname->setText(vorname);
    s->names->txtFamilienname->setText(familienname);
    s->names->txtKlasse->setText(klasse);
    QCOMPARE(s->names->Lehrer_erkennen(), teacher);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());  // only the hand-over shows it
    handOver(s);
    QCOMPARE(s->MnuLehrer->menuAction()->isVisible(), teacher);

    // Back on the start screen with other names: the next hand-over hides the menu again.
    ScreenRegistry::show(QStringLiteral("Begrüßung"));
    // The family name box still holds what the row put there. In the teacher rows the first name
    // alone therefore has to make the check fail.
    s->names->txtVorname->setText(QStringLiteral("Anna"));
    ScreenRegistry::find(QStringLiteral("TestNachfolger"))->closeScreen();
    handOver(s);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());
}

void StartScreenTest::handOverHidesBannerAndLeagueFrame()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    // The banner gets a text other than the loading message, so the comparison below shows that
    // the hand-over sets the text back as well as hiding the banner.
    s->frames->BtnGeduld->setText(QStringLiteral("Wähle die Rechenart aus, die du üben willst!"));
    s->frames->BtnGeduld->show();
    s->frames->FmeLiga->show();
    state().PunkteFuerPlus = 150;
    handOver(s);
    QVERIFY(s->frames->BtnGeduld->isHidden());
    QCOMPARE(s->frames->BtnGeduld->text(), QStringLiteral("Das Spiel wird geladen! Bitte einen Moment Geduld!"));
    QVERIFY(s->frames->FmeLiga->isHidden());
    QVERIFY(s->isHidden());
    QVERIFY(ScreenRegistry::find(QStringLiteral("Begrüßung")));  // hidden, never closed
}

void StartScreenTest::creditsPanel()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    // Both frames are shown by hand first; they are hidden after start-up, and the checks below
    // would otherwise prove nothing.
    s->frames->FmeLiga->show();
    s->frames->FraErklärungMouseMove->show();
    s->mnuCredits->trigger();
    QVERIFY(s->credits->fmeCredits->isVisible());
    QVERIFY(s->frames->FmeLiga->isHidden());
    QVERIFY(s->frames->FraErklärungMouseMove->isHidden());
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblCredits1"))->text(),
             QStringLiteral("Bei folgenden Personen, die am Zustandekommen dieses Programms wesentlich beteiligt waren, "
                            "möchte ich mich besonders bedanken:"));
    // This world has no credits.txt, so the 13 labels, numbered 0 to 12, must show the sample
    // entries in their order.
    const auto samples = SchoolData::sampleCredits();
    for (int i = 0; i < 13; ++i) {
        auto* label = s->findChild<QLabel*>(QStringLiteral("lblCredits2_%1").arg(i));
        QVERIFY(label);
        QCOMPARE(label->text(), samples[i].caption);
        QVERIFY(!label->text().isEmpty());
    }
    // Choosing it again changes nothing but hiding the two frames once more.
    s->frames->FmeLiga->show();
    s->mnuCredits->trigger();
    QVERIFY(s->credits->fmeCredits->isVisible());
    QVERIFY(s->frames->FmeLiga->isHidden());

    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
    QVERIFY(s->credits->fmeCredits->isHidden());
}

void StartScreenTest::creditsFromTheSchoolsFile()
{
    TestWorld world;
    // A tab parts the name from the acknowledgement, and the second line has none. The literal is
    // split before "er" so that the e is not taken into the hex escape.
    QByteArray file = "Frau Gr\xfc\xdf" "er\tSie hat \"alles\" getestet.\r\nHerr <b>O'Brien</b>\r\n";
    file += QByteArray(600, 'x') + "\r\n";
    world.writeWorkFile(QStringLiteral("credits.txt"), file);
    Begrüßung* s = openStartScreen();
    // The clock has not moved, so the credits are read while the screen is being opened and not by
    // a timer.
    QCOMPARE(s->credits->lblCredits2[0]->text(), QStringLiteral("Frau Grüßer"));
    QCOMPARE(s->credits->entries[0].acknowledgement, QStringLiteral("Sie hat \"alles\" getestet."));
    QCOMPARE(s->credits->lblCredits2[1]->text(), QStringLiteral("Herr <b>O'Brien</b>"));
    // Plain text keeps <b> visible as typed. With Qt's automatic format, a name holding tags could
    // be drawn as rich text.
    QCOMPARE(s->credits->lblCredits2[1]->textFormat(), Qt::PlainText);
    QCOMPARE(s->credits->lblCredits2[2]->text(), QString(600, u'x'));
    // Three lines fill labels 0 to 2. The rest must be empty and must not be filled up with sample
    // entries.
    QVERIFY(s->credits->lblCredits2[3]->text().isEmpty());
    QVERIFY(s->credits->lblCredits2[12]->text().isEmpty());
}

void StartScreenTest::informationBox()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    // The responder is set before the menu is triggered, because the box is answered while
    // trigger() is still running.
    const auto seen = answerAndKeep(MessageBox::Answer::Ok);
    s->MnuInfo->trigger();
    const QString expected =
        QStringLiteral("Viel Spaß beim Rechnen mit Morla99! Dieses Spiel kann auch in einem Netzwerk gespielt werden, "
                       "dabei werden alle Daten in dieselbe Datenbank eingetragen. Wenn du weitere Informationen "
                       "brauchst, oder Anregungen und Verbesserungsvorschläge hast, schicke am besten eine E-mail an "
                       "rechentrainer@beispielschule.example         Marta Beispiel im Oktober 1999");
    QCOMPARE(seen->text, expected);
    QCOMPARE(seen->buttons, MessageBox::Buttons::Ok);
    QCOMPARE(seen->kind, MessageBox::Kind::Plain);

    // The school's own contact file.
    world.writeWorkFile(QStringLiteral("kontakt.txt"), "mathe@schule.example\r\nJ\xfcrgen Gro\xdf\r\n");
    // kontakt.txt was written after the screen had opened, so the file has to be read each time
    // the box is asked for. Its first line is the address and its second the name.
    s->MnuInfo->trigger();
    QVERIFY(seen->text.endsWith(QStringLiteral("E-mail an mathe@schule.example         Jürgen Groß im Oktober 1999")));
}

void StartScreenTest::soundSwitch()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    s->activateWindow();
    // Qt passes keyboard shortcuts only to the active window, so the test waits for that before it
    // presses keys.
    QVERIFY(QTest::qWaitForWindowActive(s));
    // The greeting has to be playing, or F12 would have nothing to stop. The records are then
    // cleared so that the counts below start at zero.
    world.advance(50);  // the greeting
    world.clearRecords();

    QTest::keyClick(s->names->txtVorname, Qt::Key_F12);
    QCOMPARE(state().SoundBefehl, QStringLiteral("stop"));
    // An entry ends in a bar and the command. The count is 1 after F12, 2 after the exit with the
    // sound off, and still 2 after F11. world.sounds() is empty at the second step, so it leaves
    // out entries that end in stop.
    QCOMPARE(SoundPlayer::recorded().size(), 1);
    QVERIFY(SoundPlayer::recorded().first().endsWith(QStringLiteral("|stop")));  // the greeting stops at once

    // Sound off: the farewell is handed over, followed by "stop".
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    s->BtnEnde->click();
    QCOMPARE(SoundPlayer::recorded().size(), 2);
    QVERIFY(SoundPlayer::recorded().last().endsWith(QStringLiteral("|stop")));
    QVERIFY(world.sounds().isEmpty());

    QTest::keyClick(s->names->txtVorname, Qt::Key_F11);
    QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    QCOMPARE(SoundPlayer::recorded().size(), 2);  // "Ein" sends nothing now
    s->BtnEnde->click();
    QCOMPARE(world.sounds().size(), 1);
    QVERIFY(QStringList({QStringLiteral("Fyawn.wav"), QStringLiteral("bye.wav"), QStringLiteral("Jewsharp.wav"),
                         QStringLiteral("Glcrash.wav")})
                .contains(world.sounds().first()));
}

// The first three columns go into the boxes, the last three are the exact bytes expected in the
// files.
void StartScreenTest::exitWritesTheLastPlayerSlot_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QByteArray>("vornameFile");
    QTest::addColumn<QByteArray>("familiennameFile");
    QTest::addColumn<QByteArray>("klasseFile");
    QTest::newRow("plain") << QStringLiteral("Anna") << QStringLiteral("Muster") << QStringLiteral("3a") << line("Anna")
                           << line("Muster") << line("3a");
    // An empty box still writes its file, holding a bare CR LF, so the last player's name does not
    // stay behind.
    QTest::newRow("empty boxes") << QString() << QString() << QString() << line("") << line("") << line("");
    QTest::newRow("umlauts") << QStringLiteral("Jürgen") << QStringLiteral("Größ") << QStringLiteral("4ä")
                             << line("J\xfcrgen") << line("Gr\xf6\xdf") << line("4\xe4");
    // Quotes and commas are written as typed, with no quoting added around them.
    QTest::newRow("quotes and comma") << QStringLiteral("\"Kiki\"") << QStringLiteral("O'Neil, jr.") << QStringLiteral("2b")
                                      << line("\"Kiki\"") << line("O'Neil, jr.") << line("2b");
    QTest::newRow("hundreds of characters") << QString(500, u'ü') << QString(300, u'x') << QString(200, u'1')
                                            << line(QByteArray(500, '\xfc')) << line(QByteArray(300, 'x'))
                                            << line(QByteArray(200, '1'));
    // Ł has no place in Windows-1252 and becomes a question mark, while the euro sign has one,
    // byte 80.
    QTest::newRow("outside the code page") << QStringLiteral("Łukasz") << QStringLiteral("€uro") << QString()
                                           << line("?ukasz") << line("\x80uro") << line("");
}

void StartScreenTest::exitWritesTheLastPlayerSlot()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(QString, klasse);
    QFETCH(QByteArray, vornameFile);
    QFETCH(QByteArray, familiennameFile);
    QFETCH(QByteArray, klasseFile);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Vorname1.txt"), QByteArray(1000, 'a'));  // an old, longer slot
    Begrüßung* s = openStartScreen();
    s->names->txtVorname->setText(vorname);
    s->names->txtFamilienname->setText(familienname);
    s->names->txtKlasse->setText(klasse);
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    QTest::mouseClick(s->BtnEnde, Qt::LeftButton);
    // The whole file is compared, so letters left over from the 1000 old ones would fail here; the
    // write has to replace the content and not just its beginning.
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname1.txt")), vornameFile);
    QCOMPARE(world.readWorkFile(QStringLiteral("Famname1.txt")), familiennameFile);
    QCOMPARE(world.readWorkFile(QStringLiteral("Klasse1.txt")), klasseFile);
    QCOMPARE(world.boxes(), QStringList{QStringLiteral("Auf Wiedersehen, ") + vorname + QStringLiteral("! Bis zum nächsten Mal!")});
}

void StartScreenTest::exitNeverStoresTheTeacherLogin()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    Begrüßung* s = openStartScreen();
    world.advance(1500);
    // Cancel keeps the screen open, so four exits can be tried one after the other on the same
    // boxes.
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    // Reads the slot afresh at each call. Latin-1 is enough because the contents here are plain
    // ASCII.
    const auto slot = [&] {
        return QStringList{QString::fromLatin1(world.readWorkFile(QStringLiteral("Vorname1.txt"))),
                           QString::fromLatin1(world.readWorkFile(QStringLiteral("Famname1.txt"))),
                           QString::fromLatin1(world.readWorkFile(QStringLiteral("Klasse1.txt")))};
    };
    const QStringList empty{QStringLiteral("\r\n"), QStringLiteral("\r\n"), QStringLiteral("\r\n")};

    s->names->txtVorname->setText(QStringLiteral("Lehrer"));
    s->names->txtFamilienname->setText(QStringLiteral("Zauberwort"));
    s->names->txtKlasse->setText(QStringLiteral("4b"));
    s->BtnEnde->click();
    // With a valid login the class is dropped as well, although 4b by itself gives nothing away.
    QCOMPARE(slot(), empty);

    s->names->txtFamilienname->setText(QStringLiteral("Zauberwirt"));  // a mistyped code is nearly the code
    s->BtnEnde->click();
    // With Lehrer as first name and a code that does not match, the family name alone is left out;
    // first name and class are stored.
    QCOMPARE(slot(), (QStringList{QStringLiteral("Lehrer\r\n"), QStringLiteral("\r\n"), QStringLiteral("4b\r\n")}));

    // The teacher's settings view holds the folder and the code in the boxes.
    s->names->txtVorname->setText(QStringLiteral("/srv/rechnen/"));
    // The visible button marks the settings view. Then nothing from the boxes may be stored,
    // whatever the first name says; here it is a folder and not Lehrer.
    s->teacher->btnZurück->show();
    s->BtnEnde->click();
    QCOMPARE(slot(), empty);

    s->teacher->btnZurück->hide();
    s->names->txtVorname->setText(QStringLiteral("Anna"));
    s->names->txtFamilienname->setText(QStringLiteral("Muster"));
    s->BtnEnde->click();
    QCOMPARE(slot(), (QStringList{QStringLiteral("Anna\r\n"), QStringLiteral("Muster\r\n"), QStringLiteral("4b\r\n")}));
}

// The second of the three files cannot be written. Since Vorname1.txt did not exist before, taking
// it back means that it must be gone again, and Klasse1.txt must keep its old line.
void StartScreenTest::exitWithAFailedSlotWriteStillSaysGoodBye()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Klasse1.txt"), line("alt"));
    blockFile(world, QStringLiteral("Famname1.txt"));
    Begrüßung* s = openStartScreen();
    s->names->txtVorname->setText(QStringLiteral("Anna"));
    s->names->txtFamilienname->setText(QStringLiteral("Muster"));
    s->names->txtKlasse->setText(QStringLiteral("3a"));
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    s->BtnEnde->click();
    // The slot stays wholly old: the first name written before the failure is taken back.
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorname1.txt"))));
    QCOMPARE(world.readWorkFile(QStringLiteral("Klasse1.txt")), line("alt"));
    QCOMPARE(world.sounds().size(), 1);
    // The farewell is the one box, so the failed write is not reported to the player, and the exit
    // goes on as usual.
    QCOMPARE(world.boxes(), QStringList{QStringLiteral("Auf Wiedersehen, Anna! Bis zum nächsten Mal!")});
}

void StartScreenTest::exitCancelKeepsTheProgram()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    const auto seen = answerAndKeep(MessageBox::Answer::Cancel);
    s->BtnEnde->click();
    QCOMPARE(seen->buttons, MessageBox::Buttons::OkCancel);
    QCOMPARE(seen->kind, MessageBox::Kind::Plain);
    // With an empty first name the text is not adapted, so the comma and the exclamation mark
    // stand with just a blank between them.
    QCOMPARE(seen->text, QStringLiteral("Auf Wiedersehen, ! Bis zum nächsten Mal!"));
    // Gives a delayed close time to happen, so the screen is not found open merely because the
    // check came too early.
    world.advance(100);
    QCOMPARE(ScreenRegistry::find(QStringLiteral("Begrüßung")), s);
    QVERIFY(s->isVisible());

    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Ok));
    s->BtnEnde->click();
    world.advance(10);
    // After OK the screen may already be deleted, so the registry is asked by name and `s` is not
    // used again.
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Begrüßung")));
}

void StartScreenTest::titleBarCloseAndMenuAreTheExit()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    s->names->txtVorname->setText(QStringLiteral("Ben"));
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Cancel));
    // close() takes the same way as the button in the title bar, through the close event. Cancel
    // has to refuse that event, which is why the window must still be visible below, after the
    // slot has been written.
    s->close();
    QCOMPARE(world.boxes(), QStringList{QStringLiteral("Auf Wiedersehen, Ben! Bis zum nächsten Mal!")});
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname1.txt")), line("Ben"));
    QVERIFY(s->isVisible());

    // The menu entry is the third way out, after the button and the title bar, and has to stand
    // last in its menu.
    QCOMPARE(s->MnuEinstellungen->actions().last(), s->MnuBeenden);
    QCOMPARE(s->MnuBeenden->text(), QStringLiteral("Beenden"));
    world.answerBoxesWith(static_cast<int>(MessageBox::Answer::Ok));
    s->MnuBeenden->trigger();
    world.advance(10);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Begrüßung")));
}

// Runs the real event loop, since closing the screens is not enough: the program itself has to
// end, with exit code 0.
void StartScreenTest::exitOkEndsTheEventLoop()
{
    TestWorld world;
    Begrüßung* s = openStartScreen();
    handOver(s);  // the result database is in use, as after a game
    ScreenRegistry::show(QStringLiteral("Begrüßung"));
    // The click is queued to run once exec() has started, because a quit requested before the loop
    // runs would have no effect.
    QTimer::singleShot(0, s, [s] { s->BtnEnde->click(); });  // the box is answered with OK
    QTimer safety;  // a program that does not end fails here instead of hanging
    // The exit code 1 makes the comparison with 0 below fail after five seconds if the loop has
    // not ended by itself.
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Begrüßung")));
    QVERIFY(!ScreenRegistry::find(QStringLiteral("TestNachfolger")));  // every screen closes
}

// Supplies main() with the application object that the widgets need. The include after it brings
// in the moc code, which is necessary because the class with Q_OBJECT is defined in a .cpp file
// and not in a header.
QTEST_MAIN(StartScreenTest)
#include "test_start_screen.moc"
