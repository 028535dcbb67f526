// The evaluation screen Auswert through its real widgets and real SQLite files: view mode (lists,
// count texts, nothing stored), entry mode (greeting, the entry step with threshold, daily limit
// and exclusions, the hand-over to the green list), the failures of the database, the ways out,
// the pause, the grid size and choosing a player in the grid.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/auswert.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {
// Plays finished games into the shared GameState, opens Auswert through the ScreenRegistry and
// reads back its widgets, the SQLite file and the recorded sounds and message boxes. Time is the
// TestWorld's own: after open() the entry step is still pending, and it runs only when the test
// calls advance(). The neighbouring screens are stubs that write into one shared Visits record,
// which init() clears between tests. A test therefore builds its TestWorld first, then sets the
// state and stores rows, then opens the screen, and moves the clock last.
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));
// The game began two minutes before kNow on the same day. This start time, not kNow, is what the
// stored row must show as its Datum.
const QDateTime kStart(QDate(2026, 12, 17), QTime(9, 58, 0));

// Stand-ins for the neighbouring screens, registered when the test starts: they record their
// loads and what the shared state held then. A "refusing" green list closes itself at once,
// as if it were not there.
struct Visits {
    int greenList = 0;
    int start = 0;
    // A copy taken while the green list loads. Reading state() after the step would not prove what
    // the green list found at the hand-over.
    qint16 punkteAtGreenList = 0;
    bool greenListRefuses = false;
};
// The function's static object is the one record that stubs and tests share. The registry's
// factories take no arguments, so the stubs reach it here instead of being handed a pointer.
Visits& visits()
{
    static Visits v;
    return v;
}

// Counts a load even when it refuses, so a test can tell "was asked and closed again" from "was
// never asked". The closing happens inside formLoad(), before the caller of the registry gets
// control back.
class GrueneListeStub : public Screen {
public:
    GrueneListeStub() : Screen(QStringLiteral("frmAlle")) {}
    void formLoad() override
    {
        ++visits().greenList;
        visits().punkteAtGreenList = state().Punkte;
        if (visits().greenListRefuses) closeScreen();
    }
};

class StartStub : public Screen {
public:
    StartStub() : Screen(QStringLiteral("Begrüßung")) {}
    void formLoad() override { ++visits().start; }
};

// Puts the shared state where a quiz screen leaves it after a game. The points choose the mode of
// Auswert: 0 opens it for viewing, while other values, even -5, make it an entry. Nothing is
// stored here, and a test that wants other names or another database folder must set them after
// this call, as the names are overwritten.
void playedGame(int punkte, const QString& liste = QStringLiteral("nopp"), int zahlenraum = 100)
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Anna");
    s.Familienname = QStringLiteral("Berg");
    s.Klasse = QStringLiteral("5a");
    s.Punkte = qint16(punkte);
    s.Startzeit = kStart;
    s.Liste = liste;
    s.Zahlenraum = qint16(zahlenraum);
    s.Farbe = QStringLiteral("&H80FFFF");
    s.Titel = QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna");
    s.SoundBefehl = QStringLiteral("play");
    // The openers of the green list are expected to bring this value into state().Farbe, which
    // starts out as a different colour above.
    s.Farben[4] = QStringLiteral("49152");
}

// Adds one row directly to a table, by default for a game on the day before. QVERIFY in a helper
// returns only from the helper: a failed append marks the test as failed, but the calling test
// goes on.
void store(const QString& table, const QString& vorname, int punkte, const QDateTime& when = kStart.addDays(-1),
           const QString& name = QStringLiteral("Berg"))
{
    QVERIFY(resultDatabase().append(table, resultEntry(vorname, name, QStringLiteral("5a"), punkte, when)));
}

// Empty names match every player, so this counts the whole table. Only the value of the result is
// used; an error is not reported here.
int rowsIn(const QString& table) { return resultDatabase().countPlayerRows(table, {}, {}).value; }

// Gives null if the registry shows no Auswert or if the window is not exposed in time. Waiting for
// exposure matters because the tests check isVisible() and send real mouse clicks. The world's
// clock is not moved, so in entry mode the game is not stored yet when this returns.
Auswert* open()
{
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    if (a && !QTest::qWaitForWindowExposed(a)) return nullptr;
    return a;
}

// Opens the screen after a game and lets its entry step run.
Auswert* openAfterGame(TestWorld& world)
{
    Auswert* a = open();
    // Ten milliseconds of the world's time are enough for the entry step, including the hand-over
    // to the green list.
    world.advance(10);
    return a;
}

// View mode with empty names, so every row of the table is listed: one row of 40 points per first name.
Auswert* openOnEveryonesRows(const QStringList& vornamen)
{
    // The order counts: playedGame() fills in Anna Berg, so the names can be emptied only after
    // it, and the rows must be stored before open() because the list is read on loading.
    playedGame(0);
    state().Vorname = QString();
    state().Familienname = QString();
    for (const QString& vorname : vornamen) store(QStringLiteral("nopp"), vorname, 40);
    return open();
}

