// The green-list screen's menu lists through its real menu entries and keys on a real green list:
// everyone's lists over a threshold, today's rows, the standings, the day winners with their
// highlight and its timer, the player's own rows (of every day and of today) and the averages,
// also on an empty green list. Rows sit on the thresholds' edges; first and family names begin
// alike or differ only in case; one player has rows in two classes.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/frm_alle.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFrame>
#include <QtTest>

namespace {
using ListsFixture::earlier;
using ListsFixture::Row;
using ListsFixture::today;  // TestWorld's day

// The green list, in this order (IDs 1 to 12).
const QList<Row>& greenRows()
{
    // Built once, on the first call, so the times from today() and earlier() are fixed then and
    // shared by all later tests of the run; this holds as long as TestWorld's day is the same in
    // each test. The points come in pairs around a limit: 29/30, 59/60, 119/120 and 269/270. A
    // list that used > where >= belongs, or the other way round, would lose or gain a row.
    static const QList<Row> rows{
        {"Anna", "Berg", "5a", 29, earlier(1)},
        {"Anna", "Berg", "5a", 30, earlier(2)},
        {"Annabell", "Berg", "5b", 59, earlier(3)},
        {"anna", "berg", "5a", 60, earlier(4)},
        {"Ben", "O'Brien", "6c", 119, earlier(5)},
        {"Jürgen", "Müller", "5a", 270, earlier(6)},
        {"Anna", "Berg", "5a", 120, today(9, 0)},
        {"Anna", "Berg", "5a", 269, today(9, 10)},
        {"Annabell", "Berg", "5b", 90, today(9, 20)},
        {"Zoë", "Öz", "5a", 149, today(9, 30)},
        {"Ben", "O'Brien", "6c", 240, today(9, 40)},
        {"Anna", "Berg", "5b", 75, today(9, 50)},
    };
    return rows;
}

// Called after TestWorld is set up and before openFor. Rows go in one by one, in the order of
// greenRows(), and the tests for "in the order entered" depend on that order.
void storeGreenRows()
{
    // The names are UTF-8 bytes, so fromUtf8 is needed for "Jürgen", "Zoë" and "Öz" to compare
    // equal to the QStringLiteral texts the tests expect.
    for (const Row& r : greenRows())
        ListsFixture::store(QStringLiteral("sieger"), QString::fromUtf8(r.vorname), QString::fromUtf8(r.name), QString::fromUtf8(r.klasse),
                            r.punkte, r.when);
}

// The green list in browse mode for the player "Vorname|Name|Klasse".
frmAlle* openFor(const QString& player)
{
    // Empty parts are kept: "||" gives three empty strings, and "Jürgen|Müller|" a player without
    // a class. value() also gives an empty string for a part that is absent.
    const QStringList p = player.split(u'|');
    // state() is shared with the screen, so the player, list and colours are written before the
    // screen is shown. A second openFor in the same test overwrites the first player.
    GameState& s = state();
    s.Vorname = p.value(0);
    s.Familienname = p.value(1);
    s.Klasse = p.value(2);
    s.Punkte = 0;
    s.MitNamen = 0;
    s.Liste = QStringLiteral("nopp");  // never read by the green list's lists
    // Both background colours are set for either edition: the green-list tests expect Farben(4) as
    // the resting colour, the primary edition's test expects Farben(3). Different values show
    // which of the two was used.
    s.Farben[3] = QStringLiteral("8454016");
    s.Farben[4] = QStringLiteral("49152");
    s.SoundBefehl = QStringLiteral("play");
    s.Titel = QStringLiteral("Die grüne Liste");
    // Yields null when the registry's screen is not a frmAlle, which is why the tests check the
    // result with QVERIFY before touching the view.
    auto* f = dynamic_cast<frmAlle*>(ScreenRegistry::show(QStringLiteral("frmAlle")));
    // The visibility checks below need a window that is really on screen, because isVisible() is
    // false for a child of a window not yet shown.
    if (f && !QTest::qWaitForWindowExposed(f)) return nullptr;
    return f;
}

// Triggers a menu entry by its name, as a click in the menu would. An unknown name is recorded as
// a failure with the name as its message; the macro returns from this helper, not from the calling
// test.
void run(frmAlle* f, const QString& entry)
{
    QAction* a = f->entry(entry);
    QVERIFY2(a, qPrintable(entry));
    a->trigger();
}

// Reads the text the grid would display, not the raw field, so decimal commas such as "104,6" are
// covered as well. A row that does not exist gives an empty string; tests that expect an empty
// cell therefore check the rows or the row count first.
QString cell(frmAlle* f, int row, ResultColumn column)
{
    const ListRow* r = f->view->model->row(row);
    return r ? ResultGridModel::cellText(*r, column) : QString();
}

// One word per grid row: "Vorname:Punkte", with ":Klasse" or ":<sixth column>" on request.
enum class Shown { Punkte, Klasse, Sixth };
// Makes a whole grid comparable in one QCOMPARE, order included. An empty grid gives an empty
// string. Some tests split the result at spaces or count its colons, so first names in the test
// rows must hold neither.
QString gridRows(frmAlle* f, Shown what = Shown::Punkte)
{
    QStringList out;
    for (int i = 0; i < f->view->model->rowCount(); ++i) {
        QString word = cell(f, i, ResultColumn::Vorname) + u':' + cell(f, i, ResultColumn::Punkte);
        if (what == Shown::Klasse) word += u':' + cell(f, i, ResultColumn::Klasse);
        // The sixth column is addressed as Datum even in the ranked lists, where it carries an
        // average instead of a date and time.
        if (what == Shown::Sixth) word += u':' + cell(f, i, ResultColumn::Datum);
        out << word;
    }
    return out.join(u' ');
}

// True when both pictures and the sentence between them are visible and the pictures are the
// expected files. One hidden part is enough for false, so tests that expect everything hidden ask
// for the widgets singly.
bool picturesShown(frmAlle* f)
{
    const ListView& v = *f->view;
    return v.PctBild1->isVisible() && v.pctBild2->isVisible() && v.lblBild2->isVisible() &&
           v.PctBild1->fileName() == QLatin1String("Auswert.gif") && v.pctBild2->fileName() == QStringLiteral("möchtewi.wmf");
}

bool distributionShown(frmAlle* f)
{
    // All labels must be visible for true; a single hidden one gives false. The negated form in
    // the tests thus proves that the distribution is not completely shown.
    for (QLabel* l : f->view->distributionValue)
        if (!l->isVisible()) return false;
    return true;
}

// Looks the colour up under the widget's own background role, since the role decides which palette
// entry is painted behind it.
QColor background(QWidget* w) { return w->palette().color(w->backgroundRole()); }
// The decimal numbers keep red in the lowest byte: 49152 is 0x00C000, green 0xC0 alone, and 33023
// is 0x0080FF, which is red 0xFF with green 0x80. QColor takes red first, hence the turned order
// here.
const QColor kGreen(0, 0xC0, 0);             // Farben(4), 49152
const QColor kOrange(0xFF, 0x80, 0);         // 33023
const QColor kBrightGreen(0, 0xFF, 0);       // 65280
}

