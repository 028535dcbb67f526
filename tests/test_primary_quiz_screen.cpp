// Tibo99's frmRechnen through its real widgets, on Tibo99's screen table: its tasks as the labels
// show them, the start sound, the tick order, the speed bands, scores far beyond a 16-bit product,
// the grading at time-out with its slides, the hand-over at once with the title extended, and the
// way back without a sound. Beside each of Tibo99's differences the same moment on Morla99's
// frmRechnen, which stays as it was.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "programs/editions/screens/screen_tables.h"
#include "tests/support/primary_quiz_games.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
const QuizDriver quiz(QStringLiteral("frmRechnen"));

QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }
QString colourName(const QColor& c, const QColor& mode)
{
    return c == mode ? QStringLiteral("mode") : c == QColor(Qt::yellow) ? QStringLiteral("yellow") : QStringLiteral("other");
}
QColor colour(const char* text) { return Ui::colour(QString::fromLatin1(text)); }

// The game of a Tibo99 mode button, changed by `adjust` and opened; the evaluation screen is a
// stand-in that records the state it is handed.
void openTiboGame(const QString& spielmodus, const std::function<void(GameState&)>& adjust = {})
{
    useTiboQuizzes();
    ScreenRegistry::standIn(QStringLiteral("Auswert"), [] { return new RecordingStandIn(QStringLiteral("Auswert")); });
    setTiboGame(tiboMode(spielmodus));
    // Runs after setTiboGame, whose values it overwrites, and before open(), because the screen
    // reads the state as it opens: tickOrder sets Spieldauer to 12 here and finds 12 in the title.
    // A call without adjust passes an empty function, which would throw if called.
    if (adjust) adjust(state());
    quiz.open();
}

// The same moment on Morla99's frmRechnen: Morla99's edition and screens, the same game state
// (Tibo99's start values and names).
void openMorlaGame(const QString& spielmodus)
{
    ScreenRegistry::standIn(QStringLiteral("Auswert"), [] { return new RecordingStandIn(QStringLiteral("Auswert")); });
    ScreenRegistry::standIn(edition().startScreen, [] { return new RecordingStandIn(edition().startScreen); });
    // The record of opened screens is shared, so it is emptied before the game;
    // waysOutOfEachEdition counts on exactly one entry afterwards.
    opened().clear();
    setTiboGame(tiboMode(spielmodus));
    quiz.open();
}

void openGame(bool tibo, const QString& spielmodus)
{
    if (tibo) openTiboGame(spielmodus);
    else openMorlaGame(spielmodus);
}

// Ticks the clock down to 0 and puts `punkte` on the score; the next tick is the time-out.
void playToZeroWith(TestWorld& world, int punkte)
{
    // One tick a second: with Spieldauer at 3, 3000 ms bring the clock to 0 and leave the time-out
    // for the fourth tick. The score is written after that, so the ticks on the way down do not
    // see it.
    world.advance(state().Spieldauer * 1000LL);
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("0"));
    state().Punkte = static_cast<qint16>(punkte);
}
}

// Each test builds its own TestWorld and opens a game afresh. Qt Test runs a slot once per row of
// the _data slot with the same name.
class PrimaryQuizScreenTest : public QObject {
    Q_OBJECT
private slots:
    void tasksAsShown_data();
    void tasksAsShown();
    void startSoundOfEachEdition_data();
    void startSoundOfEachEdition();
    void tickOrder();
    void speedBands();
    void scoresBeyondTheSixteenBitProduct();
    void gradingAtTimeOut_data();
    void gradingAtTimeOut();
    void handOverAtOnce_data();
    void handOverAtOnce();
    void waysOutOfEachEdition_data();
    void waysOutOfEachEdition();
    void badInputNeverStopsTheGame();
    void looksThroughAGame();
};

