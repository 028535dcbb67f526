// The teacher's deletion dialog frmLöschen through its real widgets on a real result file:
// it deletes exactly what its buttons say, Enter deletes the current row (a held Enter one row,
// wherever the focus goes meanwhile, the repeats X left unmarked included), deleting all rows
// takes three clicks and is all or nothing, an empty table gets its texts, and a locked file or
// an unknown list is reported without any claim of success.
#include "common/rules/access_code.h"
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/store/result_database.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/held_key.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// The names of two result lists. Each serves both as the value of state().Liste that picks the
// dialog's list and as the table name in the SQL of storedPunkte.
const QString sieger = QStringLiteral("sieger");
const QString nopp = QStringLiteral("nopp");
const QString askText = QStringLiteral("Wollen Sie wirklich alle Einträge der Datenbank löschen?");
// The tests compare these texts whole, so a changed word or punctuation mark in the dialog must be
// changed here too. askText belongs to the first click, clickAgainText to the second and
// allDeleted to the third.
const QString clickAgainText =
    QStringLiteral("Um alles zu löschen, müssen Sie noch einmal auf den Löschbutton klicken. Darauf werden alle Daten gelöscht, "
                   "dieser Vorgang kann mehrere Minuten dauern, wenn Sie einige hundert Einträge in der Datenbank haben!");
const QString allDeleted = QStringLiteral("Die Daten wurden gelöscht, die Datenbank ist jetzt leer!");
// The answer of the single-row button on an empty table. The third click of the delete-all
// sequence has its own text for the same state, alreadyEmpty, and emptyTableTexts keeps the two
// apart.
const QString nothingThere = QStringLiteral("Es ist nichts da, das ich löschen könnte, die Datenbank ist leer!");
const QString alreadyEmpty = QStringLiteral("Die Datenbank ist leer, hier kann man nichts mehr löschen!");

// Asked again at each call instead of being kept in a constant, so that it follows the edition a
// test has set.
QString dbFile() { return ResultDatabase::filePath(); }

// Rows with the points 70, 71, ... in the given table, in this order.
void addRows(const QString& table, int rows, int firstPunkte = 70)
{
    // A failing QVERIFY returns from this helper only: the remaining rows are not added and the
    // calling test runs on, though it is marked as failed. With rows = 2 and firstPunkte = 90 the
    // list gets Kind0 with 90 points and Kind1 with 91.
    for (int i = 0; i < rows; ++i)
        QVERIFY(resultDatabase().append(table, resultEntry(QStringLiteral("Kind%1").arg(i), QStringLiteral("Muster"),
                                                           QStringLiteral("5a"), firstPunkte + i)));
}

// The points of a table's rows in stored order, as "70,72": what the file really holds.
QString storedPunkte(const QString& table)
{
    // The inner query sorts by ID before the points are joined. Without rows group_concat gives
    // NULL, which becomes an empty string, so tests compare an emptied table with QString().
    return scalar(dbFile(), QStringLiteral("SELECT group_concat(Punkte) FROM (SELECT Punkte FROM \"%1\" ORDER BY ID)").arg(table))
        .toString();
}

// Looked up by name at each call, never cached. The result is null once the dialog is closed, and
// tests use exactly that as proof that it is gone.
Screen* dialog() { return ScreenRegistry::find(QStringLiteral("frmLöschen")); }

// Finds a child of the open dialog by object name and type, and returns null if either does not
// fit or no dialog is open. Most callers use the result unchecked, so a test must open the dialog
// first.
template <class T>
T* control(const char* name)
{
    // The names hold umlauts, as in "Btnlöschen", so the bytes have to be read as UTF-8 to match
    // the object name.
    Screen* s = dialog();
    return s ? s->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

QPushButton* button(const char* name) { return control<QPushButton>(name); }
QLabel* message() { return control<QLabel>("LblLöschen"); }
QTableView* grid() { return control<QTableView>("DBGrid1"); }

// The points shown in the grid, top to bottom, and the current row's position.
QString gridPunkte()
{
    // Column 4 is Punkte, as the header check in opensOnTheListNamedByListe fixes. Joined with
    // commas, the result has the same form as storedPunkte, so one literal can check both the grid
    // and the file.
    QStringList shown;
    QAbstractItemModel* m = grid()->model();
    for (int r = 0; r < m->rowCount(); ++r) shown << m->index(r, 4).data().toString();
    return shown.join(u',');
}
// Returns -1 when no row is current.
int currentRow() { return grid()->currentIndex().isValid() ? grid()->currentIndex().row() : -1; }

void clickGridRow(int row)
{
    // An item view takes its mouse events on the viewport, and visualRect gives viewport
    // coordinates, so the click must go there and not to the table itself. The row has to exist,
    // or the rectangle is empty.
    QTableView* g = grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 1)).center());
}

