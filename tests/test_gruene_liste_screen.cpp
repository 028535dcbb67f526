// The green-list screen frmAlle through its real widgets and real SQLite files: a qualifying game
// driven from Auswert into the green list and back, the failed append, browse mode with its count
// texts, the Plus computation, the points per league band, the buttons (green-list rows only),
// the grid pick and the arrow keys, the timers, the sound menu and the keys.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/auswert.h"
#include "results/screens/frm_alle.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFrame>
#include <QtTest>

namespace {
// The clock and the rows depend on each other: the game start lies two minutes before kNow on the
// same calendar day, so rows dated kStart count as today's. kYesterday is 24 hours before kStart,
// 16.12. at 09:58, so rows dated with it count for totals and rankings but not for the day's Plus
// or day winners.
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));
const QDateTime kStart(QDate(2026, 12, 17), QTime(9, 58, 0));
const QDateTime kYesterday = kStart.addDays(-1);

// Stands in for the start screen. The green list finds its way back by screen name, so the name
// passed to Screen must match the one registered in initTestCase and looked up by the tests that
// leave the screen.
class StartStub : public Screen {
public:
    StartStub() : Screen(QStringLiteral("Begrüßung")) {}
};

// Fills the global state the screens read when they open, so it has to run before any show call.
// It leaves Punkte, MitNamen and Startzeit alone; a test that depends on them sets them itself.
// Liste names "nopp" on purpose, although the green list has to read "sieger" whatever Liste says.
// PunkteFuerPlus starts at 60 and is rewritten by the Plus computation.
void player(const QString& vorname = QStringLiteral("Anna"), const QString& name = QStringLiteral("Berg"))
{
    GameState& s = state();
    s.Vorname = vorname;
    s.Familienname = name;
    s.Klasse = QStringLiteral("5a");
    s.Farben[3] = QStringLiteral("8454016");
    s.Farben[4] = QStringLiteral("49152");
    s.SoundBefehl = QStringLiteral("play");
    s.Titel = QStringLiteral("Hier erfährst du, wie viele Plus du verdient hast!");
    s.Liste = QStringLiteral("nopp");
    s.PunkteFuerPlus = 60;
}

// Writes a row straight through the result database, past the screens. The default date is
// yesterday, so a row counts as today's only where a test passes a date of today.
void store(const QString& table, const QString& vorname, int punkte, const QDateTime& when = kYesterday,
           const QString& name = QStringLiteral("Berg"), const QString& klasse = QStringLiteral("5a"))
{
    // QVERIFY returns from this helper only. A failed append marks the test as failed, but the
    // calling test runs on with the row missing.
    QVERIFY(resultDatabase().append(table, resultEntry(vorname, name, klasse, punkte, when)));
}

// Places the rows one second apart, so that no two share a time: seven rows from 09:58:00 run to
// 09:58:06.
void storeMany(int count, int punkte, const QDateTime& when = kYesterday)
{
    for (int i = 0; i < count; ++i) store(QStringLiteral("sieger"), QStringLiteral("Anna"), punkte, when.addSecs(i));
}

// The empty first and last name filter nobody out, as names match by prefix, so this is the row
// count of the whole table.
int rowsIn(const QString& table) { return resultDatabase().countPlayerRows(table, {}, {}).value; }

// Zero points select browse mode; a score such as 75 would open the screen in entry mode and store
// a row. With mitNamen 1 the screen also runs the Plus computation from a 10 ms timer. Both values
// must be set before show, which is when the screen picks its mode. The result is null if the
// screen is of another type or its window is not exposed in time, so callers check it first.
frmAlle* openBrowsing(int mitNamen = 0)
{
    state().Punkte = 0;
    state().MitNamen = qint16(mitNamen);
    auto* f = dynamic_cast<frmAlle*>(ScreenRegistry::show(QStringLiteral("frmAlle")));
    if (f && !QTest::qWaitForWindowExposed(f)) return nullptr;
    return f;
}

// Null once the screen has closed, which is how the tests recognise that the green list has gone.
frmAlle* greenList() { return ScreenRegistry::findAs<frmAlle>(QStringLiteral("frmAlle")); }

// The click goes to the viewport because visualRect gives viewport coordinates and an item view
// takes its mouse events there. The row must exist and be in view; otherwise the click lands
// elsewhere.
void clickRow(frmAlle* f, int row)
{
    ResultGrid* grid = f->view->DBGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(f->view->model->index(row, 1)).center());
}

// First and last names in the order of the model's rows, so comparing the list checks both the
// filter and the sorting of a view.
QStringList namesInGrid(frmAlle* f)
{
    QStringList out;
    for (const ListRow& r : f->view->model->rows()) out << r.vorname() + u' ' + r.name();
    return out;
}

// The texts are read even while the labels are hidden, so a test can tell emptied bands from
// hidden ones.
QStringList bandCounts(frmAlle* f)
{
    QStringList out;
    for (QLabel* l : f->view->distributionValue) out << l->text();
    return out;
}

// True only if each value label is visible. A false result therefore proves that at least one is
// hidden, not that they all are. Qt also reports a label as invisible while one of its parents is
// hidden.
bool bandsVisible(frmAlle* f)
{
    for (QLabel* l : f->view->distributionValue)
        if (!l->isVisible()) return false;
    return true;
}

// Asks for the widget's own background role, since the palette entry that paints the background
// can differ from widget to widget.
QColor background(QWidget* w) { return w->palette().color(w->backgroundRole()); }
}

