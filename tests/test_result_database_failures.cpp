// When the result database cannot do what is asked: a read-only file, a file another
// workstation holds locked, a folder that vanishes during an append, a full disk, a damaged
// file. Every call answers with a German reason, nothing is reported as stored that was not
// stored, and no row is half-written.
#include "common/rules/game_state.h"
#include "results/rules/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {
const QString sieger = QStringLiteral("sieger");

ResultEntry anna(int punkte = 70) { return resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), punkte); }

// Makes a file unwritable for this process, also when the tests run as root (for whom the
// permission bits alone change nothing); undone when it goes.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : path_(path)
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (writable()) immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    ~ReadOnlyFile()
    {
        if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }
    bool effective() const { return !writable(); }

private:
    bool writable() const
    {
        QFile f(path_);
        return f.open(QIODevice::ReadWrite);
    }
    QString path_;
    bool immutable_ = false;
};

int integrityAndCount(const QString& path, const QString& table, QString* integrity)
{
    *integrity = scalar(path, QStringLiteral("PRAGMA integrity_check")).toString();
    return scalar(path, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}
}

class ResultDatabaseFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void readOnlyFileServesListsAndRefusesAppends();
    void lockedFileGivesAMessageAndNothingIsStored();
    void folderVanishingDuringAnAppend();
    void fullDiskRefusesTheRowWhole();
    void damagedFileGivesAMessage();
};

void ResultDatabaseFailuresTest::readOnlyFileServesListsAndRefusesAppends()
{
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    {
        ResultDatabase db;
        QVERIFY(db.open());
        QVERIFY(db.append(sieger, anna()));
    }
    ReadOnlyFile readOnly(path);
    if (!readOnly.effective()) QSKIP("this system cannot make a file read-only for the test user");
    const QByteArray before = world.readWorkFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    QVERIFY(db.open());
    QCOMPARE(db.countPlayerRows(sieger, QStringLiteral("Anna"), QString()).value, 1);
    const DbStatus stored = db.append(sieger, anna());
    QVERIFY(!stored);
    QVERIFY2(stored.message.contains(QStringLiteral("schreibgeschützt")), qPrintable(stored.message));
    QVERIFY(!db.deleteAllRows(sieger));
    QCOMPARE(db.count({sieger}).value, 1);
    QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), before);
}

void ResultDatabaseFailuresTest::lockedFileGivesAMessageAndNothingIsStored()
{
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna()));
    db.setBusyTimeoutMs(100);
    withFile(path, [&](QSqlDatabase& other) {
        // Another workstation in the middle of writing.
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const DbStatus stored = db.append(sieger, anna(80));
        QVERIFY(!stored);
        QVERIFY2(stored.message.contains(QStringLiteral("belegt")), qPrintable(stored.message));
        const auto counted = db.countPlayerRows(sieger, QStringLiteral("Anna"), QString());
        QVERIFY(!counted);
        QVERIFY(counted.message.startsWith(QStringLiteral("Die Ergebnisse können nicht gelesen werden")));
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    });
    // Once the other is done, the same call goes through; the refused row was never stored.
    QCOMPARE(db.count({sieger}).value, 1);
    QVERIFY(db.append(sieger, anna(80)));
    QCOMPARE(db.count({sieger}).value, 2);
}

void ResultDatabaseFailuresTest::folderVanishingDuringAnAppend()
{
    TestWorld world;
    const QString folder = world.workDir() + QStringLiteral("/netz");
    QVERIFY(QDir().mkpath(folder));
    state().Datenbankpfad = folder + u'/';
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna()));

    // The folder goes while the row is being written: the row is reported as not stored.
    db.setInsideAppendHook([&] { QDir(folder).removeRecursively(); });
    const DbStatus during = db.append(sieger, anna(80));
    QVERIFY(!during);
    QVERIFY(during.message.startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert")));
    db.setInsideAppendHook({});

    // While it is gone, every call says so, and nothing is created.
    const DbStatus gone = db.append(sieger, anna(90));
    QVERIFY(!gone);
    QVERIFY2(gone.message.contains(QStringLiteral("Ordner")), qPrintable(gone.message));
    QVERIFY(!db.list({sieger}));
    QVERIFY(!QFileInfo::exists(folder));

    // The folder back, empty, as the bare mount point of a share that went away: the file is
    // reported as gone and no new one is made while the program runs.
    QVERIFY(QDir().mkpath(folder));
    const DbStatus bare = db.append(sieger, anna(100));
    QVERIFY(!bare);
    QVERIFY2(bare.message.contains(QStringLiteral("verschwunden")), qPrintable(bare.message));
    QVERIFY(!db.count({sieger}));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // The next start (or the teacher's change of the folder) makes a new file with every table.
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna(100)));
    QCOMPARE(db.count({sieger}).value, 1);
}

void ResultDatabaseFailuresTest::fullDiskRefusesTheRowWhole()
{
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    QVERIFY(db.open());
    {
        // The file may not grow any more: what a full disk does to the engine.
        QSqlQuery q(QSqlDatabase::database(db.connectionName()));
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
        const int pages = q.value(0).toInt();
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 40)));
    }
    const QString longName(500, u'ß');
    int stored = 0;
    DbStatus last;
    for (int i = 0; i < 200 && (last = db.append(sieger, resultEntry(longName, longName, longName, i))); ++i) ++stored;
    QVERIFY(!last);
    QVERIFY2(last.message.contains(QStringLiteral("kein Platz")), qPrintable(last.message));
    QVERIFY(stored > 0);
    QCOMPARE(db.count({sieger}).value, stored);
    db.close();
    QString integrity;
    QCOMPARE(integrityAndCount(path, sieger, &integrity), stored);
    QCOMPARE(integrity, QStringLiteral("ok"));
}

void ResultDatabaseFailuresTest::damagedFileGivesAMessage()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("alle.mdb"), QByteArray("SQLite format 3\0", 16) + QByteArray(8192, '\x7f'));
    ResultDatabase db;
    const DbStatus opened = db.open();
    QVERIFY(!opened);
    QVERIFY2(opened.message.contains(QStringLiteral("beschädigt")), qPrintable(opened.message));
    QVERIFY(!db.append(sieger, anna()));
    QVERIFY(!db.countPlayerRows(sieger, QString(), QString()));
}

QTEST_MAIN(ResultDatabaseFailuresTest)
#include "test_result_database_failures.moc"
