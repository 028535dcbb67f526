// The name rules of the start screen without widgets: the short form of a class, the shortcuts
// of the class box, the special player codes, the school's shortcut table with its school-year
// classes, the first-name expansion with "wer", "ich" and the letter slots, and the teacher login.
#include "common/rules/access_code.h"
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "programs/editions/edition_tables.h"
#include "start_screen/rules/class_box.h"
#include "start_screen/rules/first_name_shortcuts.h"
#include "start_screen/rules/player_codes.h"
#include "start_screen/rules/shortcut_table.h"
#include "start_screen/rules/teacher_login.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// QVariant has to know NameBoxes before addColumn and QFETCH can carry it through a data table.
// The macro must stand at global scope, outside the unnamed namespace below, and ahead of the
// first use.
Q_DECLARE_METATYPE(NameBoxes)

namespace {
// The order is first name, family name, class. Left-out arguments become null strings, which
// compare equal to empty ones, so boxes("a") and boxes("a", "", "") are the same expectation.
NameBoxes boxes(const QString& v, const QString& f = {}, const QString& k = {}) { return NameBoxes{v, f, k}; }

// Builds the bytes of a Windows text file. Each character is cut to its low byte, which is right
// only up to U+00FF, where the German letters have the same value in Unicode and cp1252: ß is
// U+00DF and becomes the byte DF. A character such as the euro sign would come out wrong, so keep
// such characters out of the test texts.
QByteArray cp1252Lines(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) bytes.append(c == u'\n' ? QByteArray("\r\n") : QByteArray(1, static_cast<char>(c.unicode())));
    return bytes;
}

// A small fictional table: every kind of row the school's table has.
const char* const kTable =
    "// Gruppe;Vornamen-Kürzel;Familiennamen-Kürzel;Vorname;Familienname;Klasse;Knopf\n"
    "1;#aa;;Anna;Ast;1a|01.07.2000=2a|01.07.2001=3a|01.07.2002=4a|01.07.2003=Ex-Schüler\n"
    "1;#lb;;Lutz;Bär;Lehrer\n"
    "1;wer\n"
    "1;#pz;;Paul;Zahl;2|01.07.2000=3|01.07.2001=4;Pauls Knopf\n"
    "2;#jm;;Jörg;Möhrenbeißer;4b|01.07.1999=Ex-Schüler\n"
    "2;ich\n"
    "2;#kn;;Kai;Nix;\n"
    "2;#ue;;Ülkü;Übermaß;Eltern;+\n"
    "2;#tt;#xx;Toni;Tüftler;VS4\n"
    "2;#ich;;Ich;Selbst;3c\n";

// Several tests rely on the row positions. The comment line yields no row, so #aa is row 0, wer
// row 2, #pz row 3, #jm row 4, ich row 5, #kn row 6, #ue row 7, #tt row 8 and #ich row 9. Insert
// new lines only together with the indexes in tableParses and the row counts.
Shortcuts::Table fixtureTable() { return Shortcuts::parse(cp1252Lines(QString::fromUtf8(kTable))); }
}

// Qt Test runs the private slots in the order of declaration and calls a slot ending in _data
// first, to fill the table for the slot of the same name. That test slot then runs once per row.
class NamesRulesTest : public QObject {
    Q_OBJECT
private slots:
    void classShortForm_data();
    void classShortForm();
    void everyLongFormGivesItsClass();
    void leavingTheClassBox_data();
    void leavingTheClassBox();
    void playerCodes_data();
    void playerCodes();
    void playerCodesTouchNothingElse();
    void tableParses();
    void tableProblemsAreNamed();
    void tableWithoutFileHasBuiltInTestsOnly();
    void codesAndShortcutsAreTheEditions();
    void schoolYearClass_data();
    void schoolYearClass();
    void firstNameShortcuts_data();
    void firstNameShortcuts();
    void personalRowShowsButton_data();
    void personalRowShowsButton();
    void ichBringsBackTheStatePlayer();
    void letterRecall_data();
    void letterRecall();
    void letterRecallChainsToLaterLetters();
    void teacherLogin_data();
    void teacherLogin();
    void teacherNeverStorable();
};

void NamesRulesTest::classShortForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The spellings differ in the dot after the digit, the dot at the end and the case of the
    // letter. Plain "1a" is missing here because it is already the short form; it stands among the
    // unchanged rows below.
    const QStringList forms1a = {"1a.", "1A.", "1.A.", "1.a.", "1.A", "1A", "1.a"};
    for (const QString& f : forms1a) QTest::newRow(qPrintable(f)) << f << QStringLiteral("1a");
    QTest::newRow("4c.") << "4c." << "4c";
    QTest::newRow("2.B") << "2.B" << "2b";
    QTest::newRow("3C") << "3C" << "3c";
    // The single letters count only in lower case and only when they are the whole text. "X" and
    // "L" are expected back unchanged below, as are a class with a blank, a doubled dot, a digit 5
    // or a letter d.
    QTest::newRow("x") << "x" << "Ex-Schüler";
    QTest::newRow("l") << "l" << "Lehrer";
    // Stay as they are.
    for (const char* same : {"1a", "4c", "1 a", "1. a", "5a", "5.A.", "1d", "1D.", "X", "L", "", "1a..", " 1a.", "1a. ",
                             "1,a", "Ex-Schüler", "lehrer"})
        QTest::newRow(qPrintable(QStringLiteral("unchanged '%1'").arg(same))) << QString(same) << QString(same);
}

