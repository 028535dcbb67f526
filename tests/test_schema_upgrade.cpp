// The tables beside a result table against a recount from its rows, after random inserts,
// deletions and changes by the program and by another tool (rows without keys among them),
// also while an older version's trigger texts are in the file; older texts replaced on open;
// the keys of a few or of many rows filled in one go, with the progress told; and a program
// killed in the middle of a fill leaves the file as it was; and the upgrade on its own, on a file
// without the connection class. Workers are this test program started again.
#include "common/rules/busy_notice.h"
#include "common/rules/paths.h"
#include "programs/editions/editions.h"
#include "results/store/key_fill.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "results/store/result_schema.h"
#include "results/store/schema_upgrade.h"
#include "tests/result_db_fixture.h"
#include "tests/support/stepping_clock.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>

namespace {
// The SQL texts below spell this table name out, as do the names of its side tables and triggers,
// so changing the constant alone would send the program's calls and the direct SQL to different
// tables.
const QString nopp = QStringLiteral("nopp");
// main() compares this with the first argument before Qt Test sees the command line. The kill test
// passes the same constant, so both ends stay in step.
const QString fillWorker = QStringLiteral("--fill-worker");  // <folder>: opens the file, stops inside the key fill

// Each table beside "nopp" as stored, and as a recount from the rows gives it, in one order.
struct Companion {
    // The name is only for the log. The other two fields hold SQL statements, not results, and
    // both must return the same columns in the same order, because the rows are compared as joined
    // text.
    const char* name;
    QString stored, recounted;
};
QList<Companion> companions()
{
    // This SQL expression goes into MAX(...) of two recounts. The comparison therefore checks that
    // the stored maximum is kept up to date, while the expression itself is taken as given.
    const QString latest = ResultSchema::chronologicalKey();
    return {
        {"per player", QStringLiteral("SELECT Vorname, Name, Best, Summe, Anzahl, FirstID, LastID, LatestKey FROM nopp_je_spieler ORDER BY 1, 2"),
         QStringLiteral("SELECT Vorname, Name, MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID), MAX(ID), MAX(%1) FROM nopp GROUP BY 1, 2 ORDER BY 1, 2")
             .arg(latest)},
        {"per player and class",
         QStringLiteral("SELECT Vorname, Name, Klasse, KlasseKey, Best, Summe, Anzahl, FirstID, LastID, LatestKey FROM nopp_je_klasse ORDER BY 1, 2, 3"),
         QStringLiteral("SELECT Vorname, Name, coalesce(Klasse, ''), MAX(KlasseKey), MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID), MAX(ID), MAX(%1) "
                        "FROM nopp GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")
             .arg(latest)},
        {"class ranking",
         QStringLiteral("SELECT Vorname, Name, KlasseKey, Klasse, Best, Summe, Anzahl, FirstID FROM nopp_klassenrang ORDER BY 1, 2, 3"),
         QStringLiteral("SELECT g.Vorname, g.Name, g.KlasseKey, k.Klasse, g.Best, g.Summe, g.Anzahl, g.First FROM (SELECT Vorname, Name, "
                        "coalesce(KlasseKey, '') AS KlasseKey, MAX(Punkte) AS Best, SUM(Punkte) AS Summe, COUNT(*) AS Anzahl, MIN(ID) AS First "
                        "FROM nopp GROUP BY 1, 2, 3) AS g JOIN nopp AS k ON k.ID = g.First ORDER BY 1, 2, 3")},
        {"per score", QStringLiteral("SELECT Punkte, Anzahl FROM nopp_je_punkte WHERE Anzahl > 0 ORDER BY 1"),
         QStringLiteral("SELECT Punkte, COUNT(*) FROM nopp GROUP BY 1 ORDER BY 1")},
    };
}

// Gives each row as one line of text. A statement that fails is logged and yields no rows, since
// next() then returns false at once.
QStringList rowsOf(QSqlDatabase& db, const QString& sql)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(sql)) qWarning() << q.lastError().text() << sql;
    while (q.next()) {
        QStringList cells;
        // NULL is written out because a null value would otherwise turn into an empty text, and a
        // stored NULL could not be told from a stored ''.
        for (int c = 0; c < q.record().count(); ++c) cells << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
        // The key test splits these lines at the bar again, so the test data must not contain that
        // character.
        out << cells.join(u'|');
    }
    return out;
}