// Rows count from 0. The click goes to the viewport, not to the grid itself, because visualRect()
// gives viewport coordinates and an item view takes its mouse events there.
void clickRow(Auswert* a, int row)
{
    ResultGrid* grid = a->view->DBGrid1;
    const QRect r = grid->visualRect(a->view->model->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}
}

// QTest runs the private slots: initTestCase() once, init() before every test function and every
// data row. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row.
class AuswertScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void viewModeListsThePlayersRowsAndStoresNothing_data();
    void viewModeListsThePlayersRowsAndStoresNothing();
    void entryModeGreetsThenStoresTheGame();
    void qualifyingGameGoesToTheGreenList();
    void sixteenthGreenGameOfTheDayIsStopped();
    void excludedGamesAreStoredOnly_data();
    void excludedGamesAreStoredOnly();
    void greenListScreenMissingKeepsAuswert();
    void failedSaveSaysSoAndStaysUsable_data();
    void failedSaveSaysSoAndStaysUsable();
    void folderVanishingBeforeTheStep();
    void viewModeOnABrokenFileKeepsRunning();
    void countsBeyond16Bits();
    void wayBack_data();
    void wayBack();
    void greenListOpeners_data();
    void greenListOpeners();
    void pauseAfterTheDailyLimit();
    void gridSizeToggle();
    void gridPickTakesThePlayerInTwoClicks();
    void gridPickShowsThePlaceInAListOfPlaces();
    void gridPickOnRowsWithoutNamesChangesNoPlayer();
    void arrowKeysTakeThePlayer();
    void menuTreeAndKeys();
};

// From here on the registry builds the stubs under the two real screen names, so leaving Auswert
// never needs the real neighbours. The casts give both lambdas the plain Screen pointer as their
// return type.
void AuswertScreenTest::initTestCase()
{
    ScreenRegistry::standIn(QStringLiteral("frmAlle"), [] { return static_cast<Screen*>(new GrueneListeStub); });
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return static_cast<Screen*>(new StartStub); });
}

// The tests compare with absolute counts such as 1, so counts and the refusing flag of an earlier
// test or data row must not survive.
void AuswertScreenTest::init() { visits() = {}; }

// The three cases are the three wordings of the count: none, exactly one, and a number with the
// plural.
void AuswertScreenTest::viewModeListsThePlayersRowsAndStoresNothing_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("countText");
    QTest::newRow("none") << 0 << QStringLiteral("Noch keine Eintragung!");
    QTest::newRow("one") << 1 << QStringLiteral("Ich habe eine Eintragung gefunden");
    QTest::newRow("three") << 3 << QStringLiteral("3 Eintragungen");
}

void AuswertScreenTest::viewModeListsThePlayersRowsAndStoresNothing()
{
    QFETCH(int, rows);
    QFETCH(QString, countText);
    TestWorld world(kNow);
    playedGame(0);
    // With three rows the loop stores 50, 51 and 52 points on 14, 15 and 16 December. The last one
    // belongs to "annabell", which a search for "Anna" must also find and, sorted by date, list at
    // index 2.
    for (int i = 0; i < rows; ++i) store(QStringLiteral("nopp"), i == 2 ? QStringLiteral("annabell") : QStringLiteral("Anna"), 50 + i,
                                         kStart.addDays(-3 + i));
    // Ben's row in the same table and Anna's row in the green table must both stay out of the
    // list, or the row count below would be too high.
    store(QStringLiteral("nopp"), QStringLiteral("Ben"), 70);
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 70);

    Auswert* a = open();
    QVERIFY(a);
    QVERIFY(!a->entryMode());
    QCOMPARE(a->windowTitle(), state().Titel);
    QCOMPARE(a->view->lblHeute->text(), countText);
    QCOMPARE(a->view->model->rowCount(), rows);
    if (rows == 3) QCOMPARE(a->view->model->rows().at(2).vorname(), QStringLiteral("annabell"));  // prefix, any case, by Datum
    for (QPushButton* b : a->listButtons) QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QVERIFY(!a->BtnOhneBefehl->isVisible());
    QVERIFY(!a->view->lblBild2->isVisible());
    QVERIFY(!a->lblEintragung->isVisible());
    QCOMPARE(a->view->gridCaption(), QStringLiteral("Die Liste aller Spieler"));

    // A whole second gives an entry step, had one been started by mistake, time to run. The table
    // must still hold only the rows stored above: the player's and the one of Ben.
    world.advance(1000);
    QCOMPARE(rowsIn(QStringLiteral("nopp")), rows + 1);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 1);
    QVERIFY(world.sounds().isEmpty());
}

