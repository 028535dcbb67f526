// Long lists read by keys, on a file of 4,000 rows full of ties (seven scores, a few dates and
// times, names and classes that differ only in case): every list of the results screens, read
// page by page after the last row read, backwards from its end, by jumps into its middle, and
// through the grid model that keeps only a few pages, is row for row the list read whole. Rows
// that another tool writes while a list is open are found at once by the player's lists, counts
// and class lists.
#include "results/rules/auswert_views.h"
#include "results/rules/average_views.h"
#include "results/rules/day_winner_views.h"
#include "results/store/keyset_pages.h"
#include "results/store/prefix_match.h"
#include "results/rules/ranking_views.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/store/result_schema.h"
#include "results/rules/threshold_views.h"
#include "results/rules/whole_table_views.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QSqlError>
#include <QSqlRecord>

using namespace ListsFixture;

namespace {
constexpr int kRows = 4000;
constexpr int kPage = 97;  // pages that end inside runs of equal keys

// Row i: names, classes, scores and dates cycle with different lengths, so that equal values
// meet in every order; every 40th row comes without keys, as another tool writes it.
void storeRowsWithTies()
{
    QVERIFY(resultDatabase().open());
    resultDatabase().close();
    const QStringList vornamen{"Anna", "anna", "Annabell", "Ben", "Özlem", "Zoë"};
    const QStringList namen{"Berg", "berg", "Müller", "O'Brien"};
    const QStringList klassen{"5a", "5A", "5b", "6c", ""};
    const QList<QDateTime> times{today(8, 0), today(9, 30), earlier(1), earlier(2), QDateTime(QDate(1999, 12, 11), QTime(14, 3, 22))};
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        db.transaction();
        QSqlQuery withKeys(db), without(db);
        withKeys.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        without.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < kRows; ++i) {
            const QString v = vornamen[i % vornamen.size()], n = namen[(i / 7) % namen.size()], k = klassen[(i / 3) % klassen.size()];
            QSqlQuery& q = i % 40 == 39 ? without : withKeys;
            for (const QVariant& value : {QVariant(v), QVariant(n), QVariant(k), QVariant((i % 7) * 10 - 10), QVariant(datumText(times[(i / 11) % times.size()]))})
                q.addBindValue(value);
            if (&q == &withKeys)
                for (const QString& text : {v, n, k}) q.addBindValue(PrefixMatch::key(text));
            QVERIFY(q.exec());
        }
        db.commit();
    });
}

QString text(const ListRow& r)
{
    QStringList cells;
    for (int c = 0; c < resultColumnCount; ++c) cells << ResultGridModel::cellText(r, ResultColumn(c));
    return cells.join(u'|');
}

QStringList texts(const ResultList& rows)
{
    QStringList out;
    for (const ListRow& r : rows) out << text(r);
    return out;
}

