// Nuxel through its real widgets: the design without thermometer and praise lines, the help
// menu with F1, Kelt98 and the advanced level with results down to -99 and 0, its own count of
// wrong answers beside the untouched AnzahlFehler, its pictures and sounds, a clock without the
// yellow seconds, the hand-over only after the time-out, and a game from the start screen.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QMenu>
#include <QtTest>

namespace {
// One driver serves all the tests. It finds controls by their object names and asks for the screen
// anew, so quiz.screen() is null once the screen has closed.
const QuizDriver quiz(QStringLiteral("Nuxel"));

// The draw that makes the program choose r out of 1 to n: pick(3, 4) leads to the third of four.
double pick(int r, int n) { return rndFor(n, 1, r); }

// The five draws of a task of "Nuxel98" or "Fortgeschritten".
std::vector<double> keltTask(int x, int y, int a, int b, int o)
{
    // The order is the order in which the program draws. x and y run from 15 to 64, a from 5 to
    // 15, b from 4 to 10; o chooses plus, minus, divided or times as 1 to 4. A task uses up all
    // five draws, even those its sign does not need, so none may be left out.
    return {rndFor(50, 15, x), rndFor(50, 15, y), rndFor(11, 5, a), rndFor(7, 4, b), pick(o, 4)};
}

// The state the launcher leaves for Kelt98, or the operation chooser for the advanced level.
void setNuxelGame(bool advanced = false)
{
    // Has to run before quiz.open(), because the screen takes over title and playing time while it
    // loads.
    setPlayer(QStringLiteral("Ida"), QStringLiteral("Ott"), QStringLiteral("1a"));
    GameState& s = state();
    s.Zahlenraum = 130;
    s.Spielmodus = advanced ? QStringLiteral("Üben") : QStringLiteral("Kelt98");
    s.Rechenart = advanced ? QStringLiteral("Fortgeschritten") : QStringLiteral("Nuxel98");
    // The advanced level gives fewer points for an answer but runs a minute longer.
    s.PunkteProRechnung = advanced ? 3 : 4;
    s.Spieldauer = advanced ? 240 : 180;
    s.Liste = advanced ? QStringLiteral("NuxelFortgeschrittene") : QStringLiteral("kelt");
    s.Farbe = advanced ? s.Farben[21] : s.Farben[20];
    s.Titel = advanced ? QStringLiteral("Nuxel 98 für Fortgeschrittene: Ida Ott") : QStringLiteral("Kelt 98: Ida Ott 1a");
}

// Positions are given in twips and converted as the screen converts them. Where only a position is
// compared, width and height are 0 and topLeft() is taken.
QRect twips(int l, int t, int w, int h) { return Ui::twipsRect(l, t, w, h); }
}

// The tests drive the real widgets but not real time: world.advance() moves the clock, a DrawQueue
// fixes the random draws, and sounds and message boxes are recorded. Draws must be queued before
// the click or answer that uses them, in the order of use.
class NuxelScreenTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsNamesAndTheDateToCheck();
    void rightAnswersPicturesAndSounds();
    void ownCountOfWrongAnswers();
    void advancedLevelDownToMinus99AndZero();
    void helpByF1CostsFivePoints();
    void clockWithoutYellowAndWithItsOwnSignal();
    void handOverOnlyAfterTheTimeOut();
    void neubeginnPutsTheCommentBack();
    void soundOffLetsThePlayingSoundEnd();
    void penaltyBelowMinusTen();
    void playsFromTheStartScreenToTheHandOver();
    void wholeGameLooks();
};

