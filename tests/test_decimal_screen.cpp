// frmDezimalen through its real widgets: the wide task row and the speed strip, the menus, the
// decimal comma in answers, solutions and messages, games of the four decimal modes played from
// the start screen's buttons to the hand-over, and the practice levels' hand-over titles.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
const QuizDriver quiz(QStringLiteral("frmDezimalen"));

double shape(int s) { return rndFor(5, 1, s); }
double pick(int r, int n) { return rndFor(n, 1, r); }

// The state the start screen's launcher leaves for a decimal mode.
void setDecimalGame(const QString& mode)
{
    setPlayer(QStringLiteral("Ida"), QStringLiteral("Ott"), QStringLiteral("1a"));
    GameState& s = state();
    s.Spielmodus = mode;
    s.Zahlenraum = 101;
    s.Spieldauer = 180;
    s.PunkteProRechnung = mode == QLatin1String("Lork99") ? 4 : 5;
    s.Rechenart = mode == QLatin1String("Lork99")    ? QStringLiteral("Mal")
                  : mode == QLatin1String("Pelma99") ? QStringLiteral("PlusMinus")
                                                     : QStringLiteral("MalDivision");
    s.Liste = mode.left(5).toLower();
    s.Farbe = mode == QLatin1String("Kravo99") ? QStringLiteral("&HC0C000") : s.Farben[14];
    s.Titel = mode.left(mode.size() - 2) + QStringLiteral(" 99: Ida Ott");
}

// The state the number-range chooser's decimal buttons leave after the practice path.
void setPracticeGame(const QString& rechenart, int zahlenraum)
{
    setDecimalGame(QStringLiteral("Üben"));
    GameState& s = state();
    s.Rechenart = rechenart;
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Spieldauer = 240;
    s.PunkteProRechnung = 2;
    s.Farbe = QStringLiteral("&HC0C000");
    s.Liste = QStringLiteral("fortgeschrittene");
    s.Titel = QStringLiteral("Dezimalzahlen, Multiplikation, Ida Ott");
}

// Opens the quiz and lets its greeting sound draw, so the next draws are the test's.
void openQuiz(TestWorld& world)
{
    quiz.open();
    world.advance(50);
}

QRect twips(int l, int t, int w, int h) { return Ui::twipsRect(l, t, w, h); }
}

class DecimalScreenTest : public QObject {
    Q_OBJECT
private slots:
    void loadLayoutAndMenus();
    void answersWithTheDecimalComma();
    void noFloatingPointNoise();
    void solutionHelpAndThirdTryShowDecimalText();
    void speedStripStaysAtTheTop();
    void practiceLevelHandsOverByTheListEntry();
    void playsFromTheStartScreenToTheHandOver_data();
    void playsFromTheStartScreenToTheHandOver();
    void wholeGameLooks();
};

void DecimalScreenTest::loadLayoutAndMenus()
{
    TestWorld world;
    setDecimalGame(QStringLiteral("Morla99"));
    state().Punkte = 33;  // the previous game's score
    openQuiz(world);
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(quiz.screen()->windowTitle(), QStringLiteral("Morla 99: Ida Ott (Zeit: 180)"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(500, 970, 7000, 1300));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(120, 0, 9612, 396));
    QCOMPARE(quiz.control(QStringLiteral("PctRechengeschwindigkeit"))->pos(), twips(7440, 99, 0, 0).topLeft());
    QCOMPARE(quiz.control(QStringLiteral("LblZahl1"))->geometry(), twips(120, 1080, 3852, 984));
    QCOMPARE(quiz.control(QStringLiteral("LblRechnung"))->x(), Ui::twips(4200));
    QCOMPARE(quiz.control(QStringLiteral("LblMal"))->geometry().left(), Ui::twips(4320));
    QCOMPARE(quiz.control(QStringLiteral("LblMal"))->width(), Ui::twips(252));
    QCOMPARE(quiz.control(QStringLiteral("LblZahl2"))->geometry(), twips(4920, 1080, 3372, 984));
    QCOMPARE(quiz.answerBox()->x(), Ui::twips(8160));
    QCOMPARE(quiz.answerBox()->width(), Ui::twips(3492));
    QAction* liste = quiz.control<QAction>(QStringLiteral("MnuListe"));
    QCOMPARE(liste->text(), QStringLiteral("Ich möchte mich in die Liste eintragen!"));
    QCOMPARE(liste->shortcut(), QKeySequence(Qt::Key_F4));
    QVERIFY(!quiz.screen()->findChild<QAction*>(QStringLiteral("MnuAuswertung")));
    QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuRichtig"))->text(), QStringLiteral("Das richtige Ergebnis"));
    QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuRichtig"))->shortcut(), QKeySequence(Qt::Key_F1));
    // The solution costs nothing and shows nothing before a game runs.
    quiz.key(Qt::Key_F1);
    QVERIFY(world.boxes().isEmpty());
    QCOMPARE(state().Punkte, qint16(0));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(4542, 5095, 3120, 1710));
}

