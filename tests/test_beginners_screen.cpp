// The beginners' screens of both editions played through their widgets, opened with the state
// their openers leave (the start screen's mode, the two choosers' Pimsel buttons, Tibo99's modes):
// the load, Start by Enter, the task line with its rows of faces, praise for 4 seconds and blame
// until the next right answer, the third-try box with the clock held, the time-out and its
// rating, "Neubeginn", the penalty, the way back, and the hand-over of the game to the
// evaluation. No sound is played and no menu exists.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "tests/support/beginners_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QMenuBar>
#include <QtTest>

namespace {
// Opens the screen of an opener with the state it leaves.
QuizDriver openFor(const BeginnersOpener& o)
{
    useTiboBeginnersScreens(o.tibo);
    setBeginnersGame(o);
    const QuizDriver quiz(o.screen);
    quiz.open();
    return quiz;
}

// The task line: "(-4) + 3   =".
QString taskLine(const QuizDriver& quiz)
{
    return quiz.text(QStringLiteral("LblZahl1")) + u' ' + quiz.text(QStringLiteral("LblRechnung")) + u' ' +
           quiz.text(QStringLiteral("LblZahl2"));
}

QColor background(QWidget* w, QPalette::ColorRole role = QPalette::Window) { return w->palette().color(role); }

void addOpenerColumn()
{
    QTest::addColumn<QString>("opener");
    for (const auto& o : beginnersOpeners()) QTest::newRow(qPrintable(o.name)) << o.name;
}
}

class BeginnersScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { opened().clear(); }
    void cleanup() { useTiboBeginnersScreens(false); }
    void loadShowsTheWaitingScreen_data();
    void loadShowsTheWaitingScreen();
    void enterStartsAndTheTaskLineShowsFaces();
    void praiseStaysFourSecondsBlameUntilTheNextRightAnswer();
    void thirdTryHoldsTheClock();
    void timeOutRatesInFaces_data();
    void timeOutRatesInFaces();
    void neubeginnThenStart();
    void penaltyBelowMinus10();
    void wayBackStopsEverything_data();
    void wayBackStopsEverything();
    void handOverFromEachOpener_data();
    void handOverFromEachOpener();
};

void BeginnersScreenTest::initTestCase()
{
    for (const QString name : {QStringLiteral("Auswert"), QStringLiteral("Begrüßung")})
        ScreenRegistry::standIn(name, [name] { return static_cast<Screen*>(new RecordingStandIn(name)); });
}

void BeginnersScreenTest::loadShowsTheWaitingScreen_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("punkteProRechnung");
    QTest::addColumn<bool>("secondPlus");   // LblRechnung2 between the rows
    QTest::addColumn<bool>("boxInColour");  // the answer box in the mode colour
    QTest::newRow("frmPimsel") << "mode Pimsel" << "Pimsel: Lea Wörle (Zeit: 120)" << 2 << true << false;
    QTest::newRow("Pimsel1") << "operation chooser, Uebungsart 1" << "Pimsel: Lea Wörle" << 3 << false << false;
    QTest::newRow("PimselMinus") << "range chooser, Uebungsart 0"
                                 << "Pimsel mit negativen Zahlen:  Lea Wörle 120 Sekunden Zeit! (Zeit: 120)" << 2 << true << false;
    QTest::newRow("PimselMinus1") << "range chooser, Uebungsart 1"
                                  << "Pimsel mit negativen Zahlen:  Lea Wörle 120 Sekunden Zeit! (Zeit: 120)" << 3 << false << true;
    QTest::newRow("Tibo99 Pimsel") << "Tibo99 mode Pimsel" << "Pimsel: Lea Wörle (Zeit: 180)" << 2 << true << false;
    QTest::newRow("Tibo99 Pimsel1") << "Tibo99 mode Tassolino" << "Tassolino: Lea Wörle (Zeit: 180)" << 3 << false << false;
}

