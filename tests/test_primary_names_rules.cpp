// Tibo99's name rules without widgets: the class box with its variants, "x", "l" and the
// teacher's shortcut; the first-name shortcuts of its own table (kinds, school-year classes on
// an injected date, chaining, "wer", "ich", Morla99's letter slots, the rows that hide the
// times-table button); the six name slots byte for byte with the teacher's code kept out; the
// quick-fill labels and the test players' file; and bad input that must never crash.
#include "common/rules/access_code.h"
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/settings_file.h"
#include "primary_edition/rules/primary_class_box.h"
#include "primary_edition/rules/primary_name_slots.h"
#include "primary_edition/rules/primary_quick_fill.h"
#include "primary_edition/rules/primary_shortcuts.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Checks the name rules by feeding three-part name boxes (first name, family name, class) through
// them and comparing the boxes, flags, files and shared state that result. Shortcut tests go
// through a helper that parses a built-in table and fixes the date, while slot tests write small
// files into a TestWorld and compare what the rules read or store there. The game state is shared
// by the rules under test, so what one call reads into it can change the next call within a test.
// Registering NameBoxes as a metatype lets the data tables carry whole box triples as columns.
Q_DECLARE_METATYPE(NameBoxes)

namespace {
NameBoxes boxes(const QString& v, const QString& f = {}, const QString& k = {}) { return NameBoxes{v, f, k}; }

QByteArray cp1252(const QString& text)
{
    // The fixture text has bare LF line ends, while the files under test use CR LF, so the ends
    // are converted after encoding. Text that already had CR LF would come out with a doubled CR.
    QByteArray bytes = SettingsFile::toWindows1252(text);
    bytes.replace("\n", "\r\n");
    return bytes;
}

// A small fictional table with every kind of row Tibo99's table has.
const char* const kTable =
    "// Gruppe;Vornamen-Kürzel;Familiennamen-Kürzel;Vorname;Familienname;Klasse;Einmaleins ausblenden\n"
    "1;#lr;;Lina;Rechenfuchs;1a|01.07.2000=2a|01.07.2001=3a|01.07.2002=4a|01.07.2003=Ex-Sch\n"
    "1;#ks;;Karla;Sternchen;4b|01.07.1999=Ex-Sch\n"
    "1;kreide;;Konrad;Kreidestaub;Lehrer\n"
    "1;wer\n"
    "2;#yb;;Yara;Bleistift;0|01.07.2000=1|01.07.2001=2|01.07.2002=3\n"
    "2;#k1;;#k2;zweit;\n"
    "2;ich\n"
    "2;#k2;zweit;Kai;Kette;3a\n"
    "2;#ma;;Mats;Malnix;2a|01.07.2000=3a|01.07.2001=4a|01.07.2002=Ex-Sch;+\n"
    "2;frau;rbeet;Rosa;Rechenbeet;Lehrer\n"
    "2;#ö;;Öznur;Eselsohr;\n";

// The table comes from the constant and not from the work folder, so tests that expand through it
// need files only for the letter slots. Row order matters: a match can lead on to rows further
// down, never back up.
Shortcuts::Table fixtureTable() { return Shortcuts::parse(cp1252(QString::fromUtf8(kTable))); }

// The default day lies after 1 July 2001 and before 1 July 2002, so a dated row uses its 2001
// entry: "#lr" gives 3a, "#ma" gives 4a and "#yb" gives 2. The shared state is passed in because
// "ich" reads the player from it and the letter slots write what they read into it.
PrimaryShortcuts::Outcome expand(const NameBoxes& b, const QDate& today = QDate(2001, 9, 1))
{
    return PrimaryShortcuts::expand(b, fixtureTable(), state(), today);
}

// Three kinds of content must be kept apart: "-" writes no file at all, an empty array writes a
// file of zero length, and "\r\n" writes one empty line. The rules treat each differently. The
// contents list must be at least as long as the list of names, since it is indexed by the names.
void writeSlot(const TestWorld& world, const QStringList& names, const QList<QByteArray>& contents)
{
    for (int i = 0; i < names.size(); ++i)
        if (contents[i] != "-") world.writeWorkFile(names[i], contents[i]);
}
}

// QtTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own but supplies the rows for the slot of the same name without that ending, so the
// two names must be changed together.
class PrimaryNamesRulesTest : public QObject {
    Q_OBJECT
private slots:
    void classVariants_data();
    void classVariants();
    void everyWrittenVariantGivesItsClass();
    void leavingTheClassBox_data();
    void leavingTheClassBox();
    void shortcuts_data();
    void shortcuts();
    void schoolYearClass_data();
    void schoolYearClass();
    void rowsThatHideTheTimesTableButton();
    void ichBringsBackTheStatePlayer();
    void letterSlots_data();
    void letterSlots();
    void letterSlotsChain();
    void shortcutFile();
    void slotMenus();
    void slotsSaveByteForByte();
    void slotSaveKeepsTheTeachersCodeOut();
    void slotSaveThatFailsKeepsTheOldSlot();
    void slotRecall();
    void lastPlayerRecall();
    void clearingTheBoxes();
    void quickFillLabels();
    void testPilotsFile();
    void badInputNeverCrashes();
};