// Every table beside "nopp" equals its recount; the first difference goes to the log.
bool everyCompanionRecounts(const QString& path, const char* when)
{
    // One table that differs does not end the check: the flag stays false and the remaining tables
    // are still compared, so a single run logs every table that went wrong.
    bool same = true;
    withFile(path, [&](QSqlDatabase& db) {
        for (const Companion& c : companions()) {
            const QStringList stored = rowsOf(db, c.stored), recounted = rowsOf(db, c.recounted);
            if (stored == recounted) continue;
            same = false;
            // Runs to the end of the longer list. value(i) past the end of the shorter one gives
            // an empty text, so a missing or surplus row appears in the log as an empty side.
            for (qsizetype i = 0; i < std::max(stored.size(), recounted.size()); ++i)
                if (stored.value(i) != recounted.value(i)) {
                    qWarning() << when << c.name << "row" << i << "stored" << stored.value(i) << "recounted" << recounted.value(i);
                    break;
                }
        }
    });
    return same;
}

// Everything the file holds, as one digest: the schema and every row of every table.
QByteArray digest(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    withFile(path, [&](QSqlDatabase& db) {
        // SQLite's own tables and automatic indexes are left out. Sorting by name makes the digest
        // independent of the order in which the objects were created.
        const QStringList schema = rowsOf(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY 2"));
        for (const QString& line : schema) hash.addData(line.toUtf8());
        // Rows are sorted by their first two columns, so the digest follows the content and not
        // the place of a row in the file. Each table needs at least two columns for that ORDER BY
        // to be valid.
        for (const QString& table : rowsOf(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
            for (const QString& row : rowsOf(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(ResultSchema::quoted(table))))
                hash.addData(row.toUtf8());
    });
    return hash.result();
}

// Pairs that differ only in case, here and in the classes, let groups by text and groups by key
// come out different. None of these names may contain an apostrophe, because randomChange() puts
// them between quotes by hand.
const QStringList vornamen{"Anna", "ANNA", "Ben", "Özlem", "Zoë"};
// The apostrophe is allowed here: surnames from this list are only passed as values, never pasted
// into a statement.
const QStringList namen{"Berg", "Müller", "O'Brien"};
const QStringList klassen{"5a", "5A", "6c", ""};

QString datum(QRandomGenerator& r)
{
    // Days stop at 28 so that every month accepts them. The two-digit years lie on both sides of
    // 2000, so text order and time order disagree: "05.11.03 09:00:00" is later than "05.11.99
    // 09:00:00" but sorts before it as text.
    return QStringLiteral("%1.%2.%3 %4:00:00").arg(1 + r.bounded(28), 2, 10, QChar(u'0')).arg(1 + r.bounded(12), 2, 10, QChar(u'0'))
        .arg(QStringList{"98", "99", "03", "26"}[r.bounded(4)]).arg(8 + r.bounded(10), 2, 10, QChar(u'0'));
}

// Rows written by another tool in the six plain columns.
void insertWithoutKeys(const QString& path, int rows, quint32 seed)
{
    // The same seed gives the same rows, so a failing case can be repeated.
    QRandomGenerator r(seed);
    withFile(path, [&](QSqlDatabase& db) {
        // One transaction for all rows: otherwise SQLite would commit each insert by itself, which
        // is slow for the cases with many rows.
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < rows; ++i) {
            // The order of this list must match the column list above, as the values are bound by
            // position. Scores run from -20 to 279, so sums and maxima also meet zero and negative
            // numbers.
            for (const QVariant& v : {QVariant(vornamen[r.bounded(vornamen.size())]), QVariant(namen[r.bounded(namen.size())]),
                                      QVariant(klassen[r.bounded(klassen.size())]), QVariant(r.bounded(300) - 20), QVariant(datum(r))})
                q.addBindValue(v);
            QVERIFY(q.exec());
        }
        db.commit();
    });
}

// One random change of another tool to the rows, as a statement.
QString randomChange(QRandomGenerator& r)
{
    // The tables start with about 300 rows, so some of these IDs match nothing. A change that
    // touches no row must leave the side tables as they are too.
    const int id = 1 + r.bounded(400);
    const QString pick = QStringLiteral("'%1'").arg(vornamen[r.bounded(vornamen.size())]);
    switch (r.bounded(8)) {
    case 0: return QStringLiteral("DELETE FROM nopp WHERE ID = %1").arg(id);
    // Removes about every thirteenth row in one statement, so the triggers run for many rows: an
    // id of 27 gives "ID % 13 = 1", which matches 1, 14, 27 and so on. The first percent sign
    // stays, since no digit follows it directly.
    case 1: return QStringLiteral("DELETE FROM nopp WHERE ID % 13 = %1").arg(id % 13);
    case 2: return QStringLiteral("UPDATE nopp SET Punkte = %1 WHERE ID = %2").arg(r.bounded(400) - 50).arg(id);
    case 3: return QStringLiteral("UPDATE nopp SET Datum = '%1' WHERE ID = %2").arg(datum(r)).arg(id);
    case 4: return QStringLiteral("UPDATE nopp SET Klasse = '%1' WHERE ID = %2").arg(klassen[r.bounded(klassen.size())]).arg(id);
    // Moves up to four neighbouring rows to another player at once, so groups lose and gain rows,
    // or vanish, within one statement.
    case 5: return QStringLiteral("UPDATE nopp SET Vorname = %1 WHERE ID BETWEEN %2 AND %3").arg(pick).arg(id).arg(id + 3);
    // Naming Klasse without changing it still fires the triggers declared for that column, because
    // SQLite goes by the columns named in the UPDATE. The old and the new group are then the same
    // one, which must not be counted twice.
    case 6: return QStringLiteral("UPDATE nopp SET Punkte = Punkte + 7, Klasse = Klasse WHERE ID = %1").arg(id);
    default: return QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES (%1, 'Berg', '5a', %2, '%3')")
            .arg(pick).arg(r.bounded(300)).arg(datum(r));
    }
}

// The class triggers as an older version of the program puts them back when it fills keys:
// each makes the row's old and new groups anew from the rows.
void putBackOlderClassTriggers(const QString& path)
{
    withFile(path, [](QSqlDatabase& db) {
        QSqlQuery q(db);
        const QString chrono = ResultSchema::chronologicalKey();
        // The %1 in these three conditions stands for the row alias and is filled in below with
        // "old" or "new". One pattern thus describes both the group a row leaves and the group it
        // enters.
        const QString classGroup = QStringLiteral("Vorname = %1.Vorname AND Name = %1.Name AND Klasse = %1.Klasse");
        const QString rankGroup = QStringLiteral("Vorname = coalesce(%1.Vorname, '') AND Name = coalesce(%1.Name, '') AND KlasseKey = coalesce(%1.KlasseKey, '')");
        const QString rankRows = QStringLiteral("Vorname = %1.Vorname AND Name = %1.Name AND coalesce(KlasseKey, '') = coalesce(%1.KlasseKey, '')");
        const QString o = QStringLiteral("old"), n = QStringLiteral("new");
        // The order counts: SQLite refuses to create a trigger whose name is taken, so both drops
        // come before the two creates.
        for (const QString& sql : {
                 QStringLiteral("DROP TRIGGER nopp_klasse_geaendert"), QStringLiteral("DROP TRIGGER nopp_klassenrang_geaendert"),
                 QStringLiteral("CREATE TRIGGER nopp_klasse_geaendert AFTER UPDATE OF Vorname, Name, Klasse, Punkte, Datum, KlasseKey ON nopp "
                                "BEGIN DELETE FROM nopp_je_klasse WHERE (%1) OR (%2); INSERT INTO nopp_je_klasse SELECT coalesce(Vorname, ''), "
                                "coalesce(Name, ''), coalesce(Klasse, ''), MAX(KlasseKey), MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID), MAX(ID), "
                                "MAX(%3) FROM nopp WHERE (%1) OR (%2) GROUP BY 1, 2, 3; END")
                     .arg(classGroup.arg(o), classGroup.arg(n), chrono),
                 QStringLiteral("CREATE TRIGGER nopp_klassenrang_geaendert AFTER UPDATE OF Vorname, Name, Klasse, Punkte, KlasseKey ON nopp "
                                "BEGIN DELETE FROM nopp_klassenrang WHERE (%1) OR (%2); INSERT INTO nopp_klassenrang SELECT coalesce(Vorname, ''), "
                                "coalesce(Name, ''), coalesce(KlasseKey, ''), substr(MIN(printf('%020d', ID) || coalesce(Klasse, '')), 21), "
                                "MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID) FROM nopp WHERE (%3) OR (%4) GROUP BY 1, 2, 3; END")
                     .arg(rankGroup.arg(o), rankGroup.arg(n), rankRows.arg(o), rankRows.arg(n))})
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    });
}

QString storedTrigger(const QString& path, const QString& name)
{
    return scalar(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(name)).toString();
}

// What the rules tell the person who waits: the texts begun and the progress reported.
class RecordingNotice : public BusyNotice {
public:
    void begin(const QString& text) override { texts << text; }
    void progress(qint64 d, qint64 t) override
    {
        // The last values and the full history are both kept: the tests compare the last pair
        // directly, and barFault() walks through the history.
        done = d;
        total = t;
        ++steps;
        reports << std::pair{d, t};
    }
    void end() override { ++ended; }

    // How the bar fails to move with the work: it does not start empty or end full, goes back,
    // changes its whole, or leaps by more than a quarter at once (a step that took no share of the
    // bar for the time it took). Empty when it moves well.
    QString barFault() const
    {
        if (reports.isEmpty()) return QStringLiteral("no progress reported");
        // The first report fixes the whole that all later ones are measured against.
        const qint64 whole = reports.first().second;
        if (whole <= 0 || reports.first().first != 0) return QStringLiteral("does not start empty");
        for (qsizetype i = 1; i < reports.size(); ++i) {
            const auto [d, t] = reports[i];
            const qint64 before = reports[i - 1].first;
            const QString at = QStringLiteral(" at report %1: %2 -> %3 of %4").arg(i).arg(before).arg(d).arg(t);
            if (t != whole) return QStringLiteral("the whole changes") + at;
            if (d < before) return QStringLiteral("goes back") + at;
            // Multiplying avoids the rounding of whole / 4. With a whole of 100, going from 10 to
            // 35 gives 100 and passes, while 10 to 36 gives 104 and counts as a leap.
            if ((d - before) * 4 > whole) return QStringLiteral("leaps") + at;
        }
        // A lone report cannot pass: it had to be 0 to get here, and the whole is greater than 0.
        return reports.last().first == whole ? QString() : QStringLiteral("does not end full");
    }

    QStringList texts;
    qint64 done = 0, total = 0;
    int steps = 0, ended = 0;
    QList<std::pair<qint64, qint64>> reports;  // done, total
};

// Worker mode: opens the file in `folder` and stops inside the key fill, after the keys are written.
int runWorker(const QStringList& args)
{
    // The worker is a process of its own and inherits none of the test's settings, so it sets the
    // edition and the folder itself. Argument 0 is the program, 1 the flag and 2 the folder.
    setEdition(morlaEdition());
    Paths::setWorkingFolder(args.value(2));
    KeyFill::setInsideFillHook([] {
        std::fputs("mitten\n", stdout);
        // Output to a pipe is buffered. Without the flush the line would stay in this process
        // during the sleep, and the waiting test would not see it.
        std::fflush(stdout);
        QThread::sleep(60);  // killed long before
    });
    ResultDatabase db;
    db.count({nopp});
    // Reached only if the fill never came to the hook or nobody killed the process during the
    // sleep.
    return 3;
}
}

class SchemaUpgradeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, failed ones included. A failing QVERIFY leaves the
    // test function early, and the notice is a local object there, so without this reset the
    // program would keep a pointer to an object that is gone.
    void cleanup()
    {
        setBusyNotice(nullptr);
        KeyFill::setInsideFillHook({});
    }
    void companionsEqualARecountAfterRandomChanges_data();
    void companionsEqualARecountAfterRandomChanges();
    void olderTriggerTextsAreReplacedOnOpenAndNothingElseIsWritten();
    void keysOfFewAndManyRowsAreFilledInOneGo_data();
    void keysOfFewAndManyRowsAreFilledInOneGo();
    void aFileOfAnotherToolGetsEverythingOnOpen();
    void killedInTheMiddleOfAFillLeavesTheFileAsItWas();
    void preparesAFileOnItsOwn_data();
    void preparesAFileOnItsOwn();
};