// Each slot builds its own TestWorld at kNow and moves the timers with advance, so no test waits
// for real seconds. The exact row counts rely on every slot starting with empty tables. A slot
// with a _data partner runs once per data row.
class GreenListScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void qualifyingGameAddsOneRowToEachTable_data();
    void qualifyingGameAddsOneRowToEachTable();
    void failedGreenListAppendIsReported();
    void entryGreeting_data();
    void entryGreeting();
    void browseModeCountTexts_data();
    void browseModeCountTexts();
    void plusComputedOnOpening_data();
    void plusComputedOnOpening();
    void plusButtonAndMenuEntries();
    void pointsPerBand();
    void everyButtonListsGreenListRowsOnly_data();
    void everyButtonListsGreenListRowsOnly();
    void buttonViews();
    void placeOfThePlayer();
    void dayWinnersHighlightAndReset();
    void winnersBoardForOneSecond();
    void gridPickWithPlaces();
    void arrowKeys();
    void gridSizeToggle();
    void soundMenuAndKeys();
    void primaryEdition();
};

void GreenListScreenTest::initTestCase()
{
    // The factory makes a new stub whenever the start screen is needed. The cast gives the lambda
    // the return type Screen* instead of StartStub*.
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return static_cast<Screen*>(new StartStub); });
}

// ---- The entry ----------------------------------------------------------------------------------

void GreenListScreenTest::qualifyingGameAddsOneRowToEachTable_data()
{
    // With mitNamen 1 the timer for the Plus computation falls due together with the one for the
    // entry. Both data rows expect the same outcome: the entry goes ahead and adds exactly one
    // row.
    QTest::addColumn<int>("mitNamen");
    QTest::newRow("plain") << 0;
    QTest::newRow("both 10 ms timers due") << 1;
}

// Follows a game of 75 points in two steps of 10 ms. After the first, Auswert has written "nopp"
// and opened the green list, while "sieger" still holds one row. After the second, the green list
// has added its row, closed itself and brought Auswert back.
void GreenListScreenTest::qualifyingGameAddsOneRowToEachTable()
{
    QFETCH(int, mitNamen);
    TestWorld world(kNow);
    player();
    state().MitNamen = qint16(mitNamen);
    state().Punkte = 75;
    state().Startzeit = kStart;
    state().Zahlenraum = 100;
    state().Farbe = QStringLiteral("&H80FFFF");
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 80);  // one green-list row already: league 60

    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a && QTest::qWaitForWindowExposed(a));
    world.advance(10);  // Auswert stores the game and hands it over
    frmAlle* f = greenList();
    QVERIFY(f);
    QVERIFY(f->entryMode());
    QVERIFY(!a->isVisible());
    QVERIFY(!f->FraAuswertung->isVisible());
    QVERIFY(!f->view->DBGrid1->isVisible());
    QCOMPARE(f->lblKinder->text(), QStringLiteral("Anna hat 75 Punkte"));
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 1);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 1);

    world.advance(10);  // the entry
    QVERIFY(!greenList());
    QVERIFY(a->isVisible());
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 1);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 2);
    QCOMPARE(world.sounds().count(QStringLiteral("adding1.wav")), 2);  // Auswert's and the green list's
    QVERIFY(world.boxes().isEmpty());

    // A further second gives a repeating timer the chance to store the game again; the count has
    // to stay at 2.
    world.advance(1000);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 2);
    // The path is fetched first and the database closed, so that the SQL below reads the finished
    // file on its own. Ordering by ID downwards picks the row just added, not the 80 points stored
    // at the beginning.
    const QString file = ResultDatabase::filePath();
    resultDatabase().close();
    QCOMPARE(scalar(file, QStringLiteral("SELECT Vorname || '/' || Name || '/' || Klasse || '/' || Punkte || '/' || Datum FROM sieger "
                                         "ORDER BY ID DESC LIMIT 1"))
                 .toString(),
             QStringLiteral("Anna/Berg/5a/75/17.12.26 09:58:00"));  // the game's start, not the time of the entry
}