// Checks the same screen twice: before the clock moves, when nothing may be stored and nothing may
// be left, and after the step, when the game is stored and the green list has taken over.
void AuswertScreenTest::entryModeGreetsThenStoresTheGame()
{
    TestWorld world(kNow);
    playedGame(75);
    // One earlier game of Anna, so that the new one makes two rows and the texts can say "2".
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 40);
    Auswert* a = open();
    QVERIFY(a && a->entryMode());

    // While the step is pending: the greeting, the note button, no lists, no green-list entry.
    QCOMPARE(a->lblKinder->text(), QStringLiteral("Anna hat 75 Punkte"));
    QVERIFY(a->lblKinder->isVisible());
    QCOMPARE(a->imgAuswertung->fileName(), QStringLiteral("kinder.wmf"));
    QVERIFY(a->BtnOhneBefehl->isVisible());
    QVERIFY(!a->view->gridVisible());
    QVERIFY(!a->BtnEnde->isVisible());
    QVERIFY(!a->entry(QStringLiteral("MnuGrüneListe"))->isVisible());
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 1);
    // Leaving waits for the game to be stored.
    a->entry(QStringLiteral("MnuZurgrünenListe"))->trigger();
    a->close();
    QTest::keyClick(a, Qt::Key_Escape);
    // Menu entry, window close and Esc were all tried. Both counters only go up, so a sum of 0
    // proves that neither screen was opened.
    QCOMPARE(visits().greenList + visits().start, 0);
    QCOMPARE(state().Punkte, qint16(75));

    world.advance(10);
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 2);
    // The highest ID comes first and scalar() takes one value, so this reads the row just added
    // and not the older one. The fields are joined to compare the whole row at once; the date has
    // a two-digit year and is the start of the game.
    QCOMPARE(scalar(ResultDatabase::filePath(), QStringLiteral("SELECT Vorname || '|' || Name || '|' || Klasse || '|' || Punkte || '|' || Datum "
                                                               "FROM nopp ORDER BY ID DESC"))
                 .toString(),
             QStringLiteral("Anna|Berg|5a|75|17.12.26 09:58:00"));
    // The threshold with no rows in the green table is 60, so the 75 points of this game qualify.
    QCOMPARE(state().PunkteFuerPlus, qint16(60));
    // The screen is hidden while the green list stores the game: what it will show is set already.
    QVERIFY(a->lblKinder->isHidden() && a->imgAuswertung->isHidden() && a->BtnOhneBefehl->isHidden());
    QVERIFY(a->entry(QStringLiteral("MnuGrüneListe"))->isVisible());
    // isVisibleTo(a) asks whether the button would show once its window does. Plain isVisible() is
    // false for every child here, because Auswert itself is hidden behind the green list.
    for (QPushButton* b : a->listButtons) QVERIFY2(b->isVisibleTo(a), qPrintable(b->objectName()));
    // The list of all the player's rows, the new one included.
    QCOMPARE(a->view->model->rowCount(), 2);
    // After an entry the label holds the bare number, without the "Eintragungen" of view mode.
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("2"));
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Du hast schon 2 mal gespielt!"));
    QCOMPARE(a->view->sixthHeading(), QStringLiteral("Datum und Uhrzeit"));
    QCOMPARE(a->view->pctBild2->fileName(), QStringLiteral("möchtewi.wmf"));
    QVERIFY(a->view->PctBild1->isVisibleTo(a) && a->view->lblBild2->isVisibleTo(a));
    QCOMPARE(a->lblEintragung->text(), QStringLiteral("Deine Daten wurden eingetragen! Wenn du ein Plus bekommen möchtest, musst du dich "
                                                      "jetzt noch in die GRÜNE Liste eintragen!! (Klicke auf die grüne Schaltfläche!)"));
    QVERIFY(a->BtnGenug->isHidden());
    QCOMPARE(world.sounds(), QStringList{QStringLiteral("adding1.wav")});
    QCOMPARE(visits().greenList, 1);
    // The points must still be in the shared state when the green list loads; cleared any earlier,
    // it would have found 0.
    QCOMPARE(visits().punkteAtGreenList, qint16(75));
    QVERIFY(!a->isVisible());  // hidden while the green list stores the game

    world.advance(1000);  // the step ran once
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 2);
    QVERIFY(world.boxes().isEmpty());
}