void SchemaUpgradeTest::companionsEqualARecountAfterRandomChanges_data()
{
    QTest::addColumn<bool>("olderClassTriggers");
    QTest::addColumn<bool>("keyClearingLast");  // made after the class triggers: SQLite then fires it first
    QTest::addColumn<quint32>("seed");
    // The suffix u is needed: Qt Test checks each value's type against its column, and a plain 11
    // would be an int where quint32 is declared.
    QTest::newRow("this version's triggers") << false << false << 11u;
    QTest::newRow("this version's triggers, other changes") << false << false << 12u;
    QTest::newRow("the key-clearing trigger made last") << false << true << 14u;
    QTest::newRow("an older version's class triggers beside them") << true << false << 13u;
}

void SchemaUpgradeTest::companionsEqualARecountAfterRandomChanges()
{
    QFETCH(bool, olderClassTriggers);
    QFETCH(bool, keyClearingLast);
    QFETCH(quint32, seed);
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    const QString path = ResultDatabase::filePath();
    QRandomGenerator r(seed);
    // These rows come through the program; the 150 after them come from outside and lack keys, so
    // both kinds are mixed from the start. With only 28 possible times for 150 rows, many share
    // the same date.
    for (int i = 0; i < 150; ++i)
        QVERIFY(db.append(nopp, resultEntry(vornamen[r.bounded(vornamen.size())], namen[r.bounded(namen.size())],
                                            klassen[r.bounded(klassen.size())], r.bounded(300), QDateTime(QDate(2003, 1, 1 + r.bounded(28)), QTime(9, 0)))));
    insertWithoutKeys(path, 150, seed);
    // Must come after db.open(), because opening a file replaces older trigger texts with the
    // current ones.
    if (olderClassTriggers) putBackOlderClassTriggers(path);
    QVERIFY(everyCompanionRecounts(path, "rows stored"));

    for (int round = 0; round < 25; ++round) {
        QStringList changes;
        withFile(path, [&](QSqlDatabase& file) {
            QSqlQuery q(file);
            if (keyClearingLast) {  // again: the program's fill makes the class triggers anew
                // Dropping the trigger and creating it again from its own stored text changes
                // nothing but its place in the creation order.
                const QString sql = rowsOf(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'nopp_namen_geaendert'")).value(0);
                QVERIFY(q.exec(QStringLiteral("DROP TRIGGER nopp_namen_geaendert")));
                QVERIFY(q.exec(sql));
            }
            for (int c = 0; c < 6; ++c) {
                changes << randomChange(r);
                QVERIFY2(q.exec(changes.last()), qPrintable(q.lastError().text()));
            }
        });
        // Checked before the program touches the file again, so at this point the triggers alone
        // must have kept the side tables right.
        QVERIFY2(everyCompanionRecounts(path, "another tool's changes"), qPrintable(changes.join(u'\n')));
        QVERIFY(db.append(nopp, resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), r.bounded(300))));
        // Happens in rounds 0, 3, 6 and so on up to 24. The ID may belong to no row, and the call
        // is expected to succeed then as well.
        if (round % 3 == 0) QVERIFY(db.deleteRow(nopp, 1 + r.bounded(400)));
        QVERIFY(db.count({nopp}));  // the rows without keys get them
        QVERIFY2(everyCompanionRecounts(path, "the program's read"), qPrintable(changes.join(u'\n')));
        QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM nopp WHERE %1").arg(ResultSchema::missingKeyCondition())).toInt(), 0);
    }

    // The teacher deletes every row: the tables beside it are empty, not stale.
    QVERIFY(db.deleteAllRows(nopp));
    QVERIFY(everyCompanionRecounts(path, "every row deleted"));
    // The recount of this table skips rows whose Anzahl is 0, so it would not notice leftovers.
    // This line counts the rows themselves.
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM nopp_je_punkte")).toInt(), 0);
}