Screen* openDialog(const QString& liste)
{
    // List and colour are set before the dialog is shown, so that it finds them when it opens. The
    // colour is the one that deletingAllTakesThreeClicks expects on Btnlöschen after the second
    // click.
    state().Liste = liste;
    state().Farben[1] = QStringLiteral("&H80FFFF");
    return ScreenRegistry::show(QStringLiteral("frmLöschen"));
}
}

// Each slot is run by QtTest on its own, once per row of its _data slot if it has one. The tests
// share no rows: each builds its own TestWorld first and fills the lists it needs.
class LoeschenTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test and each data row, failed ones included.
    void cleanup()
    {
        // Undoes the 100 ms of lockedFileIsReportedAndNothingClaimsSuccess even if that test
        // stopped halfway; the close keeps an open connection from reaching into the next test.
        resultDatabase().setBusyTimeoutMs(10000);
        resultDatabase().close();
    }
    void opensOnTheListNamedByListe();
    void deletesTheCurrentRow_data();
    void deletesTheCurrentRow();
    void heldEnterDeletesOneRow_data();
    void heldEnterDeletesOneRow();
    void heldEnterAsXDeliversItDeletesOneRow_data();
    void heldEnterAsXDeliversItDeletesOneRow();
    void deletingAllTakesThreeClicks_data();
    void deletingAllTakesThreeClicks();
    void emptyTableTexts();
    void questionStartsOverWhenReopened();
    void deletingAllIsOneTransaction();
    void lockedFileIsReportedAndNothingClaimsSuccess();
    void unreadableListIsNotCalledEmpty_data();
    void unreadableListIsNotCalledEmpty();
    void wayBackShowsTheStartScreen_data();
    void wayBackShowsTheStartScreen();
    void primaryEditionUsesItsOwnFile();
    void onlyTheTeacherOpensIt_data();
    void onlyTheTeacherOpensIt();
};

void LoeschenTest::opensOnTheListNamedByListe()
{
    TestWorld world;
    addRows(nopp, 3);
    // The other list gets points from 90 on, so a dialog showing the wrong list would give "90,91"
    // instead of "70,71,72".
    addRows(sieger, 2, 90);
    Screen* s = openDialog(nopp);
    QVERIFY(s && s->isVisible());
    QVERIFY(s->windowTitle().startsWith(QStringLiteral("Löschen von Datenbanken")));
    QVERIFY(s->windowTitle().contains(nopp));
    const QString caption = control<QLabel>("DBGrid1_Caption")->text();
    QVERIFY(caption.startsWith(QStringLiteral("Diese Tabelle kann man löschen!")));
    QVERIFY(caption.contains(nopp));
    QCOMPARE(gridPunkte(), QStringLiteral("70,71,72"));
    // The first row is current without any click. The data rows with pick -1 rely on this.
    QCOMPARE(currentRow(), 0);
    QStringList headers;
    for (int c = 0; c < 6; ++c) headers << grid()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"ID", "Vorname", "Name", "Klasse", "Punkte", "Datum"}));
    QVERIFY(button("Btnlöschen")->isVisible());
    QVERIFY(!button("BtnWirklichAllesLöschen")->isVisible());
    QVERIFY(!message()->isVisible());
    QCOMPARE(button("BtnDatensatzlöschen")->text(), QStringLiteral("Aktuellen Datensatz löschen!"));
    QCOMPARE(button("BtnEnde")->text(), QStringLiteral("Zurück zum Hauptmenü"));
    QCOMPARE(button("BtnEnde")->palette().color(QPalette::Button), QColor(255, 0, 0));
    QCOMPARE(button("BtnWirklichAllesLöschen")->palette().color(QPalette::Button), QColor(255, 255, 0));
    QVERIFY(world.boxes().isEmpty());
}