// Each test makes its own TestWorld, stores rows, opens the screen through openFor, runs entries
// by name or key and then reads the model and widgets. Many tests first put the screen into
// another state, so that "changed" and "left as it was" can be told apart. QtTest runs a slot with
// a _data partner once per data row.
class GreenListViewsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also after a failed one. The test's local TestWorld
    // has already been destroyed by then.
    void cleanup() { resultDatabase().close(); }
    void everyonesThresholds_data();
    void everyonesThresholds();
    void superligaKeepsTheCaption();
    void allEntriesOfToday();
    void standings();
    void dayWinner_data();
    void dayWinner();
    void dayWinnerHighlightTimer();
    void myRows_data();
    void myRows();
    void allMyRowsWithTheDistribution();
    void myRowsOfToday_data();
    void myRowsOfToday();
    void averages();
    void todaysBestAverage();
    void emptyGreenList();
    void keys_data();
    void keys();
    void primaryEditionReadsItsGreenList();
};

void GreenListViewsTest::everyonesThresholds_data()
{
    QTest::addColumn<int>("n");
    // Eight rows, 30 to 240 in steps of 30, each tagged with the menu entry it runs. The 270 list
    // has an entry of another name and its own test.
    for (int n = 30; n <= 240; n += 30) QTest::newRow(qPrintable(QStringLiteral("MnuAlle%1").arg(n))) << n;
}

void GreenListViewsTest::everyonesThresholds()
{
    QFETCH(int, n);
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    // Set to 1 beforehand because a list without places might clear it; the last check shows that
    // this entry does not write it.
    f->view->placeMark = 1;
    run(f, QStringLiteral("MnuAlle%1").arg(n));
    // Every player's rows with at least n points, best first.
    QList<int> expected;
    // The expectation is computed from the stored rows instead of typed in. For n = 30 it drops
    // just the row with 29 points and keeps eleven; for n = 240 it keeps 270, 269 and 240.
    for (const Row& r : greenRows())
        if (r.punkte >= n) expected << r.punkte;
    // No two rows have the same points, so sorting by points alone fixes the order and says
    // nothing about ties.
    std::sort(expected.begin(), expected.end(), std::greater<int>());
    QList<int> shown;
    for (const ListRow& r : f->view->model->rows()) shown << r.punkte();
    QCOMPARE(shown, expected);
    const ListView& v = *f->view;
    // With these rows at least three remain for every n tested, so the count is what is compared
    // here. The text for an empty list is reached in emptyGreenList.
    QCOMPARE(v.lblHeute->text(), expected.isEmpty() ? QStringLiteral("geht nicht!") : QString::number(expected.size()));
    // The caption counts from n - 1 while the sentence below names n itself: for n = 120 they read
    // "über 119 Punkte" and "mehr als 120 Punkten".
    QCOMPARE(v.gridCaption(), QStringLiteral("Alle Leistungen über %1 Punkte").arg(n - 1));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Datum und Uhrzeit"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Alle Schüler mit mehr als %1 Punkten").arg(n));
    QVERIFY(picturesShown(f));  // the evaluation screen shows only the sentence
    QCOMPARE(v.placeMark, 1);   // left as it was
}