// Every list the two screens show, by its name.
QList<std::pair<const char*, ListViewSpec>> everyList()
{
    const ListTable t = ListTable::Current;
    ListViewSpec lowestFirst = WholeTableViews::everyone(t);
    lowestFirst.rows.order = ListOrder::PunkteAsc;
    ListViewSpec placesByDate = RankingViews::placeList(t, 0);
    placesByDate.rows.order = ListOrder::Datum;
    return {
        {"playerRowsOnOpening", AuswertViews::playerRowsOnOpening(t)}, {"allMyRows", AuswertViews::allMyRows(t)},
        {"byAverage", AverageViews::byAverage(t)}, {"myAverage", AverageViews::myAverage(QStringLiteral("Anna"), t)},
        {"averageOfAll", AverageViews::averageOfAll(t)}, {"todaysAverages", AverageViews::todaysAverages(t)},
        {"averagesByClass", AverageViews::byClass(t)}, {"dayWinnerRows", DayWinnerViews::dayWinnerRows(t)},
        {"dayWinnerPerPlayer", DayWinnerViews::dayWinnerPerPlayer(t)}, {"classDayWinnerRows", DayWinnerViews::classDayWinnerRows(t)},
        {"classDayWinnerPerPlayer", DayWinnerViews::classDayWinnerPerPlayer(QStringLiteral("5a"), t)},
        {"todaysRows", DayWinnerViews::todaysRows(t)}, {"rankedList", RankingViews::rankedList(t)},
        {"classRanking", RankingViews::classRanking(t)}, {"classRows", RankingViews::classRows(t)},
        {"rankedByName", RankingViews::rankedByName(t)}, {"placeFirstStep", RankingViews::placeFirstStep(t)},
        {"placeList", RankingViews::placeList(t, 0)}, {"placeList over 30", RankingViews::placeList(t, 31)},
        {"places by date", placesByDate}, {"myRowsButton", ThresholdViews::myRowsButton(30)},
        {"myRowsEntry", ThresholdViews::myRowsEntry(30, t)}, {"myRowsAllEntry", ThresholdViews::myRowsAllEntry(t)},
        {"myTodayEntry", ThresholdViews::myTodayEntry(30, t)}, {"myTodayAllEntry", ThresholdViews::myTodayAllEntry(t)},
        {"everyonesEntry", ThresholdViews::everyonesEntry(30, t)}, {"everyone", WholeTableViews::everyone(t)},
        {"sortedByDatum", WholeTableViews::sortedByDatum(t)}, {"sortedByKlasse", WholeTableViews::sortedByKlasse(t)},
        {"sortedByName", WholeTableViews::sortedByName(t)}, {"winnersBoard", WholeTableViews::winnersBoard(t)},
        {"lowest first", lowestFirst},
    };
}

ListContext annaBerg()
{
    ListContext c;
    c.table = kTable;
    c.greenList = kTable;
    c.vorname = QStringLiteral("Anna");
    c.name = QStringLiteral("Berg");
    c.klasse = QStringLiteral("5a");
    c.dayKey = QStringLiteral("17.12.26");
    return c;
}

// The rows of `pages` from `offset` on, checked against the whole list.
bool samePage(KeysetPages& pages, const QStringList& whole, int offset, int limit)
{
    const DbResult<ResultList> page = pages(offset, limit);
    if (!page) return false;
    const QStringList got = texts(page.value);
    const QStringList want = whole.mid(offset, limit);
    if (got != want) qWarning() << "rows" << offset << "to" << offset + limit << "differ: first" << got.value(0) << "expected" << want.value(0);
    return got == want;
}
}

class ResultKeysetTest : public QObject {
    Q_OBJECT
private slots:
    void everyListReadByKeysIsTheWholeList();
    void gridModelKeepsFewPagesAndShowsEveryRow();
    void rowsOfAnotherToolAreFoundAtOnce();
    void classSummaryHoldsWhatTheRowsGive();
    void ctrlEndShowsTheListsLastRow();
    void anOldFileGetsTheAdditionsOnOpen();
    void classListsAreThePlainRowsForOneOrSeveralClassKeys();
    void scoreAndClassRankingTablesFollowEveryChange();
};