void LoeschenTest::deletesTheCurrentRow_data()
{
    QTest::addColumn<int>("pick");       // the grid row clicked first; -1: none (the first row is current)
    QTest::addColumn<QString>("press");  // "button", "enter on the grid", "enter on the focused button"
    QTest::addColumn<QString>("left");
    QTest::newRow("first row, button") << -1 << "button" << "71,72,73";
    QTest::newRow("third row, button") << 2 << "button" << "70,71,73";
    QTest::newRow("last row, enter on the grid") << 3 << "enter on the grid" << "70,71,72";
    QTest::newRow("second row, enter on the focused button") << 1 << "enter on the focused button" << "70,72,73";
}

void LoeschenTest::deletesTheCurrentRow()
{
    QFETCH(int, pick);
    QFETCH(QString, press);
    QFETCH(QString, left);
    TestWorld world;
    addRows(sieger, 4);
    addRows(nopp, 2);
    Screen* s = openDialog(sieger);
    // With pick -1 nothing is clicked, and the row that is current on opening is the one to go.
    if (pick >= 0) clickGridRow(pick);
    if (press == QLatin1String("button")) {
        QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    } else {
        // The cast is needed because the two branches have different pointer types, and the
        // conditional operator finds no common one by itself.
        QWidget* target =
            press == QLatin1String("enter on the grid") ? static_cast<QWidget*>(grid()) : button("BtnDatensatzlöschen");
        // A widget gets the keyboard focus only in an active window, so the activation comes
        // before setFocus.
        s->activateWindow();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    }
    QCOMPARE(storedPunkte(sieger), left);
    QCOMPARE(gridPunkte(), left);
    // Whichever row was deleted, the first one is current afterwards. With pick 3 the current row
    // goes from 3 to 0, and the clicks below then delete from the top.
    QCOMPARE(currentRow(), 0);
    // This list holds the same points 70 and 71 as the first rows of the other, so a deletion in
    // the wrong table would show here.
    QCOMPARE(storedPunkte(nopp), QStringLiteral("70,71"));
    QCOMPARE(dialog(), s);  // Enter never leaves the dialog
    QVERIFY(!message()->isVisible());
    QVERIFY(world.boxes().isEmpty());

    // Row by row down to the last one, then the empty table's text.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    // One row of four went above and three more clicks took the rest. The label stays hidden even
    // then; only a further click, which finds nothing to delete, brings up the text.
    QCOMPARE(storedPunkte(sieger), QString());
    QVERIFY(!message()->isVisible());
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QVERIFY(message()->isVisible());
    QCOMPARE(message()->text(), nothingThere);
}

void LoeschenTest::heldEnterDeletesOneRow_data()
{
    QTest::addColumn<QString>("pressedOn");
    QTest::addColumn<QString>("repeatsOn");  // where the focus is while the key repeats
    // The key is held as a plain int, a type QtTest's data table knows without registration, and
    // turned back into Qt::Key where it is sent.
    QTest::addColumn<int>("key");
    QTest::newRow("on the button") << "BtnDatensatzlöschen" << "BtnDatensatzlöschen" << int(Qt::Key_Return);
    QTest::newRow("on the button, the focus moving into the table") << "BtnDatensatzlöschen" << "DBGrid1" << int(Qt::Key_Return);
    QTest::newRow("in the table") << "DBGrid1" << "DBGrid1" << int(Qt::Key_Return);
    QTest::newRow("in the table, the keypad's Enter") << "DBGrid1" << "DBGrid1" << int(Qt::Key_Enter);
    QTest::newRow("in the table, the focus moving to the button") << "DBGrid1" << "BtnDatensatzlöschen" << int(Qt::Key_Return);
    // On this button a repeat taken for a fresh press would close the dialog, which the check of
    // dialog() after the release would catch.
    QTest::newRow("in the table, the focus moving to the way back") << "DBGrid1" << "BtnEnde" << int(Qt::Key_Return);
}