void SchemaUpgradeTest::olderTriggerTextsAreReplacedOnOpenAndNothingElseIsWritten()
{
    TestWorld world;
    {
        ResultDatabase db;
        QVERIFY(db.open());
    }
    const QString path = ResultDatabase::filePath();
    insertWithoutKeys(path, 40, 5);
    {
        // This read fills the missing keys, so that the later opening finds nothing to do except
        // replace the two triggers.
        ResultDatabase db;
        QVERIFY(db.count({nopp}));
    }
    const QString current = storedTrigger(path, QStringLiteral("nopp_klasse_geaendert"));
    QCOMPARE(current, SchemaUpgrade::storedText(ResultSchema::classChangeTrigger(nopp).sql));
    putBackOlderClassTriggers(path);
    // Makes sure the older text is really in the file; otherwise the comparison after opening
    // would hold without anything having been replaced.
    QVERIFY(storedTrigger(path, QStringLiteral("nopp_klasse_geaendert")) != current);
    const QByteArray before = digest(path);

    ResultDatabase db;
    QVERIFY(db.open());
    QCOMPARE(storedTrigger(path, QStringLiteral("nopp_klasse_geaendert")), current);
    QCOMPARE(storedTrigger(path, QStringLiteral("nopp_klassenrang_geaendert")),
             SchemaUpgrade::storedText(ResultSchema::classRankingChangeTrigger(nopp).sql));
    QVERIFY(everyCompanionRecounts(path, "older texts replaced"));
    QVERIFY(digest(path) != before);  // the two trigger texts

    // Everything in place: opening again writes nothing.
    db.close();
    // Raw bytes are stricter than the digest: with a rollback journal SQLite raises a counter in
    // the file header at each commit that writes, so even storing the same content again would
    // show.
    const QByteArray bytes = world.readWorkFile(QStringLiteral("alle.mdb"));
    QVERIFY(db.open());
    QVERIFY(db.count({nopp}));
    db.close();
    QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), bytes);
}