void NamesRulesTest::classShortForm()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(ClassBox::shortForm(typed), expected);
}

void NamesRulesTest::everyLongFormGivesItsClass()
{
    const auto forms = ClassBox::longForms();
    // Twelve classes with seven spellings each make 84 pairs. Adding a class or a spelling changes
    // this product.
    QCOMPARE(forms.size(), 12 * 7);
    QSet<QString> seen;
    for (const auto& [longText, shortText] : forms) {
        // A long form listed twice could lead to two different classes, so each may occur once.
        // The message names the offending text.
        QVERIFY2(!seen.contains(longText), qPrintable(longText));
        seen.insert(longText);
        // The short form is the digit and the lower-case letter of the long form.
        QString letters = longText;
        // Works out the expected class independently of the list: "1.A." loses its dots, becomes
        // "1A" and then "1a".
        letters.remove(u'.');
        QCOMPARE(shortText, letters.toLower());
        // The list and the conversion must agree, so each listed text is also sent through
        // shortForm.
        QCOMPARE(ClassBox::shortForm(longText), shortText);
    }
}

void NamesRulesTest::leavingTheClassBox_data()
{
    QTest::addColumn<NameBoxes>("before");
    QTest::addColumn<NameBoxes>("after");
    QTest::addColumn<bool>("namesWritten");
    // The pair of first and family name is decided before the class is shortened. Otherwise "x"
    // would end as "Ex-Schüler" and, in the next row, "4c." as "4c"; both must end as "Lehrer".
    QTest::newRow("teacher shortcut wins over x") << boxes("sello", "lxxqn", "x") << boxes("Palt", "Trautner", "Lehrer") << true;
    QTest::newRow("teacher shortcut ignores the class") << boxes("sello", "lxxqn", "4c.") << boxes("Palt", "Trautner", "Lehrer") << true;
    QTest::newRow("wer empties the class") << boxes("wer", "", "2.B") << boxes("Sello", "Kiesgrantler", "") << true;
    // With a family name present "wer" is an ordinary first name. The names stay, but the class is
    // still shortened, from "2.B" to "2b".
    QTest::newRow("wer with a family name") << boxes("wer", "Meier", "2.B") << boxes("wer", "Meier", "2b") << false;
    QTest::newRow("capital Sello is no shortcut") << boxes("Sello", "lxxqn", "1.A.") << boxes("Sello", "lxxqn", "1a") << false;
    QTest::newRow("pupil") << boxes("Jürgen", "Weiß", "3B.") << boxes("Jürgen", "Weiß", "3b") << false;
    QTest::newRow("class l") << boxes("Eva", "", "l") << boxes("Eva", "", "Lehrer") << false;
}

void NamesRulesTest::leavingTheClassBox()
{
    QFETCH(NameBoxes, before);
    QFETCH(NameBoxes, after);
    QFETCH(bool, namesWritten);
    const ClassBox::Outcome out = ClassBox::leave(before);
    QCOMPARE(out.boxes, after);
    // One column serves both flags, because in these rows the names are either replaced as a pair
    // or both left alone.
    QCOMPARE(out.firstWritten, namesWritten);
    QCOMPARE(out.familyWritten, namesWritten);
}