// rndFor(count, low, value) gives the draw that picks value out of count numbers starting at low;
// 0.0 picks the lowest and 0.999 the highest. The operands are drawn x first, then y.
void PrimaryQuizScreenTest::tasksAsShown_data()
{
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QList<double>>("draws");  // the operation (for mixed keys), x, y
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("expected");
    // x = 4 and y = 8 are drawn; the label shows their sum as the minuend, 4 + 8 = 12, so the
    // result is x again and cannot be negative.
    QTest::newRow("subtraction as (x + y) - y") << "Sorn" << "Minus" << 20 << QList<double>{rndFor(10, 1, 4), rndFor(10, 1, 8)}
                                                << "12 - 8 =" << "4";
    // Pelma draws both operands from 5 to 9, so the lowest x and the highest y give 5 + 9 = 14.
    // With the range 1 to 15 that Üben has, the same draws would show 16 - 15.
    QTest::newRow("Pelma narrows subtraction at 30") << "Pelma" << "Minus" << 30 << QList<double>{0.0, 0.999}
                                                     << "14 - 9 =" << "5";
    // The first draw picks the second of four operations, subtraction. For Fenk at 50 the operands
    // run from 5 to 14: x = 14 and y = 5, shown as 14 + 5 = 19 minus 5.
    QTest::newRow("AlleVier draws the operation first") << "Fenk" << "AlleVier" << 50
                                                        << QList<double>{rndFor(4, 1, 2), 0.999, 0.0} << "19 - 5 =" << "14";
    QTest::newRow("division as (x . y) : y") << "Huppa98" << "Division" << 100 << QList<double>{rndFor(9, 2, 10), 0.0}
                                             << "20 : 2 =" << "10";
    QTest::newRow("division at 1000") << "Sorn" << "Division" << 1000 << QList<double>{0.999, 0.999} << "720 : 9 =" << "80";
    QTest::newRow("the large times table, two-digit number first") << "Sorn" << "Mal" << 110 << QList<double>{0.0, 0.999}
                                                                    << "11 . 5 =" << "55";
    QTest::newRow("multiplication at 1000") << "Sorn" << "Mal" << 1000 << QList<double>{0.999, 0.999} << "100 . 10 =" << "1000";
    QTest::newRow("addition at 1000 can be 0 + 0") << "Sorn" << "Plus" << 1000 << QList<double>{0.0, 0.0} << "0 + 0 =" << "0";
    QTest::newRow("subtraction at 1000 in tens") << "Sorn" << "Minus" << 1000 << QList<double>{0.999, 0.0} << "90 - 0 =" << "90";
}

void PrimaryQuizScreenTest::tasksAsShown()
{
    QFETCH(QString, spielmodus);
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QList<double>, draws);
    QFETCH(QString, task);
    QFETCH(QString, expected);
    TestWorld world;
    openTiboGame(spielmodus, [&](GameState& s) {
        s.Rechenart = rechenart;
        s.Zahlenraum = static_cast<qint16>(zahlenraum);
    });
    // The click on Start draws for the sound before it draws the task, so the sound's number has
    // to stand first; without it the task would be made from shifted draws.
    DrawQueue queue;
    queue.push({0.0});  // the start sound
    queue.push(std::vector<double>(draws.begin(), draws.end()));
    quiz.click(QStringLiteral("BtnStart"));
    // An empty queue shows that Start used up the whole script; a number left over would mean a
    // task made from fewer draws than the row lists.
    QVERIFY(queue.empty());
    QCOMPARE(quiz.task(), task);
    QCOMPARE(quiz.expected(), expected);
    // Multiplications appear in LblMal, the rest in LblRechnung. The AlleVier row draws a
    // subtraction, so comparing the key with Mal holds for it too.
    QCOMPARE(quiz.visible(QStringLiteral("LblMal")), rechenart == "Mal");
    QCOMPARE(quiz.visible(QStringLiteral("LblRechnung")), rechenart != "Mal");
    QVERIFY(quiz.answerBox()->text().isEmpty());
    quiz.answer(expected);
    QCOMPARE(state().Punkte, state().PunkteProRechnung);
}

void PrimaryQuizScreenTest::startSoundOfEachEdition_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QStringList>("sounds");
    QTest::newRow("Tibo99, first draw") << true << 1 << QStringList{"mbegrü3.wav"};
    QTest::newRow("Tibo99, second draw") << true << 2 << QStringList{"mstart3.wav"};
    QTest::newRow("Tibo99, third draw") << true << 3 << QStringList{};
    QTest::newRow("Morla99, first draw") << false << 1 << QStringList{"mbegrü4.wav"};
}

