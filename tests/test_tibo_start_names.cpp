// Who plays on Tibo99's start screen, through the real boxes, labels, keys and menus: the change
// handlers, the class box, the six name slots byte for byte, "Eingabe löschen", Morla99's letter
// slots (read only), the first-name shortcuts on a given day, the teacher's gestures and masks,
// the access code kept out of every slot, the quick-fill labels and test players, the recall
// submenu as the teacher's way in, and the special player codes as the edition gives them.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/settings_file.h"
#include "tests/support/tibo_start_driver.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// Lets NameBoxes travel through QTest::addColumn and QFETCH, which store their values as QVariant.
// It has to stand at global scope, before the first data table that uses the type.
Q_DECLARE_METATYPE(NameBoxes)

char* toString(const NameBoxes& b)
{
    // QCOMPARE calls this to print both sides when a row fails. QTest::toString returns a new char
    // array, which the test library deletes after printing. The three-argument arg fills all
    // places in one pass, so a "%1" typed into a box is printed as it is.
    return QTest::toString(QStringLiteral("[%1 | %2 | %3]").arg(b.vorname, b.familienname, b.klasse));
}

namespace {
// On this day a class rule dated 01.07.2002 has not yet taken effect: the "#ma" row still gives
// "2a", and "3a" comes a day later.
const QDateTime kFirstJuly(QDate(2002, 7, 1), QTime(10, 0));

// The start screen 50 ms on: the greeting has played, the focus is in the first-name box.
TiboBegrüßung* openStart(TestWorld& world)
{
    // The records are cleared after opening, because the tests compare the whole sound list or its
    // first entry. Without this the sounds of the opening would be counted with the sounds of the
    // test.
    TiboBegrüßung* s = openTiboStart(world, 50);
    world.clearRecords();
    return s;
}

// Gives the raw bytes of one slot file, without decoding, so that the code page and the line end
// are checked too. Prefix "Vorvs" and slot 2 read "Vorvs2.txt".
QByteArray slotFile(const TestWorld& world, const char* prefix, int slot)
{
    return world.readWorkFile(QString::fromLatin1(prefix) + QString::number(slot) + QStringLiteral(".txt"));
}

// Tibo99's shortcut file: a code of each kind, a chain, "wer", "ich" and a row that hides "Einmaleinsreihen".
const char* const kShortcuts =
    "1;#lr;;Lina;Rechenfuchs;1a|01.07.2000=2a|01.07.2001=3a|01.07.2002=4a|01.07.2003=Ex-Sch\r\n"
    "1;kreide;;Konrad;Kreidestaub;Lehrer\r\n"
    "1;wer\r\n"
    "2;#oe;;\xd6znur;Eselsohr;\r\n"
    "2;#ks;;Karla;Sternchen;4b|01.07.2002=Ex-Sch\xfcler\r\n"
    "2;#ma;;Mats;Malnix;2a|01.07.2002=3a;+\r\n"
    "2;#rb;;frau;rbeet;\r\n"
    "2;ich\r\n"
    "2;frau;rbeet;Rosa;Rechenbeet;Lehrer\r\n";
}

// Drives the start screen through real key presses and clicks and compares boxes, files, sounds
// and the shared game state. Qt Test runs the private slots in the order declared here. A slot
// whose name ends in _data fills the table for the slot of the same name, which then runs once for
// each row. Each run builds its own TestWorld before it opens the screen, so files written for one
// row belong to that row's world.
class TiboStartNamesTest : public QObject {
    Q_OBJECT
private slots:
    void changesCloseTheLine();
    void classBox_data();
    void classBox();
    void slotsByteForByteThroughTheKeys();
    void slotRecallEdges();
    void lastPlayerRecall();
    void clearingTheBoxesKeepsTheFamilyMask();
    void theCodeNeverReachesASlot();
    void teacherGesturesAndMasks();
    void letterSlotsAreOnlyRead_data();
    void letterSlotsAreOnlyRead();
    void shortcutsOnTheDay_data();
    void shortcutsOnTheDay();
    void shortcutRowHidesTheTimesTablesForTheRun();
    void quickFillLabels();
    void testPilotMenu();
    void recallMenuAndSubtitleAreTheTeachersWayIn();
    void specialCodes_data();
    void specialCodes();
    void hiddenCodesAreTheEditionsSettings();
};