void NuxelScreenTest::loadShowsNamesAndTheDateToCheck()
{
    TestWorld world;
    setNuxelGame();
    // A score left over from an earlier game; loading has to set it back to 0.
    state().Punkte = 33;
    DrawQueue draws;
    // Queued before the screen opens, so that the greeting sound checked at the end is a known
    // one.
    draws.push({pick(1, 4)});
    quiz.open();
    QCOMPARE(state().Punkte, qint16(0));
    // The title bar is the title from the state with the playing time added.
    QCOMPARE(quiz.screen()->windowTitle(), QStringLiteral("Kelt 98: Ida Ott 1a (Zeit: 180)"));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerDatum")), QStringLiteral("Datum überprüfen !!"));
    for (const char* shown : {"lblSiegerDatum", "lblSiegerVorname", "lblSiegerFamilienname", "lblSiegerKlasse"})
        QVERIFY2(quiz.visible(QString::fromLatin1(shown)), shown);
    // These controls exist and are merely hidden until the game needs them; the next list names
    // objects that must not exist at all.
    for (const char* hidden : {"lblSiegerPunkte", "LblZahl1", "LblZahl2", "LblMal", "LblRechnung", "BtnMistake", "BtnAuswertung"})
        QVERIFY2(!quiz.visible(QString::fromLatin1(hidden)), hidden);
    for (const char* absent : {"pctPunkte", "lblPunkteanzahl", "LblKommentar3", "lblKommentar4", "LblErgebnis", "MnuExtras",
                               "MnuRichtig", "MnuAuswertung"})
        QVERIFY2(!quiz.screen()->findChild<QObject*>(QString::fromLatin1(absent)), absent);
    QVERIFY(!quiz.control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QAction* help = quiz.control<QAction>(QStringLiteral("MnuHilfeF1"));
    QCOMPARE(help->text(), QStringLiteral("Hilfe"));
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(!help->isEnabled());
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(3720, 5880, 2892, 1092));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->pos(), twips(5865, 1577, 0, 0).topLeft());
    QCOMPARE(quiz.picture(), QStringLiteral("Begr1a.gif"));
    // This interval is how long the picture for a right or wrong answer stays, half a second.
    QCOMPARE(quiz.screen()->timer(QStringLiteral("TmrErgebnis"))->interval(), 500);
    world.advance(50);
    QCOMPARE(world.sounds(), QStringList{"mbegrü4.wav"});
}

