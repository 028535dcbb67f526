// Tibo99's results through its real screens and a real "vsalle.mdb": the entry step of a finished
// game (the row always stored in the mode's table, the green list "vssieger" only with at most 14
// rows today, a score at the league threshold and a table that is not excluded; the daily limit),
// the green list's greeting and count texts, and its two day-winner views with their highlight.
#include "results/store/result_grid_model.h"
#include "tests/tibo_results_fixture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QtTest>

using namespace TiboResults;

namespace {
frmAlle* openBrowsing()
{
    state().Punkte = 0;
    auto* f = dynamic_cast<frmAlle*>(ScreenRegistry::show(QStringLiteral("frmAlle")));
    if (f && !QTest::qWaitForWindowExposed(f)) return nullptr;
    return f;
}

void run(frmAlle* s, const QString& entry)
{
    QAction* a = s->entry(entry);
    QVERIFY2(a, qPrintable(entry));
    a->trigger();
}

QString gridRows(frmAlle* f)
{
    QStringList out;
    for (const ListRow& r : f->view->model->rows()) out << r.vorname();
    return out.join(u' ');
}
}

class TiboResultsTest : public QObject {
    Q_OBJECT
private slots:
    void entryRule_data();
    void entryRule();
    void qualifyingGameReachesTheGreenList();
    void failedSaveClaimsNothing();
    void entryGreeting_data();
    void entryGreeting();
    void browseCountTexts_data();
    void browseCountTexts();
    void dayWinnerViews_data();
    void dayWinnerViews();
    void classDayWinnersReadTheModeTable();
    void evaluationScreenDifferences();
    void greenListOpenersLeaveFarbe();
};

// The four cases of the entry rule, and the edges of each condition.
void TiboResultsTest::entryRule_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("greenToday");   // the player's green-list rows of today
    QTest::addColumn<int>("greenBefore");  // the player's older green-list rows (the league)
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("limitShown");
    QTest::addColumn<bool>("excluded");  // the table or the score keeps the game off the green list
    const QString tibo = QStringLiteral("vstibo");
    QTest::newRow("range 10 at the threshold") << tibo << 60 << 0 << 0 << true << false << false;
    QTest::newRow("14 today, league 120") << tibo << 120 << 14 << 0 << true << false << false;
    QTest::newRow("one point below") << tibo << 59 << 0 << 0 << false << false << true;
    QTest::newRow("league 90, 89 points") << tibo << 89 << 0 << 6 << false << false << true;
    QTest::newRow("negative") << tibo << -3 << 0 << 0 << false << false << true;
    QTest::newRow("vsanfänger") << QStringLiteral("vsanfänger") << 250 << 0 << 0 << false << false << true;
    QTest::newRow("vspimsel") << QStringLiteral("vspimsel") << 250 << 0 << 0 << false << false << true;
    QTest::newRow("vstassolino is not excluded") << QStringLiteral("vstassolino") << 250 << 0 << 0 << true << false << false;
    QTest::newRow("15 yesterday, league 120") << tibo << 120 << 0 << 15 << true << false << false;
    QTest::newRow("15 today") << tibo << 250 << 15 << 0 << false << true << false;
    QTest::newRow("15 today and below") << tibo << 10 << 15 << 0 << false << true << true;
}