void PrimaryQuizScreenTest::startSoundOfEachEdition()
{
    QFETCH(bool, tibo);
    QFETCH(int, draw);
    QFETCH(QStringList, sounds);
    TestWorld world;
    openGame(tibo, QStringLiteral("Sorn"));
    DrawQueue queue;
    queue.push({rndFor(4, 1, draw)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(world.sounds(), sounds);
}

void PrimaryQuizScreenTest::tickOrder()
{
    TestWorld world;
    // Twelve seconds are long enough to pass both changes near the end: the colours at 5 and the
    // start button's text at 1.
    openTiboGame(QStringLiteral("Sorn"), [](GameState& s) { s.Spieldauer = 12; });
    const QString title = quiz.screen()->windowTitle();
    QCOMPARE(title, QStringLiteral("Sorn: Lea Wörle 2b (Zeit: 12)"));
    world.advance(50);  // the greeting
    quiz.click(QStringLiteral("BtnStart"));
    QWidget* client = quiz.control(QStringLiteral("client"));
    auto* start = quiz.control<QPushButton>(QStringLiteral("BtnStart"));
    const QColor mode = Ui::colour(state().Farbe);
    // Each tick: the clock, the start button, the colours of the screen, its answer box and its
    // picture box, the sounds, whether the result is on view.
    QStringList ticks;
    // Twelve ticks run the clock from 11 to 0, the thirteenth is the time-out, and the fourteenth
    // shows that nothing changes after it.
    for (int i = 0; i < 14; ++i) {
        // Cleared before each tick, so that a row holds the sounds of its own tick; otherwise
        // go.wav would reappear in the rows after 4.
        world.clearRecords();
        world.advance(1000);
        const QStringList colours{colourName(background(client), mode),
                                  colourName(quiz.answerBox()->palette().color(QPalette::Base), mode),
                                  colourName(background(quiz.control(QStringLiteral("PctErgebnis"))), mode)};
        ticks << QStringList{quiz.text(QStringLiteral("LblZeit")), start->text(), QString::number(start->font().pointSizeF()),
                             colours.join(u','), world.sounds().join(u','),
                             quiz.visible(QStringLiteral("BtnAuswertung")) ? "result" : ""}
                     .join(u'|');
    }
    const QString greeting = QStringLiteral("|Es geht los, Lea !|14|");
    // Yellow lasts from 5 to 1, and go.wav plays at 4 alone. At 0 the mode colour is back, on the
    // answer box too, which had another colour before the yellow. The result waits for the tick
    // after 0.
    const QStringList expected = {
        "11" + greeting + "mode,other,mode||", "10" + greeting + "mode,other,mode||", "9" + greeting + "mode,other,mode||",
        "8" + greeting + "mode,other,mode||",  "7" + greeting + "mode,other,mode||",  "6" + greeting + "mode,other,mode||",
        "5" + greeting + "yellow,yellow,yellow||", "4" + greeting + "yellow,yellow,yellow|go.wav|",
        "3" + greeting + "yellow,yellow,yellow||", "2" + greeting + "yellow,yellow,yellow||",
        "1|Start|18|yellow,yellow,yellow||",   "0|Start|18|mode,mode,mode||",
        "0|Start|18|mode,mode,mode||result",   "0|Start|18|mode,mode,mode||result",
    };
    QCOMPARE(ticks, expected);
    // The answer box took answers until the time-out tick; the title never changed.
    QVERIFY(!quiz.answerBox()->isEnabled());
    QCOMPARE(quiz.screen()->windowTitle(), title);
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")), QStringLiteral("Lea, die Zeit ist aus, du hast 0 Punkte"));
    // A game without points: every tick hid the speed, the summary shows it.
    QVERIFY(quiz.visible(QStringLiteral("LblRechengeschwindigkeit")));
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QStringLiteral("Rechengeschwindigkeit: Ungefähr 0 Rechnungen pro Minute"));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), Ui::twipsRect(120, 4700, 10000, 400));
}