void AuswertScreenTest::qualifyingGameGoesToTheGreenList()
{
    // Twelve green-list rows: the league threshold is 120; exactly 120 points qualify.
    TestWorld world(kNow);
    for (int i = 0; i < 12; ++i) store(QStringLiteral("sieger"), QStringLiteral("Anna"), 130);
    // One point short of the threshold: the game is stored, but no sound plays and no green list
    // opens.
    playedGame(119);
    openAfterGame(world);
    QCOMPARE(state().PunkteFuerPlus, qint16(120));
    QCOMPARE(visits().greenList, 0);
    QCOMPARE(world.sounds(), QStringList());

    playedGame(120);
    // The first Auswert must be gone before the second game, or the registry could bring back the
    // old screen with its step already done. advance(0) lets the pending close finish.
    ScreenRegistry::find(QStringLiteral("Auswert"))->closeScreen();
    world.advance(0);
    openAfterGame(world);
    QCOMPARE(visits().greenList, 1);
    // The sounds of both games are collected in the same world, so a single entry also shows that
    // the game with 119 points stayed silent.
    QCOMPARE(world.sounds(), QStringList{QStringLiteral("adding1.wav")});
}

void AuswertScreenTest::sixteenthGreenGameOfTheDayIsStopped()
{
    TestWorld world(kNow);
    // Fifteen green-list rows of today, one a minute from 09:57 back to 09:43. That is exactly the
    // daily limit, so the game now being entered would be the sixteenth.
    for (int i = 0; i < 15; ++i) store(QStringLiteral("sieger"), QStringLiteral("Anna"), 100, kStart.addSecs(-60 * (i + 1)));
    // Far above the threshold of the test before, so that the daily limit and not a lack of points
    // is what stops the game.
    playedGame(250);
    Auswert* a = openAfterGame(world);
    QVERIFY(a->BtnGenug->isVisible());
    QCOMPARE(a->BtnGenug->text(), QStringLiteral("Anna, ich glaube für heute hast du genug gerechnet! (schon 15 mal!)"));
    QCOMPARE(visits().greenList, 0);
    QVERIFY(a->isVisible());
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 1);  // the game itself is stored
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(a->lblEintragung->text().startsWith(QStringLiteral("Deine Daten wurden eingetragen!")));
}

// Each row breaks one condition for the green list. The first two have 250 points, so the table or
// the number range must be the reason; 59 is just one below the threshold of 60. The negative
// score shows that such a game is still entered and stored.
void AuswertScreenTest::excludedGamesAreStoredOnly_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::newRow("beginners' table") << QStringLiteral("anfänger") << 200 << 250;
    QTest::newRow("number range 89") << QStringLiteral("nopp") << 89 << 250;
    QTest::newRow("below the threshold") << QStringLiteral("nopp") << 100 << 59;
    QTest::newRow("negative") << QStringLiteral("nopp") << 100 << -5;
}

void AuswertScreenTest::excludedGamesAreStoredOnly()
{
    QFETCH(QString, liste);
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    TestWorld world(kNow);
    playedGame(punkte, liste, zahlenraum);
    Auswert* a = openAfterGame(world);
    // The game goes into the table named by state().Liste, here also the beginners' table, and not
    // into the green one.
    QCOMPARE(rowsIn(liste), 1);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 0);
    QCOMPARE(visits().greenList, 0);
    QVERIFY(world.sounds().isEmpty());
    // The sentence must not invite the child into the green list, unlike the text after a
    // qualifying game.
    QCOMPARE(a->lblEintragung->text(), QStringLiteral("Deine Daten wurden eingetragen, du kannst jetzt deine persönlichen Leistungen anschauen!"));
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("1"));
}

void AuswertScreenTest::greenListScreenMissingKeepsAuswert()
{
    TestWorld world(kNow);
    // Set before the game is entered, because the stub reads the flag while it loads.
    visits().greenListRefuses = true;
    playedGame(100);
    Auswert* a = openAfterGame(world);
    QCOMPARE(visits().greenList, 1);
    // Comparing the pointer shows that the very same screen came back, not a new one that would
    // start from the beginning.
    QCOMPARE(ScreenRegistry::find(QStringLiteral("Auswert")), a);
    QVERIFY(a->isVisible());
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("1"));
}

void AuswertScreenTest::failedSaveSaysSoAndStaysUsable_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("missing folder") << QStringLiteral("missing");
    QTest::newRow("not an SQLite file") << QStringLiteral("foreign");
}

