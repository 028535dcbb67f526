// How the green-list screen looks in entry and browse mode, with long names: at each moment every
// text shown must fit its control. With QUIZ_SHOTS=<folder> the moments are also saved as
// pictures (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/frm_alle.h"
#include "tests/result_db_fixture.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/results_look.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QtTest>

namespace {
// A fixed time keeps the dates and the "today" of the stored rows the same in each run, and with
// them the pictures.
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));

class StartStub : public Screen {
public:
    StartStub() : Screen(QStringLiteral("Begrüßung")) {}
};

// Fills the shared game state the screen reads. It has to run after TestWorld is set up and before
// the screen is shown.
void player()
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Maximilian");
    s.Familienname = QStringLiteral("Obermüller-Huber");
    s.Klasse = QStringLiteral("4c");
    s.Farben[4] = QStringLiteral("49152");
    s.SoundBefehl = QStringLiteral("play");
    s.Titel = QStringLiteral("Hier erfährst du, wie viele Plus du verdient hast!");
    s.Startzeit = kNow.addSecs(-120);
}

// A failed QVERIFY leaves only this helper. The test is marked as failed, but the caller goes on
// with its next line.
void store(const QString& vorname, const QString& name, const QString& klasse, int punkte, const QDateTime& when)
{
    QVERIFY(resultDatabase().append(QStringLiteral("sieger"), resultEntry(vorname, name, klasse, punkte, when)));
}

}

class GreenListLookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void entryMode();
    void browseMode();
};

void GreenListLookTest::initTestCase()
{
    // Registered once before the tests, so the name "Begrüßung" leads to the stub and not to the
    // real start screen.
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return static_cast<Screen*>(new StartStub); });
}

void GreenListLookTest::entryMode()
{
    TestWorld world(kNow);
    Look look;
    player();
    // A score other than 0 opens the list in entry mode, so it must be set before the screen is
    // shown.
    state().Punkte = 157;
    Screen* s = ScreenRegistry::show(QStringLiteral("frmAlle"));
    QApplication::setActiveWindow(s);
    look.moment(QStringLiteral("eintrag"), QStringLiteral("frmAlle"));
}

void GreenListLookTest::browseMode()
{
    TestWorld world(kNow);
    Look look;
    player();
    // The rows run from 40 days ago to yesterday and from 60 to 60 + 7 * 39 = 333 points, which
    // puts rows into each league band.
    for (int i = 0; i < 40; ++i)
        store(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"), 60 + 7 * i, kNow.addDays(-40 + i));
    // The only row of this player dated today: ten minutes before 10:00.
    store(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"), 275, kNow.addSecs(-600));
    store(QStringLiteral("Annabell-Sophie"), QStringLiteral("Wiesenthal"), QStringLiteral("4c"), 120, kNow.addSecs(-900));
    store(QStringLiteral("Ben"), QStringLiteral("Kurz"), QStringLiteral("4b"), 90, kNow.addDays(-2));
    ResultsLook::greenListViews(world, look, {});
}

QTEST_MAIN(GreenListLookTest)
#include "test_gruene_liste_look.moc"
