// Tibo99's start-screen rules that decide values: the end-of-game comment with its range limit
// of 10 and its bands, the start-up values, and the 14 special player codes at their edges,
// with the two hidden codes as settings.
#include "common/rules/colour_text.h"
#include "common/rules/game_state.h"
#include "primary_edition/rules/primary_kommentar.h"
#include "primary_edition/rules/primary_player_codes.h"
#include "primary_edition/rules/primary_start_values.h"

#include <QtTest>

// Lets the table of player codes carry a NameBoxes value in a column, which QTest stores by its
// meta type. The macro has to stand outside any namespace and before the first
// addColumn<NameBoxes>().
Q_DECLARE_METATYPE(NameBoxes)

namespace {
// The arguments are first name, family name and class, in the order of the boxes. A box left out
// counts as empty, which decides the outcome for many codes.
NameBoxes boxes(const QString& v, const QString& f = {}, const QString& k = {}) { return NameBoxes{v, f, k}; }

// n smileys in groups of five, as the callers show them in the symbol font.
QString groups(int fives, const QString& rest = {})
{
    // One list entry for each full group, so groups(11, "JJJJ") stands for 11 * 5 + 4 = 59 points.
    // An empty rest adds no entry, otherwise join() would leave a blank at the end and the
    // comparison would fail.
    QStringList parts(fives, QStringLiteral("JJJJJ"));
    if (!rest.isEmpty()) parts.append(rest);
    return parts.join(u' ');
}

// Put into Kommentar before the rule runs. The rows named "stays" expect exactly this text back,
// so it must differ from everything the rule can write.
const QString kBefore = QStringLiteral("Kommentar des letzten Spiels");
}

// QTest runs each slot on its own and pairs a slot with the one of the same name plus "_data",
// whose rows it repeats. Renaming one of a pair means renaming the other.
class PrimaryStartRulesTest : public QObject {
    Q_OBJECT
private slots:
    void kommentar_data();
    void kommentar();
    void kommentarNeverHintsAtThePlus();
    void startValues();
    void playerCodes_data();
    void playerCodes();
    void hiddenCodesAreSettings();
};

// The rows stand on both sides of each limit they check (59 and 60, 69 and 70, 159 and 160, 269
// and 270), so a limit moved by one point makes a row fail.
void PrimaryStartRulesTest::kommentar_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("expected");
    const QString larger = QStringLiteral("Der Zahlenraum ist größer als 10!");
    // The parameters are not in column order: vorname comes last because it has a default, yet it
    // must be streamed before expected. Both are strings, so a swap here would still compile.
    const auto row = [](const char* name, int range, int points, const QString& expected, const char* vorname = "Lena") {
        QTest::newRow(name) << range << points << QString::fromUtf8(vorname) << expected;
    };
    // Ranges up to 10: smileys for 1 to 60 points, otherwise the comment stays as it was.
    row("10: 1", 10, 1, QStringLiteral("J"));
    row("10: 7", 10, 7, QStringLiteral("JJJJJ JJ"));
    row("10: 10", 10, 10, groups(2));
    // 60 divides into 12 groups of five without a rest, and it is the last score that gets smileys
    // in a small range. One point more leaves the old comment alone.
    row("10: 60", 10, 60, groups(12));
    row("10: 61 stays", 10, 61, kBefore);
    row("10: 300 stays", 10, 300, kBefore);
    row("10: 0 stays", 10, 0, kBefore);
    row("10: -3 stays", 10, -3, kBefore);
    // Range 0 is handled like the ranges up to 10, not as a special case.
    row("0: 5", 0, 5, groups(1));
    // Larger ranges: smileys up to 59, the bands from 60 on.
    row("11: 59", 11, 59, groups(11, QStringLiteral("JJJJ")));
    row("20: 59", 20, 59, groups(11, QStringLiteral("JJJJ")));
    row("20: 1", 20, 1, QStringLiteral("J"));
    // Zero and negative scores part company here: a range up to 10 keeps the old comment, a larger
    // one replaces it with the sentence about the range.
    row("20: 0", 20, 0, larger);
    row("20: -32768", 20, -32768, larger);
    // From here to 159 points the expected entries follow points / 10 + 2 in whole numbers: 60
    // gives 6 + 2 = k8, 69 still k8, 99 gives 9 + 2 = k11 and 159 gives 15 + 2 = k17, the last
    // entry filled.
    row("20: 60", 20, 60, QStringLiteral("k8"));
    row("20: 69", 20, 69, QStringLiteral("k8"));
    row("20: 70", 20, 70, QStringLiteral("k9"));
    row("100: 99", 100, 99, QStringLiteral("k11"));
    row("100: 100", 100, 100, QStringLiteral("k12"));
    row("1000: 150", 1000, 150, QStringLiteral("k17"));
    row("20: 159", 20, 159, QStringLiteral("k17"));
    // Past the last band a single smiley stands, whatever the score, until the sentence with the
    // first name takes over at 270.
    row("20: 160", 20, 160, QStringLiteral("J"));
    row("20: 269", 20, 269, QStringLiteral("J"));
    row("100: 270", 100, 270, QStringLiteral("Lena, du bist super! 270 Punkte!!!!"));
    // 32767 is the largest value a qint16 score can hold, so this row also shows that the number
    // is written out in full.
    row("110: 32767", 110, 32767, QStringLiteral("Lena, du bist super! 32767 Punkte!!!!"));
    // The name is put in front without a check, so an empty one leaves the sentence starting with
    // its comma.
    row("empty first name", 50, 300, QStringLiteral(", du bist super! 300 Punkte!!!!"), "");
    row("umlauts", 50, 280, QStringLiteral("Jürgen Weiß, du bist super! 280 Punkte!!!!"), "Jürgen Weiß");
}

