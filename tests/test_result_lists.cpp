// The list queries of the result database on a real file: orders, thresholds, the rows of a
// day, the grouped lists per player (best, first or last class, average, latest date), counts
// that agree with the lists, deletions, and the grid model that shows them.
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The rows of the mode table "nopp", in the order they are stored (IDs 1 to 7).
struct Stored {
    // Plain UTF-8 text, decoded with fromUtf8 in init().
    const char* vorname;
    const char* name;
    const char* klasse;
    // Points may be negative: Ben Kurz's -5 pulls his average down and comes first when the lowest
    // points lead.
    int punkte;
    QDateTime start;
};
// The rows are picked for their edge cases: "Anna" and "anna" differ only in case, "Annabel"
// begins with "Anna", two players tie at 90, and one date lies in 2000. The expected lists, sums
// and counts below are worked out by hand from them, so a changed row changes many expectations.
const QList<Stored>& stored()
{
    // Static, so the returned reference stays valid for the whole run and callers can keep it or
    // loop over it.
    static const QList<Stored> rows{
        {"Anna", "Berg", "5a", 100, {QDate(1999, 12, 10), QTime(10, 0)}},
        {"Ben", "Kurz", "5b", 90, {QDate(1999, 12, 11), QTime(9, 0)}},
        {"Anna", "Berg", "6a", 101, {QDate(2000, 1, 1), QTime(8, 0)}},
        {"Cara", "Zorn", "5a", 90, {QDate(1999, 12, 11), QTime(12, 0)}},
        {"anna", "berg", "5c", 50, {QDate(1999, 12, 11), QTime(13, 0)}},
        {"Annabel", "Berg", "5a", 30, {QDate(1998, 6, 15), QTime(10, 0)}},
        {"Ben", "Kurz", "5b", -5, {QDate(1999, 12, 11), QTime(14, 0)}},
    };
    return rows;
}

const QString nopp = QStringLiteral("nopp");

// "Vorname Name Klasse Punkte Datum" of each row, empty columns left out.
QStringList describe(const ResultList& rows)
{
    QStringList out;
    for (const ListRow& r : rows) {
        QStringList cells;
        // Starts at 1 to skip the ID, so the expected texts need no row numbers. The cast relies
        // on the column enum counting up without gaps.
        for (int c = 1; c < resultColumnCount; ++c) {
            const QString t = ResultGridModel::cellText(r, static_cast<ResultColumn>(c));
            // An empty cell becomes "-", so each line keeps its five places: "Anna Berg - 101
            // 100,5" is a row without a class, not one without a name.
            cells << (t.isEmpty() ? QStringLiteral("-") : t);
        }
        out << cells.join(u' ');
    }
    return out;
}

// The limit on a player's best, bestAbove, is not a parameter here; tests that need it set it on
// the returned query.
ResultQuery query(Grouping grouping, ListOrder order, ResultFilter filter = {})
{
    ResultQuery q;
    q.table = nopp;
    q.grouping = grouping;
    q.order = order;
    q.filter = std::move(filter);
    return q;
}

// Both texts are matched as beginnings: the key "1" finds 10.12.99, 11.12.99 and 15.06.98 but not
// 01.01.00, and the class "5" finds 5a, 5b and 5c. An empty text sets no condition, so dayOf({},
// "5") asks for the class alone.
ResultFilter dayOf(const QString& key, const QString& klasse = {})
{
    ResultFilter f;
    f.dayKey = key;
    f.klasse = klasse;
    return f;
}
}

// Qt Test runs init() and cleanup() around each test function and around each data row of lists(),
// so every case starts with the seven stored rows and no test sees another's appends or deletions.
class ResultListsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lists_data();
    void lists();
    void placeListKeepsPlayersAtOrAboveTheBest();
    void chronologicalOrderReadsTwoDigitYears();
    void averageOfAllIsOneRowEvenWhenEmpty();
    void deletions();
    void perPlayerValuesFollowEveryChange();
    void gridModelShowsSixColumnsByName();

private:
    // Declared before db_ and so destroyed after it: the database's file lies in this world's work
    // folder.
    std::unique_ptr<TestWorld> world_;
    std::unique_ptr<ResultDatabase> db_;
};