void GreenListScreenTest::failedGreenListAppendIsReported()
{
    TestWorld world(kNow);
    player();
    state().Punkte = 75;
    state().Startzeit = kStart;
    state().Zahlenraum = 100;
    // Opening once creates the file and its tables, without which the trigger could not be
    // attached. It is closed again before the file is changed from outside.
    QVERIFY(resultDatabase().open());
    const QString file = ResultDatabase::filePath();
    resultDatabase().close();
    withFile(file, [](QSqlDatabase& db) {
        // The trigger aborts each insert into "sieger" and leaves "nopp" alone, so Auswert's
        // append succeeds and the green list's fails. Its message is the marker that must not turn
        // up in the box shown to the child.
        QSqlQuery(db).exec(QStringLiteral("CREATE TRIGGER gesperrt BEFORE INSERT ON sieger BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    });

    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a);
    world.advance(10);
    QVERIFY(greenList());
    world.advance(10);
    QVERIFY(!greenList());
    QVERIFY(a->isVisible());
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY2(world.boxes().first().startsWith(QStringLiteral("Dein Plus konnte nicht in die grüne Liste eingetragen werden.")),
             qPrintable(world.boxes().first()));
    // The reason in German; the engine's own text only in the log.
    QVERIFY2(world.boxes().first().contains(QStringLiteral("Eine Regel in der Datenbankdatei")), qPrintable(world.boxes().first()));
    QVERIFY(!world.boxes().first().contains(QStringLiteral("gesperrt")));
    // The failed second append does not undo the first: the game stays in "nopp", and the
    // evaluation label must not claim an entry in the green list.
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 1);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 0);
    QVERIFY(!a->lblEintragung->text().contains(QStringLiteral("grüne Liste eingetragen")));
}

void GreenListScreenTest::entryGreeting_data()
{
    // The rows pin the edges of the greeting. The lowest qualifying score, 60, has its own
    // sentence, 179 is the last score with a text, and 180 switches to the other picture without
    // one. The empty string stands for a hidden label. The plain wording in between is checked
    // with 75 points in qualifyingGameAddsOneRowToEachTable.
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("60") << 60 << "Anna hat über 60 Punkte, sehr gut!" << "kinder.wmf";
    QTest::newRow("179") << 179 << "Super! Anna hat 179 Punkte" << "kinder.wmf";
    QTest::newRow("180") << 180 << QString() << "kindersu.wmf";
}

// Opens the green list directly with a score, so entry mode depends on the points and not on
// having come from Auswert.
void GreenListScreenTest::entryGreeting()
{
    QFETCH(int, punkte);
    TestWorld world(kNow);
    player();
    state().Punkte = qint16(punkte);
    auto* f = dynamic_cast<frmAlle*>(ScreenRegistry::show(QStringLiteral("frmAlle")));
    QVERIFY(f && f->entryMode());
    // A hidden label counts as an empty text, whatever it may still contain; that is what the 180
    // row compares.
    QTEST(f->lblKinder->isVisible() ? f->lblKinder->text() : QString(), "text");
    QTEST(f->imgAuswertung->fileName(), "picture");
    QCOMPARE(background(f->client), QColor(0, 0xC0, 0));
    QCOMPARE(f->windowTitle(), state().Titel);
    // Buttons are searched for by type, so one added later is covered too: in entry mode none may
    // be offered.
    for (QPushButton* b : f->client->findChildren<QPushButton*>()) QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));

    // Without the evaluation screen the entry still stores once and returns to the start screen.
    world.advance(10);
    QVERIFY(!greenList());
    QCOMPARE(rowsIn(QStringLiteral("sieger")), 1);
    QVERIFY(ScreenRegistry::find(QStringLiteral("Begrüßung")));
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Auswert")));
}

// ---- Browse mode --------------------------------------------------------------------------------

void GreenListScreenTest::browseModeCountTexts_data()
{
    // Zero, one and several rows each have their own wording; the number appears only from the
    // third form on.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("heute");
    QTest::newRow("none") << 0 << "Noch keine Eintragung!";
    QTest::newRow("one") << 1 << "Ich habe eine Eintragung gefunden";
    QTest::newRow("twelve") << 12 << "12 Eintragungen";
}

void GreenListScreenTest::browseModeCountTexts()
{
    QFETCH(int, rows);
    QFETCH(QString, heute);
    TestWorld world(kNow);
    // Both names must match from the start. "Ann" and "Be" fit Anna Berg, while Ben Berg fits by
    // last name only and stays out. With 12 rows stored the screen shows 12, although "sieger"
    // holds 13 and "nopp" has another row for Anna.
    player(QStringLiteral("Ann"), QStringLiteral("Be"));  // a prefix: also Anna Berg's rows
    storeMany(rows, 70);
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 99);
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 99);

    frmAlle* f = openBrowsing();
    QVERIFY(f && !f->entryMode());
    QCOMPARE(f->view->lblHeute->text(), heute);
    QCOMPARE(f->view->model->rowCount(), rows);
    QCOMPARE(f->view->rowCount, rows);
    QCOMPARE(f->windowTitle(), state().Titel);
    QCOMPARE(background(f->client), QColor(0, 0xC0, 0));
    QCOMPARE(background(f->FraAuswertung), QColor(0, 0xC0, 0));
    for (QPushButton* b : std::initializer_list<QPushButton*>{f->BtnPlus, f->BtnEnde, f->btnRangliste, f->BtnPersönlichAlle, f->Btn60Punkte})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QVERIFY(!f->BtnSortPersönlich->isVisible());
    QVERIFY(!f->view->lblBild2->isVisible());
    QVERIFY(!f->view->PctBild1->isVisible());
    QVERIFY(!bandsVisible(f));

    world.advance(1000);  // no Plus computation without MitNamen, nothing stored
    QCOMPARE(f->view->lblHeute->text(), heute);
    QCOMPARE(rowsIn(QStringLiteral("sieger")), rows + 1);
    QVERIFY(world.sounds().isEmpty());
}

