// frmRechnen and frmEnde through their real widgets: a game of "Nopp" typed at the keyboard, the
// menus and function keys in every state, the clock in manual time, the penalty screen.
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "tests/support/nopp_game.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
Screen* quiz() { return ScreenRegistry::find(QStringLiteral("frmRechnen")); }

template <class T = QWidget>
T* control(const QString& name, Screen* screen = quiz())
{
    T* w = screen ? screen->findChild<T*>(name) : nullptr;
    if (!w) qWarning("no control %s", qPrintable(name));
    return w;
}

QString text(const QString& label) { return control<QLabel>(label)->text(); }
QLineEdit* answerBox() { return control<QLineEdit>(QStringLiteral("TxtErgebnis")); }

Screen* openQuiz()
{
    Screen* s = ScreenRegistry::show(QStringLiteral("frmRechnen"));
    QApplication::setActiveWindow(s);
    return s;
}

void click(const QString& button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

// Types into the answer box and presses Enter, as a child does.
void answer(const QString& typed)
{
    answerBox()->setFocus();
    QTest::keyClicks(answerBox(), typed);
    QTest::keyClick(answerBox(), Qt::Key_Return);
}

QString expected() { return text(QStringLiteral("LblGeheimergebnis")); }

void key(Qt::Key k)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : quiz();
    QTest::keyClick(target, k);
}

QRect twips(int l, int t, int w, int h) { return Ui::twipsRect(l, t, w, h); }
}

class QuizScreenTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheGameAndResetsTheScore();
    void rightAnswersByKeyboard();
    void heldEnterChecksOnce();
    void wrongAnswersAndTheThirdTry();
    void clockHoldsWhileABoxIsOpen();
    void clockTicksToTheTimeOut();
    void lastSecondsTurnYellow();
    void penaltyScreenBelowMinusTen();
    void helpCostsFivePoints();
    void solutionKeyOnlyDuringAGame();
    void handOverByF4_data();
    void handOverByF4();
    void handOverButtonAfterTheGame();
    void ratingSlidesAndKeysDuringThem();
    void mistakeButtonAndNeubeginn();
    void startDuringAGameStartsAfresh();
    void backButtonAndSoundSwitch();
    void penaltyScreenTexts();
    void penaltyScreenWayBackAndEnd();
};

void QuizScreenTest::loadShowsTheGameAndResetsTheScore()
{
    TestWorld world;
    setNoppGame();
    state().Punkte = 57;
    Random::setScript({0.0});
    Screen* s = openQuiz();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("NOPP: Das kleine 1 X 1 Anna Muster :   (Zeit: 240)"));
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(!control(QStringLiteral("BtnMistake"))->isVisible());
    QVERIFY(!control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QCOMPARE(control(QStringLiteral("BtnEnde"))->geometry(), twips(750, 970, 4630, 1300));
    QCOMPARE(control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("Begr1a.gif"));
    QCOMPARE(text(QStringLiteral("lblSiegerVorname")), QStringLiteral("Anna"));
    QCOMPARE(text(QStringLiteral("lblSiegerKlasse")), QStringLiteral("3b"));
    QVERIFY(!control(QStringLiteral("lblSiegerPunkte"))->isVisible());
    QVERIFY(!answerBox()->isVisible());
    QCOMPARE(text(QStringLiteral("LblGeheimergebnis")), QStringLiteral("Geheimergebnis"));
    QVERIFY(world.sounds().isEmpty());
    world.advance(50);
    QCOMPARE(world.sounds(), QStringList{"mbegrü3.wav"});
    world.advance(5000);
    QCOMPARE(world.sounds().size(), 1);  // once
}