void BeginnersScreenTest::loadShowsTheWaitingScreen()
{
    QFETCH(QString, opener);
    QFETCH(QString, caption);
    QFETCH(int, punkteProRechnung);
    QFETCH(bool, secondPlus);
    QFETCH(bool, boxInColour);
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(opener));
    Screen* s = quiz.screen();
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(int(state().PunkteProRechnung), punkteProRechnung);
    QCOMPARE(state().Punkte, qint16(0));
    QVERIFY(!s->menuWidget());  // no menus at all
    const QColor mode = Ui::colour(state().Farbe);
    QCOMPARE(background(quiz.control(QStringLiteral("client"))), mode);
    QCOMPARE(background(quiz.control(QStringLiteral("PctErgebnis"))), mode);
    QCOMPARE(background(quiz.answerBox(), QPalette::Base) == mode, boxInColour);
    QCOMPARE(quiz.picture(), QStringLiteral("Begr1a.gif"));
    QCOMPARE(bool(s->findChild<QLabel*>(QStringLiteral("LblRechnung2"))), secondPlus);
    // The waiting screen: Start, the large back button, the picture, the names and "Weiter so".
    for (const char* shown : {"BtnStart", "BtnEnde", "PctErgebnis", "lblSiegerVorname", "lblSiegerFamilienname", "lblSiegerKlasse",
                              "lblKommentar4"})
        QVERIFY2(quiz.visible(QString::fromLatin1(shown)), shown);
    for (const char* hidden : {"LblSmiley1", "LblSmiley2", "LblZahl2", "TxtErgebnis", "BtnAuswertung", "BtnNeubeginn",
                               "lblSiegerPunkte", "lblSiegerDatum", "LblRechengeschwindigkeit", "PctRechengeschwindigkeit"})
        QVERIFY2(!quiz.visible(QString::fromLatin1(hidden)), hidden);
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar4")), QStringLiteral("Weiter so"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), Ui::twipsRect(750, 970, 4630, 1300));
    QCOMPARE(s->defaultButton(), quiz.control<QPushButton>(QStringLiteral("BtnStart")));
}

void BeginnersScreenTest::enterStartsAndTheTaskLineShowsFaces()
{
    // Enter in the empty box starts the game, and again: new task, full time, score 0.
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(QStringLiteral("range chooser, Uebungsart 0")));
    DrawQueue draws;
    draws.push({rndFor(11, -5, -4), rndFor(11, -5, 3)});
    quiz.key(Qt::Key_Return);
    QCOMPARE(taskLine(quiz), QStringLiteral("(-4) + 3   ="));
    QCOMPARE(quiz.expected(), QStringLiteral("-1"));
    QCOMPARE(quiz.text(QStringLiteral("LblSmiley1")), Ui::symbolText(QStringLiteral("L L L L")));
    QCOMPARE(quiz.text(QStringLiteral("LblSmiley2")), Ui::symbolText(QStringLiteral("J J J")));
    QCOMPARE(quiz.text(QStringLiteral("LblRechnung2")), QStringLiteral("+"));
    QVERIFY(quiz.visible(QStringLiteral("LblSmiley1")) && quiz.visible(QStringLiteral("LblRechnung2")));
    QCOMPARE(quiz.text(QStringLiteral("LblSmiley1")).front(), QChar(0x2639));  // a frowning face, not a letter
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), Ui::twipsRect(4368, 5096, 4130, 1710));
    QCOMPARE(quiz.picture(), QStringLiteral("eingabe.gif"));
    world.advance(3000);
    draws.push({rndFor(11, -5, -4), rndFor(11, -5, 3)});
    quiz.key(Qt::Key_Return);  // nothing typed yet: Start again
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("120"));
    QCOMPARE(state().Startzeit, QDateTime(QDate(2026, 12, 17), QTime(10, 0, 3)));
    // The answer in brackets reads as no number; the plain one is right.
    quiz.answer(QStringLiteral("(-1)"));
    QCOMPARE(state().Punkte, qint16(-1));
    quiz.answer(QStringLiteral("-1"));
    QCOMPARE(state().Punkte, qint16(1));
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("1"));
    // From the first typed character on Enter belongs to the check, also in an empty box.
    quiz.key(Qt::Key_Return);
    QCOMPARE(state().Punkte, qint16(1));
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("120"));
    QVERIFY(world.sounds().isEmpty());
}

void BeginnersScreenTest::praiseStaysFourSecondsBlameUntilTheNextRightAnswer()
{
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(QStringLiteral("operation chooser, Uebungsart 1")));
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    QCOMPARE(quiz.picture(), QStringLiteral("mgut.wmf"));
    QCOMPARE(quiz.text(QStringLiteral("LblKommentar3")), QStringLiteral("Richtig gerechnet!!"));
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar4")), QStringLiteral("Weiter so!"));
    // The check shows the speed bar, never the speed text.
    QVERIFY(quiz.visible(QStringLiteral("PctRechengeschwindigkeit")));
    QVERIFY(!quiz.visible(QStringLiteral("LblRechengeschwindigkeit")));
    world.advance(2000);
    quiz.answer(quiz.expected());  // a second praise 2 s later: 4 s from now
    world.advance(3999);
    QVERIFY(quiz.visible(QStringLiteral("PctErgebnis")));
    world.advance(1);
    QVERIFY(!quiz.visible(QStringLiteral("PctErgebnis")));
    QVERIFY(quiz.text(QStringLiteral("LblKommentar3")).isEmpty());
    // Praise, then a wrong answer within the 4 s: the blame stays until the next right answer.
    quiz.answer(quiz.expected());
    world.advance(1000);
    quiz.answer(QStringLiteral("x"));
    world.advance(20000);
    QCOMPARE(quiz.picture(), QStringLiteral("falsch.wmf"));
    QVERIFY(quiz.visible(QStringLiteral("PctErgebnis")));
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar4")), QStringLiteral("Probier's noch einmal!"));
    quiz.answer(quiz.expected());
    QCOMPARE(quiz.picture(), QStringLiteral("mgut.wmf"));
    QCOMPARE(state().Punkte, qint16(4 * 3 - 1));
    QVERIFY(world.sounds().isEmpty());
}