void SchemaUpgradeTest::keysOfFewAndManyRowsAreFilledInOneGo_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("whileOpen");  // the rows come while the program runs (its next read fills them)
    QTest::newRow("a few, found by a read") << 12 << true;
    // Counted from the constant, so these cases stay above it if it is changed.
    QTest::newRow("many, found by a read") << KeyFill::manyRows + 7 << true;
    QTest::newRow("many, found on opening") << KeyFill::manyRows + 7 << false;
}

void SchemaUpgradeTest::keysOfFewAndManyRowsAreFilledInOneGo()
{
    QFETCH(int, rows);
    QFETCH(bool, whileOpen);
    TestWorld world;
    ResultDatabase db;
    QVERIFY(db.open());
    const QString path = ResultDatabase::filePath();
    QVERIFY(db.append(nopp, resultEntry(QStringLiteral("Özlem"), QStringLiteral("Berg"), QStringLiteral("5a"), 250)));
    // The inner SELECT sorts by name so that both texts list the objects in the same order.
    // Automatic indexes have no SQL text; joining with NULL gives NULL, and group_concat leaves
    // them out.
    const QString schema = QStringLiteral("SELECT group_concat(name || ':' || sql, ' ') FROM (SELECT name, sql FROM sqlite_master ORDER BY name)");
    const QString schemaBefore = scalar(path, schema).toString();
    // With the file closed, the rows are found by the open() below; otherwise the running
    // connection meets them at its next read.
    if (!whileOpen) db.close();
    insertWithoutKeys(path, rows, 3);
    withFile(path, [](QSqlDatabase& file) {
        QSqlQuery q(file);
        // Capitals outside ASCII, which SQLite's built-in lower() leaves alone, and an empty
        // class, whose key must be empty as well.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES ('ÄRGER', 'ẞtraße', '', 5, '01.01.99 08:00:00')")));
    });

    RecordingNotice notice;
    setBusyNotice(&notice);
    QVERIFY(whileOpen ? db.count({nopp}) : db.open());
    setBusyNotice(nullptr);
    // Exactly one text and one end: the person waiting sees a single wait, however the work is
    // divided inside.
    QCOMPARE(notice.texts, QStringList{QString::fromUtf8(KeyFill::busyText)});
    QCOMPARE(notice.ended, 1);
    QVERIFY(notice.steps >= 2);
    QCOMPARE(notice.done, notice.total);
    QVERIFY2(notice.barFault().isEmpty(), qPrintable(notice.barFault()));

    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM nopp WHERE %1").arg(ResultSchema::missingKeyCondition())).toInt(), 0);
    withFile(path, [](QSqlDatabase& file) {
        // coalesce matters here: rowsOf() would write a missing class as "NULL", and the key would
        // then be compared with the key of that word.
        for (const QString& row : rowsOf(file, QStringLiteral("SELECT Vorname, Name, coalesce(Klasse, ''), VornameKey, NameKey, KlasseKey FROM nopp"))) {
            const QStringList c = row.split(u'|');
            QCOMPARE(c.mid(3), (QStringList{PrefixMatch::key(c[0]), PrefixMatch::key(c[1]), PrefixMatch::key(c[2])}));
        }
    });
    QCOMPARE(scalar(path, QStringLiteral("SELECT NameKey || '/' || KlasseKey FROM nopp WHERE Vorname = 'ÄRGER'")).toString(), QStringLiteral("ßtraße/"));
    QVERIFY(everyCompanionRecounts(path, "keys filled"));
    QCOMPARE(scalar(path, schema).toString(), schemaBefore);  // every index and trigger back as it was
    // The capital ẞ becomes ß in the key and not ss. "SST" therefore finds nobody, while "ẞT"
    // turns into "ßt", the beginning of "ßtraße".
    QCOMPARE(db.countPlayerRows(nopp, QStringLiteral("är"), QStringLiteral("SST")).value, 0);
    QCOMPARE(db.countPlayerRows(nopp, QStringLiteral("är"), QStringLiteral("ẞT")).value, 1);
}

