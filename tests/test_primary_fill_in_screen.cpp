// Tibo99's frmEinsetzen, frmEinsetzen2 and frmEinsetzen3 through their real widgets, on Tibo99's
// screen table: the design and menus that differ from Morla99's, the tasks of Tibo99's generators
// in each layout, the caption at 0, the yellow of the last seconds, the grading, the hand-over at
// once and the way back, both setting Uebungsart to 0 without a sound.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "tests/support/fill_in_games.h"
#include "tests/support/primary_quiz_games.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QtTest>

// Lets QTest keep a layout in a data column, which stores its values by metatype. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FillInLayout)

namespace {
using L = FillInLayout;
// The test of the keys runs over this list. The other tests name their layouts row by row, so a
// new layout needs rows there as well.
constexpr FillInLayout allLayouts[] = {L::frmEinsetzen, L::frmEinsetzen2, L::frmEinsetzen3};

// Reads the Window role. The answer box takes its colour from Base, so the tests read that one
// directly.
QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }

// A game of Tibo99's mode "Rupp" (or `spielmodus`), changed by `adjust`, on the screen of
// `layout`; the greeting has drawn. The evaluation and the start screen are stand-ins.
QuizDriver openTiboFillIn(TestWorld& world, FillInLayout layout, const std::function<void(GameState&)>& adjust = {},
                          const QString& spielmodus = QStringLiteral("Rupp"))
{
    useTiboQuizzes();
    ScreenRegistry::standIn(QStringLiteral("Auswert"), [] { return new RecordingStandIn(QStringLiteral("Auswert")); });
    setTiboGame(tiboMode(spielmodus));
    // Runs after setTiboGame() so that its values win, and before the screen opens so that the
    // screen loads with them. The default is an empty std::function, which would throw if called.
    if (adjust) adjust(state());
    QuizDriver quiz(fillInScreenName(layout));
    quiz.open();
    // Lets the greeting make its draws now, so that draws queued later go to the tasks.
    world.advance(50);
    return quiz;
}
}

// Qt Test calls a slot ending in _data first and then its namesake once for each row, so the two
// names must match, and the type in a QFETCH must match that of its column.
class PrimaryFillInScreenTest : public QObject {
    Q_OBJECT
private slots:
    void designOfEachEdition_data();
    void designOfEachEdition();
    void tasksOfEachLayout_data();
    void tasksOfEachLayout();
    void captionAtZero_data();
    void captionAtZero();
    void lastSecondsTurnYellow_data();
    void lastSecondsTurnYellow();
    void gradedAndHandedOverAtOnce_data();
    void gradedAndHandedOverAtOnce();
    void wayBackWithoutSound_data();
    void wayBackWithoutSound();
    void keysAtEveryMoment_data();
    void keysAtEveryMoment();
    void eachLayoutLooks_data();
    void eachLayoutLooks();
};

void PrimaryFillInScreenTest::designOfEachEdition_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("extras");  // the entries of "Extras"; empty: no such menu
    QTest::addColumn<bool>("banner");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("klasse");
    const QRect frame = Ui::twipsRect(0, 0, 10092, 2292), klasse = Ui::twipsRect(5760, 6960, 1212, 372);
    const QString title = QStringLiteral("Rupp: Lea Wörle 2b (Zeit: 180)");
    // The one row with positions of its own: the frame starts 240 twips further left, and the
    // label for the class sits further right and is narrower.
    QTest::newRow("Tibo99 frmEinsetzen") << true << L::frmEinsetzen << title << QStringList{"MnuRichtig"} << false
                                         << Ui::twipsRect(-240, 0, 10092, 2292) << Ui::twipsRect(6000, 6960, 1080, 372);
    QTest::newRow("Tibo99 frmEinsetzen2") << true << L::frmEinsetzen2 << title << QStringList{"MnuRichtig"} << false << frame << klasse;
    QTest::newRow("Tibo99 frmEinsetzen3") << true << L::frmEinsetzen3 << title << QStringList{"MnuRichtig"} << false << frame << klasse;
    QTest::newRow("Morla99 frmEinsetzen") << false << L::frmEinsetzen << title << QStringList{"MnuAuswertung", "MnuRichtig"}
                                          << true << frame << klasse;
    // The one row with a different caption, which puts "Einsetzen: " in front and the time without
    // brackets, and the one without an Extras menu.
    QTest::newRow("Morla99 frmEinsetzen2") << false << L::frmEinsetzen2 << "Einsetzen: Rupp: Lea Wörle 2b Zeit: 180"
                                           << QStringList{} << true << frame << klasse;
}