void GreenListScreenTest::plusComputedOnOpening_data()
{
    // The expected values follow from the total n of earlier and today's rows. Six rows fill a
    // league and each league is 30 points higher, so the threshold is 60 + 30 * (n / 6) in whole
    // numbers and 6 - n % 6 Plus are left. For n = 8 that gives 90 and 4, for n = 41 it gives 240
    // and 1. At 42 the threshold is 270, the top league, and nothing is left to count.
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("today");
    QTest::addColumn<QString>("heute");
    QTest::addColumn<QString>("bild2");
    QTest::addColumn<int>("threshold");
    const QString none = QStringLiteral("Leider hast du heute kein Plus verdient!!");
    QTest::newRow("0") << 0 << 0 << none << "Du kannst in der 60-er Liga noch 6 Plus holen!" << 60;
    QTest::newRow("5") << 5 << 0 << none << "Du kannst in der 60-er Liga noch 1 Plus holen!" << 60;
    QTest::newRow("6") << 6 << 0 << none << "Du kannst in der 90-er Liga noch 6 Plus holen!" << 90;
    QTest::newRow("3 of 8 today") << 5 << 3 << "3 Plus für Anna Berg" << "Du kannst in der 90-er Liga noch 4 Plus holen!" << 90;
    QTest::newRow("41") << 41 << 0 << none << "Du kannst in der 240-er Liga noch 1 Plus holen!" << 240;
    QTest::newRow("42") << 42 << 0 << none << "Du bist in der Superliga!! (270-er Liga)" << 270;
}

void GreenListScreenTest::plusComputedOnOpening()
{
    QFETCH(int, earlier);
    QFETCH(int, today);
    TestWorld world(kNow);
    player();
    storeMany(earlier, 100);
    // These rows start at 09:48 today, ten minutes before kStart. They raise the total like the
    // earlier ones, but they alone make up the number in the "Plus für" text.
    storeMany(today, 100, kStart.addSecs(-600));

    frmAlle* f = openBrowsing(1);
    QVERIFY(f);
    world.advance(10);
    QTEST(f->view->lblHeute->text(), "heute");
    QTEST(f->view->lblBild2->text(), "bild2");
    QTEST(int(state().PunkteFuerPlus), "threshold");
    QCOMPARE(f->view->rowCount, earlier + today);
    QCOMPARE(f->view->model->rowCount(), earlier + today);  // all the player's rows
    QCOMPARE(f->view->sixthHeading(), QStringLiteral("Datum und Uhrzeit"));
    QVERIFY(f->view->lblBild2->isVisible() && f->view->PctBild1->isVisible());
    QCOMPARE(f->view->PctBild1->fileName(), QStringLiteral("Auswert.gif"));
    // The anthem belongs to the top league: it must sound for the row with 42 and be absent from
    // the others.
    QCOMPARE(world.sounds().contains(QStringLiteral("euhymne.wav")), earlier + today >= 42);
    QCOMPARE(world.sounds().first(), QStringLiteral("auswert.wav"));

    // Emptying the records first means that a sound heard in the next second could only come from
    // a second run of the timer.
    world.clearRecords();
    world.advance(1000);  // the timer runs once
    QVERIFY(world.sounds().isEmpty());
}

// The computation can be started by F4, by the menu entry and by the Plus button. All three give
// the same text, but only the button hides the bands. Seven rows fill the first league and one
// place of the next, so five are left in the league of 90.
void GreenListScreenTest::plusButtonAndMenuEntries()
{
    TestWorld world(kNow);
    player();
    storeMany(7, 100);
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    QTest::mouseClick(f->view->lblHeute, Qt::LeftButton);  // the distribution
    QVERIFY(bandsVisible(f));

    QTest::keyClick(f, Qt::Key_F4);  // PLUSBERECHNUNG: the bands stay
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Du kannst in der 90-er Liga noch 5 Plus holen!"));
    QVERIFY(bandsVisible(f));
    // The label is emptied before the next trigger. Otherwise the text of the previous run would
    // satisfy the comparison even if nothing had been computed.
    f->view->lblBild2->clear();
    f->entry(QStringLiteral("MnuPlus1"))->trigger();
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Du kannst in der 90-er Liga noch 5 Plus holen!"));
    QVERIFY(bandsVisible(f));

    f->BtnDBgrid1_Click();  // big form; the Plus computation returns to the small one
    QCOMPARE(f->GroßeListe, 1);
    f->view->lblBild2->clear();
    QTest::keyClick(f, Qt::Key_Return);  // Enter presses the Plus button, which hides the bands
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Du kannst in der 90-er Liga noch 5 Plus holen!"));
    QVERIFY(!bandsVisible(f));
    QCOMPARE(f->GroßeListe, 0);
    QCOMPARE(f->BtnDBgrid1->text(), QStringLiteral("Große Liste"));
}

void GreenListScreenTest::pointsPerBand()
{
    TestWorld world(kNow);
    player();
    // The points sit on the band edges. 60 and 89 fall into the first band; 90, 119 and Annabell's
    // 100 into the second; 269 into the seventh, which starts at 240. 270 and 500 share the open
    // last band. 59 and -5 belong to none, and the rows of Ben and of "nopp" are not counted.
    for (int p : {59, 60, 89, 90, 119, 269, 270, 500, -5})
        store(QStringLiteral("sieger"), QStringLiteral("Anna"), p);
    store(QStringLiteral("sieger"), QStringLiteral("Annabell"), 100, kYesterday, QStringLiteral("Bergmann"));  // a prefix: counted
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 100);
    store(QStringLiteral("nopp"), QStringLiteral("Anna"), 100);
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    // Puts a text into the label so that the two ways into the distribution can be told apart: the
    // click on the league label keeps it, the click on lblHeute empties it.
    f->view->LblNummer->setText(QStringLiteral("Die Nummer 2:"));

    QTest::mouseClick(f->view->distributionLeague[0], Qt::LeftButton);  // the name label "60"
    QCOMPARE(bandCounts(f), QStringList({"2", "3", "0", "0", "0", "0", "1", "2"}));
    QVERIFY(bandsVisible(f));
    QCOMPARE(f->view->LblNummer->text(), QStringLiteral("Die Nummer 2:"));  // only lblHeute empties it
    QCOMPARE(namesInGrid(f).size(), 2);                                     // the grid: rows of 270 and more
    QCOMPARE(f->view->model->rows().first().punkte(), 270);
    QCOMPARE(world.sounds(), QStringList{"auswert.wav"});

    QTest::mouseClick(f->view->lblHeute, Qt::LeftButton);
    QCOMPARE(f->view->LblNummer->text(), QString());
    QCOMPARE(bandCounts(f), QStringList({"2", "3", "0", "0", "0", "0", "1", "2"}));

    // The other labels start nothing; a pick in the grid clears and hides the bands.
    f->view->distributionValue[3]->clear();
    QTest::mouseClick(f->view->distributionValue[1], Qt::LeftButton);
    QCOMPARE(f->view->distributionValue[3]->text(), QString());
    clickRow(f, 0);
    QVERIFY(!bandsVisible(f));
    QCOMPARE(bandCounts(f), QStringList(8, QString()));
}

