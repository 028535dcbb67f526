// The shared building blocks: settings files, numbers as shown and typed, colour texts,
// comments, league thresholds, the access code and the manual clock with its timers.
#include "common/rules/access_code.h"
#include "common/rules/colour_text.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/rules/league.h"
#include "common/rules/number_text.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"
#include "common/rules/timer.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QtTest>
#include <cmath>

// Checks the small shared rules one by one, each slot on its own through the same free functions
// and types that the screens use. Qt Test calls the private slots in turn; where a slot has a
// partner ending in _data, that partner fills a table first and the slot then runs once per row,
// fetching its columns by name. Tests that touch files, the game state or timers begin with a
// TestWorld, which gives them a work folder and a clock moved by hand. The rules for comments take
// their input from the shared state() and leave their result there, so those tests set the fields
// they depend on before the call.
class CommonRulesTest : public QObject {
    Q_OBJECT
private slots:
    void settingsRead_data();
    void settingsRead();
    void settingsReadMissingAndEmptyKeepTarget();
    void settingsWriteIsWindows1252WithCrLf();
    void settingsWriteKeepsToTheCodePage_data();
    void settingsWriteKeepsToTheCodePage();
    void settingsWriteReadsBackEveryCharacterOrOneQuestionMark();
    void settingsWriteToReadOnlyFolderFails();
    void germanNumber_data();
    void germanNumber();
    void leadingNumber_data();
    void leadingNumber();
    void colourText_data();
    void colourText();
    void kommentarBands_data();
    void kommentarBands();
    void kommentarSmallRangeKeepsPrevious();
    void kommentarLoadingStopsAtFirstMissingFile();
    void leagueThresholds();
    void accessCodeHashAndLegacy();
    void timersFireInOrderAndHold();
};

// The rows fix the reading rule: only the first line counts, leading blanks go, and an unquoted
// item ends at its first comma, so "   Ordner,mit Komma" gives "Ordner". Bytes are taken as
// Windows-1252 unless a UTF-8 byte-order mark comes first; the mark itself must not end up in the
// value.
void CommonRulesTest::settingsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QByteArray("C:\\daten\\\r\n") << QStringLiteral("C:\\daten\\");
    QTest::newRow("leading blanks, comma ends") << QByteArray("   Ordner,mit Komma\r\n") << QStringLiteral("Ordner");
    QTest::newRow("quoted keeps comma") << QByteArray("\"a, b\"\r\n") << QStringLiteral("a, b");
    QTest::newRow("umlauts cp1252") << QByteArray("J\xfcrgen \xdf\r\n") << QStringLiteral("Jürgen ß");
    QTest::newRow("only first line") << QByteArray("eins\r\nzwei\r\n") << QStringLiteral("eins");
    QTest::newRow("no line end") << QByteArray("ohne") << QStringLiteral("ohne");
    // An empty item before a comma is still a value: the target is overwritten with an empty text.
    // That differs from a file of zero bytes, which leaves the target alone.
    QTest::newRow("empty first item") << QByteArray(",x\r\n") << QString();
    QTest::newRow("utf-8 after a byte-order mark") << QByteArray("\xEF\xBB\xBFJ\xC3\xBCrgen \xE2\x82\xAC\r\n")
                                                  << QStringLiteral("Jürgen €");
    QTest::newRow("byte-order mark before a folder") << QByteArray("\xEF\xBB\xBF\\\\server\\Mathe\r\n")
                                                    << QStringLiteral("\\\\server\\Mathe");
    QTest::newRow("byte-order mark before a code line") << QByteArray("\xEF\xBB\xBFPBKDF2-SHA256$1$00$ff\r\n")
                                                       << QStringLiteral("PBKDF2-SHA256$1$00$ff");
}

void CommonRulesTest::settingsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("x.txt"), bytes);
    // The target starts with a text that no row expects, so a read that reports Value without
    // storing anything fails, even in the row with the empty item.
    QString target = QStringLiteral("alt");
    QCOMPARE(SettingsFile::read(world.workFile(QStringLiteral("x.txt")), target), SettingsFile::ReadResult::Value);
    QCOMPARE(target, expected);
}