// "Morla99" divides and multiplies by powers of ten; answers are read with the comma.
void DecimalScreenTest::answersWithTheDecimalComma()
{
    TestWorld world;
    setDecimalGame(QStringLiteral("Morla99"));
    openQuiz(world);
    DrawQueue draws;
    // Start sound, then a division (r 1) of 0,375 shown as 37,5 : 100.
    draws.push({pick(4, 4), pick(1, 2), shape(4), rndFor(999, 1, 375), shape(2)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.task(), QStringLiteral("37,5 : 100 ="));
    QCOMPARE(quiz.expected(), QStringLiteral("0,375"));
    quiz.answer(QStringLiteral("0.375"));  // a point ends the number: 0
    QCOMPARE(state().Punkte, qint16(-1));
    QCOMPARE(state().AnzahlFehler, qint16(1));
    QCOMPARE(quiz.task(), QStringLiteral("37,5 : 100 ="));
    // Then a multiplication (r 2) whose double-precision product lies a hair above 7.
    draws.push({pick(2, 2), shape(3), rndFor(999, 1, 7), shape(3)});
    quiz.answer(QStringLiteral("0,3750"));
    QCOMPARE(state().Punkte, qint16(4));
    QCOMPARE(quiz.task(), QStringLiteral("0,07 . 100 ="));
    QCOMPARE(quiz.expected(), QStringLiteral("7"));
    quiz.answer(QStringLiteral("7,0"));
    QCOMPARE(state().Punkte, qint16(9));
    QCOMPARE(state().AnzahlFehler, qint16(1));
}

// "Pelma99" adds and subtracts: 0,1 + 0,2 is 0,3 on screen and as an answer.
void DecimalScreenTest::noFloatingPointNoise()
{
    TestWorld world;
    setDecimalGame(QStringLiteral("Pelma99"));
    openQuiz(world);
    DrawQueue draws;
    draws.push({pick(4, 4), pick(1, 2), shape(2), rndFor(9, 1, 1), shape(2), rndFor(99, 1, 2)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.task(), QStringLiteral("0,1 + 0,2 ="));
    QCOMPARE(quiz.expected(), QStringLiteral("0,3"));
    draws.push({pick(2, 2), shape(1), rndFor(999, 1, 375), shape(3), rndFor(9, 1, 4)});
    quiz.answer(QStringLiteral("0,3"));
    QCOMPARE(state().Punkte, qint16(5));
    QCOMPARE(quiz.task(), QStringLiteral("41,5 - 4 ="));
    QCOMPARE(quiz.expected(), QStringLiteral("37,5"));
    quiz.answer(QStringLiteral("37.5"));
    quiz.answer(QStringLiteral(","));  // no digit: wrong, never 0
    QCOMPARE(state().Punkte, qint16(3));
    QVERIFY(world.boxes().isEmpty());
    quiz.answer(QStringLiteral("37,50"));
    QCOMPARE(state().Punkte, qint16(8));
    QCOMPARE(state().AnzahlFehler, qint16(2));
}

void DecimalScreenTest::solutionHelpAndThirdTryShowDecimalText()
{
    TestWorld world;
    setDecimalGame(QStringLiteral("Morla99"));
    openQuiz(world);
    DrawQueue draws;
    const std::vector<double> division{pick(1, 2), shape(4), rndFor(999, 1, 375), shape(2)};
    draws.push({pick(4, 4)});
    draws.push(division);
    quiz.click(QStringLiteral("BtnStart"));
    // The solution entry writes the decimal text into the answer box, while the box is open.
    QString inTheBox;
    MessageBox::setResponder([&](const MessageBox::Request&) {
        inTheBox = quiz.answerBox()->text();
        world.advance(5000);  // the clock holds meanwhile
        return MessageBox::Answer::Ok;
    });
    draws.push({pick(2, 2)});
    draws.push(division);
    quiz.key(Qt::Key_F1);
    QCOMPARE(inTheBox, QStringLiteral("0,375"));
    QCOMPARE(world.boxes(), QStringList{"So schaut's aus!"});
    QCOMPARE(quiz.text(QStringLiteral("LblZeit")), QStringLiteral("180"));
    QVERIFY(quiz.answerBox()->text().isEmpty());
    draws.push(division);
    quiz.trigger(QStringLiteral("MnuHilfe"));
    QCOMPARE(world.boxes().last(), QStringLiteral("Das richtige Ergebnis lautet 0,375!"));
    quiz.answer(QStringLiteral("0,38"));
    quiz.answer(QStringLiteral("0,4"));
    draws.push({pick(1, 8)});
    quiz.answer(QStringLiteral("37,5"));
    QCOMPARE(world.boxes().last(),
             QStringLiteral("Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre 0,375 gewesen!"));
    QCOMPARE(world.sounds().last(), QStringLiteral("huh.wav"));
}

// The speed text is a strip at the top that nothing moves; at the time-out it is shown there.
void DecimalScreenTest::speedStripStaysAtTheTop()
{
    TestWorld world;
    setDecimalGame(QStringLiteral("Kravo99"));
    state().Spieldauer = 12;
    openQuiz(world);
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 4; ++i) quiz.answer(quiz.expected());
    world.advance(1000);
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")),
             QStringLiteral("Super Rechengeschwindigkeit: 240 Rechnungen pro Minute"));
    world.advance(12000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    QVERIFY(quiz.visible(QStringLiteral("LblRechengeschwindigkeit")));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(120, 0, 9612, 396));
    quiz.click(QStringLiteral("BtnNeubeginn"));
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(120, 0, 9612, 396));
}

