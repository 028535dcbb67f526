// What the result database refuses to touch, and what it says: another program's SQLite file
// named like the database stays byte for byte as it was, a FIFO or a device of that name is
// never opened (it would block the program), and a database failure shows a German sentence
// while the engine's own text goes to the log.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "results/store/result_database.h"
#include "results/store/result_file.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>
#include <cerrno>

#include <chrono>
#include <future>
#include <sys/stat.h>

namespace {
const QString sieger = QStringLiteral("sieger");
const QString sixColumns = QStringLiteral("(ID INTEGER PRIMARY KEY AUTOINCREMENT, Vorname TEXT, Name TEXT, Klasse TEXT, Punkte INTEGER, Datum TEXT)");

ResultEntry anna(int punkte = 70) { return resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), punkte); }

void makeSqliteFile(const QString& path, const QStringList& statements)
{
    withFile(path, [&](QSqlDatabase& file) {
        QSqlQuery q(file);
        for (const QString& sql : statements) QVERIFY2(q.exec(sql), qPrintable(sql));
    });
}

// Collects what the program writes to its log while it lives.
class LogCapture {
public:
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler previous_;
};
}

class ResultFileRefusalsTest : public QObject {
    Q_OBJECT
private slots:
    void foreignSqliteFileIsNeverWritten_data();
    void foreignSqliteFileIsNeverWritten();
    void filesOfOursAreOpened_data();
    void filesOfOursAreOpened();
    void specialFileIsRefusedWithoutOpeningIt_data();
    void specialFileIsRefusedWithoutOpeningIt();
    void engineTextsGoToTheLogOnly_data();
    void engineTextsGoToTheLogOnly();
    void fileAShareCannotShowForAMomentIsWaitedFor_data();
    void fileAShareCannotShowForAMomentIsWaitedFor();
};

void ResultFileRefusalsTest::foreignSqliteFileIsNeverWritten_data()
{
    QTest::addColumn<QStringList>("schema");
    QTest::addColumn<QString>("why");  // the sentence between "… gehört nicht zu diesem Programm." and "Die Datei bleibt unverändert."
    const QString notAList = QStringLiteral("Sie enthält die Tabelle „%1“, die keine Ergebnisliste ist.");
    const QString otherColumns = QStringLiteral("Die Tabelle „%1“ darin hat andere Spalten als eine Ergebnisliste.");
    QTest::newRow("another program's table") << QStringList{QStringLiteral("CREATE TABLE kunden (nr INTEGER, name TEXT)")}
                                             << notAList.arg(QStringLiteral("kunden"));
    QTest::newRow("a result table beside another program's")
        << QStringList{QStringLiteral("CREATE TABLE sieger ") + sixColumns, QStringLiteral("CREATE TABLE notizen (text TEXT)")}
        << notAList.arg(QStringLiteral("notizen"));
    QTest::newRow("a result table with another column")
        << QStringList{QStringLiteral("CREATE TABLE sieger (ID INTEGER PRIMARY KEY, Vorname TEXT, Name TEXT, Klasse TEXT, Punkte INTEGER, "
                                      "Datum TEXT, Bemerkung TEXT)")}
        << otherColumns.arg(QStringLiteral("sieger"));
    QTest::newRow("a result table without Datum")
        << QStringList{QStringLiteral("CREATE TABLE nopp (ID INTEGER PRIMARY KEY, Vorname TEXT, Name TEXT, Klasse TEXT, Punkte INTEGER)")}
        << otherColumns.arg(QStringLiteral("nopp"));
    QTest::newRow("the other edition's table") << QStringList{QStringLiteral("CREATE TABLE vssieger ") + sixColumns}
                                               << notAList.arg(QStringLiteral("vssieger"));
}

void ResultFileRefusalsTest::foreignSqliteFileIsNeverWritten()
{
    QFETCH(QStringList, schema);
    QFETCH(QString, why);
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    makeSqliteFile(path, schema);
    const QByteArray before = world.readWorkFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    const DbStatus opened = db.open();
    QVERIFY(!opened);
    // Whole German sentences, whichever reason.
    QCOMPARE(opened.message, QStringLiteral("Die Ergebnisdatenbank kann nicht geöffnet werden: Die Datei „%1“ gehört nicht zu diesem "
                                            "Programm. %2 Die Datei bleibt unverändert.")
                                 .arg(QDir::toNativeSeparators(path), why));
    const DbStatus stored = db.append(sieger, anna());
    QVERIFY(!stored);
    QVERIFY(stored.message.startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert: Die Datei")));
    QVERIFY(!db.count({sieger}));
    QVERIFY(!db.deleteAllRows(sieger));
    db.close();
    QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), before);
    QCOMPARE(QDir(world.workDir()).entryList({QStringLiteral("alle.mdb*")}, QDir::Files), QStringList{QStringLiteral("alle.mdb")});
}

void ResultFileRefusalsTest::filesOfOursAreOpened_data()
{
    QTest::addColumn<QByteArray>("bytes");       // written as they are, when not empty of statements
    QTest::addColumn<QStringList>("schema");
    QTest::newRow("an empty file") << QByteArray("") << QStringList();
    QTest::newRow("an SQLite file without tables") << QByteArray() << QStringList{QStringLiteral("PRAGMA user_version = 7")};
    QTest::newRow("the six columns written in capitals")
        << QByteArray()
        << QStringList{QStringLiteral("CREATE TABLE sieger (id INTEGER PRIMARY KEY, VORNAME TEXT, NAME TEXT, KLASSE TEXT, PUNKTE "
                                      "INTEGER, DATUM TEXT)"),
                       QStringLiteral("INSERT INTO sieger VALUES (1, 'Anna', 'Berg', '5a', 60, '01.02.03 10:00:00')")};
}