// Callers can put a default into the target before reading: Missing and Empty are told apart by
// the result, but neither touches the target.
void CommonRulesTest::settingsReadMissingAndEmptyKeepTarget()
{
    TestWorld world;
    QString target = QStringLiteral("alt");
    QCOMPARE(SettingsFile::read(world.workFile(QStringLiteral("fehlt.txt")), target), SettingsFile::ReadResult::Missing);
    QCOMPARE(target, QStringLiteral("alt"));
    world.writeWorkFile(QStringLiteral("leer.txt"), {});
    QCOMPARE(SettingsFile::read(world.workFile(QStringLiteral("leer.txt")), target), SettingsFile::ReadResult::Empty);
    QCOMPARE(target, QStringLiteral("alt"));
    // A huge garbage file is read without trouble.
    world.writeWorkFile(QStringLiteral("gross.txt"), QByteArray(5'000'000, 'x'));
    // Five million bytes without a line end or comma. Only the result is checked here, not the
    // text that was read.
    QCOMPARE(SettingsFile::read(world.workFile(QStringLiteral("gross.txt")), target), SettingsFile::ReadResult::Value);
}

void CommonRulesTest::settingsWriteIsWindows1252WithCrLf()
{
    TestWorld world;
    QVERIFY(SettingsFile::write(world.workFile(QStringLiteral("Vorname1.txt")), QStringLiteral("Jörg €")));
    // In Windows-1252 ö is the byte F6 and € is 80, so each takes one byte where UTF-8 would need
    // two and three.
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname1.txt")), QByteArray("J\xf6rg \x80\r\n"));
    QVERIFY(SettingsFile::write(world.workFile(QStringLiteral("leer.txt")), QString()));
    // An empty value still writes the line end, so the file has two bytes and not zero.
    QCOMPARE(world.readWorkFile(QStringLiteral("leer.txt")), QByteArray("\r\n"));
}

void CommonRulesTest::settingsWriteKeepsToTheCodePage_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("typographic quotes") << QStringLiteral("\u201EJa\u201C \u2019") << QByteArray("\x84Ja\x93 \x92");
    // Bytes 80 to 9F stand for printable characters in the code page, for example 80 for €.
    // Copying U+0080 straight through would read back as €, so such controls become question
    // marks.
    QTest::newRow("C1 controls are not the code page's bytes") << QStringLiteral("a\u0080b\u0092c\u009F") << QByteArray("a?b?c?");
    QTest::newRow("unassigned C1 too") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << QByteArray("?????");
    // This character takes two UTF-16 units in a QString. Replacing unit by unit would give two
    // question marks; the pair has to be treated as one character.
    QTest::newRow("outside the BMP: one question mark") << QString::fromUtf8("Tim \xF0\x9F\x98\x80!") << QByteArray("Tim ?!");
    QTest::newRow("two outside the BMP") << QString::fromUtf8("\xF0\x9D\x84\x9E\xF0\x9F\x98\x80") << QByteArray("??");
    // A high surrogate without its partner becomes one question mark and must not swallow the x
    // behind it.
    QTest::newRow("a lone half") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x");
    QTest::newRow("not in the code page") << QStringLiteral("\u03C0\u4E2D") << QByteArray("??");
}

void CommonRulesTest::settingsWriteKeepsToTheCodePage()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    TestWorld world;
    QVERIFY(SettingsFile::write(world.workFile(QStringLiteral("x.txt")), value));
    QCOMPARE(world.readWorkFile(QStringLiteral("x.txt")), bytes + "\r\n");
}

