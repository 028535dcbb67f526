// The result database on real files: where the file lies, creating it and its tables, refusing
// what is not ours, appending rows, and the prefix match of the player's rows.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <QtTest>

class ResultDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void filePath_data();
    void filePath();
    void newFileGetsEveryCatalogueTable_data();
    void newFileGetsEveryCatalogueTable();
    void missingFolderIsRefusedAndNothingCreated();
    void nonSqliteFileIsNeverWritten();
    void missingTableIsCreatedAndRowsOfOthersGetKeys();
    void appendStoresTheRowAsWritten();
    void playerRowsArePrefixMatches_data();
    void playerRowsArePrefixMatches();
    void oddNamesAreStoredAndFoundAsWritten_data();
    void oddNamesAreStoredAndFoundAsWritten();
    void dayKeyFindsTheRowsOfThatDayOnly();
    void tablesOnlyFromTheCatalogue();
    void sharedInstanceFollowsDatenbankpfad();
    void oddFolderNamesHoldTheFile_data();
    void oddFolderNamesHoldTheFile();
};

void ResultDatabaseTest::filePath_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("expected");  // "<work>" stands for the working folder
    QTest::newRow("empty: working folder") << QString() << QStringLiteral("<work>/alle.mdb");
    QTest::newRow("slash at end kept") << QStringLiteral("/srv/daten/") << QStringLiteral("/srv/daten/alle.mdb");
    QTest::newRow("missing separator added") << QStringLiteral("/srv/daten") << QStringLiteral("/srv/daten/alle.mdb");
    QTest::newRow("backslashes") << QStringLiteral("\\srv\\daten\\") << QStringLiteral("/srv/daten/alle.mdb");
    QTest::newRow("relative from the working folder") << QStringLiteral("netz\\") << QStringLiteral("<work>/netz/alle.mdb");
}

void ResultDatabaseTest::filePath()
{
    QFETCH(QString, pfad);
    QFETCH(QString, expected);
    TestWorld world;
    state().Datenbankpfad = pfad;
    expected.replace(QStringLiteral("<work>"), world.workDir());
    QCOMPARE(ResultDatabase::filePath(), expected);
    setEdition(tiboEdition());
    expected.replace(QStringLiteral("alle.mdb"), QStringLiteral("vsalle.mdb"));
    QCOMPARE(ResultDatabase::filePath(), expected);
}

void ResultDatabaseTest::newFileGetsEveryCatalogueTable_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::newRow("Morla99") << false;
    QTest::newRow("Tibo99") << true;
}

void ResultDatabaseTest::newFileGetsEveryCatalogueTable()
{
    QFETCH(bool, tibo);
    TestWorld world;
    if (tibo) setEdition(tiboEdition());
    QDir(world.workDir()).mkdir(QStringLiteral("netz"));
    state().Datenbankpfad = world.workDir() + QStringLiteral("/netz");
    ResultDatabase db;
    QVERIFY2(db.open(), qPrintable(db.open().message));
    const QString path = world.workDir() + QStringLiteral("/netz/") + edition().databaseFile;
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(edition().tables.size(), tibo ? 22 : 19);
    withFile(path, [](QSqlDatabase& file) {
        for (const QString& table : edition().tables) {
            const QSqlRecord columns = file.record(table);
            QVERIFY2(!columns.isEmpty(), qPrintable(table));
            for (const char* name : {"ID", "Vorname", "Name", "Klasse", "Punkte", "Datum"})
                QVERIFY2(columns.contains(QLatin1String(name)), name);
        }
        QSqlQuery q(file);
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("delete"));
    });
    // The engine checks the types: a row without Punkte or Datum is refused.
    withFile(path, [](QSqlDatabase& file) {
        QSqlQuery q(file);
        QVERIFY(!q.exec(QStringLiteral("INSERT INTO \"%1\" (Vorname) VALUES ('x')").arg(edition().greenList)));
    });
}

void ResultDatabaseTest::missingFolderIsRefusedAndNothingCreated()
{
    TestWorld world;
    state().Datenbankpfad = world.workDir() + QStringLiteral("/gibtsnicht/");
    ResultDatabase db;
    const DbStatus opened = db.open();
    QVERIFY(!opened);
    QVERIFY2(opened.message.contains(QStringLiteral("Ordner")), qPrintable(opened.message));
    const DbStatus stored = db.append(QStringLiteral("nopp"), resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 40));
    QVERIFY(!stored);
    QVERIFY(stored.message.startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert")));
    QVERIFY(!db.countPlayerRows(QStringLiteral("sieger"), QString(), QString()));
    QVERIFY(!QFileInfo::exists(world.workDir() + QStringLiteral("/gibtsnicht")));
}