void PrimaryQuizScreenTest::speedBands()
{
    TestWorld world;
    openTiboGame(QStringLiteral("Sorn"));
    // The speed is Punkte . 60 / PunkteProRechnung / elapsed seconds, so 60 points per answer
    // cancel the 60 seconds of the minute.
    state().PunkteProRechnung = 60;  // the speed is Punkte / elapsed seconds
    quiz.click(QStringLiteral("BtnStart"));
    QWidget* label = quiz.control(QStringLiteral("LblRechengeschwindigkeit"));
    QWidget* bar = quiz.control(QStringLiteral("PctRechengeschwindigkeit"));
    struct Step {
        int speed;
        bool shown;
        const char* text;
        const char* labelColour;
        const char* barColour;
    };
    // The order counts: the row for 20 expects the bar colour that the row for 15 left behind. The
    // null colours of the first row skip the colour checks, since label and bar are hidden at 9.
    const Step steps[] = {
        {9, false, "Rechengeschwindigkeit: Ungefähr 9 Rechnungen pro Minute", nullptr, nullptr},
        {10, true, "Rechengeschwindigkeit: Ungefähr 10 Rechnungen pro Minute", "&HFFFF80", "&HC0FFC0"},
        {15, true, "Rechengeschwindigkeit: Ungefähr 15 Rechnungen pro Minute", "&HFFFF80", "&H80C0FF"},
        {20, true, "Rechengeschwindigkeit: Ungefähr 20 Rechnungen pro Minute", "&HFFFF80", "&H80C0FF"},  // kept
        {25, true, "Super Rechengeschwindigkeit: 25 Rechnungen pro Minute", "&HFF", "&HFF"},
    };
    int elapsed = 0;
    for (const Step& step : steps) {
        quiz.answer(QStringLiteral("x"));  // every answer shows the speed again
        // Scales the score to the time played: 15 is the third step, so 15 . 3 = 45 points, and 45
        // / 3 seconds is 15 again. It is set after the answer, because a wrong answer changes the
        // score itself.
        state().Punkte = static_cast<qint16>(step.speed * ++elapsed);
        world.advance(1000);
        const QString at = QString::number(step.speed);
        QVERIFY2(label->isVisible() == step.shown && bar->isVisible() == step.shown, qPrintable(at));
        QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QString::fromUtf8(step.text));
        // 100 twips for each calculation a minute, so 25 makes a bar of 2500 twips. The width is
        // checked for the hidden bar as well.
        QCOMPARE(bar->width(), Ui::twips(100 * step.speed));
        if (!step.labelColour) continue;
        QCOMPARE(background(label), colour(step.labelColour));
        QCOMPARE(background(bar), colour(step.barColour));
        QCOMPARE(bar->height(), Ui::twips(200));
    }
    // A negative score: the warning, a bar 100 twips wide.
    quiz.answer(QStringLiteral("x"));
    // Below zero the text no longer carries a speed, and the bar does not take its width from the
    // speed, which would be negative.
    state().Punkte = -1;
    world.advance(1000);
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QStringLiteral("Nicht herumblödeln, du bist bereits im Minusbereich!!"));
    QCOMPARE(bar->width(), Ui::twips(100));
}

void PrimaryQuizScreenTest::scoresBeyondTheSixteenBitProduct()
{
    TestWorld world;
    openTiboGame(QStringLiteral("Sorn"));
    state().PunkteProRechnung = 1;
    quiz.click(QStringLiteral("BtnStart"));
    // 600 x 60 does not fit 16 bits: the speed is worked out wide.
    state().Punkte = 600;
    world.advance(1000);
    // 600 . 60 / 1 point / 1 second = 36000, past the 32767 of a qint16.
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QStringLiteral("Super Rechengeschwindigkeit: 36000 Rechnungen pro Minute"));
    // No points per answer: no speed for the tick; the game goes on.
    state().PunkteProRechnung = 0;
    quiz.answer(QStringLiteral("x"));
    world.advance(1000);
    // Zero points per answer would be a divisor of zero. The clock still moves from 179 to 178,
    // and the text stays that of the tick before.
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("178"));
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QStringLiteral("Super Rechengeschwindigkeit: 36000 Rechnungen pro Minute"));
    // Back to one point for the remaining ticks; 177 of them take the clock from 178 to 1, where
    // the score is raised to the largest qint16.
    state().PunkteProRechnung = 1;
    world.advance(177000);
    state().Punkte = 32767;
    world.clearRecords();
    world.advance(2000);  // 0, then the time-out
    QCOMPARE(world.sounds(), QStringList{"euhymne.wav"});
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar1")), QStringLiteral("Lea, du bist super! 32767 Punkte!!!!"));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerPunkte")), QStringLiteral("32767"));
}

