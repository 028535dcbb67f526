// The practice choosers through their real buttons, in both editions: every button writes the
// game and opens its screen (a screen that is not part of the program yet opens nothing and the
// chooser stays), the games that open are played to the evaluation and stored in their list; the
// practice path from the start screen's entries; fill-in captions; the ways back; double clicks.
#include "programs/editions/editions.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "practice/rules/chooser_tables.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/support/chooser_rows.h"
#include "tests/support/click_pointer.h"
#include "tests/support/game_road.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {
void useEdition(TestEdition e)
{
    const bool tibo = e == TestEdition::Tibo99;
    Edition ed = tibo ? tiboEdition() : morlaEdition();
    ed.startScreen = QStringLiteral("Begrüßung");  // every way back ends on the start screen the test opened
    setEdition(ed);
    ScreenRegistry::useTable(tibo ? tiboScreens() : morlaScreens());
}

Screen* openChooser(const QString& chooser)
{
    Screen* s = ScreenRegistry::show(chooser);
    if (s) QApplication::setActiveWindow(s);
    return s;
}

QPushButton* buttonOn(const QString& screen, const QString& name)
{
    Screen* s = ScreenRegistry::find(screen);
    auto* b = s ? s->findChild<QPushButton*>(name) : nullptr;
    if (!b) qWarning("no button %s on %s", qPrintable(name), qPrintable(screen));
    return b;
}

void click(const QString& screen, const QString& name) { QTest::mouseClick(buttonOn(screen, name), Qt::LeftButton); }

// The screens a fill-in layout's load gives one more point per answer.
bool addsAPointOnLoad(const QString& screen)
{
    return screen.startsWith(QLatin1String("frmEinsetzen")) || screen.startsWith(QLatin1String("frmRechnenMinus")) ||
           screen == QLatin1String("Pimsel1") || screen == QLatin1String("PimselMinus1");
}

// The quiz screens this test plays: Start, three right answers, the clock to its end, the
// hand-over to the evaluation, which stores a game that has points.
bool playable(const QString& screen)
{
    return screen == QLatin1String("frmRechnen") || screen == QLatin1String("frmDezimalen") ||
           screen == QLatin1String("Nuxel");
}

void playToTheEvaluation(TestWorld& world, const QString& screen, const QString& liste)
{
    const int stored = rows(liste);
    QuizDriver quiz(screen);
    QVERIFY(quiz.screen());
    world.advance(50);
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 3; ++i)
        if (!quiz.expected().isEmpty()) quiz.answer(quiz.expected());
    world.advance((state().Spieldauer + 1) * 1000LL);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    quiz.click(QStringLiteral("BtnAuswertung"));
    world.advance(10);
    QVERIFY(!quiz.screen());
    QCOMPARE(visibleScreens(), QStringList{"Auswert"});
    world.advance(10);
    QCOMPARE(rows(liste), stored + (state().Punkte != 0 ? 1 : 0));
}
}

class ChooserScreensTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void everyButton_data() { chooserRows(); }
    void everyButton();
    void designIsTheTable_data();
    void designIsTheTable();
    void practicePathFromTheStartScreen();
    void fillInCaptionsLastOneVisit();
    void titleBarCloseIsTheWayBack();
    void doubleAndRapidClicksOpenOneScreen_data();
    void doubleAndRapidClicksOpenOneScreen();
};