void ResultKeysetTest::everyListReadByKeysIsTheWholeList()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    int longLists = 0;
    for (const auto& [name, spec] : everyList()) {
        const ResultQuery q = buildQuery(spec.rows, annaBerg());
        const DbResult<ResultList> all = resultDatabase().list(q);
        QVERIFY2(all, name);
        const QStringList whole = texts(all.value);
        const int n = int(whole.size());
        if (q.grouping != Grouping::AverageOfAll) QCOMPARE(resultDatabase().count(q).value, n);
        if (n > 2 * kPage) ++longLists;

        // Forward, each page after the last row read.
        KeysetPages forward(q);
        forward.setTotal(n);
        for (int offset = 0; offset < n; offset += kPage) QVERIFY2(samePage(forward, whole, offset, kPage), name);
        QVERIFY2(forward(n, kPage).value.isEmpty(), name);

        // Backwards from the end, each page before the first row read.
        KeysetPages backward(q);
        backward.setTotal(n);
        for (int offset = (n - 1) / kPage * kPage; offset >= 0; offset -= kPage)
            QVERIFY2(samePage(backward, whole, offset, std::min(kPage, n - offset)), name);

        // Jumps into the middle, far from every row read, and back.
        KeysetPages jumps(q);
        jumps.setTotal(n);
        for (const int offset : {n / 2, n / 3, n - 3 * kPage, 2 * n / 3 + 5, 1})
            if (offset >= 0 && offset < n) QVERIFY2(samePage(jumps, whole, offset, std::min(kPage, n - offset)), name);
    }
    QVERIFY(longLists >= 10);  // the file makes the lists long enough to be paged
}

void ResultKeysetTest::gridModelKeepsFewPagesAndShowsEveryRow()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    for (const auto& [name, spec] : everyList()) {
        const ResultQuery q = buildQuery(spec.rows, annaBerg());
        const QStringList whole = texts(resultDatabase().list(q).value);
        const int n = int(whole.size());
        if (n <= ResultGridModel::pageSize) continue;
        auto pages = std::make_shared<KeysetPages>(q);
        pages->setTotal(n);
        ResultGridModel model;
        model.setRows(pages->first(ResultGridModel::pageSize).value, n, [pages](int o, int l) { return (*pages)(o, l); });

        // Scrolled down page by page: every row in its place, only the last pages held.
        QCOMPARE(model.rowCount(), n);
        for (int i = 0; i < n; i += ResultGridModel::pageSize) QVERIFY(model.row(i));
        QVERIFY(model.heldRows() <= ResultGridModel::keptPages * ResultGridModel::pageSize);
        for (int i = n - 1; i >= 0; i -= 7) QCOMPARE(text(*model.row(i)), whole[i]);
        QCOMPARE(text(*model.row(0)), whole[0]);

        // The grid shows rows far apart.
        model.setRows(pages->first(ResultGridModel::pageSize).value, n, [pages](int o, int l) { return (*pages)(o, l); });
        for (const int i : {n - 1, n / 2, 3 * n / 4, 250, n - 201, 1})
            QVERIFY2(model.row(i) && text(*model.row(i)) == whole[i], name);
        QVERIFY(model.heldRows() <= ResultGridModel::keptPages * ResultGridModel::pageSize);
    }
}

void ResultKeysetTest::rowsOfAnotherToolAreFoundAtOnce()
{
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(QStringLiteral("Jürgen|Müller|5a"));
    QVERIFY(a);
    QVERIFY(trigger(a, QStringLiteral("BtnPersönlichAlle")));
    QCOMPARE(a->view->rowCount, 2);
    QCOMPARE(resultDatabase().countPlayerRows(kTable, QStringLiteral("Jürgen"), QStringLiteral("Müller")).value, 2);

    // A school's import tool adds a row with the six columns it knows, while the screen is open.
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO nopp (ID, Vorname, Name, Klasse, Punkte, Datum) "
                                      "VALUES (100, 'JÜRGEN', 'müller', '5a', 280, '17.12.26 09:50:00')")));
    });
    QCOMPARE(resultDatabase().countPlayerRows(kTable, QStringLiteral("Jürgen"), QStringLiteral("Müller")).value, 3);
    QCOMPARE(resultDatabase().countPlayerRows(kTable, QStringLiteral("jür"), QStringLiteral("MÜ"), QStringLiteral("17.12.26")).value, 1);
    QVERIFY(trigger(a, QStringLiteral("BtnPersönlichAlle")));
    QCOMPARE(a->view->rowCount, 3);
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("3"));
    QCOMPARE(cell(a, 2, ResultColumn::Vorname), QStringLiteral("JÜRGEN"));

    // The class's ranking reads the per-class table, which the row reached with its keys.
    QVERIFY(trigger(a, QStringLiteral("BtnKlassenrangliste")));
    QCOMPARE(cell(a, 0, ResultColumn::Vorname), QStringLiteral("JÜRGEN"));
    QCOMPARE(cell(a, 0, ResultColumn::Punkte), QStringLiteral("280"));
    QCOMPARE(scalar(ResultDatabase::filePath(), QStringLiteral("SELECT COUNT(*) FROM nopp WHERE VornameKey IS NULL")).toInt(), 0);

    // Renamed by the tool: found under the new name at once, no longer under the old one.
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Name = 'Meier' WHERE ID = 100")));
    });
    QCOMPARE(resultDatabase().countPlayerRows(kTable, QStringLiteral("Jürgen"), QStringLiteral("Müller")).value, 2);
    QCOMPARE(resultDatabase().countPlayerRows(kTable, QStringLiteral("Jürgen"), QStringLiteral("meier")).value, 1);
}