// ---- The buttons --------------------------------------------------------------------------------

void GreenListScreenTest::everyButtonListsGreenListRowsOnly_data()
{
    QTest::addColumn<QString>("button");
    // Each name is both the label of the data row and the object name searched for. It is read as
    // UTF-8 because BtnPersönlichAlle contains an umlaut.
    for (const char* b : {"BtnNormal", "BtnSortDatum", "BtnSortKlasse", "BtnSortName", "Btn60Punkte", "btnRangliste",
                          "BtnKlassenrangliste", "BtnAlleKlasse", "BtnMeinRang", "BtnTagessieger", "BtnAlleKlasseHeute",
                          "BtnPersönlichAlle", "BtnPlus"})
        QTest::newRow(b) << QString::fromUtf8(b);
}

void GreenListScreenTest::everyButtonListsGreenListRowsOnly()
{
    QFETCH(QString, button);
    TestWorld world(kNow);
    player();
    state().Liste = QStringLiteral("nopp");  // whatever Liste names, the green list is read
    // The "nopp" rows give themselves away twice, by at least 300 points and partly by the name
    // Modus, while the green-list rows stay at 90 or below. The rows are dated today, so the day
    // lists have something to show as well.
    for (int i = 0; i < 4; ++i) {
        store(QStringLiteral("sieger"), QStringLiteral("Anna"), 70 + i, kStart.addSecs(-60 * i));
        store(QStringLiteral("nopp"), QStringLiteral("Anna"), 300 + i, kStart.addSecs(-30 * i));
        store(QStringLiteral("nopp"), QStringLiteral("Modus"), 300 + i, kStart.addSecs(-30 * i));
    }
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 90, kStart, QStringLiteral("Kurz"));
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    auto* b = f->client->findChild<QPushButton*>(button);
    QVERIFY(b && b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    // Lets a view with a timer finish, such as the winners board that covers the grid for one
    // second, before the list is examined.
    world.advance(1000);
    // Without this check an empty list would pass, since the loop below would have nothing to
    // test.
    QVERIFY2(f->view->model->rowCount() > 0, "the list shows rows");
    for (const ListRow& r : f->view->model->rows()) {
        QVERIFY2(r.vorname() != QLatin1String("Modus"), qPrintable(button));
        QVERIFY2(r.punkte() < 300, qPrintable(button));
    }
    QVERIFY(world.boxes().isEmpty());
}

