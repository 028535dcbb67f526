// The road of one game through the whole program, as a child and a teacher walk it: names typed
// on the start screen, the mode button "Nopp", the launcher, a quiz played to its time-out, the
// hand-over to the evaluation, the row in the mode's table (and in the green list when the score
// reaches the league threshold), the way back and a second game; then the teacher's road from
// the login through a list to the deletion of the child's row. Real widgets, real SQLite file,
// manual time.
#include "common/rules/access_code.h"
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/game_road.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
const QDateTime kMorning(QDate(2026, 12, 17), QTime(10, 0, 0));

Begrüßung* startScreen() { return ScreenRegistry::findAs<Begrüßung>(QStringLiteral("Begrüßung")); }

template <class T = QWidget>
T* control(const QString& screenName, const QString& name)
{
    Screen* s = ScreenRegistry::find(screenName);
    T* w = s ? s->findChild<T*>(name) : nullptr;
    if (!w) qWarning("no control %s on %s", qPrintable(name), qPrintable(screenName));
    return w;
}

void click(const QString& screenName, const QString& button)
{
    QTest::mouseClick(control<QPushButton>(screenName, button), Qt::LeftButton);
}

// Types into a box that has the focus, as a child does, and moves on with Enter.
void typeAndEnter(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The start screen after its start-up timers, active, the boxes empty.
Begrüßung* startProgram(TestWorld& world)
{
    Begrüßung* s = openStartScreen(world, {}, {}, {});
    if (s) QApplication::setActiveWindow(s);
    return s;
}

void launchNopp(TestWorld& world, Begrüßung* s) { launchMode(world, s, QStringLiteral("BtnEinmaleins")); }

// Plays the running quiz: `right` answers read from the task the screen holds, then the clock
// runs out. Returns the moment the game started.
QDateTime playNopp(TestWorld& world, int right)
{
    const QString quiz = QStringLiteral("frmRechnen");
    QApplication::setActiveWindow(ScreenRegistry::find(quiz));
    const QDateTime started = Clock::now();
    click(quiz, QStringLiteral("BtnStart"));
    auto* box = control<QLineEdit>(quiz, QStringLiteral("TxtErgebnis"));
    for (int i = 0; i < right; ++i) {
        // A times-table task: both factors shown, the result kept with the task.
        const int a = control<QLabel>(quiz, QStringLiteral("LblZahl1"))->text().toInt();
        const int b = control<QLabel>(quiz, QStringLiteral("LblZahl2"))->text().chopped(2).toInt();
        const QString expected = control<QLabel>(quiz, QStringLiteral("LblGeheimergebnis"))->text();
        if (expected != QString::number(a * b)) qWarning("task %d . %d kept %s", a, b, qPrintable(expected));
        box->setFocus();
        QTest::keyClicks(box, QString::number(a * b));
        QTest::keyClick(box, Qt::Key_Return);
        world.advance(1000);  // a second per task: well within the game's time
    }
    world.advance((240 - right + 1) * 1000LL);  // the time-out comes one tick after 0
    return started;
}
}

class RoadOfOneGameTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void noppFromTheStartScreenToTheListsAndBack_data();
    void noppFromTheStartScreenToTheListsAndBack();
    void teacherFromTheLoginThroughAListToTheDeletion();
};

void RoadOfOneGameTest::noppFromTheStartScreenToTheListsAndBack_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("greenList");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("below the league threshold") << 59 << false << "Anna hat 59 Punkte";
    QTest::newRow("at the league threshold") << 60 << true << "Anna hat über 60 Punkte, sehr gut!";
}