void LoeschenTest::heldEnterDeletesOneRow()
{
    QFETCH(QString, pressedOn);
    QFETCH(QString, repeatsOn);
    QFETCH(int, key);
    TestWorld world;
    addRows(sieger, 4);
    // QPointer turns null if the screen is destroyed, so the check further down can tell a closed
    // dialog from an open one without touching a dangling pointer.
    const QPointer<Screen> s = openDialog(sieger);
    s->activateWindow();
    // HeldKey::send is given no target widget, so the window must really be active and the focus
    // set before a key is sent.
    QVERIFY(QTest::qWaitForWindowActive(s));
    // The temporary byte array from toUtf8 lives until the end of the full statement, so the
    // pointer stays valid during the call. It must not be stored for later use.
    control<QWidget>(pressedOn.toUtf8().constData())->setFocus();
    HeldKey::send(QEvent::KeyPress, Qt::Key(key));
    // Checked before any release: the row goes on the press itself, not when the key comes up.
    QCOMPARE(storedPunkte(sieger), QStringLiteral("71,72,73"));
    control<QWidget>(repeatsOn.toUtf8().constData())->setFocus();  // the focus moves while the key is down
    // Three rows are left at this point, so twelve repeats would empty the list if they counted as
    // presses.
    HeldKey::repeat(world, Qt::Key(key), 12);
    HeldKey::send(QEvent::KeyRelease, Qt::Key(key));
    world.advance(10);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("71,72,73"));
    QVERIFY(s && dialog() == s);

    // The next press deletes the next row.
    grid()->setFocus();
    // A full press and release without the repeat mark. It shows that the block on repeats ends
    // with the release and does not outlast it.
    QTest::keyClick(grid(), Qt::Key(key));
    QCOMPARE(storedPunkte(sieger), QStringLiteral("72,73"));
    QVERIFY(world.boxes().isEmpty());
}

namespace {
// Enter held under X, times in ms as X stamped them: the child's press, X's repeats every 40 ms
// after 660 ms, and among them releases and presses that Qt did not mark as repeats, stamped in
// the same millisecond or the next. The child's release comes last, unless it is lost.
const std::vector<HeldKey::Logged> enterHeldUnderX = {
    {5719, QEvent::KeyPress, false},
    {6379, QEvent::KeyRelease, true},
    {6379, QEvent::KeyPress, true},
    {6420, QEvent::KeyRelease, false},
    {6420, QEvent::KeyPress, false},
    {6460, QEvent::KeyRelease, true},
    {6460, QEvent::KeyPress, true},
    {6500, QEvent::KeyRelease, false},
    {6501, QEvent::KeyPress, false},
    {6540, QEvent::KeyRelease, true},
    {6540, QEvent::KeyPress, true},
    {6580, QEvent::KeyRelease, true},
    {6580, QEvent::KeyPress, true},
};
}

void LoeschenTest::heldEnterAsXDeliversItDeletesOneRow_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("released");  // whether the child's release reaches the program
    QTest::newRow("on the button") << "BtnDatensatzlöschen" << true;
    QTest::newRow("in the table") << "DBGrid1" << true;
    // Without the release, the child's next press follows directly on the last repeat. It must
    // still count, so waiting for a release alone is not enough.
    QTest::newRow("in the table, the release lost") << "DBGrid1" << false;
}

void LoeschenTest::heldEnterAsXDeliversItDeletesOneRow()
{
    QFETCH(QString, focus);
    QFETCH(bool, released);
    TestWorld world;
    addRows(sieger, 4);
    const QPointer<Screen> s = openDialog(sieger);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    control<QWidget>(focus.toUtf8().constData())->setFocus();
    // The log holds three presses without the repeat mark, at 5719, 6420 and 6501. If each of them
    // counted, only "73" would be left; just the first may delete a row, which leaves "71,72,73".
    HeldKey::play(world, Qt::Key_Return, enterHeldUnderX);
    if (released) HeldKey::sendAt(HeldKey::clock() + 20, QEvent::KeyRelease, Qt::Key_Return);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("71,72,73"));
    QVERIFY(s && dialog() == s);

    // A quick second press of the child's, 30 ms later, deletes the next row.
    HeldKey::sendAt(HeldKey::clock() + 30, QEvent::KeyPress, Qt::Key_Return);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("72,73"));
    QVERIFY(world.boxes().isEmpty());
}