void PrimaryStartRulesTest::kommentar()
{
    QFETCH(int, range);
    QFETCH(int, points);
    GameState s;
    // The entries are named after their index, so a failing row shows directly which entry the
    // rule picked. Entry 0 is left as it is.
    for (int i = 1; i <= 17; ++i) s.Kommentare[i] = QStringLiteral("k%1").arg(i);
    s.Kommentar = kBefore;
    // The game state holds 16-bit values while the columns are int. The rows must stay within
    // -32768 to 32767, or the cast would change the number under test.
    s.Zahlenraum = static_cast<qint16>(range);
    s.Punkte = static_cast<qint16>(points);
    QFETCH(QString, vorname);
    s.Vorname = vorname;
    // A threshold in the middle of the bands. No row expects a different kind of text on either
    // side of 90, so a rule that looked at the threshold would show up.
    s.PunkteFuerPlus = 90;
    PrimaryKommentar::Kommentar_bilden(s);
    QTEST(s.Kommentar, "expected");
}

// Whatever the league threshold, the comment says nothing about the Plus, and a name of 5,000
// characters outside Windows-1252 goes through whole.
void PrimaryStartRulesTest::kommentarNeverHintsAtThePlus()
{
    const QString longName = QString(2500, u'ß') + QString::fromUtf8("😀中");
    // The thresholds run from one that is reached at once to one that none of these scores reach,
    // and each is combined with scores from all the kinds of comment. Every combination gets a
    // fresh GameState, so no comment is carried over.
    for (int threshold : {0, 60, 270, 32767})
        for (int points : {-5, 0, 30, 60, 100, 159, 200, 270, 1000}) {
            GameState s;
            for (int i = 1; i <= 17; ++i) s.Kommentare[i] = QStringLiteral("k%1").arg(i);
            s.Zahlenraum = 100;
            s.Punkte = static_cast<qint16>(points);
            s.PunkteFuerPlus = static_cast<qint16>(threshold);
            s.Vorname = longName;
            PrimaryKommentar::Kommentar_bilden(s);
            // Neither the name nor the k-entries contain "Plus", so a hit can only come from the
            // rule's own text. The message is cut to 80 characters because the name alone would
            // flood the log.
            QVERIFY2(!s.Kommentar.contains(QStringLiteral("Plus")), qPrintable(s.Kommentar.left(80)));
            if (points >= 270) QVERIFY(s.Kommentar.startsWith(longName + QStringLiteral(", du bist super! ")));
        }
}