// Checks that one typed character in the family-name box, and then one in the first-name box,
// hides the league line. The points for a plus are set to 150 beforehand to show that hiding the
// line does not reset them.
void TiboStartNamesTest::changesCloseTheLine()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    world.advance(2000);
    state().PunkteFuerPlus = 150;
    s->frames->showLine(QStringLiteral("Noch 3 Tage"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_B);
    QVERIFY(s->frames->FmeLiga->isHidden());
    // The line is shown again because the first key has already hidden it. Without this the second
    // check would pass even if the first-name box had no change handler.
    s->frames->showLine(QStringLiteral("Noch 3 Tage"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_A);
    QVERIFY(s->frames->FmeLiga->isHidden());
    QCOMPARE(int(state().PunkteFuerPlus), 150);  // the league stays until the next count
    QCOMPARE(world.sounds(), QStringList({"klick.wav", "klick.wav"}));
}

// The rows mark the limits of the class rule. A digit and a letter are joined in small letters and
// lose their dots, so "1.A." becomes "1a", while "5.a", "1.d" and "1 a" stay as typed. Only the
// small "x" and "l" are expanded. The name pair is replaced in both spellings shown, whatever the
// class holds; with mixed case only the class is tidied. The last row shows that leaving the class
// box does not run the first-name shortcut "wer".
void TiboStartNamesTest::classBox_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<NameBoxes>("after");
    const QString none;
    QTest::newRow("1.A.") << boxes("Anna", "Ast", "1.A.") << boxes("Anna", "Ast", "1a");
    QTest::newRow("4C") << boxes("Anna", "Ast", "4C") << boxes("Anna", "Ast", "4c");
    QTest::newRow("2.b") << boxes("Anna", "Ast", "2.b") << boxes("Anna", "Ast", "2b");
    QTest::newRow("3B.") << boxes("Anna", "Ast", "3B.") << boxes("Anna", "Ast", "3b");
    QTest::newRow("1a stays") << boxes("Anna", "Ast", "1a") << boxes("Anna", "Ast", "1a");
    QTest::newRow("blank between") << boxes("Anna", "Ast", "1 a") << boxes("Anna", "Ast", "1 a");
    QTest::newRow("class 5") << boxes("Anna", "Ast", "5.a") << boxes("Anna", "Ast", "5.a");
    QTest::newRow("letter d") << boxes("Anna", "Ast", "1.d") << boxes("Anna", "Ast", "1.d");
    QTest::newRow("x") << boxes("Anna", "Ast", "x") << boxes("Anna", "Ast", "Ex-Sch");
    QTest::newRow("X stays") << boxes("Anna", "Ast", "X") << boxes("Anna", "Ast", "X");
    QTest::newRow("l") << boxes("Anna", "Ast", "l") << boxes("Anna", "Ast", "Lehrer");
    QTest::newRow("L stays") << boxes("Anna", "Ast", "L") << boxes("Anna", "Ast", "L");
    QTest::newRow("sello lxxqn") << boxes("sello", "lxxqn", "3b") << boxes("Palt", "Trautner", "Lehrer");
    QTest::newRow("Sello Lxxqn") << boxes("Sello", "Lxxqn", "") << boxes("Palt", "Trautner", "Lehrer");
    QTest::newRow("Sello lxxqn") << boxes("Sello", "lxxqn", "1.a") << boxes("Sello", "lxxqn", "1a");
    QTest::newRow("no wer here") << boxes("wer", none, "2.B") << boxes("wer", none, "2b");
}

void TiboStartNamesTest::classBox()
{
    QFETCH(NameBoxes, typed);
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    // The focus moves while the first-name box is still empty, since leaving it empty makes no
    // sound and changes nothing. If the boxes were filled first, this move would run the
    // first-name shortcuts on a row such as "wer".
    s->names->txtKlasse->setFocus();
    setBoxes(s, typed);
    world.clearRecords();
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Tab);
    QTEST(s->names->nameBoxes(), "after");
    QCOMPARE(world.sounds(), QStringList{"carriage.wav"});
    // A second leave, now with the class already tidied, must sound again: the sound belongs to
    // leaving the box and not to a change of its text.
    leaveWithTab(s->names->txtKlasse);
    QCOMPARE(world.sounds(), QStringList({"carriage.wav", "carriage.wav"}));
}

// Saves with Ctrl and a function key, then compares the files as bytes. The slot number is not the
// key number: F3 is slot 2, F5 is slot 3, and so on up to F8 for slot 6. F4 is not among the keys.
void TiboStartNamesTest::slotsByteForByteThroughTheKeys()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    // Typed as a child types; what the code page lacks is stored as '?'.
    typeText(s->names->txtVorname, QStringLiteral("Jürgen"));
    typeText(s->names->txtFamilienname, QStringLiteral("Weiß-Łukas"));
    QTest::keyClicks(s->names->txtKlasse, QStringLiteral("3b"));
    QTest::keyClick(s->names->txtKlasse, Qt::Key_F3, Qt::ControlModifier);
    // One byte for each character: "ü" is stored as 0xFC and "ß" as 0xDF. A UTF-8 file would hold
    // two bytes for each and fail here. The box itself keeps the "Ł" that the file cannot hold.
    QCOMPARE(slotFile(world, "Vorvs", 2), QByteArray("J\xfcrgen\r\n"));
    QCOMPARE(slotFile(world, "Famvs", 2), QByteArray("Wei\xdf-?ukas\r\n"));
    QCOMPARE(slotFile(world, "Klavs", 2), QByteArray("3b\r\n"));
    QCOMPARE(s->names->nameBoxes(), boxes("Jürgen", "Weiß-Łukas", "3b"));  // saving changes nothing
    // Saving reads the boxes only. It must not make the typed child the current player, since F2
    // prefers the player in the game state to the file of slot 1.
    QVERIFY(state().Vorname.isEmpty());

    // A taken slot is overwritten without a question; 5000 characters are kept whole.
    setBoxes(s, boxes(QString(5000, u'ä'), QStringLiteral("Ast"), QString()));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(slotFile(world, "Vorvs", 2), QByteArray(5000, '\xe4') + "\r\n");
    // The earlier save left "3b" in this file. An empty box has to overwrite it with an empty
    // line, or a recall would give the new child the old class.
    QCOMPARE(slotFile(world, "Klavs", 2), QByteArray("\r\n"));

    // Each save key writes its slot, and its recall key brings it back.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_F3, 2}, {Qt::Key_F5, 3}, {Qt::Key_F6, 4}, {Qt::Key_F7, 5}, {Qt::Key_F8, 6}};
    // Slot 2 gets "Kind2" with class "1a", slot 6 gets "Kind6" with class "5a". As each slot has
    // its own values, a key tied to the wrong slot would show up in the comparison.
    for (const auto& [key, slot] : keys) {
        const NameBoxes player = boxes(QStringLiteral("Kind%1").arg(slot), QStringLiteral("Familie"), QStringLiteral("%1a").arg(slot - 1));
        setBoxes(s, player);
        QTest::keyClick(s->names->txtVorname, key, Qt::ControlModifier);
        QCOMPARE(slotFile(world, "Vorvs", slot), QStringLiteral("Kind%1\r\n").arg(slot).toLatin1());
        // Puts other text in the boxes before the recall. Otherwise the comparison below would
        // pass even if the recall key did nothing.
        setBoxes(s, boxes("x"));
        QTest::keyClick(s->names->txtVorname, key);
        QCOMPARE(s->names->nameBoxes(), player);
    }
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorvs1.txt"))));  // only the exit writes slot 1
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorname2.txt"))));  // Morla99's files are not touched
}

