// Name slots on disk: file names, Windows-1252 bytes with CR LF, the taken and free rule,
// refused saves and F1, the teacher emptying a slot, the access code never stored, a save that
// fails part-way leaving the old slot whole, and a working folder that cannot be written.
#include "common/rules/access_code.h"
#include "programs/editions/editions.h"
#include "common/rules/paths.h"
#include "start_screen/rules/name_slots.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QtTest>
#include <unistd.h>

namespace {
// Family name and class default to empty, so boxes("Eva") stands for a first name typed alone.
NameBoxes boxes(const QString& v, const QString& f = {}, const QString& k = {}) { return NameBoxes{v, f, k}; }

// Joins the three raw files in the order first name, family name, class, with '|' between them, so
// one comparison covers names, order and line ends. A slot holding Eva and Berg without a class
// reads "Eva\r\n|Berg\r\n|\r\n".
QByteArray slotBytes(const TestWorld& w, const QString& key)
{
    return w.readWorkFile(QStringLiteral("Vorname") + key + ".txt") + '|' +
           w.readWorkFile(QStringLiteral("Famname") + key + ".txt") + '|' +
           w.readWorkFile(QStringLiteral("Klasse") + key + ".txt");
}

// Puts the bytes down without going through NameSlots. The caller supplies the CR LF itself and
// can therefore also set up states such as a zero-length file.
void writeSlot(const TestWorld& w, const QString& key, const QByteArray& v, const QByteArray& f, const QByteArray& k)
{
    w.writeWorkFile(QStringLiteral("Vorname") + key + ".txt", v);
    w.writeWorkFile(QStringLiteral("Famname") + key + ".txt", f);
    w.writeWorkFile(QStringLiteral("Klasse") + key + ".txt", k);
}
}

// Each test function builds its own TestWorld before it touches the disk, then works on the one
// GameState that state() returns. A slot function named _data supplies the rows for the test of
// the same name; QFETCH picks the columns up by their names, so the two have to agree.
class NamesSlotsTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void savedBytes_data();
    void savedBytes();
    void primaryEditionPrefixes();
    void readStopsAtTheFirstMissingFile();
    void takenSlotIsRefusedAndF1RestoresThenClears();
    void twoRefusedSavesRememberTheHints();
    void freeSlotRules();
    void teacherEmptiesASlot();
    void accessCodeNeverStored();
    void failedSaveLeavesTheOldSlotWhole();
    void unwritableFolderIsSilent();
    void recallAndLastPlayer();
};

void NamesSlotsTest::keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    for (const char* k : {"1", "2", "5", "8", "a", "t", "z"}) QTest::newRow(k) << QString(k) << true;
    // "ä" and "ß" are two bytes in the source but one character after fromUtf8, so they are
    // refused as letters and not for their length. The empty key needs a row name of its own.
    for (const char* k : {"", "0", "A", "T", "ab", "12", "ä", "ß", "/", ".", "-"}) QTest::newRow(k[0] ? k : "empty") << QString::fromUtf8(k) << false;
}

void NamesSlotsTest::keys()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    TestWorld world;
    QCOMPARE(NameSlots::isKey(key), valid);
    // The empty third argument means that no access code is known. The return value has to agree
    // with isKey: a bad key is turned down by write itself, not just by its callers.
    QCOMPARE(NameSlots::write(key, boxes("Eva"), {}), valid);
    // A good key gives exactly three files; a bad one must leave the folder empty.
    QCOMPARE(QDir(world.workDir()).entryList(QDir::Files).size(), valid ? 3 : 0);
    // The && keeps key[0] from being evaluated for the empty key. Digits are good keys but have no
    // letter key: "5" is valid and still gives no value here.
    QCOMPARE(NameSlots::letterKey(key).has_value(), valid && key[0].isLetter());
}