void GreenListViewsTest::superligaKeepsTheCaption()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    // Run first to put a known caption over the grid; the next entry changes rows, count and
    // sentence but must leave this caption standing.
    run(f, QStringLiteral("MnuAlle120"));
    QCOMPARE(gridRows(f), QStringLiteral("Jürgen:270 Anna:269 Ben:240 Zoë:149 Anna:120"));  // exactly 120 is over 119
    run(f, QStringLiteral("MnuSuperLiga"));
    QCOMPARE(gridRows(f), QStringLiteral("Jürgen:270"));
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("1"));
    QCOMPARE(f->view->gridCaption(), QStringLiteral("Alle Leistungen über 119 Punkte"));
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Alle Schüler mit mehr als 270 Punkten"));
    QVERIFY(picturesShown(f));
}

void GreenListViewsTest::allEntriesOfToday()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    // Prepares what the entry is then checked against: a visible distribution that must stay, and
    // below it a place mark and a number text that must be cleared.
    run(f, QStringLiteral("MnuMeineAlle"));  // the distribution is shown
    f->view->placeMark = 1;
    f->view->LblNummer->setText(QStringLiteral("Die Nummer 3:"));
    // Kept as a copy before the entry runs, since today's list brings no caption of its own and
    // the old one has to survive.
    const QString caption = f->view->gridCaption();
    run(f, QStringLiteral("MnuAllesHeute"));
    const ListView& v = *f->view;
    QCOMPARE(gridRows(f), QStringLiteral("Anna:120 Anna:269 Annabell:90 Zoë:149 Ben:240 Anna:75"));  // in the order entered
    QCOMPARE(v.lblHeute->text(), QStringLiteral("6"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Heute gibt es 6 Eintragungen!"));
    QVERIFY(picturesShown(f));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Datum und Uhrzeit"));
    QCOMPARE(v.gridCaption(), caption);
    QCOMPARE(v.placeMark, 0);
    QVERIFY(v.LblNummer->text().isEmpty());
    QVERIFY(distributionShown(f));  // the green list leaves the points distribution as it is
}

void GreenListViewsTest::standings()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    const ListView& v = *f->view;
    QVERIFY(!v.lblBild2->isVisible());
    // Both entries must give the same list and labels. Starting each round from "MnuMeineAlle"
    // resets the place mark and shows the distribution again, so the second round cannot pass on
    // what the first left behind.
    for (const char* entry : {"MnuRangliste", "MnuBestleistung"}) {
        run(f, QStringLiteral("MnuMeineAlle"));  // distribution shown, place mark 0
        run(f, QString::fromUtf8(entry));
        // One row per pair of names: Anna Berg's two classes are one player, with the class of her first row.
        QCOMPARE(gridRows(f, Shown::Klasse),
                 QStringLiteral("Jürgen:270:5a Anna:269:5a Ben:240:6c Zoë:149:5a Annabell:90:5b anna:60:5a"));
        // Row 1 is Anna Berg with her best, 269, and the average of her five rows from both
        // classes: 523 / 5 = 104,6. The row "anna berg" is not counted in; it stands as a player
        // of its own with 60 points.
        QCOMPARE(cell(f, 1, ResultColumn::Datum), QStringLiteral("104,6"));  // (29 + 30 + 120 + 269 + 75) / 5
        // Ben's two rows, one of an earlier day and one of today: (119 + 240) / 2 = 179,5.
        QCOMPARE(cell(f, 2, ResultColumn::Datum), QStringLiteral("179,5"));
        QCOMPARE(v.lblHeute->text(), QStringLiteral("6"));
        QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert aller Punkte"));
        QCOMPARE(v.gridCaption(), QStringLiteral("Die Liste der besten Kopfrechner"));
        QCOMPARE(v.placeMark, 1);
        QVERIFY(v.LblNummer->isVisible() && v.LblNummer->text().isEmpty());
        QVERIFY(!distributionShown(f));
        QCOMPARE(v.lblBild2->text(), QStringLiteral("Weißt du, welchen Platz Anna hat?"));
        QVERIFY(v.DBGrid1->hasFocus());
    }
    // The question keeps its visibility: shown by "Alle" of "Meine Punkte" before, hidden when the screen opened.
    QVERIFY(v.lblBild2->isVisible());

    run(f, QStringLiteral("MnuAlleVornamen"));
    // The order follows first and family name joined together. "annabellberg" and "annaberg" agree
    // up to "annabe", then l comes before r, so Annabell leads although "Anna" is the shorter
    // first name.
    const QStringList byName = gridRows(f).split(u' ');
    // "annabellberg" before "annaberg", whose two pairs come in the database's order.
    QCOMPARE(byName.first(), QStringLiteral("Annabell:90"));
    // Compared as a set because the two pairs differ only in letter case and sort as equal; either
    // order is right.
    QCOMPARE(QSet<QString>(byName.begin() + 1, byName.begin() + 3), QSet<QString>({"Anna:269", "anna:60"}));
    QCOMPARE(byName.mid(3), QStringList({"Ben:240", "Jürgen:270", "Zoë:149"}));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("6"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Alle Spieler nach Vornamen sortiert:"));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert der Punkte"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Die Bestleistung von jedem Spieler!"));
    QVERIFY(picturesShown(f));
    QCOMPARE(v.placeMark, 1);  // left as it was
}

void GreenListViewsTest::dayWinner_data()
{
    // Columns: player as for openFor, menu entry, expected grid, whether the player won, and the
    // texts of LblNummer and lblHeute. A winner gets a text in lblHeute, anyone else the number of
    // rows, or "Niemand!" when there are none.
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("won");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("heute");
    // Today's best per player and class: Anna Berg counts twice here, once per class.
    const QString all = QStringLiteral("Anna:269:5a Ben:240:6c Zoë:149:5a Annabell:90:5b Anna:75:5b");
    QTest::newRow("day winner") << "Anna|Berg|5a" << "MnuTagessieger" << all << true << "Tagessieger:" << "Anna Berg";
    // Ben has 240 points against Anna's 269, so he sees only the count of the five rows.
    QTest::newRow("not the day winner") << "Ben|O'Brien|6c" << "MnuTagessieger" << all << false << "" << "5";
    QTest::newRow("another letter case is not the winner") << "anna|Berg|5a" << "MnuTagessieger" << all << false << "" << "5";
    // The class list holds the 5a rows alone, so Anna's 75 points in 5b are missing. LblNummer
    // stays empty here, unlike for the winner of the whole day.
    QTest::newRow("class day winner") << "Anna|Berg|5a" << "MnuKlassentagessieger" << "Anna:269:5a Zoë:149:5a" << true << ""
                                      << "Du bist Klassentagessieger!!";
    // The class is matched by its beginning: "5" takes in 5a and 5b and leaves out Ben's 6c, which
    // makes four rows. Zoë's 149 is behind Anna's 269, so there is no highlight.
    QTest::newRow("class prefix") << "Zoë|Öz|5" << "MnuKlassentagessieger" << "Anna:269:5a Zoë:149:5a Annabell:90:5b Anna:75:5b" << false
                                  << "" << "4";
    QTest::newRow("no row of today in the class") << "Ben|O'Brien|7" << "MnuKlassentagessieger" << "" << false << "" << "Niemand!";
}

void GreenListViewsTest::dayWinner()
{
    QFETCH(QString, player);
    QFETCH(QString, entry);
    QFETCH(QString, rows);
    QFETCH(bool, won);
    QFETCH(QString, nummer);
    QFETCH(QString, heute);
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(player);
    QVERIFY(f);
    const ListView& v = *f->view;
    // Leaves place mark 1 and a ranked caption behind, so that the checks below can show the first
    // being cleared and the second being kept or replaced.
    run(f, QStringLiteral("MnuRangliste"));  // a list of places; the menu's winner lists are none
    // Must come after the ranked list, which puts the focus on the grid. Without moving it away,
    // the focus check below would find the grid focused for both entries.
    f->BtnEnde->setFocus();
    const bool ofClass = entry == QLatin1String("MnuKlassentagessieger");
    run(f, entry);
    QCOMPARE(gridRows(f, Shown::Klasse), rows);
    QCOMPARE(v.placeMark, 0);
    QCOMPARE(v.LblNummer->text(), nummer);
    QCOMPARE(v.lblHeute->text(), heute);
    // No time has been advanced since the entry ran, so a winner's highlight is still on. It
    // colours the client area and the button frame alike.
    QCOMPARE(background(f->client), won ? kOrange : kGreen);
    QCOMPARE(background(f->FraAuswertung), won ? kOrange : kGreen);
    QVERIFY(!v.lblBild2->isVisible() && !v.PctBild1->isVisible() && !v.pctBild2->isVisible());
    QVERIFY(!distributionShown(f));
    QCOMPARE(v.DBGrid1->hasFocus(), ofClass);  // only the class day winner takes the focus
    // The caption takes the class just as the player gave it, so the prefix case reads "in der
    // 5?".
    if (ofClass) QCOMPARE(v.gridCaption(), QStringLiteral("Wer ist der Tagessieger in der %1?").arg(state().Klasse));
    else QCOMPARE(v.gridCaption(), QStringLiteral("Die Liste der besten Kopfrechner"));  // unchanged
}

void GreenListViewsTest::dayWinnerHighlightTimer()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    const ListView& v = *f->view;
    run(f, QStringLiteral("MnuTagessieger"));
    QCOMPARE(background(f->client), kOrange);
    // Leaves two seconds of the first highlight. If the next entry did not restart the timer, the
    // colour would be gone long before the 4999 ms that follow.
    world.advance(3000);
    run(f, QStringLiteral("MnuKlassentagessieger"));  // starts the five seconds again
    world.advance(4999);
    QCOMPARE(background(f->client), kOrange);
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Du bist Klassentagessieger!!"));
    // The last of the 5000 ms since the restart. Both areas return to the resting colour and both
    // texts are emptied together.
    world.advance(1);
    QCOMPARE(background(f->client), kGreen);
    QCOMPARE(background(f->FraAuswertung), kGreen);
    QVERIFY(v.lblHeute->text().isEmpty());
    QVERIFY(v.LblNummer->text().isEmpty());

    // Today's best average only switches the timer on: a highlight running keeps its end.
    run(f, QStringLiteral("MnuTagessieger"));
    // Three of the five seconds have passed when the average list is run, and two more must end
    // the highlight. A restart by that list would keep the orange up to 8000 ms and fail the check
    // after 5000.
    world.advance(3000);
    run(f, QStringLiteral("MnuMittelwertHeute"));  // Ben has today's best average, not Anna
    QCOMPARE(background(f->client), kOrange);
    world.advance(2000);
    QCOMPARE(background(f->client), kGreen);
    // The end of the timer empties lblHeute whatever stands in it, here also the row count that
    // the average list wrote for a player who does not lead.
    QVERIFY(v.lblHeute->text().isEmpty());
}