// Separates three cases that look alike: a slot without files leaves the boxes alone, a
// zero-length file falls back to the name in the game state, and a file with just a line end gives
// an empty box.
void TiboStartNamesTest::slotRecallEdges()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    // A slot never saved: the boxes stay, only the masks go.
    QTest::mouseClick(s->names->lblKlasse, Qt::RightButton);
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F5);
    QCOMPARE(s->names->nameBoxes(), boxes("Anna", "Ast", "1a"));
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());

    // A zero-length file keeps that name as it was; a comma cuts the name; junk bytes are text.
    state().Familienname = QStringLiteral("Vorher");
    world.writeWorkFile(QStringLiteral("Vorvs4.txt"), "M\xfcller, Sohn\r\n");
    // Zero bytes are not the same as an empty line. The box then takes "Vorher" from the game
    // state, not the "Ast" that stood in it before the key.
    world.writeWorkFile(QStringLiteral("Famvs4.txt"), "");
    // Only the first line counts, so "zweite Zeile" must not appear in the class box. The two
    // control bytes come through unchanged.
    world.writeWorkFile(QStringLiteral("Klavs4.txt"), QByteArray("\x01\x02\r\nzweite Zeile\r\n"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F6);
    QCOMPARE(s->names->nameBoxes(), boxes("Müller", "Vorher", QString::fromLatin1("\x01\x02")));

    // Three empty lines give three empty boxes.
    setBoxes(s, boxes(""));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F7, Qt::ControlModifier);
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F7);
    QCOMPARE(s->names->nameBoxes(), boxes(""));
    QVERIFY(world.boxes().isEmpty());
}

// F2 looks in a fixed order: first the player of this run in the game state, then the files of
// slot 1, and with neither it empties the boxes. The test goes through these cases from the last
// to the first. In the final case both sources exist, "Max" in the state and "Lena" on disk, and
// the state wins.
void TiboStartNamesTest::lastPlayerRecall()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    // No player in this run and no slot 1: three empty boxes.
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    // This differs from F5 on a slot that was never saved, which leaves the boxes as they are.
    // Here "Anna", "Ast" and "1a" have to go.
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    QCOMPARE(s->names->nameBoxes(), boxes(""));
    // Slot 1 as the exit wrote it.
    world.writeWorkFile(QStringLiteral("Vorvs1.txt"), "Lena\r\n");
    world.writeWorkFile(QStringLiteral("Famvs1.txt"), "Lind\r\n");
    world.writeWorkFile(QStringLiteral("Klavs1.txt"), "4a\r\n");
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    QCOMPARE(s->names->nameBoxes(), boxes("Lena", "Lind", "4a"));
    // A player of this run wins over the file, also when the boxes changed since.
    state().Vorname = QStringLiteral("Max");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    setBoxes(s, boxes("Udo"));
    QTest::mouseClick(s->names->lblKlasse, Qt::RightButton);  // masked
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    QCOMPARE(s->names->nameBoxes(), boxes("Max", "Schüler", "xy"));
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());
}

// Follows the two masks through F1. The mask of the first-name box goes, but the one of the
// family-name box stays, so that a code typed next is not readable on the screen.
void TiboStartNamesTest::clearingTheBoxesKeepsTheFamilyMask()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    doubleClick(s->names->lblKlasse);  // the teacher's masking gesture
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Geheim"));
    s->names->txtKlasse->setText(QStringLiteral("4b"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F1);
    QCOMPARE(s->names->nameBoxes(), boxes(""));
    QCOMPARE(QApplication::focusWidget(), s->names->txtVorname);
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());
    // The first-name box is empty by now, so this mask does not depend on "Lehrer" still standing
    // there. The three letters typed next are therefore shown as "yyy".
    QCOMPARE(s->names->passwordChar(s->names->txtFamilienname), QStringLiteral("y"));
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Ast"));
    QCOMPARE(s->names->txtFamilienname->displayText(), QStringLiteral("yyy"));
    QCOMPARE(s->nameSlots->MnuNamenlöschen->text(), QStringLiteral("Eingabe löschen"));
}