// The per-player-and-class table against the rows themselves, after rows of another tool got
// their keys, after deletions and after changes of scores, classes and names.
void ResultKeysetTest::classSummaryHoldsWhatTheRowsGive()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    auto summary = [] {
        QStringList out;
        withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT Vorname, Name, Klasse, KlasseKey, Best, Summe, Anzahl, FirstID, LastID, LatestKey "
                                  "FROM nopp_je_klasse ORDER BY 1, 2, 3"));
            QStringList stored;
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < 10; ++c) cells << q.value(c).toString();
                stored << cells.join(u'|');
            }
            q.exec(QStringLiteral("SELECT Vorname, Name, Klasse, MAX(KlasseKey), MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID), MAX(ID), "
                                  "MAX(%1) FROM nopp GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")
                       .arg(ResultSchema::chronologicalKey()));
            QStringList computed;
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < 10; ++c) cells << q.value(c).toString();
                computed << cells.join(u'|');
            }
            out << QString::number(stored == computed) << stored.value(0) << computed.value(0) << QString::number(stored.size());
        });
        return out;
    };
    QVERIFY(resultDatabase().count({kTable}));  // the rows of the other tool get their keys
    QCOMPARE(summary().value(0), QStringLiteral("1"));
    QVERIFY(resultDatabase().deleteRow(kTable, 17).value);
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DELETE FROM nopp WHERE ID % 97 = 0")));
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Punkte = Punkte + 1000 WHERE ID % 89 = 0")));
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Klasse = '9z' WHERE ID % 83 = 0")));
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Vorname = 'Neu' WHERE ID % 79 = 0")));
    });
    QVERIFY(resultDatabase().count({kTable}));  // renamed rows get their keys again
    const QStringList after = summary();
    QVERIFY2(after.value(0) == QStringLiteral("1"), qPrintable(after.join(u' ')));
    QVERIFY(after.value(3).toInt() > 100);

    // A class's ranking from that table: each player's best, average and the class of the first row
    // of the class ("5a" holds "5a" and "5A"), as grouping the class's rows gives them.
    const ResultQuery ranking = buildQuery(RankingViews::classRanking(ListTable::Current).rows, annaBerg());
    QStringList listed;
    for (const ListRow& r : resultDatabase().list(ranking).value) listed << text(r);
    listed.sort();
    QStringList grouped;
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT g.Vorname, g.Name, k.Klasse, g.Best, g.Average FROM (SELECT Vorname, Name, MAX(Punkte) "
                                      "AS Best, AVG(Punkte) AS Average, MIN(ID) AS First FROM nopp WHERE KlasseKey = '5a' "
                                      "GROUP BY 1, 2) AS g JOIN nopp AS k ON k.ID = g.First")));
        while (q.next()) {
            ListRow r;
            for (int c = 0; c < 5; ++c) r.cells[c + 1] = q.value(c);
            grouped << text(r);
        }
    });
    grouped.sort();
    QVERIFY(grouped.size() > 10);
    QCOMPARE(listed, grouped);
}