void GreenListViewsTest::myRows_data()
{
    // The class plays no part in choosing the rows: Anna of 5a also gets her 75 points from 5b,
    // and Jürgen's row is found with an empty class.
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sentence");
    // Anna Berg's rows are every row whose names begin with hers, in any letter case, in date order.
    QTest::newRow("30") << "Anna|Berg|5a" << 30 << "Anna:30 Annabell:59 anna:60 Anna:120 Anna:269 Annabell:90 Anna:75" << "7"
                        << "Alle Punkte von Anna über 30";
    // Same player, higher limit: of her rows only the 120 and the 269 remain, both of today and in
    // the order of their times.
    QTest::newRow("120 lists exactly 120") << "Anna|Berg|5a" << 120 << "Anna:120 Anna:269" << "2" << "Alle Punkte von Anna über 120";
    // An empty list still has its sentence, and at 270 the sentence speaks of the Superliga
    // instead of a number.
    QTest::newRow("270 none") << "Anna|Berg|5a" << 270 << "" << "geht nicht!" << "Alle Punkte von Anna in der Superliga!";
    QTest::newRow("270 one") << "Jürgen|Müller|" << 270 << "Jürgen:270" << "1" << "Alle Punkte von Jürgen in der Superliga!";
    // Every name begins with an empty string, so all players match. The sentence then keeps two
    // spaces where the first name would stand.
    QTest::newRow("empty names: everyone") << "||" << 240 << "Jürgen:270 Anna:269 Ben:240" << "3" << "Alle Punkte von  über 240";
}