// Tries the save keys in three situations where the family-name box may hold a code: the right
// login, a login with one wrong letter, and the open settings view. Afterwards it recalls the
// slots and searches the files in the work folder.
void TiboStartNamesTest::theCodeNeverReachesASlot()
{
    TestWorld world;
    // Here the school's file holds the hash line of the code, while other tests in this class
    // store the plain word. The teacher's login has to work with both forms.
    world.writeWorkFile(QStringLiteral("allgem.txt"), line(AccessCode::hashLine(QStringLiteral("Zauberwort")).toLatin1()));
    TiboBegrüßung* s = openStart(world);
    world.advance(1500);
    // The teacher's login: three empty lines.
    setBoxes(s, boxes("Lehrer", "Zauberwort"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F5, Qt::ControlModifier);
    for (const char* prefix : {"Vorvs", "Famvs", "Klavs"}) QCOMPARE(slotFile(world, prefix, 3), QByteArray("\r\n"));
    // A mistyped code is nearly the code: the family name is left out.
    setBoxes(s, boxes("Lehrer", "Zauberwirt", "2a"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F6, Qt::ControlModifier);
    // With one wrong letter only the family name is held back. First name and class are stored as
    // usual, unlike the full login, which leaves three empty lines.
    QCOMPARE(slotFile(world, "Vorvs", 4), QByteArray("Lehrer\r\n"));
    QCOMPARE(slotFile(world, "Famvs", 4), QByteArray("\r\n"));
    QCOMPARE(slotFile(world, "Klavs", 4), QByteArray("2a\r\n"));
    // The settings view: the boxes hold the folder and a code; the slot gets empty lines.
    setBoxes(s, boxes("Lehrer", "Zauberwort"));
    // The click on the label with the login in the boxes opens the way to the teacher's menu. The
    // settings view is then entered through its action, as a teacher would do it.
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    s->teacher->MnuPasswort->trigger();
    QVERIFY(s->teacher->settingsViewOpen());
    s->names->txtFamilienname->setText(QStringLiteral("NeuesWort"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F7, Qt::ControlModifier);
    for (const char* prefix : {"Vorvs", "Famvs", "Klavs"}) QCOMPARE(slotFile(world, prefix, 5), QByteArray("\r\n"));
    s->teacher->btnZurück->click();

    // F2 and F6 bring back what was stored: never the code.
    QTest::keyClick(s->names->txtVorname, Qt::Key_F6);
    QCOMPARE(s->names->nameBoxes(), boxes("Lehrer", "", "2a"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    // The search is for "Zauber" alone, because that part is common to the right code and the
    // mistyped one. Neither may come back through a recall key.
    QVERIFY(!s->names->txtFamilienname->text().contains(QStringLiteral("Zauber")));
    // No box, slot file or game state holds the code.
    for (const QString& f : QDir(world.workDir()).entryList(QDir::Files))
        if (f != u"allgem.txt") QVERIFY2(!world.readWorkFile(f).contains("Zauberwort"), qPrintable(f));
}

// The same labels serve pupils and teachers, and the content of the boxes decides. With the login
// in them a click shows the teacher's menu; with other names it empties the boxes.
void TiboStartNamesTest::teacherGesturesAndMasks()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    TiboBegrüßung* s = openStart(world);
    world.advance(1500);
    QAction* teacherMenu = s->MnuLehrer->menuAction();

    // The family-name box is masked whenever the first-name box holds "Lehrer".
    QTest::keyClicks(s->names->txtVorname, QStringLiteral("Lehrer"));
    QCOMPARE(s->names->txtFamilienname->echoMode(), QLineEdit::Password);
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Zauberwort"));
    QVERIFY(!s->names->txtFamilienname->displayText().contains(QStringLiteral("Zauber")));
    // The click is what reads the login. It is made on the label, with first name and code already
    // in their boxes.
    QTest::mouseClick(s->names->lblFamilienname, Qt::LeftButton);
    QVERIFY(teacherMenu->isVisible());

    // A pupil's click on a label empties the boxes and puts the focus first.
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    QTest::mouseClick(s->names->lblKlasse, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes(""));
    QCOMPARE(QApplication::focusWidget(), s->names->txtVorname);

    // Double click on "Klasse:": the masked login; the right button masks the first name with "X".
    doubleClick(s->names->lblKlasse);
    QCOMPARE(s->names->nameBoxes(), boxes("Lehrer"));
    // The box still holds "Lehrer", as the comparison above shows; only the display is masked, one
    // "x" for each of the six letters. The right button below uses a capital "X" and leaves the
    // boxes empty.
    QCOMPARE(s->names->txtVorname->displayText(), QStringLiteral("xxxxxx"));
    QCOMPARE(QApplication::focusWidget(), s->names->txtFamilienname);
    QTest::mouseClick(s->names->lblKlasse, Qt::RightButton);
    QCOMPARE(s->names->nameBoxes(), boxes(""));
    QCOMPARE(s->names->passwordChar(s->names->txtVorname), QStringLiteral("X"));
}

// A letter slot is read only when the first name is a single small letter and the other two boxes
// are empty. Each row that stays unchanged breaks one condition: capital letter, umlaut, two
// letters, a class, a family name, or no first-name file. Row "e" finds files with empty lines and
// so empties the box.
void TiboStartNamesTest::letterSlotsAreOnlyRead_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<NameBoxes>("after");
    QTest::newRow("a") << boxes("a") << boxes("Anna", "Ast", "1a");
    QTest::newRow("capital A") << boxes("A") << boxes("A");
    QTest::newRow("umlaut") << boxes("ä") << boxes("ä");
    QTest::newRow("two letters") << boxes("ab") << boxes("ab");
    QTest::newRow("with a class") << boxes("a", "", "2b") << boxes("a", "", "2b");
    QTest::newRow("with a family name") << boxes("a", "Ast") << boxes("a", "Ast");
    QTest::newRow("first file missing") << boxes("b") << boxes("b");
    QTest::newRow("empty lines") << boxes("e") << boxes("");
}

void TiboStartNamesTest::letterSlotsAreOnlyRead()
{
    QFETCH(NameBoxes, typed);
    TestWorld world;
    for (const char* prefix : {"Vorname", "Famname", "Klasse"}) world.writeWorkFile(QString::fromLatin1(prefix) + "e.txt", "\r\n");
    world.writeWorkFile(QStringLiteral("Vornamea.txt"), "Anna\r\n");
    world.writeWorkFile(QStringLiteral("Famnamea.txt"), "Ast\r\n");
    world.writeWorkFile(QStringLiteral("Klassea.txt"), "1a\r\n");
    // Slot "b" has a family name but no first-name file. The box must keep "b": a slot is not
    // filled in part from the files that happen to exist.
    world.writeWorkFile(QStringLiteral("Famnameb.txt"), "Berg\r\n");
    // The list is taken before the screen opens, so a file created by the opening would be noticed
    // as well as one created by leaving the box. QDir sorts by name, which makes the two lists
    // comparable.
    const QStringList before = QDir(world.workDir()).entryList(QDir::Files);
    TiboBegrüßung* s = openStart(world);
    setBoxes(s, typed);
    leaveWithTab(s->names->txtVorname);
    QTEST(s->names->nameBoxes(), "after");
    QCOMPARE(QDir(world.workDir()).entryList(QDir::Files), before);  // Tibo99 writes no letter slot
    QCOMPARE(world.sounds().first(), QStringLiteral("carriage.wav"));
}

// Rows starting with 1 need an empty family-name box and replace a typed class; rows starting with
// 2 also need the class to match, here empty. A dated class counts from the day after its date: on
// 1 July 2002 "#lr" has passed the steps of 2000 and 2001 and gives "3a", and on 2 July it gives
// "4a". The code must match exactly, including case and blanks.
void TiboStartNamesTest::shortcutsOnTheDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<NameBoxes>("after");
    const QDate july1(2002, 7, 1), july2(2002, 7, 2);
    QTest::newRow("kind a on 1 July: the earlier class") << july1 << boxes("#lr") << boxes("Lina", "Rechenfuchs", "3a");
    QTest::newRow("kind a on 2 July: the later class") << july2 << boxes("#lr") << boxes("Lina", "Rechenfuchs", "4a");
    QTest::newRow("kind a replaces a typed class") << july2 << boxes("#lr", "", "9z") << boxes("Lina", "Rechenfuchs", "4a");
    QTest::newRow("kind a with a family name: nothing") << july2 << boxes("#lr", "X") << boxes("#lr", "X");
    QTest::newRow("fixed class") << july1 << boxes("kreide", "", "1a") << boxes("Konrad", "Kreidestaub", "Lehrer");
    QTest::newRow("kind b on 1 July") << july1 << boxes("#ks") << boxes("Karla", "Sternchen", "4b");
    QTest::newRow("kind b on 2 July") << july2 << boxes("#ks") << boxes("Karla", "Sternchen", "Ex-Schüler");
    QTest::newRow("kind b with a class: nothing") << july2 << boxes("#ks", "", "4b") << boxes("#ks", "", "4b");
    QTest::newRow("no class rule") << july1 << boxes("#oe") << boxes("Öznur", "Eselsohr", "");
    QTest::newRow("other case: nothing") << july1 << boxes("#LR") << boxes("#LR");
    QTest::newRow("a blank after: nothing") << july1 << boxes("#lr ") << boxes("#lr ");
    QTest::newRow("kind c") << july1 << boxes("frau", "rbeet") << boxes("Rosa", "Rechenbeet", "Lehrer");
    QTest::newRow("kind c with a class: nothing") << july1 << boxes("frau", "rbeet", "1a") << boxes("frau", "rbeet", "1a");
    // The "#rb" row fills in "frau" and "rbeet" with no class. That is just what the later "frau"
    // row asks for, so it applies in the same pass and gives "Rosa". The order of the rows in the
    // list matters for such a chain.
    QTest::newRow("one row leads into the next") << july1 << boxes("#rb") << boxes("Rosa", "Rechenbeet", "Lehrer");
    QTest::newRow("wer empties the class") << july1 << boxes("wer", "", "3c") << boxes("Sello", "Kiesgrantler", "");
    QTest::newRow("wer with a family name: nothing") << july1 << boxes("wer", "Ast") << boxes("wer", "Ast");
    QTest::newRow("ich") << july1 << boxes("ich") << boxes("Max", "Schüler", "xy");
    QTest::newRow("ich with a class: nothing") << july1 << boxes("ich", "", "1a") << boxes("ich", "", "1a");
}

void TiboStartNamesTest::shortcutsOnTheDay()
{
    QFETCH(QDate, day);
    QFETCH(NameBoxes, typed);
    TestWorld world(QDateTime(day, QTime(9, 30)));
    world.writeWorkFile(QStringLiteral("Kuerzellistevs.txt"), kShortcuts);
    // This second list has the same code "#lr" with other names. If the screen read the wrong
    // file, the rows for "#lr" would show "Morla" and fail.
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), "1;#lr;;Morla;Liste;1a\r\n");  // Morla99's
    TiboBegrüßung* s = openStart(world);
    // These three values are what the shortcut "ich" brings into the boxes. They differ from the
    // names in the list, so the source of the result is clear.
    state().Vorname = QStringLiteral("Max");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    setBoxes(s, typed);
    leaveWithTab(s->names->txtVorname);
    QTEST(s->names->nameBoxes(), "after");
    QCOMPARE(world.sounds().first(), QStringLiteral("carriage.wav"));
    // None of the codes in this table has the "+" at the end of its row, so the times tables must
    // stay on the screen.
    QVERIFY(s->btnMultiplizieren->isVisible());
}

