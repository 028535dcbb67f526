// Whole games of Tibo99 from its start screen: the names typed, a mode button (and for a fill-in
// mode a layout button) clicked, the game played through the real quiz screen, handed to Auswert,
// and the row stored in the mode's table of "vsalle.mdb" in the test's folder. Then back to the
// start screen, which kept its names. Real widgets, a real SQLite file, manual time.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "tests/support/fill_in_games.h"
#include "tests/support/game_road.h"
#include "tests/support/tibo_start_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

class TiboModeRoadTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void fromTheModeButtonToTheList_data();
    void fromTheModeButtonToTheList();
    void mixedPracticeTitle_data();
    void mixedPracticeTitle();
};

void TiboModeRoadTest::fromTheModeButtonToTheList_data()
{
    QTest::addColumn<QString>("layoutButton");  // empty: none clicked
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("pointsPerAnswer");
    QTest::newRow("Sorn") << "" << "BtnSorn" << "frmRechnen" << "vssorn" << "Sorn: Lea Wörle 2b" << 2;
    // "3" chooses the second layout; the fill-in screen adds a point per answer when it loads.
    QTest::newRow("Zeb in the second layout") << "BtnEinsetzenAuswahl_1" << "BtnZeb" << "frmEinsetzen2" << "vszeb"
                                              << "Zeb: Lea Wörle 2b" << 3;
}

void TiboModeRoadTest::fromTheModeButtonToTheList()
{
    QFETCH(QString, layoutButton);
    QFETCH(QString, modeButton);
    QFETCH(QString, screen);
    QFETCH(QString, liste);
    QFETCH(QString, titel);
    QFETCH(int, pointsPerAnswer);
    TestWorld world;
    TiboBegrüßung* start = openTiboStart(world, 3000);
    QVERIFY(start);
    setBoxes(start, boxes("Lea", "Wörle", "2b"));
    if (!layoutButton.isEmpty()) QTest::mouseClick(start->findChild<QPushButton*>(layoutButton), Qt::LeftButton);
    QTest::mouseClick(start->findChild<QPushButton*>(modeButton), Qt::LeftButton);

    const QuizDriver quiz(screen);
    QVERIFY(quiz.screen());
    QCOMPARE(visibleScreens(), QStringList{screen});
    QCOMPARE(quiz.screen()->windowTitle(), titel + QStringLiteral(" (Zeit: %1)").arg(state().Spieldauer));
    QApplication::setActiveWindow(quiz.screen());
    world.advance(50);
    const QDateTime started = Clock::now();
    quiz.click(QStringLiteral("BtnStart"));
    const int right = 12;
    for (int i = 0; i < right; ++i) {
        quiz.answer(quiz.expected());
        world.advance(1000);
    }
    quiz.answer(QStringLiteral("x"));
    world.advance((state().Spieldauer - right + 1) * 1000LL);
    quiz.click(QStringLiteral("BtnAuswertung"));

    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a && a->entryMode());
    const int punkte = right * pointsPerAnswer - 1;
    QCOMPARE(int(state().Punkte), punkte);
    QCOMPARE(state().Uebungsart, qint16(0));  // a fill-in game takes the layout back to the first
    world.advance(10);
    QCOMPARE(QFileInfo(ResultDatabase::filePath()).absolutePath(), QDir(world.workDir()).absolutePath());
    QCOMPARE(QFileInfo(ResultDatabase::filePath()).fileName(), QStringLiteral("vsalle.mdb"));
    QCOMPARE(rows(liste), 1);
    QCOMPARE(lastRow(liste),
             QStringLiteral("Lea|Wörle|2b|%1|%2").arg(punkte).arg(started.toString(QStringLiteral("dd.MM.yy HH:mm:ss"))));

    // Back to the start: the names are still there, and the next game starts from them.
    QTest::mouseClick(a->findChild<QPushButton*>(QStringLiteral("BtnEnde")), Qt::LeftButton);
    QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
    QCOMPARE(start->names->txtVorname->text(), QStringLiteral("Lea"));
}

// "Addition und Subtraktion (gemischt)" writes no title of its own: after the fill-in practice
// button the quiz shows the title that button wrote for this child. Where the kept title would be
// empty or left over from before (after "ÜBEN", which writes none) the quiz is titled with the
// range, the operation and this child's names.
void TiboModeRoadTest::mixedPracticeTitle_data()
{
    QTest::addColumn<QString>("before");  // an earlier child's visit to the choosers: its entry button
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    const QString kept = QStringLiteral("Einsetzen: Unbekannter Schüler xy (Zeit: 10)");
    const QString own = QStringLiteral("1 bis 20, Addition und Subtraktion, Unbekannter Schüler (Zeit: 10)");
    QTest::newRow("fill-in practice") << "" << "BtnEinsetzen" << "frmEinsetzen" << kept;
    QTest::newRow("fill-in practice after another child's") << "BtnEinsetzen" << "BtnEinsetzen" << "frmEinsetzen" << kept;
    QTest::newRow("ÜBEN at first start") << "" << "BtnRechnungsart" << "frmRechnen" << own;
    QTest::newRow("ÜBEN after another child's fill-in practice") << "BtnEinsetzen" << "BtnRechnungsart" << "frmRechnen" << own;
    QTest::newRow("ÜBEN after another child's times tables") << "btnMultiplizieren" << "BtnRechnungsart" << "frmRechnen"
                                                             << own;
}

void TiboModeRoadTest::mixedPracticeTitle()
{
    QFETCH(QString, before);
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    TestWorld world;
    TiboBegrüßung* start = openTiboStart(world, 3000);
    QVERIFY(start);
    auto clickOn = [](const QString& on, const QString& name) {
        Screen* s = ScreenRegistry::find(on);
        QPushButton* b = s ? s->findChild<QPushButton*>(name) : nullptr;
        QVERIFY2(b, qPrintable(on + u' ' + name));
        QTest::mouseClick(b, Qt::LeftButton);
    };
    if (!before.isEmpty()) {
        // Another child opens a chooser and goes back without playing: the title stays behind.
        setBoxes(start, boxes("Lea", "Wörle", "2b"));
        clickOn(QStringLiteral("Begrüßung"), before);
        world.advance(10);
        const QString chooser = before == u"btnMultiplizieren" ? QStringLiteral("FrmEinmaleins") : QStringLiteral("FrmRechnungsart");
        clickOn(chooser, QStringLiteral("BtnEnde"));
        QCOMPARE(visibleScreens(), QStringList{"Begrüßung"});
        QVERIFY(state().Titel.contains(QStringLiteral("Lea Wörle")));
    }
    // A new child types only the first name.
    setBoxes(start, boxes("Unbekannter"));
    clickOn(QStringLiteral("Begrüßung"), entry);
    world.advance(10);
    clickOn(QStringLiteral("FrmRechnungsart"), QStringLiteral("btnPlusMinus"));
    clickOn(QStringLiteral("FrmZahlenraum"), QStringLiteral("btn20"));
    QCOMPARE(visibleScreens(), QStringList{screen});
    QCOMPARE(ScreenRegistry::find(screen)->windowTitle(), caption);
}

QTEST_MAIN(TiboModeRoadTest)
#include "test_tibo_mode_road.moc"