void PrimaryFillInScreenTest::designOfEachEdition()
{
    QFETCH(bool, tibo);
    QFETCH(FillInLayout, layout);
    QFETCH(QString, title);
    QFETCH(QStringList, extras);
    QFETCH(bool, banner);
    QFETCH(QRect, frame);
    QFETCH(QRect, klasse);
    TestWorld world;
    // Without this call the edition of a fresh TestWorld stays, which the rows take to be Morla99.
    // The game below is the same for both, so the differences come from the edition.
    // openTiboFillIn() can't serve here, as it switches to Tibo99 every time.
    if (tibo) useTiboQuizzes();
    setTiboGame(tiboMode(QStringLiteral("Rupp")));
    const QuizDriver quiz(fillInScreenName(layout));
    quiz.open();
    QCOMPARE(quiz.screen()->windowTitle(), title);
    QCOMPARE(int(state().PunkteProRechnung), 3);
    QStringList entries;
    // A missing menu leaves the list empty, which is what an empty list in the row stands for. The
    // names are compared in menu order.
    if (auto* menu = quiz.screen()->findChild<QMenu*>(QStringLiteral("MnuExtras")))
        for (QAction* a : menu->actions()) entries << a->objectName();
    QCOMPARE(entries, extras);
    QCOMPARE(quiz.screen()->findChild<QWidget*>(QStringLiteral("BtnGeduld")) != nullptr, banner);
    QCOMPARE(quiz.control(QStringLiteral("fmeNeubeginn"))->geometry(), frame);
    QCOMPARE(quiz.control(QStringLiteral("lblSiegerKlasse"))->geometry(), klasse);
}

// The layout decides what the child fills in: the second number in frmEinsetzen, the second number
// with the result written in front in frmEinsetzen2, the first number in frmEinsetzen3. The draws
// for the numbers are 0.0 or 0.999, so the rows hit the ends of the ranges.
void PrimaryFillInScreenTest::tasksOfEachLayout_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QList<double>>("draws");  // the operation (for mixed keys), x, y
    QTest::addColumn<QString>("line");         // as the child reads it
    QTest::addColumn<QString>("expected");
    QTest::newRow("frmEinsetzen, addition at 1000: 100 to 180") << L::frmEinsetzen << "Plus" << 1000 << QList<double>{0.0, 0.999}
                                                                << "100 + [?] = 280" << "180";
    // Built backwards: 100 is taken away and 10 is the result, so 100 + 10 = 110 is the number to
    // start from and the result can't turn negative.
    QTest::newRow("frmEinsetzen2, subtraction at 1000: 10 to 100") << L::frmEinsetzen2 << "Minus" << 1000
                                                                   << QList<double>{0.999, 0.0} << "10 = 110 - [?]" << "100";
    QTest::newRow("frmEinsetzen3, subtraction at 1000: 50 to 440") << L::frmEinsetzen3 << "Minus" << 1000
                                                                   << QList<double>{0.0, 0.999} << "[?] - 50 = 440" << "490";
    QTest::newRow("frmEinsetzen3, addition at 1000: 100 to 490") << L::frmEinsetzen3 << "Plus" << 1000
                                                                 << QList<double>{0.999, 0.999} << "[?] + 490 = 980" << "490";
    QTest::newRow("frmEinsetzen, the large times table to 200") << L::frmEinsetzen << "Mal" << 200 << QList<double>{0.999, 0.999}
                                                                << "20 . [?] = 200" << "10";
    // The number to be divided is the product of the other two, 20 * 2 = 40, so nothing remains.
    QTest::newRow("frmEinsetzen, division at 1000") << L::frmEinsetzen << "Division" << 1000 << QList<double>{0.0, 0.0}
                                                    << "40 : [?] = 2" << "20";
    QTest::newRow("frmEinsetzen3, division at 1000") << L::frmEinsetzen3 << "Division" << 1000 << QList<double>{0.999, 0.999}
                                                     << "[?] : 100 = 10" << "1000";
    // A mixed key spends its first draw on the operation, here 3 out of 1 to 4 for multiplication;
    // the other two draws make 3 . 3 = 9.
    QTest::newRow("frmEinsetzen2, all four at 10") << L::frmEinsetzen2 << "AlleVier" << 10
                                                   << QList<double>{rndFor(4, 1, 3), 0.999, 0.999} << "9 = 3 . [?]" << "3";
    QTest::newRow("frmEinsetzen3, the range 100 as in Morla99") << L::frmEinsetzen3 << "Minus" << 100 << QList<double>{0.0, 0.999}
                                                                << "[?] - 5 = 54" << "59";
}