// One screen goes through the views in turn, so each step starts from the labels the previous one
// left. Some checks depend on that, such as the "4" that remains after sorting by name.
void GreenListScreenTest::buttonViews()
{
    TestWorld world(kNow);
    player();
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 70, kYesterday);
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 100, kStart.addSecs(-300));
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 120, kStart.addSecs(-200), QStringLiteral("Zorn"), QStringLiteral("6b"));
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 90, kStart.addSecs(-100), QStringLiteral("Kurz"), QStringLiteral("5b"));
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    ListView& v = *f->view;

    QTest::mouseClick(f->BtnNormal, Qt::LeftButton);
    // The number counts rows: three players hold four of them.
    QCOMPARE(v.lblHeute->text(), QStringLiteral("4"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Es haben schon 4 Schüler gespielt!!"));
    QVERIFY(v.lblBild2->isVisible());

    QTest::mouseClick(f->BtnSortName, Qt::LeftButton);
    QCOMPARE(namesInGrid(f), QStringList({"Anna Berg", "Anna Berg", "Ben Kurz", "Cara Zorn"}));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("4"));  // the sorted lists count nothing

    QTest::mouseClick(f->BtnSortKlasse, Qt::LeftButton);
    QCOMPARE(namesInGrid(f).last(), QStringLiteral("Cara Zorn"));
    QVERIFY(!v.lblBild2->isVisible());

    QTest::mouseClick(f->btnRangliste, Qt::LeftButton);
    // One row per player, ordered by the best result: 120, 100, 90. Anna's average of (70 + 100) /
    // 2 = 85 is shown in the date column but does not decide the order, or she would stand behind
    // Ben with 90.
    QCOMPARE(namesInGrid(f), QStringList({"Cara Zorn", "Anna Berg", "Ben Kurz"}));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("3"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Die Liste der besten Kopfrechner"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Weißt du, welchen Platz Anna hat?"));
    QVERIFY(v.lblBild2->isVisible() && v.PctBild1->isVisible());  // this screen shows the pictures with the question
    QCOMPARE(v.placeMark, 1);
    QCOMPARE(v.model->rows().at(1).text(ResultColumn::Datum), QStringLiteral("85"));  // the average

    // "Klassenrangliste" and F7 give the same list: the players of class 5 (prefix).
    state().Klasse = QStringLiteral("5");
    v.lblKlasse->setText(QStringLiteral("5"));
    QTest::mouseClick(f->BtnKlassenrangliste, Qt::LeftButton);
    const QStringList byButton = namesInGrid(f);
    QCOMPARE(byButton, QStringList({"Anna Berg", "Ben Kurz"}));
    QCOMPARE(v.gridCaption(), QStringLiteral("Alle Schüler meiner Klasse"));
    QVERIFY(!v.lblBild2->isVisible());
    QTest::keyClick(f, Qt::Key_F7);
    QCOMPARE(namesInGrid(f), byButton);

    // A marker text and visible pictures are set by hand, so the next click has something to hide.
    // The text must survive, which shows that the label is hidden and not emptied.
    v.lblBild2->setText(QStringLiteral("bleibt"));
    v.setPicturesVisible(true);
    QTest::mouseClick(f->BtnAlleKlasse, Qt::LeftButton);
    // Unlike the class ranking, this list keeps each game: 100, 90 and 70 points, so Anna appears
    // twice.
    QCOMPARE(namesInGrid(f), QStringList({"Anna Berg", "Ben Kurz", "Anna Berg"}));  // best first
    QVERIFY(!v.lblBild2->isVisible() && !v.PctBild1->isVisible());
    QCOMPARE(v.lblBild2->text(), QStringLiteral("bleibt"));

    QTest::mouseClick(f->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(namesInGrid(f), QStringList({"Anna Berg", "Anna Berg"}));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("2"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Du hast schon 2 mal gespielt!"));
    QCOMPARE(v.placeMark, 0);
}

void GreenListScreenTest::placeOfThePlayer()
{
    TestWorld world(kNow);
    player();
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 100, kYesterday, QStringLiteral("Zorn"));
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 90);
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 90, kYesterday, QStringLiteral("Kurz"));
    store(QStringLiteral("sieger"), QStringLiteral("Dora"), 80, kYesterday, QStringLiteral("Ast"));
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    QTest::mouseClick(f->BtnMeinRang, Qt::LeftButton);
    // The place is the number of players whose best is at least as good as Anna's 90: Cara with
    // 100, Anna herself and Ben with 90 make 3. Dora's 80 is left out, which is why rowCount is 3
    // as well.
    QCOMPARE(f->view->LblNummer->text(), QStringLiteral("Die Nummer 3:"));  // equal bests share the place
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("Anna Berg, 5a"));
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Anna ist auf Platz 3"));
    QCOMPARE(world.sounds(), QStringList{"trommel1.wav"});
    QCOMPARE(f->view->rowCount, 3);
    QCOMPARE(f->view->placeMark, 1);
    QVERIFY(!f->view->lblBild2->isVisible());

    // A player without a green-list row: "geht nicht!", no place, no drum roll.
    world.clearRecords();
    // Only the label is changed, so the button takes the name from there and the state still says
    // Anna. The refused request also leaves the earlier place text standing.
    f->view->lblVorname->setText(QStringLiteral("Zora"));
    QTest::mouseClick(f->BtnMeinRang, Qt::LeftButton);
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("geht nicht!"));
    QCOMPARE(f->view->LblNummer->text(), QStringLiteral("Die Nummer 3:"));
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(state().Vorname, QStringLiteral("Anna"));
}

