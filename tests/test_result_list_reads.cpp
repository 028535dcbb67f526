// How the long lists are read on a real file: the lists of one day start from the day's index
// whatever the planner knows of the rows (a file without statistics, as the program keeps it),
// and a jump of the grid's scrollbar far into a long list reads only the pages it shows, each
// row in its exact place.
#include "results/rules/day_winner_views.h"
#include "results/rules/average_views.h"
#include "results/store/keyset_pages.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "results/store/result_schema.h"
#include "results/rules/threshold_views.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/support/test_support.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSqlError>

using namespace ListsFixture;

namespace {
// The plan SQLite chooses for a statement, one line per step, on a connection of its own.
QStringList planOf(const QString& sql, const QVariantList& binds)
{
    QStringList steps;
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QVariant& v : binds) q.addBindValue(v);
        if (!q.exec()) steps << QStringLiteral("failed: ") + q.lastError().text();
        while (q.next()) steps << q.value(3).toString();
    });
    return steps;
}

// `rows` rows of many players and classes over many days, with their keys, in one transaction.
void storeLongTable(int rows)
{
    QVERIFY(resultDatabase().open());
    resultDatabase().close();
    const QStringList vornamen{"Anna", "Ben", "Özlem", "Zoë", "Jürgen"};
    const QStringList namen{"Berg", "Müller", "O'Brien"};
    const QStringList klassen{"5a", "5b", "6c"};
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < rows; ++i) {
            const QString v = vornamen[i % 5], n = namen[i % 3], k = klassen[(i / 7) % 3];
            const QDateTime when = QDateTime(QDate(2001, 1, 1), QTime(8, 0)).addSecs(qint64(i % 997) * 86400 + i % 60);
            for (const QVariant& value : {QVariant(v), QVariant(n), QVariant(k), QVariant(i % 300 - 20), QVariant(datumText(when))})
                q.addBindValue(value);
            for (const QString& text : {v, n, k}) q.addBindValue(PrefixMatch::key(text));
            QVERIFY(q.exec());
        }
        db.commit();
    });
}

// The evaluation screen on a whole table of `rows` rows, with the list of `control` shown.
Auswert* longListShown(int rows, const char* control)
{
    storeLongTable(rows);
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    return a && trigger(a, QString::fromUtf8(control)) ? a : nullptr;
}

// The IDs a plain statement gives at a place of the whole table in `order`.
QStringList plainIds(const QString& order, int offset, int limit)
{
    QStringList ids;
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT ID FROM nopp ORDER BY %1 LIMIT %2 OFFSET %3").arg(order).arg(limit).arg(offset)))
            qWarning() << q.lastError().text();
        while (q.next()) ids << q.value(0).toString();
    });
    return ids;
}
}

class ResultListReadsTest : public QObject {
    Q_OBJECT
private slots:
    void listsOfADayStartFromTheDaysIndex();
    void farScrollbarJumpReadsOnlyThePagesShown();
    void scrollbarCoversTheWholeListFromTheStart();
};