void PrimaryFillInScreenTest::tasksOfEachLayout()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QList<double>, draws);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    TestWorld world;
    const QuizDriver quiz = openTiboFillIn(world, layout, [&](GameState& s) {
        s.Rechenart = rechenart;
        s.Zahlenraum = static_cast<qint16>(zahlenraum);
    });
    // Filled after the screen has opened and before Start, so the first value goes to the task and
    // not to the greeting.
    DrawQueue queue;
    queue.push(std::vector<double>(draws.begin(), draws.end()));
    quiz.click(QStringLiteral("BtnStart"));
    // A value left over would mean that the task drew fewer times than the row lists.
    QVERIFY(queue.empty());
    QCOMPARE(taskLineAsRead(quiz), line);
    QCOMPARE(quiz.expected(), expected);
    QVERIFY(taskHolds(quiz));
    quiz.answer(expected);
    QCOMPARE(int(state().Punkte), 3);
}

// The ranges 10, 20, 30, 50, 100 and 200 bring a caption of their own; 110, 1000 and the row at 40
// leave the old one standing.
void PrimaryFillInScreenTest::captionAtZero_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("caption");  // "" keeps the caption of the load
    QTest::newRow("10") << L::frmEinsetzen << "Minus" << 10 << "Zahlenraum von 1 bis 10: Lea Wörle";
    QTest::newRow("20") << L::frmEinsetzen2 << "PlusMinus" << 20 << "Zahlenraum von 1 bis 20: Lea Wörle";
    QTest::newRow("30") << L::frmEinsetzen3 << "AlleVier" << 30 << "Zahlenraum von 1 bis 30: Lea Wörle";
    QTest::newRow("50") << L::frmEinsetzen << "AlleVier" << 50 << "Zahlenraum von 1 bis 50: Lea Wörle";
    QTest::newRow("100") << L::frmEinsetzen2 << "Mal" << 100 << "Zahlenraum von 1 bis 100: Lea Wörle";
    QTest::newRow("200") << L::frmEinsetzen3 << "Mal" << 200 << "Zahlenraum von 1 bis 200: Lea Wörle";
    QTest::newRow("110 keeps it") << L::frmEinsetzen << "Mal" << 110 << "";
    QTest::newRow("1000 keeps it") << L::frmEinsetzen2 << "Plus" << 1000 << "";
    QTest::newRow("a times-table row at 40 keeps it") << L::frmEinsetzen3 << "Einmaleinsreihen" << 40 << "";
}