// What is written reads back as itself, or as one '?' when the code page cannot hold it.
void CommonRulesTest::settingsWriteReadsBackEveryCharacterOrOneQuestionMark()
{
    int heldByTheCodePage = 0;
    // Starts after the blank, because the reader drops leading blanks and a lone one could not
    // come back. The upper end takes in the first plane beyond the BMP, so surrogate pairs are
    // tried too.
    for (char32_t c = 0x21; c < 0x20000; ++c) {
        if (c == u',' || c == u'"' || (c >= 0xD800 && c <= 0xDFFF)) continue;  // the item rule's own characters, halves
        const QString value = QChar::requiresSurrogates(c) ? QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c))
                                                           : QString(QChar(char16_t(c)));
        // The round trip runs in memory through the two conversions and the item rule, without a
        // file for each of the many characters.
        const QString back = SettingsFile::firstItem(SettingsFile::fromWindows1252(SettingsFile::toWindows1252(value)));
        // The question mark itself lands here, as it reads back unchanged, and counts as held.
        if (back == value) ++heldByTheCodePage;
        else if (back != QStringLiteral("?")) QFAIL(qPrintable(QStringLiteral("U+%1 reads back as %2").arg(quint32(c), 4, 16, QChar(u'0')).arg(back)));
    }
    // The 93 are the 95 codes from 0x21 to 0x7F less the skipped comma and quotation mark. The 27
    // are the 32 codes from 0x80 to 0x9F less the five unassigned ones, which makes 216 in all.
    QCOMPARE(heldByTheCodePage, 93 + 96 + 27);  // ASCII from '!', Latin-1 from U+00A0, the 27 others of 0x80..0x9F
}

void CommonRulesTest::settingsWriteToReadOnlyFolderFails()
{
    if (geteuid() == 0) QSKIP("root ignores write protection");
    TestWorld world;
    world.writeWorkFile(QStringLiteral("pfad.txt"), "alt\r\n");
    // Only the folder loses its write permission; the file keeps its own. Unix would still let a
    // writable file be overwritten in place, so the expected failure relies on write needing to
    // create or replace an entry in the folder.
    QFile::setPermissions(world.workDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QVERIFY(!SettingsFile::write(world.workFile(QStringLiteral("pfad.txt")), QStringLiteral("neu")));
    QFile::setPermissions(world.workDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A failed write must leave the old content whole, neither cut short nor half replaced.
    QCOMPARE(world.readWorkFile(QStringLiteral("pfad.txt")), QByteArray("alt\r\n"));
}

void CommonRulesTest::germanNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 7.0 << "7";
    QTest::newRow("comma") << 37.5 << "37,5";
    QTest::newRow("small") << 0.0001 << "0,0001";
    // As a double this sum is 0.30000000000000004, so the text has to be rounded to fewer digits
    // than the type can tell apart.
    QTest::newRow("noise") << (0.1 + 0.2) << "0,3";
    QTest::newRow("negative") << -2.25 << "-2,25";
    QTest::newRow("large, no exponent") << 1e15 << "1000000000000000";
    QTest::newRow("zero") << 0.0 << "0";
    // Minus zero compares equal to zero but carries a sign bit, which must not show up as "-0".
    QTest::newRow("minus zero") << -0.0 << "0";
}

void CommonRulesTest::germanNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The leading colons are needed: inside the class the slot of the same name hides the free
    // function.
    QCOMPARE(::germanNumber(value), text);
}

// The number is read from the front, as far as it goes, and the rest is ignored. Only the given
// separator continues it, so "37,5" is 37 with a point and 37.5 with a comma. Without any digit
// there is no value, which is not the same as 0.
void CommonRulesTest::leadingNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << "." << true << 42.0;
    QTest::newRow("blanks and sign") << "  -7" << "." << true << -7.0;
    QTest::newRow("stops at letter") << "12abc" << "." << true << 12.0;
    QTest::newRow("blank inside stops") << "1 2" << "." << true << 1.0;
    QTest::newRow("point") << "2.5" << "." << true << 2.5;
    QTest::newRow("comma where point is wanted") << "37,5" << "." << true << 37.0;
    QTest::newRow("comma quiz") << "37,5" << "," << true << 37.5;
    QTest::newRow("point in comma quiz") << "37.5" << "," << true << 37.0;
    QTest::newRow("exponent") << "1e3" << "." << true << 1000.0;
    QTest::newRow("letters") << "abc" << "." << false << 0.0;
    QTest::newRow("sign alone") << "-" << "." << false << 0.0;
    QTest::newRow("empty") << "" << "." << false << 0.0;
    // Beyond the range of a double, about 1.8e308, the result is no value instead of infinity. The
    // next row reaches the same limit with plain digits and no exponent.
    QTest::newRow("too large") << "1e999" << "." << false << 0.0;
    QTest::newRow("hundreds of digits") << QString(400, u'9') << "." << false << 0.0;
}