// Many rows stand in pairs on either side of a limit: 60 and 61 points at 10, 59 and 60 at 20,
// then 159 and 160, 269 and 270, where the Zahlenraum changes as well. Moving a limit by one point
// breaks one of the pair.
void PrimaryQuizScreenTest::gradingAtTimeOut_data()
{
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("headline");  // "" for the time-out line
    QTest::addColumn<QString>("comment");   // LblKommentar1 after the slides, as letters
    QTest::addColumn<bool>("faces");        // in the smiley font
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QPoint>("slidTo");  // twips; (-1, -1) for no slide
    // A marker that no row uses as a target; gradingAtTimeOut then expects the label where it
    // stood before the time-out.
    const QPoint stays(-1, -1);
    const QString tooEasy = QStringLiteral("Ich glaube, dieses Spiel ist zu leicht für dich:");
    QTest::newRow("10, 0 points: nothing") << 10 << 0 << "" << "" << true << QStringList{} << stays;
    QTest::newRow("10, 60 points: sixty faces") << 10 << 60 << "" << smileyRow(60) << true << QStringList{} << stays;
    QTest::newRow("10, 61 points: the big face, then the hint")
        << 10 << 61 << "" << "Suche dir eine schwierigere Spielstufe!!" << false << QStringList{"Cheer2.wav"} << QPoint(0, 3000);
    // The text stands in the smiley font even though it is a sentence, so faces is true and the
    // test runs it through symbolText before comparing.
    QTest::newRow("20, -5 points: the note in faces' font") << 20 << -5 << "" << "Der Zahlenraum ist größer als 10!" << true
                                                           << QStringList{} << stays;
    QTest::newRow("20, 59 points: faces") << 20 << 59 << "" << smileyRow(59) << true << QStringList{} << stays;
    QTest::newRow("20, 60 points: the band's comment") << 20 << 60 << "" << defaultKommentar(8) << false << QStringList{} << stays;
    QTest::newRow("50, 159 points: the band's comment") << 50 << 159 << "" << defaultKommentar(17) << false << QStringList{}
                                                        << stays;
    QTest::newRow("30, 160 points: too easy, no Plus asked for")
        << 30 << 160 << tooEasy << "Lea, du bist super! 160 Punkte!!!!" << false << QStringList{"Cheer2.wav"} << QPoint(100, 3000);
    QTest::newRow("1000, 269 points: too easy") << 1000 << 269 << tooEasy << "Lea, du bist super! 269 Punkte!!!!" << false
                                                << QStringList{"Cheer2.wav"} << QPoint(100, 3000);
    QTest::newRow("100, 270 points: a young talent")
        << 100 << 270 << "Du bist ein Nachwuchstalent!!" << "Lea, du bist super! 270 Punkte!!!!" << false
        << QStringList{"euhymne.wav"} << QPoint(100, 3000);
}