void TiboResultsTest::entryRule()
{
    QFETCH(QString, liste);
    QFETCH(int, punkte);
    QFETCH(int, greenToday);
    QFETCH(int, greenBefore);
    QFETCH(bool, entered);
    QFETCH(bool, limitShown);
    QFETCH(bool, excluded);
    TestWorld world(kNow);
    useTiboResults();
    for (int i = 0; i < greenToday; ++i) store(QStringLiteral("vssieger"), QStringLiteral("Tim"), 100, kStart.addSecs(-60 * (i + 1)));
    for (int i = 0; i < greenBefore; ++i) store(QStringLiteral("vssieger"), QStringLiteral("Tim"), 100, kStart.addDays(-2 - i));
    playedGame(punkte, liste);
    QCOMPARE(QFileInfo(ResultDatabase::filePath()).fileName(), QStringLiteral("vsalle.mdb"));

    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a && QTest::qWaitForWindowExposed(a));
    world.advance(10);  // the entry step

    QCOMPARE(rowsIn(liste), 1);  // stored in every case
    QCOMPARE(a->BtnGenug->isVisible(), limitShown);
    if (limitShown)
        QCOMPARE(a->BtnGenug->text(), QStringLiteral("Tim, ich glaube für heute hast du genug gerechnet! (schon 15 mal!)"));
    QCOMPARE(a->lblEintragung->text(),
             excluded ? QStringLiteral("Deine Daten wurden eingetragen, du kannst jetzt deine persönlichen Leistungen anschauen!")
                      : QStringLiteral("Deine Daten wurden eingetragen! Wenn du ein Plus bekommen möchtest, musst du dich jetzt "
                                       "noch in die GRÜNE Liste eintragen!! (Klicke auf die grüne Schaltfläche!)"));
    QCOMPARE(world.sounds().contains(QStringLiteral("adding1.wav")), entered);
    QCOMPARE(bool(greenList()), entered);
    QCOMPARE(a->isVisible(), !entered);
    // Ready for browsing: the grid holds the player's rows of the mode table, the new one included.
    QCOMPARE(a->view->model->rowCount(), 1);
    QVERIFY(a->view->DBGrid1->isVisibleTo(a) && !a->imgAuswertung->isVisibleTo(a) && !a->lblKinder->isVisibleTo(a));
    QVERIFY(!a->BtnOhneBefehl->isVisibleTo(a) && a->entry(QStringLiteral("MnuGrüneListe"))->isVisible());
    for (QPushButton* b : a->listButtons) QVERIFY2(b->isVisibleTo(a), qPrintable(b->objectName()));
    QCOMPARE(state().PunkteFuerPlus, qint16(60 + 30 * ((greenToday + greenBefore) / 6)));

    world.advance(10);  // the green list stores the game and hands back
    QCOMPARE(rowsIn(QStringLiteral("vssieger")), greenToday + greenBefore + (entered ? 1 : 0));
    QVERIFY(!greenList());
    QVERIFY(a->isVisible());
    QVERIFY(world.boxes().isEmpty());
}

void TiboResultsTest::qualifyingGameReachesTheGreenList()
{
    TestWorld world(kNow);
    useTiboResults();
    playedGame(75);
    ScreenRegistry::show(QStringLiteral("Auswert"));
    world.advance(10);
    frmAlle* f = greenList();
    QVERIFY(f && f->entryMode());
    QCOMPARE(background(f->client), kLightGreen);
    QCOMPARE(f->lblKinder->text(), QStringLiteral("Tim hat 75 Punkte"));
    world.advance(10);
    QCOMPARE(scalar(ResultDatabase::filePath(), QStringLiteral("SELECT Vorname || '|' || Name || '|' || Klasse || '|' || Punkte || '|' || Datum "
                                                               "FROM vssieger"))
                 .toString(),
             QStringLiteral("Tim|Kolb|2a|75|17.12.26 09:58:00"));
    QVERIFY(evaluation()->isVisible());
    QCOMPARE(state().PunkteFuerPlus, qint16(60));
}