void NamesSlotsTest::savedBytes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<QByteArray>("bytes");
    // One byte per character: ü becomes FC and ß becomes DF, where UTF-8 would need two bytes
    // each.
    QTest::newRow("Ctrl+T lower-case t") << "t" << boxes("Jürgen", "Weiß", "3b") << QByteArray("J\xfcrgen\r\n|Wei\xdf\r\n|3b\r\n");
    // The literal is cut after \xc7 and \xdf because a hex escape swallows every hex digit that
    // follows; without the cut the "e" would become part of the escape.
    QTest::newRow("Ctrl+F5") << "5" << boxes("Öykü", "Çelik-Straße", "Ex-Schüler")
                             << QByteArray("\xd6yk\xfc\r\n|\xc7" "elik-Stra\xdf" "e\r\n|Ex-Sch\xfcler\r\n");
    // ë is EB and the euro sign is 80 in Windows-1252. Ł has no place there and is stored as '?',
    // so this row cannot come back as it was typed.
    QTest::newRow("outside the code page") << "b" << boxes(QString::fromUtf8("Zoë€Ł"), "", "")
                                           << QByteArray("Zo\xeb\x80?\r\n|\r\n|\r\n");
    // Empty boxes still write three files, each holding a bare line end.
    QTest::newRow("all empty") << "c" << boxes("", "", "") << QByteArray("\r\n|\r\n|\r\n");
    QTest::newRow("comma stored whole") << "d" << boxes("Eva, Maria", "Berg", "") << QByteArray("Eva, Maria\r\n|Berg\r\n|\r\n");
    // 5000 times ß must give 5000 bytes plus CR LF, which shows that nothing is cut off on the way
    // to the disk or back.
    const QString longName(5000, u'ß');
    QTest::newRow("very long") << "e" << boxes(longName, longName, "1a")
                               << QByteArray(5000, '\xdf') + "\r\n|" + QByteArray(5000, '\xdf') + "\r\n|1a\r\n";
}

void NamesSlotsTest::savedBytes()
{
    QFETCH(QString, key);
    QFETCH(NameBoxes, typed);
    QFETCH(QByteArray, bytes);
    TestWorld world;
    const auto result = NameSlots::save(key, typed, state());
    QCOMPARE(result.kind, NameSlots::Save::Kind::Saved);
    // A plain save hands back no boxes; they are filled in when the screen has to show something
    // else, as after a refusal or an emptied slot.
    QVERIFY(!result.boxes);
    QCOMPARE(slotBytes(world, key), bytes);
    // And back: the recall reads what was stored (a comma ends the first item).
    GameState& st = state();
    // The state is wiped first, so the recalled names can only have come from the files.
    st = GameState{};
    const auto recalled = NameSlots::recall(key, st);
    QVERIFY(recalled.boxes);
    // "Eva, Maria" lies whole in the file but is read back as "Eva". The row with the euro sign is
    // left out of the comparison because its Ł has turned into '?'.
    if (typed.vorname.contains(u',')) QCOMPARE(recalled.boxes->vorname, QStringLiteral("Eva"));
    else if (!typed.vorname.contains(u'€')) QCOMPARE(*recalled.boxes, typed);
}

void NamesSlotsTest::primaryEditionPrefixes()
{
    TestWorld world;
    // This edition names its files differently, so slotBytes, which builds the Vorname, Famname
    // and Klasse names, cannot be used here. Key and line format stay the same.
    setEdition(tiboEdition());
    QVERIFY(NameSlots::write(QStringLiteral("3"), boxes("Ida", "Igel", "2a"), {}));
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorvs3.txt")), QByteArray("Ida\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Famvs3.txt")), QByteArray("Igel\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Klavs3.txt")), QByteArray("2a\r\n"));
}

void NamesSlotsTest::readStopsAtTheFirstMissingFile()
{
    TestWorld world;
    GameState& st = state();
    // Marker values, so that a field the read has not touched can be told from one it has emptied.
    st.Vorname = QStringLiteral("v");
    st.Familienname = QStringLiteral("f");
    st.Klasse = QStringLiteral("k");
    world.writeWorkFile(QStringLiteral("Vorname6.txt"), "Eva\r\n");
    world.writeWorkFile(QStringLiteral("Klasse6.txt"), "2a\r\n");
    // The first-name and class files exist and only the one between them is missing. The read goes
    // in the order first name, family name, class and gives up there.
    QVERIFY(!NameSlots::read(QStringLiteral("6"), st));
    // The read fills the state field by field and takes nothing back. After a false return the
    // first name is already the one from the file.
    QCOMPARE(st.Vorname, QStringLiteral("Eva"));
    QCOMPARE(st.Familienname, QStringLiteral("f"));
    QCOMPARE(st.Klasse, QStringLiteral("k"));  // not touched after the failure
    // F6 then leaves the boxes as they were.
    const auto recall = NameSlots::recall(QStringLiteral("6"), st);
    QVERIFY(recall.clearMasks);
    QVERIFY(!recall.boxes);
}