// Saving and then reading the list both fail, yet only one message box may appear; the second
// failure is told by the label above the list.
void AuswertScreenTest::failedSaveSaysSoAndStaysUsable()
{
    QFETCH(QString, setup);
    TestWorld world(kNow);
    const QByteArray foreign("Notenliste der 5a\r\n");
    playedGame(200);
    // The folder is only named, never created. Without this change the database is alle.mdb in the
    // work folder, which the other case fills with text that is no database.
    if (setup == QLatin1String("missing")) state().Datenbankpfad = world.workDir() + QStringLiteral("/netz/");
    else world.writeWorkFile(QStringLiteral("alle.mdb"), foreign);
    Auswert* a = openAfterGame(world);

    QCOMPARE(a->lblEintragung->text(), QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!"));
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY2(world.boxes().first().startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert:")), qPrintable(world.boxes().first()));
    QCOMPARE(visits().greenList, 0);
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(a->isVisible());
    for (QPushButton* b : a->listButtons) QVERIFY(b->isVisible());
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Die Liste kann nicht gelesen werden!"));
    QCOMPARE(a->view->model->rowCount(), 0);
    // The stranger's file must keep its bytes exactly, and a missing folder must not be created on
    // the side.
    if (setup == QLatin1String("foreign")) QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), foreign);
    else QVERIFY(!QDir(world.workDir() + QStringLiteral("/netz")).exists());

    // Still usable: a list button and the way back work.
    QTest::mouseClick(a->BtnPersönlichAlle, Qt::LeftButton);
    // The list button reads again and fails again, so a second box joins the first one.
    QCOMPARE(world.boxes().size(), 2);
    QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    world.advance(0);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
}

void AuswertScreenTest::folderVanishingBeforeTheStep()
{
    TestWorld world(kNow);
    const QString folder = world.workDir() + QStringLiteral("/netz");
    QDir().mkpath(folder);
    state().Datenbankpfad = folder;
    // Storing a row makes a working database in the folder, so that loading the screen succeeds
    // and the failure can come only from the later step.
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 40);
    playedGame(150);
    Auswert* a = open();
    // Removed after loading and before the clock moves: the step may not rely on the database
    // having been readable a moment ago.
    QDir(folder).removeRecursively();
    world.advance(10);
    QCOMPARE(a->lblEintragung->text(), QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!"));
    QCOMPARE(visits().greenList, 0);
    QCOMPARE(world.boxes().size(), 1);
    // Trying to save must not bring the folder back, or the game would land in a new, empty
    // database.
    QVERIFY(!QDir(folder).exists());
}

void AuswertScreenTest::viewModeOnABrokenFileKeepsRunning()
{
    TestWorld world(kNow);
    world.writeWorkFile(QStringLiteral("alle.mdb"), "kaputt");
    playedGame(0);
    Auswert* a = open();
    QVERIFY(a);
    // One box for the failed reading, with a different text from the one for a failed save.
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY(world.boxes().first().startsWith(QStringLiteral("Die Ergebnisse können nicht gelesen werden:")));
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Die Liste kann nicht gelesen werden!"));
    QVERIFY(a->BtnEnde->isVisible());
}

// 33000 rows are more than the 32767 a qint16 can hold, so a count squeezed into 16 bits on its
// way to a label would come out negative.
void AuswertScreenTest::countsBeyond16Bits()
{
    TestWorld world(kNow);
    // Opening creates the file with its tables. It is closed again so that the rows can be written
    // through a separate connection.
    QVERIFY(resultDatabase().open());
    resultDatabase().close();
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        // One transaction around all inserts; otherwise SQLite would commit 33000 times and the
        // test would take far longer.
        db.transaction();
        QSqlQuery q(db);
        // The insert goes past append(), so the key columns have to be filled here as well, in
        // lower case.
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES ('Anna', 'Berg', '5a', ?, '16.12.26 08:00:00', 'anna', 'berg', '5a')"));
        for (int i = 0; i < 33000; ++i) {
            q.addBindValue(i % 300);
            q.exec();
        }
        db.commit();
    });
    playedGame(0);
    Auswert* a = open();
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("33000 Eintragungen"));
    QCOMPARE(a->view->rowCount, 33000);
    a->closeScreen();
    world.advance(0);

    // With 10 points the game is below the threshold, so Auswert stays open and its labels can be
    // read after the step.
    playedGame(10);
    a = openAfterGame(world);
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("33001"));
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Du hast schon 33001 mal gespielt!"));
}

// Three ways of leaving that must all end the same way: Auswert is closed and the start screen has
// been loaded once.
void AuswertScreenTest::wayBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("title-bar close") << QStringLiteral("close");
}

void AuswertScreenTest::wayBack()
{
    QFETCH(QString, how);
    TestWorld world(kNow);
    playedGame(0);
    Auswert* a = open();
    if (how == QLatin1String("button")) QTest::mouseClick(a->BtnEnde, Qt::LeftButton);
    else if (how == QLatin1String("esc")) QTest::keyClick(a, Qt::Key_Escape);
    else a->close();
    world.advance(0);
    QCOMPARE(visits().start, 1);
    QVERIFY(ScreenRegistry::find(QStringLiteral("Begrüßung")));
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
}