void GreenListViewsTest::myRows()
{
    QFETCH(QString, player);
    QFETCH(int, n);
    QFETCH(QString, rows);
    QFETCH(QString, count);
    QFETCH(QString, sentence);
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(player);
    QVERIFY(f);
    const ListView& v = *f->view;
    // Set to 1 so that the final check can show that the player's lists do not touch the place
    // mark either.
    f->view->placeMark = 1;
    run(f, QStringLiteral("MnuMeine%1").arg(n));
    QCOMPARE(gridRows(f), rows);
    QCOMPARE(v.lblHeute->text(), count);
    QCOMPARE(v.gridCaption(), QStringLiteral("Meine persönlichen Leistungen über %1 Punkte").arg(n - 1));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Datum und Uhrzeit"));
    QCOMPARE(v.lblBild2->text(), sentence);
    QVERIFY(picturesShown(f));  // also for an empty list
    QCOMPARE(v.placeMark, 1);
}

void GreenListViewsTest::allMyRowsWithTheDistribution()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    const ListView& v = *f->view;
    // A leftover from a day winner list, put in by hand to prove that this entry clears it.
    v.LblNummer->setText(QStringLiteral("Tagessieger:"));
    run(f, QStringLiteral("MnuMeineAlle"));
    // After the distribution the grid lists all the player's rows again, not the last band.
    QCOMPARE(gridRows(f), QStringLiteral("Anna:29 Anna:30 Annabell:59 anna:60 Anna:120 Anna:269 Annabell:90 Anna:75"));
    // One more than the seven rows of "MnuMeine30": this list has no limit, so the row with 29
    // points is in it too.
    QCOMPARE(v.lblHeute->text(), QStringLiteral("8 Eintragungen"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Meine persönlichen Leistungen:"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Alle Punkte von Anna"));
    QVERIFY(picturesShown(f));
    QVERIFY(v.LblNummer->text().isEmpty());
    QVERIFY(distributionShown(f));
    QStringList bands;
    // The labels are read in their own order, lowest band first. Five of the eight rows are
    // counted; 29, 30 and 59 lie under the first band and appear in none.
    for (QLabel* l : v.distributionValue) bands << l->text();
    QCOMPARE(bands, QStringList({"2", "1", "1", "0", "0", "0", "1", "0"}));  // 60 75 | 90 | 120 | 269

    // Exactly one row: the singular.
    ScreenRegistry::closeAll();
    // Closing may leave the screen's deletion waiting in the event queue. Sending those events
    // removes the old screen before the next one opens. From here on v refers to the closed
    // screen's view, so the rest goes through f->view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = openFor(QStringLiteral("Zoë|Öz|5a"));
    QVERIFY(f);
    run(f, QStringLiteral("MnuMeineAlle"));
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("1 Eintragung"));
}