// A table that refuses the row: the note does not claim it was stored, and nothing goes on.
void TiboResultsTest::failedSaveClaimsNothing()
{
    TestWorld world(kNow);
    useTiboResults();
    playedGame(200);
    QVERIFY(resultDatabase().open());
    const QString file = ResultDatabase::filePath();
    resultDatabase().close();
    withFile(file, [](QSqlDatabase& db) {
        QSqlQuery(db).exec(QStringLiteral("CREATE TRIGGER gesperrt BEFORE INSERT ON vstibo BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    });
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a);
    world.advance(10);
    QCOMPARE(a->lblEintragung->text(), QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!"));
    QVERIFY(!greenList());
    QVERIFY(a->isVisible());
    QCOMPARE(world.boxes().size(), 1);
    world.advance(100);
    QCOMPARE(rowsIn(QStringLiteral("vssieger")), 0);
}

void TiboResultsTest::entryGreeting_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    const QString kinder = QStringLiteral("kinder.wmf");
    QTest::newRow("-1") << -1 << QStringLiteral("Tim ist heute nicht besonders gut drauf!") << kinder;
    QTest::newRow("19") << 19 << QString() << QStringLiteral("kindersc.wmf");
    QTest::newRow("20") << 20 << QStringLiteral("Tim hat 20 Punkte") << kinder;
    QTest::newRow("65") << 65 << QStringLiteral("Tim hat über 60 Punkte, sehr gut!") << kinder;
    QTest::newRow("109") << 109 << QStringLiteral("Tim hat schon über 100 Punkte!") << kinder;
    QTest::newRow("110") << 110 << QStringLiteral("Super! Tim hat 110 Punkte") << kinder;
    QTest::newRow("179") << 179 << QStringLiteral("Super! Tim hat 179 Punkte") << kinder;
    QTest::newRow("180") << 180 << QString() << QStringLiteral("kindersu.wmf");
}

// The green list's entry mode greets by score (E6) and shows no list (E1, E4, E7).
void TiboResultsTest::entryGreeting()
{
    QFETCH(int, punkte);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    TestWorld world(kNow);
    useTiboResults();
    playedGame(punkte);
    auto* f = dynamic_cast<frmAlle*>(ScreenRegistry::show(QStringLiteral("frmAlle")));
    QVERIFY(f && QTest::qWaitForWindowExposed(f));
    QVERIFY(f->entryMode());
    QCOMPARE(f->lblKinder->isVisible(), !text.isEmpty());
    if (!text.isEmpty()) QCOMPARE(f->lblKinder->text(), text);
    QCOMPARE(f->imgAuswertung->fileName(), picture);
    QVERIFY(!f->FraAuswertung->isVisible());
    QVERIFY(!f->BtnEnde->isVisible());
    QVERIFY(!f->view->DBGrid1->isVisible());
    QCOMPARE(background(f->client), kLightGreen);
    QCOMPARE(f->windowTitle(), state().Titel);
}

void TiboResultsTest::browseCountTexts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QStringLiteral("Noch keine Eintragung!");
    QTest::newRow("one") << 1 << QStringLiteral("Ich habe eine Eintragung gefunden");
    QTest::newRow("two") << 2 << QStringLiteral("2 Eintragungen");
}

void TiboResultsTest::browseCountTexts()
{
    QFETCH(int, rows);
    QFETCH(QString, text);
    TestWorld world(kNow);
    useTiboResults();
    playedGame(0);
    for (int i = 0; i < rows; ++i) store(QStringLiteral("vssieger"), QStringLiteral("Tim"), 70 + i, kStart.addDays(-1 - i));
    store(QStringLiteral("vstibo"), QStringLiteral("Tim"), 70, kStart);  // another table is not counted
    frmAlle* f = openBrowsing();
    QVERIFY(f && !f->entryMode());
    QCOMPARE(f->view->lblHeute->text(), text);
    QCOMPARE(f->view->model->rowCount(), rows);
    QVERIFY(f->BtnPlus->isVisible() && f->BtnEnde->isVisible() && f->view->DBGrid1->isVisible());
    QCOMPARE(background(f->client), kLightGreen);
}

void TiboResultsTest::dayWinnerViews_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("winnerText");
    QTest::addColumn<QString>("winnerNumber");
    QTest::newRow("F6 Tagessieger") << QStringLiteral("MnuTagessieger") << QStringLiteral("Tim Kolb") << QStringLiteral("Tagessieger:");
    QTest::newRow("F5 Klassentagessieger") << QStringLiteral("MnuKlassentagessieger") << QStringLiteral("Du bist Klassentagessieger!!")
                                           << QString();
}

// The player at the top of the day's list: orange for 5 s, and choosing the view again restarts them.
void TiboResultsTest::dayWinnerViews()
{
    QFETCH(QString, entry);
    QFETCH(QString, winnerText);
    QFETCH(QString, winnerNumber);
    TestWorld world(kNow);
    useTiboResults();
    playedGame(0);
    state().Liste = QStringLiteral("vssieger");  // opened from the start screen's green-list menu
    store(QStringLiteral("vssieger"), QStringLiteral("Tim"), 95, kStart);
    store(QStringLiteral("vssieger"), QStringLiteral("Ben"), 80, kStart, QStringLiteral("Ohm"));
    store(QStringLiteral("vssieger"), QStringLiteral("Eva"), 200, kStart.addDays(-1), QStringLiteral("Ohm"));
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    run(f, QStringLiteral("MnuRangliste"));  // a list of places; the winner views are none
    f->BtnEnde->setFocus();
    run(f, entry);
    QCOMPARE(gridRows(f), QStringLiteral("Tim Ben"));
    QCOMPARE(f->view->placeMark, 0);
    QVERIFY(f->view->DBGrid1->hasFocus());  // both views give the grid the focus first
    QCOMPARE(background(f->client), kOrange);
    QCOMPARE(f->view->lblHeute->text(), winnerText);
    QCOMPARE(f->view->LblNummer->text(), winnerNumber);
    world.advance(4000);
    run(f, entry);  // the 5 s start anew
    world.advance(4000);
    QCOMPARE(background(f->client), kOrange);
    world.advance(1000);
    QCOMPARE(background(f->client), kLightGreen);
    QCOMPARE(f->view->lblHeute->text(), QString());
    QCOMPARE(f->view->LblNummer->text(), QString());
}

// Opened from the evaluation after a game, Liste still names the game's table.
void TiboResultsTest::classDayWinnersReadTheModeTable()
{
    TestWorld world(kNow);
    useTiboResults();
    playedGame(0, QStringLiteral("vsfortgeschrittene"));
    store(QStringLiteral("vsfortgeschrittene"), QStringLiteral("Ben"), 120, kStart, QStringLiteral("Ohm"));
    store(QStringLiteral("vssieger"), QStringLiteral("Tim"), 95, kStart);
    frmAlle* f = openBrowsing();
    QVERIFY(f);
    run(f, QStringLiteral("MnuKlassentagessieger"));
    QCOMPARE(gridRows(f), QStringLiteral("Ben"));
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("1"));
    QCOMPARE(background(f->client), kLightGreen);
    run(f, QStringLiteral("MnuTagessieger"));
    QCOMPARE(gridRows(f), QStringLiteral("Tim"));
}