void NuxelScreenTest::rightAnswersPicturesAndSounds()
{
    TestWorld world;
    setNuxelGame();
    state().Vorname = QStringLiteral("Morlinde");
    quiz.open();
    world.advance(50);
    // Drops the greeting, so that the next list of sounds begins with the start sound.
    world.clearRecords();
    DrawQueue draws;
    // Start draws the start sound first, one of four, and then the five numbers of the task.
    draws.push({pick(2, 4)});
    draws.push(keltTask(23, 41, 7, 9, 2));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(world.sounds(), QStringList{"Start1.wav"});
    QCOMPARE(quiz.picture(), QStringLiteral("eingabe4.gif"));
    // A minus task is built backwards from its answer: 23 + 41 = 64 is shown as 64 - 41, so the
    // answer is x and cannot be negative.
    QCOMPARE(quiz.task(), QStringLiteral("64 - 41 ="));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(3720, 5880, 2892, 1092));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerDatum")), QStringLiteral("17.12.2026 10:00:00"));
    QVERIFY(quiz.visible(QStringLiteral("lblSiegerDatum")));
    // A right answer brings the next task at once, so its draws are queued beforehand. No draw for
    // a sound goes before them, because this answer plays none.
    draws.push(keltTask(15, 15, 7, 9, 4));
    quiz.answer(QStringLiteral("23"));
    QCOMPARE(state().Punkte, qint16(4));
    QCOMPARE(world.sounds().size(), 1);  // 4 points play nothing
    QCOMPARE(quiz.picture(), QStringLiteral("gut.bmp"));
    // Only a and b matter for a times task; the two 15s are drawn and not shown.
    QCOMPARE(quiz.task(), QStringLiteral("7 . 9 ="));
    QVERIFY(quiz.visible(QStringLiteral("LblMal")));
    world.advance(500);
    QVERIFY(!quiz.visible(QStringLiteral("PctErgebnis")));
    // 196 + 4: the big praise sound, and the start button praises Morlinde until the next tick.
    state().Punkte = 196;
    quiz.answer(QStringLiteral("63"));
    QCOMPARE(world.sounds().last(), QStringLiteral("Yahooc.wav"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Morla, du bist super!!"));
    // The praise on the button lasts until the next second of the clock, then the usual text
    // returns with the full name.
    world.advance(1000);
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Es geht los, Morlinde !"));
}

void NuxelScreenTest::ownCountOfWrongAnswers()
{
    TestWorld world;
    setNuxelGame();
    state().Spieldauer = 10;
    state().AnzahlFehler = 7;  // the count of another quiz: Nuxel leaves it alone
    quiz.open();
    world.advance(50);
    DrawQueue draws;
    draws.push({pick(4, 4)});
    draws.push(keltTask(23, 41, 7, 9, 1));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.task(), QStringLiteral("23 + 41 ="));
    world.clearRecords();
    // A wrong answer draws one of four sounds; the second is "ohno.wav".
    draws.push({pick(2, 4)});
    quiz.answer(QStringLiteral("63"));
    // A wrong answer costs one point, and the score may go below 0.
    QCOMPARE(state().Punkte, qint16(-1));
    QCOMPARE(quiz.picture(), QStringLiteral("schlecht.bmp"));
    QCOMPARE(world.sounds(), QStringList{"ohno.wav"});
    draws.push({pick(4, 4)});
    // Text without a number counts as a wrong answer like any other, the second for this task.
    quiz.answer(QStringLiteral("x"));
    // The third wrong answer draws out of eight for the sound that goes with the box. The box
    // gives the solution away, so a new task is drawn straight after it: 5 . 4 = 20 becomes 20 :
    // 4.
    draws.push({pick(3, 8)});
    draws.push(keltTask(30, 30, 5, 4, 3));
    quiz.answer(QStringLiteral("65"));
    QCOMPARE(world.boxes(), QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre 64 gewesen!"});
    QCOMPARE(world.sounds(), (QStringList{"ohno.wav", "Hupe2.wav", "bessie.wav"}));  // the third count plays nothing
    QCOMPARE(quiz.picture(), QStringLiteral("schlecht.bmp"));  // the picture stays after the box
    QCOMPARE(quiz.task(), QStringLiteral("20 : 4 ="));
    QCOMPARE(state().AnzahlFehler, qint16(7));
    // One second more than the playing time of 10, so the time-out has certainly come.
    world.advance(11000);
    quiz.click(QStringLiteral("BtnMistake"));
    // The button shows the count the screen keeps itself, 3, and not the 7 in AnzahlFehler.
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("3 Fehler"));
    QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")), QStringLiteral("Ida, du hast nur 3 Fehler gemacht!"));
    QCOMPARE(state().AnzahlFehler, qint16(7));
}

void NuxelScreenTest::advancedLevelDownToMinus99AndZero()
{
    TestWorld world;
    setNuxelGame(true);
    quiz.open();
    world.advance(50);
    DrawQueue draws;
    // x, y, a, b, o of the advanced ranges: x 30..129, y 30..129.
    draws.push({pick(4, 4), rndFor(100, 30, 30), rndFor(100, 30, 129), 0.0, 0.0, pick(2, 4)});
    quiz.click(QStringLiteral("BtnStart"));
    // The advanced level subtracts y from x as drawn, without adding first as Kelt98 does. The
    // smallest x and the largest y therefore give the lowest result there is, -99.
    QCOMPARE(quiz.task(), QStringLiteral("30 - 129 ="));
    QCOMPARE(quiz.expected(), QStringLiteral("-99"));
    draws.push({pick(1, 4)});
    // The minus sign counts: 99 is wrong and costs a point.
    quiz.answer(QStringLiteral("99"));
    QCOMPARE(state().Punkte, qint16(-1));
    // One draw out of four comes before the five of the task here. a and b are not needed for
    // minus, but their places in the row must be filled. The score goes from -1 to 2, three points
    // up.
    draws.push({pick(1, 4), rndFor(100, 30, 77), rndFor(100, 30, 77), 0.0, 0.0, pick(2, 4)});
    quiz.answer(QStringLiteral("-99"));
    QCOMPARE(state().Punkte, qint16(2));
    QCOMPARE(quiz.task(), QStringLiteral("77 - 77 ="));
    QCOMPARE(quiz.expected(), QStringLiteral("0"));
    draws.push({pick(1, 4)});
    quiz.answer(QStringLiteral("abc"));  // no digit is no answer, not 0
    QCOMPARE(state().Punkte, qint16(1));
    // 0 is a proper answer when it is typed as a digit: 1 + 3 = 4 points.
    quiz.answer(QStringLiteral("0"));
    QCOMPARE(state().Punkte, qint16(4));
}