// The launcher copies the boxes ("Schüler"/"xy" for empty ones) and the mode's 7 points for
// 60 seconds; then the codes may override.
void NamesRulesTest::playerCodes_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("box");  // the first-name box afterwards

    // The parameters follow the column order: typed boxes, then first name, family name, class,
    // points, seconds and the first-name box. Rows expecting 7 points and 60 seconds are those
    // where no code applies, since playerCodes() sets these values beforehand.
    const auto add = [](const char* name, NameBoxes b, QString v, QString f, QString k, int p, int s, QString box) {
        QTest::newRow(name) << b << v << f << k << p << s << box;
    };
    add("g3", boxes("g3"), "Gast 3", "Gastspieler", "guest", 10, 20, "Gast 3");
    // The short guest codes apply whatever stands in the other boxes: "Meier" and "2a" give way to
    // "Gastspieler" and "guest". The box is rewritten as well, from "g" to "Gast".
    add("g", boxes("g", "Meier", "2a"), "Gast", "Gastspieler", "guest", 10, 20, "Gast");
    add("g15", boxes("g15"), "Gast 15", "Gastspieler", "guest", 10, 20, "Gast 15");
    // The numbered short form ends at 15. "g16" is taken as a plain first name and keeps the
    // ordinary points and time.
    add("g16 is nothing", boxes("g16"), "g16", "Schüler", "xy", 7, 60, "g16");
    // The long form "Gast 7" works beside a family name, but "Gast 15" works only while the family
    // box is empty. The three rows from here on hold that difference in place.
    add("Gast 7 with family", boxes("Gast 7", "Meier"), "Gast 7", "Gastspieler", "guest", 10, 20, "Gast 7");
    add("Gast 15 with family", boxes("Gast 15", "Meier"), "Gast 15", "Meier", "xy", 7, 60, "Gast 15");
    add("Gast 15 alone", boxes("Gast 15"), "Gast 15", "Gastspieler", "guest", 10, 20, "Gast 15");
    add("Gast 0 is nothing", boxes("Gast 0"), "Gast 0", "Schüler", "xy", 7, 60, "Gast 0");
    // The same kind of difference as above with other numbers: "guest14" needs an empty family
    // box, "guest15" does not. These codes give 15 points and 12 seconds and leave the box as
    // typed.
    add("guest14 with family", boxes("guest14", "Meier"), "guest14", "Meier", "xy", 7, 60, "guest14");
    add("guest14 alone", boxes("guest14"), "guest14", "Gastspieler", "guest", 15, 12, "guest14");
    add("guest15 with family", boxes("guest15", "Meier"), "guest15", "Gastspieler", "guest", 15, 12, "guest15");
    add("guest", boxes("guest", "", "1a"), "guest", "Gastspieler", "guest", 15, 12, "guest");
    add("1", boxes("1", "Meier", "4b"), "Xfutnhczw", "Testschüler", "cheat", 50, 20, "1");
    add("flux", boxes("fluxwimperhostbald", "x"), "Xfutnhczw", "Testschüler", "cheat", 50, 20, "fluxwimperhostbald");
    // This long code needs an empty family box, while the one in the row before works with "x"
    // typed there. The outcome is otherwise identical.
    add("quel with family", boxes("quelbritzamsorpetu", "x"), "quelbritzamsorpetu", "x", "xy", 7, 60, "quelbritzamsorpetu");
    add("quel alone", boxes("quelbritzamsorpetu"), "Xfutnhczw", "Testschüler", "cheat", 50, 20, "quelbritzamsorpetu");
    add("sm with family", boxes("sm", "Meier"), "Rechenblitz", "Musterschüler", "cheat", 21, 15, "sm");
    add("kw", boxes("kw"), "Rechenblitz", "Musterschüler", "cheat", 21, 15, "kw");
    add("Kwabel with family", boxes("Kwabel", "Meier"), "Kwabel", "Meier", "xy", 7, 60, "Kwabel");
    add("Kwabel alone", boxes("Kwabel"), "Rechenblitz", "Musterschüler", "cheat", 21, 15, "Kwabel");
    add("s", boxes("s", "", "3a"), "Oida", "Schwindler", "cheat", 10, 30, "s");
    add("s with family", boxes("s", "Meier"), "s", "Meier", "xy", 7, 60, "s");
    add("t", boxes("t"), "Test", "Testschüler", "test", 12, 20, "t");
    add("m", boxes("m"), "Morla", "Testschülerin", "test", 35, 20, "m");
    add("e", boxes("e"), "Sello", "Testschüler", "cheat", 23, 10, "e");
    add("chef", boxes("chef"), "Chef", "Rechner", "cheat", 31, 10, "chef");
    add("Chef", boxes("Chef"), "Chef", "Schüler", "xy", 7, 60, "Chef");
    add("vs with class", boxes("vs", "", "4a"), "vs", "Schüler", "4a", 7, 60, "vs");
    add("vs alone", boxes("vs"), "Kleiner", "Volksschüler", "cheat", 5, 90, "vs");
    // Some codes replace the name but not the class. An empty class box therefore still shows "xy"
    // here, and the next row keeps its "2c".
    add("hu keeps class", boxes("hu"), "Huppa", "Testschülerin", "xy", 40, 15, "hu");
    add("Morla keeps class", boxes("Morla", "", "2c"), "Morla", "Testschülerin", "2c", 20, 15, "Morla");
    // The capitalised name needs the matching family name to count. In lower case, two rows below,
    // "virud" works alone and supplies "Testschüler" itself.
    add("Virud Testschüler", boxes("Virud", "Testschüler", "Test"), "Virud", "Testschüler", "Test", 30, 10, "Virud");
    add("Virud alone", boxes("Virud"), "Virud", "Schüler", "xy", 7, 60, "Virud");
    add("virud", boxes("virud"), "Virud", "Testschüler", "xy", 30, 10, "virud");
    // Codes are compared exactly. A capital letter or, two rows below, a trailing blank is enough
    // to make a code an ordinary name.
    add("capital G", boxes("G"), "G", "Schüler", "xy", 7, 60, "G");
    add("capital S", boxes("S"), "S", "Schüler", "xy", 7, 60, "S");
    add("trailing blank", boxes("chef "), "chef ", "Schüler", "xy", 7, 60, "chef ");
    add("pupil", boxes("Jürgen", "Weiß", "3b"), "Jürgen", "Weiß", "3b", 7, 60, "Jürgen");
}