// Without statistics the planner takes an equality on the class key for the narrower condition
// and reads every row of the class over the years to find today's few; every list of a day must
// read the day's rows from the day's index instead, for one class key, several, or a player.
void ResultListReadsTest::listsOfADayStartFromTheDaysIndex()
{
    TestWorld world(kNow);
    storeStandardRows();
    QVERIFY(!scalar(ResultDatabase::filePath(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")).toBool());
    const ListTable t = ListTable::Current;
    const struct {
        const char* list;
        ListViewSpec spec;
        const char* klasse;
    } cases[] = {
        {"class day winner rows, one class key", DayWinnerViews::classDayWinnerRows(t), "5a"},
        {"class day winner rows, several class keys", DayWinnerViews::classDayWinnerRows(t), "5"},
        {"class day winner per player, one class key", DayWinnerViews::classDayWinnerPerPlayer(QStringLiteral("5a"), t), "5a"},
        {"class day winner per player, several class keys", DayWinnerViews::classDayWinnerPerPlayer(QStringLiteral("5"), t), "5"},
        {"green list's class day winners", DayWinnerViews::classDayWinnerPerPlayer(QStringLiteral("5a"), ListTable::GreenList), "5a"},
        {"day winner rows", DayWinnerViews::dayWinnerRows(t), "5a"},
        {"day winner per player", DayWinnerViews::dayWinnerPerPlayer(t), "5a"},
        {"today's rows", DayWinnerViews::todaysRows(t), "5a"},
        {"today's averages", AverageViews::todaysAverages(t), "5a"},
        {"my rows of today over 60", ThresholdViews::myTodayEntry(60, t), "5a"},
        {"all my rows of today", ThresholdViews::myTodayAllEntry(t), "5a"},
    };
    for (const auto& c : cases) {
        ListContext context;
        context.table = context.greenList = kTable;
        context.vorname = QStringLiteral("Anna");
        context.name = QStringLiteral("Berg");
        context.klasse = QString::fromUtf8(c.klasse);
        context.dayKey = QStringLiteral("17.12.26");
        QList<std::pair<QString, QVariantList>> statements;
        resultDatabase().setReadObserver([&](const QString& sql, const QVariantList& binds) { statements.append({sql, binds}); });
        const DbResult<FirstPage> first = readFirstPage(buildQuery(c.spec.rows, context), ResultGridModel::pageSize);
        resultDatabase().setReadObserver({});
        QVERIFY2(first, c.list);
        int dayIndexSteps = 0;
        for (const auto& [sql, binds] : statements) {
            if (!sql.contains(QStringLiteral("Datum >= ?"))) continue;  // the class keys' two lookups
            for (const QString& step : planOf(sql, binds)) {
                // Every step over the result table goes by the day's index, or by the ID of a row found
                // there; the first names the typed text begins are found one index step each.
                if (!step.contains(QStringLiteral(" nopp ")) && !step.endsWith(QStringLiteral(" nopp"))) continue;
                if (step.contains(QStringLiteral("INDEX nopp_spieler (VornameKey>? AND VornameKey<?)"))) continue;
                const bool byDay = step.contains(QStringLiteral("INDEX nopp_tag "));
                QVERIFY2(byDay || step.contains(QStringLiteral("INTEGER PRIMARY KEY")),
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.list), step)));
                dayIndexSteps += byDay;
            }
        }
        QVERIFY2(dayIndexSteps > 0, c.list);
    }
}

// The whole table by date in the grid, and the scrollbar dragged to the middle: the rows shown
// there are the rows a plain statement gives at that place, read in a page or two without the
// pages in between; dragged back up a little, the rows above follow by their keys.
void ResultListReadsTest::farScrollbarJumpReadsOnlyThePagesShown()
{
    constexpr int kRows = 20000;
    TestWorld world(kNow);
    Auswert* a = longListShown(kRows, "BtnSortDatum");
    QVERIFY(a);
    ListView& v = *a->view;
    QCOMPARE(v.model->totalRows(), kRows);
    auto dragTo = [&](int top, int& reads) {
        reads = 0;
        resultDatabase().setReadObserver([&](const QString&, const QVariantList&) { ++reads; });
        v.DBGrid1->verticalScrollBar()->setValue(top);
        v.DBGrid1->viewport()->repaint();  // the grid asks for the rows it shows
        resultDatabase().setReadObserver({});
        QCOMPARE(v.DBGrid1->rowAt(0), top);
        const int shown = v.DBGrid1->rowAt(v.DBGrid1->viewport()->height() - 1) - top + 1;
        QVERIFY(shown > 3);
        QStringList ids;
        for (int i = top; i < top + shown; ++i) ids << cell(a, i, ResultColumn::ID);
        QCOMPARE(ids, plainIds(ResultSchema::chronologicalKey() + QStringLiteral(", ID"), top, shown));
    };
    int reads = 0;
    dragTo(kRows / 2 + 10, reads);
    QVERIFY2(reads <= 2, qPrintable(QString::number(reads)));
    dragTo(kRows / 2 - 150, reads);  // the page above, read before the first row read
    QVERIFY2(reads <= 1, qPrintable(QString::number(reads)));
    dragTo(kRows / 4 * 3 + 77, reads);
    QVERIFY2(reads <= 2, qPrintable(QString::number(reads)));
    QVERIFY(v.model->heldRows() <= ResultGridModel::keptPages * ResultGridModel::pageSize);
}