void PrimaryStartRulesTest::startValues()
{
    QCOMPARE(PrimaryStartValues::kCaption, QStringLiteral("Tibo99  Version vom 22.11.99"));

    // The colour table, one row per entry; the other entries are never read in this edition.
    const QList<QPair<int, QString>> farben = {
        {1, "&H80FFFF"},   {3, "8454016"},   {4, "49152"},     {5, "&HC0FFC0"},  {6, "&H8080FF"},
        {9, "&H80C0FF"},   {10, "&HC0C0FF"}, {11, "16761087"}, {12, "16744703"}, {13, "12640511"},
        {18, "&HFFC0C0"},  {19, "16777152"}, {20, "&HFFFF80"}, {21, "&HC0C0C0"},
    };
    GameState s;
    // Entry 14 is not in the list above. The loop below expects it empty, so apply() has to clear
    // entries without a colour and not just skip them.
    s.Farben[14] = QStringLiteral("vorher");
    PrimaryStartValues::apply(s);
    // All 21 entries are checked, not just the listed ones: without a match in farben the expected
    // text stays empty. The lookup function and the applied state are both held against it and so
    // cannot drift apart.
    for (int entry = 1; entry <= 21; ++entry) {
        QString expected;
        for (const auto& [e, text] : farben)
            if (e == entry) expected = text;
        QCOMPARE(PrimaryStartValues::farbe(entry), expected);
        QCOMPARE(s.Farben[entry], expected);
    }
    // The green list's decimal text is the same colour as "&H80FF80".
    const ColourValue green = parseColourText(s.Farben[3]);
    QCOMPARE(green.kind, ColourValue::Rgb);
    // 8454016 is 0x80 * 65536 + 0xFF * 256 + 0x80. Red and blue are equal, so the order of the
    // colour bytes makes no difference to this value.
    QCOMPARE(std::tuple(green.red, green.green, green.blue), std::tuple(0x80, 0xFF, 0x80));
    QCOMPARE(int(s.PunkteFuerPlus), 60);
    QCOMPARE(s.Liste, QStringLiteral("vssieger"));
    QCOMPARE(s.SoundBefehl, QStringLiteral("play"));

    QStringList order;
    // Name and interval are joined into one text per timer, so a single comparison covers the
    // names, the times and the order of the list.
    for (const auto& t : PrimaryStartValues::startupTimers()) order << QStringLiteral("%1 %2").arg(t.name).arg(t.intervalMs);
    QCOMPARE(order, QStringList({"TmrKommentareladen 20", "TmrSound 50", "TmrDateienLaden 1500", "TmrName 2000"}));
}