void NamesRulesTest::playerCodes()
{
    QFETCH(NameBoxes, typed);
    TestWorld world;
    GameState& st = state();
    st.Vorname = typed.vorname;
    st.Familienname = typed.familienname.isEmpty() ? QStringLiteral("Schüler") : typed.familienname;
    st.Klasse = typed.klasse.isEmpty() ? QStringLiteral("xy") : typed.klasse;
    st.PunkteProRechnung = 7;
    st.Spieldauer = 60;
    // A working copy, because the call may rewrite the first-name box and the typed text is needed
    // for the comparison at the end.
    NameBoxes after = typed;
    const bool boxRewritten = PlayerCodes::Alle_Namen_richtig(st, after);
    QTEST(st.Vorname, "vorname");
    QTEST(st.Familienname, "familienname");
    QTEST(st.Klasse, "klasse");
    // QTEST compares with the column of that name and wants the same type, hence the cast to the
    // column's int.
    QTEST(int(st.PunkteProRechnung), "points");
    QTEST(int(st.Spieldauer), "seconds");
    QTEST(after.vorname, "box");
    // The return value must tell whether the box text changed, not whether a code applied. "g3"
    // becomes "Gast 3" and gives true; "guest" applies too but leaves its box alone and gives
    // false.
    QCOMPARE(boxRewritten, after.vorname != typed.vorname);
}

void NamesRulesTest::playerCodesTouchNothingElse()
{
    TestWorld world;
    GameState& st = state();
    st.PunkteFuerPlus = 90;
    st.Punkte = 5;
    st.Titel = QStringLiteral("Titel");
    const GameState before = st;
    // Evaluating and applying are separate steps: evaluate() gets only a table and the boxes, and
    // applyTo() then writes to the state. The table is named here directly, so this check does not
    // depend on the edition that is set.
    PlayerCodes::evaluate(PlayerCodes::morlaTable(), boxes("g1")).applyTo(st);
    QCOMPARE(st.PunkteFuerPlus, before.PunkteFuerPlus);
    QCOMPARE(st.Punkte, before.Punkte);
    QCOMPARE(st.Titel, before.Titel);
    // An ordinary name still yields a result object, one that reports nothing applied.
    QVERIFY(!PlayerCodes::evaluate(PlayerCodes::morlaTable(), boxes("Lena", "Berg")).applied());
}