void ChooserScreensTest::everyButton()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    QFETCH(QString, button);
    QFETCH(QString, rechenart);
    QFETCH(int, d);
    QFETCH(int, uebungsart);
    QFETCH(QString, screen);
    QFETCH(int, punkteProRechnung);
    QFETCH(QString, liste);
    TestWorld world;
    useEdition(edition);
    // The start screen that opened the practice path waits hidden.
    if (screen == QStringLiteral("Begrüßung")) ScreenRegistry::show(screen)->hideScreen();
    prepareChooserState(rechenart, d, uebungsart);
    QVERIFY(openChooser(chooser));
    click(chooser, button);

    const GameState& s = state();
    QTEST(s.Rechenart, "rechenartAfter");
    QTEST(int(s.Zahlenraum), "zahlenraum");
    QTEST(int(s.Spieldauer), "spieldauer");
    QTEST(s.Liste, "liste");
    QTEST(s.Farbe, "farbe");
    QTEST(s.Titel, "titel");
    const bool opens = ScreenRegistry::has(screen);
    QVERIFY(s.PunkteProRechnung == punkteProRechnung ||
            (opens && addsAPointOnLoad(screen) && s.PunkteProRechnung == punkteProRechnung + 1));

    if (screen.isEmpty() || !opens) {
        // A fill-in layout, or a game whose screen is not part of the program yet: the chooser stays.
        if (!screen.isEmpty()) qInfo("%s still waits for its screen %s", qPrintable(button), qPrintable(screen));
        QCOMPARE(visibleScreens(), QStringList{chooser});
        return;
    }
    QCOMPARE(visibleScreens(), QStringList{screen});
    QVERIFY(!ScreenRegistry::find(chooser));
    if (!playable(screen)) return;
    QCOMPARE(ScreenRegistry::find(screen)->windowTitle(),
             s.Titel + QStringLiteral(" (Zeit: %1)").arg(s.Spieldauer));
    playToTheEvaluation(world, screen, liste);
    QVERIFY(!QTest::currentTestFailed());
}

// The screens show what their tables hold: caption, tool tip, colour and place of every button.
void ChooserScreensTest::designIsTheTable_data()
{
    QTest::addColumn<TestEdition>("edition");
    QTest::addColumn<QString>("chooser");
    for (auto [e, name] : {std::pair{TestEdition::Morla99, "Morla99"}, std::pair{TestEdition::Tibo99, "Tibo99"}})
        for (const QString& chooser : {ChooserScreens::operation, ChooserScreens::range, ChooserScreens::row})
            QTest::addRow("%s %s", name, qPrintable(chooser)) << e << chooser;
}

void ChooserScreensTest::designIsTheTable()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    TestWorld world;
    QVERIFY(givePencilPicture(world));
    useEdition(edition);
    Screen* s = openChooser(chooser);
    QVERIFY(s);
    const ChooserTable& t = chooserTable(edition, chooser);
    QCOMPARE(s->windowTitle(), t.caption);
    QCOMPARE(int(s->findChildren<QPushButton*>().size()), int(t.buttons.size()));
    for (const ChooserButton& row : t.buttons) {
        QPushButton* b = buttonOn(chooser, row.name);
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->text(), row.caption);
        QCOMPARE(b->toolTip(), row.toolTip);
        QCOMPARE(b->palette().color(QPalette::Button), Ui::colour(row.colour));
        QCOMPARE(b->geometry(), Ui::twipsRect(row.place.left, row.place.top, row.place.width, row.place.height));
        if (chooser == ChooserScreens::operation) QVERIFY(showsPencil(b));
        else QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
    }
}

