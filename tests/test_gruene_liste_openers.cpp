// The ways into the green-list screen through the real screens: the start screen's F4 entry,
// its "Die grüne Liste" of the menu bar and the right button on its labels; the evaluation
// screen's three openers; and the way back to the start screen.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/auswert.h"
#include "results/screens/frm_alle.h"
#include "tests/result_db_fixture.h"
#include "tests/support/start_screen_driver.h"

#include <QAction>
#include <QMouseEvent>

namespace {
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));

// The surname and class are fixed, so the rows of "Anna" belong to the player who is signed in
// when the tests open the list.
void storeGreen(const QString& vorname, int punkte, const QDateTime& when)
{
    QVERIFY(resultDatabase().append(QStringLiteral("sieger"), resultEntry(vorname, QStringLiteral("Berg"), QStringLiteral("5a"), punkte, when)));
}

// Gives null while the list is not open; the tests use that to check both the opening and the
// closing.
frmAlle* greenList() { return ScreenRegistry::findAs<frmAlle>(QStringLiteral("frmAlle")); }

// Sends just the release, without a press before it. The right button is named as the one that
// changed, while the set of buttons still held is empty, as it is in a real release. sendEvent
// handles the event before it returns, so the event may live on the stack.
void rightRelease(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}

class GreenListOpenersTest : public QObject {
    Q_OBJECT
private slots:
    void fromTheStartScreen_data();
    void fromTheStartScreen();
    void fromTheEvaluationScreen_data();
    void fromTheEvaluationScreen();
};

void GreenListOpenersTest::fromTheStartScreen_data()
{
    QTest::addColumn<QString>("how");
    // Tells which text the list starts with: true for the signed-in player's Plus of today, false
    // for the number of entries found.
    QTest::addColumn<bool>("plusAtOnce");
    QTest::newRow("F4: Die grüne Liste") << "F4" << false;
    QTest::newRow("menu bar: Die grüne Liste") << "MnuPlusAlle" << true;
    QTest::newRow("right button on LblMorla") << "LblMorla" << false;
    QTest::newRow("right button on lblVorname") << "lblVorname" << false;
}

void GreenListOpenersTest::fromTheStartScreen()
{
    QFETCH(QString, how);
    QFETCH(bool, plusAtOnce);
    TestWorld world(kNow);
    // One of Anna's two rows is of today, so "1 Plus" and "2 Eintragungen" cannot be confused.
    // Ben's row shows whether other players are left out.
    storeGreen(QStringLiteral("Anna"), 80, kNow.addSecs(-600));
    storeGreen(QStringLiteral("Anna"), 90, kNow.addDays(-1));
    storeGreen(QStringLiteral("Ben"), 70, kNow.addDays(-1));
    Begrüßung* start = openStartScreen(world, QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"));
    QVERIFY(start);
    state().Punkte = 75;  // the last game's score: the openers browse, they never store

    // F4 goes to the screen as a key press and the menu entry is triggered directly. Any other
    // name is looked up as a child widget and gets the right button.
    if (how == QLatin1String("F4")) QTest::keyClick(start, Qt::Key_F4);
    else if (how == QLatin1String("MnuPlusAlle")) start->MnuPlusAlle->trigger();
    else rightRelease(start->findChild<QWidget*>(how));
    world.advance(10);

    frmAlle* f = greenList();
    QVERIFY(f);
    QVERIFY(!f->entryMode());
    // The start screen is hidden, not destroyed: the same pointer is used again below, when it has
    // to be visible once more.
    QVERIFY(!start->isVisible());
    QCOMPARE(f->view->model->rowCount(), 2);
    QCOMPARE(f->view->lblHeute->text(), plusAtOnce ? QStringLiteral("1 Plus für Anna Berg") : QStringLiteral("2 Eintragungen"));
    // Empty names count every player's rows. Still 3 means that the score of 75 was not stored by
    // opening the list.
    QCOMPARE(resultDatabase().countPlayerRows(QStringLiteral("sieger"), {}, {}).value, 3);

    QTest::mouseClick(f->BtnEnde, Qt::LeftButton);
    world.advance(10);
    QVERIFY(!greenList());
    QVERIFY(start->isVisible());
}

void GreenListOpenersTest::fromTheEvaluationScreen_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("plusAtOnce");
    QTest::newRow("BtnGrüneListe") << "BtnGrüneListe" << true;
    QTest::newRow("MnuZurgrünenListe (F4)") << "F4" << true;
    QTest::newRow("MnuGrüneListe") << "MnuGrüneListe" << false;
}

void GreenListOpenersTest::fromTheEvaluationScreen()
{
    QFETCH(QString, opener);
    QFETCH(bool, plusAtOnce);
    TestWorld world(kNow);
    // A single row, dated today, serves both texts: one Plus of today, and the singular wording
    // for one entry found.
    storeGreen(QStringLiteral("Anna"), 80, kNow.addSecs(-600));
    GameState& s = state();
    s.Vorname = QStringLiteral("Anna");
    s.Familienname = QStringLiteral("Berg");
    s.Klasse = QStringLiteral("5a");
    s.Farben[4] = QStringLiteral("49152");
    s.Liste = QStringLiteral("nopp");
    s.SoundBefehl = QStringLiteral("play");
    // With a score of 0 the list opens for browsing; any other value would lead to entry mode.
    s.Punkte = 0;
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    // The check for null comes first, so the wait is not reached if the registry returned another
    // kind of screen.
    QVERIFY(a && QTest::qWaitForWindowExposed(a));

    // The three ways differ in kind: a mouse click on the button, the F4 key sent to the screen,
    // and the menu entry looked up by its name.
    if (opener == QStringLiteral("BtnGrüneListe")) QTest::mouseClick(a->BtnGrüneListe, Qt::LeftButton);
    else if (opener == QLatin1String("F4")) QTest::keyClick(a, Qt::Key_F4);
    else a->entry(opener)->trigger();
    world.advance(10);

    // Unlike the start screen, which is only hidden, the evaluation screen must be gone from the
    // registry once the list is open.
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
    frmAlle* f = greenList();
    QVERIFY(f);
    QVERIFY(!f->entryMode());
    QVERIFY(world.sounds().contains(QStringLiteral("liste.wav")));
    QCOMPARE(f->view->lblHeute->text(),
             plusAtOnce ? QStringLiteral("1 Plus für Anna Berg") : QStringLiteral("Ich habe eine Eintragung gefunden"));
    // The window title has to agree with the shared state as it is after the opening, so the test
    // does not fix the wording.
    QCOMPARE(f->windowTitle(), state().Titel);
}

QTEST_MAIN(GreenListOpenersTest)
#include "test_gruene_liste_openers.moc"