void BeginnersScreenTest::thirdTryHoldsTheClock()
{
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(QStringLiteral("mode Pimsel")));
    quiz.click(QStringLiteral("BtnStart"));
    world.advance(3000);
    const QString solution = quiz.expected();
    QString clockDuringBox;
    MessageBox::Kind kind = MessageBox::Kind::Plain;
    MessageBox::setResponder([&](const MessageBox::Request& r) {
        kind = r.kind;
        world.advance(5000);  // the child reads the box: no tick, no feedback timer
        clockDuringBox = quiz.text(QStringLiteral("LblZeit"));
        return MessageBox::Answer::Ok;
    });
    for (int i = 0; i < 3; ++i) quiz.answer(QStringLiteral("99"));
    MessageBox::clearResponder();
    QCOMPARE(world.boxes(), QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre " +
                                        solution + " gewesen!"});
    QCOMPARE(kind, MessageBox::Kind::Exclamation);
    QCOMPARE(clockDuringBox, QStringLiteral("117"));
    QCOMPARE(state().Punkte, qint16(-3));
    QCOMPARE(quiz.picture(), QStringLiteral("eingabe.gif"));
    world.advance(1000);
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("116"));
    QVERIFY(world.sounds().isEmpty());
}

void BeginnersScreenTest::timeOutRatesInFaces_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("rating");  // as letters of the symbol font; "" none
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::newRow("7") << 7 << "JJJJJ JJ" << "DejaVu Sans" << 24.0;
    QTest::newRow("60") << 60 << QStringList(12, QStringLiteral("JJJJJ")).join(u' ') << "DejaVu Sans" << 24.0;
    QTest::newRow("61") << 61 << "Du bist super! Probiere eine andere Schwierigkeitsstufe aus!!" << "Comic Neue" << 24.0;
    QTest::newRow("0") << 0 << "" << "DejaVu Sans" << 24.0;
    QTest::newRow("-3") << -3 << "" << "DejaVu Sans" << 24.0;
}

void BeginnersScreenTest::timeOutRatesInFaces()
{
    QFETCH(int, punkte);
    QFETCH(QString, rating);
    QFETCH(QString, family);
    QFETCH(double, size);
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(QStringLiteral("mode Pimsel")));
    state().Spieldauer = 3;
    quiz.click(QStringLiteral("BtnStart"));
    state().Punkte = static_cast<qint16>(punkte);
    world.advance(3000);
    QCOMPARE(background(quiz.control(QStringLiteral("client"))), Ui::colour(QStringLiteral("&H80FFFF")));  // the final colour at 0
    QVERIFY(quiz.visible(QStringLiteral("TxtErgebnis")));
    world.advance(1000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")) && quiz.visible(QStringLiteral("BtnNeubeginn")));
    QVERIFY(!quiz.visible(QStringLiteral("BtnStart")) && !quiz.visible(QStringLiteral("LblSmiley1")));
    QVERIFY(!quiz.answerBox()->isEnabled());
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")), QStringLiteral("Lea, die Zeit ist aus, du hast %1 Punkte").arg(punkte));
    QCOMPARE(quiz.text(QStringLiteral("lblSiegerPunkte")), QString::number(punkte));
    QLabel* comment = quiz.control<QLabel>(QStringLiteral("LblKommentar1"));
    QCOMPARE(comment->text(), punkte > 60 ? rating : Ui::symbolText(rating));
    QCOMPARE(QFontInfo(comment->font()).family(), family);
    QCOMPARE(comment->font().pointSizeF(), size);
    if (punkte > 60) QCOMPARE(comment->geometry().topLeft(), Ui::twipsRect(0, 3000, 0, 0).topLeft());  // both slides done
    QVERIFY(world.sounds().isEmpty());
}

void BeginnersScreenTest::neubeginnThenStart()
{
    // Nothing stored; the score stays until Start; the screen keeps the colour the clock left.
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(QStringLiteral("range chooser, Uebungsart 1")));
    state().Spieldauer = 2;
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.advance(3000);
    quiz.click(QStringLiteral("BtnNeubeginn"));
    QCOMPARE(state().Punkte, qint16(3));
    QVERIFY(quiz.visible(QStringLiteral("BtnStart")) && !quiz.visible(QStringLiteral("BtnAuswertung")));
    QVERIFY(!quiz.visible(QStringLiteral("LblZahl1")) && !quiz.visible(QStringLiteral("TxtErgebnis")));
    QCOMPARE(background(quiz.control(QStringLiteral("client"))), Ui::colour(QStringLiteral("&HC0E0FF")));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), Ui::twipsRect(4368, 5096, 4130, 1710));
    world.advance(1000);
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("2"));
    QCOMPARE(state().Startzeit, QDateTime(QDate(2026, 12, 17), QTime(10, 0, 4)));
    QVERIFY(quiz.answerBox()->isEnabled() && quiz.visible(QStringLiteral("LblSmiley2")));
    QVERIFY(opened().empty());
}