// In the button rows MitNamen starts with the opposite of the expected value, so a button that
// left it alone would fail. The menu entry is tried with 0 and 1 because it must keep either one.
void AuswertScreenTest::greenListOpeners_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<int>("mitNamenBefore");
    QTest::addColumn<int>("mitNamen");
    QTest::addColumn<QString>("titel");
    const QString plusTitle = QStringLiteral("Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!");
    const QString buttonTitle = QStringLiteral("Hier erfährst du, wie viele Plus du verdient hast!");
    QTest::newRow("button with a first name") << QStringLiteral("button") << QStringLiteral("Anna") << 0 << 1 << buttonTitle;
    QTest::newRow("button without a first name") << QStringLiteral("button") << QString() << 1 << 0 << buttonTitle;
    QTest::newRow("menu leaves MitNamen 0") << QStringLiteral("menu") << QStringLiteral("Anna") << 0 << 0 << plusTitle;
    QTest::newRow("menu leaves MitNamen 1") << QStringLiteral("menu") << QStringLiteral("Anna") << 1 << 1 << plusTitle;
    // F4 sets MitNamen to 1 even without a first name, where the button gives 0.
    QTest::newRow("F4: Plus computed") << QStringLiteral("F4") << QString() << 0 << 1 << plusTitle;
}

void AuswertScreenTest::greenListOpeners()
{
    QFETCH(QString, opener);
    QFETCH(QString, vorname);
    QFETCH(int, mitNamenBefore);
    QFETCH(int, mitNamen);
    QFETCH(QString, titel);
    TestWorld world(kNow);
    playedGame(0);
    // Must follow playedGame(), which would put Anna back.
    state().Vorname = vorname;
    state().MitNamen = qint16(mitNamenBefore);
    Auswert* a = open();
    if (opener == QLatin1String("button")) QTest::mouseClick(a->BtnGrüneListe, Qt::LeftButton);
    else if (opener == QLatin1String("menu")) a->entry(QStringLiteral("MnuGrüneListe"))->trigger();
    else QTest::keyClick(a->view->DBGrid1, Qt::Key_F4);
    world.advance(0);
    QCOMPARE(visits().greenList, 1);
    QCOMPARE(state().MitNamen, qint16(mitNamen));
    QCOMPARE(state().Titel, titel);
    // The value playedGame() placed in Farben[4]; before the click Farbe held something else.
    QCOMPARE(state().Farbe, QStringLiteral("49152"));
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(world.sounds(), QStringList{QStringLiteral("liste.wav")});
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
}

void AuswertScreenTest::pauseAfterTheDailyLimit()
{
    TestWorld world(kNow);
    for (int i = 0; i < 15; ++i) store(QStringLiteral("sieger"), QStringLiteral("Anna"), 100, kStart);
    playedGame(200);
    Auswert* a = openAfterGame(world);
    QVERIFY(a->BtnGenug->isVisible());

    // A click on the sentence only hides the message.
    a->view->lblBild2->onClick();
    QVERIFY(!a->BtnGenug->isVisible());
    QVERIFY(ScreenRegistry::find(QStringLiteral("Auswert")));

    // The click on the sentence has hidden the message, so it is shown again by hand to have
    // something to click.
    a->BtnGenug->show();
    QTest::mouseClick(a->BtnGenug, Qt::LeftButton);
    QVERIFY(!a->BtnGenug->isVisible());
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Hallo Anna, mach mal Pause!"));
    QVERIFY(a->view->lblBild2->isVisible() && a->view->PctBild1->isVisible() && a->view->pctBild2->isVisible());
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Mach mal Pause!!!"));
    // The pause lasts exactly 2000 milliseconds: after 1999 the screen is still there, and one
    // more closes it and leads to the start screen.
    world.advance(1999);
    QVERIFY(ScreenRegistry::find(QStringLiteral("Auswert")));
    world.advance(1);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
    QCOMPARE(visits().start, 1);
}

void AuswertScreenTest::gridSizeToggle()
{
    TestWorld world(kNow);
    playedGame(0);
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 40);
    Auswert* a = open();
    // Set by hand so that the reset to 0 by the big grid can be seen.
    a->view->placeMark = 1;
    // Measured before the first toggle, because toggling back must restore exactly these sizes.
    const int smallHeight = a->view->DBGrid1->height();
    const int endeWidth = a->BtnEnde->width();
    QTest::mouseClick(a->BtnDBgrid1, Qt::LeftButton);
    QCOMPARE(a->bigGrid, 1);
    QCOMPARE(a->view->placeMark, 0);
    QCOMPARE(a->BtnDBgrid1->text(), QStringLiteral("Kleine Liste"));
    QVERIFY(a->view->DBGrid1->height() > 2 * smallHeight);
    QVERIFY(a->BtnEnde->width() > endeWidth);
    QVERIFY(!a->view->PctBild1->isVisible() && !a->view->pctBild2->isVisible() && !a->view->lblBild2->isVisible());

    QTest::mouseClick(a->BtnDBgrid1, Qt::LeftButton);
    QCOMPARE(a->bigGrid, 0);
    QCOMPARE(a->BtnDBgrid1->text(), QStringLiteral("Große Liste"));
    QCOMPARE(a->view->DBGrid1->height(), smallHeight);
    QCOMPARE(a->BtnEnde->width(), endeWidth);
    QVERIFY(a->view->PctBild1->isVisible() && a->view->lblBild2->isVisible());
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Anna"));
}