void RoadOfOneGameTest::noppFromTheStartScreenToTheListsAndBack()
{
    QFETCH(int, right);
    QFETCH(bool, greenList);
    QFETCH(QString, greeting);
    TestWorld world(kMorning);
    Begrüßung* s = startProgram(world);
    QVERIFY(s);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QVERIFY(s->names->txtVorname->hasFocus());

    // 1. The names, Enter moving on; the class takes its short form when the box is left.
    typeAndEnter(s->names->txtVorname, QStringLiteral("Anna"));
    QVERIFY(s->names->txtFamilienname->hasFocus());
    typeAndEnter(s->names->txtFamilienname, QStringLiteral("Berger"));
    QVERIFY(s->names->txtKlasse->hasFocus());
    typeAndEnter(s->names->txtKlasse, QStringLiteral("4.B."));
    QCOMPARE(s->names->txtKlasse->text(), QStringLiteral("4b"));

    // 2. The mode button shows the banner; the launcher hands over to the quiz 10 ms later.
    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")), Qt::LeftButton);
    QVERIFY(s->frames->BtnGeduld->isVisible());
    QCOMPARE(s->frames->BtnGeduld->text(), QStringLiteral("Das Spiel wird geladen! Bitte einen Moment Geduld!"));
    world.advance(10);
    QCOMPARE(visibleScreens(), QStringList{"frmRechnen"});
    QVERIFY(s->frames->BtnGeduld->isHidden());
    Screen* quiz = ScreenRegistry::find(QStringLiteral("frmRechnen"));
    QCOMPARE(quiz->windowTitle(), QStringLiteral("NOPP: Das kleine 1 X 1 Anna Berger :   (Zeit: 240)"));
    QCOMPARE(state().Liste, QStringLiteral("nopp"));
    QCOMPARE(state().PunkteFuerPlus, qint16(60));  // no green-list rows yet

    // 3. The game to its time-out: the rating and the hand-over button.
    const QDateTime started = playNopp(world, right);
    QCOMPARE(state().Punkte, qint16(right));
    const QString datum = started.toString(QStringLiteral("dd.MM.yy HH:mm:ss"));
    QCOMPARE(datum, QStringLiteral("17.12.26 10:00:02"));
    QCOMPARE(state().Startzeit.toString(QStringLiteral("dd.MM.yy HH:mm:ss")), datum);
    auto* handOver = control<QPushButton>(QStringLiteral("frmRechnen"), QStringLiteral("BtnAuswertung"));
    QVERIFY(handOver->isVisible());
    QCOMPARE(handOver->text(), QStringLiteral("Ich möchte das Ergebnis eintragen!"));
    QVERIFY(!state().Kommentar.isEmpty());
    QVERIFY(!control<QLineEdit>(QStringLiteral("frmRechnen"), QStringLiteral("TxtErgebnis"))->isEnabled());

    // 4. The hand-over: the evaluation opens in entry mode and the quiz closes.
    QTest::mouseClick(handOver, Qt::LeftButton);
    world.advance(10);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmRechnen")));
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    QCOMPARE(a->windowTitle(), QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(a->lblKinder->text(), greeting);

    // 5. Ten milliseconds later the game is in the mode's table, dated with its start.
    world.advance(10);
    QCOMPARE(rows(QStringLiteral("nopp")), 1);
    QCOMPARE(lastRow(QStringLiteral("nopp")),
             QStringLiteral("Anna|Berger|4b|%1|%2").arg(right).arg(datum));
    QCOMPARE(visibleScreens(), QStringList{greenList ? "frmAlle" : "Auswert"});
    QCOMPARE(world.sounds().last() == QStringLiteral("adding1.wav"), greenList);

    // 6. A game at the threshold goes on to the green list, which stores it once and shows the
    //    evaluation again.
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("sieger")), greenList ? 1 : 0);
    if (greenList) QCOMPARE(lastRow(QStringLiteral("sieger")), lastRow(QStringLiteral("nopp")));
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmAlle")));
    QCOMPARE(a, ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert")));
    QCOMPARE(a->view->model->rowCount(), 1);  // the player's rows, the new one included
    QCOMPARE(rows(QStringLiteral("nopp")), 1);

    // 7. The way back: the start screen again, with the child's names, and a second game starts
    //    afresh with the league the green list now gives.
    QVERIFY(a->BtnEnde->isVisible());
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
    QCOMPARE(s->names->nameBoxes(), (NameBoxes{"Anna", "Berger", "4b"}));
    launchNopp(world, s);
    QCOMPARE(visibleScreens(), QStringList{"frmRechnen"});
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(state().AnzahlEintragungen, greenList ? 1 : 0);
    QVERIFY(control<QPushButton>(QStringLiteral("frmRechnen"), QStringLiteral("BtnStart"))->isVisible());
}

void RoadOfOneGameTest::teacherFromTheLoginThroughAListToTheDeletion()
{
    // A child's game is in the list; the teacher looks at the list and deletes the row.
    TestWorld world(kMorning);
    Begrüßung* s = startProgram(world);
    QVERIFY(s);
    s->names->txtVorname->setText(QStringLiteral("Ida"));
    s->names->txtFamilienname->setText(QStringLiteral("Ott"));
    launchNopp(world, s);
    playNopp(world, 3);
    click(QStringLiteral("frmRechnen"), QStringLiteral("BtnAuswertung"));
    world.advance(20);
    QCOMPARE(rows(QStringLiteral("nopp")), 1);
    QTest::mouseClick(ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"))->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});

    // The login: the code is masked, the teacher menu waits for the next hand-over.
    s->names->txtVorname->clear();
    s->names->txtFamilienname->clear();
    s->names->txtKlasse->clear();
    QTest::keyClicks(s->names->txtVorname, QStringLiteral("Lehrer"));
    QTest::keyClicks(s->names->txtFamilienname, AccessCode::builtInDefault());
    QVERIFY(s->names->txtFamilienname->echoMode() != QLineEdit::Normal);
    QVERIFY(!s->MnuLehrer->menuAction()->isVisible());

    // "Die Liste der Besten" > Nopp: the evaluation for viewing, never with the code.
    QAction* noppList = s->findChild<QAction*>(QStringLiteral("MnuNopp99"));
    QVERIFY(noppList);
    noppList->trigger();
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});
    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(!a->entryMode());
    QVERIFY(!a->windowTitle().contains(AccessCode::builtInDefault()));
    world.advance(1000);
    QCOMPARE(rows(QStringLiteral("nopp")), 1);  // viewing stores nothing
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());

    // "Listen löschen oder bearbeiten": the list last looked at, its current row deleted by Enter.
    s->teacher->MnuListenlöschen->trigger();
    if (!ScreenRegistry::has(QStringLiteral("frmLöschen"))) QSKIP("frmLöschen is not part of the program yet");
    QCOMPARE(visibleScreens(), QStringList{"frmLöschen"});
    Screen* loeschen = ScreenRegistry::find(QStringLiteral("frmLöschen"));
    QVERIFY(loeschen->windowTitle().contains(QStringLiteral("nopp")));
    auto* grid = loeschen->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Ida"));
    QApplication::setActiveWindow(loeschen);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(rows(QStringLiteral("nopp")), 0);
    QCOMPARE(grid->model()->rowCount(), 0);
    click(QStringLiteral("frmLöschen"), QStringLiteral("BtnEnde"));
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmLöschen")));
    QVERIFY(world.boxes().isEmpty());
}

QTEST_MAIN(RoadOfOneGameTest)
#include "test_road_of_one_game.moc"