void GreenListViewsTest::myRowsOfToday_data()
{
    // ownCaption says whether the entry writes its own heading and caption. The rows for 120 and
    // 240 expect that, even with an empty list; those for "all", 30 and 270 expect the previous
    // list's to stay.
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("ownCaption");
    QTest::newRow("all of today, lowest first") << "Anna|Berg|5a" << "MnuMeineHeuteAlles" << "Anna:75 Annabell:90 Anna:120 Anna:269"
                                                << "Heute hat sich Anna 4 mal eingetragen!" << false;
    QTest::newRow("over 30") << "Anna|Berg|5a" << "MnuMeineAlleHeute30" << "Anna:75 Annabell:90 Anna:120 Anna:269"
                             << "Heute hat Anna 4 mal über 30 Punkte geschafft!" << false;
    QTest::newRow("over 120") << "Anna|Berg|5a" << "MnuMeineAlleHeute120" << "Anna:120 Anna:269"
                              << "Heute hat Anna 2 mal über 120 Punkte geschafft!" << true;
    // Exactly 240 is listed, as in the other lists. Ben's 119 points are of an earlier day and
    // would not count here at any limit.
    QTest::newRow("over 240") << "Ben|O'Brien|6c" << "MnuMeineAlleHeute240" << "Ben:240" << "Heute hat Ben 1 mal über 240 Punkte geschafft!"
                              << true;
    QTest::newRow("over 270") << "Anna|Berg|5a" << "MnuMeineAlleHeute270" << "" << "Heute hat Anna 0 mal über 270 Punkte geschafft!"
                              << false;
    QTest::newRow("nothing today") << "Jürgen|Müller|5a" << "MnuMeineAlleHeute120" << ""
                                   << "Heute hat Jürgen 0 mal über 120 Punkte geschafft!" << true;
}

void GreenListViewsTest::myRowsOfToday()
{
    QFETCH(QString, player);
    QFETCH(QString, entry);
    QFETCH(QString, rows);
    QFETCH(QString, sentence);
    QFETCH(bool, ownCaption);
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(player);
    QVERIFY(f);
    const ListView& v = *f->view;
    // Gives the screen a heading and caption that differ from those of today's lists and sets the
    // place mark to 1, so the checks can tell what was left from what was written.
    run(f, QStringLiteral("MnuMittelwert"));  // a list of places with its own heading and caption
    run(f, entry);
    QCOMPARE(gridRows(f), rows);
    // gridRows puts one colon into each word here, so the number of colons is the number of rows.
    // "Anna:120 Anna:269" gives 2.
    QCOMPARE(v.lblHeute->text(), rows.isEmpty() ? QStringLiteral("Nichts!") : QString::number(rows.count(u':')));
    QCOMPARE(v.rowCount, rows.count(u':'));
    QCOMPARE(v.lblBild2->text(), sentence);
    QVERIFY(picturesShown(f));
    QCOMPARE(v.placeMark, 1);  // left as it was
    // The digits after the common beginning are the limit: "MnuMeineAlleHeute120" gives 120.
    // "MnuMeineHeuteAlles" has another beginning and gives 0, which is not used because its
    // ownCaption is false.
    const int n = entry.mid(QStringLiteral("MnuMeineAlleHeute").size()).toInt();
    if (ownCaption) {
        QCOMPARE(v.sixthHeading(), QStringLiteral("Nur heute!"));
        QCOMPARE(v.gridCaption(), QStringLiteral("Meine heutigen Leistungen über %1 Punkte").arg(n - 1));
    } else {
        // The ranked list's heading and caption stay over today's rows.
        QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert aller Punkte"));
        QCOMPARE(v.gridCaption(), QStringLiteral("Die Liste der besten Kopfrechner, geordnet nach dem MITTELWERT aller Leistungen!"));
    }
}