// The first click already takes the player into the shared state but asks for a second one; the
// second click confirms, whichever row it hits, and the third starts over.
void AuswertScreenTest::gridPickTakesThePlayerInTwoClicks()
{
    TestWorld world(kNow);
    playedGame(0);
    state().Vorname = QString();  // every player's rows
    state().Familienname = QString();
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 40, kStart.addDays(-2));
    store(QStringLiteral("nopp"), QStringLiteral("Ben"), 50, kStart.addDays(-1), QStringLiteral("Kurz"));
    Auswert* a = open();
    QCOMPARE(a->view->model->rowCount(), 2);
    // A leftover value placed by hand, to show that picking a player empties and hides it.
    a->view->distributionValue[0]->setText(QStringLiteral("3"));
    a->view->distributionValue[0]->show();

    clickRow(a, 1);
    QCOMPARE(state().Vorname, QStringLiteral("Ben"));
    QCOMPARE(state().Familienname, QStringLiteral("Kurz"));
    QCOMPARE(state().Klasse, QStringLiteral("5a"));
    QCOMPARE(a->view->lblVorname->text(), QStringLiteral("Ben"));
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Klicke noch einmal auf deinen Namen!"));
    // The number is the row counted from 1: the click on row 1 shows 2.
    QCOMPARE(a->view->gridCaption(), QStringLiteral("Ben Kurz : 2"));
    QVERIFY(a->view->distributionValue[0]->text().isEmpty() && !a->view->distributionValue[0]->isVisible());

    clickRow(a, 0);  // the second click may fall on any row
    QCOMPARE(state().Vorname, QStringLiteral("Anna"));
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Anna Berg, 5a"));
    QCOMPARE(a->windowTitle(), QStringLiteral("Anna Berg, 5a"));
    QVERIFY(a->view->LblNummer->text().isEmpty());
    QCOMPARE(a->view->gridCaption(), QStringLiteral("Anna Berg : 1"));
    clickRow(a, 0);  // a third click asks again
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Klicke noch einmal auf deinen Namen!"));

    // The lists that follow are the picked player's.
    clickRow(a, 1);
    // The click just before was the fourth, so it completed a pick, this time of Ben. The personal
    // list must now follow him and leave out Anna's row.
    QTest::mouseClick(a->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(a->view->model->rowCount(), 1);
    QCOMPARE(a->view->model->rows().first().vorname(), QStringLiteral("Ben"));
}