void LoeschenTest::deletingAllTakesThreeClicks_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one row") << 1;
    QTest::newRow("five rows") << 5;
    QTest::newRow("six hundred rows") << 600;
}

void LoeschenTest::deletingAllTakesThreeClicks()
{
    QFETCH(int, rows);
    TestWorld world;
    addRows(nopp, rows);
    addRows(sieger, 2, 90);
    openDialog(nopp);
    // The same two buttons serve all three clicks and take turns being visible, so these pointers
    // stay good for the whole test. What a click on Btnlöschen does depends on how far the
    // question has got.
    QPushButton* all = button("Btnlöschen");
    QPushButton* really = button("BtnWirklichAllesLöschen");
    // Taken before the first click, since the second one recolours the button. Without it, a
    // button that had the warning colour from the start would pass the comparison.
    const QColor before = all->palette().color(QPalette::Button);

    QTest::mouseClick(all, Qt::LeftButton);
    QVERIFY(!all->isVisible());
    QVERIFY(really->isVisible());
    QVERIFY(message()->isVisible());
    QCOMPARE(message()->text(), askText);
    QCOMPARE(scalar(dbFile(), QStringLiteral("SELECT COUNT(*) FROM nopp")).toInt(), rows);

    // The second click deletes nothing yet: it brings the first button back in the warning colour
    // and asks for one more click.
    QTest::mouseClick(really, Qt::LeftButton);
    QVERIFY(all->isVisible());
    QVERIFY(!really->isVisible());
    QCOMPARE(message()->text(), clickAgainText);
    QCOMPARE(all->palette().color(QPalette::Button), Ui::colour(QStringLiteral("&H80FFFF")));
    QVERIFY(all->palette().color(QPalette::Button) != before);
    QCOMPARE(scalar(dbFile(), QStringLiteral("SELECT COUNT(*) FROM nopp")).toInt(), rows);

    // The same button that asked the question at the first click now deletes, because the second
    // button was clicked in between.
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(scalar(dbFile(), QStringLiteral("SELECT COUNT(*) FROM nopp")).toInt(), 0);
    QCOMPARE(message()->text(), allDeleted);
    QCOMPARE(grid()->model()->rowCount(), 0);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("90,91"));  // only the list the dialog shows
    QVERIFY(world.boxes().isEmpty());

    // The next click asks again instead of deleting.
    addRows(nopp, 1);
    // The new row is what makes this check count: on an empty table a wrongly repeated deletion
    // could not be told from a mere question.
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(message()->text(), askText);
    QCOMPARE(scalar(dbFile(), QStringLiteral("SELECT COUNT(*) FROM nopp")).toInt(), 1);
}

void LoeschenTest::emptyTableTexts()
{
    TestWorld world;
    addRows(nopp, 2);  // another list holds rows; the dialog's list is empty
    openDialog(sieger);
    QCOMPARE(grid()->model()->rowCount(), 0);
    // With no row to be current, the click must lead to a text and not to a message box.
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QCOMPARE(message()->text(), nothingThere);
    // The first click still asks; only the third reports the empty table.
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QCOMPARE(message()->text(), askText);
    QTest::mouseClick(button("BtnWirklichAllesLöschen"), Qt::LeftButton);
    QCOMPARE(message()->text(), clickAgainText);
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QCOMPARE(message()->text(), alreadyEmpty);
    // The rows of the other list must survive both ways of deleting.
    QCOMPARE(storedPunkte(nopp), QStringLiteral("70,71"));
    QVERIFY(world.boxes().isEmpty());
}