void PrimaryFillInScreenTest::captionAtZero()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QString, caption);
    TestWorld world;
    const QuizDriver quiz = openTiboFillIn(world, layout, [&](GameState& s) {
        s.Rechenart = rechenart;
        s.Zahlenraum = static_cast<qint16>(zahlenraum);
        s.Einmaleinsreihe = 4;
        // With 5 seconds, one is left after 4000 ms, the next second brings 0 and the one after
        // that the time-out. This keeps the change at 0 apart from the time-out.
        s.Spieldauer = 5;
    });
    // Taken before Start, since the rows with an empty caption expect this very text at 0 and
    // after it.
    const QString atLoad = quiz.screen()->windowTitle();
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.advance(4000);
    QCOMPARE(quiz.screen()->windowTitle(), atLoad);
    world.advance(1000);  // 0
    QCOMPARE(quiz.screen()->windowTitle(), caption.isEmpty() ? atLoad : caption);
    world.advance(1000);  // the time-out
    // The time-out must neither undo nor replace the caption set at 0.
    QCOMPARE(quiz.screen()->windowTitle(), caption.isEmpty() ? atLoad : caption);
}

// The window turns yellow in all three layouts; in frmEinsetzen the answer box and the picture
// turn yellow with it.
void PrimaryFillInScreenTest::lastSecondsTurnYellow_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<bool>("boxesToo");
    QTest::newRow("frmEinsetzen") << L::frmEinsetzen << true;
    QTest::newRow("frmEinsetzen2") << L::frmEinsetzen2 << false;
    QTest::newRow("frmEinsetzen3") << L::frmEinsetzen3 << false;
}

void PrimaryFillInScreenTest::lastSecondsTurnYellow()
{
    QFETCH(FillInLayout, layout);
    QFETCH(bool, boxesToo);
    TestWorld world;
    const QuizDriver quiz = openTiboFillIn(world, layout, [](GameState& s) { s.Spieldauer = 8; });
    quiz.click(QStringLiteral("BtnStart"));
    QWidget* client = quiz.control(QStringLiteral("client"));
    QWidget* picture = quiz.control(QStringLiteral("PctErgebnis"));
    // Read before the last seconds, as this is the colour that has to be back at 0.
    const QColor mode = Ui::colour(state().Farbe);
    // Drops the sounds made so far, so the list checked below must hold go.wav alone. A sound at 5
    // seconds left would show up there too.
    world.clearRecords();
    world.advance(3000);  // 5 left
    QCOMPARE(background(client), QColor(Qt::yellow));
    const QColor boxes = boxesToo ? QColor(Qt::yellow) : mode;
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), boxes);
    QCOMPARE(background(picture), boxes);
    world.advance(1000);  // 4 left
    QCOMPARE(world.sounds(), QStringList{"go.wav"});
    world.advance(4000);  // 0
    // The window, the answer box and the picture are all checked at 0, so a layout that coloured
    // its boxes must reset them as well.
    QCOMPARE(background(client), mode);
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), mode);
    QCOMPARE(background(picture), mode);
}

// The title handed over depends on layout, mode and range and is compared character by character.
// The spaces and brackets differ too: before "(Üben für Anfänger: Auswertung)" frmEinsetzen puts
// one space and frmEinsetzen3 two, and frmEinsetzen2 writes its ending without brackets.
void PrimaryFillInScreenTest::gradedAndHandedOverAtOnce_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("comment");  // after the slides
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    // The mode Rupp: "Rupp: Lea Wörle 2b" and Farben(13).
    const QString t = QStringLiteral("Rupp: Lea Wörle 2b");
    // A mode button's game keeps the colour of its mode. Einsetzen and Üben replace it by range:
    // one colour in the rows at 10, another in those at 100 and 1000.
    QTest::newRow("frmEinsetzen, a mode button, too easy")
        << L::frmEinsetzen << "Rupp" << 20 << 160 << "Lea, du bist super! 160 Punkte!!!!" << t + " " << "12640511";
    QTest::newRow("frmEinsetzen2, Einsetzen at 100") << L::frmEinsetzen2 << "Einsetzen" << 100 << 80 << defaultKommentar(10)
                                                     << t + "  Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("frmEinsetzen3, Einsetzen at 10") << L::frmEinsetzen3 << "Einsetzen" << 10 << 12 << smileyRow(12)
                                                    << t + "  (Üben für Anfänger: Auswertung)" << "&H80FFFF";
    QTest::newRow("frmEinsetzen, Üben at 10") << L::frmEinsetzen << "Üben" << 10 << 61 << "Suche dir eine schwierigere Spielstufe!!"
                                              << t + " (Üben für Anfänger: Auswertung)" << "&H80FFFF";
    QTest::newRow("frmEinsetzen3, Üben at 1000, a young talent") << L::frmEinsetzen3 << "Üben" << 1000 << 300
                                                                 << "Lea, du bist super! 300 Punkte!!!!"
                                                                 << t + "  (Auswertung Fortgeschrittene)" << "&HC0C0FF";
}