// A file another tool made, one table in the six plain columns: on opening it gets its keys,
// every table beside it and its indexes, all filled; the progress bar moves with that work.
void SchemaUpgradeTest::aFileOfAnotherToolGetsEverythingOnOpen()
{
    TestWorld world;
    const QString path = ResultDatabase::filePath();
    // Written before any ResultDatabase exists, so the opening below meets a file with neither key
    // columns nor side tables.
    withFile(path, [](QSqlDatabase& file) {
        QSqlQuery q(file);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE nopp (ID INTEGER PRIMARY KEY AUTOINCREMENT, Vorname TEXT, Name TEXT, Klasse TEXT, "
                                      "Punkte INTEGER, Datum TEXT)")));
    });
    insertWithoutKeys(path, KeyFill::manyRows + 100, 9);
    // insertWithoutKeys() writes '' for an empty class but never NULL, so this row is added
    // separately.
    withFile(path, [](QSqlDatabase& file) {  // a class the tool left empty
        QSqlQuery q(file);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Ben', 'Berg', NULL, 5, '01.01.99 08:00:00')")));
    });
    RecordingNotice notice;
    setBusyNotice(&notice);
    ResultDatabase db;
    QVERIFY(db.open());
    setBusyNotice(nullptr);
    QVERIFY2(notice.barFault().isEmpty(), qPrintable(notice.barFault()));
    QVERIFY(everyCompanionRecounts(path, "another tool's file"));
    for (const ResultSchema::SchemaObject& o : ResultSchema::companions(nopp))
        QVERIFY2(scalar(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(o.name)).toString() ==
                     SchemaUpgrade::storedText(o.sql),
                 qPrintable(o.name));
    QCOMPARE(scalar(path, QStringLiteral("SELECT KlasseKey FROM nopp WHERE Klasse IS NULL")).toString(), QStringLiteral(""));
    // Özlem is the only first name in the list that begins this way, and the empty surname sets no
    // limit, so the search by key must agree with a plain count by name.
    QCOMPARE(db.countPlayerRows(nopp, QStringLiteral("özl"), QStringLiteral("")).value,
             scalar(path, QStringLiteral("SELECT COUNT(*) FROM nopp WHERE Vorname = 'Özlem'")).toInt());
}