void NamesSlotsTest::takenSlotIsRefusedAndF1RestoresThenClears()
{
    TestWorld world;
    writeSlot(world, "a", "Anna\r\n", "Ast\r\n", "1a\r\n");
    GameState& st = state();
    const auto result = NameSlots::save(QStringLiteral("a"), boxes("Bert", "Berg", "2b"), st);
    QCOMPARE(result.kind, NameSlots::Save::Kind::Refused);
    // The hints replace the first two boxes only; the class that was typed stays.
    QCOMPARE(*result.boxes, boxes("schon vergeben!", "F1 drücken!", "2b"));
    QCOMPARE(slotBytes(world, "a"), QByteArray("Anna\r\n|Ast\r\n|1a\r\n"));
    // After a refusal the state carries the names of the slot's owner, while the typed ones are
    // kept in the gemerkter fields for F1.
    QCOMPARE(st.Vorname, QStringLiteral("Anna"));
    QCOMPARE(st.Familienname, QStringLiteral("Ast"));
    QCOMPARE(st.gemerkterVorname, QStringLiteral("Bert"));

    // The first F1 puts the remembered names back and empties the memory. The class passes through
    // from the boxes handed in.
    auto f1 = NameSlots::restoreOrClear(*result.boxes, st);
    QCOMPARE(f1.boxes, boxes("Bert", "Berg", "2b"));
    QVERIFY(!f1.cleared);
    QVERIFY(st.gemerkterVorname.isEmpty() && st.gemerkterFamilienname.isEmpty());
    // With nothing remembered any more, the same call now clears the three boxes. Which of the two
    // happens depends on the gemerkter fields, not on a count of key presses.
    f1 = NameSlots::restoreOrClear(f1.boxes, st);
    QCOMPARE(f1.boxes, boxes("", "", ""));
    QVERIFY(f1.cleared);
}

void NamesSlotsTest::twoRefusedSavesRememberTheHints()
{
    TestWorld world;
    writeSlot(world, "a", "Anna\r\n", "Ast\r\n", "1a\r\n");
    GameState& st = state();
    auto shown = *NameSlots::save(QStringLiteral("a"), boxes("Bert", "Berg", "2b"), st).boxes;
    // The hints now count as typed names and overwrite the remembered ones. The first names typed
    // are lost, and F1 brings back the hints.
    shown = *NameSlots::save(QStringLiteral("a"), shown, st).boxes;
    QCOMPARE(NameSlots::restoreOrClear(shown, st).boxes, boxes("schon vergeben!", "F1 drücken!", "2b"));
    // A save into a free slot while the hints show stores the hints.
    QCOMPARE(NameSlots::save(QStringLiteral("b"), shown, st).kind, NameSlots::Save::Kind::Saved);
    // The literal is split after \xfc because the "c" that follows is a hex digit too.
    QCOMPARE(slotBytes(world, "b"), QByteArray("schon vergeben!\r\n|F1 dr\xfc" "cken!\r\n|2b\r\n"));
}

