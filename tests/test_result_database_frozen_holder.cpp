// A workstation that freezes in the middle of its commit (a suspended laptop, a stopped process,
// a network that stalls) while another breaks its lock on the share and stores rows: when it
// wakes up it writes nothing more over them, and its own game is stored once or reported as
// not stored. Both workstations reach the file through a VFS that does not see the other's
// byte-range locks, as through a FUSE mount of a share; one row also through a share client
// that serves what it read before. Time is each workstation's own stepping clock.
#include "common/rules/paths.h"
#include "results/store/result_database.h"
#include "results/store/share_lock.h"
#include "tests/result_db_fixture.h"
#include "tests/support/share_workstation.h"
#include "tests/support/shared_file_checks.h"
#include "tests/support/stale_cache_vfs.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
const QString sieger = QStringLiteral("sieger");

int rowsOf(const QString& path, const QString& vorname)
{
    return scalar(path, QStringLiteral("SELECT COUNT(*) FROM sieger WHERE Vorname = '%1'").arg(vorname)).toInt();
}
}

class ResultDatabaseFrozenHolderTest : public QObject {
    Q_OBJECT
private slots:
    void holderFrozenInsideItsCommitOverwritesNothing_data();
    void holderFrozenInsideItsCommitOverwritesNothing();
};

void ResultDatabaseFrozenHolderTest::holderFrozenInsideItsCommitOverwritesNothing_data()
{
    StaleCacheVfs::install();
    QTest::addColumn<QString>("vfs");
    QTest::newRow("a share client without byte-range locks") << QStringLiteral("unix-none");
    QTest::newRow("one that also serves what it read before") << QString::fromLatin1(StaleCacheVfs::lockBlindName);
}

void ResultDatabaseFrozenHolderTest::holderFrozenInsideItsCommitOverwritesNothing()
{
    QFETCH(QString, vfs);
    TestWorld world;
    QVERIFY(ResultDatabase().open());
    const QString path = world.workFile(QStringLiteral("alle.mdb"));
    Workstation frozen(vfs), other(vfs);
    // Rows already there, which the frozen one's commit read its pages with.
    for (int i = 0; i < 20; ++i) QVERIFY(other.db.append(sieger, resultEntry(QStringLiteral("Vorher"), QStringLiteral("Da"), QStringLiteral("6a"), i)));

    // The frozen workstation stops once its commit has written the first page of the file (its
    // journal is on the disk), for 40 s of its clock. Meanwhile the other one waits out its lock,
    // breaks it, rolls the half commit back and stores rows.
    constexpr int othersRows = 30;
    int toldStored = 0;
    bool frozeOnce = false;
    frozen.db.setInsideCommitHook([&] {
        if (std::exchange(frozeOnce, true)) return;
        QVERIFY(QFileInfo::exists(path + QStringLiteral("-journal")));
        const qint64 start = other.clock.nowMs();
        for (int i = 0; i < othersRows; ++i)
            if (other.db.append(sieger, resultEntry(QStringLiteral("Anderer"), QStringLiteral("Rechner"), QStringLiteral("6b"), i),
                                ResultDatabase::AppendWait::UntilStored))
                ++toldStored;
        QVERIFY(other.clock.nowMs() - start >= other.db.shareLock().timing().staleMs);  // it waited the lock out
        frozen.clock.advance(40000);
    });
    const DbStatus frozensGame = frozen.db.append(sieger, resultEntry(QStringLiteral("Eingefroren"), QStringLiteral("Laptop"), QStringLiteral("6c"), 77),
                                                  ResultDatabase::AppendWait::UntilStored);
    QVERIFY(frozeOnce);
    frozen.db.close();
    other.db.close();

    // Every row the other one was told is stored is there once, and so are the rows from before.
    QCOMPARE(toldStored, othersRows);
    QCOMPARE(rowsOf(path, QStringLiteral("Anderer")), othersRows);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(DISTINCT Punkte) FROM sieger WHERE Vorname = 'Anderer'")).toInt(), othersRows);
    QCOMPARE(rowsOf(path, QStringLiteral("Vorher")), 20);
    // The frozen one's game: stored once, or reported as not stored.
    QCOMPARE(rowsOf(path, QStringLiteral("Eingefroren")), frozensGame ? 1 : 0);
    expectWholeFile(path);
    expectCompanionsAsRecounted(path);
}

QTEST_GUILESS_MAIN(ResultDatabaseFrozenHolderTest)
#include "test_result_database_frozen_holder.moc"