void ResultListsTest::init()
{
    world_ = std::make_unique<TestWorld>();
    db_ = std::make_unique<ResultDatabase>();
    db_->startAtFirstCall();
    // Appending in list order gives the IDs 1 to 7, which the place list (class of the highest ID)
    // and the check for new IDs in deletions() count on.
    for (const Stored& s : stored())
        QVERIFY(db_->append(nopp, resultEntry(QString::fromUtf8(s.vorname), QString::fromUtf8(s.name), QString::fromUtf8(s.klasse),
                                              s.punkte, s.start)));
}

void ResultListsTest::cleanup()
{
    // The database goes first, while the folder with its file still exists.
    db_.reset();
    world_.reset();
}

// Qt Test pairs this function with lists() by the _data suffix. Each row holds a query and the
// list it must give, and lists() checks the rows and the count of every one.
void ResultListsTest::lists_data()
{
    // Expected rows in runs: rows equal in the sort value may come in any order within their run.
    QTest::addColumn<ResultQuery>("q");
    QTest::addColumn<QList<QStringList>>("expected");
    using Runs = QList<QStringList>;
    // A player filter matches the beginnings of first name and name without regard to case, so
    // "Anna" also brings in Annabel and anna.
    auto player = ResultFilter::player(QStringLiteral("Anna"), QStringLiteral("Berg"));
    ResultFilter band = player;
    // Both limits are exclusive: above 59 and below 101 means 60 to 100. Of the points 100, 101,
    // 50 and 30 only the 100 stays.
    band.punkteAbove = 59;
    band.punkteBelow = 101;
    ResultFilter over = {};
    over.punkteAbove = 89;

    // The order must be by real date: sorted as text, 01.01.00 would come first instead of last.
    QTest::newRow("player's rows by date: Anna gets Annabel and anna")
        << query(Grouping::None, ListOrder::Datum, player)
        << Runs{{"Annabel Berg 5a 30 15.06.98 10:00:00"}, {"Anna Berg 5a 100 10.12.99 10:00:00"},
                {"anna berg 5c 50 11.12.99 13:00:00"}, {"Anna Berg 6a 101 01.01.00 08:00:00"}};
    QTest::newRow("player's rows best first")
        << query(Grouping::None, ListOrder::PunkteDesc, player)
        << Runs{{"Anna Berg 6a 101 01.01.00 08:00:00"}, {"Anna Berg 5a 100 10.12.99 10:00:00"},
                {"anna berg 5c 50 11.12.99 13:00:00"}, {"Annabel Berg 5a 30 15.06.98 10:00:00"}};
    QTest::newRow("player's band 60 to 100") << query(Grouping::None, ListOrder::Datum, band)
                                             << Runs{{"Anna Berg 5a 100 10.12.99 10:00:00"}};
    QTest::newRow("everyone over 89, best first")
        << query(Grouping::None, ListOrder::PunkteDesc, over)
        << Runs{{"Anna Berg 6a 101 01.01.00 08:00:00"}, {"Anna Berg 5a 100 10.12.99 10:00:00"},
                {"Ben Kurz 5b 90 11.12.99 09:00:00", "Cara Zorn 5a 90 11.12.99 12:00:00"}};
    QTest::newRow("today's rows by date")
        << query(Grouping::None, ListOrder::Datum, dayOf(QStringLiteral("11.12.99")))
        << Runs{{"Ben Kurz 5b 90 11.12.99 09:00:00"}, {"Cara Zorn 5a 90 11.12.99 12:00:00"},
                {"anna berg 5c 50 11.12.99 13:00:00"}, {"Ben Kurz 5b -5 11.12.99 14:00:00"}};
    QTest::newRow("today's rows lowest first")
        << query(Grouping::None, ListOrder::PunkteAsc, dayOf(QStringLiteral("11.12.99")))
        << Runs{{"Ben Kurz 5b -5 11.12.99 14:00:00"}, {"anna berg 5c 50 11.12.99 13:00:00"},
                {"Ben Kurz 5b 90 11.12.99 09:00:00", "Cara Zorn 5a 90 11.12.99 12:00:00"}};
    QTest::newRow("class 5 rows by class")
        << query(Grouping::None, ListOrder::Klasse, dayOf({}, QStringLiteral("5")))
        << Runs{{"Anna Berg 5a 100 10.12.99 10:00:00", "Cara Zorn 5a 90 11.12.99 12:00:00", "Annabel Berg 5a 30 15.06.98 10:00:00"},
                {"Ben Kurz 5b 90 11.12.99 09:00:00", "Ben Kurz 5b -5 11.12.99 14:00:00"},
                {"anna berg 5c 50 11.12.99 13:00:00"}};
    // The sort key is first name and name joined without a gap: "annabelberg" comes before
    // "annaberg" because l sorts before r. Sorting by first name alone would put Anna first.
    QTest::newRow("by first name followed by name, rows of days beginning with 1")
        << query(Grouping::None, ListOrder::VornameName, dayOf(QStringLiteral("1")))
        << Runs{{"Annabel Berg 5a 30 15.06.98 10:00:00"},
                {"Anna Berg 5a 100 10.12.99 10:00:00", "anna berg 5c 50 11.12.99 13:00:00"},
                {"Ben Kurz 5b 90 11.12.99 09:00:00", "Ben Kurz 5b -5 11.12.99 14:00:00"},
                {"Cara Zorn 5a 90 11.12.99 12:00:00"}};
    // The last column carries the average here instead of a date. Anna has (100 + 101) / 2 = 100,5
    // and Ben (90 - 5) / 2 = 42,5. "anna" is a player of her own, as grouping respects case though
    // filters do not.
    QTest::newRow("ranking: best, first class, average")
        << query(Grouping::Ranking, ListOrder::PunkteDesc)
        << Runs{{"Anna Berg 5a 101 100,5"}, {"Ben Kurz 5b 90 42,5", "Cara Zorn 5a 90 90"}, {"anna berg 5c 50 50"},
                {"Annabel Berg 5a 30 30"}};
    // The 6a row is dropped before the grouping, so Anna's best and average are both 100, not 101
    // and 100,5. Typing "5A" finds 5a.
    QTest::newRow("class ranking: class taken before grouping")
        << query(Grouping::Ranking, ListOrder::PunkteDesc, dayOf({}, QStringLiteral("5A")))
        << Runs{{"Anna Berg 5a 100 100"}, {"Cara Zorn 5a 90 90"}, {"Annabel Berg 5a 30 30"}};
    QTest::newRow("ranking by name: Annabel before Anna")
        << query(Grouping::Ranking, ListOrder::VornameName)
        << Runs{{"Annabel Berg 5a 30 30"}, {"Anna Berg 5a 101 100,5", "anna berg 5c 50 50"}, {"Ben Kurz 5b 90 42,5"},
                {"Cara Zorn 5a 90 90"}};
    QTest::newRow("ranking by first class")
        << query(Grouping::Ranking, ListOrder::Klasse)
        << Runs{{"Anna Berg 5a 101 100,5", "Cara Zorn 5a 90 90", "Annabel Berg 5a 30 30"}, {"Ben Kurz 5b 90 42,5"},
                {"anna berg 5c 50 50"}};
    // Ordered by average, not by best: anna with 50 stands before Ben, whose best is 90 but whose
    // average is 42,5.
    QTest::newRow("best and average, highest average first")
        << query(Grouping::BestAverage, ListOrder::AverageDesc)
        << Runs{{"Anna Berg - 101 100,5"}, {"Cara Zorn - 90 90"}, {"anna berg - 50 50"}, {"Ben Kurz - 90 42,5"},
                {"Annabel Berg - 30 30"}};
    QTest::newRow("my best and average: one row per matching pair")
        << query(Grouping::BestAverage, ListOrder::AverageDesc, player)
        << Runs{{"Anna Berg - 101 100,5"}, {"anna berg - 50 50"}, {"Annabel Berg - 30 30"}};
    // Only the day's rows enter the average, so Anna Berg, who has no row on that day, is missing.
    QTest::newRow("today's averages")
        << query(Grouping::BestAverage, ListOrder::AverageDesc, dayOf(QStringLiteral("11.12.99")))
        << Runs{{"Cara Zorn - 90 90"}, {"anna berg - 50 50"}, {"Ben Kurz - 90 42,5"}};
    // Ben's two rows of the day fold into one with his best, 90; class and last column stay empty
    // in this grouping.
    QTest::newRow("day winners, one row per player")
        << query(Grouping::Best, ListOrder::PunkteDesc, dayOf(QStringLiteral("11.12.99")))
        << Runs{{"Ben Kurz - 90 -", "Cara Zorn - 90 -"}, {"anna berg - 50 -"}};
    QTest::newRow("class day winners per player and class")
        << query(Grouping::BestPerClass, ListOrder::PunkteDesc, dayOf(QStringLiteral("11.12.99"), QStringLiteral("5")))
        << Runs{{"Ben Kurz 5b 90 -", "Cara Zorn 5a 90 -"}, {"anna berg 5c 50 -"}};
    // No runs means no rows: the list must be empty and the count 0, without an error.
    QTest::newRow("nobody today") << query(Grouping::Best, ListOrder::PunkteDesc, dayOf(QStringLiteral("12.12.99"))) << Runs{};
}