void QuizScreenTest::rightAnswersByKeyboard()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    key(Qt::Key_Return);  // Enter presses Start until something is typed
    QVERIFY(answerBox()->isVisible());
    QVERIFY(answerBox()->hasFocus());
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("240"));
    QCOMPARE(control(QStringLiteral("BtnEnde"))->geometry(), twips(4368, 5096, 3000, 1710));
    QCOMPARE(control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("eingabe.gif"));
    world.clearRecords();
    for (int i = 1; i <= 3; ++i) {
        // Nopp asks the small times table: a . b = with both factors 2 to 10.
        const int a = text(QStringLiteral("LblZahl1")).toInt();
        const int b = text(QStringLiteral("LblZahl2")).chopped(2).toInt();
        QVERIFY(a >= 2 && a <= 10 && b >= 2 && b <= 10);
        QVERIFY(control(QStringLiteral("LblMal"))->isVisible());
        QVERIFY(!control(QStringLiteral("LblRechnung"))->isVisible());
        QCOMPARE(expected(), QString::number(a * b));
        answer(QString::number(a * b));
        QCOMPARE(state().Punkte, qint16(i));
        QCOMPARE(text(QStringLiteral("LblPunkte")), QString::number(i));
    }
    QCOMPARE(world.sounds(), (QStringList{"Wow.wav", "Wow.wav"}));  // at 1 and 2, not at 3
    QCOMPARE(text(QStringLiteral("LblKommentar3")), QStringLiteral("Richtig gerechnet!!"));
    QCOMPARE(text(QStringLiteral("lblKommentar4")), QStringLiteral("Weiter so!"));
    QCOMPARE(control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("schwein.wmf"));
    QCOMPARE(control(QStringLiteral("pctPunkte"))->geometry(), twips(11340, 6794 - 90, 300, 90));
    QVERIFY(answerBox()->text().isEmpty());
    QVERIFY(!control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    world.advance(4000);  // the praise goes 4 s after the last right answer
    QVERIFY(!control(QStringLiteral("PctErgebnis"))->isVisible());
    QVERIFY(text(QStringLiteral("LblKommentar3")).isEmpty());
}

void QuizScreenTest::heldEnterChecksOnce()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    const QString task = text(QStringLiteral("LblZahl1")) + text(QStringLiteral("LblZahl2"));
    answerBox()->setFocus();
    QTest::keyClicks(answerBox(), expected());
    for (int i = 0; i < 6; ++i) QTest::keyClick(answerBox(), Qt::Key_Return);  // a held key repeats
    QCOMPARE(state().Punkte, qint16(1));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    // An empty box checks nothing; typing and deleting shows and hides the check button.
    QTest::keyClicks(answerBox(), QStringLiteral("4"));
    QVERIFY(control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    QTest::keyClick(answerBox(), Qt::Key_Backspace);
    QVERIFY(!control(QStringLiteral("BtnÜberprüfen"))->isVisible());
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(1));
    Q_UNUSED(task);
}

void QuizScreenTest::wrongAnswersAndTheThirdTry()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    const QString first = text(QStringLiteral("LblZahl1")) + text(QStringLiteral("LblZahl2"));
    const QString solution = expected();
    world.clearRecords();
    answer(QStringLiteral("abc"));  // no digit: wrong
    QCOMPARE(state().Punkte, qint16(-1));
    QCOMPARE(state().AnzahlFehler, qint16(1));
    QCOMPARE(text(QStringLiteral("LblKommentar3")), QStringLiteral("Leider falsch!"));
    QCOMPARE(text(QStringLiteral("lblKommentar4")), QStringLiteral("Probier's noch einmal!"));
    QCOMPARE(control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("falsch.wmf"));
    QCOMPARE(text(QStringLiteral("LblZahl1")) + text(QStringLiteral("LblZahl2")), first);  // the task stays
    answer(QString(300, u'9'));  // too large to be right
    QCOMPARE(world.sounds(), (QStringList{"Aaaah.wav", "ohno.wav"}));
    QVERIFY(world.boxes().isEmpty());
    Random::setScript({0.99});
    answer(QStringLiteral("1e999"));
    QCOMPARE(world.boxes(), QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre " +
                                        solution + " gewesen!"});
    QCOMPARE(world.sounds().last(), QStringLiteral("steam.wav"));  // the third wrong answer has no count sound
    QCOMPARE(control(QStringLiteral("PctErgebnis"))->property("picture").toString(), QStringLiteral("eingabe.gif"));
    QCOMPARE(state().Punkte, qint16(-3));
    QVERIFY(!control(QStringLiteral("pctPunkte"))->isVisible());
    QCOMPARE(text(QStringLiteral("LblPunkte")), QStringLiteral("-3"));
    // Two more wrong tries on the new task show no box: the count started again.
    answer(QStringLiteral("x"));
    answer(QStringLiteral("x"));
    QCOMPARE(world.boxes().size(), 1);
    QCOMPARE(world.sounds().last(), QStringLiteral("Hupe2.wav"));  // the fifth: the fourth of four
    Random::useDefault();
}