void ResultFileRefusalsTest::filesOfOursAreOpened()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, schema);
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    if (!bytes.isNull()) world.writeWorkFile(QStringLiteral("alle.mdb"), bytes);
    else makeSqliteFile(path, schema);
    const int rowsBefore = schema.size() > 1 ? 1 : 0;
    ResultDatabase db;
    const DbStatus opened = db.open();
    QVERIFY2(opened, qPrintable(opened.message));
    QVERIFY(db.append(sieger, anna()));
    QCOMPARE(db.countPlayerRows(sieger, QStringLiteral("anna"), QStringLiteral("berg")).value, rowsBefore + 1);
    db.close();
    for (const QString& table : edition().tables)
        QVERIFY2(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table))
                         .toInt() == 1,
                 qPrintable(table));
}

void ResultFileRefusalsTest::specialFileIsRefusedWithoutOpeningIt_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a FIFO") << true;
    QTest::newRow("a device (a link to /dev/null)") << false;
}

void ResultFileRefusalsTest::specialFileIsRefusedWithoutOpeningIt()
{
    QFETCH(bool, fifo);
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    if (fifo) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    // Whoever opens a FIFO for reading waits for a writer: the calls run aside, so that a hang
    // fails the test instead of blocking it.
    auto calls = std::async(std::launch::async, [] {
        ResultDatabase db;
        const DbStatus opened = db.open();
        const DbStatus stored = db.append(sieger, anna());
        return QStringList{opened.message, stored.message};
    });
    if (calls.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        QFile writer(path);  // lets the blocked reader go
        writer.open(QIODevice::WriteOnly);
        calls.wait();
        QFAIL("opening the result file blocked on a special file");
    }
    const QStringList messages = calls.get();
    for (const QString& m : messages)
        QVERIFY2(m.contains(QStringLiteral("keine gewöhnliche Datei")), qPrintable(m));
    QVERIFY(messages[1].startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert")));
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
}

void ResultFileRefusalsTest::engineTextsGoToTheLogOnly_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");  // the German sentence after "Das Ergebnis wurde nicht gespeichert: "
    QTest::addColumn<QString>("logged");  // the engine's text, in the log
    QTest::newRow("a list dropped by another tool") << QStringLiteral("drop") << QStringLiteral("Eine Liste fehlt in der Datenbankdatei.")
                                                    << QStringLiteral("no such table");
    QTest::newRow("a rule of the file refuses the row")
        << QStringLiteral("trigger") << QStringLiteral("Eine Regel in der Datenbankdatei lässt diese Änderung nicht zu.")
        << QStringLiteral("Klasse fehlt");
    QTest::newRow("a damaged file") << QStringLiteral("damage") << QStringLiteral("Die Datenbankdatei ist beschädigt.")
                                    << QStringLiteral("not a database");
}

void ResultFileRefusalsTest::engineTextsGoToTheLogOnly()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(QString, logged);
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(QStringLiteral("nopp"), anna()));
    if (fault == QLatin1String("drop")) {
        makeSqliteFile(path, {QStringLiteral("DROP TABLE nopp")});
    } else if (fault == QLatin1String("trigger")) {
        makeSqliteFile(path, {QStringLiteral("CREATE TRIGGER pruefung BEFORE INSERT ON nopp WHEN new.Klasse = '' "
                                             "BEGIN SELECT RAISE(ABORT, 'Klasse fehlt'); END")});
    } else {
        db.close();
        world.writeWorkFile(QStringLiteral("alle.mdb"), QByteArray("SQLite format 3\0", 16) + QByteArray(8192, '\x7f'));
    }
    LogCapture log;
    LogCapture::lines().clear();
    const DbStatus stored = db.append(QStringLiteral("nopp"), resultEntry(QStringLiteral("Ben"), QStringLiteral("Kurz"), QString(), 50));
    QVERIFY(!stored);
    QCOMPARE(stored.message, QStringLiteral("Das Ergebnis wurde nicht gespeichert: ") + reason);
    QVERIFY2(LogCapture::lines().join(u'\n').contains(logged), qPrintable(LogCapture::lines().join(u'\n')));
}

void ResultFileRefusalsTest::fileAShareCannotShowForAMomentIsWaitedFor_data()
{
    // A share client's passing error is waited out within the call's wait (a finished game is not
    // refused at once); missing rights and names the system cannot take stay so.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("waited");
    QTest::newRow("an I/O error of the client") << EIO << true;
    QTest::newRow("a connection that went away") << ENOTCONN << true;
    QTest::newRow("a stale handle") << ESTALE << true;
    QTest::newRow("no rights") << EACCES << false;
    QTest::newRow("not permitted") << EPERM << false;
    QTest::newRow("links in a circle") << ELOOP << false;
}

void ResultFileRefusalsTest::fileAShareCannotShowForAMomentIsWaitedFor()
{
    QFETCH(int, error);
    QFETCH(bool, waited);
    ResultFile::Info info;
    info.kind = ResultFile::Kind::Unreachable;
    info.error = error;
    QCOMPARE(ResultFile::mayComeBack(info), waited);
    QVERIFY(!ResultFile::mayComeBack(ResultFile::Info{}));  // a missing file is told at once
}

QTEST_MAIN(ResultFileRefusalsTest)
#include "test_result_file_refusals.moc"