// The mode button has copied the boxes ("Schüler"/"xy" for empty ones) and set the mode's
// 7 points for 60 seconds; then the codes may override.
void PrimaryStartRulesTest::playerCodes_data()
{
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("box");  // the first-name box afterwards

    // Takes what the child typed, then the names, the class, the points per answer, the seconds
    // and the first-name box that must come out. Texts go through fromUtf8() because of the
    // umlauts.
    const auto add = [](const char* name, NameBoxes b, const char* v, const char* f, const char* k, int p, int s,
                        const char* box) {
        QTest::newRow(name) << b << QString::fromUtf8(v) << QString::fromUtf8(f) << QString::fromUtf8(k) << p << s
                            << QString::fromUtf8(box);
    };
    // The row for input that is no code: everything stays as the mode button left it. The 7
    // points, the 60 seconds and the two fill-in texts must match what playerCodes() sets up.
    const auto none = [](const char* name, NameBoxes b) {
        QTest::newRow(name) << b << b.vorname << (b.familienname.isEmpty() ? QStringLiteral("Schüler") : b.familienname)
                            << (b.klasse.isEmpty() ? QStringLiteral("xy") : b.klasse) << 7 << 60 << b.vorname;
    };
    //  rule 1: guests, 10 points, 20 s
    add("g7 with family and class", boxes("g7", "Meier", "2a"), "Gast 7", "Gastspieler", "guest", 10, 20, "Gast 7");
    add("g1", boxes("g1"), "Gast 1", "Gastspieler", "guest", 10, 20, "Gast 1");
    add("g15", boxes("g15"), "Gast 15", "Gastspieler", "guest", 10, 20, "Gast 15");
    add("g", boxes("g", "Meier"), "Gast", "Gastspieler", "guest", 10, 20, "Gast");
    // Just below the lowest guest number. Together with g16 it closes the range of 1 to 15.
    none("g0", boxes("g0"));
    none("g16", boxes("g16"));
    add("Gast with family", boxes("Gast", "Meier"), "Gast", "Gastspieler", "guest", 10, 20, "Gast");
    add("Gast 14 with family", boxes("Gast 14", "Meier"), "Gast 14", "Gastspieler", "guest", 10, 20, "Gast 14");
    // The written form behaves differently at its upper end: up to "Gast 14" a family name does no
    // harm, but "Gast 15" counts as a code only when the family box is empty.
    none("Gast 15 with family", boxes("Gast 15", "Meier"));
    add("Gast 15 alone", boxes("Gast 15"), "Gast 15", "Gastspieler", "guest", 10, 20, "Gast 15");
    none("Gast 16", boxes("Gast 16"));
    none("gast 1", boxes("gast 1"));
    //  rule 2: English guests, 15 points, 12 s
    add("guest", boxes("guest", "", "1a"), "guest", "Gastspieler", "guest", 15, 12, "guest");
    add("guest13 with family", boxes("guest13", "Meier"), "guest13", "Gastspieler", "guest", 15, 12, "guest13");
    // For the English guests the exception is number 14, and 15 accepts a family name again. The
    // two guest rules therefore cannot share one list of exceptions.
    none("guest14 with family", boxes("guest14", "Meier"));
    add("guest14 alone", boxes("guest14"), "guest14", "Gastspieler", "guest", 15, 12, "guest14");
    add("guest15 with family", boxes("guest15", "Meier"), "guest15", "Gastspieler", "guest", 15, 12, "guest15");
    none("guest16", boxes("guest16"));
    //  rule 3: "1" and the hidden codes
    add("1 with family and class", boxes("1", "Meier", "4b"), "Superstar", "Testschüler", "cheat", 30, 10, "1");
    add("hidden code 2 with family", boxes("fluxwimperhostbald", "Meier"), "Superstar", "Testschüler", "cheat", 30, 10,
        "fluxwimperhostbald");
    // The two hidden codes differ in one point: the first needs an empty family box, the second
    // works with any family name.
    none("hidden code 1 with family", boxes("quelbritzamsorpetu", "Meier"));
    add("hidden code 1 alone", boxes("quelbritzamsorpetu"), "Superstar", "Testschüler", "cheat", 30, 10,
        "quelbritzamsorpetu");
    //  rule 4
    add("sm with family", boxes("sm", "Meier"), "Rechenblitz", "Musterschüler", "cheat", 21, 15, "sm");
    add("kw", boxes("kw"), "Rechenblitz", "Musterschüler", "cheat", 21, 15, "kw");
    // "Kwabel" needs the family box empty although "sm" of the same rule does not. The condition
    // belongs to the single key, not to the rule.
    none("Kwabel with family", boxes("Kwabel", "Meier"));
    add("Kwabel alone", boxes("Kwabel"), "Rechenblitz", "Musterschüler", "cheat", 21, 15, "Kwabel");
    //  rules 5 to 9: family empty, the class not looked at
    add("s with class", boxes("s", "", "3a"), "Oida", "Schwindler", "cheat", 10, 30, "s");
    none("s with family", boxes("s", "Meier"));
    // Codes are compared with upper and lower case kept apart, so "S" is a pupil's name.
    none("S", boxes("S"));
    add("t", boxes("t"), "Test", "Testschüler", "test", 12, 20, "t");
    add("b", boxes("b", "", "2a"), "Virud", "Testschüler", "test", 15, 20, "b");
    none("b with family", boxes("b", "Meier"));
    add("e", boxes("e"), "Sello", "Kiesgruber", "cheat", 13, 10, "e");
    add("chef", boxes("chef"), "Chef", "Rechner", "cheat", 31, 10, "chef");
    none("Chef", boxes("Chef"));
    // The blank at the end counts. The typed text is not trimmed before it is compared.
    none("chef with a blank", boxes("chef "));
    //  rule 10: "vs" also needs an empty class box
    add("vs", boxes("vs"), "Kleiner", "Volksschüler", "cheat", 5, 90, "vs");
    none("vs with class", boxes("vs", "", "1a"));
    none("vs with family", boxes("vs", "Meier"));
    //  rules 11 to 14 keep the class
    add("hu with class", boxes("hu", "", "3b"), "Huppa", "Testschülerin", "3b", 14, 10, "hu");
    // The class "xy" comes from the mode button and not from the code, which shows that this rule
    // writes no class at all.
    add("hu without class", boxes("hu"), "Huppa", "Testschülerin", "xy", 14, 10, "hu");
    add("Tiboboy", boxes("Tiboboy"), "Tiboboy", "Testschüler", "xy", 30, 10, "Tiboboy");
    none("Tiboboy with family", boxes("Tiboboy", "Meier"));
    add("Sorn with class", boxes("Sorn", "", "2c"), "Sorn", "Testschüler", "2c", 50, 6, "Sorn");
    add("Wendo", boxes("Wendo"), "Wendo", "Testschüler", "xy", 60, 5, "Wendo");
    none("wendo", boxes("wendo"));
    //  Morla99's own codes are no codes here.
    none("m", boxes("m"));
    none("Morla", boxes("Morla"));
    none("virud", boxes("virud"));
    //  Pupils and bad input.
    none("pupil", boxes("Jürgen", "Weiß", "3b"));
    none("5000 characters", boxes(QString(5000, u'g'), QString(5000, u'ß'), QString(5000, u'1')));
    // The first name begins like the code g1. It stays a name because the whole text has to match.
    none("outside Windows-1252", boxes(QString::fromUtf8("g1😀"), QString::fromUtf8("中"), QString::fromUtf8("€")));
}