void NamesRulesTest::tableParses()
{
    const Shortcuts::Table t = fixtureTable();
    QVERIFY2(t.problems.isEmpty(), qPrintable(t.problems.join(u'\n')));
    // The ten rows include the table's own wer and ich lines. As both are present, the parser adds
    // no built-in ones; compare tableProblemsAreNamed, where they are missing.
    QCOMPARE(t.rows.size(), 10);
    using K = Shortcuts::Row::Kind;
    QCOMPARE(t.rows[2].kind, K::Wer);
    QCOMPARE(t.rows[5].kind, K::Ich);
    QCOMPARE(t.rows[4].firstName, QStringLiteral("Jörg"));
    QCOMPARE(t.rows[4].familyName, QStringLiteral("Möhrenbeißer"));
    QCOMPARE(t.rows[3].buttonCaption, QStringLiteral("Pauls Knopf"));
    // A "+" in the last field asks for the personal button without giving a caption, whereas any
    // other text, as in row 3, is the caption itself.
    QVERIFY(t.rows[7].personalButton && t.rows[7].buttonCaption.isEmpty());
    QCOMPARE(t.rows[8].familyCode, QStringLiteral("#xx"));
    // An empty class field is valid and means that the row has no say about the class.
    QCOMPARE(t.rows[6].classRule.kind, Shortcuts::ClassRule::Kind::None);

    // The shipped sample reads without a problem.
    QFile sample(QFINDTESTDATA("../sample_data/Kuerzelliste.txt"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const Shortcuts::Table s = Shortcuts::parse(sample.readAll());
    QVERIFY2(s.problems.isEmpty(), qPrintable(s.problems.join(u'\n')));
    // A lower bound only, so the sample can gain rows without breaking the test.
    QVERIFY(s.rows.size() >= 8);
}

void NamesRulesTest::tableProblemsAreNamed()
{
    // Each of the first six lines has one fault: an unknown group, no family name, no class field,
    // a date without leading zeros, a 31st of June and no code. The blank seventh line is skipped
    // without a message, and the eighth is good.
    const QByteArray bytes = cp1252Lines(QStringLiteral("3;#a;;A;B;1a\n"
                                                        "1;#b;;Bea;;1a\n"
                                                        "1;#c;;C\n"
                                                        "2;#d;;Dora;Dach;1a|1.7.2000=2a\n"
                                                        "2;#e;;Emil;Eck;2a|31.06.2001=3a\n"
                                                        "1;;;Leer;Code;1a\n"
                                                        "\n"
                                                        "1;#ok;;Olga;Kern;1a|01.07.2000=2a\n"));
    const Shortcuts::Table t = Shortcuts::parse(bytes);
    QCOMPARE(t.problems.size(), 6);
    QVERIFY(t.problems[0].startsWith(QStringLiteral("Kuerzelliste.txt, Zeile 1: die Gruppe")));
    QVERIFY(t.problems[1].contains(QStringLiteral("Zeile 2: der Familienname fehlt")));
    QVERIFY(t.problems[4].contains(QStringLiteral("31.06.2001=3a")));
    // The good row stays, with the built-in tests after each group.
    QCOMPARE(t.rows.size(), 3);
    // Lines with a problem leave no row behind, not even a partial one. One good row plus the
    // built-in wer and ich make three.
    QCOMPARE(t.rows[0].firstCode, QStringLiteral("#ok"));
    QCOMPARE(t.rows[1].kind, Shortcuts::Row::Kind::Wer);
    QCOMPARE(t.rows[2].kind, Shortcuts::Row::Kind::Ich);

    // UTF-8 with a byte-order mark is read as UTF-8.
    const Shortcuts::Table u = Shortcuts::parse(QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("1;#ü;;Ümit;Öz;Lehrer\n").toUtf8());
    // Read as cp1252, the two UTF-8 bytes of "ü" would turn into two characters and the code would
    // not match. The mark itself must not end up in the first field either.
    QCOMPARE(u.rows[0].firstCode, QStringLiteral("#ü"));
    QCOMPARE(u.rows[0].familyName, QStringLiteral("Öz"));
}

void NamesRulesTest::tableWithoutFileHasBuiltInTestsOnly()
{
    TestWorld world;
    const Shortcuts::Table t = Shortcuts::load();
    // A missing file is no problem for the loader; the rows for wer and ich remain.
    QCOMPARE(t.rows.size(), 2);
    QVERIFY(t.problems.isEmpty());
    world.writeWorkFile(Shortcuts::fileName(), cp1252Lines(QString::fromUtf8(kTable)));
    // The second call must read the folder again, so load() may not keep its first result. The
    // count is ten and not twelve, because the file brings its own wer and ich.
    QCOMPARE(Shortcuts::load().rows.size(), 10);
}

// The codes and the shortcut file come from the running edition, not from a table of their own.
void NamesRulesTest::codesAndShortcutsAreTheEditions()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), cp1252Lines(QString::fromUtf8(kTable)));
    world.writeWorkFile(QStringLiteral("Andere.txt"), cp1252Lines(QStringLiteral("1;#x;;Xaver;Xandl;1a\n")));
    // Works on a copy of the edition. Both shortcut files exist in the folder, so only the file
    // name in the edition can decide which one load() reads.
    Edition other = morlaEdition();
    other.playerCodes = nullptr;
    other.shortcutFile = QStringLiteral("Andere.txt");
    setEdition(other);
    GameState& st = state();
    st.PunkteProRechnung = 7;
    NameBoxes guest = boxes("g1");
    // Without a code table the call changes nothing and returns false. Under the normal table a
    // guest code would have raised the 7 points to 10.
    QVERIFY(!PlayerCodes::Alle_Namen_richtig(st, guest));
    QCOMPARE(int(st.PunkteProRechnung), 7);
    const Shortcuts::Table t = Shortcuts::load();
    // One row from Andere.txt plus the two built-in ones.
    QCOMPARE(t.rows.size(), 3);
    QCOMPARE(t.rows[0].firstName, QStringLiteral("Xaver"));
    other.shortcutFile.clear();  // an edition without shortcuts: the built-in tests only
    setEdition(other);
    QCOMPARE(Shortcuts::load().rows.size(), 2);
}

void NamesRulesTest::schoolYearClass_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("klasse");
    QTest::newRow("base before the first cut-over") << "#aa" << QDate(1999, 9, 1) << "1a";
    // The date in the table is the last day of the old class. With 01.07.2000=2a, the 1st of July
    // still gives "1a" and the 2nd gives "2a". Testing both days guards against an off-by-one in
    // the comparison.
    QTest::newRow("cut-over day keeps the old class") << "#aa" << QDate(2000, 7, 1) << "1a";
    QTest::newRow("day after") << "#aa" << QDate(2000, 7, 2) << "2a";
    QTest::newRow("2001-07-01") << "#aa" << QDate(2001, 7, 1) << "2a";
    QTest::newRow("2001-07-02") << "#aa" << QDate(2001, 7, 2) << "3a";
    QTest::newRow("2003-07-01") << "#aa" << QDate(2003, 7, 1) << "4a";
    QTest::newRow("2003-07-02 for good") << "#aa" << QDate(2003, 7, 2) << "Ex-Schüler";
    // A fixed date instead of the real clock, so the result does not drift. It shows that the last
    // entry holds without an end.
    QTest::newRow("today") << "#aa" << QDate(2026, 12, 17) << "Ex-Schüler";
    QTest::newRow("1999 schedule on the day") << "#jm" << QDate(1999, 7, 1) << "4b";
    QTest::newRow("1999 schedule after") << "#jm" << QDate(1999, 7, 2) << "Ex-Schüler";
    QTest::newRow("fixed") << "#lb" << QDate(1990, 1, 1) << "Lehrer";
}