void CommonRulesTest::leadingNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, separator);
    QFETCH(bool, hasValue);
    QFETCH(double, value);
    const auto read = readLeadingNumber(typed, separator.at(0));
    QCOMPARE(read.has_value(), hasValue);
    // The value column is only a filler in rows without a value, and reading an empty optional
    // would be undefined.
    if (hasValue) QCOMPARE(*read, value);
}

void CommonRulesTest::colourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    // The hex digits run blue, green, red: FF is blue, the two 80 are green and red. The decimal
    // 49152 in the next row is hex C000, hence green C0.
    QTest::newRow("hex bgr") << "&HFF8080" << int(ColourValue::Rgb) << 0x80 << 0x80 << 0xFF;
    QTest::newRow("decimal green") << "49152" << int(ColourValue::Rgb) << 0 << 0xC0 << 0;
    QTest::newRow("system") << "&H80000012" << int(ColourValue::System) << 0 << 0 << 0;
    QTest::newRow("garbage") << "blau" << int(ColourValue::WindowDefault) << 0 << 0 << 0;
}

void CommonRulesTest::colourText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    const ColourValue c = parseColourText(text);
    QCOMPARE(int(c.kind), kind);
    // Only a real colour has channels to compare; the zeros in the other rows are fillers.
    if (c.kind == ColourValue::Rgb) {
        QTEST(c.red, "r");
        QTEST(c.green, "g");
        QTEST(c.blue, "b");
    }
}

// Ranges 10 and 90 get one J per point, with a blank after each five. Ranges 91 and 100 get texts
// chosen by score, so the row with 91 marks the border. Below the threshold the text names the
// points needed; at or above it the hint is added, as 60 points with a threshold of 60 show.
void CommonRulesTest::kommentarBands_data()
{
    const QString hint = QStringLiteral(" (Klicke auf die orange Schaltfläche, um dich einzutragen und dir ein Plus zu verdienen!)");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("plus");
    QTest::addColumn<QString>("expected");
    QTest::newRow("small 1") << 90 << 1 << 60 << "J";
    QTest::newRow("small 6") << 10 << 6 << 60 << "JJJJJ J";
    QTest::newRow("159 over threshold") << 100 << 159 << 150 << defaultKommentar(17) + hint;
    QTest::newRow("100 below threshold") << 100 << 100 << 120
                                         << "(Du brauchst aber mindestens 120 Punkte, um ein Plus zu bekommen!) ";
    QTest::newRow("-1") << 91 << -1 << 60 << "(Du brauchst aber mindestens 60 Punkte, um ein Plus zu bekommen!) ";
    QTest::newRow("200") << 100 << 200 << 90 << "J" + hint;
    QTest::newRow("300") << 100 << 300 << 270 << "Anna, du bist super! 300 Punkte!!!!" + hint;
    QTest::newRow("60 exactly") << 100 << 60 << 60 << defaultKommentar(8) + hint;
}

void CommonRulesTest::kommentarBands()
{
    QFETCH(int, range);
    QFETCH(int, punkte);
    QFETCH(int, plus);
    QFETCH(QString, expected);
    TestWorld world;
    // No comment files are written in this test, so the expected texts are the built-in defaults.
    loadKommentare();
    state().Zahlenraum = range;
    state().Punkte = punkte;
    state().PunkteFuerPlus = plus;
    state().Vorname = QStringLiteral("Anna");
    Kommentar_bilden();
    QCOMPARE(state().Kommentar, expected);
}

void CommonRulesTest::kommentarSmallRangeKeepsPrevious()
{
    TestWorld world;
    state().Zahlenraum = 10;
    state().Kommentar = QStringLiteral("vorher");
    // Scores just outside 1 to 60, or negative, leave the earlier comment standing in a small
    // range; it is not cleared.
    for (int p : {0, -3, 61}) {
        state().Punkte = p;
        Kommentar_bilden();
        QCOMPARE(state().Kommentar, QStringLiteral("vorher"));
    }
    state().Punkte = 60;
    Kommentar_bilden();
    // Sixty letters in twelve groups of five need eleven blanks between them: 60 + 11 = 71.
    QCOMPARE(state().Kommentar.size(), 71);
}

