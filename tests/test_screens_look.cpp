// How the start screen, the evaluation screen and the deletion dialog look at the moments a child
// or a teacher sees them, with long names and full lists: every text shown must fit its control,
// grid cells and headings included. With QUIZ_SHOTS=<folder> the moments are also saved as
// pictures (for instance under Xvfb with QT_QPA_PLATFORM=xcb). The quiz screens and the green
// list have look tests of their own.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/results_look.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

namespace {
// Brings each screen into one visible state after another, by events, clicks and triggered
// actions, and hands each state to Look::moment under a picture name and the screen's registry
// name. Each test first builds its own TestWorld at this fixed time, so dates and durations on the
// screens come out the same on every run. The evaluation tests put a pupil and a finished game
// into the global state with player() and leave the steps to ResultsLook; the start screen and the
// deletion dialog are driven here. The result database is shared and is closed after each test.
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));
const QString kStart = QStringLiteral("Begrüßung");

// Writes into the one global GameState that the screens read, so it has to run before the screen
// under test is opened.
void player(int punkte)
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Maximilian");
    s.Familienname = QStringLiteral("Obermüller-Huber");
    s.Klasse = QStringLiteral("4b");
    // Narrowed to 16 bits; the callers pass 75, 0 and 95, which fit easily.
    s.Punkte = qint16(punkte);
    // The game began 4 minutes and 1 second before kNow, at 09:55:59.
    s.Startzeit = kNow.addSecs(-241);
    s.Liste = QStringLiteral("nopp");
    s.Zahlenraum = 100;
    s.PunkteFuerPlus = 60;
    s.Farbe = QStringLiteral("&HFFC0C0");
    // Colours are texts in two notations, hexadecimal with &H and plain decimal: 49152 is the same
    // number as &HC000.
    s.Farben[4] = QStringLiteral("49152");
    s.Farben[1] = QStringLiteral("&H80FFFF");
    s.SoundBefehl = QStringLiteral("play");
    s.Titel = QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Maximilian");
}

// Sends the event straight to the widget, so the real pointer stays where it is and the handler
// has run when this returns. No button is held, which makes it a hover.
void mouseMove(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Only the release is sent, so this reaches handlers that act on the release and not on the press.
// The held buttons are empty because the right one is already up by then.
void rightClick(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
}

class ScreensLookTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function, a failed one too, so no test starts with the
    // database still open from the one before. The function's own TestWorld is already gone by
    // then.
    void cleanup() { resultDatabase().close(); }
    void startScreen();
    void evaluationAfterAGame();
    void evaluationLists();
    void dailyLimit();
    void deletionDialog();
};

void ScreensLookTest::startScreen()
{
    TestWorld world(kNow);
    Look look;
    Begrüßung* s = openStartScreen(world, QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    QVERIFY(s);
    look.moment(QStringLiteral("start"), kStart);
    mouseMove(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")));
    // The hover explanation is looked for only after the world has moved on, while the right-click
    // description further down must be visible at once.
    world.advance(200);
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    look.moment(QStringLiteral("start-erklaerung"), kStart, Look::Covers::InFrontOnPurpose);
    mouseMove(s->findChild<QPushButton*>(QStringLiteral("BtnRechnungsart")));
    world.advance(200);
    look.moment(QStringLiteral("start-erklaerung-uebung"), kStart, Look::Covers::InFrontOnPurpose);
    rightClick(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")));
    QVERIFY(s->frames->FmeErklärung->isVisible());
    look.moment(QStringLiteral("start-beschreibung"), kStart, Look::Covers::InFrontOnPurpose);
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Triggering the action runs its handler without opening the menu, so no popup lies over the
    // picture.
    s->MnuPlus->trigger();
    look.moment(QStringLiteral("start-plus-info"), kStart, Look::Covers::InFrontOnPurpose);
    s->mnuCredits->trigger();
    look.moment(QStringLiteral("start-credits"), kStart, Look::Covers::InFrontOnPurpose);
    s->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    // The banner shows between the click on a mode and the launch.
    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")), Qt::LeftButton);
    QVERIFY(s->frames->BtnGeduld->isVisible());
    look.moment(QStringLiteral("start-geduld"), kStart);
    // Lets the pending launch happen; the next line relies on frmRechnen being open.
    world.advance(10);
    ScreenRegistry::find(QStringLiteral("frmRechnen"))->closeScreen();
    // The pointer s is used again below, so the start screen must still be the same object after
    // the game was opened and closed.
    ScreenRegistry::show(kStart);

    // The teacher's settings view.
    s->names->txtVorname->setText(QStringLiteral("Lehrer"));
    s->names->txtFamilienname->setText(AccessCode::builtInDefault());
    s->names->txtKlasse->clear();
    // The click comes after the three boxes are filled: first name "Lehrer", the access code as
    // family name and no class are what bring up the teacher's menu.
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    // A QMenu itself is visible only while it is popped open; its menuAction tells whether the
    // entry is shown in the menu bar.
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    s->teacher->MnuPasswort->trigger();
    look.moment(QStringLiteral("start-lehrer"), kStart);
}

void ScreensLookTest::evaluationAfterAGame()
{
    TestWorld world(kNow);
    Look look;
    // The list and the first class are those player() sets, so the pupil's own list is among the
    // filled ones.
    ResultsLook::fillLists(QStringLiteral("nopp"), QStringLiteral("4b"), QStringLiteral("4c"));
    player(75);
    ResultsLook::afterAGame(world, look, {});
}

void ScreensLookTest::evaluationLists()
{
    TestWorld world(kNow);
    Look look;
    ResultsLook::fillLists(QStringLiteral("nopp"), QStringLiteral("4b"), QStringLiteral("4c"));
    player(0);
    ResultsLook::evaluationLists(world, look, {});
}

void ScreensLookTest::dailyLimit()
{
    TestWorld world(kNow);
    Look look;
    player(95);
    ResultsLook::dailyLimit(world, look, {});
}

void ScreensLookTest::deletionDialog()
{
    TestWorld world(kNow);
    Look look;
    ResultsLook::fillLists(QStringLiteral("nopp"), QStringLiteral("4b"), QStringLiteral("4c"));
    // Sets only two fields here instead of calling player(); the list has to be the one filled
    // above.
    state().Liste = QStringLiteral("nopp");
    state().Farben[1] = QStringLiteral("&H80FFFF");
    Screen* d = ScreenRegistry::show(QStringLiteral("frmLöschen"));
    QApplication::setActiveWindow(d);
    look.moment(QStringLiteral("loeschen"), QStringLiteral("frmLöschen"));
    click(d->findChild<QPushButton*>(QStringLiteral("Btnlöschen")));
    look.moment(QStringLiteral("loeschen-frage"), QStringLiteral("frmLöschen"));
    // This second click leads to one more question, and the test stops there without answering it.
    click(d->findChild<QPushButton*>(QStringLiteral("BtnWirklichAllesLöschen")));
    look.moment(QStringLiteral("loeschen-noch-einmal"), QStringLiteral("frmLöschen"));
}

QTEST_MAIN(ScreensLookTest)
#include "test_screens_look.moc"