void NuxelScreenTest::helpByF1CostsFivePoints()
{
    TestWorld world;
    setNuxelGame();
    quiz.open();
    world.advance(50);
    quiz.key(Qt::Key_F1);  // off before Start
    QVERIFY(world.boxes().isEmpty());
    DrawQueue draws;
    draws.push({pick(4, 4)});
    draws.push(keltTask(23, 41, 7, 9, 2));
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(quiz.control<QAction>(QStringLiteral("MnuHilfeF1"))->isEnabled());
    QString timeDuringBox;
    // The responder runs while the box is open. It lets five seconds pass and notes the time
    // shown, which must still be 180.
    MessageBox::setResponder([&](const MessageBox::Request&) {
        world.advance(5000);  // the clock holds while the box is open
        timeDuringBox = quiz.text(QStringLiteral("LblZeit"));
        return MessageBox::Answer::Ok;
    });
    quiz.key(Qt::Key_F1);
    QCOMPARE(world.boxes(), QStringList{"Das Ergebnis ist 23 ! Achtung, jede Hilfe kostet dich 5 Punkte!!!"});
    QCOMPARE(timeDuringBox, QStringLiteral("180"));
    // The charge is taken in full even where it leads below 0: from 0 to -5.
    QCOMPARE(state().Punkte, qint16(-5));
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("-5"));
    quiz.key(Qt::Key_F1);  // a negative score is not charged
    QCOMPARE(state().Punkte, qint16(-5));
    // The second help still opens its box and gives the answer, only without a charge.
    QCOMPARE(world.boxes().size(), 2);
}

void NuxelScreenTest::clockWithoutYellowAndWithItsOwnSignal()
{
    TestWorld world;
    setNuxelGame(true);
    state().Spieldauer = 20;
    quiz.open();
    world.advance(50);
    quiz.click(QStringLiteral("BtnStart"));
    // Four right answers at 3 points make 12, the score the speed and the closing text are worked
    // out from. The tasks are not scripted, so the answers are read from the screen.
    for (int i = 0; i < 4; ++i) quiz.answer(quiz.expected());
    world.clearRecords();
    DrawQueue draws;
    world.advance(1000);
    // 60 / 3 * 12 / 1, worked out from left to right.
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")),
             QStringLiteral("Super Rechengeschwindigkeit: 240 Rechnungen pro Minute"));
    // 15 of the 20 seconds are gone. The background must still have the colour of the game, in
    // these last seconds as well as after the time-out.
    world.advance(14000);  // 5 left
    QCOMPARE(quiz.control(QStringLiteral("client"))->palette().color(QPalette::Window), Ui::colour(state().Farbe));
    // The signal at 4 seconds uses up two draws, and together they lead to "Dampflok.wav".
    draws.push({pick(4, 4), pick(3, 4)});
    world.advance(1000);  // 4 left
    QCOMPARE(world.sounds(), QStringList{"Dampflok.wav"});
    world.advance(5000);  // the time-out
    QCOMPARE(quiz.control(QStringLiteral("client"))->palette().color(QPalette::Window), Ui::colour(state().Farbe));
    // The time-out moves the speed label from its place beside the game, 5865 and 1577, down to
    // the left and leaves it showing.
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->pos(), twips(250, 4250, 0, 0).topLeft());
    QVERIFY(quiz.visible(QStringLiteral("LblRechengeschwindigkeit")));
    QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")),
             QStringLiteral("Klicke auf NEUBEGINN, wenn du dein Ergebnis NICHT eintragen möchtest!"));
    QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnAuswertung"))->text(),
             QStringLiteral("Ich möchte mein Ergebnis in die Liste eintragen!"));
    // Help is off again once the time is up, so no solution can be bought after the game.
    QVERIFY(!quiz.control<QAction>(QStringLiteral("MnuHilfeF1"))->isEnabled());
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")), QStringLiteral("Ida, die Zeit ist aus, du hast 12 Punkte"));
}