void PrimaryNamesRulesTest::classVariants_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* typed, const char* expected) {
        // The text itself serves as the row's name; the empty text gets a written-out one so that
        // a failure can still be told apart in the output. The conversion from UTF-8 is needed for
        // "Ex-Schüler".
        QTest::newRow(typed[0] ? typed : "(empty)") << QString::fromUtf8(typed) << QString::fromUtf8(expected);
    };
    // A variant has an upper-case letter, a full stop, or both. The plain "1a" is already the
    // normal form and stands in the list of unchanged texts below.
    for (const char* variant : {"1a.", "1A.", "1.A.", "1.a.", "1.A", "1A", "1.a"}) row(variant, "1a");
    row("4C", "4c");
    row("2.b", "2b");
    row("3B.", "3b");
    row("x", "Ex-Sch");
    row("l", "Lehrer");
    // Stay as they are.
    for (const char* same : {"1a", "4c", "1 a", "1. a", "5a.", "5.A", "1.d", "1D", "X", "L", "Ex-Sch", "Ex-Schüler",
                             "", " 1a.", "1a. ", "1a..", "1,a", "lehrer", "xx"})
        row(same, same);
}

void PrimaryNamesRulesTest::classVariants()
{
    QFETCH(QString, typed);
    QTEST(PrimaryClassBox::normalForm(typed), "expected");
}

void PrimaryNamesRulesTest::everyWrittenVariantGivesItsClass()
{
    // The count proves that the loops really ran over the full set: 4 years times 3 letters times
    // 7 spellings is 84. For year 2 and letter b the spellings are "2b.", "2B.", "2.B.", "2.b.",
    // "2.B", "2B" and "2.b", and each must become "2b".
    int count = 0;
    for (QChar year : {u'1', u'2', u'3', u'4'})
        for (QChar letter : {u'a', u'b', u'c'}) {
            const QString d(year), l(letter), L(letter.toUpper());
            for (const QString& variant :
                 {d + l + u'.', d + L + u'.', d + u'.' + L + u'.', d + u'.' + l + u'.', d + u'.' + L, d + L, d + u'.' + l}) {
                QCOMPARE(PrimaryClassBox::normalForm(variant), d + l);
                ++count;
            }
        }
    QCOMPARE(count, 84);
}

void PrimaryNamesRulesTest::leavingTheClassBox_data()
{
    QTest::addColumn<NameBoxes>("before");
    QTest::addColumn<NameBoxes>("after");
    QTest::addColumn<bool>("namesWritten");
    // The shortcut needs both names in the same style, both in lower case or both capitalised. It
    // then replaces the three boxes and ignores what was typed as the class. If the styles are
    // mixed the names stay and only the class is brought to its normal form, so "1.A." still
    // becomes "1a".
    const NameBoxes teacher = boxes("Palt", "Trautner", "Lehrer");
    QTest::newRow("teacher shortcut, any class") << boxes("sello", "lxxqn", "4c.") << teacher << true;
    QTest::newRow("teacher shortcut wins over x") << boxes("sello", "lxxqn", "x") << teacher << true;
    QTest::newRow("teacher shortcut capitalised") << boxes("Sello", "Lxxqn") << teacher << true;
    QTest::newRow("mixed case is none") << boxes("Sello", "lxxqn", "1.A.") << boxes("Sello", "lxxqn", "1a") << false;
    QTest::newRow("other mixture is none") << boxes("sello", "Lxxqn", "x") << boxes("sello", "Lxxqn", "Ex-Sch") << false;
    QTest::newRow("wer is no class-box shortcut") << boxes("wer", "", "2.B") << boxes("wer", "", "2b") << false;
    QTest::newRow("pupil") << boxes("Jürgen", "Weiß", "3B.") << boxes("Jürgen", "Weiß", "3b") << false;
    QTest::newRow("former pupil") << boxes("Eva", "", "x") << boxes("Eva", "", "Ex-Sch") << false;
}

void PrimaryNamesRulesTest::leavingTheClassBox()
{
    QFETCH(NameBoxes, before);
    QFETCH(bool, namesWritten);
    const ClassBox::Outcome out = PrimaryClassBox::leave(before);
    QTEST(out.boxes, "after");
    // Both name flags go together: the shortcut writes the two names or neither. A class that was
    // merely normalised, such as "3B." to "3b", must not report the names as written.
    QCOMPARE(out.firstWritten, namesWritten);
    QCOMPARE(out.familyWritten, namesWritten);
}