void BeginnersScreenTest::penaltyBelowMinus10()
{
    TestWorld world;
    const QuizDriver quiz = openFor(beginnersOpener(QStringLiteral("mode Pimsel")));
    quiz.click(QStringLiteral("BtnStart"));
    state().Punkte = -10;
    world.advance(1000);
    QVERIFY(quiz.screen());
    quiz.answer(QStringLiteral("x"));
    world.advance(1000);
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("frmEnde")));
    world.advance(60000);  // nothing of the closed screen runs any more
    QCOMPARE(state().Punkte, qint16(-11));
    ScreenRegistry::closeAll();
}

void BeginnersScreenTest::wayBackStopsEverything_data()
{
    addOpenerColumn();
}

void BeginnersScreenTest::wayBackStopsEverything()
{
    // Esc during a game: the start screen, nothing stored, no sound; the fill-in screens set
    // Uebungsart back to 0; the screen's timers die with it.
    QFETCH(QString, opener);
    TestWorld world;
    const BeginnersOpener& o = beginnersOpener(opener);
    const QuizDriver quiz = openFor(o);
    const qint16 uebungsart = state().Uebungsart = 1;
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    quiz.key(Qt::Key_Escape);
    QVERIFY(!quiz.screen());
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Begrüßung"));
    const bool fillIn = o.screen.endsWith(u'1');
    QCOMPARE(opened().front().state.Uebungsart, fillIn ? qint16(0) : uebungsart);
    const qint16 punkte = state().Punkte;
    world.advance(200000);
    QCOMPARE(state().Punkte, punkte);
    QCOMPARE(int(opened().size()), 1);
    QVERIFY(world.sounds().isEmpty());
}

void BeginnersScreenTest::handOverFromEachOpener_data()
{
    addOpenerColumn();
}

void BeginnersScreenTest::handOverFromEachOpener()
{
    // A game of each opener's screen handed to the evaluation: Morla99's after the wait banner,
    // Tibo99's at once; the title, list and colour of the screen; the fill-in screens set
    // Uebungsart back to 0.
    QFETCH(QString, opener);
    TestWorld world;
    const BeginnersOpener& o = beginnersOpener(opener);
    const QuizDriver quiz = openFor(o);
    const qint16 uebungsart = state().Uebungsart;
    state().Spieldauer = 5;
    quiz.click(QStringLiteral("BtnStart"));
    const QDateTime started = state().Startzeit;
    quiz.answer(quiz.expected());
    quiz.answer(quiz.expected());
    quiz.answer(QStringLiteral("0,5"));
    world.advance(6000);
    quiz.click(QStringLiteral("BtnAuswertung"));
    if (!o.tibo) {
        QVERIFY(quiz.visible(QStringLiteral("BtnGeduld")));
        QVERIFY(opened().empty());
        world.advance(10);
    } else {
        QVERIFY(!quiz.screen() || !quiz.screen()->findChild<QPushButton*>(QStringLiteral("BtnGeduld")));
    }
    QVERIFY(!quiz.screen());
    QCOMPARE(int(opened().size()), 1);
    const Opened& a = opened().front();
    QCOMPARE(a.screen, QStringLiteral("Auswert"));
    const bool tassolino = o.tibo && o.screen == "Pimsel1";
    QCOMPARE(a.state.Titel, QString(tassolino ? "Tassolino, Auswertung" : "Pimsel, Auswertung") + "Lea Wörle");
    QCOMPARE(a.state.Liste, QString(tassolino ? "vstassolino" : o.tibo ? "vspimsel" : "pimsel"));
    QCOMPARE(a.state.Farbe, QStringLiteral("&H80FFFF"));
    QCOMPARE(a.state.Uebungsart, o.screen.endsWith(u'1') ? qint16(0) : uebungsart);
    const int perAnswer = o.screen.endsWith(u'1') ? 3 : 2;
    QCOMPARE(int(a.state.Punkte), 2 * perAnswer - 1);
    QCOMPARE(a.state.Startzeit, started);
    QCOMPARE(a.state.Vorname, QStringLiteral("Lea"));
    QVERIFY(world.sounds().isEmpty());
}

QTEST_MAIN(BeginnersScreenTest)
#include "test_beginners_screen.moc"