void NuxelScreenTest::handOverOnlyAfterTheTimeOut()
{
    TestWorld world;
    setNuxelGame();
    state().Spieldauer = 10;
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    quiz.key(Qt::Key_F4);  // no menu entry hands over
    world.advance(100);
    QVERIFY(quiz.screen());
    QVERIFY(!quiz.visible(QStringLiteral("BtnAuswertung")));
    world.advance(11000);
    quiz.click(QStringLiteral("BtnAuswertung"));
    QVERIFY(quiz.visible(QStringLiteral("BtnGeduld")));
    // The click only shows the waiting button; the screen closes on a timer shortly afterwards.
    world.advance(10);
    QVERIFY(!quiz.screen());
    // The evaluation gets the title from the state with "Auswertung" added, not the title bar with
    // its playing time. Colour and score are handed on unchanged.
    QCOMPARE(state().Titel, QStringLiteral("Kelt 98: Ida Ott 1a Auswertung"));
    QCOMPARE(state().Farbe, state().Farben[20]);
    QCOMPARE(state().Punkte, qint16(4));
}

void NuxelScreenTest::neubeginnPutsTheCommentBack()
{
    TestWorld world;
    setNuxelGame();
    state().Spieldauer = 10;
    // Three answers reach 300 points this way, enough for the rating that moves and enlarges the
    // comment.
    state().PunkteProRechnung = 100;
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 3; ++i) quiz.answer(quiz.expected());
    world.advance(11000);  // 300 points: the rating slides the comment
    QLabel* comment = quiz.control<QLabel>(QStringLiteral("LblKommentar1"));
    QCOMPARE(comment->pos(), twips(100, 3000, 0, 0).topLeft());
    QCOMPARE(comment->font().pointSizeF(), 24.0);
    quiz.click(QStringLiteral("BtnNeubeginn"));
    // Position, size and colour of the comment must all go back, or the next game would start with
    // the look of the last rating.
    QCOMPARE(comment->pos(), twips(250, 2912, 0, 0).topLeft());
    QCOMPARE(comment->font().pointSizeF(), 14.0);
    QCOMPARE(comment->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!quiz.visible(QStringLiteral("LblRechengeschwindigkeit")));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->pos(), twips(5865, 1577, 0, 0).topLeft());
    // Help is on here before Start is clicked, unlike after loading, where it is off until then.
    QVERIFY(quiz.control<QAction>(QStringLiteral("MnuHilfeF1"))->isEnabled());
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(quiz.visible(QStringLiteral("lblSiegerVorname")));
    QVERIFY(quiz.visible(QStringLiteral("LblZeit")));
}

void NuxelScreenTest::soundOffLetsThePlayingSoundEnd()
{
    TestWorld world;
    setNuxelGame();
    quiz.open();
    world.advance(50);
    DrawQueue draws;
    draws.push({pick(1, 4)});
    quiz.click(QStringLiteral("BtnStart"));
    // These records hold the file name and the command, joined by '|', so a stop sent to the
    // player would show up here too.
    SoundPlayer::recorded().clear();
    quiz.key(Qt::Key_F12);
    QCOMPARE(state().SoundBefehl, QStringLiteral("stop"));
    QVERIFY(SoundPlayer::recorded().isEmpty());  // "Zingzing.wav" plays on
    // Empties the queue, so that the next draw is the one for the sound of the wrong answer.
    draws.clear();
    draws.push({pick(1, 4)});
    quiz.answer(QStringLiteral("x"));
    // With the sound off the player is still called, but it is given "stop" as the command in
    // place of "play".
    QCOMPARE(SoundPlayer::recorded(), QStringList{"Aaaah.wav|stop"});
    quiz.key(Qt::Key_F11);
    QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
}