void SchemaUpgradeTest::killedInTheMiddleOfAFillLeavesTheFileAsItWas()
{
    TestWorld world;
    {
        ResultDatabase db;
        QVERIFY(db.open());
    }
    const QString path = ResultDatabase::filePath();
    insertWithoutKeys(path, KeyFill::manyRows + 50, 4);
    const QByteArray before = digest(path);

    QProcess worker;
    // Starts this same executable; main() sees the flag and goes to runWorker() instead of the
    // tests.
    worker.start(QCoreApplication::applicationFilePath(), {fillWorker, world.workDir()});
    QVERIFY(worker.waitForStarted());
    while (!worker.canReadLine()) QVERIFY(worker.waitForReadyRead(60000));
    // This line is printed from inside the fill, so once it has arrived the worker is known to be
    // at the hook and the kill cannot come too early.
    QCOMPARE(worker.readLine(), QByteArray("mitten\n"));
    QVERIFY(QFile::exists(path + QStringLiteral("-journal")));  // the keys written, not committed
    // kill() gives the worker no chance to roll back or tidy up, so the journal stays behind for
    // the next reader.
    worker.kill();
    QVERIFY(worker.waitForFinished());

    // The next reader rolls the journal back: the file as before, every key still missing.
    QCOMPARE(digest(path), before);
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // A later opening fills the keys (the dead worker's lock entry is waited out at once).
    SteppingClock clock;
    ResultDatabase db;
    db.setWaitClock(clock);
    QVERIFY(db.open());
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM nopp WHERE %1").arg(ResultSchema::missingKeyCondition())).toInt(), 0);
    QVERIFY(everyCompanionRecounts(path, "after the killed fill"));
}