void NamesRulesTest::schoolYearClass()
{
    QFETCH(QString, code);
    QFETCH(QDate, today);
    // The temporary table lives for the whole loop because rows is a data member of it. Were rows
    // turned into a function returning a reference, the loop could run over a destroyed table.
    for (const Shortcuts::Row& row : fixtureTable().rows)
        if (row.firstCode == code) {
            QTEST(row.classRule.classOn(today), "klasse");
            return;
        }
    // Reached only if no row has the code. Without it a misspelled code in the data would pass
    // unchecked.
    QFAIL("code not in the table");
}

void NamesRulesTest::firstNameShortcuts_data()
{
    QTest::addColumn<NameBoxes>("before");
    QTest::addColumn<NameBoxes>("after");
    const auto add = [](const char* name, NameBoxes b, NameBoxes a) { QTest::newRow(name) << b << a; };
    add("group 1", boxes("#aa"), boxes("Anna", "Ast", "Ex-Schüler"));
    // Group 1 ignores what stands in the class box and replaces it. Group 2 demands an empty class
    // box, as the "#jm" row with "3b" shows.
    add("group 1 overwrites a typed class", boxes("#lb", "", "3b"), boxes("Lutz", "Bär", "Lehrer"));
    add("group 2", boxes("#jm"), boxes("Jörg", "Möhrenbeißer", "Ex-Schüler"));
    add("group 2 with a class stays", boxes("#jm", "", "3b"), boxes("#jm", "", "3b"));
    add("family name typed", boxes("#aa", "Ast"), boxes("#aa", "Ast"));
    add("other case", boxes("#AA"), boxes("#AA"));
    add("pasted blank", boxes("#aa "), boxes("#aa "));
    add("no class rule leaves the box", boxes("#kn"), boxes("Kai", "Nix", ""));
    // A row with a family code needs both codes typed. Without one, as in "#aa" with "Ast" above,
    // any text in the family box blocks the shortcut.
    add("pair-keyed", boxes("#tt", "#xx"), boxes("Toni", "Tüftler", "VS4"));
    add("pair-keyed needs its family code", boxes("#tt"), boxes("#tt"));
    add("pair-keyed needs an empty class", boxes("#tt", "#xx", "1a"), boxes("#tt", "#xx", "1a"));
    add("wer", boxes("wer"), boxes("Sello", "Kiesgrantler", ""));
    add("wer with a class", boxes("wer", "", "4a"), boxes("Sello", "Kiesgrantler", ""));
    add("wer with a family name", boxes("wer", "Meier"), boxes("wer", "Meier"));
    add("ich with a class", boxes("ich", "", "2a"), boxes("ich", "", "2a"));
    add("empty", boxes(""), boxes(""));
    add("upper-case letter", boxes("A"), boxes("A"));
    add("umlaut is no letter slot", boxes("ä"), boxes("ä"));
}

void NamesRulesTest::firstNameShortcuts()
{
    QFETCH(NameBoxes, before);
    QFETCH(NameBoxes, after);
    TestWorld world;
    // Slot files that must not be read for "A" or "ä".
    for (const char* f : {"VornameA.txt", "Vornameä.txt", "Vornamea.txt"}) world.writeWorkFile(QString::fromUtf8(f), "Falsch\r\n");
    const auto out = FirstNameShortcuts::expand(before, fixtureTable(), state(), QDate(2026, 12, 17));
    QCOMPARE(out.boxes, after);
    // Holds for these rows because each hit also changes the boxes. It is no general rule: a flag
    // reports writing, even when the text stays the same.
    QCOMPARE(out.firstWritten, !(before == after));
    QVERIFY(!out.showPersonalButton);
    // Ordinary shortcuts leave the points at 0. Rows with a personal button behave differently,
    // see personalRowShowsButton.
    QCOMPARE(int(state().PunkteProRechnung), 0);
}

void NamesRulesTest::personalRowShowsButton_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<NameBoxes>("after");
    QTest::addColumn<QString>("caption");  // empty: the button keeps its caption
    QTest::newRow("with caption") << "#pz" << boxes("Paul", "Zahl", "3") << "Pauls Knopf";
    QTest::newRow("without caption") << "#ue" << boxes("Ülkü", "Übermaß", "Eltern") << "";
}