void NuxelScreenTest::penaltyBelowMinusTen()
{
    TestWorld world;
    setNuxelGame();
    quiz.open();
    quiz.click(QStringLiteral("BtnStart"));
    // -10 itself is still allowed. The wrong answer makes it -11, and a second later the screen
    // has given way to frmEnde.
    state().Punkte = -10;
    quiz.answer(QStringLiteral("x"));
    world.advance(1000);
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("frmEnde")));
}

void NuxelScreenTest::playsFromTheStartScreenToTheHandOver()
{
    TestWorld world;
    Begrüßung* start = openStartScreen(world, QStringLiteral("Ida"), QStringLiteral("Ott"), QStringLiteral("1a"));
    QVERIFY(start);
    // Set before the launch, to show that a whole game with three wrong answers leaves this count
    // alone.
    state().AnzahlFehler = 5;
    launchMode(world, start, QStringLiteral("BtnNuxel"));
    QVERIFY(quiz.screen() && quiz.screen()->isVisible());
    QCOMPARE(quiz.screen()->windowTitle(), QStringLiteral("Kelt 98: Ida Ott 1a (Zeit: 180)"));
    world.advance(50);
    quiz.click(QStringLiteral("BtnStart"));
    QSet<QString> signs;
    for (int i = 0; i < 30; ++i) {
        // The sign is the second word of the task: "64 - 41 =" gives "-". The set must hold all
        // four signs in the end.
        signs.insert(quiz.task().section(u' ', 1, 1));
        // A wrong answer comes in rounds 9, 19 and 29. The task stays after it, so the right
        // answer that follows belongs to the same task and no box for three mistakes opens.
        if (i % 10 == 9) quiz.answer(QStringLiteral("0"));  // never right: results are 5 and more
        quiz.answer(quiz.expected());
    }
    QCOMPARE(signs.size(), 4);
    world.advance(181000);
    quiz.click(QStringLiteral("BtnAuswertung"));
    world.advance(10);
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("Auswert")));  // the evaluation takes the game over
    // 30 right answers at 4 points, less one point for each of the three wrong ones: 117.
    QCOMPARE(int(state().Punkte), 30 * 4 - 3);
    QCOMPARE(state().AnzahlFehler, qint16(5));
    QCOMPARE(state().Titel, QStringLiteral("Kelt 98: Ida Ott 1a Auswertung"));
}

// Every text fits its control at each moment of an advanced game, the praise slides included.
void NuxelScreenTest::wholeGameLooks()
{
    TestWorld world;
    setNuxelGame(true);
    state().Vorname = QStringLiteral("Maximilian");
    state().Familienname = QStringLiteral("Obermüller-Huber");
    // The title is written again because setNuxelGame has already built it from the short name.
    state().Titel = QStringLiteral("Nuxel 98 für Fortgeschrittene: Maximilian Obermüller-Huber");
    // Many points for each answer bring the score up to the praise within a few tasks.
    state().PunkteProRechnung = 30;
    Look look;
    quiz.open();
    world.advance(50);
    look.moment(QStringLiteral("nuxel-geladen"), quiz.name());
    DrawQueue draws;
    // 30 - 129, so that the longest kind of answer, -99 with its sign, has to fit as well; the
    // same -99 is handed to lookThroughAGame below.
    draws.push({pick(4, 4), rndFor(100, 30, 30), rndFor(100, 30, 129), 0.0, 0.0, pick(2, 4)});
    quiz.click(QStringLiteral("BtnStart"));
    lookThroughAGame(quiz, look, world, QStringLiteral("nuxel"), QStringLiteral("-99"));
    quiz.click(QStringLiteral("BtnNeubeginn"));
    // A last look after Neubeginn, when the controls moved by the rating should be back in their
    // places.
    look.moment(QStringLiteral("nuxel-neubeginn"), quiz.name());
}

QTEST_MAIN(NuxelScreenTest)
#include "test_nuxel_screen.moc"