// Ctrl+End in the grid: the list's last row at once, its player in the bound labels, and only
// the pages shown held; the grid reads back up from there.
void ResultKeysetTest::ctrlEndShowsTheListsLastRow()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    Look look;
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(a);
    ListView& v = *a->view;
    QVERIFY(trigger(a, QStringLiteral("BtnSortDatum")));
    QCOMPARE(v.model->totalRows(), kRows);
    look.moment(QStringLiteral("lange-liste-anfang"), QStringLiteral("Auswert"));  // the scrollbar's handle as long as the shown rows' share
    const ResultList whole = resultDatabase().list(buildQuery(WholeTableViews::sortedByDatum(ListTable::Current).rows, v.context())).value;
    v.DBGrid1->setFocus();
    QTest::keyClick(v.DBGrid1, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(v.model->rowCount(), kRows);
    QCOMPARE(v.currentRow(), kRows - 1);
    QCOMPARE(v.lblSiegerDatum->text(), whole.last().text(ResultColumn::Datum));
    QCOMPARE(v.lblSiegerVorname->text(), whole.last().vorname());
    look.moment(QStringLiteral("lange-liste-ende"), QStringLiteral("Auswert"));
    QVERIFY(v.model->heldRows() <= ResultGridModel::keptPages * ResultGridModel::pageSize);
    for (int i = 0; i < 30; ++i) QTest::keyClick(v.DBGrid1, Qt::Key_PageUp);
    QCOMPARE(cell(a, v.currentRow(), ResultColumn::ID), whole[v.currentRow()].text(ResultColumn::ID));
    look.moment(QStringLiteral("lange-liste-zurueck"), QStringLiteral("Auswert"));
}

// A file of an earlier version of the program (without the per-class table, its triggers and
// the newer indexes) gets them when it is opened, the per-class table filled from the rows.
void ResultKeysetTest::anOldFileGetsTheAdditionsOnOpen()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    QVERIFY(resultDatabase().count({kTable}));
    resultDatabase().close();
    const QString path = ResultDatabase::filePath();
    const QString ours = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('nopp_je_klasse', 'nopp_je_klasse_klasse', "
                                        "'nopp_klassenfolge', 'nopp_spieler_werte', 'nopp_ohne_schluessel', 'nopp_klasse_neu', "
                                        "'nopp_klasse_weg', 'nopp_klasse_geaendert')");
    QCOMPARE(scalar(path, ours).toInt(), 8);
    withFile(path, [](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (const char* drop : {"DROP TABLE nopp_je_klasse", "DROP INDEX nopp_klassenfolge", "DROP INDEX nopp_spieler_werte",
                                 "DROP INDEX nopp_ohne_schluessel", "DROP TRIGGER nopp_klasse_neu", "DROP TRIGGER nopp_klasse_weg",
                                 "DROP TRIGGER nopp_klasse_geaendert"})
            QVERIFY(q.exec(QString::fromLatin1(drop)));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Anna', 'Berg', '5a', 300, '17.12.26 09:55:00')")));
    });
    QCOMPARE(scalar(path, ours).toInt(), 0);
    QVERIFY(resultDatabase().open());
    QCOMPARE(scalar(path, ours).toInt(), 8);
    QCOMPARE(scalar(path, QStringLiteral("SELECT SUM(Anzahl) FROM nopp_je_klasse")).toInt(), kRows + 1);
    const ResultQuery ranking = buildQuery(RankingViews::classRanking(ListTable::Current).rows, annaBerg());
    QCOMPARE(resultDatabase().list(ranking).value.first().punkte(), 300);
}