// The "+" at the end of the "#ma" row hides the button for the times tables. The test then tries
// two things that might bring it back: another shortcut without the "+", and a change to another
// screen and back.
void TiboStartNamesTest::shortcutRowHidesTheTimesTablesForTheRun()
{
    TestWorld world(kFirstJuly);
    world.writeWorkFile(QStringLiteral("Kuerzellistevs.txt"), kShortcuts);
    TiboBegrüßung* s = openStart(world);
    // An empty first name: no sound, nothing changes.
    leaveWithTab(s->names->txtVorname);
    QVERIFY(world.sounds().isEmpty());
    setBoxes(s, boxes("#ma"));
    leaveWithTab(s->names->txtVorname);
    QCOMPARE(s->names->nameBoxes(), boxes("Mats", "Malnix", "2a"));
    QVERIFY(s->btnMultiplizieren->isHidden());
    QVERIFY(!s->findChild<QPushButton*>(QStringLiteral("BtnPZspecial")));  // Tibo99 has no personal button
    setBoxes(s, boxes("#oe"));
    leaveWithTab(s->names->txtVorname);
    // Goes to another screen and returns through showStart, so the start screen is hidden and
    // shown again. Showing it must not undo what the shortcut row has hidden.
    ScreenRegistry::show(QStringLiteral("frmAlle"));
    s->hideScreen();
    ScreenRegistry::find(QStringLiteral("frmAlle"))->closeScreen();
    ScreenRegistry::showStart();
    QVERIFY(s->btnMultiplizieren->isHidden());  // for the rest of the run
}