void PrimaryFillInScreenTest::gradedAndHandedOverAtOnce()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, spielmodus);
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(QString, comment);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    TestWorld world;
    const QuizDriver quiz = openTiboFillIn(world, layout, [&](GameState& s) {
        // Set here and not through the helper's last argument, so that the game is first set up as
        // Rupp and keeps that title, on which the expected titles are built.
        s.Spielmodus = spielmodus;
        s.Rechenart = QStringLiteral("Plus");
        s.Zahlenraum = static_cast<qint16>(zahlenraum);
        s.Spieldauer = 3;
        // Starts away from 0, so that the 0 checked at the end shows the reset.
        s.Uebungsart = 2;
    });
    quiz.click(QStringLiteral("BtnStart"));
    world.advance(3000);
    // The clock now stands at 0 and the time-out follows with the next second, so these points are
    // the ones graded; after it the comment would already be written. Playing could not reach some
    // of them: 160 is no multiple of the 3 points a task gives.
    state().Punkte = static_cast<qint16>(punkte);
    world.advance(1000);
    const QString shown = quiz.text(QStringLiteral("LblKommentar1"));
    // Rows of faces are shown in a symbol font and their text is converted for it, while praise in
    // words stays as it is. The label's own property tells which of the two applies.
    QCOMPARE(shown, quiz.control(QStringLiteral("LblKommentar1"))->property("symbolFont").toBool() ? Ui::symbolText(comment) : comment);
    world.clearRecords();
    quiz.click(QStringLiteral("BtnAuswertung"));
    QVERIFY(!quiz.screen());  // at once, without a banner or a timer
    QVERIFY(world.sounds().isEmpty());
    // A failed QCOMPARE leaves the test, so front() below is reached with exactly one entry.
    QCOMPARE(opened().size(), size_t(1));
    const Opened& auswert = opened().front();
    QCOMPARE(auswert.screen, QStringLiteral("Auswert"));
    QCOMPARE(auswert.state.Titel, titel);
    QCOMPARE(auswert.state.Farbe, farbe);
    QCOMPARE(int(auswert.state.Punkte), punkte);
    QCOMPARE(auswert.state.Uebungsart, qint16(0));
}

// "BtnEnde" is the name of the control to click, while "Escape" and "close" are words that the
// test handles itself.
void PrimaryFillInScreenTest::wayBackWithoutSound_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("way");
    QTest::newRow("frmEinsetzen, the back button") << L::frmEinsetzen << "BtnEnde";
    QTest::newRow("frmEinsetzen2, Escape") << L::frmEinsetzen2 << "Escape";
    QTest::newRow("frmEinsetzen3, the title bar") << L::frmEinsetzen3 << "close";
}

void PrimaryFillInScreenTest::wayBackWithoutSound()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, way);
    TestWorld world;
    // Starts away from 0, or the reset on the way back could not be seen.
    const QuizDriver quiz = openTiboFillIn(world, layout, [](GameState& s) { s.Uebungsart = 3; });
    QApplication::setActiveWindow(quiz.screen());
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.advance(1000);
    world.clearRecords();
    if (way == "close") quiz.screen()->close();
    else if (way == "Escape") quiz.key(Qt::Key_Escape);
    else quiz.click(way);
    QVERIFY(!quiz.screen());
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(opened().size(), size_t(1));
    QCOMPARE(opened().front().screen, edition().startScreen);
    QCOMPARE(opened().front().state.Uebungsart, qint16(0));
    world.advance(5000);  // the closed screen's clock is gone
    QCOMPARE(opened().size(), size_t(1));
}