void GreenListViewsTest::averages()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    const ListView& v = *f->view;
    // Shows the distribution, the pictures and the sentence first, so that hiding the distribution
    // can be checked afterwards.
    run(f, QStringLiteral("MnuMeineAlle"));

    run(f, QStringLiteral("MnuMittelwert"));
    // Ordered by the average, not by the best result: Ben's 179,5 and Zoë's 149 come before Anna's
    // 104,6 although her best, 269, is higher than theirs.
    QCOMPARE(gridRows(f, Shown::Sixth),
             QStringLiteral("Jürgen:270:270 Ben:240:179,5 Zoë:149:149 Anna:269:104,6 Annabell:90:74,5 anna:60:60"));
    QVERIFY(cell(f, 0, ResultColumn::Klasse).isEmpty());
    QCOMPARE(v.lblHeute->text(), QStringLiteral("6"));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert aller Punkte"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Die Liste der besten Kopfrechner, geordnet nach dem MITTELWERT aller Leistungen!"));
    QCOMPARE(v.placeMark, 1);
    QVERIFY(!distributionShown(f));
    QVERIFY(v.LblNummer->isVisible() && v.LblNummer->text().isEmpty());
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Weißt du, welchen Platz Anna hat?"));

    // The player's own: one row per pair of names that begins with hers.
    run(f, QStringLiteral("MnuMeinMittelwert"));
    // Annabell and "anna berg" are listed because their names begin with Anna Berg's in any letter
    // case, yet they are averaged apart: (59 + 90) / 2 = 74,5.
    QCOMPARE(gridRows(f, Shown::Sixth), QStringLiteral("Anna:269:104,6 Annabell:90:74,5 anna:60:60"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("3"));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert meiner Punkte"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Das beste Ergebnis und der Mittelwert aller Punkte von Anna:"));

    run(f, QStringLiteral("MnuMittelwertAllePunkte"));
    QCOMPARE(v.model->rowCount(), 1);
    // The average is taken over rows, not over players, so somebody with many rows weighs more.
    // Averaging the six players' averages would give 139,6 instead.
    QCOMPARE(cell(f, 0, ResultColumn::Datum), QStringLiteral("125,83"));  // 1510 / 12
    QVERIFY(cell(f, 0, ResultColumn::Vorname).isEmpty() && cell(f, 0, ResultColumn::Punkte).isEmpty());
    QCOMPARE(v.lblHeute->text(), QStringLiteral("1"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Der MITTELWERT aller Leistungen!"));

    // Put in by hand because the class list, unlike the ranked lists above, must not clear this
    // text.
    v.LblNummer->setText(QStringLiteral("Die Nummer 2:"));
    run(f, QStringLiteral("MnunachKlassensortiert"));
    // Only the order of the classes is fixed: four rows of 5a, then 5b, then 6c. The next check
    // counts the four instead of naming them, so their order among themselves stays open.
    QCOMPARE(gridRows(f, Shown::Klasse).split(u' ').mid(4), QStringList({"Annabell:90:5b", "Ben:240:6c"}));
    QCOMPARE(gridRows(f, Shown::Klasse).split(u' ').first(4).join(u' ').count(QStringLiteral(":5a")), 4);
    QCOMPARE(v.lblHeute->text(), QStringLiteral("6"));
    QCOMPARE(v.placeMark, 0);
    QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert der Punkte"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Die Bestleistung von jedem Spieler nach Klassen sortiert"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Die Bestleistung von jedem Spieler!"));
    QCOMPARE(v.LblNummer->text(), QStringLiteral("Die Nummer 2:"));  // left as it was
}

void GreenListViewsTest::todaysBestAverage()
{
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Ben|O'Brien|6c"));
    QVERIFY(f);
    const ListView& v = *f->view;
    // Makes pictures, sentence and distribution visible and sets a caption; the average list must
    // hide the former and keep the latter.
    run(f, QStringLiteral("MnuMeineAlle"));
    f->view->placeMark = 0;
    run(f, QStringLiteral("MnuMittelwertHeute"));
    // Today's rows alone count, over both classes: Anna has (120 + 269 + 75) / 3 = 154,67. Ben's
    // 119 of an earlier day is left out, so his average is 240.
    QCOMPARE(gridRows(f, Shown::Sixth), QStringLiteral("Ben:240:240 Anna:269:154,67 Zoë:149:149 Annabell:90:90"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Du hast heute den besten Mittelwert!!!"));
    // A brighter green than the resting colour and not the day winner's orange; here the highlight
    // covers the client area alone.
    QCOMPARE(background(f->client), kBrightGreen);
    QCOMPARE(background(f->FraAuswertung), kGreen);  // the button frame keeps its colour
    QCOMPARE(v.sixthHeading(), QStringLiteral("Mittelwert aller Punkte"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Meine persönlichen Leistungen:"));  // unchanged
    QVERIFY(!v.lblBild2->isVisible() && !v.PctBild1->isVisible() && !distributionShown(f));
    QCOMPARE(v.placeMark, 0);
    world.advance(4999);
    QCOMPARE(background(f->client), kBrightGreen);
    // This highlight lasts five seconds too, and its end also takes the sentence out of lblHeute.
    world.advance(1);
    QCOMPARE(background(f->client), kGreen);
    QVERIFY(v.lblHeute->text().isEmpty());

    // Not the leader: the count only.
    ScreenRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    run(f, QStringLiteral("MnuMittelwertHeute"));
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("4"));
    QCOMPARE(background(f->client), kGreen);
}

void GreenListViewsTest::emptyGreenList()
{
    TestWorld world;
    // A row of today with 200 points in another list, and openFor makes that list the current one.
    // If an entry read the current list instead of the green one, this row would show up in most
    // of the checks below.
    QVERIFY(resultDatabase().append(QStringLiteral("nopp"), resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 200,
                                                                       today(9, 0))));  // not on the green list
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    const ListView& v = *f->view;
    // All limits are tried because the caption and the sentence must name the limit even when no
    // row is found.
    for (int n = 30; n <= 240; n += 30) {
        run(f, QStringLiteral("MnuAlle%1").arg(n));
        QCOMPARE(v.model->rowCount(), 0);
        QCOMPARE(v.lblHeute->text(), QStringLiteral("geht nicht!"));
        QCOMPARE(v.gridCaption(), QStringLiteral("Alle Leistungen über %1 Punkte").arg(n - 1));
        QCOMPARE(v.lblBild2->text(), QStringLiteral("Alle Schüler mit mehr als %1 Punkten").arg(n));
        QVERIFY(picturesShown(f));
    }
    run(f, QStringLiteral("MnuAllesHeute"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Nichts!"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Heute ist noch nichts eingetragen!"));
    // With no rows there is no leader to compare the player with, so neither entry may turn the
    // highlight on.
    for (const char* entry : {"MnuTagessieger", "MnuKlassentagessieger"}) {
        run(f, QString::fromUtf8(entry));
        QCOMPARE(v.lblHeute->text(), QStringLiteral("Niemand!"));
        QCOMPARE(background(f->client), kGreen);
    }
    run(f, QStringLiteral("MnuMeine120"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("geht nicht!"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Alle Punkte von Anna über 120"));
    run(f, QStringLiteral("MnuMeineAlle"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("geht nicht!"));
    run(f, QStringLiteral("MnuMeineAlleHeute120"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Nichts!"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Heute hat Anna 0 mal über 120 Punkte geschafft!"));
    // These lists group rows by player, so an empty table gives no groups and no rows, in contrast
    // to the overall average at the end.
    for (const char* entry : {"MnuMittelwert", "MnuMeinMittelwert", "MnunachKlassensortiert", "MnuRangliste", "MnuAlleVornamen"}) {
        run(f, QString::fromUtf8(entry));
        QCOMPARE(v.lblHeute->text(), QStringLiteral("geht nicht!"));
        QCOMPARE(v.model->rowCount(), 0);
    }
    run(f, QStringLiteral("MnuMittelwertHeute"));
    // Spelled differently from the "Niemand!" of the day winner lists; the comparison is exact, so
    // the two texts cannot be exchanged.
    QCOMPARE(v.lblHeute->text(), QStringLiteral("niemand"));
    QCOMPARE(background(f->client), kGreen);
    // The average of an empty table: one row with an empty average.
    run(f, QStringLiteral("MnuMittelwertAllePunkte"));
    QCOMPARE(v.model->rowCount(), 1);
    QVERIFY(cell(f, 0, ResultColumn::Datum).isEmpty());
    // lblHeute counts the rows of the result, not the entries of the list, and so says 1 even
    // here.
    QCOMPARE(v.lblHeute->text(), QStringLiteral("1"));
    // Checked last, so it covers all the entries above: an empty list is reported in the labels
    // and not by a message box.
    QVERIFY(world.boxes().isEmpty());
}

void GreenListViewsTest::keys_data()
{
    // Key and modifiers travel as plain int and are cast back in keys(). The expected caption
    // identifies the entry that ran, because no two of these lists share one; F3 and Ctrl+F3 begin
    // alike, but the whole text is compared.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("caption");
    QTest::newRow("F3 Rangliste") << int(Qt::Key_F3) << 0 << "Die Liste der besten Kopfrechner";
    QTest::newRow("F5 Klassentagessieger") << int(Qt::Key_F5) << 0 << "Wer ist der Tagessieger in der 5a?";
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "Alle Spieler nach Vornamen sortiert:";
    QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << "Die Bestleistung von jedem Spieler nach Klassen sortiert";
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << int(Qt::ControlModifier)
                             << "Die Liste der besten Kopfrechner, geordnet nach dem MITTELWERT aller Leistungen!";
}

void GreenListViewsTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, caption);
    TestWorld world;
    storeGreenRows();
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(f);
    // Key shortcuts belong to the active window, so the screen is made active before the first key
    // is sent.
    f->activateWindow();
    QTest::keyClick(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f->view->gridCaption(), caption);
    // F1 and F6 keep the caption: their lists say what they are in lblHeute.
    QTest::keyClick(f, Qt::Key_F6);
    // F6 runs the day winner list, and Anna Berg of 5a leads with 269 points, so her name stands
    // here.
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("Anna Berg"));
    QTest::keyClick(f, Qt::Key_F1);
    // F1 lists all six rows of today, and their count replaces the winner's name although the
    // highlight's five seconds are not over.
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("6"));
}

void GreenListViewsTest::primaryEditionReadsItsGreenList()
{
    TestWorld world;
    // Edition and screen table are changed before the screen is opened, so that "frmAlle" is
    // looked up in the primary edition's table.
    setEdition(tiboEdition());
    ScreenRegistry::useTable(tiboScreens());
    // Stored under this edition's own list name. Nothing is put into "sieger", so any rows the
    // entries find must come from here.
    ListsFixture::store(QStringLiteral("vssieger"), QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("2a"), 95, today(9, 0));
    ListsFixture::store(QStringLiteral("vssieger"), QStringLiteral("Ben"), QStringLiteral("Ohm"), QStringLiteral("2b"), 80, today(9, 5));
    frmAlle* f = openFor(QStringLiteral("Anna|Berg|2a"));
    QVERIFY(f);
    run(f, QStringLiteral("MnuMeineAlle"));
    QCOMPARE(gridRows(f), QStringLiteral("Anna:95"));
    run(f, QStringLiteral("MnuTagessieger"));
    QCOMPARE(gridRows(f), QStringLiteral("Anna:95 Ben:80"));
    QCOMPARE(background(f->client), kOrange);
    // The full five seconds in one step; the highlight colour is the same as in the other edition,
    // the colour it returns to is not.
    world.advance(5000);
    QCOMPARE(background(f->client), QColor(0x80, 0xFF, 0x80));  // Farben(3), the primary edition's light green
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(GreenListViewsTest)
#include "test_gruene_liste_views.moc"