// Auswert's own differences: the menu's caption, fonts, the focus left where it is, the today list.
void TiboResultsTest::evaluationScreenDifferences()
{
    TestWorld world(kNow);
    useTiboResults();
    playedGame(0);
    store(QStringLiteral("vstibo"), QStringLiteral("Tim"), 95, kStart);
    store(QStringLiteral("vstibo"), QStringLiteral("Ben"), 80, kStart, QStringLiteral("Ohm"));
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a && QTest::qWaitForWindowExposed(a));
    QCOMPARE(a->findChild<QMenu*>(QStringLiteral("MnuSiegerlisten"))->title(), QStringLiteral("Die Siegerliste"));
    QCOMPARE(a->BtnKlassenrangliste->font().pointSizeF(), 12.0);
    QCOMPARE(a->btnRangliste->font().pointSizeF(), 10.2);
    QVERIFY(a->BtnNormal->font().bold() && !a->BtnMeinRang->font().bold());
    QCOMPARE(a->btnRangliste->text(), QStringLiteral("Die Rangliste"));

    a->BtnEnde->setFocus();
    QTest::mouseClick(a->btnRangliste, Qt::LeftButton);
    QVERIFY(!a->view->DBGrid1->hasFocus());
    QTest::mouseClick(a->BtnTagessieger, Qt::LeftButton);
    QVERIFY(!a->view->DBGrid1->hasFocus());

    a->view->distributionValue[0]->show();
    a->entry(QStringLiteral("MnuAllesHeute"))->trigger();
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Heute gibt es 2 Eintragungen!"));
    QVERIFY(a->view->distributionValue[0]->isVisible());  // the distribution labels stay

    // The green list keeps the shared form of the same view.
    a->entry(QStringLiteral("MnuGrüneListe"))->trigger();
    frmAlle* f = greenList();
    QVERIFY(f && QTest::qWaitForWindowExposed(f));
    QCOMPARE(f->findChild<QMenu*>(QStringLiteral("MnuSiegerlisten"))->title(), QStringLiteral("Siegerlisten"));
    QCOMPARE(f->BtnKlassenrangliste->font().pointSizeF(), 12.0);  // the same fonts on both screens
    // The evaluation screen's focus left alone does not carry over: here the ranked list and the
    // class day winners give the grid the focus, as in the other edition.
    for (QPushButton* b : {f->btnRangliste, f->BtnAlleKlasseHeute}) {
        f->BtnEnde->setFocus();
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY2(f->view->DBGrid1->hasFocus(), qPrintable(b->objectName()));
    }
}

void TiboResultsTest::greenListOpenersLeaveFarbe()
{
    TestWorld world(kNow);
    useTiboResults();
    playedGame(0);
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a);
    QTest::mouseClick(a->BtnGrüneListe, Qt::LeftButton);
    QCOMPARE(state().Farbe, QStringLiteral("&H80FFFF"));
    QVERIFY(greenList());
}

QTEST_MAIN(TiboResultsTest)
#include "test_tibo_results.moc"