void ResultListsTest::lists()
{
    QFETCH(ResultQuery, q);
    QFETCH(QList<QStringList>, expected);
    const auto rows = db_->list(q);
    QVERIFY2(rows, qPrintable(rows.message));
    const QStringList got = describe(rows.value);
    qsizetype expectedRows = 0;
    for (const QStringList& run : expected) expectedRows += run.size();
    // Compared before the runs are cut out, so that a list that is too long fails here; the slices
    // below would not notice surplus rows at the end.
    QCOMPARE(got.size(), expectedRows);
    qsizetype at = 0;
    // The order of the runs is strict, the order inside a run is free. For "everyone over 89" the
    // runs have 1, 1 and 2 rows, cut at 0, 1 and 2, and only the last two rows may swap. The run
    // is a copy because it gets sorted.
    for (QStringList run : expected) {
        QStringList actual = got.mid(at, run.size());
        at += run.size();
        std::sort(run.begin(), run.end());
        std::sort(actual.begin(), actual.end());
        QCOMPARE(actual, run);
    }
    // The count is asked for separately and must agree with the list for the same query.
    const auto counted = db_->count(q);
    QVERIFY(counted);
    QCOMPARE(counted.value, int(expectedRows));
    // A grouped row can stand for several stored rows, so it must carry no ID, even when the
    // player has only one.
    if (q.grouping != Grouping::None)
        for (const ListRow& r : rows.value) QVERIFY(r.at(ResultColumn::ID).isNull());
}