void PrimaryNamesRulesTest::shortcuts_data()
{
    QTest::addColumn<NameBoxes>("before");
    QTest::addColumn<NameBoxes>("after");
    const auto add = [](const char* name, NameBoxes b, NameBoxes a) { QTest::newRow(name) << b << a; };
    // On 1 September 2001 the dated rows stand in their third school year.
    add("kind a", boxes("#lr"), boxes("Lina", "Rechenfuchs", "3a"));
    // A row of group 1 overrides a class already typed, here 4b, whereas a row of group 2 such as
    // "#yb" acts only while the class box is empty. A family name that the row does not ask for
    // blocks the match in group 1.
    add("kind a replaces a typed class", boxes("#lr", "", "4b"), boxes("Lina", "Rechenfuchs", "3a"));
    add("kind a teacher", boxes("kreide", "", "x"), boxes("Konrad", "Kreidestaub", "Lehrer"));
    add("kind a with a family name", boxes("#lr", "Rechenfuchs"), boxes("#lr", "Rechenfuchs"));
    add("kind b", boxes("#yb"), boxes("Yara", "Bleistift", "2"));
    add("kind b with a class stays", boxes("#yb", "", "1a"), boxes("#yb", "", "1a"));
    // This row has a family code in its third field, so both boxes must match before anything is
    // replaced. "frau" alone is left as typed.
    add("kind c", boxes("frau", "rbeet"), boxes("Rosa", "Rechenbeet", "Lehrer"));
    add("kind c without its family code", boxes("frau"), boxes("frau"));
    add("kind c with a class", boxes("frau", "rbeet", "1a"), boxes("frau", "rbeet", "1a"));
    add("no class rule leaves the box", boxes("#ö"), boxes("Öznur", "Eselsohr", ""));
    // "#k1" writes "#k2" and "zweit" into the boxes. The row for "#k2" stands further down and
    // asks for the family code "zweit", so it matches in the same pass and ends at Kai Kette, 3a.
    // Moving "#k2" above "#k1" in the table would break the chain.
    add("chained into a later row", boxes("#k1"), boxes("Kai", "Kette", "3a"));
    add("other case", boxes("#LR"), boxes("#LR"));
    add("blank before", boxes(" #lr"), boxes(" #lr"));
    add("blank after", boxes("#lr "), boxes("#lr "));
    // The table row for "wer" holds only the group and the code; the names come from the rule
    // itself. As a group 1 row it also works over a typed class, which it empties.
    add("wer", boxes("wer"), boxes("Sello", "Kiesgrantler", ""));
    add("wer empties a typed class", boxes("wer", "", "4a"), boxes("Sello", "Kiesgrantler", ""));
    add("wer with a family name", boxes("wer", "Meier"), boxes("wer", "Meier"));
    add("ich with a class", boxes("ich", "", "2a"), boxes("ich", "", "2a"));
    add("empty", boxes(""), boxes(""));
    // Only a single lower-case letter from a to z names a letter slot. The test writes matching
    // decoy files for "A" and "ä", so a rule that took them for slots would show "Falsch" in the
    // boxes.
    add("upper-case letter", boxes("A"), boxes("A"));
    add("umlaut is no letter slot", boxes("ä"), boxes("ä"));
    add("letter with a family name", boxes("a", "Meier"), boxes("a", "Meier"));
    add("letter with a class", boxes("a", "", "1a"), boxes("a", "", "1a"));
}

void PrimaryNamesRulesTest::shortcuts()
{
    QFETCH(NameBoxes, before);
    QFETCH(NameBoxes, after);
    TestWorld world;
    setEdition(tiboEdition());
    // Slot files that must not be read for these texts.
    for (const char* f : {"VornameA.txt", "Vornameä.txt", "Vornamea.txt", "Vorvsa.txt"})
        world.writeWorkFile(QString::fromUtf8(f), "Falsch\r\n");
    // The value 7 is a marker: if a shortcut changed the points, the check after the expansion
    // would notice it.
    state().PunkteProRechnung = 7;
    const auto out = expand(before);
    QCOMPARE(out.boxes, after);
    // In these rows every shortcut that fires changes the boxes, so comparing before with after
    // tells whether the flag should be set. A new row whose shortcut gives back exactly the typed
    // text would need a different check here.
    QCOMPARE(out.firstWritten, !(before == after));
    QCOMPARE(out.familyWritten, out.firstWritten);
    QVERIFY(!out.hideTimesTableButton);
    QCOMPARE(int(state().PunkteProRechnung), 7);
    QVERIFY(state().Vorname.isEmpty());
}

void PrimaryNamesRulesTest::schoolYearClass_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("klasse");
    const auto row = [](const char* code, QDate today, const char* klasse) {
        QTest::addRow("%s %s", code, qPrintable(today.toString(Qt::ISODate))) << QString::fromUtf8(code) << today
                                                                              << QString::fromUtf8(klasse);
    };
    // A day before the first dated entry gets the undated class at the front of the rule, here 1a.
    row("#lr", QDate(1999, 9, 1), "1a");
    row("#lr", QDate(2000, 7, 1), "1a");
    // An entry counts only after its date has passed. "01.07.2000=2a" still gives 1a on 1 July
    // 2000 and gives 2a from 2 July. The rows below check the same step for later years.
    row("#lr", QDate(2000, 7, 2), "2a");
    row("#lr", QDate(2002, 7, 1), "3a");
    row("#lr", QDate(2002, 7, 2), "4a");
    row("#lr", QDate(2003, 7, 1), "4a");
    row("#lr", QDate(2003, 7, 2), "Ex-Sch");
    // Past the last dated entry the class stays at that entry's value, however many years go by.
    row("#lr", QDate(2026, 12, 17), "Ex-Sch");
    row("#ks", QDate(1999, 7, 1), "4b");
    row("#ks", QDate(1999, 7, 2), "Ex-Sch");
    row("#yb", QDate(2000, 7, 1), "0");
    row("#yb", QDate(2001, 7, 2), "2");
    row("kreide", QDate(1990, 1, 1), "Lehrer");
}

// The date comes from the caller: 1 July keeps the class, 2 July moves it on.
void PrimaryNamesRulesTest::schoolYearClass()
{
    QFETCH(QString, code);
    QFETCH(QDate, today);
    TestWorld world;
    const auto out = expand(boxes(code), today);
    QTEST(out.boxes.klasse, "klasse");
    QVERIFY(out.classWritten);
}