void LoeschenTest::questionStartsOverWhenReopened()
{
    TestWorld world;
    addRows(sieger, 3);
    openDialog(sieger);
    // Only the first click is made, so the question is still open when the dialog is left below.
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    // Single rows can still be deleted while the question stands.
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("71,72"));
    QTest::mouseClick(button("BtnEnde"), Qt::LeftButton);
    // The world's time moves on a little before the test looks, so that closing the dialog can
    // finish.
    world.advance(10);
    QVERIFY(!dialog());

    openDialog(sieger);
    // Buttons and label are back in their opening state, although the dialog was left with the
    // second button showing.
    QVERIFY(button("Btnlöschen")->isVisible());
    QVERIFY(!button("BtnWirklichAllesLöschen")->isVisible());
    QVERIFY(!message()->isVisible());
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QCOMPARE(message()->text(), askText);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("71,72"));
}

void LoeschenTest::deletingAllIsOneTransaction()
{
    TestWorld world;
    addRows(sieger, 5);
    // Another tool guards one row in the middle: deleting it fails, so none may go.
    const QString path = dbFile();
    // The trigger is stored in the file, so it also stops deletions made over the program's own
    // connection.
    withFile(path, [](QSqlDatabase& db) {
        QSqlQuery q(db);
        // RAISE(ABORT) makes the deleting statement fail when it reaches the row with 72 points.
        // Rows deleted one by one without a common transaction would leave 70 and 71 gone and the
        // rest standing.
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER schutz BEFORE DELETE ON sieger WHEN old.Punkte = 72 "
                                      "BEGIN SELECT RAISE(ABORT, 'geschützt'); END")));
    });

    // The result database by itself: all or none.
    const DbStatus direct = resultDatabase().deleteAllRows(sieger);
    // DbStatus counts as false on failure and then carries the text in message, which the dialog
    // shows in its box and label further down.
    QVERIFY(!direct);
    QVERIFY2(direct.message.startsWith(QStringLiteral("Es wurde nichts gelöscht")), qPrintable(direct.message));
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71,72,73,74"));

    // Through the dialog: the failure is reported, no success is claimed, the grid keeps every row.
    openDialog(sieger);
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QTest::mouseClick(button("BtnWirklichAllesLöschen"), Qt::LeftButton);
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71,72,73,74"));
    // The grid is compared as well as the file, since it could have been emptied although nothing
    // was deleted.
    QCOMPARE(gridPunkte(), QStringLiteral("70,71,72,73,74"));
    // The first two clicks open no box; only the failed third one does.
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY(world.boxes().first().startsWith(QStringLiteral("Es wurde nichts gelöscht")));
    QVERIFY(message()->text() != allDeleted);
    QVERIFY(message()->text().startsWith(QStringLiteral("Es wurde nichts gelöscht")));

    // The guarded row itself cannot go either; the others can, one by one.
    clickGridRow(2);
    // Row 2 is the guarded one with 72 points. The failure leaves the grid at five rows, so row 3
    // below is still the one with 73.
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71,72,73,74"));
    QCOMPARE(world.boxes().size(), 2);
    clickGridRow(3);
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71,72,74"));
}