void AuswertScreenTest::gridPickShowsThePlaceInAListOfPlaces()
{
    TestWorld world(kNow);
    Auswert* a = openOnEveryonesRows({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo")});
    // Marks the list by hand as one of places. All three rows have 40 points, so the place comes
    // from the row alone: row 2 is place 3.
    a->view->placeMark = 1;
    clickRow(a, 2);
    clickRow(a, 2);
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Super, Cleo ist schon auf Platz 3 !!!"));
    QCOMPARE(a->view->LblNummer->text(), QStringLiteral("Die Nummer 3:"));
    QVERIFY(a->view->LblNummer->isVisible());
    QCOMPARE(a->view->gridCaption(), QStringLiteral("Cleo Berg : 3"));
}

void AuswertScreenTest::gridPickOnRowsWithoutNamesChangesNoPlayer()
{
    TestWorld world(kNow);
    playedGame(0);
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 40);
    Auswert* a = open();
    const QString heute = a->view->lblHeute->text();
    const QString caption = a->view->gridCaption();

    // Below the last row.
    ResultGrid* grid = a->view->DBGrid1;
    // Five pixels above the lower edge, where a grid with a single row has only empty space.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, grid->viewport()->height() - 5));
    QCOMPARE(a->view->lblHeute->text(), heute);
    QCOMPARE(a->view->gridCaption(), caption);

    // The one row of the average of all rows has no names.
    ListViewSpec average;
    average.rows.grouping = Grouping::AverageOfAll;
    // With the place mark set, a pick would fill in "Die Nummer 1:", so the empty label at the end
    // proves that the nameless row was ignored.
    average.placeMark = 1;
    a->view->show(average);
    QCOMPARE(a->view->model->rowCount(), 1);
    clickRow(a, 0);
    clickRow(a, 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(state().Vorname, QStringLiteral("Anna"));
    QCOMPARE(a->view->lblVorname->text(), QStringLiteral("Anna"));
    QCOMPARE(a->view->gridCaption(), caption);
    QVERIFY(a->view->LblNummer->text().isEmpty());

    // An empty grid.
    state().Vorname = QStringLiteral("Niemand");
    // State and label are changed together, as both hold the first name; with a player nobody has
    // stored, the list comes out empty.
    a->view->lblVorname->setText(QStringLiteral("Niemand"));
    QTest::mouseClick(a->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(a->view->model->rowCount(), 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(state().Vorname, QStringLiteral("Niemand"));
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Diesen Namen kann ich nicht finden!"));
}

void AuswertScreenTest::arrowKeysTakeThePlayer()
{
    TestWorld world(kNow);
    Auswert* a = openOnEveryonesRows({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo")});
    ResultGrid* grid = a->view->DBGrid1;
    grid->setFocus();
    const QString caption = a->view->gridCaption();

    // Other keys must not pick a player, not even the letter that Anna's row begins with.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Tab}) QTest::keyClick(grid, key);
    QVERIFY(state().Vorname.isEmpty());

    // The grid starts on its first row, so Down reaches Ben. Unlike the mouse, one key press is
    // enough to take the player, and the caption of the grid stays as it was.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(state().Vorname, QStringLiteral("Ben"));
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Ben Berg, 5a"));
    QCOMPARE(a->windowTitle(), QStringLiteral("Ben Berg, 5a"));
    QCOMPARE(a->view->gridCaption(), caption);
    QVERIFY(a->view->LblNummer->text().isEmpty());

    a->view->placeMark = 1;
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(state().Vorname, QStringLiteral("Cleo"));
    QCOMPARE(a->view->LblNummer->text(), QStringLiteral("Die Nummer 3:"));
}

void AuswertScreenTest::menuTreeAndKeys()
{
    TestWorld world(kNow);
    playedGame(0);
    Auswert* a = open();
    QStringList bar;
    for (QAction* action : a->menuBar()->actions()) bar << action->text();
    QCOMPARE(bar, (QStringList{QStringLiteral("Die grüne Liste"), QStringLiteral("PLUS-Berechnung"), QStringLiteral("Siegerlisten"),
                               QStringLiteral("Alle"), QStringLiteral("Meine Punkte"), QStringLiteral("Heute")}));
    // Looks a menu up by its object name and returns the captions in menu order. The names go
    // through fromUtf8() because the literals are plain char strings.
    auto entries = [a](const char* menu) {
        QStringList captions;
        for (QAction* action : a->menu(QString::fromUtf8(menu))->actions()) captions << action->text();
        return captions;
    };
    QCOMPARE(entries("MnuSiegerlisten"), (QStringList{QStringLiteral("Klassentagessieger"), QStringLiteral("Tagessieger"),
                                                      QStringLiteral("Rangliste"), QStringLiteral("Klassenrangliste")}));
    QCOMPARE(entries("MnuAlle").size(), 14);
    // mid(3, 3) cuts out the fourth to sixth entries. The capital in "Über 60" is part of the
    // expected caption, so the comparison notices a change of case.
    QCOMPARE(entries("MnuMeineLeistung").mid(3, 3), (QStringList{QStringLiteral("über 30"), QStringLiteral("Über 60"), QStringLiteral("über 90")}));
    QCOMPARE(entries("MnuMeineHeute").last(), QStringLiteral("über 270"));
    const std::pair<const char*, QKeySequence> keys[] = {
        {"MnuKlassentagessieger", QKeySequence(Qt::Key_F5)},   {"MnuTagessieger", QKeySequence(Qt::Key_F6)},
        {"MnuRangliste", QKeySequence(Qt::Key_F3)},            {"MnuAlleKlasse", QKeySequence(Qt::Key_F7)},
        {"MnuMittelwert", QKeySequence(Qt::CTRL | Qt::Key_F3)}, {"MnuAlleVornamen", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"MnunachKlassensortiert", QKeySequence(Qt::CTRL | Qt::Key_K)}, {"MnuPlus", QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {"MnuZurgrünenListe", QKeySequence(Qt::Key_F4)},       {"MnuAllesHeute", QKeySequence(Qt::Key_F1)}};
    // Here fromUtf8() is essential, since one of the names contains an umlaut.
    for (const auto& [name, key] : keys) QCOMPARE(a->entry(QString::fromUtf8(name))->shortcut(), key);
    // The key in the caption is plain text, so it has to be kept in step with the shortcut of
    // MnuRangliste in the table above.
    QCOMPARE(a->btnRangliste->text(), QStringLiteral("Die Rangliste  F3"));
    QCOMPARE(a->view->lblHeute->toolTip(), QStringLiteral("Wenn du hier draufklickst, siehst du deine Gesamtauswertung!"));
}

// Creates the QApplication that the widgets need and runs the class. The moc file is included
// after it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AuswertScreenTest)
#include "test_auswert_screen.moc"
