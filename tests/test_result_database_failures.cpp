// When the result database cannot do what is asked: a read-only file, a file another
// workstation holds locked, a folder or file that vanishes while the program runs, a share
// that went away and left its bare mount point, a share that fails for a moment, a full disk,
// a damaged file. Every call answers with a German reason, nothing is reported as stored that
// was not stored, no row is half-written, and no new file is made while the program runs.
#include "common/rules/game_state.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sqlite3.h>
#include <sys/vfs.h>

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

// SQLite's own unix VFS under another name, except that deleting a journal fails while
// `journalDeleteFailures` is above zero, as it did now and then on a FUSE client of a Windows share.
namespace FaultyVfs {
const char* const name = "fehlerhaft";
int journalDeleteFailures = 0;
sqlite3_vfs* unixVfs = nullptr;

int deleteFile(sqlite3_vfs*, const char* file, int syncDir)
{
    if (journalDeleteFailures > 0 && QByteArray(file).endsWith("-journal")) {
        --journalDeleteFailures;
        return SQLITE_IOERR_DELETE;
    }
    return unixVfs->xDelete(unixVfs, file, syncDir);
}

void install()
{
    static sqlite3_vfs faulty;
    if (unixVfs) return;
    unixVfs = sqlite3_vfs_find("unix");
    faulty = *unixVfs;
    faulty.zName = name;
    faulty.pNext = nullptr;
    faulty.xDelete = deleteFile;
    sqlite3_vfs_register(&faulty, 0);
}
}

qint64 fileSystemType(const QString& folder)
{
    struct statfs fs {};
    return ::statfs(QFile::encodeName(folder).constData(), &fs) == 0 ? qint64(fs.f_type) : 0;
}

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
    void vanishedFileIsReportedAndNeverMadeAgain();
    void emptiedFileIsNotMadeANewFileDuringTheRun();
    void shareGoneAndItsBareMountPointIsRefused();
    void passingIoErrorsAreTriedAgainAndStoreOnce();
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

void ResultDatabaseFailuresTest::vanishedFileIsReportedAndNeverMadeAgain()
{
    TestWorld world;
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna()));
    const QByteArray backup = world.readWorkFile(QStringLiteral("alle.mdb"));
    QVERIFY(QFile::remove(path));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DbStatus stored = db.append(sieger, anna(80));
        QVERIFY(!stored);
        QVERIFY2(stored.message.contains(QStringLiteral("verschwunden")), qPrintable(stored.message));
        const auto rows = db.list({sieger});
        QVERIFY(!rows);
        QVERIFY(rows.message.contains(QStringLiteral("verschwunden")));
    }
    QCOMPARE(QDir(world.workDir()).entryList({QStringLiteral("alle.mdb*")}, QDir::AllEntries), QStringList());
    // A copy put back in its place is found again, with its rows.
    world.writeWorkFile(QStringLiteral("alle.mdb"), backup);
    QCOMPARE(db.count({sieger}).value, 1);
    QVERIFY(db.append(sieger, anna(90)));
    QCOMPARE(db.count({sieger}).value, 2);
}

void ResultDatabaseFailuresTest::emptiedFileIsNotMadeANewFileDuringTheRun()
{
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna()));
    world.writeWorkFile(QStringLiteral("alle.mdb"), QByteArray());
    const DbStatus stored = db.append(sieger, anna(80));
    QVERIFY(!stored);
    QVERIFY2(stored.message.contains(QStringLiteral("ist leer")), qPrintable(stored.message));
    QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), QByteArray());
    // At the next start an empty file becomes a new result file.
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna(90)));
    QCOMPARE(db.count({sieger}).value, 1);
}

void ResultDatabaseFailuresTest::shareGoneAndItsBareMountPointIsRefused()
{
    // The folder of the database is a link: first to a folder in memory (the mounted share),
    // then to a folder on the disk (the mount point, once the share went away). Even a stale
    // result file lying there is not taken.
    TestWorld world;
    QTemporaryDir share(QStringLiteral("/dev/shm/morla-XXXXXX"));
    if (!share.isValid() || fileSystemType(share.path()) == fileSystemType(world.workDir()))
        QSKIP("no folder on another kind of file system to stand for the share");
    const QString mountPoint = world.workDir() + QStringLiteral("/mnt");
    QVERIFY(QDir().mkpath(mountPoint));
    const QString link = world.workDir() + QStringLiteral("/netz");
    QVERIFY(QFile::link(share.path(), link));
    state().Datenbankpfad = link;
    ResultDatabase db;
    QVERIFY(db.open());
    QVERIFY(db.append(sieger, anna()));
    QVERIFY(QFile::copy(share.filePath(QStringLiteral("alle.mdb")), mountPoint + QStringLiteral("/alle.mdb")));
    const QByteArray stale = world.readWorkFile(QStringLiteral("mnt/alle.mdb"));

    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(mountPoint, link));
    const DbStatus stored = db.append(sieger, anna(80));
    QVERIFY(!stored);
    QVERIFY2(stored.message.contains(QStringLiteral("nicht mehr der Ordner")), qPrintable(stored.message));
    // It goes on by itself once the share is back: no restart asked for.
    QVERIFY2(stored.message.contains(QStringLiteral("ohne Neustart")) && !stored.message.contains(QStringLiteral("neu starten")),
             qPrintable(stored.message));
    QVERIFY(!db.count({sieger}));
    QCOMPARE(world.readWorkFile(QStringLiteral("mnt/alle.mdb")), stale);
    QCOMPARE(QDir(mountPoint).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("alle.mdb")});

    // The share back: the file goes on where it was.
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(share.path(), link));
    QVERIFY(db.append(sieger, anna(90)));
    QCOMPARE(db.count({sieger}).value, 2);
}

void ResultDatabaseFailuresTest::passingIoErrorsAreTriedAgainAndStoreOnce()
{
    FaultyVfs::install();
    TestWorld world;
    ResultDatabase db;
    db.setSqliteVfs(QString::fromLatin1(FaultyVfs::name));
    SteppingClock clock;
    db.setWaitClock(clock);
    QVERIFY(db.open());
    // The next two journals cannot be deleted: the append is tried again and stored once.
    FaultyVfs::journalDeleteFailures = 2;
    QVERIFY(db.append(sieger, anna()));
    QCOMPARE(FaultyVfs::journalDeleteFailures, 0);
    QCOMPARE(db.count({sieger}).value, 1);
    // A share that keeps failing: reported when the wait is over, and the row is not in the file.
    FaultyVfs::journalDeleteFailures = 1'000'000;
    const qint64 start = clock.nowMs();
    const DbStatus failing = db.append(sieger, anna(80));
    FaultyVfs::journalDeleteFailures = 0;
    QVERIFY(!failing);
    QVERIFY2(failing.message.contains(QStringLiteral("Beim Lesen oder Schreiben")), qPrintable(failing.message));
    QVERIFY(clock.nowMs() - start >= 10000);
    QCOMPARE(db.count({sieger}).value, 1);
    db.close();
    QString integrity;
    QCOMPARE(integrityAndCount(world.workFile(QStringLiteral("alle.mdb")), sieger, &integrity), 1);
    QCOMPARE(integrity, QStringLiteral("ok"));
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