// A long list just shown: the scrollbar stands for the whole list, so its handle dragged with the
// mouse to the end of its groove shows the list's last rows (as a plain statement gives them),
// read in a page or two, without Ctrl+End first and without the pages in between.
void ResultListReadsTest::scrollbarCoversTheWholeListFromTheStart()
{
    constexpr int kRows = 20000;
    TestWorld world(kNow);
    Auswert* a = longListShown(kRows, "BtnNormal");
    QVERIFY(a);
    ListView& v = *a->view;
    QCOMPARE(v.model->rowCount(), kRows);
    QScrollBar* bar = v.DBGrid1->verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    QStyleOptionSlider handle;
    handle.initFrom(bar);
    handle.subControls = QStyle::SC_All;
    handle.orientation = bar->orientation();
    handle.minimum = bar->minimum();
    handle.maximum = bar->maximum();
    handle.sliderPosition = handle.sliderValue = bar->value();
    handle.singleStep = bar->singleStep();
    handle.pageStep = bar->pageStep();
    const QPoint from = bar->style()->subControlRect(QStyle::CC_ScrollBar, &handle, QStyle::SC_ScrollBarSlider, bar).center();
    const QPoint to(from.x(), bar->height() + 50);  // past the groove's end, as a hurried hand drags
    int reads = 0;
    resultDatabase().setReadObserver([&](const QString&, const QVariantList&) { ++reads; });
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QCoreApplication::processEvents();
    v.DBGrid1->viewport()->repaint();
    resultDatabase().setReadObserver({});
    QCOMPARE(bar->value(), bar->maximum());

    const int top = v.DBGrid1->rowAt(0);
    QCOMPARE(v.DBGrid1->rowAt(v.DBGrid1->viewport()->height() - 1), kRows - 1);
    QStringList shown, plain;
    for (int i = top; i < kRows; ++i) shown << cell(a, i, ResultColumn::ID);
    for (int id = top + 1; id <= kRows; ++id) plain << QString::number(id);  // the rows as stored: IDs 1 to kRows
    QCOMPARE(shown, plain);
    QVERIFY2(reads <= 3, qPrintable(QString::number(reads)));  // the rows passed on the way, the last page

    // Every ID a row: the places between the rows read are counted out. With rows deleted in
    // between, the rows shown at a place are still the ones a plain statement gives there.
    for (const bool withGaps : {false, true}) {
        if (withGaps)
            withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("DELETE FROM nopp WHERE ID % 97 = 0 AND ID BETWEEN 5000 AND 12000")));
            });
        QVERIFY(trigger(a, QStringLiteral("BtnNormal")));
        const int rows = v.model->rowCount();
        QCOMPARE(rows, withGaps ? kRows - 72 : kRows);
        for (const int place : {rows / 2, rows / 4 * 3 + 31, rows / 3}) {
            bar->setValue(place);
            v.DBGrid1->viewport()->repaint();
            QStringList ids;
            for (int i = place; i < place + 5; ++i) ids << cell(a, i, ResultColumn::ID);
            QCOMPARE(ids, plainIds(QStringLiteral("ID"), place, 5));
        }
    }
}

QTEST_MAIN(ResultListReadsTest)
#include "test_result_list_reads.moc"