void QuizScreenTest::clockHoldsWhileABoxIsOpen()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    state().Punkte = -8;
    // The child waits 5 s in front of the third-try box: no tick runs meanwhile.
    QString timeDuringBox;
    MessageBox::setResponder([&](const MessageBox::Request&) {
        world.advance(5000);
        timeDuringBox = text(QStringLiteral("LblZeit"));
        return MessageBox::Answer::Ok;
    });
    answer(QStringLiteral("x"));
    answer(QStringLiteral("x"));
    answer(QStringLiteral("x"));  // -11 now, and the box is open
    QCOMPARE(timeDuringBox, QStringLiteral("240"));
    QCOMPARE(state().Punkte, qint16(-11));
    QVERIFY(quiz());  // no tick closed the screen under its own handler
    QVERIFY(!expected().isEmpty());
    world.advance(1000);  // the next tick finds the penalty
    QVERIFY(!quiz());
    QVERIFY(ScreenRegistry::find(QStringLiteral("frmEnde")));
}

void QuizScreenTest::clockTicksToTheTimeOut()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    answer(expected());
    answer(expected());
    world.advance(1000);
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("239"));
    QCOMPARE(control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Es geht los, Anna !"));
    QCOMPARE(text(QStringLiteral("LblRechengeschwindigkeit")),
             QStringLiteral("Super Rechengeschwindigkeit: 120 Rechnungen pro Minute"));
    world.advance(10000);
    QCOMPARE(control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Start"));
    world.advance(228000);  // 1 left
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("1"));
    world.advance(1000);  // 0 stands for one second
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("0"));
    QVERIFY(answerBox()->isEnabled());
    QVERIFY(!control(QStringLiteral("fmeNeubeginn"))->isVisible());
    world.clearRecords();
    world.advance(1000);  // the time-out
    QVERIFY(!answerBox()->isEnabled());
    QVERIFY(control(QStringLiteral("fmeNeubeginn"))->isVisible());
    QVERIFY(control(QStringLiteral("BtnAuswertung"))->isVisible());
    QVERIFY(control(QStringLiteral("BtnMistake"))->isVisible());
    QVERIFY(!control(QStringLiteral("BtnStart"))->isVisible());
    QVERIFY(!control(QStringLiteral("LblZeitangabe1"))->isVisible());
    QVERIFY(!control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QCOMPARE(text(QStringLiteral("lblKommentar")), QStringLiteral("Anna, die Zeit ist aus, du hast 2 Punkte"));
    QCOMPARE(text(QStringLiteral("LblKommentar1")),
             QStringLiteral("(Du brauchst aber mindestens 60 Punkte, um ein Plus zu bekommen!) "));
    QCOMPARE(text(QStringLiteral("lblSiegerPunkte")), QStringLiteral("2"));
    QVERIFY(control(QStringLiteral("lblSiegerDatum"))->isVisible());
    QCOMPARE(control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(120, 4700, 10000, 400));
    QVERIFY(world.sounds().isEmpty());
    world.advance(5000);
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("0"));  // the clock is off
}

void QuizScreenTest::lastSecondsTurnYellow()
{
    TestWorld world;
    setNoppGame();
    state().Spieldauer = 20;
    openQuiz();
    world.advance(50);  // the greeting sound
    click(QStringLiteral("BtnStart"));
    QWidget* client = control(QStringLiteral("client"));
    const QColor mode = Ui::colour(state().Farbe);
    world.clearRecords();
    world.advance(14000);  // 6 left
    QCOMPARE(client->palette().color(QPalette::Window), mode);
    world.advance(1000);  // 5 left
    QCOMPARE(client->palette().color(QPalette::Window), QColor(Qt::yellow));
    QCOMPARE(answerBox()->palette().color(QPalette::Base), QColor(Qt::yellow));
    world.advance(1000);  // 4 left
    QCOMPARE(world.sounds(), QStringList{"go.wav"});
    world.advance(4000);  // 0
    QCOMPARE(client->palette().color(QPalette::Window), mode);
}