// These labels only write into the boxes. The text they leave, such as "chef", is acted on later,
// so no sound and no change of focus may come from the click.
void TiboStartNamesTest::quickFillLabels()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    TiboBegrüßung* s = openStart(world);
    world.advance(1500);
    // Each expected value has a first name only. As the boxes hold "Anna", "Ast" and "1a" before
    // each click, this also proves that family name and class are emptied.
    const std::pair<QLabel*, NameBoxes> clicks[] = {
        {s->LblFortgeschrittene, boxes("chef")}, {s->lblÜbungen, boxes("e")}, {s->LblMorla, boxes("Tiboboy")}};
    for (const auto& [label, filled] : clicks) {
        setBoxes(s, boxes("Anna", "Ast", "1a"));
        s->names->txtVorname->setFocus();
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(s->names->nameBoxes(), filled);
        QCOMPARE(QApplication::focusWidget(), s->names->txtVorname);  // the focus stays: no shortcut yet
    }
    QVERIFY(world.sounds().isEmpty());

    // A double click on "Vorname:": its click first (the boxes emptied, the focus first), then the test pupil.
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    s->names->txtKlasse->setFocus();
    doubleClick(s->names->lblVorname);
    QCOMPARE(s->names->nameBoxes(), boxes("Virud", "Testschüler", "Test"));
    QCOMPARE(QApplication::focusWidget(), s->names->txtVorname);
    // With the teacher's login the click shows the teacher menu first.
    setBoxes(s, boxes("Lehrer", "Zauberwort"));
    // The order of the two events matters. The single click still finds the login and shows the
    // menu; the double click then overwrites the boxes with the test pupil. The other way round
    // the login would be gone before it was read.
    doubleClick(s->names->lblVorname);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    QCOMPARE(s->names->nameBoxes(), boxes("Virud", "Testschüler", "Test"));
}

// Entries come from the school's file, one for each usable line, in file order. The inner block
// ends the first world and its screen before the second world, which has no such file, is built.
void TiboStartNamesTest::testPilotMenu()
{
    {
        TestWorld world;
        // The sample holds one line of each sort. The comment, the blank line and the line with
        // three fields give no entry. Four fields give an entry that fills the boxes, and a single
        // field such as "R. T." gives an entry that does nothing when chosen.
        world.writeWorkFile(QStringLiteral("Testpiloten.txt"),
                            "// Testpiloten\r\nAnni;Annika;Apfelbaum;1a\r\nSchnabelwei\xdf;Sabine;Schnabelwei\xdf;Lehrer\r\n"
                            "\r\nR. T.\r\nkaputt;nur;zwei\r\nTom & Tina;Tom;Tina;2b\r\n");
        TiboBegrüßung* s = openStart(world);
        QStringList captions;
        for (QAction* a : s->testPilotEntries) captions << a->text();
        // The "&" in "Tom & Tina" must be doubled, because a single one in a Qt menu text marks
        // the shortcut letter and would not be shown.
        QCOMPARE(captions, QStringList({"Anni", "Schnabelweiß", "R. T.", "Tom && Tina"}));
        QCOMPARE(s->MnuExtras->title(), QStringLiteral("Extras"));
        QCOMPARE(s->MnuTestpiloten->title(), QStringLiteral("Testpiloten"));
        setBoxes(s, boxes("x", "y", "z"));
        s->testPilotEntries[1]->trigger();
        QCOMPARE(s->names->nameBoxes(), boxes("Sabine", "Schnabelweiß", "Lehrer"));
        s->testPilotEntries[2]->trigger();  // without an action
        QCOMPARE(s->names->nameBoxes(), boxes("Sabine", "Schnabelweiß", "Lehrer"));
        s->testPilotEntries[0]->trigger();
        QCOMPARE(s->names->nameBoxes(), boxes("Annika", "Apfelbaum", "1a"));
        QVERIFY(world.sounds().isEmpty());
    }
    TestWorld world;  // without the school's file the submenu is empty
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s->testPilotEntries.empty());
    QVERIFY(s->MnuTestpiloten->actions().isEmpty());
}

