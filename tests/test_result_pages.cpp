// Long lists a page at a time, on a real file: a window of a list (limit and offset) is exactly
// that part of the whole list in every order and grouping, the grid model reads the next pages as
// the grid asks for them, the evaluation screen shows a long list with its exact number of rows
// while reading only its first page, and a list shown while the grid stands far down the list
// before it shows its own first rows.
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/store/result_schema.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/support/test_support.h"

#include <QScrollBar>

using namespace ListsFixture;

namespace {
constexpr int kRows = 450;  // more than two pages

// kRows rows of 30 players in four classes, with distinct points and dates (no ties).
void storeManyRows()
{
    QVERIFY(resultDatabase().open());
    resultDatabase().close();
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kRows; ++i) {
            const QString vorname = QStringLiteral("Kind%1").arg((i * 7) % 30, 2, 10, QChar(u'0'));
            const QString klasse = QStringLiteral("%1a").arg(5 + i % 4);
            const QDateTime when = QDateTime(QDate(1997, 1, 1), QTime(8, 0)).addSecs(qint64((i * 37) % kRows) * 86400);
            for (const QVariant& v : {QVariant(vorname), QVariant(QStringLiteral("Berg")), QVariant(klasse), QVariant((i * 53) % kRows - 20),
                                      QVariant(datumText(when)), QVariant(vorname.toLower()), QVariant(QStringLiteral("berg")),
                                      QVariant(klasse)})
                q.addBindValue(v);
            q.exec();
        }
        db.commit();
    });
}

QStringList ids(const ResultList& rows)
{
    QStringList out;
    for (const ListRow& r : rows) {
        QStringList cells;
        for (int c = 0; c < resultColumnCount; ++c) cells << ResultGridModel::cellText(r, ResultColumn(c));
        out << cells.join(u'|');
    }
    return out;
}

// The IDs of the first `limit` rows of the whole table in `order`, from a plain statement.
QStringList firstIds(const QString& order, int limit)
{
    QStringList out;
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT ID FROM nopp ORDER BY %1, ID LIMIT %2").arg(order).arg(limit));
        while (q.next()) out << q.value(0).toString();
    });
    return out;
}
}

class ResultPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsAreSlicesOfTheWholeList_data();
    void windowsAreSlicesOfTheWholeList();
    void modelReadsTheNextPagesWhenAsked();
    void screenShowsALongListFromItsFirstPage();
    void aListShownAfterScrollingStartsAtItsFirstRow_data();
    void aListShownAfterScrollingStartsAtItsFirstRow();
};

void ResultPagesTest::initTestCase()
{
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
}

void ResultPagesTest::windowsAreSlicesOfTheWholeList_data()
{
    QTest::addColumn<int>("grouping");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("above");  // Punkte > above, or no condition below -100
    QTest::newRow("stored order") << int(Grouping::None) << int(ListOrder::None) << -1000;
    QTest::newRow("by date") << int(Grouping::None) << int(ListOrder::Datum) << -1000;
    QTest::newRow("best first over 0") << int(Grouping::None) << int(ListOrder::PunkteDesc) << 0;
    QTest::newRow("lowest first") << int(Grouping::None) << int(ListOrder::PunkteAsc) << -1000;
    QTest::newRow("places") << int(Grouping::Place) << int(ListOrder::PunkteDesc) << -1000;
    QTest::newRow("ranking") << int(Grouping::Ranking) << int(ListOrder::PunkteDesc) << -1000;
}

void ResultPagesTest::windowsAreSlicesOfTheWholeList()
{
    QFETCH(int, grouping);
    QFETCH(int, order);
    QFETCH(int, above);
    TestWorld world(kNow);
    storeManyRows();
    ResultQuery q;
    q.table = kTable;
    q.grouping = Grouping(grouping);
    q.order = ListOrder(order);
    if (above > -100) q.filter.punkteAbove = above;
    const QStringList whole = ids(resultDatabase().list(q).value);
    QVERIFY(!whole.isEmpty());
    QCOMPARE(resultDatabase().count(q).value, whole.size());
    for (const auto& [offset, limit] : {std::pair{0, 200}, {200, 200}, {400, 200}, {17, 5}, {int(whole.size()), 10}, {0, 0}}) {
        ResultQuery window = q;
        window.offset = offset;
        window.limit = limit;
        const DbResult<ResultList> part = resultDatabase().list(window);
        QVERIFY(part);
        QCOMPARE(ids(part.value), whole.mid(offset, limit));
        QCOMPARE(resultDatabase().count(window).value, whole.size());  // the count ignores the window
    }
}

void ResultPagesTest::modelReadsTheNextPagesWhenAsked()
{
    ResultList all;
    for (int i = 0; i < 450; ++i) {
        ListRow r;
        r.cells[int(ResultColumn::Punkte)] = i;
        all << r;
    }
    int reads = 0;
    int shorterFrom = -1;  // from this row on the list has gone (another workstation deleted rows)
    auto reader = [&](int offset, int limit) -> DbResult<ResultList> {
        ++reads;
        if (shorterFrom >= 0) return all.mid(offset, std::max(0, std::min(limit, shorterFrom - offset)));
        return all.mid(offset, limit);
    };
    ResultGridModel model;
    model.setRows(all.mid(0, 200), 450, reader);
    QCOMPARE(model.rowCount(), 450);  // the whole list from the start: the scrollbar covers it
    QCOMPARE(model.totalRows(), 450);
    QCOMPARE(reads, 0);
    QCOMPARE(model.row(449)->punkte(), 449);  // the last page alone is read
    QCOMPARE(model.row(400)->punkte(), 400);
    QCOMPARE(reads, 1);
    QCOMPARE(model.row(250)->punkte(), 250);
    QCOMPARE(reads, 2);

    // A list that became shorter shows empty rows where its rows end; so does a page that cannot be read.
    shorterFrom = 250;
    model.setRows(all.mid(0, 200), 450, reader);
    QCOMPARE(model.row(249)->punkte(), 249);
    QVERIFY(!model.row(250));
    QVERIFY(!model.row(449));
    QCOMPARE(model.data(model.index(449, 0)), QVariant());
    model.setRows(all.mid(0, 200), 450, [](int, int) { return DbResult<ResultList>(DbStatus::failure(QStringLiteral("weg"))); });
    QCOMPARE(model.row(199)->punkte(), 199);
    QVERIFY(!model.row(200));

    // A list given whole is all there.
    model.setRows(all.mid(0, 3));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.totalRows(), 3);
}