void PrimaryFillInScreenTest::keysAtEveryMoment_data()
{
    QTest::addColumn<FillInLayout>("layout");
    // newRow() copies the name, so the temporary text behind qPrintable() may end with the
    // statement.
    for (const L layout : allLayouts) QTest::newRow(qPrintable(fillInScreenName(layout))) << layout;
}

void PrimaryFillInScreenTest::keysAtEveryMoment()
{
    QFETCH(FillInLayout, layout);
    TestWorld world;
    const QuizDriver quiz = openTiboFillIn(world, layout);
    QApplication::setActiveWindow(quiz.screen());
    // Before Start: F1 shows no solution, F4 hands nothing over.
    for (const Qt::Key k : {Qt::Key_F1, Qt::Key_F4}) quiz.key(k);
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(quiz.screen());
    quiz.click(QStringLiteral("BtnStart"));
    // During the game: F1 puts the solution in the box, on all three screens; F4 still nothing.
    quiz.key(Qt::Key_F4);
    QVERIFY(quiz.screen());
    quiz.key(Qt::Key_F1);
    QCOMPARE(world.boxes().size(), 1);
    // Nothing, letters, a decimal comma and a number too large for 64 bits. No result is compared
    // here; the game has to go on to its time-out all the same.
    for (const char* typed : {"", "abc", "3,5", "99999999999999999999"}) quiz.answer(QString::fromLatin1(typed));
    // The 180 seconds of the mode and one more, because the time-out comes a second after 0.
    world.advance(181000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    // After the time-out: no solution; F4 still nothing.
    const auto boxes = world.boxes().size();
    quiz.key(Qt::Key_F1);
    quiz.key(Qt::Key_F4);
    // Measured against the count taken just before the two keys, since boxes from the game are
    // still in the list.
    QCOMPARE(world.boxes().size(), boxes);
    QVERIFY(quiz.screen());
}

void PrimaryFillInScreenTest::eachLayoutLooks_data()
{
    QTest::addColumn<FillInLayout>("layout");
    QTest::addColumn<QString>("spielmodus");
    QTest::newRow("frmEinsetzen") << L::frmEinsetzen << "Fimbo";
    QTest::newRow("frmEinsetzen2") << L::frmEinsetzen2 << "Zeb";
    QTest::newRow("frmEinsetzen3") << L::frmEinsetzen3 << "Nobe";
}

void PrimaryFillInScreenTest::eachLayoutLooks()
{
    QFETCH(FillInLayout, layout);
    QFETCH(QString, spielmodus);
    TestWorld world;
    const QuizDriver quiz = openTiboFillIn(
        world, layout,
        [&](GameState& s) {
            s.Vorname = QStringLiteral("Maximilian");
            s.Familienname = QStringLiteral("Obermüller-Huber");
            s.Klasse = QStringLiteral("4c");
            // setTiboGame() ran before this change, so the title has to be put together again to
            // fit the new name and class.
            s.Titel = tiboMode(spielmodus).titlePrefix + QStringLiteral("Maximilian Obermüller-Huber 4c");
        },
        spielmodus);
    Look look;
    const QString prefix = QStringLiteral("tibo-") + fillInScreenName(layout);
    look.moment(prefix + QStringLiteral("-geladen"), quiz.name());
    quiz.click(QStringLiteral("BtnStart"));
    lookThroughAGame(quiz, look, world, prefix, quiz.expected());
    // Goes back to the start for a second game, which ends with 200 points and so with praise.
    quiz.click(QStringLiteral("BtnNeubeginn"));
    quiz.click(QStringLiteral("BtnStart"));
    state().Punkte = 200;
    // One second past the length of the game, as the time-out follows 0 by a second: 180 would
    // give 181000 ms. LL makes the product 64 bits wide.
    world.advance((state().Spieldauer + 1) * 1000LL);
    look.moment(prefix + QStringLiteral("-lob"), quiz.name());
}

// Supplies main() with a QApplication, which real widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(PrimaryFillInScreenTest)
#include "test_primary_fill_in_screen.moc"