// A missing file ends the loading, so files 6 to 17 are ignored although they exist. An empty file
// only falls back to its own default, and loading goes on with the next one.
void CommonRulesTest::kommentarLoadingStopsAtFirstMissingFile()
{
    TestWorld world;
    for (int i = 1; i <= 17; ++i)
        if (i != 5) world.writeWorkFile(QStringLiteral("k%1.txt").arg(i, 2, 10, QChar(u'0')), "Datei " + QByteArray::number(i) + "\r\n");
    world.writeWorkFile(QStringLiteral("k03.txt"), "");
    loadKommentare();
    QCOMPARE(state().Kommentare[1], QStringLiteral("Datei 1"));
    QCOMPARE(state().Kommentare[3], defaultKommentar(3));  // empty file: default
    QCOMPARE(state().Kommentare[4], QStringLiteral("Datei 4"));
    for (int i = 5; i <= 17; ++i) QCOMPARE(state().Kommentare[i], defaultKommentar(i));
}

void CommonRulesTest::leagueThresholds()
{
    // The pairs sit on both sides of a step: 5 and 6 rows, 41 and 42 rows. They fit 60 plus 30 for
    // each full six rows, for example 41 / 6 = 6 and 60 + 180 = 240, with 270 as the ceiling.
    const QList<QPair<int, int>> cases{{0, 60}, {5, 60}, {6, 90}, {41, 240}, {42, 270}, {1000, 270}};
    for (const auto& [rows, threshold] : cases) QCOMPARE(leagueThreshold(rows), threshold);
}

void CommonRulesTest::accessCodeHashAndLegacy()
{
    const QString line = AccessCode::hashLine(QStringLiteral("Geheim1"));
    QVERIFY(AccessCode::isHashLine(line));
    QVERIFY(!line.contains(QStringLiteral("Geheim1")));
    QVERIFY(!line.contains(u','));  // the settings reader stops at a comma
    QVERIFY(AccessCode::matches(line, QStringLiteral("Geheim1")));
    QVERIFY(!AccessCode::matches(line, QStringLiteral("geheim1")));
    // A stored text that is not a hash line is compared as it stands, with upper and lower case
    // kept apart.
    QVERIFY(AccessCode::matches(QStringLiteral("Alt"), QStringLiteral("Alt")));
    QVERIFY(!AccessCode::matches(QStringLiteral("Alt"), QStringLiteral("alt")));
    // Two empty texts are equal but must not count as a match.
    QVERIFY(!AccessCode::matches(QString(), QString()));
    QCOMPARE(AccessCode::builtInDefault(), QStringLiteral("Kugelbahn"));
}

void CommonRulesTest::timersFireInOrderAndHold()
{
    TestWorld world;
    QStringList log;
    // Only the address of this variable matters: it is the key by which holdOwner finds the timers
    // to hold.
    int owner = 0;
    Timer a(&owner, 20, [&] { log << "a"; });
    Timer b(nullptr, 50, [&] { log << "b"; });
    // Built without an action, because its action has to switch off c itself and is set once c
    // exists. The first action of a is replaced below for the same purpose.
    Timer c(nullptr, 1000, {});
    c.setOnTick([&] {
        log << "c";
        c.setEnabled(false);
    });
    a.setOnTick([&] {
        log << "a";
        a.setEnabled(false);
    });
    a.setEnabled(true);
    b.setEnabled(true);
    c.setEnabled(true);
    world.advance(100);
    // Timer a fires at 20 and switches itself off, while b repeats at 50 and 100.
    QCOMPARE(log, (QStringList{"a", "b", "b"}));
    Timer::holdOwner(&owner, true);
    // Switching a on while its owner is held must not make it fire, even though 100 is five times
    // its interval.
    a.setEnabled(true);
    world.advance(100);
    // The first three entries were checked above, so only what was logged since then counts.
    QVERIFY(!log.mid(3).contains("a"));
    Timer::holdOwner(&owner, false);
    world.advance(20);
    QVERIFY(log.mid(3).contains("a"));
    world.advance(2000);
    // The clock now stands at 2220, enough for c to fire at 1000 and 2000. One entry shows that a
    // timer can stop itself from within its own action.
    QCOMPARE(log.count("c"), 1);
}

// Supplies main. The moc include after it is needed because the Q_OBJECT class is declared in a
// source file, and it has to follow the class.
QTEST_MAIN(CommonRulesTest)
#include "test_common_rules.moc"