void LoeschenTest::lockedFileIsReportedAndNothingClaimsSuccess()
{
    TestWorld world;
    addRows(sieger, 3);
    openDialog(sieger);
    // With the 10000 ms that cleanup sets, each attempt on the locked file could hold the test up
    // for that long.
    resultDatabase().setBusyTimeoutMs(100);
    // The lambda keeps the second connection open while the dialog is clicked. A QVERIFY failing
    // inside it leaves only the lambda, and the checks after withFile still run.
    withFile(dbFile(), [&](QSqlDatabase& other) {
        // Another workstation in the middle of writing.
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, while others may still read. The
        // dialog can therefore show its rows but not delete them.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(lock.exec(QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('X', 'Y', '5a', 99, '17.12.26 09:00:00')")));

        QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
        QCOMPARE(world.boxes().size(), 1);
        QVERIFY2(world.boxes().last().contains(QStringLiteral("belegt")), qPrintable(world.boxes().last()));
        QVERIFY(message()->isVisible());
        QVERIFY(message()->text().startsWith(QStringLiteral("Es wurde nichts gelöscht")));
        // The row with 99 points is not committed yet, so no other connection sees it.
        QCOMPARE(gridPunkte(), QStringLiteral("70,71,72"));

        QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
        QTest::mouseClick(button("BtnWirklichAllesLöschen"), Qt::LeftButton);
        QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
        // One box for the single row and one for the third click: the two clicks before it do not
        // write and so do not meet the lock.
        QCOMPARE(world.boxes().size(), 2);
        QVERIFY(world.boxes().last().contains(QStringLiteral("belegt")));
        QVERIFY(message()->text() != allDeleted);
        QCOMPARE(gridPunkte(), QStringLiteral("70,71,72"));
        // Releases the lock and makes the new row visible, which is why 99 appears in the next
        // check.
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    });
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71,72,99"));

    // Once the other workstation is done, the same three clicks delete every row, its new one too.
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QTest::mouseClick(button("BtnWirklichAllesLöschen"), Qt::LeftButton);
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QCOMPARE(storedPunkte(sieger), QString());
    QCOMPARE(message()->text(), allDeleted);
    // Still the two boxes from the locked file: the successful deletion is told in the label
    // alone.
    QCOMPARE(world.boxes().size(), 2);
}

void LoeschenTest::unreadableListIsNotCalledEmpty_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("reason");
    // The reason is only a part of the message, so the words around it may change without breaking
    // the test.
    QTest::newRow("not a list of this program") << "gibtsnicht" << "gibt es in diesem Programm nicht";
    QTest::newRow("a list only to look at") << "alt" << "kann nur angesehen werden";
}

void LoeschenTest::unreadableListIsNotCalledEmpty()
{
    QFETCH(QString, liste);
    QFETCH(QString, reason);
    TestWorld world;
    addRows(sieger, 1);
    if (liste == QLatin1String("alt")) {
        // A list kept for looking at: its rows are shown, and none may be deleted.
        withFile(dbFile(), [](QSqlDatabase& db) {
            // The row is put in with plain SQL over a separate connection and not through
            // ResultDatabase.
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO alt (Vorname, Name, Klasse, Punkte, Datum) VALUES ('A', 'B', '5a', 80, '01.02.99 10:00:00')")));
        });
    }
    openDialog(liste);
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    QTest::mouseClick(button("BtnWirklichAllesLöschen"), Qt::LeftButton);
    QTest::mouseClick(button("Btnlöschen"), Qt::LeftButton);
    // Needed before the loop, which would pass without checking a thing if no box had come up.
    QVERIFY(!world.boxes().isEmpty());
    for (const QString& box : world.boxes()) QVERIFY2(box.contains(reason), qPrintable(box));
    QVERIFY(message()->text().contains(reason));
    for (const QString& claim : {nothingThere, alreadyEmpty, allDeleted}) QVERIFY(!world.boxes().contains(claim));
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70"));
    // Only this list has a table that can be queried; the other name of the data table has none in
    // the file.
    if (liste == QLatin1String("alt")) QCOMPARE(storedPunkte(liste), QStringLiteral("80"));
}

void LoeschenTest::wayBackShowsTheStartScreen_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("BtnEnde") << false;
    QTest::newRow("title-bar close") << true;
}

void LoeschenTest::wayBackShowsTheStartScreen()
{
    QFETCH(bool, titleBar);
    TestWorld world;
    addRows(sieger, 2);
    Screen* s = openDialog(sieger);
    // Esc is not a way back here.
    QTest::keyClick(s, Qt::Key_Escape);
    QCOMPARE(dialog(), s);
    // close() runs through the same close event as the title bar's button, so both ways must end
    // on the start screen.
    if (titleBar) s->close();
    else QTest::mouseClick(button("BtnEnde"), Qt::LeftButton);
    world.advance(10);
    QVERIFY(!dialog());
    // The test never opened the start screen itself, so finding it visible shows that leaving the
    // dialog brought it up.
    Screen* start = ScreenRegistry::find(QStringLiteral("Begrüßung"));
    QVERIFY(start && start->isVisible());
    QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71"));
}