// Opening the recall submenu is itself an action: for a pupil it fills in the last player, and
// with the teacher's login it opens the settings view. A left click on the subtitle fills in the
// last player in the same way.
void TiboStartNamesTest::recallMenuAndSubtitleAreTheTeachersWayIn()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    TiboBegrüßung* s = openStart(world);
    world.advance(1500);
    QMenu* recall = s->nameSlots->MnuAutomatischAusfüllen;
    QCOMPARE(recall->title(), QStringLiteral("Automatisch ausfüllen:"));
    QStringList entries;
    // Joins caption and shortcut with a blank, so "Spieler F3 F3" is the caption "Spieler F3"
    // followed by the key F3.
    for (QAction* a : recall->actions()) entries << a->text() + u' ' + a->shortcut().toString();
    QCOMPARE(entries, QStringList({"Zuletzt gespielt von: F2", "Spieler F3 F3", "Spieler F5 F5", "Spieler F6 F6",
                                   "Spieler F7 F7", "Spieler F8 F8"}));

    // A pupil opens the submenu: the names of the last game come into the boxes.
    state().Vorname = QStringLiteral("Max");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    setBoxes(s, boxes("Anna", "Ast"));
    // No entry of the submenu is chosen, so the names can only come from its opening. QMenu::popup
    // returns at once, unlike exec, and the test then waits until the menu is really visible.
    recall->popup(s->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(recall->isVisible());
    recall->close();
    QCOMPARE(s->names->nameBoxes(), boxes("Max", "Schüler", "xy"));
    // The same for a click on the subtitle; the right button there writes no hint.
    setBoxes(s, boxes("Anna", "Ast"));
    QTest::mouseClick(s->lblbegrü2, Qt::RightButton);
    QCOMPARE(s->names->nameBoxes(), boxes("Anna", "Ast"));
    QTest::mouseClick(s->lblbegrü2, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("Max", "Schüler", "xy"));

    // The teacher opening the submenu comes into the settings view.
    setBoxes(s, boxes("Lehrer", "Zauberwort"));
    recall->popup(s->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(recall->isVisible());
    recall->close();
    QVERIFY(s->teacher->settingsViewOpen());
    QVERIFY(s->teacher->BtnÄnderung2->isVisible());
    s->teacher->btnZurück->click();
    QVERIFY(!s->teacher->settingsViewOpen());
    // The settings view uses the name boxes for its own values. Going back has to empty them, so
    // that neither the folder nor a code is left where a name is expected.
    QCOMPARE(s->names->nameBoxes(), boxes(""));
}

// Each row gives the typed boxes and the game state afterwards, joined with "|". The limits differ
// from form to form and must not be merged: "g15" is a code and "g16" is not, "Gast 14" allows a
// family name and "Gast 15" does not, while for "guest14" and "guest15" it is the other way round.
// The last field stays empty unless the code also rewrites the first-name box, as "g7" does with
// "Gast 7".
void TiboStartNamesTest::specialCodes_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<QString>("result");  // "first|family|class|points|seconds|box"
    const QString none = QStringLiteral("Anna|Schüler|xy|2|180|");
    QTest::newRow("g7 with a family name") << boxes("g7", "Ast", "2a") << "Gast 7|Gastspieler|guest|10|20|Gast 7";
    QTest::newRow("g15") << boxes("g15") << "Gast 15|Gastspieler|guest|10|20|Gast 15";
    QTest::newRow("g16: no code") << boxes("g16") << "g16|Schüler|xy|2|180|";
    QTest::newRow("Gast 14 with a family name") << boxes("Gast 14", "Ast") << "Gast 14|Gastspieler|guest|10|20|";
    QTest::newRow("Gast 15 with a family name: no code") << boxes("Gast 15", "Ast") << "Gast 15|Ast|xy|2|180|";
    QTest::newRow("Gast 15 alone") << boxes("Gast 15") << "Gast 15|Gastspieler|guest|10|20|";
    QTest::newRow("guest14 with a family name: no code") << boxes("guest14", "Ast") << "guest14|Ast|xy|2|180|";
    QTest::newRow("guest14 alone") << boxes("guest14") << "guest14|Gastspieler|guest|15|12|";
    QTest::newRow("guest15 with a family name") << boxes("guest15", "Ast") << "guest15|Gastspieler|guest|15|12|";
    QTest::newRow("1") << boxes("1", "Ast") << "Superstar|Testschüler|cheat|30|10|";
    QTest::newRow("kw") << boxes("kw", "Ast") << "Rechenblitz|Musterschüler|cheat|21|15|";
    QTest::newRow("Kwabel with a family name: no code") << boxes("Kwabel", "Ast") << "Kwabel|Ast|xy|2|180|";
    QTest::newRow("s") << boxes("s") << "Oida|Schwindler|cheat|10|30|";
    QTest::newRow("S: no code") << boxes("S") << "S|Schüler|xy|2|180|";
    QTest::newRow("t") << boxes("t") << "Test|Testschüler|test|12|20|";
    QTest::newRow("b") << boxes("b") << "Virud|Testschüler|test|15|20|";
    QTest::newRow("e") << boxes("e") << "Sello|Kiesgruber|cheat|13|10|";
    QTest::newRow("chef") << boxes("chef") << "Chef|Rechner|cheat|31|10|";
    QTest::newRow("vs") << boxes("vs") << "Kleiner|Volksschüler|cheat|5|90|";
    QTest::newRow("vs with a class: no code") << boxes("vs", "", "1a") << "vs|Schüler|1a|2|180|";
    // This code sets the names, points and time but leaves the class alone, so the typed "3b" is
    // still there. Most of the rows above it replace the class with one of their own.
    QTest::newRow("hu keeps the class") << boxes("hu", "", "3b") << "Huppa|Testschülerin|3b|14|10|";
    QTest::newRow("Tiboboy") << boxes("Tiboboy") << "Tiboboy|Testschüler|xy|30|10|";
    QTest::newRow("Sorn") << boxes("Sorn") << "Sorn|Testschüler|xy|50|6|";
    QTest::newRow("Wendo") << boxes("Wendo") << "Wendo|Testschüler|xy|60|5|";
    QTest::newRow("Unbekannter: no code") << boxes("Unbekannter") << "Unbekannter|Schüler|xy|2|180|";
    QTest::newRow("Morla99's m: no code") << boxes("m") << "m|Schüler|xy|2|180|";
    QTest::newRow("a name") << boxes("Anna") << none;
}