// Two rows hide "Einmaleinsreihen"; unlike Morla99 they give no points and no other button.
void PrimaryNamesRulesTest::rowsThatHideTheTimesTableButton()
{
    TestWorld world;
    state().PunkteProRechnung = 7;
    // "#ma" reads "2a|01.07.2000=3a|...", and 2 July 2000 is the first day on which 3a holds. The
    // "+" in the last field of the row is what sets the flag for hiding the button.
    const auto out = expand(boxes("#ma"), QDate(2000, 7, 2));
    QCOMPARE(out.boxes, boxes("Mats", "Malnix", "3a"));
    QVERIFY(out.hideTimesTableButton);
    QCOMPARE(int(state().PunkteProRechnung), 7);

    QFile sample(QFINDTESTDATA("../sample_data/Kuerzellistevs.txt"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    int hiding = 0;
    // personalButton adds 1 for each row that carries the mark, so the sum is the number of hiding
    // rows in the sample table.
    for (const Shortcuts::Row& row : Shortcuts::parse(sample.readAll()).rows) hiding += row.personalButton;
    QCOMPARE(hiding, 2);
}

void PrimaryNamesRulesTest::ichBringsBackTheStatePlayer()
{
    TestWorld world;
    // Right after the start the shared names are empty: "ich" empties the boxes.
    auto out = expand(boxes("ich"));
    QCOMPARE(out.boxes, boxes("", "", ""));
    // The flags are set although the boxes end up empty. "ich" has fired and replaced its own
    // text, which differs from a text that no row matched.
    QVERIFY(out.firstWritten && out.familyWritten && out.classWritten);

    state().Vorname = QStringLiteral("Jürgen");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    // The class is taken from the state as it stands: "xy" is no known class and is neither
    // normalised nor refused.
    QCOMPARE(expand(boxes("ich")).boxes, boxes("Jürgen", "Schüler", "xy"));

    // A remembered code goes on to the later rows and then to the letter slots.
    state().Vorname = QStringLiteral("#ma");
    // The class must be empty here, because "#ma" belongs to group 2 and its row would not act on
    // boxes that already hold a class.
    state().Familienname.clear();
    state().Klasse.clear();
    QCOMPARE(expand(boxes("ich")).boxes, boxes("Mats", "Malnix", "4a"));
    state().Vorname = QStringLiteral("#lr");  // an earlier row: no way back
    QCOMPARE(expand(boxes("ich")).boxes, boxes("#lr", "", ""));
    world.writeWorkFile(QStringLiteral("Vornamec.txt"), "Cleo\r\n");
    world.writeWorkFile(QStringLiteral("Famnamec.txt"), "Kringel\r\n");
    world.writeWorkFile(QStringLiteral("Klassec.txt"), "2a\r\n");
    // No table row matches "c", so the text reaches the letter slots, which come after the table,
    // and the three files written above fill the boxes.
    state().Vorname = QStringLiteral("c");
    QCOMPARE(expand(boxes("ich")).boxes, boxes("Cleo", "Kringel", "2a"));
}

void PrimaryNamesRulesTest::letterSlots_data()
{
    QTest::addColumn<QByteArray>("vorname");  // file contents; "-" = no file
    QTest::addColumn<QByteArray>("famname");
    QTest::addColumn<QByteArray>("klasse");
    QTest::addColumn<NameBoxes>("after");
    QTest::addColumn<QString>("stateVorname");
    QTest::addColumn<QString>("stateKlasse");
    QTest::newRow("whole slot") << QByteArray("J\xfcrgen\r\n") << QByteArray("Wei\xdf\r\n") << QByteArray("3b\r\n")
                                << boxes("Jürgen", "Weiß", "3b") << "Jürgen" << "3b";
    QTest::newRow("no first-name file") << QByteArray("-") << QByteArray("Wei\xdf\r\n") << QByteArray("3b\r\n")
                                        << boxes("a") << "alt" << "altK";
    // The files are read in the order first name, family name, class, and each value goes into the
    // state as soon as it is read. With the second file missing, the state already holds "Eva"
    // while the class is still "altK", and the boxes keep the typed "a" because they are filled
    // only after all three files could be read.
    QTest::newRow("no family-name file") << QByteArray("Eva\r\n") << QByteArray("-") << QByteArray("3b\r\n")
                                         << boxes("a") << "Eva" << "altK";
    // A file of zero length has no line to read, so the old state value "altK" survives and is
    // shown in the box. The next row is the contrast: a file with one empty line does overwrite
    // the value with an empty text.
    QTest::newRow("zero-length class file") << QByteArray("Eva\r\n") << QByteArray("Berg\r\n") << QByteArray("")
                                            << boxes("Eva", "Berg", "altK") << "Eva" << "altK";
    QTest::newRow("empty lines") << QByteArray("\r\n") << QByteArray("\r\n") << QByteArray("\r\n") << boxes("", "", "")
                                 << "" << "";
    // Reading a field stops at the first comma, so "Eva, Maria" gives "Eva", and the rest of the
    // line does not spill into the next field.
    QTest::newRow("comma ends the name") << QByteArray("Eva, Maria\r\n") << QByteArray("Berg\r\n") << QByteArray("1a\r\n")
                                         << boxes("Eva", "Berg", "1a") << "Eva" << "1a";
}

// Tibo99 reads the letter slots that Morla99 stores, not files with its own prefixes.
void PrimaryNamesRulesTest::letterSlots()
{
    QFETCH(QByteArray, vorname);
    QFETCH(QByteArray, famname);
    QFETCH(QByteArray, klasse);
    TestWorld world;
    setEdition(tiboEdition());
    QCOMPARE(PrimaryNameSlots::letterSlotFiles(QStringLiteral("a")),
             QStringList({"Vornamea.txt", "Famnamea.txt", "Klassea.txt"}));
    writeSlot(world, PrimaryNameSlots::letterSlotFiles(QStringLiteral("a")), {vorname, famname, klasse});
    // These decoys have the prefixes of the numbered slots. If the letter rule used them, "Falsch"
    // would appear in the boxes or the state.
    writeSlot(world, {"Vorvsa.txt", "Famvsa.txt", "Klavsa.txt"}, {"Falsch\r\n", "Falsch\r\n", "Falsch\r\n"});
    state().Vorname = QStringLiteral("alt");
    state().Klasse = QStringLiteral("altK");
    const auto out = expand(boxes("a"));
    QTEST(out.boxes, "after");
    QTEST(state().Vorname, "stateVorname");
    QTEST(state().Klasse, "stateKlasse");
}

void PrimaryNamesRulesTest::letterSlotsChain()
{
    TestWorld world;
    // Slot b holds only the letter "d", with empty family name and class, so after it is read the
    // boxes look like a freshly typed letter and slot d, further on in the alphabet, is read too.
    // Slot e points back to "a", which has already been passed, so that letter remains in the box.
    writeSlot(world, PrimaryNameSlots::letterSlotFiles("b"), {"d\r\n", "\r\n", "\r\n"});
    writeSlot(world, PrimaryNameSlots::letterSlotFiles("d"), {"Dora\r\n", "Dach\r\n", "4c\r\n"});
    writeSlot(world, PrimaryNameSlots::letterSlotFiles("e"), {"a\r\n", "\r\n", "\r\n"});
    writeSlot(world, PrimaryNameSlots::letterSlotFiles("a"), {"Anna\r\n", "Ast\r\n", "1a\r\n"});
    QCOMPARE(expand(boxes("b")).boxes, boxes("Dora", "Dach", "4c"));
    // A stored earlier letter stays in the box.
    QCOMPARE(expand(boxes("e")).boxes, boxes("a", "", ""));
}

void PrimaryNamesRulesTest::shortcutFile()
{
    TestWorld world;
    // Without the file only "wer" and "ich" remain; Morla99's table is not Tibo99's.
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), cp1252(QString::fromUtf8(kTable)));
    // The two rows are the built-in "wer" and "ich". A file under the other table's name must not
    // add to them.
    QCOMPARE(PrimaryShortcuts::load().rows.size(), 2);

    world.writeWorkFile(PrimaryShortcuts::kFileName, cp1252(QString::fromUtf8(kTable) + "3;#x;;X;Y;1a\n"));
    const Shortcuts::Table t = PrimaryShortcuts::load();
    QCOMPARE(t.rows.size(), 11);
    QCOMPARE(t.problems.size(), 1);
    QVERIFY2(t.problems[0].startsWith(QStringLiteral("Kuerzellistevs.txt, Zeile 13:")), qPrintable(t.problems[0]));

    QFile sample(QFINDTESTDATA("../sample_data/Kuerzellistevs.txt"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const Shortcuts::Table s = Shortcuts::parse(sample.readAll());
    QVERIFY2(s.problems.isEmpty(), qPrintable(s.problems.join(u'\n')));
    QVERIFY(s.rows.size() >= 12);
}

void PrimaryNamesRulesTest::slotMenus()
{
    QStringList rows;
    // The slot number is not the number of the key: slots 1 to 6 lie on F2, F3, F5, F6, F7 and F8,
    // with F4 left out. Slot 1 has no menu entry for saving, so its last three fields are empty.
    for (const auto& m : PrimaryNameSlots::menus())
        rows << QStringList{QString::number(m.slot), m.recallEntry, m.recallCaption, m.recallKey, m.saveEntry,
                            m.saveCaption, m.saveKey}
                    .join(u'|');
    QCOMPARE(rows, QStringList({
                       "1|MnuAutomatischAusfüllenF2|Zuletzt gespielt von:|F2|||",
                       "2|MnuAutomatischAusfüllenF3|Spieler F3|F3|MnuSpielerNameF3|Name des Spielers auf F3 speichern|Ctrl+F3",
                       "3|MnuAutomatischAusfüllenF5|Spieler F5|F5|MnuSpielerNameF5|Name des Spielers auf F5 speichern|Ctrl+F5",
                       "4|MnuAutomatischAusfüllenF6|Spieler F6|F6|MnuSpielerNameF6|Name des Spielers auf F6 speichern|Ctrl+F6",
                       "5|MnuAutomatischAusfüllenF7|Spieler F7|F7|MnuSpielerNameF7|Name des Spielers auf F7 speichern|Ctrl+F7",
                       "6|MnuAutomatischAusfüllenF8|Spieler F8|F8|MnuSpielerNameF8|Name des Spielers auf F8 speichern|Ctrl+F8",
                   }));
    QCOMPARE(PrimaryNameSlots::kClearKey, QStringLiteral("F1"));
    QCOMPARE(PrimaryNameSlots::kClearCaption, QStringLiteral("Eingabe löschen"));
}

// Each slot in its three files, Windows-1252 with CR LF; a taken slot is overwritten, and
// neither the boxes nor the game state change.
void PrimaryNamesRulesTest::slotsSaveByteForByte()
{
    TestWorld world;
    setEdition(tiboEdition());
    const QString code = AccessCode::hashLine(QStringLiteral("Kugelbahn"));
    state().Vorname = QStringLiteral("Gespielt");
    for (int slot = 1; slot <= 6; ++slot) {
        const QString n = QString::number(slot);
        // The first save only fills the slot, so that the second has something to overwrite. A
        // leftover of "Erst" or "Belegt" would show in the byte comparison.
        QVERIFY(PrimaryNameSlots::save(slot, boxes("Erst", "Belegt", "1a"), code));
        QVERIFY(PrimaryNameSlots::save(slot, boxes("Jürgen" + n, "Weiß", "3b"), code));
        QCOMPARE(world.readWorkFile("Vorvs" + n + ".txt"), QByteArray("J\xfcrgen") + n.toLatin1() + "\r\n");
        QCOMPARE(world.readWorkFile("Famvs" + n + ".txt"), QByteArray("Wei\xdf\r\n"));
        QCOMPARE(world.readWorkFile("Klavs" + n + ".txt"), QByteArray("3b\r\n"));
    }
    QVERIFY(!PrimaryNameSlots::save(0, boxes("X"), code));
    QVERIFY(!PrimaryNameSlots::save(7, boxes("X"), code));
    // Six slots with three files each make 18. The count also shows that the refused slots 0 and 7
    // left nothing behind, and neither did the saves themselves.
    QCOMPARE(QDir(world.workDir()).entryList(QDir::Files).size(), 18);
    QCOMPARE(state().Vorname, QStringLiteral("Gespielt"));

    // Empty boxes are three empty lines.
    QVERIFY(PrimaryNameSlots::save(4, boxes(""), code));
    QCOMPARE(world.readWorkFile("Vorvs4.txt"), QByteArray("\r\n"));
    QCOMPARE(world.readWorkFile("Klavs4.txt"), QByteArray("\r\n"));
}

// The teacher's login reaches no slot: the exit (slot 1) and the saves write empty lines, and a
// mistyped code after "Lehrer" is not stored either.
void PrimaryNamesRulesTest::slotSaveKeepsTheTeachersCodeOut()
{
    // The stored code may be a hash line or plain text, and the login must be recognised in both
    // forms.
    for (bool hashed : {true, false}) {
        TestWorld world;
        setEdition(tiboEdition());
        const QString code = hashed ? AccessCode::hashLine(QStringLiteral("Kugelbahn")) : QStringLiteral("Kugelbahn");
        for (int slot : {1, 3}) {
            const QString n = QString::number(slot);
            QVERIFY(PrimaryNameSlots::save(slot, boxes("Lehrer", "Kugelbahn"), code));
            QCOMPARE(world.readWorkFile("Vorvs" + n + ".txt"), QByteArray("\r\n"));
            QCOMPARE(world.readWorkFile("Famvs" + n + ".txt"), QByteArray("\r\n"));
            QCOMPARE(world.readWorkFile("Klavs" + n + ".txt"), QByteArray("\r\n"));
        }
        // One letter differs from the real code, so this is not a login and the first name
        // "Lehrer" is stored. The family-name box is still blanked, because what stands there is
        // likely a mistyped code.
        QVERIFY(PrimaryNameSlots::save(2, boxes("Lehrer", "Kugelbahm", "1a"), code));
        QCOMPARE(world.readWorkFile("Vorvs2.txt"), QByteArray("Lehrer\r\n"));
        QCOMPARE(world.readWorkFile("Famvs2.txt"), QByteArray("\r\n"));
        // F2 after such an exit shows nothing of it.
        const auto recalled = PrimaryNameSlots::recall(1, state());
        // The boxes are optional. The "?" stands in when none were returned, so that "no boxes"
        // fails the comparison and cannot pass for three empty ones.
        QCOMPARE(recalled.boxes.value_or(boxes("?")), boxes("", "", ""));
    }
}

void PrimaryNamesRulesTest::slotSaveThatFailsKeepsTheOldSlot()
{
    TestWorld world;
    setEdition(tiboEdition());
    QVERIFY(PrimaryNameSlots::save(5, boxes("Alt", "Bestand", "2a"), {}));
    QFile::remove(world.workFile("Famvs5.txt"));
    // A folder with the file's name makes writing fail whatever rights the user has. It blocks the
    // middle one of the three files, so the checks below show that neither the file before it nor
    // the one after it was changed: a slot must not mix two players.
    QVERIFY(QDir(world.workDir()).mkdir("Famvs5.txt"));  // cannot be written
    QVERIFY(!PrimaryNameSlots::save(5, boxes("Neu", "Name", "3a"), {}));
    QCOMPARE(world.readWorkFile("Vorvs5.txt"), QByteArray("Alt\r\n"));
    QCOMPARE(world.readWorkFile("Klavs5.txt"), QByteArray("2a\r\n"));
}

void PrimaryNamesRulesTest::slotRecall()
{
    TestWorld world;
    setEdition(tiboEdition());
    GameState& st = state();
    // Never saved: the masks are cleared, the boxes stay.
    auto out = PrimaryNameSlots::recall(2, st);
    QVERIFY(out.clearMasks);
    QVERIFY(!out.boxes);

    // The zero-length family-name file leaves the state's value alone, so the "Vorher" set on the
    // next line is what reaches the box.
    writeSlot(world, {"Vorvs6.txt", "Famvs6.txt", "Klavs6.txt"}, {"Eva, Maria\r\n", "", "4c\r\n"});
    st.Familienname = QStringLiteral("Vorher");
    out = PrimaryNameSlots::recall(6, st);
    QCOMPARE(out.boxes.value_or(boxes("?")), boxes("Eva", "Vorher", "4c"));  // cut at the comma; zero length keeps
    QCOMPARE(st.Vorname, QStringLiteral("Eva"));

    // Morla99's slot files of the same number are not Tibo99's.
    writeSlot(world, {"Vorname3.txt", "Famname3.txt", "Klasse3.txt"}, {"M\r\n", "M\r\n", "M\r\n"});
    QVERIFY(!PrimaryNameSlots::recall(3, st).boxes);
    // A failure half-way: what was read stays in the state, the boxes are not filled.
    writeSlot(world, {"Vorvs4.txt"}, {"Halb\r\n"});
    QVERIFY(!PrimaryNameSlots::recall(4, st).boxes);
    QCOMPARE(st.Vorname, QStringLiteral("Halb"));
    // A number outside the slots does nothing, not even the clearing of the masks that a valid but
    // empty slot asks for.
    QVERIFY(!PrimaryNameSlots::recall(0, st).clearMasks);
}

void PrimaryNamesRulesTest::lastPlayerRecall()
{
    TestWorld world;
    setEdition(tiboEdition());
    GameState& st = state();
    // Nobody known and no slot 1: three empty boxes, in clear.
    auto out = PrimaryNameSlots::recall(1, st);
    QVERIFY(out.clearMasks);
    QCOMPARE(out.boxes.value_or(boxes("?")), boxes("", "", ""));

    // No player is known yet, so this recall falls back to the files of slot 1.
    writeSlot(world, {"Vorvs1.txt", "Famvs1.txt", "Klavs1.txt"}, {"Letzte\r\n", "Spielerin\r\n", "2b\r\n"});
    QCOMPARE(PrimaryNameSlots::recall(1, st).boxes.value_or(boxes("?")), boxes("Letzte", "Spielerin", "2b"));

    // A player known in this run wins; slot 1 is not read.
    st.Vorname = QStringLiteral("Jetzt");
    st.Familienname = QStringLiteral("Schüler");
    st.Klasse = QStringLiteral("xy");
    out = PrimaryNameSlots::recall(1, st);
    QVERIFY(out.clearMasks);
    QCOMPARE(out.boxes.value_or(boxes("?")), boxes("Jetzt", "Schüler", "xy"));

    // Slot 1 half there: the name read shows, the others stay empty.
    resetState();
    // Klavs1.txt still holds "2b", yet the class box comes back empty: reading stops at the first
    // missing file. Slot 1 then shows what it has, unlike the other slots, which fill no boxes
    // after a failure half-way.
    QFile::remove(world.workFile("Famvs1.txt"));
    QCOMPARE(PrimaryNameSlots::recall(1, st).boxes.value_or(boxes("?")), boxes("Letzte", "", ""));
}

void PrimaryNamesRulesTest::clearingTheBoxes()
{
    const PrimaryNameSlots::Clear c = PrimaryNameSlots::clearBoxes();
    QCOMPARE(c.boxes, boxes("", "", ""));
    // The family-name mask is deliberately not part of the result: a caller that cleared it as
    // well would go beyond what this rule reports.
    QVERIFY(c.focusFirstName);
    QVERIFY(c.clearFirstNameMask);
    QVERIFY(!c.clearFamilyNameMask);
}

void PrimaryNamesRulesTest::quickFillLabels()
{
    QStringList rows;
    for (const auto& f : PrimaryQuickFill::labelFills())
        rows << QStringList{f.label, f.doubleClick ? "double click" : "click", f.boxes.vorname, f.boxes.familienname,
                            f.boxes.klasse}
                    .join(u'|');
    QCOMPARE(rows, QStringList({"LblFortgeschrittene|click|chef||", "lblÜbungen|click|e||", "LblMorla|click|Tiboboy||",
                                "lblVorname|double click|Virud|Testschüler|Test"}));
}

void PrimaryNamesRulesTest::testPilotsFile()
{
    TestWorld world;
    // A missing file is a normal case and gives an empty list.
    QVERIFY(PrimaryQuickFill::loadTestPilots().entries.isEmpty());

    // The shipped sample: fifteen pupils, one teacher, one entry without action.
    QFile sample(QFINDTESTDATA("../sample_data/Testpiloten.txt"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    world.writeWorkFile(PrimaryQuickFill::kTestPilotsFile, sample.readAll());
    const auto pilots = PrimaryQuickFill::loadTestPilots();
    QVERIFY2(pilots.problems.isEmpty(), qPrintable(pilots.problems.join(u'\n')));
    QCOMPARE(pilots.entries.size(), 17);
    int teachers = 0, silent = 0;
    for (const auto& p : pilots.entries) {
        QVERIFY(!p.caption.isEmpty());
        // An entry without boxes has a caption but fills nothing in; it must be tested first,
        // because there is no class to look at.
        if (!p.boxes) ++silent;
        else if (p.boxes->klasse == u"Lehrer") ++teachers;
    }
    QCOMPARE(teachers, 1);
    QCOMPARE(silent, 1);
    QVERIFY(!pilots.entries.last().boxes);

    const auto parsed = PrimaryQuickFill::parseTestPilots(cp1252(QStringLiteral(
        "Jörg;Jörg;Weiß;2a\n"
        ";Ohne;Beschriftung;1a\n"
        "Zwei;Felder\n"
        "// Kommentar\n"
        "\n"
        "Leer;;;\n"
        "K. L.\n")));
    QCOMPARE(parsed.entries.size(), 3);
    QCOMPARE(parsed.entries[0].boxes.value_or(boxes("?")), boxes("Jörg", "Weiß", "2a"));
    QCOMPARE(parsed.entries[1].boxes.value_or(boxes("?")), boxes("", "", ""));
    QVERIFY(!parsed.entries[2].boxes);
    QCOMPARE(parsed.problems.size(), 2);
    QVERIFY(parsed.problems[0].startsWith(QStringLiteral("Testpiloten.txt, Zeile 2: die Beschriftung fehlt")));
    QVERIFY(parsed.problems[1].contains(QStringLiteral("Zeile 3")));

    // UTF-8 with a byte-order mark; a list too long for a menu is cut.
    QByteArray many("\xEF\xBB\xBF");
    for (int i = 0; i < 100; ++i) many += QStringLiteral("Ü%1;Ü;Ö;1a\n").arg(i).toUtf8();
    const auto cut = PrimaryQuickFill::parseTestPilots(many);
    QCOMPARE(cut.entries.size(), PrimaryQuickFill::kMaxTestPilots);
    // The first caption would begin with the byte-order mark if the parser did not remove it.
    // Cutting the list adds a single problem for the whole surplus, not one for each dropped
    // entry.
    QCOMPARE(cut.entries[0].caption, QStringLiteral("Ü0"));
    QCOMPARE(cut.problems.size(), 1);
}

// Names of 5,000 characters, umlauts, ß and characters outside Windows-1252 in every rule:
// no crash, and a slot stores what Windows-1252 can hold, byte for byte.
void PrimaryNamesRulesTest::badInputNeverCrashes()
{
    TestWorld world;
    setEdition(tiboEdition());
    // The text mixes what the code page can hold, including the euro sign, with two characters it
    // cannot. The emoji takes two UTF-16 units, which makes it the test for counting characters
    // and not units.
    const QString longName = QString(4990, u'ß') + QString::fromUtf8("Ää€😀中");
    const QList<NameBoxes> inputs = {boxes(longName, longName, longName), boxes(longName), boxes("ich", "", longName),
                                     boxes(QString::fromUtf8("😀")), boxes(QString(1, QChar(0xD800))),
                                     boxes(QString(5000, u';'), "", QString(5000, u'.'))};
    for (const NameBoxes& b : inputs) {
        QCOMPARE(PrimaryClassBox::leave(b).boxes.vorname, b.vorname);
        // None of these inputs may trigger a shortcut. "ich" stays as well, because its class box
        // is not empty.
        QCOMPARE(expand(b).boxes, b);
    }

    QVERIFY(PrimaryNameSlots::save(2, boxes(longName, "Weiß", "3b"), {}));
    const QByteArray stored = world.readWorkFile("Vorvs2.txt");
    QCOMPARE(stored, QByteArray(4990, '\xdf') + "\xc4\xe4\x80??\r\n");  // one "?" for each character the code page lacks
    const auto recalled = PrimaryNameSlots::recall(2, state());
    // What was stored as "?" comes back as "?": the round trip loses the two characters but keeps
    // the length of the rest.
    QCOMPARE(recalled.boxes.value_or(boxes("?")).vorname, QString(4990, u'ß') + QString::fromUtf8("Ää€??"));

    // Junk files: binary shortcut table, test players and letter slot.
    QByteArray junk;
    // 7919 is odd, so each run of 256 steps yields every byte value once, including zero bytes,
    // line ends, commas and semicolons. The junk is the same on every run, and the largest
    // product, about 1.58 billion, still fits a 32-bit int.
    for (int i = 0; i < 200000; ++i) junk.append(static_cast<char>((i * 7919) % 256));
    world.writeWorkFile(PrimaryShortcuts::kFileName, junk);
    world.writeWorkFile(PrimaryQuickFill::kTestPilotsFile, junk);
    writeSlot(world, PrimaryNameSlots::letterSlotFiles("q"), {junk, junk, junk});
    const Shortcuts::Table table = PrimaryShortcuts::load();
    // The built-in "wer" and "ich" must survive even a table file made of junk.
    QVERIFY(table.rows.size() >= 2);
    QVERIFY(PrimaryQuickFill::loadTestPilots().entries.size() <= PrimaryQuickFill::kMaxTestPilots);
    const auto out = PrimaryShortcuts::expand(boxes("q"), table, state(), QDate(2026, 1, 1));
    QVERIFY(out.classWritten);
}

// The test class with its Q_OBJECT is defined in a .cpp file, so the moc output has to be included
// below it; without that include the test would not link.
QTEST_MAIN(PrimaryNamesRulesTest)
#include "test_primary_names_rules.moc"