void GreenListScreenTest::dayWinnersHighlightAndReset()
{
    TestWorld world(kNow);
    player();
    const QColor orange(0xFF, 0x80, 0x00);
    const QColor green(0, 0xC0, 0);
    // Ben's 200 points would win, but they are from yesterday. Among today's rows Anna leads with
    // 150 against 90, and her class is the same as Cara's, so she wins both the day and the class.
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 150, kStart);
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 200, kYesterday, QStringLiteral("Kurz"));
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 90, kStart, QStringLiteral("Zorn"), QStringLiteral("5a"));
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    ListView& v = *f->view;

    QTest::mouseClick(f->BtnTagessieger, Qt::LeftButton);
    QCOMPARE(namesInGrid(f), QStringList({"Anna Berg", "Cara Zorn"}));  // today's rows, best first
    QCOMPARE(background(f->client), orange);
    QCOMPARE(background(f->FraAuswertung), orange);
    QCOMPARE(v.LblNummer->text(), QStringLiteral("Tagessieger:"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(v.sixthHeading(), QStringLiteral("Datum und Uhrzeit"));
    QCOMPARE(v.placeMark, 1);

    // The second click comes at 3 s and restarts the five seconds. At 7 s the screen is still
    // orange, although the first period would have ended at 5 s; at 8 s, which is 3 + 5, the
    // colours return and lblHeute is emptied.
    world.advance(3000);
    QTest::mouseClick(f->BtnAlleKlasseHeute, Qt::LeftButton);  // again within five seconds: five more from now
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Du bist Klassentagessieger!!"));
    QCOMPARE(v.LblNummer->text(), QString());
    world.advance(4000);
    QCOMPARE(background(f->client), orange);
    world.advance(1000);
    QCOMPARE(background(f->client), green);
    QCOMPARE(background(f->FraAuswertung), green);
    QCOMPARE(v.lblHeute->text(), QString());

    // Another player wins; nobody plays in an empty class.
    v.lblVorname->setText(QStringLiteral("Cara"));
    v.lblName->setText(QStringLiteral("Zorn"));
    QTest::mouseClick(f->BtnTagessieger, Qt::LeftButton);
    QCOMPARE(background(f->client), green);
    QCOMPARE(v.lblHeute->text(), QStringLiteral("2"));
    v.lblKlasse->setText(QStringLiteral("9z"));
    QTest::mouseClick(f->BtnAlleKlasseHeute, Qt::LeftButton);
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Niemand!"));
}

void GreenListScreenTest::winnersBoardForOneSecond()
{
    TestWorld world(kNow);
    player();
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 80);
    // 0 and 1 are the two sides of this list's lower limit: Ben with 0 points is missing, Cara
    // with 1 is included.
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 0, kYesterday, QStringLiteral("Kurz"));
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 1, kYesterday, QStringLiteral("Zorn"));
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    // Brings the bands up first, so that their absence after the next click shows that the winners
    // view hides them.
    QTest::mouseClick(f->view->lblHeute, Qt::LeftButton);
    QTest::mouseClick(f->Btn60Punkte, Qt::LeftButton);
    QCOMPARE(namesInGrid(f), QStringList({"Anna Berg", "Cara Zorn"}));
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Schau, schau, die Winners!!!"));
    QCOMPARE(world.sounds().last(), QStringLiteral("mstart2.wav"));
    QVERIFY(!bandsVisible(f));
    QVERIFY(f->view->PctBild3->isVisible());
    QCOMPARE(f->view->PctBild3->fileName(), QStringLiteral("Tafel.wmf"));
    QVERIFY(!f->view->DBGrid1->isVisible());
    QVERIFY(!f->btnRangliste->isVisible());
    QTest::keyClick(f, Qt::Key_F7);  // a view that wants the hidden grid's focus must not fail
    world.advance(1000);
    QVERIFY(!f->view->PctBild3->isVisible());
    QVERIFY(f->view->DBGrid1->isVisible());
    QVERIFY(f->btnRangliste->isVisible());
}

// ---- Choosing a player --------------------------------------------------------------------------

void GreenListScreenTest::gridPickWithPlaces()
{
    TestWorld world(kNow);
    player();
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 200, kYesterday, QStringLiteral("Zorn"), QStringLiteral("6b"));
    store(QStringLiteral("sieger"), QStringLiteral("Ben"), 150, kYesterday, QStringLiteral("Kurz"), QStringLiteral("5b"));
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 100);
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    ListView& v = *f->view;

    // In the opening list (no places): the first click takes the player and asks again.
    QTest::mouseClick(f->BtnNormal, Qt::LeftButton);
    // In stored order the rows are Cara, Ben, Anna, so index 1 is Ben. The caption "Ben Kurz: 2"
    // further down gives the row counted from one.
    clickRow(f, 1);
    QCOMPARE(state().Vorname, QStringLiteral("Ben"));
    QCOMPARE(v.lblVorname->text(), QStringLiteral("Ben"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Klicke noch einmal auf deinen Namen!"));
    clickRow(f, 1);
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Ben Kurz, 5b"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Ben Kurz, 5b"));
    QCOMPARE(v.LblNummer->text(), QString());
    QCOMPARE(v.gridCaption(), QStringLiteral("Ben Kurz: 2"));

    // After the ranking a confirmed pick of the third row names the place.
    QTest::mouseClick(f->btnRangliste, Qt::LeftButton);
    // The ranking has already shown the pictures. They are hidden here so that only the confirmed
    // pick can bring them back.
    v.setPicturesVisible(false);
    clickRow(f, 2);
    clickRow(f, 2);
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Super, Anna ist schon auf Platz 3 !!!"));
    QVERIFY(v.lblBild2->isVisible() && v.PctBild1->isVisible());
    QCOMPARE(v.LblNummer->text(), QStringLiteral("Die Nummer 3:"));
    QCOMPARE(v.gridCaption(), QStringLiteral("Anna Berg: 3"));
    clickRow(f, 0);  // a third click asks again
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Klicke noch einmal auf deinen Namen!"));

    // The picked player's rows are the next lists' rows.
    QTest::mouseClick(f->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(namesInGrid(f), QStringList{"Cara Zorn"});
}