void NamesSlotsTest::freeSlotRules()
{
    TestWorld world;
    GameState& st = state();
    // An empty first line is free, whatever the family-name file holds.
    writeSlot(world, "7", "\r\n", "Ast\r\n", "1a\r\n");
    QCOMPARE(NameSlots::save(QStringLiteral("7"), boxes("Eva", "Berg", ""), st).kind, NameSlots::Save::Kind::Saved);
    QCOMPARE(slotBytes(world, "7"), QByteArray("Eva\r\n|Berg\r\n|\r\n"));
    // A zero-length first-name file is free too.
    writeSlot(world, "8", "", "Ast\r\n", "1a\r\n");
    QCOMPARE(NameSlots::save(QStringLiteral("8"), boxes("Eva"), st).kind, NameSlots::Save::Kind::Saved);
    // Three empty boxes leave the slot free.
    QCOMPARE(NameSlots::save(QStringLiteral("2"), boxes(""), st).kind, NameSlots::Save::Kind::Saved);
    // The save before this one wrote an empty first line, so the slot is still free for Ida. Only
    // her name makes it taken, and Udo is refused next.
    QCOMPARE(NameSlots::save(QStringLiteral("2"), boxes("Ida"), st).kind, NameSlots::Save::Kind::Saved);
    QCOMPARE(NameSlots::save(QStringLiteral("2"), boxes("Udo"), st).kind, NameSlots::Save::Kind::Refused);
}

void NamesSlotsTest::teacherEmptiesASlot()
{
    TestWorld world;
    GameState& st = state();
    st.Geheimcode = AccessCode::hashLine(QStringLiteral("Kugelbahn"));
    // A leftover name, so that the check for an empty state further down has something to prove.
    st.Vorname = QStringLiteral("x");
    writeSlot(world, "a", "Anna\r\n", "Ast\r\n", "1a\r\n");
    // The slot is taken, yet the first name "Lehrer" with the right code in the family-name box
    // empties it and is not refused.
    const auto result = NameSlots::save(QStringLiteral("a"), boxes("Lehrer", "Kugelbahn"), st);
    QCOMPARE(result.kind, NameSlots::Save::Kind::Emptied);
    QCOMPARE(*result.boxes, boxes("", "", ""));
    // Emptied means three files with a bare line end, not deleted files. By the rule of the empty
    // first line the slot is free again, and the next save goes through.
    QCOMPARE(slotBytes(world, "a"), QByteArray("\r\n|\r\n|\r\n"));
    QVERIFY(st.Vorname.isEmpty() && st.Familienname.isEmpty() && st.Klasse.isEmpty());
    QCOMPARE(NameSlots::save(QStringLiteral("a"), boxes("Bert", "Berg"), st).kind, NameSlots::Save::Kind::Saved);
    // Before the code has been read nobody is the teacher: a taken slot stays taken.
    st.Geheimcode.clear();
    QCOMPARE(NameSlots::save(QStringLiteral("a"), boxes("Lehrer", "Kugelbahn"), st).kind, NameSlots::Save::Kind::Refused);
}

void NamesSlotsTest::accessCodeNeverStored()
{
    TestWorld world;
    GameState& st = state();
    st.Geheimcode = AccessCode::hashLine(QStringLiteral("Kugelbahn"));
    // The exit's write of slot "1" with the teacher logged in.
    QVERIFY(NameSlots::write(QStringLiteral("1"), boxes("Lehrer", "Kugelbahn", ""), st.Geheimcode));
    // With the right code all three lines are written blank, the first name "Lehrer" included.
    QCOMPARE(slotBytes(world, "1"), QByteArray("\r\n|\r\n|\r\n"));
    // A mistyped code is kept out of the file as well.
    QCOMPARE(NameSlots::save(QStringLiteral("5"), boxes("Lehrer", "Kugelbahm", "1a"), st).kind, NameSlots::Save::Kind::Saved);
    // With a wrong code only the family-name box is dropped. "Lehrer" and the class are stored.
    QCOMPARE(slotBytes(world, "5"), QByteArray("Lehrer\r\n|\r\n|1a\r\n"));
    // "Kugelbah" is the part the right and the mistyped code share, so one search finds either of
    // them in any file.
    for (const QString& f : QDir(world.workDir()).entryList(QDir::Files))
        QVERIFY2(!world.readWorkFile(f).contains("Kugelbah"), qPrintable(f));
}