namespace {
// The rows of a plain statement on the file, as the grid shows them (its first column the ID, or
// nothing for a list per player).
QStringList plainRows(const QString& sql, const QVariantList& binds, bool withId = true)
{
    QStringList out;
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& b : binds) q.addBindValue(b);
        if (!q.exec()) qWarning() << q.lastError().text();
        while (q.next()) {
            ListRow r;
            for (int c = withId ? 0 : 1; c < resultColumnCount; ++c) r.cells[c] = q.value(withId ? c : c - 1);
            out << text(r);
        }
    });
    return out;
}

// The stored rows of a table beside the rows computed from the result table, both in one order.
std::pair<QStringList, QStringList> storedAndComputed(const QString& stored, const QString& computed)
{
    auto rows = [](const QString& sql) {
        QStringList out;
        withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!q.exec(sql)) qWarning() << q.lastError().text();
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
                out << cells.join(u'|');
            }
        });
        return out;
    };
    return {rows(stored), rows(computed)};
}
}

// The class lists for a class text that begins one class key ("5a" holds "5a" and "5A"), several
// ("5"), or none: page by page, forward and backward, the rows a plain statement gives.
void ResultKeysetTest::classListsAreThePlainRowsForOneOrSeveralClassKeys()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    QVERIFY(resultDatabase().count({kTable}));  // the rows of the other tool get their keys
    for (const QString& klasse : {QStringLiteral("5a"), QStringLiteral("5A"), QStringLiteral("5"), QStringLiteral("6c"), QStringLiteral("7")}) {
        ListContext c = annaBerg();
        c.klasse = klasse;
        const PrefixMatch::Range r = PrefixMatch::range(klasse);
        const QVariantList range{r.low, r.high};

        const ResultQuery rows = buildQuery(RankingViews::classRows(ListTable::Current).rows, c);
        const QStringList whole = plainRows(QStringLiteral("SELECT ID, Vorname, Name, Klasse, Punkte, Datum FROM nopp "
                                                           "WHERE KlasseKey >= ? AND KlasseKey < ? ORDER BY Punkte DESC, ID DESC"),
                                            range);
        const int n = int(whole.size());
        QCOMPARE(resultDatabase().count(rows).value, n);
        KeysetPages forward(rows), backward(rows);
        forward.setTotal(n);
        backward.setTotal(n);
        for (int offset = 0; offset < n; offset += kPage) QVERIFY2(samePage(forward, whole, offset, kPage), qPrintable(klasse));
        for (int offset = (n - 1) / kPage * kPage; offset >= 0; offset -= kPage)
            QVERIFY2(samePage(backward, whole, offset, std::min(kPage, n - offset)), qPrintable(klasse));

        const ResultQuery ranking = buildQuery(RankingViews::classRanking(ListTable::Current).rows, c);
        const QStringList ranked = plainRows(
            QStringLiteral("SELECT g.Vorname, g.Name, k.Klasse, g.Best, g.Average FROM (SELECT Vorname, Name, MAX(Punkte) AS Best, "
                           "AVG(Punkte) AS Average, MIN(ID) AS First FROM nopp WHERE KlasseKey >= ? AND KlasseKey < ? GROUP BY 1, 2) "
                           "AS g JOIN nopp AS k ON k.ID = g.First ORDER BY g.Best DESC, g.Vorname, g.Name"),
            range, false);
        QCOMPARE(texts(resultDatabase().list(ranking).value), ranked);
        QCOMPARE(resultDatabase().count(ranking).value, int(ranked.size()));
        if (klasse == QStringLiteral("7")) QVERIFY(whole.isEmpty());
        else QVERIFY(ranked.size() > 10);
    }
}