void QuizScreenTest::penaltyScreenBelowMinusTen()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    state().Punkte = -9;
    answer(QStringLiteral("0"));  // -10 plays on
    world.advance(1000);
    QVERIFY(quiz());
    answer(QStringLiteral("0"));  // -11
    world.advance(1000);
    QVERIFY(!quiz());
    Screen* ende = ScreenRegistry::find(QStringLiteral("frmEnde"));
    QVERIFY(ende);
    QCOMPARE(control<QLabel>(QStringLiteral("LblPunkte"), ende)->text(),
             QStringLiteral("Du hast schon 11 Minuspunkte! Willst du nicht lieber richtig rechnen?"));
}

void QuizScreenTest::helpCostsFivePoints()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    control<QAction>(QStringLiteral("MnuHilfe"))->trigger();  // off before Start
    QVERIFY(world.boxes().isEmpty());
    click(QStringLiteral("BtnStart"));
    QVERIFY(control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    answer(expected());
    answer(expected());
    answer(expected());
    const QString solution = expected();
    control<QAction>(QStringLiteral("MnuHilfe"))->trigger();
    QCOMPARE(state().Punkte, qint16(-2));
    QCOMPARE(world.boxes(), QStringList{"Das richtige Ergebnis lautet " + solution + "!"});
    QCOMPARE(text(QStringLiteral("LblPunkte")), QStringLiteral("-2"));
    control<QAction>(QStringLiteral("MnuHilfe"))->trigger();
    QCOMPARE(state().Punkte, qint16(-2));
    QCOMPARE(state().AnzahlFehler, qint16(0));
}

void QuizScreenTest::solutionKeyOnlyDuringAGame()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    key(Qt::Key_F1);  // before Start: nothing
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(world.boxes().isEmpty());
    click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 5; ++i) answer(expected());
    const QString solution = expected();
    QString shownInBox;
    QColor colourInBox;
    MessageBox::setResponder([&](const MessageBox::Request&) {
        shownInBox = answerBox()->text();
        colourInBox = answerBox()->palette().color(QPalette::Text);
        return MessageBox::Answer::Ok;
    });
    Random::setScript({0.0});
    key(Qt::Key_F1);
    QCOMPARE(world.boxes(), QStringList{"Achtung, jede Hilfe kostet 2 Punkte!"});
    QCOMPARE(shownInBox, solution);
    QCOMPARE(colourInBox, QColor(Qt::red));
    QCOMPARE(state().Punkte, qint16(3));
    QVERIFY(answerBox()->text().isEmpty());
    QVERIFY(expected() != QString() && answerBox()->palette().color(QPalette::Text) != QColor(Qt::red));
    Random::useDefault();
    // After the time-out F1 no longer touches the score.
    world.advance(241000);
    state().Punkte = 40;
    key(Qt::Key_F1);
    QCOMPARE(state().Punkte, qint16(40));
    QCOMPARE(world.boxes().size(), 1);
    click(QStringLiteral("BtnNeubeginn"));
    key(Qt::Key_F1);
    QCOMPARE(state().Punkte, qint16(40));
}

void QuizScreenTest::handOverByF4_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("punkte");
    QTest::newRow("before Start") << "loaded" << 0;
    QTest::newRow("during the game") << "running" << 2;
    QTest::newRow("after the time-out") << "timedOut" << 2;
    QTest::newRow("after Neubeginn") << "ready" << 2;
}