// The road of a practice game in Morla99: the start screen's entries open the choosers with the
// launcher's duration and points, the choosers scale the duration and open the quiz, the game is
// stored in the practice list; the ways back lead to the start screen with the names kept.
void ChooserScreensTest::practicePathFromTheStartScreen()
{
    TestWorld world;
    Begrüßung* start = openStartScreen(world, QStringLiteral("Anna"), QStringLiteral("Berger"), QStringLiteral("4b"));
    QVERIFY(start);

    // "Verschiedene Rechenübungen": multiplication (180 s to 120 s), then 1 to 100.
    launchMode(world, start, QStringLiteral("BtnRechnungsart"));
    QCOMPARE(visibleScreens(), QStringList{ChooserScreens::operation});
    QCOMPARE(int(state().Spieldauer), 180);
    QCOMPARE(int(state().PunkteProRechnung), 2);
    QCOMPARE(int(state().Uebungsart), 0);
    click(ChooserScreens::operation, QStringLiteral("BtnMal"));
    QCOMPARE(visibleScreens(), QStringList{ChooserScreens::range});
    click(ChooserScreens::range, QStringLiteral("btn100"));
    QCOMPARE(visibleScreens(), QStringList{"frmRechnen"});
    QCOMPARE(ScreenRegistry::find(QStringLiteral("frmRechnen"))->windowTitle(),
             QStringLiteral("1 bis 100, Multiplikation, Anna Berger (Zeit: 120)"));
    playToTheEvaluation(world, QStringLiteral("frmRechnen"), QStringLiteral("fortgeschrittene"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(state().Titel, QStringLiteral("1 bis 100, Multiplikation, Anna Berger Auswertung Fortgeschrittene"));
    QCOMPARE(lastRow(QStringLiteral("fortgeschrittene")).section(u'|', 0, 3), QStringLiteral("Anna|Berger|4b|6"));
    click(QStringLiteral("Auswert"), QStringLiteral("BtnEnde"));
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});

    // "Einsetz-Übungen": the chooser opens in fill-in layout 1; its way back ends the fill-in practice.
    launchMode(world, start, QStringLiteral("BtnEinsetzen"));
    QCOMPARE(visibleScreens(), QStringList{ChooserScreens::operation});
    QCOMPARE(int(state().Uebungsart), 1);
    click(ChooserScreens::operation, QStringLiteral("BtnEnde"));
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QCOMPARE(int(state().Uebungsart), 0);
    QCOMPARE(start->names->nameBoxes(), (NameBoxes{"Anna", "Berger", "4b"}));

    // "Einmaleins": the row chooser; the row 7 plays two thirds of the time in the advanced list.
    launchMode(world, start, QStringLiteral("btnMultiplizieren"));
    QCOMPARE(visibleScreens(), QStringList{ChooserScreens::row});
    click(ChooserScreens::row, QStringLiteral("BtnMal7"));
    QCOMPARE(visibleScreens(), QStringList{"frmRechnen"});
    QCOMPARE(ScreenRegistry::find(QStringLiteral("frmRechnen"))->windowTitle(),
             QStringLiteral("Anna Berger Die Siebenerreihe (Zeit: 120)"));
    playToTheEvaluation(world, QStringLiteral("frmRechnen"), QStringLiteral("fortgeschrittene"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(rows(QStringLiteral("fortgeschrittene")), 2);
    click(QStringLiteral("Auswert"), QStringLiteral("BtnEnde"));

    // "PZ special" opens the row chooser with a short game for the short-game names.
    start->names->txtVorname->setText(QStringLiteral("Unbekannte"));
    start->modes->BtnPZspecial->show();
    QTest::mouseClick(start->modes->BtnPZspecial, Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{ChooserScreens::row});
    QCOMPARE(int(state().Spieldauer), 20);
    click(ChooserScreens::row, QStringLiteral("BtnMal2"));
    QCOMPARE(int(state().Spieldauer), 6);
}

// A fill-in button relabels the fill-in buttons until the chooser closes; the next visit shows
// the design again.
void ChooserScreensTest::fillInCaptionsLastOneVisit()
{
    TestWorld world;
    for (TestEdition e : {TestEdition::Morla99, TestEdition::Tibo99}) {
        useEdition(e);
        const bool tibo = e == TestEdition::Tibo99;
        prepareChooserState(QStringLiteral("Plus"), 180, 0);
        QVERIFY(openChooser(ChooserScreens::operation));
        QPushButton* left = buttonOn(ChooserScreens::operation, tibo ? "BtnEinsetzen3" : "BtnEinsetzen2");
        QPushButton* right = buttonOn(ChooserScreens::operation, tibo ? "BtnEinsetzen2" : "BtnEinsetzen3");
        QCOMPARE(left->text(), tibo ? QStringLiteral("Ergänzen/Einsetzen (1)") : QStringLiteral("Ergänzen/Einsetzen (2)"));
        world.clearRecords();
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(visibleScreens(), QStringList{ChooserScreens::operation});
        QCOMPARE(int(state().Uebungsart), tibo ? 2 : 3);
        QCOMPARE(world.sounds(), QStringList{"Silencer.wav"});
        QCOMPARE(left->text() + u' ' + right->text(),
                 tibo ? QStringLiteral("die du üben möchtest! Wähle die Rechnungsart,")
                      : QStringLiteral("Wähle die Rechnungsart, die du üben möchtest!"));
        QCOMPARE(left->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(right->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));

        // The operation goes on to the range chooser in the fill-in layout; its own fill-in buttons
        // ask for the range, and its way back ends the fill-in practice.
        click(ChooserScreens::operation, QStringLiteral("BtnPlus"));
        QCOMPARE(visibleScreens(), QStringList{ChooserScreens::range});
        world.clearRecords();
        click(ChooserScreens::range, QStringLiteral("BtnEinsetzen1"));
        QCOMPARE(int(state().Uebungsart), 1);
        QCOMPARE(world.sounds(), tibo ? QStringList{"Silencer.wav"} : QStringList{});
        QCOMPARE(buttonOn(ChooserScreens::range, QStringLiteral("BtnEinsetzen1"))->text(),
                 tibo ? QStringLiteral("Zahlenraum") : QStringLiteral("Wähle den"));
        click(ChooserScreens::range, QStringLiteral("BtnEnde"));
        QCOMPARE(int(state().Uebungsart), 0);

        QVERIFY(openChooser(ChooserScreens::operation));
        QCOMPARE(buttonOn(ChooserScreens::operation, QStringLiteral("BtnEinsetzen2"))->text(),
                 tibo ? QStringLiteral("Ergänzen/Einsetzen (3)") : QStringLiteral("Ergänzen/Einsetzen (2)"));
        ScreenRegistry::find(ChooserScreens::operation)->closeScreen();
        ScreenRegistry::closeAll();
    }
}

// The window's close button does what "Zurück zum Hauptmenü" does.
void ChooserScreensTest::titleBarCloseIsTheWayBack()
{
    TestWorld world;
    for (const QString& chooser : {ChooserScreens::operation, ChooserScreens::range, ChooserScreens::row}) {
        prepareChooserState(QStringLiteral("Plus"), 180, 2);
        Screen* s = openChooser(chooser);
        QVERIFY(s);
        s->close();
        QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
        QVERIFY(!ScreenRegistry::find(chooser));
        QCOMPARE(int(state().Uebungsart), chooser == ChooserScreens::row ? 2 : 0);
    }
}

// A double click, or two quick clicks, on a button that leaves: one screen opens, and the
// duration is scaled once.
void ChooserScreensTest::doubleAndRapidClicksOpenOneScreen_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("spieldauer");
    QTest::newRow("operation, double") << ChooserScreens::operation << "BtnMal" << true << "FrmZahlenraum" << 120;
    QTest::newRow("operation, rapid") << ChooserScreens::operation << "BtnDiv" << false << "FrmZahlenraum" << 120;
    QTest::newRow("range, double") << ChooserScreens::range << "btn10" << true << "frmRechnen" << 60;
    QTest::newRow("range, rapid") << ChooserScreens::range << "btnDezimalen" << false << "frmDezimalen" << 240;
    QTest::newRow("row, double") << ChooserScreens::row << "BtnMal2" << true << "frmRechnen" << 60;
    QTest::newRow("back, rapid") << ChooserScreens::row << "BtnEnde" << false << "Begrüßung" << 180;
}

void ChooserScreensTest::doubleAndRapidClicksOpenOneScreen()
{
    QFETCH(QString, chooser);
    QFETCH(QString, button);
    QFETCH(bool, doubleClick);
    QFETCH(QString, next);
    TestWorld world;
    prepareChooserState(QStringLiteral("Plus"), 180, 0);
    QVERIFY(openChooser(chooser));
    QPointer<QPushButton> b = buttonOn(chooser, button);
    QVERIFY(b);
    // A double click: press, release, the double-click press and its release.
    QTest::mouseClick(b, Qt::LeftButton);
    if (b && doubleClick) QTest::mouseDClick(b, Qt::LeftButton);
    if (b) QTest::mouseRelease(b, Qt::LeftButton);
    if (b && !doubleClick) QTest::mouseClick(b, Qt::LeftButton);
    world.advance(10);
    QCOMPARE(visibleScreens(), QStringList{next});
    QTEST(int(state().Spieldauer), "spieldauer");
}

QTEST_MAIN(ChooserScreensTest)
#include "test_chooser_screens.moc"