void TiboStartNamesTest::specialCodes()
{
    QFETCH(NameBoxes, typed);
    QFETCH(QString, result);
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    setBoxes(s, typed);
    // As a mode button leaves the game state before the codes: the boxes, "Schüler", "xy", the mode's values.
    GameState& st = state();
    // The empty boxes are replaced in the state by "Schüler" and "xy", and the codes must still
    // tell "Gast 15" alone from "Gast 15" with "Ast". The values 2 and 180 are easy to recognise
    // in a result: where they remain, no code has matched.
    st.Vorname = typed.vorname;
    st.Familienname = typed.familienname.isEmpty() ? QStringLiteral("Schüler") : typed.familienname;
    st.Klasse = typed.klasse.isEmpty() ? QStringLiteral("xy") : typed.klasse;
    st.PunkteProRechnung = 2;
    st.Spieldauer = 180;
    const QString boxBefore = typed.vorname;
    s->names->Alle_Namen_richtig();
    // Reports the box only if the call changed it. For "1" the state becomes "Superstar" while the
    // box keeps what was typed, so the field stays empty.
    const QString box = s->names->txtVorname->text() == boxBefore ? QString() : s->names->txtVorname->text();
    QCOMPARE(QStringList({st.Vorname, st.Familienname, st.Klasse, QString::number(st.PunkteProRechnung),
                          QString::number(st.Spieldauer), box})
                 .join(u'|'),
             result);
}

// The two codes come from the edition's settings and lead to the same player as the built-in code
// "1". The test covers the defaults, a school's own code and a setting that is switched off.
void TiboStartNamesTest::hiddenCodesAreTheEditionsSettings()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    // Writes the typed name into the state before each call, because a "Superstar" left by the
    // call before would otherwise count as a match. The result tells whether this call alone made
    // the change.
    const auto tryCode = [&](const NameBoxes& typed) {
        setBoxes(s, typed);
        state().Vorname = typed.vorname;
        state().PunkteProRechnung = 2;
        s->names->Alle_Namen_richtig();
        return state().Vorname == u"Superstar";
    };
    // The edition's defaults: the first only with an empty family-name box, the second always.
    QVERIFY(tryCode(boxes("quelbritzamsorpetu")));
    QVERIFY(!tryCode(boxes("quelbritzamsorpetu", "Ast")));
    QVERIFY(tryCode(boxes("fluxwimperhostbald", "Ast")));
    // A school's own codes; an empty setting switches its code off.
    Edition school = tiboEdition();
    // The place in the list carries the rule: the first code needs an empty family-name box, the
    // second does not. The empty string in second place switches that code off.
    school.hiddenPlayerCodes = {QStringLiteral("Geheimnis"), QString()};
    // The screen is already open when the edition changes, so the codes have to be read from the
    // current edition at each call and not kept from the time the screen was built.
    setEdition(school);
    QVERIFY(tryCode(boxes("Geheimnis")));
    QVERIFY(!tryCode(boxes("quelbritzamsorpetu")));
    QVERIFY(!tryCode(boxes("fluxwimperhostbald", "Ast")));
    // An empty setting must not match an empty first-name box. With a plain comparison of the two
    // texts, a child who left the first name out would become "Superstar".
    QVERIFY(!tryCode(boxes("", "Ast")));
    QVERIFY(tryCode(boxes("1", "Ast")));
}

// Supplies the main function with a QApplication, which the widgets need. The moc file has to be
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TiboStartNamesTest)
#include "test_tibo_start_names.moc"
