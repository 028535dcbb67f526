// How Tibo99's evaluation screen and green list look at the moments a child sees them, with long
// names and full lists: the greeting of each score band, the entry, the daily limit, every button
// view of both screens, the day winners with their orange highlight and the class views. Every
// text shown must fit its control. With QUIZ_SHOTS=<folder> the moments are also saved as
// pictures (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "primary_edition/rules/primary_start_values.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/results_look.h"
#include "tests/support/test_support.h"
#include "tests/tibo_results_fixture.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

using namespace TiboResults;

namespace {
// Two classes' results, the player today's winner in both lists.
void fillLists()
{
    ResultsLook::fillLists(QStringLiteral("vstibo"), QStringLiteral("2b"), QStringLiteral("2c"));
    for (const QString& table : {QStringLiteral("vstibo"), QStringLiteral("vssieger")})
        store(table, QStringLiteral("Maximilian"), 190, kNow.addSecs(-300), QStringLiteral("Obermüller-Huber"), QStringLiteral("2b"));
}

// The player after a Tibo game, as the start screen and the quiz leave the shared state.
void player(int punkte, const QString& vorname = QStringLiteral("Maximilian"))
{
    playedGame(punkte, QStringLiteral("vstibo"), 100);
    GameState& s = state();
    PrimaryStartValues::apply(s);
    s.Liste = QStringLiteral("vstibo");
    s.Vorname = vorname;
    s.Familienname = QStringLiteral("Obermüller-Huber");
    s.Klasse = QStringLiteral("2b");
    s.Startzeit = kNow.addSecs(-241);
    s.Farbe = s.Farben[10];
    s.Titel = QStringLiteral("Auswertung: Tibo, Plus und Minus bis 100  ") + vorname + u' ';
}
}

class TiboResultsLookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void greetings();
    void evaluationAfterAGame();
    void dailyLimit();
    void evaluationLists();
    void greenListViews();
};

// The greeting of each score band on the green list's entry mode, with its own picture.
void TiboResultsLookTest::greetings()
{
    const std::tuple<int, const char*, const char*> bands[] = {{-4, "minus", "Maximilian"},
                                                               {15, "wenig", "Maximilian"},
                                                               {65, "sehr-gut", "Annabell-Sophie"},
                                                               {157, "super", "Annabell-Sophie"},
                                                               {230, "superstar", "Maximilian"}};
    for (const auto& [punkte, name, vorname] : bands) {
        TestWorld world(kNow);
        Look look;  // after the world, which sets its own program folder
        useTiboResults();
        player(punkte, QString::fromUtf8(vorname));
        Screen* s = ScreenRegistry::show(ResultsLook::kGreenList);
        QApplication::setActiveWindow(s);
        QVERIFY(!greenList()->imgAuswertung->pixmap().isNull());  // the program's own picture
        look.moment(QStringLiteral("tibo-gruene-liste-gruss-") + QString::fromLatin1(name), ResultsLook::kGreenList);
        s->closeScreen();
    }
}

void TiboResultsLookTest::evaluationAfterAGame()
{
    TestWorld world(kNow);
    Look look;
    useTiboResults();
    fillLists();
    player(75);
    ResultsLook::afterAGame(world, look, QStringLiteral("tibo-"));
}

void TiboResultsLookTest::dailyLimit()
{
    TestWorld world(kNow);
    Look look;
    useTiboResults();
    player(95);
    ResultsLook::dailyLimit(world, look, QStringLiteral("tibo-"));
}

void TiboResultsLookTest::evaluationLists()
{
    TestWorld world(kNow);
    Look look;
    useTiboResults();
    fillLists();
    player(0);
    ResultsLook::evaluationLists(world, look, QStringLiteral("tibo-"));
}

// The green list opened from the start screen's menu.
void TiboResultsLookTest::greenListViews()
{
    TestWorld world(kNow);
    Look look;
    useTiboResults();
    fillLists();
    player(0);
    state().Liste = QStringLiteral("vssieger");
    state().Titel = QStringLiteral("Hier erfährst du, wie viele Plus du verdient hast!");
    ResultsLook::greenListViews(world, look, QStringLiteral("tibo-gruene-liste-"));
}

QTEST_MAIN(TiboResultsLookTest)
#include "test_tibo_results_look.moc"