// The per-score and class-ranking tables after deletions, changed scores, classes and names of
// another tool, and rows without keys; a file without them gets them, filled, when it is opened.
void ResultKeysetTest::scoreAndClassRankingTablesFollowEveryChange()
{
    TestWorld world(kNow);
    storeRowsWithTies();
    const QString scores = QStringLiteral("SELECT Punkte, Anzahl FROM nopp_je_punkte WHERE Anzahl > 0 ORDER BY 1");
    const QString scoresComputed = QStringLiteral("SELECT Punkte, COUNT(*) FROM nopp GROUP BY 1 ORDER BY 1");
    const QString ranking = QStringLiteral("SELECT Vorname, Name, KlasseKey, Klasse, Best, Summe, Anzahl, FirstID FROM nopp_klassenrang ORDER BY 1, 2, 3");
    const QString rankingComputed = QStringLiteral(
        "SELECT g.Vorname, g.Name, g.KlasseKey, k.Klasse, g.Best, g.Summe, g.Anzahl, g.First FROM (SELECT Vorname, Name, KlasseKey, "
        "MAX(Punkte) AS Best, SUM(Punkte) AS Summe, COUNT(*) AS Anzahl, MIN(ID) AS First FROM nopp GROUP BY 1, 2, 3) AS g "
        "JOIN nopp AS k ON k.ID = g.First ORDER BY 1, 2, 3");
    auto check = [&](const char* when) {
        const auto [storedScores, computedScores] = storedAndComputed(scores, scoresComputed);
        QVERIFY2(storedScores == computedScores && storedScores.size() == 7, when);
        const auto [storedRanking, computedRanking] = storedAndComputed(ranking, rankingComputed);
        QVERIFY2(storedRanking == computedRanking && storedRanking.size() > 40, when);
        for (const int n : {-100, -10, 0, 25, 1000}) {
            const ResultQuery over = buildQuery(ThresholdViews::everyonesEntry(n + 1, ListTable::Current).rows, annaBerg());
            QCOMPARE(resultDatabase().count(over).value,
                     scalar(ResultDatabase::filePath(), QStringLiteral("SELECT COUNT(*) FROM nopp WHERE Punkte > %1").arg(n)).toInt());
        }
    };
    QVERIFY(resultDatabase().count({kTable}));  // the rows of the other tool get their keys
    check("stored");
    QVERIFY(resultDatabase().deleteRow(kTable, 17).value);
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DELETE FROM nopp WHERE ID % 97 = 0")));
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Punkte = Punkte + 1000 WHERE ID % 89 = 0")));
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Klasse = '5A' WHERE ID % 83 = 0")));
        QVERIFY(q.exec(QStringLiteral("UPDATE nopp SET Vorname = 'Neu' WHERE ID % 79 = 0")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Anna', 'Berg', '5a', 55, '17.12.26 10:00:00')")));
    });
    QVERIFY(resultDatabase().count({kTable}));  // renamed and new rows get their keys
    {
        const auto [storedScores, computedScores] = storedAndComputed(scores, scoresComputed);
        QCOMPARE(storedScores, computedScores);
        const auto [storedRanking, computedRanking] = storedAndComputed(ranking, rankingComputed);
        QCOMPARE(storedRanking, computedRanking);
    }

    resultDatabase().close();
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (const char* drop : {"DROP TABLE nopp_je_punkte", "DROP TABLE nopp_klassenrang", "DROP INDEX nopp_klasse_punkte",
                                 "DROP TRIGGER nopp_punkte_neu", "DROP TRIGGER nopp_klassenrang_weg"})
            QVERIFY(q.exec(QString::fromLatin1(drop)));
    });
    QVERIFY(resultDatabase().open());
    const auto [storedScores, computedScores] = storedAndComputed(scores, scoresComputed);
    QCOMPARE(storedScores, computedScores);
    const auto [storedRanking, computedRanking] = storedAndComputed(ranking, rankingComputed);
    QCOMPARE(storedRanking, computedRanking);
    QCOMPARE(scalar(ResultDatabase::filePath(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('nopp_klasse_punkte', "
                                                               "'nopp_punkte_neu', 'nopp_klassenrang_weg', 'nopp_klassenrang_folge')")).toInt(), 4);
}

QTEST_MAIN(ResultKeysetTest)
#include "test_result_keyset.moc"