// From the practice path the evaluation is titled for the advanced practice list; the list
// entry (F4) hands over at once, like the button after the game.
void DecimalScreenTest::practiceLevelHandsOverByTheListEntry()
{
    TestWorld world;
    setPracticeGame(QStringLiteral("Mal"), 102);
    openQuiz(world);
    DrawQueue draws;
    draws.push({pick(4, 4), shape(4), rndFor(9, 5, 13), shape(5), rndFor(9, 1, 7)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.task(), QStringLiteral("1,3 . 0,07 ="));
    quiz.answer(QStringLiteral("0,091"));
    quiz.key(Qt::Key_F4);
    QVERIFY(quiz.visible(QStringLiteral("BtnGeduld")));
    world.advance(10);
    QVERIFY(!quiz.screen());
    QCOMPARE(state().Punkte, qint16(2));
    QCOMPARE(state().Titel, QStringLiteral("Dezimalzahlen, Multiplikation, Ida Ott Auswertung Fortgeschrittene"));
    QCOMPARE(state().Farbe, state().Farben[10]);
}

void DecimalScreenTest::playsFromTheStartScreenToTheHandOver_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("signs");  // the signs its tasks may show
    QTest::newRow("Lork 99") << "BtnLork99" << "Lork 99: Ida Ott" << 4 << ".";
    QTest::newRow("Morla 99") << "BtnMorla99" << "Morla 99: Ida Ott" << 5 << ".:";
    QTest::newRow("Kravo 99") << "BtnKravo" << "Kravo 99: Ida Ott 1a" << 5 << ".:";
    QTest::newRow("Pelma 99") << "BtnPelma99" << "Pelma 99: Ida Ott 1a" << 5 << "+-";
}

void DecimalScreenTest::playsFromTheStartScreenToTheHandOver()
{
    QFETCH(QString, button);
    QFETCH(QString, titel);
    QFETCH(int, points);
    QFETCH(QString, signs);
    TestWorld world;
    Begrüßung* start = openStartScreen(world, QStringLiteral("Ida"), QStringLiteral("Ott"), QStringLiteral("1a"));
    QVERIFY(start);
    launchMode(world, start, button);
    QVERIFY(quiz.screen() && quiz.screen()->isVisible());
    QVERIFY(!start->isVisible());
    QCOMPARE(quiz.screen()->windowTitle(), titel + QStringLiteral(" (Zeit: 180)"));
    world.advance(50);
    quiz.click(QStringLiteral("BtnStart"));
    QString seen;
    for (int i = 0; i < 20; ++i) {
        const QString sign = quiz.task().section(u' ', 1, 1);
        QVERIFY2(signs.contains(sign), qPrintable(quiz.task()));
        if (!seen.contains(sign)) seen += sign;
        quiz.answer(quiz.expected());
    }
    QCOMPARE(seen.size(), signs.size());
    world.advance(181000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    quiz.click(QStringLiteral("BtnAuswertung"));
    world.advance(10);
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("Auswert")));  // the evaluation takes the game over
    QCOMPARE(int(state().Punkte), 20 * points);
    QCOMPARE(state().Titel, titel);  // the decimal modes keep the quiz's title
}

// Every text fits its control at each moment of a game with the widest numbers of the quiz.
void DecimalScreenTest::wholeGameLooks()
{
    TestWorld world;
    setDecimalGame(QStringLiteral("Kravo99"));
    state().Vorname = QStringLiteral("Maximilian");
    state().Familienname = QStringLiteral("Obermüller-Huber");
    state().Titel = QStringLiteral("Kravo 99: Maximilian Obermüller-Huber 4c");
    Look look;
    openQuiz(world);
    look.moment(QStringLiteral("dezimal-geladen"), quiz.name());
    DrawQueue draws;
    // 999 * 1000 divided by 0,001: the widest task.
    draws.push({pick(4, 4), pick(1, 2), shape(5), rndFor(999, 1, 999), shape(5)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.task(), QStringLiteral("999 : 0,001 ="));
    lookThroughAGame(quiz, look, world, QStringLiteral("dezimal"), QStringLiteral("999000"));
}

QTEST_MAIN(DecimalScreenTest)
#include "test_decimal_screen.moc"