void NamesSlotsTest::failedSaveLeavesTheOldSlotWhole()
{
    TestWorld world;
    // The family-name file of slot "6" cannot be replaced (a folder stands in its place).
    world.writeWorkFile(QStringLiteral("Vorname6.txt"), "\r\n");
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("Famname6.txt")));
    world.writeWorkFile(QStringLiteral("Klasse6.txt"), "alt\r\n");
    // The empty first line makes the slot free, so the save gets past the taken check and fails at
    // the writing. The first-name file comes before the blocked one and must still hold its old
    // line.
    QCOMPARE(NameSlots::save(QStringLiteral("6"), boxes("Eva", "Berg", "2a"), state()).kind, NameSlots::Save::Kind::Failed);
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname6.txt")), QByteArray("\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Klasse6.txt")), QByteArray("alt\r\n"));

    // A slot that did not exist does not half-exist after a failed save.
    QVERIFY(QDir(world.workDir()).mkdir(QStringLiteral("Klasse7.txt")));
    // Here the blocked file is the last of the three, so neither of the two before it may be left
    // behind.
    QVERIFY(!NameSlots::write(QStringLiteral("7"), boxes("Eva", "Berg", "2a"), {}));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorname7.txt"))));
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Famname7.txt"))));
}

void NamesSlotsTest::unwritableFolderIsSilent()
{
    TestWorld world;
    GameState& st = state();
    // A working folder that is gone: nothing is read, nothing written, no message.
    Paths::setWorkingFolder(world.workFile(QStringLiteral("fehlt")));
    QCOMPARE(NameSlots::save(QStringLiteral("a"), boxes("Eva", "Berg"), st).kind, NameSlots::Save::Kind::Failed);
    QVERIFY(!NameSlots::recall(QStringLiteral("a"), st).boxes);
    // world.boxes() lists the message boxes that were opened, unlike the boxes() helper above. A
    // failed save shows up in the result only.
    QVERIFY(world.boxes().isEmpty());
    Paths::setWorkingFolder(world.workDir());

    // Root could write in spite of the permissions set below and the save would succeed. The
    // checks with the missing folder have already run by then.
    if (geteuid() == 0) QSKIP("root ignores write protection");
    writeSlot(world, "5", "\r\n", "alt\r\n", "alt\r\n");
    // The folder can be read and entered, but no entry in it can be created, renamed or removed.
    // The three files keep their own permissions.
    QFile::setPermissions(world.workDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QCOMPARE(NameSlots::save(QStringLiteral("5"), boxes("Eva", "Berg"), st).kind, NameSlots::Save::Kind::Failed);
    // The write permission comes back before the world ends, since nothing in the folder can be
    // deleted without it.
    QFile::setPermissions(world.workDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(slotBytes(world, "5"), QByteArray("\r\n|alt\r\n|alt\r\n"));
}

void NamesSlotsTest::recallAndLastPlayer()
{
    TestWorld world;
    GameState& st = state();
    // Right after the start, with no slot files: F2 only clears the masks.
    auto r = NameSlots::recallLast(st);
    QVERIFY(r.clearMasks);
    QVERIFY(!r.boxes);
    writeSlot(world, "1", "Lena\r\n", "Lind\r\n", "4a\r\n");
    writeSlot(world, "5", "Udo\r\n", "Ufer\r\n", "3c\r\n");
    // As long as the state knows no player, slot "1" stands in for the last one.
    r = NameSlots::recallLast(st);
    QCOMPARE(*r.boxes, boxes("Lena", "Lind", "4a"));
    // After F5 the last player is slot "5", whatever slot "1" holds; the masks stay.
    QCOMPARE(*NameSlots::recall(QStringLiteral("5"), st).boxes, boxes("Udo", "Ufer", "3c"));
    // The recall of slot "5" has put its names into the state, and these now go before slot "1".
    r = NameSlots::recallLast(st);
    QVERIFY(!r.clearMasks);
    QCOMPARE(*r.boxes, boxes("Udo", "Ufer", "3c"));
    // After a game launched with empty boxes.
    st.Vorname = QStringLiteral("Max");
    st.Familienname = QStringLiteral("Schüler");
    st.Klasse = QStringLiteral("xy");
    // No slot file holds these names, so they can only come from the state.
    QCOMPARE(*NameSlots::recallLast(st).boxes, boxes("Max", "Schüler", "xy"));
}

QTEST_MAIN(NamesSlotsTest)
#include "test_names_slots.moc"