void ResultListsTest::placeListKeepsPlayersAtOrAboveTheBest()
{
    ResultQuery q = query(Grouping::Place, ListOrder::PunkteDesc);
    // The limit is exclusive, so 89 keeps a best of exactly 90. It applies to the player's best
    // and not to single rows: Ben's -5 row still counts and supplies his latest date, 14:00.
    q.bestAbove = 90 - 1;
    const auto rows = db_->list(q);
    QVERIFY2(rows, qPrintable(rows.message));
    QStringList got = describe(rows.value);
    // Anna's 101 must come first; only the two players tied at 90 are put in a fixed order.
    std::sort(got.begin() + 1, got.end());
    // Last class (highest ID) and the chronologically latest Datum (2000 after 1999).
    QCOMPARE(got, (QStringList{"Anna Berg 6a 101 01.01.00 08:00:00", "Ben Kurz 5b 90 11.12.99 14:00:00",
                               "Cara Zorn 5a 90 11.12.99 12:00:00"}));
    QCOMPARE(db_->count(q).value, 3);
    // No best lies above 101, so the player holding exactly 101 drops out too.
    q.bestAbove = 101;
    QCOMPARE(db_->count(q).value, 0);
}

void ResultListsTest::chronologicalOrderReadsTwoDigitYears()
{
    const QString sieger = QStringLiteral("sieger");
    for (const QDateTime& d : {QDateTime(QDate(2089, 12, 31), QTime(0, 0)), QDateTime(QDate(1990, 1, 1), QTime(0, 0)),
                               QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
                               QDateTime(QDate(2026, 2, 1), QTime(7, 0))})
        QVERIFY(db_->append(sieger, resultEntry(QStringLiteral("Eva"), QStringLiteral("Ott"), {}, 70, d)));
    ResultQuery q{sieger};
    // Dates are kept with two-digit years: 90 to 99 are read as 1990 to 1999 and 00 to 89 as 2000
    // to 2089. Hence 01.01.90 comes first and 31.12.89 last.
    q.order = ListOrder::Datum;
    QStringList dates;
    for (const ListRow& r : db_->list(q).value) dates << r.text(ResultColumn::Datum);
    QCOMPARE(dates, (QStringList{"01.01.90 00:00:00", "31.12.99 23:59:59", "01.01.00 00:00:00", "01.02.26 07:00:00",
                                 "31.12.89 00:00:00"}));
    // The five rows belong to one player and fold into one. Its latest date must be 2089; the
    // greatest text would be 31.12.99.
    q.grouping = Grouping::Place;
    QCOMPARE(db_->list(q).value.first().text(ResultColumn::Datum), QStringLiteral("31.12.89 00:00:00"));
}