void NamesRulesTest::personalRowShowsButton()
{
    QFETCH(QString, code);
    TestWorld world;
    // The day after the cut-over, so "#pz" must already give class "3" instead of "2".
    const auto out = FirstNameShortcuts::expand(boxes(code), fixtureTable(), state(), QDate(2000, 7, 2));
    QTEST(out.boxes, "after");
    QVERIFY(out.showPersonalButton);
    // The caption is optional. With none given the fallback is an empty string, which is what the
    // "#ue" row expects.
    QTEST(out.personalCaption.value_or(QString()), "caption");
    // A personal row also writes to the state: the points per sum become 2.
    QCOMPARE(int(state().PunkteProRechnung), 2);
}

void NamesRulesTest::ichBringsBackTheStatePlayer()
{
    TestWorld world;
    // Right after the start the shared names are empty: "ich" empties the boxes.
    auto out = FirstNameShortcuts::expand(boxes("ich"), fixtureTable(), state(), QDate(2026, 1, 1));
    QCOMPARE(out.boxes, boxes("", "", ""));
    // All three flags are set although the family and class boxes were empty before and after.
    // They say that a box was written, not that it differs.
    QVERIFY(out.firstWritten && out.familyWritten && out.classWritten);

    state().Vorname = QStringLiteral("Jürgen");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    out = FirstNameShortcuts::expand(boxes("ich"), fixtureTable(), state(), QDate(2026, 1, 1));
    QCOMPARE(out.boxes, boxes("Jürgen", "Schüler", "xy"));

    // A remembered code with an empty family name and class goes on to later rows.
    state().Vorname = QStringLiteral("#ich");
    state().Familienname.clear();
    state().Klasse.clear();
    out = FirstNameShortcuts::expand(boxes("ich"), fixtureTable(), state(), QDate(2026, 1, 1));
    // The rows are tried in one pass over the table. "ich" puts "#ich" into the box, and the
    // "#ich" row further down then finds its code with the other boxes empty. A row above "ich"
    // would no longer get its turn.
    QCOMPARE(out.boxes, boxes("Ich", "Selbst", "3c"));
}

void NamesRulesTest::letterRecall_data()
{
    QTest::addColumn<QByteArray>("vorname");   // file contents; "-" = no file
    QTest::addColumn<QByteArray>("famname");
    QTest::addColumn<QByteArray>("klasse");
    QTest::addColumn<NameBoxes>("after");
    QTest::addColumn<QString>("stateVorname");
    QTest::addColumn<QString>("stateKlasse");
    // The names are given as cp1252 bytes. A hex escape takes every hex digit that follows it, so
    // a letter from a to f directly after one would need a split string.
    QTest::newRow("whole slot") << QByteArray("J\xfcrgen\r\n") << QByteArray("Wei\xdf\r\n") << QByteArray("3b\r\n")
                                << boxes("Jürgen", "Weiß", "3b") << "Jürgen" << "3b";
    QTest::newRow("no first-name file") << QByteArray("-") << QByteArray("Wei\xdf\r\n") << QByteArray("3b\r\n")
                                        << boxes("a") << "alt" << "altK";
    // The files are read in the order first name, family name, class, and each value reaches the
    // state at once. When the second file is missing, the state already has "Eva", but the class
    // is still "altK" and the boxes keep "a".
    QTest::newRow("no family-name file") << QByteArray("Eva\r\n") << QByteArray("-") << QByteArray("3b\r\n")
                                         << boxes("a") << "Eva" << "altK";
    // An existing file without any content does not count as missing. The old state value "altK"
    // stays and is copied into the class box.
    QTest::newRow("zero-length class file") << QByteArray("Eva\r\n") << QByteArray("Berg\r\n") << QByteArray("")
                                            << boxes("Eva", "Berg", "altK") << "Eva" << "altK";
    QTest::newRow("comma ends the name") << QByteArray("Eva, Maria\r\n") << QByteArray("Berg\r\n") << QByteArray("1a\r\n")
                                         << boxes("Eva", "Berg", "1a") << "Eva" << "1a";
}

void NamesRulesTest::letterRecall()
{
    QFETCH(QByteArray, vorname);
    QFETCH(QByteArray, famname);
    QFETCH(QByteArray, klasse);
    TestWorld world;
    const QByteArray contents[] = {vorname, famname, klasse};
    // Same order as the contents above, since both arrays are walked with one index.
    const char* names[] = {"Vornamea.txt", "Famnamea.txt", "Klassea.txt"};
    for (int i = 0; i < 3; ++i)
        if (contents[i] != "-") world.writeWorkFile(QString::fromLatin1(names[i]), contents[i]);
    // Recognisable old values, so that a part which was not read can be told from one that was
    // read as empty.
    state().Vorname = QStringLiteral("alt");
    state().Klasse = QStringLiteral("altK");
    const auto out = FirstNameShortcuts::expand(boxes("a"), fixtureTable(), state(), QDate(2026, 1, 1));
    QTEST(out.boxes, "after");
    QTEST(state().Vorname, "stateVorname");
    QTEST(state().Klasse, "stateKlasse");
}