void ResultPagesTest::screenShowsALongListFromItsFirstPage()
{
    TestWorld world(kNow);
    storeManyRows();
    Auswert* a = openFor(QStringLiteral("Kind07|Berg|5a"));
    ListView& v = *a->view;
    QVERIFY(trigger(a, QStringLiteral("BtnNormal")));
    QCOMPARE(v.lblHeute->text(), QString::number(kRows));
    QCOMPARE(v.rowCount, kRows);
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Es haben schon 450 Schüler gespielt!!"));
    QCOMPARE(v.model->rowCount(), kRows);  // every row in the grid, read as it is shown
    QVERIFY(v.model->heldRows() <= ResultGridModel::pageSize);
    v.DBGrid1->scrollToBottom();
    QCoreApplication::processEvents();
    QCOMPARE(cell(a, kRows - 1, ResultColumn::ID), QString::number(kRows));

    // A row of a later page is picked with its place in a list of places.
    QVERIFY(trigger(a, QStringLiteral("BtnAlleKlasse")));  // class 5a: every fourth row, a list of places
    QCOMPARE(v.rowCount, kRows / 4 + 1);
    QVERIFY(trigger(a, QStringLiteral("BtnNormal")));
    v.placeMark = 1;
    a->DBGrid1_Click(300);
    a->DBGrid1_Click(300);
    QCOMPARE(v.LblNummer->text(), QStringLiteral("Die Nummer 301:"));
    QCOMPARE(state().Vorname, cell(a, 300, ResultColumn::Vorname));
}

void ResultPagesTest::aListShownAfterScrollingStartsAtItsFirstRow_data()
{
    QTest::addColumn<QString>("before");  // the list scrolled down
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("order");  // of the list it shows, as a plain statement gives it
    QTest::addColumn<int>("gridBackAfterMs");  // the grid hidden meanwhile
    const QString byDate = ResultSchema::chronologicalKey();
    QTest::newRow("by date after the whole table") << "BtnNormal" << "BtnSortDatum" << byDate << 0;
    QTest::newRow("by class after by date") << "BtnSortDatum" << "BtnSortKlasse" << "KlasseKey" << 0;
    QTest::newRow("by name after by class") << "BtnSortKlasse" << "BtnSortName" << "VornameKey || NameKey" << 0;
    QTest::newRow("the whole table after by name") << "BtnSortName" << "BtnNormal" << "ID" << 0;
    QTest::newRow("the same list again") << "BtnSortDatum" << "BtnSortDatum" << byDate << 0;
    QTest::newRow("a shorter list") << "BtnSortName" << "MnuAlle120" << "Punkte DESC" << 0;
    QTest::newRow("the winners' board after its blackboard") << "BtnNormal" << "Btn60Punkte" << "Punkte DESC" << 1000;
}

// The grid scrolled far down by its scrollbar (its current row stays the first), then another
// list of as many rows: the grid shows that list's first rows, not rows from its middle.
void ResultPagesTest::aListShownAfterScrollingStartsAtItsFirstRow()
{
    QFETCH(QString, before);
    QFETCH(QString, control);
    QFETCH(QString, order);
    QFETCH(int, gridBackAfterMs);
    TestWorld world(kNow);
    storeManyRows();
    Auswert* a = openFor(QStringLiteral("Kind07|Berg|5a"));
    QVERIFY(a);
    ListView& v = *a->view;
    QVERIFY(trigger(a, before));
    QScrollBar* bar = v.DBGrid1->verticalScrollBar();
    bar->setValue(bar->maximum() * 2 / 3);
    v.DBGrid1->viewport()->repaint();
    QVERIFY(v.DBGrid1->rowAt(0) > kRows / 2);
    QCOMPARE(v.currentRow(), 0);

    QVERIFY(trigger(a, control));
    world.advance(gridBackAfterMs);
    QVERIFY(v.DBGrid1->isVisible());
    v.DBGrid1->viewport()->repaint();
    QCOMPARE(bar->value(), 0);
    QCOMPARE(v.DBGrid1->indexAt(QPoint(1, 1)).row(), 0);
    const int shown = v.DBGrid1->rowAt(v.DBGrid1->viewport()->height() - 1) + 1;
    QVERIFY(shown > 3);
    QStringList ids;
    for (int i = 0; i < shown; ++i) ids << v.DBGrid1->model()->index(i, int(ResultColumn::ID)).data().toString();
    QCOMPARE(ids, firstIds(order, shown));
    QCOMPARE(v.lblSiegerVorname->text(), cell(a, 0, ResultColumn::Vorname));
}

QTEST_MAIN(ResultPagesTest)
#include "test_result_pages.moc"