void LoeschenTest::primaryEditionUsesItsOwnFile()
{
    TestWorld world;
    // The edition is set before the first row is added, because it decides which file the rows go
    // to and which one dbFile names.
    setEdition(tiboEdition());
    addRows(QStringLiteral("vssieger"), 2);
    openDialog(QStringLiteral("vssieger"));
    QCOMPARE(gridPunkte(), QStringLiteral("70,71"));
    QTest::mouseClick(button("BtnDatensatzlöschen"), Qt::LeftButton);
    QVERIFY(QFileInfo(dbFile()).fileName() == QLatin1String("vsalle.mdb"));
    QCOMPARE(storedPunkte(QStringLiteral("vssieger")), QStringLiteral("71"));
}

void LoeschenTest::onlyTheTeacherOpensIt_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("code");  // typed into the family-name box; "*" the built-in code
    QTest::addColumn<bool>("viaCredits");
    QTest::addColumn<bool>("opens");
    QTest::newRow("teacher, menu") << "Lehrer" << "*" << false << true;
    QTest::newRow("teacher, first credits label") << "Lehrer" << "*" << true << true;
    QTest::newRow("pupil, menu") << "Anna" << "Muster" << false << false;
    QTest::newRow("pupil, first credits label") << "Anna" << "Muster" << true << false;
    // The right first name with a wrong code. Together with the pupil rows it shows that the name
    // alone does not open the dialog.
    QTest::newRow("wrong code, menu") << "Lehrer" << "Kugel" << false << false;
    // The code is the right one here, so only the small first letter of the name keeps the dialog
    // shut.
    QTest::newRow("lower-case teacher, credits") << "lehrer" << "*" << true << false;
}

void LoeschenTest::onlyTheTeacherOpensIt()
{
    QFETCH(QString, vorname);
    QFETCH(QString, code);
    QFETCH(bool, viaCredits);
    QFETCH(bool, opens);
    TestWorld world;
    addRows(sieger, 2);
    // The cast gives access to the screen's own parts (names, credits, teacher) and yields null if
    // another class is registered under this name.
    auto* start = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    QVERIFY(start);
    world.advance(1500);  // the access code is read
    // keyClicks adds to what is already in the box, so each box is emptied first.
    start->names->txtVorname->clear();
    QTest::keyClicks(start->names->txtVorname, vorname);
    start->names->txtFamilienname->clear();
    QTest::keyClicks(start->names->txtFamilienname, code == QLatin1String("*") ? AccessCode::builtInDefault() : code);
    if (viaCredits) {
        start->mnuCredits->trigger();
        QTest::mouseClick(start->credits->lblCredits2[0], Qt::LeftButton);
    } else {
        start->teacher->MnuListenlöschen->trigger();
    }
    QCOMPARE(dialog() != nullptr, opens);
    // The start screen hides exactly when the dialog opens; after a refusal it has to stay in
    // view.
    QCOMPARE(start->isHidden(), opens);
    if (!opens) {
        QVERIFY(!start->MnuLehrer->menuAction()->isVisible());  // the teacher menu stays hidden too
        // Only the refused menu entry is expected to write this hint into the first-name box. The
        // credits label is not checked for it.
        if (!viaCredits) QCOMPARE(start->names->txtVorname->text(), QStringLiteral("Passwort ausfüllen"));
        QCOMPARE(storedPunkte(sieger), QStringLiteral("70,71"));
        // The rest needs an open dialog: control would return null here, and its result is used
        // unchecked.
        return;
    }
    // The teacher's dialog shows the list the start screen names (the green list after start-up).
    QVERIFY(control<QLabel>("DBGrid1_Caption")->text().contains(edition().greenList));
    QCOMPARE(gridPunkte(), QStringLiteral("70,71"));
    QTest::mouseClick(button("BtnEnde"), Qt::LeftButton);
    world.advance(10);
    QVERIFY(!dialog());
    QVERIFY(start->isVisible());
}

// QTEST_MAIN supplies main with the application object the widgets need. The .moc include after it
// is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(LoeschenTest)
#include "test_loeschen.moc"