void ResultDatabaseTest::nonSqliteFileIsNeverWritten()
{
    TestWorld world;
    const QByteArray jet = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4000, 'x');
    for (const QByteArray& bytes : {jet, QByteArray("kurz")}) {
        world.writeWorkFile(QStringLiteral("alle.mdb"), bytes);
        ResultDatabase db;
        const DbStatus opened = db.open();
        QVERIFY(!opened);
        QVERIFY2(opened.message.contains(QStringLiteral("keine SQLite-Datei")), qPrintable(opened.message));
        QVERIFY(!db.append(QStringLiteral("sieger"), resultEntry(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1)));
        QVERIFY(!db.list({QStringLiteral("sieger")}));
        QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), bytes);
        QVERIFY(!QFileInfo::exists(world.workFile(QStringLiteral("alle.mdb-journal"))));
    }
}

void ResultDatabaseTest::missingTableIsCreatedAndRowsOfOthersGetKeys()
{
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    // A file with only the green list, in the six plain columns, holding a row another tool wrote.
    withFile(path, [](QSqlDatabase& file) {
        QSqlQuery q(file);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE sieger (ID INTEGER PRIMARY KEY AUTOINCREMENT, Vorname TEXT, Name TEXT, "
                                      "Klasse TEXT, Punkte INTEGER, Datum TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) "
                                      "VALUES ('ÜLKÜ', 'ÖZTÜRK', '7B', 95, '01.02.03 10:00:00')")));
    });
    ResultDatabase db;
    QVERIFY(db.open());
    for (const QString& table : edition().tables)
        QVERIFY2(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table)).toInt() == 1,
                 qPrintable(table));
    const auto found = db.countPlayerRows(QStringLiteral("sieger"), QStringLiteral("ülk"), QStringLiteral("öz"));
    QVERIFY(found);
    QCOMPARE(found.value, 1);
    QCOMPARE(db.countPlayerRows(QStringLiteral("nopp"), QString(), QString()).value, 0);
}

void ResultDatabaseTest::appendStoresTheRowAsWritten()
{
    TestWorld world;
    state().Vorname = QStringLiteral("Anna");
    state().Familienname = QStringLiteral("Berg");
    state().Klasse = QStringLiteral("5a");
    state().Punkte = -5;
    state().Startzeit = QDateTime(QDate(1999, 12, 11), QTime(14, 3, 22));
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(QStringLiteral("nopp"), ResultEntry::fromState()));
    // Klasse never set: stored as empty text, not refused.
    QVERIFY(db.append(QStringLiteral("nopp"), resultEntry(QStringLiteral("Ben"), QStringLiteral("Kurz"), QString(), 32767)));
    const auto rows = db.list({QStringLiteral("nopp")});
    QVERIFY(rows);
    QCOMPARE(rows.value.size(), 2);
    const ListRow& first = rows.value.first();
    QCOMPARE(first.vorname(), QStringLiteral("Anna"));
    QCOMPARE(first.name(), QStringLiteral("Berg"));
    QCOMPARE(first.klasse(), QStringLiteral("5a"));
    QCOMPARE(first.punkte(), -5);
    QCOMPARE(first.text(ResultColumn::Datum), QStringLiteral("11.12.99 14:03:22"));
    QVERIFY(first.at(ResultColumn::ID).toLongLong() > 0);
    QCOMPARE(rows.value.last().klasse(), QString());
    QCOMPARE(rows.value.last().punkte(), 32767);
    // Punkte is a number in the file: compared numerically.
    QCOMPARE(scalar(world.workFile(QStringLiteral("alle.mdb")), QStringLiteral("SELECT COUNT(*) FROM nopp WHERE Punkte > 9")).toInt(), 1);
}

void ResultDatabaseTest::playerRowsArePrefixMatches_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // Stored: Anna Berg, Annabell Berg, anna berg, Ann Bergmann, Änne Öz, ÄNNE ÖZDEMIR, Jürgen Groß
    QTest::newRow("Anna gets Annabell and anna") << QStringLiteral("Anna") << QStringLiteral("Berg") << 3;
    QTest::newRow("lower case typed") << QStringLiteral("anna") << QStringLiteral("berg") << 3;
    QTest::newRow("Annabell alone") << QStringLiteral("Annabell") << QStringLiteral("Berg") << 1;
    QTest::newRow("Ann gets Bergmann too") << QStringLiteral("Ann") << QStringLiteral("Berg") << 4;
    QTest::newRow("umlauts without case") << QStringLiteral("änne") << QStringLiteral("öz") << 2;
    QTest::newRow("upper umlauts typed") << QStringLiteral("ÄNNE") << QStringLiteral("ÖZD") << 1;
    QTest::newRow("ß") << QStringLiteral("jürgen") << QStringLiteral("GROß") << 1;
    QTest::newRow("capital sharp s") << QStringLiteral("JÜRGEN") << QStringLiteral("GROẞ") << 1;
    QTest::newRow("ss is not ß") << QStringLiteral("Jürgen") << QStringLiteral("Gross") << 0;
    QTest::newRow("empty first name matches all") << QString() << QStringLiteral("Berg") << 4;
    QTest::newRow("both empty: every row") << QString() << QString() << 7;
    QTest::newRow("longer than the name") << QStringLiteral("Annabella") << QString() << 0;
    QTest::newRow("no such player") << QStringLiteral("Zora") << QString() << 0;
}