void GreenListScreenTest::arrowKeys()
{
    TestWorld world(kNow);
    player();
    // Both of Cara's rows are from today and Anna's is from yesterday. That makes "2 Plus" for
    // Cara and none for Anna, and two rows in total keep Cara's threshold at 60.
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 200, kStart, QStringLiteral("Zorn"), QStringLiteral("6b"));
    store(QStringLiteral("sieger"), QStringLiteral("Cara"), 210, kStart.addSecs(5), QStringLiteral("Zorn"), QStringLiteral("6b"));
    store(QStringLiteral("sieger"), QStringLiteral("Anna"), 100);
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    ListView& v = *f->view;
    QTest::mouseClick(f->BtnNormal, Qt::LeftButton);  // stored order: Cara, Cara, Anna
    f->BtnDBgrid1_Click();                            // big form: an arrow key returns to the small one
    v.DBGrid1->setFocus();
    // Starts on the last row, Anna. Up moves to index 1, a row of Cara's, and the later Down
    // returns to Anna. Unlike a mouse pick, an arrow key needs no confirmation.
    v.setCurrentRow(2);
    QTest::keyClick(v.DBGrid1, Qt::Key_Up);
    QCOMPARE(state().Vorname, QStringLiteral("Cara"));
    QCOMPARE(v.lblHeute->text(), QStringLiteral("Cara Zorn, 6b"));
    QCOMPARE(v.lblBild2->text(), QStringLiteral("2 Plus für Cara Zorn"));
    QVERIFY(v.lblBild2->isVisible());
    QCOMPARE(f->GroßeListe, 0);
    QCOMPARE(f->BtnDBgrid1->text(), QStringLiteral("Große Liste"));
    QCOMPARE(v.model->rowCount(), 3);  // the grid keeps its list
    QCOMPARE(int(state().PunkteFuerPlus), 60);

    QTest::keyClick(v.DBGrid1, Qt::Key_Down);
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Leider heute kein Plus!!"));
    QTest::keyClick(v.DBGrid1, Qt::Key_A);  // other keys do nothing
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Leider heute kein Plus!!"));

    // In a ranking: the place, without pictures and without the Plus.
    QTest::mouseClick(f->btnRangliste, Qt::LeftButton);
    v.DBGrid1->setFocus();
    // The ranking has one row per player, Cara before Anna, so one step down from the top reaches
    // place 2.
    QTest::keyClick(v.DBGrid1, Qt::Key_Down);
    QCOMPARE(v.LblNummer->text(), QStringLiteral("Die Nummer 2:"));
    QVERIFY(v.LblNummer->isVisible());
    QVERIFY(!v.lblBild2->isVisible() && !v.PctBild1->isVisible());
    QCOMPARE(state().Vorname, QStringLiteral("Anna"));
}

void GreenListScreenTest::gridSizeToggle()
{
    TestWorld world(kNow);
    player();
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    // Measured before the first toggle, so the last step can check that the small form returns to
    // exactly this height.
    const int small = f->view->DBGrid1->height();
    // The ranking sets placeMark and shows lblBild2; only then does it mean something that the big
    // form resets the one and hides the other. Back in the small form the label holds just the
    // player's first name.
    QTest::mouseClick(f->btnRangliste, Qt::LeftButton);
    QTest::mouseClick(f->BtnDBgrid1, Qt::LeftButton);
    QCOMPARE(f->BtnDBgrid1->text(), QStringLiteral("Kleine Liste"));
    QVERIFY(f->view->DBGrid1->height() > 2 * small);
    QCOMPARE(f->BtnEnde->width(), Ui::twips(5000));
    QVERIFY(!f->view->lblBild2->isVisible());
    QCOMPARE(f->view->placeMark, 0);
    QTest::mouseClick(f->BtnDBgrid1, Qt::LeftButton);
    QCOMPARE(f->view->DBGrid1->height(), small);
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Anna"));
    QVERIFY(f->view->lblBild2->isVisible());
    QCOMPARE(f->BtnEnde->width(), Ui::twips(2532));
}

void GreenListScreenTest::soundMenuAndKeys()
{
    TestWorld world(kNow);
    player();
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    QTest::keyClick(f, Qt::Key_F12);
    QCOMPARE(state().SoundBefehl, QStringLiteral("stop"));
    QVERIFY(SoundPlayer::recorded().last().endsWith(QStringLiteral("|stop")));
    // The number of sound requests is noted after F12 has sent its stop. F11 then changes the
    // state alone, so the number must not grow.
    const int requests = SoundPlayer::recorded().size();
    QTest::keyClick(f, Qt::Key_F11);
    QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    QCOMPARE(SoundPlayer::recorded().size(), requests);  // "Ein" sends nothing

    QTest::keyClick(f, Qt::Key_Escape);  // the way back
    // Leaving is finished by a timer, so the clock has to move before the screen is gone and the
    // start screen can be found.
    world.advance(10);
    QVERIFY(!greenList());
    QVERIFY(ScreenRegistry::find(QStringLiteral("Begrüßung")));
}

// Edition and screen table are switched after the world is set up and before the screen opens,
// because they decide which screen, colours and texts appear. The green list of this edition is in
// "vssieger", so the single row from today must give "1 Plus".
void GreenListScreenTest::primaryEdition()
{
    TestWorld world(kNow);
    setEdition(tiboEdition());
    ScreenRegistry::useTable(tiboScreens());
    player();
    store(QStringLiteral("vssieger"), QStringLiteral("Anna"), 70, kStart);
    frmAlle* f = openBrowsing(1);
    QVERIFY(f);
    world.advance(10);
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("1 Plus für Anna Berg"));
    QCOMPARE(background(f->client), QColor(0x80, 0xFF, 0x80));
    QCOMPARE(f->BtnPlus->text(), QStringLiteral("       P L U S        berechnen  "));
    QCOMPARE(f->BtnEnde->text(), QStringLiteral("Zurück zum Hauptmenü!"));
    QTest::keyClick(f, Qt::Key_Escape);
    // The clock is not moved after Escape here, so the screen may still exist. It is enough that
    // it is already closing.
    QVERIFY(!greenList() || f->isClosing());
}

QTEST_MAIN(GreenListScreenTest)
#include "test_gruene_liste_screen.moc"