void QuizScreenTest::handOverByF4()
{
    QFETCH(QString, phase);
    QFETCH(int, punkte);
    TestWorld world;
    setNoppGame();
    state().Punkte = 99;  // left by an earlier game
    openQuiz();
    if (phase != QStringLiteral("loaded")) {
        click(QStringLiteral("BtnStart"));
        answer(expected());
        answer(expected());
    }
    if (phase == QStringLiteral("timedOut") || phase == QStringLiteral("ready")) world.advance(241000);
    if (phase == QStringLiteral("ready")) click(QStringLiteral("BtnNeubeginn"));
    key(Qt::Key_F4);
    QVERIFY(control(QStringLiteral("BtnGeduld"))->isVisible());
    QVERIFY(quiz());
    world.advance(10);
    QVERIFY(!quiz());
    QCOMPARE(state().Punkte, qint16(punkte));
    QCOMPARE(state().Titel, QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(state().Farbe, QStringLiteral("&HFFC0C0"));
    // The evaluation opens, or, while it is not part of the program, the start screen.
    const QString next = ScreenRegistry::has(QStringLiteral("Auswert")) ? QStringLiteral("Auswert") : QStringLiteral("Begrüßung");
    if (ScreenRegistry::has(next)) QVERIFY(ScreenRegistry::find(next));
}

void QuizScreenTest::handOverButtonAfterTheGame()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    answer(expected());
    world.advance(241000);
    click(QStringLiteral("BtnAuswertung"));
    click(QStringLiteral("BtnAuswertung"));  // a second click during the wait: still one hand-over
    world.advance(10);
    QVERIFY(!quiz());
    QCOMPARE(state().Titel, QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(state().Punkte, qint16(1));
}

void QuizScreenTest::ratingSlidesAndKeysDuringThem()
{
    TestWorld world;
    setNoppGame(QStringLiteral("Morlinde"));
    state().PunkteProRechnung = 100;
    openQuiz();
    click(QStringLiteral("BtnStart"));
    answer(expected());
    answer(expected());
    QCOMPARE(control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Morla, du bist super!!"));
    world.advance(1000);  // the next tick writes its own caption over the praise
    QCOMPARE(control<QPushButton>(QStringLiteral("BtnStart"))->text(), QStringLiteral("Es geht los, Morlinde !"));
    world.advance(239000);
    // Keys pressed while the rating slides wait until it is done, and then change nothing.
    QCoreApplication::postEvent(answerBox(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(answerBox(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(answerBox(), new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    world.clearRecords();
    world.advance(1000);
    QCOMPARE(world.sounds(), QStringList{"Cheer2.wav"});
    QCOMPARE(text(QStringLiteral("lblKommentar")), QStringLiteral("Ich glaube, dieses Spiel ist zu leicht für dich:"));
    QLabel* comment = control<QLabel>(QStringLiteral("LblKommentar1"));
    QCOMPARE(comment->text(), QStringLiteral("Morlinde, du bist super! 200 Punkte!!!!"));
    QCOMPARE(comment->pos(), QPoint(Ui::twips(100), Ui::twips(3000)));
    QCoreApplication::processEvents();
    QCOMPARE(state().Punkte, qint16(200));
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(quiz());
}

void QuizScreenTest::mistakeButtonAndNeubeginn()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    QCOMPARE(control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("Wie viele Fehler habe ich gemacht?"));
    answer(QStringLiteral("x"));
    answer(expected());
    world.advance(241000);
    world.clearRecords();
    click(QStringLiteral("BtnMistake"));
    QCOMPARE(control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("1 Fehler"));
    QCOMPARE(text(QStringLiteral("lblNeubeginn")), QStringLiteral("Anna, du hast nur einen Fehler gemacht!"));
    QCOMPARE(world.sounds(), QStringList{"Trommel.wav"});
    click(QStringLiteral("BtnNeubeginn"));
    QVERIFY(control(QStringLiteral("BtnStart"))->isVisible());
    QVERIFY(!answerBox()->isVisible());
    QVERIFY(answerBox()->isEnabled());
    QVERIFY(!control(QStringLiteral("fmeNeubeginn"))->isVisible());
    QVERIFY(!control(QStringLiteral("LblZahl1"))->isVisible());
    QVERIFY(!control(QStringLiteral("lblSiegerVorname"))->isVisible());
    QVERIFY(control<QAction>(QStringLiteral("MnuHilfe"))->isEnabled());
    QVERIFY(text(QStringLiteral("LblZeit")).isEmpty());
    QCOMPARE(control(QStringLiteral("BtnEnde"))->geometry(), twips(4368, 5096, 3000, 1710));
    QCOMPARE(state().Punkte, qint16(0));  // nothing is stored, the score stays
    click(QStringLiteral("BtnStart"));
    QVERIFY(answerBox()->isVisible());
    answer(expected());
    QCOMPARE(state().Punkte, qint16(1));
    QCOMPARE(state().AnzahlFehler, qint16(0));
}

void QuizScreenTest::startDuringAGameStartsAfresh()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    click(QStringLiteral("BtnStart"));
    answer(expected());
    answer(QStringLiteral("x"));
    world.advance(30000);
    click(QStringLiteral("BtnStart"));
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("240"));
    QCOMPARE(state().Startzeit, QDateTime(QDate(2026, 12, 17), QTime(10, 0, 30)));
    world.advance(1000);
    QCOMPARE(text(QStringLiteral("LblZeit")), QStringLiteral("239"));
}

void QuizScreenTest::backButtonAndSoundSwitch()
{
    TestWorld world;
    setNoppGame();
    openQuiz();
    key(Qt::Key_F12);
    QCOMPARE(state().SoundBefehl, QStringLiteral("stop"));
    QVERIFY(SoundPlayer::recorded().last().endsWith(QStringLiteral("|stop")));
    key(Qt::Key_F11);
    QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    click(QStringLiteral("BtnStart"));
    answer(expected());
    world.clearRecords();
    key(Qt::Key_Escape);  // the back button
    QCOMPARE(world.sounds(), QStringList{"Jewsharp.wav"});
    QVERIFY(!quiz());
    QCOMPARE(state().Punkte, qint16(1));
}

void QuizScreenTest::penaltyScreenTexts()
{
    TestWorld world;
    state().Vorname = QStringLiteral("Anna");
    state().Punkte = -12;
    state().SoundBefehl = QStringLiteral("play");
    Random::setScript({0.3});
    Screen* ende = ScreenRegistry::show(QStringLiteral("frmEnde"));
    QCOMPARE(ende->windowTitle(), QStringLiteral("Bitte richtig rechnen und nicht die Tastatur ruinieren!"));
    QCOMPARE(control<QLabel>(QStringLiteral("LblAufWiedersehen"), ende)->text(),
             QStringLiteral("Anna, willst du wirklich die Tastatur ruinieren?"));
    QCOMPARE(control<QLabel>(QStringLiteral("LblPunkte"), ende)->text(),
             QStringLiteral("Du hast schon 12 Minuspunkte! Willst du nicht lieber richtig rechnen?"));
    world.advance(50);
    QCOMPARE(world.sounds(), QStringList{"boo.wav"});
    world.advance(1000);
    QCOMPARE(world.sounds().size(), 1);
    // An Enter still held from the quiz presses the button that does nothing.
    for (int i = 0; i < 5; ++i) QTest::keyClick(ende, Qt::Key_Return);
    QCOMPARE(ScreenRegistry::find(QStringLiteral("frmEnde")), ende);
    QCOMPARE(state().Punkte, qint16(-12));
    Random::useDefault();
}

void QuizScreenTest::penaltyScreenWayBackAndEnd()
{
    TestWorld world;
    state().Punkte = -11;
    Screen* ende = ScreenRegistry::show(QStringLiteral("frmEnde"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("BtnZurückzumHauptmenü"), ende), Qt::LeftButton);
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmEnde")));
    world.advance(1);
    ScreenRegistry::show(QStringLiteral("frmRechnen"));
    state().Punkte = -11;
    ende = ScreenRegistry::show(QStringLiteral("frmEnde"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("BtnEnde"), ende), Qt::LeftButton);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmEnde")));
    QVERIFY(!quiz());  // the whole program ends
    QCOMPARE(state().Punkte, qint16(-11));
}

QTEST_MAIN(QuizScreenTest)
#include "test_quiz_screen.moc"