void PrimaryStartRulesTest::playerCodes()
{
    QFETCH(NameBoxes, typed);
    GameState st;
    st.Vorname = typed.vorname;
    st.Familienname = typed.familienname.isEmpty() ? QStringLiteral("Schüler") : typed.familienname;
    st.Klasse = typed.klasse.isEmpty() ? QStringLiteral("xy") : typed.klasse;
    st.PunkteProRechnung = 7;
    st.Spieldauer = 60;
    st.PunkteFuerPlus = 90;
    // The rule may rewrite the boxes it is given, so it works on a copy. The typed values are
    // needed afterwards for the comparisons.
    NameBoxes after = typed;
    const bool boxRewritten =
        PrimaryPlayerCodes::Alle_Namen_richtig(st, after, PrimaryPlayerCodes::defaultHiddenCodes());
    QTEST(st.Vorname, "vorname");
    QTEST(st.Familienname, "familienname");
    QTEST(st.Klasse, "klasse");
    QTEST(int(st.PunkteProRechnung), "points");
    QTEST(int(st.Spieldauer), "seconds");
    QTEST(after.vorname, "box");
    // The return value has to be true exactly when the first-name box has changed: "g7" becomes
    // "Gast 7" and gives true, while "Gast" stays as typed and gives false although the code took
    // effect.
    QCOMPARE(boxRewritten, after.vorname != typed.vorname);
    QCOMPARE(after.familienname, typed.familienname);
    QCOMPARE(after.klasse, typed.klasse);
    // A code changes points and seconds but leaves the threshold for the Plus alone.
    QCOMPARE(int(st.PunkteFuerPlus), 90);
}

void PrimaryStartRulesTest::hiddenCodesAreSettings()
{
    using namespace PrimaryPlayerCodes;
    QCOMPARE(table(defaultHiddenCodes()).size(), 14);

    // A school's own codes replace the defaults; the first still needs an empty family name.
    const auto alle = strategy(HiddenCodes{QStringLiteral("Zauberwort"), QStringLiteral("Hokuspokus")});
    // Plays one input through the strategy and returns the first name, which is enough to see
    // whether a code matched. The boxes come by value because the strategy may change them.
    const auto run = [&alle](NameBoxes b) {
        GameState st;
        st.Vorname = b.vorname;
        st.Familienname = b.familienname.isEmpty() ? QStringLiteral("Schüler") : b.familienname;
        alle(st, b);
        return st.Vorname;
    };
    QCOMPARE(run(boxes("Zauberwort")), QStringLiteral("Superstar"));
    QCOMPARE(run(boxes("Zauberwort", "Meier")), QStringLiteral("Zauberwort"));
    QCOMPARE(run(boxes("Hokuspokus", "Meier")), QStringLiteral("Superstar"));
    // Once a school has set its own codes, the default ones are plain names and come back
    // unchanged.
    QCOMPARE(run(boxes("quelbritzamsorpetu")), QStringLiteral("quelbritzamsorpetu"));
    QCOMPARE(run(boxes("fluxwimperhostbald")), QStringLiteral("fluxwimperhostbald"));
    QCOMPARE(run(boxes("1")), QStringLiteral("Superstar"));

    // An empty setting switches its code off; "1" stays.
    const QList<PlayerCodes::Row> without = table(HiddenCodes{});
    // The row stays in the table when both hidden codes are off, it merely has fewer keys. So rule
    // 3 keeps index 2, which the next two lines rely on.
    QCOMPARE(without.size(), 14);
    QCOMPARE(without[2].keys.size(), 1);
    QCOMPARE(without[2].keys[0].vorname, QStringLiteral("1"));
}

// The test class is defined in this .cpp, so its moc output has to be included after it. Without
// that the Q_OBJECT parts are missing at link time.
QTEST_MAIN(PrimaryStartRulesTest)
#include "test_primary_start_rules.moc"