void ResultListsTest::averageOfAllIsOneRowEvenWhenEmpty()
{
    const auto all = db_->list(query(Grouping::AverageOfAll, ListOrder::None));
    // The points add up to 456 over seven rows, 65.142..., shown with two decimals and a comma.
    QCOMPARE(describe(all.value), QStringList{"- - - - 65,14"});
    // The cell itself holds the unrounded number; only the shown text is shortened.
    QCOMPARE(all.value.first().at(ResultColumn::Datum).toDouble(), 456.0 / 7);
    QCOMPARE(db_->count(query(Grouping::AverageOfAll, ListOrder::None)).value, 1);
    // A table without rows still gives one row, with an empty average rather than 0.
    const auto empty = db_->list({QStringLiteral("solt"), {}, Grouping::AverageOfAll});
    QCOMPARE(describe(empty.value), QStringList{"- - - - -"});
}

void ResultListsTest::deletions()
{
    const auto rows = db_->list({nopp});
    const qint64 firstId = rows.value.first().at(ResultColumn::ID).toLongLong();
    const auto deleted = db_->deleteRow(nopp, firstId);
    QVERIFY(deleted);
    QVERIFY(deleted.value);
    QCOMPARE(db_->count({nopp}).value, 6);
    // Deleting an ID that is already gone is no error: the call succeeds and its value says that
    // nothing was removed.
    const auto again = db_->deleteRow(nopp, firstId);
    QVERIFY(again);
    QVERIFY(!again.value);
    QVERIFY(db_->deleteAllRows(nopp));
    QCOMPARE(db_->count({nopp}).value, 0);
    // A name that is not one of the result tables must be refused, as must one carrying SQL text.
    QVERIFY(!db_->deleteAllRows(QStringLiteral("alt")));
    QVERIFY(!db_->deleteAllRows(QStringLiteral("nopp\"; --")));
    // New rows after deleting all get new IDs, never an old one.
    QVERIFY(db_->append(nopp, resultEntry(QStringLiteral("Neu"), {}, {}, 1)));
    QVERIFY(db_->list({nopp}).value.first().at(ResultColumn::ID).toLongLong() > stored().size());
}