void SchemaUpgradeTest::preparesAFileOnItsOwn_data()
{
    QTest::addColumn<QByteArray>("content");  // the file before; "ours": a file the upgrade made
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("written");
    // SQLite takes a file of zero bytes for a new, empty database, so this is valid input.
    QTest::newRow("an empty file gets every table") << QByteArray() << true << true << true;
    QTest::newRow("everything in place: nothing written") << QByteArray("ours") << true << true << false;
    QTest::newRow("not a database: neither read nor written") << QByteArray("Klasse 5a\r\n").repeated(100) << false << false << false;
}

void SchemaUpgradeTest::preparesAFileOnItsOwn()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(bool, readable);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alle.mdb"));
    // Two result tables, so the upgrade has to make the side objects for each name it is given.
    const QStringList tables{nopp, QStringLiteral("solt")};
    auto prepare = [&] {
        SchemaUpgrade::Outcome out;
        // withFile() supplies a plain connection, and the outcome is carried out of the lambda
        // through the captured variable.
        withFile(path, [&](QSqlDatabase& db) { out = SchemaUpgrade::prepare(db, tables, WaitBudget(WaitClock::real(), 5000)); });
        return out;
    };
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // For "ours" the file stays empty here, and the first prepare() call below turns it into a
        // finished one. The block closes the file before SQLite opens it.
        if (content != "ours") f.write(content);
    }
    if (content == "ours") QVERIFY(prepare().ok);
    // Read after that first call, so for "ours" only the second call is measured, and it must not
    // change a byte.
    const QByteArray before = bytes();

    const SchemaUpgrade::Outcome out = prepare();
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.readable, readable);
    // The error is set exactly when the upgrade did not succeed.
    QCOMPARE(out.error.isValid(), !ok);
    QCOMPARE(bytes() != before, written);
    // A file that is not a database has no schema to query, so the checks on tables and triggers
    // do not apply to it.
    if (!ok) return;
    for (const QString& t : tables) {
        QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(t)).toInt(), 1);
        for (const ResultSchema::SchemaObject& o : ResultSchema::companions(t))
            QVERIFY2(scalar(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(o.name)).toString() ==
                         SchemaUpgrade::storedText(o.sql),
                     qPrintable(o.name));
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must come before qExec(), which would try to read the worker flag as an option of its own.
    // The application object already exists, as arguments() needs it.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == fillWorker) return runWorker(app.arguments());
    QTEST_SET_MAIN_SOURCE_PATH
    SchemaUpgradeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_schema_upgrade.moc"