void NamesRulesTest::letterRecallChainsToLaterLetters()
{
    TestWorld world;
    // Slot b holds just the letter "d" with blank family and class lines. The boxes then look as
    // if "d" had been typed, and since d comes after b in the alphabet, the same call goes on to
    // slot d.
    world.writeWorkFile(QStringLiteral("Vornameb.txt"), "d\r\n");
    world.writeWorkFile(QStringLiteral("Famnameb.txt"), "\r\n");
    world.writeWorkFile(QStringLiteral("Klasseb.txt"), "\r\n");
    world.writeWorkFile(QStringLiteral("Vornamed.txt"), "Dora\r\n");
    world.writeWorkFile(QStringLiteral("Famnamed.txt"), "Dach\r\n");
    world.writeWorkFile(QStringLiteral("Klassed.txt"), "4c\r\n");
    world.writeWorkFile(QStringLiteral("Vornamee.txt"), "a\r\n");
    world.writeWorkFile(QStringLiteral("Famnamee.txt"), "\r\n");
    world.writeWorkFile(QStringLiteral("Klassee.txt"), "\r\n");
    world.writeWorkFile(QStringLiteral("Vornamea.txt"), "Anna\r\n");
    auto out = FirstNameShortcuts::expand(boxes("b"), fixtureTable(), state(), QDate(2026, 1, 1));
    QCOMPARE(out.boxes, boxes("Dora", "Dach", "4c"));
    // A stored earlier letter stays in the box.
    out = FirstNameShortcuts::expand(boxes("e"), fixtureTable(), state(), QDate(2026, 1, 1));
    // The state still holds "Dach" and "4c" from the call before. The empty boxes show that a
    // blank line overwrites the old value, unlike a file of zero length.
    QCOMPARE(out.boxes, boxes("a", "", ""));
}

void NamesRulesTest::teacherLogin_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<bool>("hashed");  // the code stored as a hash line, else as an older plain line
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<bool>("login");
    // Every case runs for both ways of storing the code, and the expected results do not depend on
    // which is used.
    for (bool hashed : {true, false}) {
        const char* kind = hashed ? "hash" : "plain";
        QTest::newRow(qPrintable(QStringLiteral("%1 ok").arg(kind))) << boxes("Lehrer", "Kugelbahn") << hashed << true << true;
        // Recognising the teacher and logging in are two questions. A typed class leaves the
        // recognition true but prevents the login.
        QTest::newRow(qPrintable(QStringLiteral("%1 class typed").arg(kind))) << boxes("Lehrer", "Kugelbahn", "1a") << hashed << true << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 other case").arg(kind))) << boxes("Lehrer", "kugelbahn") << hashed << false << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 lehrer").arg(kind))) << boxes("lehrer", "Kugelbahn") << hashed << false << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 empty code").arg(kind))) << boxes("Lehrer", "") << hashed << false << false;
    }
}

void NamesRulesTest::teacherLogin()
{
    QFETCH(NameBoxes, typed);
    QFETCH(bool, hashed);
    const QString stored = hashed ? AccessCode::hashLine(QStringLiteral("Kugelbahn")) : QStringLiteral("Kugelbahn");
    QTEST(TeacherLogin::recognised(typed, stored), "recognised");
    QTEST(TeacherLogin::loginCheck(typed, stored), "login");
    // Before the code has been read at start nobody logs in.
    QVERIFY(!TeacherLogin::recognised(typed, QString()));
    // Depends on the exact first name alone, not on the code, so the family box is already secret
    // while the code is still incomplete or wrong.
    QCOMPARE(TeacherLogin::familyBoxSecret(typed), typed.vorname == u"Lehrer");
}

void NamesRulesTest::teacherNeverStorable()
{
    const QString stored = AccessCode::hashLine(QStringLiteral("Kugelbahn"));
    // With the right code all three boxes are emptied, the class included.
    QCOMPARE(TeacherLogin::storable(boxes("Lehrer", "Kugelbahn", "1a"), stored), boxes("", "", ""));
    // With a wrong code only the family box is emptied, so a mistyped code such as this one, a
    // letter off, is not kept either.
    QCOMPARE(TeacherLogin::storable(boxes("Lehrer", "Kugelbahm", "1a"), stored), boxes("Lehrer", "", "1a"));
    // The same text as a pupil's family name is kept; the first name "Lehrer" makes the
    // difference.
    QCOMPARE(TeacherLogin::storable(boxes("Eva", "Kugelbahn", "1a"), stored), boxes("Eva", "Kugelbahn", "1a"));
}

// Supplies main() and runs the class. The moc file must be included after it because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(NamesRulesTest)
#include "test_names_rules.moc"