void PrimaryQuizScreenTest::gradingAtTimeOut()
{
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(QString, headline);
    QFETCH(QString, comment);
    QFETCH(bool, faces);
    QFETCH(QStringList, sounds);
    QFETCH(QPoint, slidTo);
    TestWorld world;
    openTiboGame(QStringLiteral("Sorn"), [&](GameState& s) {
        s.Zahlenraum = static_cast<qint16>(zahlenraum);
        s.Spieldauer = 3;
        s.PunkteFuerPlus = 270;
    });
    quiz.click(QStringLiteral("BtnStart"));
    playToZeroWith(world, punkte);
    auto* label = quiz.control<QLabel>(QStringLiteral("LblKommentar1"));
    // Taken before the time-out tick, as the slides move the label; the rows without a slide
    // compare with this position.
    const QPoint before = label->pos();
    // Keys pressed while the grading slides wait until it is done, and then change nothing.
    pressKeysDuringTheSlides(quiz);
    world.clearRecords();
    world.advance(1000);
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")),
             headline.isEmpty() ? QStringLiteral("Lea, die Zeit ist aus, du hast %1 Punkte").arg(punkte) : headline);
    QCOMPARE(label->text(), faces ? Ui::symbolText(comment) : comment);
    QCOMPARE(label->property("symbolFont").toBool(), faces);
    QCOMPARE(world.sounds(), sounds);
    QCOMPARE(label->pos(), slidTo == QPoint(-1, -1) ? before : QPoint(Ui::twips(slidTo.x()), Ui::twips(slidTo.y())));
    // Lets key presses that are still waiting arrive. Checked before this, the score could look
    // unchanged even if the keys counted.
    QCoreApplication::processEvents();
    QCOMPARE(int(state().Punkte), punkte);
    QVERIFY(world.boxes().isEmpty());
}

void PrimaryQuizScreenTest::handOverAtOnce_data()
{
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    QTest::newRow("Sorn") << "Sorn" << 20 << "Sorn: Lea Wörle 2b " << "12640511";
    QTest::newRow("Lork") << "Lork" << 10 << "Lork: Lea Wörle 2b " << "&H80C0FF";
    // The title gains a suffix for practice, and its wording and the colour depend on the
    // Zahlenraum: 10 gets the beginners' text, 1000 the advanced one. The other rows keep the
    // plain title with its trailing blank.
    QTest::newRow("practice at 10") << "Üben" << 10 << "Sorn: Lea Wörle 2b (Üben für Anfänger: Auswertung)" << "&H80FFFF";
    QTest::newRow("practice at 1000") << "Üben" << 1000 << "Sorn: Lea Wörle 2b  (Auswertung Fortgeschrittene)" << "&HC0C0FF";
    QTest::newRow("the large times table") << "GroßesEinmaleins" << 200 << "Sorn: Lea Wörle 2b " << "12640511";
}

void PrimaryQuizScreenTest::handOverAtOnce()
{
    QFETCH(QString, spielmodus);
    QFETCH(int, zahlenraum);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    TestWorld world;
    // Only Lork opens through its own mode. The other rows open as Sorn and have their Spielmodus
    // set afterwards, which is why their titles still begin with Sorn.
    openTiboGame(spielmodus == "Lork" ? spielmodus : QStringLiteral("Sorn"), [&](GameState& s) {
        s.Spielmodus = spielmodus;
        s.Rechenart = QStringLiteral("Mal");
        s.Zahlenraum = static_cast<qint16>(zahlenraum);
        s.Spieldauer = 3;
    });
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    // Three ticks to 0 and a fourth for the time-out, after which BtnAuswertung is on view and can
    // be clicked.
    world.advance(4000);
    quiz.click(QStringLiteral("BtnAuswertung"));
    // No banner and no timer: the evaluation opens within the click.
    QVERIFY(!quiz.screen());
    QCOMPARE(opened().size(), size_t(1));
    const Opened& auswert = opened().front();
    QCOMPARE(auswert.screen, QStringLiteral("Auswert"));
    QCOMPARE(auswert.state.Titel, titel);
    QCOMPARE(auswert.state.Farbe, farbe);
    QCOMPARE(auswert.state.Punkte, qint16(2));
    QCOMPARE(auswert.state.Uebungsart, qint16(0));
}

// The word start stands for the edition's start screen, whose name is looked up while the test
// runs; the rows are built before an edition is chosen.
void PrimaryQuizScreenTest::waysOutOfEachEdition_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<bool>("banner");
    QTest::newRow("Tibo99, back") << true << "BtnEnde" << "start" << QStringList{} << false;
    QTest::newRow("Tibo99, title bar") << true << "close" << "start" << QStringList{} << false;
    QTest::newRow("Tibo99, F4 during the game") << true << "MnuAuswertung" << "Auswert" << QStringList{} << false;
    QTest::newRow("Morla99, back") << false << "BtnEnde" << "start" << QStringList{"Jewsharp.wav"} << false;
    // The same menu action as for Tibo99, but here BtnGeduld appears first and the evaluation
    // opens from a timer.
    QTest::newRow("Morla99, F4 during the game") << false << "MnuAuswertung" << "Auswert" << QStringList{} << true;
}