void ResultDatabaseTest::playerRowsArePrefixMatches()
{
    QFETCH(QString, vorname);
    QFETCH(QString, name);
    QFETCH(int, expected);
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    const QList<QPair<QString, QString>> players{
        {QStringLiteral("Anna"), QStringLiteral("Berg")},   {QStringLiteral("Annabell"), QStringLiteral("Berg")},
        {QStringLiteral("anna"), QStringLiteral("berg")},   {QStringLiteral("Ann"), QStringLiteral("Bergmann")},
        {QStringLiteral("Änne"), QStringLiteral("Öz")},     {QStringLiteral("ÄNNE"), QStringLiteral("ÖZDEMIR")},
        {QStringLiteral("Jürgen"), QStringLiteral("Groß")}};
    for (const auto& [v, n] : players) QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(v, n, QStringLiteral("5a"), 70)));
    const auto counted = db.countPlayerRows(QStringLiteral("sieger"), vorname, name);
    QVERIFY2(counted, qPrintable(counted.message));
    QCOMPARE(counted.value, expected);
    // The list of the player's rows agrees with the count, and the in-memory rule with both.
    const auto rows = db.list({QStringLiteral("sieger"), ResultFilter::player(vorname, name)});
    QCOMPARE(rows.value.size(), expected);
    int inMemory = 0;
    for (const auto& [v, n] : players) inMemory += PrefixMatch::matches(v, vorname) && PrefixMatch::matches(n, name);
    QCOMPARE(inMemory, expected);
}

void ResultDatabaseTest::oddNamesAreStoredAndFoundAsWritten_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
    QTest::newRow("percent") << QStringLiteral("%");
    QTest::newRow("underscore") << QStringLiteral("_a");
    QTest::newRow("star and question mark") << QStringLiteral("*?");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("brackets") << QStringLiteral("[a]");
    QTest::newRow("quotes and semicolon") << QStringLiteral("\"x\"; DROP TABLE sieger; --");
    QTest::newRow("umlauts and ß") << QStringLiteral("Äöüß");
    QTest::newRow("500 characters") << QString(500, u'ü');
    QTest::newRow("outside the BMP") << QStringLiteral("😀 Ana");
}

void ResultDatabaseTest::oddNamesAreStoredAndFoundAsWritten()
{
    QFETCH(QString, vorname);
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    // Decoys that a wildcard or a pattern would catch.
    for (const QString& other : {QStringLiteral("Anna"), QStringLiteral("xa"), QStringLiteral("ab"), QStringLiteral("a"),
                                 QStringLiteral("O"), QStringLiteral("x")})
        QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(other, QStringLiteral("Andere"), QStringLiteral("5a"), 60)));
    QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(vorname, vorname, vorname, 70)));
    const auto rows = db.list({QStringLiteral("sieger"), ResultFilter::player(vorname, vorname)});
    QVERIFY2(rows, qPrintable(rows.message));
    QCOMPARE(rows.value.size(), 1);
    QCOMPARE(rows.value.first().vorname(), vorname);
    QCOMPARE(rows.value.first().name(), vorname);
    QCOMPARE(rows.value.first().klasse(), vorname);
    QCOMPARE(db.countPlayerRows(QStringLiteral("sieger"), vorname, QString()).value, 1);
    QCOMPARE(db.countPlayerRows(QStringLiteral("sieger"), QString(), QString()).value, 7);
}