// The whole-table lists per player read the values kept per player; grouping the rows (as the
// lists with a condition do) must give the same after appends, deletions, another tool's
// changes and a per-player table that went missing.
void ResultListsTest::perPlayerValuesFollowEveryChange()
{
    // Compares the two ways to the same list. A failing QCOMPARE leaves only this lambda, so the
    // remaining groupings are still checked while the test counts as failed.
    auto same = [this](Grouping grouping, std::optional<int> bestAbove = {}) {
        ResultQuery kept = query(grouping, ListOrder::VornameName);
        kept.bestAbove = bestAbove;
        ResultQuery grouped = kept;
        grouped.filter.punkteAbove = -100000;  // a condition every row meets: the rows are grouped
        QStringList a = describe(db_->list(kept).value);
        QStringList b = describe(db_->list(grouped).value);
        // Players with equal sort keys, such as Anna and anna, may come in either order, so both
        // lists are sorted before comparing.
        a.sort();
        b.sort();
        QCOMPARE(a, b);
        QCOMPARE(db_->count(kept).value, int(b.size()));
    };
    auto allSame = [&] {
        for (Grouping g : {Grouping::Ranking, Grouping::Place, Grouping::BestAverage, Grouping::Best, Grouping::AverageOfAll}) same(g);
        same(Grouping::Place, 89);
    };
    // The fixed seed repeats the same data in each run of a build, so a failure can be reproduced.
    QRandomGenerator rnd(7);
    const QStringList names{"Anna", "anna", "Ben", "Cara", "Ömer"};
    for (int i = 0; i < 60; ++i) {
        // Years run from 1995 to 2006, across the turn of the century that text order gets wrong;
        // days stop at 28 so that every month has them.
        const QDateTime when(QDate(1995 + int(rnd.bounded(12)), 1 + int(rnd.bounded(12)), 1 + int(rnd.bounded(28))), QTime(12, 0));
        // Points range from -20 to 279 and classes are 50, 51 and 52 in turn.
        QVERIFY(db_->append(nopp, resultEntry(names[rnd.bounded(names.size())], QStringLiteral("Berg"), QStringLiteral("5%1").arg(i % 3),
                                              int(rnd.bounded(300)) - 20, when)));
    }
    allSame();
    // Deleting rows, the first and the last of a player among them.
    const ResultList rows = db_->list({nopp}).value;
    // The IDs come from the list read before the first deletion, so the positions do not shift as
    // rows disappear.
    for (int i : {0, 1, 5, int(rows.size()) - 1}) QVERIFY(db_->deleteRow(nopp, rows[i].at(ResultColumn::ID).toLongLong()).value);
    allSame();
    // Another tool renames a player and changes points; the program reopens the file.
    const QString path = world_->workFile(QStringLiteral("alle.mdb"));
    // Closed first, so the changes below come from a separate connection. The next call on db_
    // opens the file again.
    db_->close();
    withFile(path, [](QSqlDatabase& file) {
        QSqlQuery q(file);
        // These statements set the plain columns and not the key columns. The three counts below
        // show that searches by beginning, in any case, still follow the new names.
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Vorname = 'Dora', Punkte = 500 WHERE Vorname = 'Cara'")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Eli', 'Berg', '6b', 77, '02.03.04 05:06:07')")));
    });
    allSame();
    QVERIFY(db_->countPlayerRows(nopp, QStringLiteral("dora"), QString()).value > 0);
    QCOMPARE(db_->countPlayerRows(nopp, QStringLiteral("cara"), QString()).value, 0);
    QCOMPARE(db_->countPlayerRows(nopp, QStringLiteral("ELI"), QString()).value, 1);
    // The per-player table lost: built anew when the file is opened.
    db_->close();
    withFile(path, [](QSqlDatabase& file) { QVERIFY(QSqlQuery(file).exec(QStringLiteral("DROP TABLE nopp_je_spieler"))); });
    allSame();
    QVERIFY(db_->deleteAllRows(nopp));
    // With no rows left, the player lists must be empty both ways, while the overall average still
    // gives its single empty row.
    allSame();
    QCOMPARE(db_->count(query(Grouping::Ranking, ListOrder::None)).value, 0);
}

void ResultListsTest::gridModelShowsSixColumnsByName()
{
    ResultGridModel model;
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.rowCount(), 0);
    QStringList headings;
    for (int c = 0; c < 6; ++c) headings << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings, (QStringList{"ID", "Vorname", "Name", "Klasse", "Punkte", "Datum"}));
    // The spy must exist before the heading changes, as it records only signals sent after it was
    // made.
    QSignalSpy headerChanged(&model, &QAbstractItemModel::headerDataChanged);
    model.setSixthHeading(QStringLiteral("Mittelwert aller Punkte"));
    QCOMPARE(headerChanged.count(), 1);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Mittelwert aller Punkte"));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRows(db_->list(query(Grouping::Ranking, ListOrder::PunkteDesc)).value);
    // New rows are announced as one reset, so a view reads everything anew instead of following
    // single insertions.
    QCOMPARE(reset.count(), 1);
    // Seven stored rows make five players.
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString());  // a grouped list has no ID
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Anna"));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("5a"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("101"));
    QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("100,5"));
    // Five rows end at index 4, so a cell of row 7 gives an invalid value instead of reading past
    // the end.
    QVERIFY(!model.data(model.index(7, 1)).isValid());
    QVERIFY(model.row(4) && !model.row(5) && !model.row(-1));

    // The same model now takes plain rows: the sixth column shows dates instead of averages and
    // the ID column is filled. The oldest row, Annabel's of 1998, comes first.
    model.setRows(db_->list({nopp, {}, Grouping::None, {}, ListOrder::Datum}).value);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("15.06.98 10:00:00"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("30"));
    QVERIFY(model.data(model.index(0, 0)).toInt() > 0);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

QTEST_MAIN(ResultListsTest)
#include "test_result_lists.moc"