void PrimaryQuizScreenTest::waysOutOfEachEdition()
{
    QFETCH(bool, tibo);
    QFETCH(QString, way);
    QFETCH(QString, to);
    QFETCH(QStringList, sounds);
    QFETCH(bool, banner);
    TestWorld world;
    openGame(tibo, QStringLiteral("Sorn"));
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.advance(1000);
    // Removes the start sound, so that the compare below sees the sounds of leaving alone.
    world.clearRecords();
    if (way == "close") quiz.screen()->close();
    else if (way.startsWith("Mnu")) quiz.trigger(way);
    else quiz.click(way);
    QCOMPARE(world.sounds(), sounds);
    if (banner) {
        // With a banner the screen is still there until 10 ms have passed; without one it has to
        // be gone straight after the action.
        QVERIFY(quiz.visible(QStringLiteral("BtnGeduld")));
        world.advance(10);
    }
    QVERIFY(!quiz.screen());
    QCOMPARE(opened().size(), size_t(1));
    QCOMPARE(opened().front().screen, to == "start" ? edition().startScreen : to);
    QCOMPARE(opened().front().state.Punkte, qint16(2));
}

// The score is followed through the whole slot: three wrong answers make -3, a right one -1, and
// the solution by F1 leaves 0.
void PrimaryQuizScreenTest::badInputNeverStopsTheGame()
{
    TestWorld world;
    openTiboGame(QStringLiteral("Pelma"));
    // Function keys before Start: no solution, no hand-over of a game not played, the sound switch.
    quiz.key(Qt::Key_F1);
    quiz.key(Qt::Key_F12);
    QCOMPARE(state().SoundBefehl, QStringLiteral("stop"));
    quiz.key(Qt::Key_F11);
    QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    QVERIFY(world.boxes().isEmpty());
    quiz.click(QStringLiteral("BtnStart"));
    // Texts without a number, and a number too large to hold, are wrong answers.
    for (const char* typed : {"abc", "-", "1e999"}) quiz.answer(QString::fromLatin1(typed));
    QCOMPARE(state().AnzahlFehler, qint16(3));
    QCOMPARE(world.boxes().size(), 1);  // the third try on one task shows the solution
    // Enter held down on a right answer counts it once.
    QTest::keyClicks(quiz.answerBox(), quiz.expected());
    // The first Return counts the right answer; the four that follow must add neither points nor
    // mistakes, or the score would not be -3 + 2.
    for (int i = 0; i < 5; ++i) QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(-3 + 2));
    // The solution during the game, then the time-out.
    quiz.key(Qt::Key_F1);
    QCOMPARE(world.boxes().size(), 2);
    QCOMPARE(state().Punkte, qint16(0));
    world.advance(241000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
}

void PrimaryQuizScreenTest::looksThroughAGame()
{
    TestWorld world;
    useTiboQuizzes();
    // A long first name and a double surname make the texts wider than the short name of the other
    // tests does.
    setTiboGame(tiboMode(QStringLiteral("Huppa98")), QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"),
                QStringLiteral("4c"));
    Look look;
    quiz.open();
    look.moment(QStringLiteral("tibo-geladen"));
    quiz.click(QStringLiteral("BtnStart"));
    lookThroughAGame(quiz, look, world, QStringLiteral("tibo"), quiz.expected());
    // Another game with the talent's slides.
    quiz.click(QStringLiteral("BtnNeubeginn"));
    quiz.click(QStringLiteral("BtnStart"));
    // 290 lies above the 270 points of the talent row in gradingAtTimeOut_data, so the time-out
    // brings the slides.
    state().Punkte = 290;
    world.advance(241000);
    look.moment(QStringLiteral("tibo-talent"));
}

QTEST_MAIN(PrimaryQuizScreenTest)
#include "test_primary_quiz_screen.moc"