void ResultDatabaseTest::dayKeyFindsTheRowsOfThatDayOnly()
{
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    const QString anna = QStringLiteral("Anna");
    const QString berg = QStringLiteral("Berg");
    QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(anna, berg, {}, 70, QDateTime(QDate(1999, 12, 11), QTime(14, 3, 22)))));
    QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(anna, berg, {}, 80, QDateTime(QDate(1999, 12, 11), QTime(23, 59, 59)))));
    QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(anna, berg, {}, 90, QDateTime(QDate(2099, 12, 11), QTime(8, 0, 0)))));
    QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(anna, berg, {}, 90, QDateTime(QDate(1999, 12, 12), QTime(0, 0, 0)))));
    QCOMPARE(dayKey(QDate(1999, 12, 11)), QStringLiteral("11.12.99"));
    QCOMPARE(db.countPlayerRows(QStringLiteral("sieger"), anna, berg, QStringLiteral("11.12.99")).value, 3);  // 2099 shares the key
    QCOMPARE(db.countPlayerRows(QStringLiteral("sieger"), anna, berg, QStringLiteral("12.12.99")).value, 1);
    QCOMPARE(db.countPlayerRows(QStringLiteral("sieger"), anna, berg, QStringLiteral("10.12.99")).value, 0);
    QCOMPARE(db.countPlayerRows(QStringLiteral("sieger"), QStringLiteral("Bob"), berg, QStringLiteral("11.12.99")).value, 0);
}

void ResultDatabaseTest::tablesOnlyFromTheCatalogue()
{
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    const ResultEntry row = resultEntry(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1);
    for (const QString& bad : {QStringLiteral("sieger; DROP TABLE nopp"), QStringLiteral("SIEGER"), QStringLiteral("vssieger"),
                               QStringLiteral("sqlite_master"), QString()}) {
        const DbStatus s = db.append(bad, row);
        QVERIFY2(!s && s.message.contains(QStringLiteral("gibt es in diesem Programm nicht")), qPrintable(bad));
        QVERIFY(!db.count({bad}));
    }
    const DbStatus old = db.append(QStringLiteral("alt"), row);
    QVERIFY(!old);
    QVERIFY(old.message.contains(QStringLiteral("nur angesehen")));
    QCOMPARE(db.count({QStringLiteral("alt")}).value, 0);
    // Umlaut table names work as written.
    QVERIFY(db.append(QStringLiteral("anfänger"), row));
    QVERIFY(db.append(QStringLiteral("großesEinmaleins"), row));
    QCOMPARE(db.count({QStringLiteral("anfänger")}).value, 1);
    QCOMPARE(db.count({QStringLiteral("nopp")}).value, 0);
}

void ResultDatabaseTest::sharedInstanceFollowsDatenbankpfad()
{
    TestWorld world;
    QDir(world.workDir()).mkdir(QStringLiteral("a"));
    QDir(world.workDir()).mkdir(QStringLiteral("b"));
    const ResultEntry row = resultEntry(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1);
    state().Datenbankpfad = world.workDir() + QStringLiteral("/a/");
    QVERIFY(resultDatabase().append(QStringLiteral("sieger"), row));  // the start: the file is made
    // Another folder without the teacher's change: no file is made there.
    state().Datenbankpfad = world.workDir() + QStringLiteral("\\b");
    const auto counted = resultDatabase().count({QStringLiteral("sieger")});
    QVERIFY(!counted);
    QVERIFY2(counted.message.contains(QStringLiteral("gibt es nicht")), qPrintable(counted.message));
    QVERIFY(!resultDatabase().append(QStringLiteral("sieger"), row));
    QVERIFY(!QFileInfo::exists(world.workDir() + QStringLiteral("/b/alle.mdb")));
    // The teacher's change opens the new folder and makes the file there.
    QVERIFY(resultDatabase().open());
    QVERIFY(resultDatabase().append(QStringLiteral("sieger"), row));
    QVERIFY(resultDatabase().append(QStringLiteral("sieger"), row));
    QCOMPARE(resultDatabase().count({QStringLiteral("sieger")}).value, 2);
    state().Datenbankpfad = world.workDir() + QStringLiteral("/a");
    QCOMPARE(resultDatabase().count({QStringLiteral("sieger")}).value, 1);
    resultDatabase().close();
}

void ResultDatabaseTest::oddFolderNamesHoldTheFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("blank and umlaut") << QStringLiteral("Schüler Daten");
    QTest::newRow("percent, hash and question mark") << QStringLiteral("50% #1?");
    QTest::newRow("apostrophe and ampersand") << QStringLiteral("a'b&c=d");
}

void ResultDatabaseTest::oddFolderNamesHoldTheFile()
{
    QFETCH(QString, folder);
    TestWorld world;
    QVERIFY(QDir(world.workDir()).mkdir(folder));
    state().Datenbankpfad = world.workDir() + u'/' + folder;
    ResultDatabase db;
    QVERIFY2(db.open(), qPrintable(db.open().message));
    QVERIFY(db.append(QStringLiteral("sieger"), resultEntry(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1)));
    QCOMPARE(db.count({QStringLiteral("sieger")}).value, 1);
    db.close();
    QCOMPARE(QDir(world.workDir() + u'/' + folder).entryList(QDir::Files), QStringList{QStringLiteral("alle.mdb")});
    QCOMPARE(QDir(world.workDir()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(ResultDatabaseTest)
#include "test_result_database.moc"
