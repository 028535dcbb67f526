// frmRechnenMinus, frmRechnenMinus1, frmRechnenMinus2 and frmRechnenMinus3 through their real
// widgets: the design of each screen, the equation with negatives in brackets, answers read as
// numbers (brackets, signs and blanks), the greeting delays, M2's wide start button, M1's
// thermometer and upright speed bar, the last seconds and the title at 0, the third try, help,
// solution and the mistake count, the penalty line, the keys at every moment, the way back, and
// the look of each screen at the moments of a game.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/signed_routes.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QMenu>
#include <QtTest>


namespace {
using L = SignedLayout;

QRect twips(int l, int t, int w, int h) { return Ui::twipsRect(l, t, w, h); }

int greetingMs(SignedLayout layout)
{
    return layout == L::frmRechnenMinus ? 1000 : layout == L::frmRechnenMinus2 ? 100 : 50;
}

// Opens the screen and lets its greeting sound draw, so the next draws are the test's.
QuizDriver openScreen(TestWorld& world, SignedLayout layout)
{
    QuizDriver quiz(signedScreenName(layout));
    quiz.open();
    world.advance(greetingMs(layout));
    return quiz;
}

// Every draw gives the same value, so every task is the same.
struct ConstantDraws {
    explicit ConstantDraws(double v) { Random::setSource([v] { return v; }); }
    ~ConstantDraws() { Random::useDefault(); }
};

QColor backgroundOf(QWidget* w) { return w->palette().color(QPalette::Window); }
}

class SignedScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void designOfEachScreen_data();
    void designOfEachScreen();
    void equationOfEachScreen_data();
    void equationOfEachScreen();
    void answersReadAsNumbers_data();
    void answersReadAsNumbers();
    void wideStartButtonUntilTheFirstStart();
    void thermometerAndUprightSpeedBar();
    void lastSecondsAndTitleAtZero_data();
    void lastSecondsAndTitleAtZero();
    void thirdTryShowsTheNegativeSolution();
    void helpSolutionAndMistakes();
    void penaltyAtMinusElevenNotTen();
    void keysAtEveryMoment_data();
    void keysAtEveryMoment();
    void wayBackWithoutSound_data();
    void wayBackWithoutSound();
    void eachScreenLooks_data();
    void eachScreenLooks();
};

void SignedScreenTest::initTestCase()
{
    // The evaluation and the start screen are stand-ins here: they record each opening.
    for (const QString name : {QStringLiteral("Auswert"), QStringLiteral("Begrüßung")})
        ScreenRegistry::standIn(name, [name] { return static_cast<Screen*>(new RecordingStandIn(name)); });
}

void SignedScreenTest::cleanup()
{
    opened().clear();
    MessageBox::clearResponder();
}

void SignedScreenTest::designOfEachScreen_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("points");  // per answer after the load
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("endAtLoad");
    QTest::addColumn<QRect>("endAtStart");
    QTest::addColumn<bool>("boxInModeColour");
    QTest::addColumn<bool>("extras");
    QTest::addColumn<QString>("greeting");  // for the draw 1
    const QString solt = QStringLiteral("Solt 99: Anna Muster 2b");
    const QString einsetzen = QStringLiteral("Einsetzen: ") + solt + QStringLiteral(" Zeit: 180");
    const QRect large = twips(750, 970, 4630, 1300);
    QTest::newRow("frmRechnenMinus") << L::frmRechnenMinus << solt + " (Zeit: 180)" << 2 << twips(5520, 1080, 1812, 1128) << large
                                     << twips(3600, 5096, 3000, 1710) << false << true << "mbegrü1.wav";
    QTest::newRow("frmRechnenMinus1") << L::frmRechnenMinus1 << einsetzen << 3 << twips(360, 1080, 1932, 1128) << large
                                      << twips(3600, 5096, 3000, 1710) << true << true << "mbegrü1.wav";
    QTest::newRow("frmRechnenMinus2") << L::frmRechnenMinus2 << einsetzen << 3 << twips(3480, 1080, 1812, 1128)
                                      << twips(720, 960, 8280, 1212) << twips(3763, 5096, 3000, 1710) << true << false
                                      << "mbegrü3.wav";
    QTest::newRow("frmRechnenMinus3") << L::frmRechnenMinus3 << einsetzen << 3 << twips(5580, 1080, 1812, 1128) << large
                                      << twips(3600, 5096, 3000, 1710) << false << false << "mbegrü.wav";
}

void SignedScreenTest::designOfEachScreen()
{
    QFETCH(SignedLayout, layout);
    QFETCH(QString, title);
    QFETCH(int, points);
    QFETCH(QRect, box);
    QFETCH(QRect, endAtLoad);
    QFETCH(QRect, endAtStart);
    QFETCH(bool, boxInModeColour);
    QFETCH(bool, extras);
    QFETCH(QString, greeting);
    TestWorld world;
    setSoltGame();
    state().Punkte = 40;  // the previous game's score
    DrawQueue draws;
    draws.push({rndFor(4, 1, 1)});
    QuizDriver quiz(signedScreenName(layout));
    quiz.open();
    QCOMPARE(quiz.screen()->windowTitle(), title);
    QCOMPARE(state().Punkte, qint16(0));
    QCOMPARE(int(state().PunkteProRechnung), points);
    QCOMPARE(quiz.picture(), QStringLiteral("begrmor.wmf"));
    QCOMPARE(quiz.answerBox()->geometry(), box);
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), endAtLoad);
    const int strip = layout == L::frmRechnenMinus2 ? 8880 : 9500;  // clear of frmRechnenMinus2's score
    QCOMPARE(quiz.control(QStringLiteral("LblRechengeschwindigkeit"))->geometry(), twips(0, 0, strip, 376));
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base) == Ui::colour(state().Farbe), boxInModeColour);
    QCOMPARE(backgroundOf(quiz.control(QStringLiteral("client"))), Ui::colour(state().Farbe));
    QCOMPARE(quiz.text(QStringLiteral("LblErgebnis")), QString());
    QCOMPARE(bool(quiz.screen()->findChild<QMenu*>(QStringLiteral("MnuExtras"))), extras);
    QCOMPARE(bool(quiz.screen()->findChild<QAction*>(QStringLiteral("MnuRichtig"))), extras);
    QCOMPARE(bool(quiz.screen()->findChild<QWidget*>(QStringLiteral("pctPunkte"))), layout == L::frmRechnenMinus1);
    QCOMPARE(quiz.control<QAction>(QStringLiteral("MnuHilfe"))->text(), QStringLiteral("Hilfe"));
    // The greeting comes after the screen's own delay.
    world.advance(greetingMs(layout) - 1);
    QVERIFY(world.sounds().isEmpty());
    world.advance(1);
    QCOMPARE(world.sounds(), QStringList{greeting});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), endAtStart);
    QCOMPARE(quiz.picture(), QStringLiteral("eingabe.gif"));
    QVERIFY(!quiz.visible(QStringLiteral("BtnÜberprüfen")));  // an empty box is never checked
}

void SignedScreenTest::equationOfEachScreen_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("expected");
    QTest::newRow("frmRechnenMinus minus") << L::frmRechnenMinus << "Minus" << -4 << 1 << "(-3) - 1 = [?]" << "-4";
    QTest::newRow("frmRechnenMinus mal 0") << L::frmRechnenMinus << "Mal" << 0 << -3 << "0 . (-3) = [?]" << "0";
    QTest::newRow("frmRechnenMinus1 minus") << L::frmRechnenMinus1 << "Minus" << -2 << 3 << "[?] - 3 = (-2)" << "1";
    QTest::newRow("frmRechnenMinus1 mal b 0") << L::frmRechnenMinus1 << "Mal" << -3 << 0 << "[?] . 5 = (-15)" << "-3";
    QTest::newRow("frmRechnenMinus2 division") << L::frmRechnenMinus2 << "Division" << -3 << 2 << "(-3) = [?] : 2" << "-6";
    QTest::newRow("frmRechnenMinus2 mal a 0") << L::frmRechnenMinus2 << "Mal" << 0 << 4 << "20 = [?] . 5" << "4";
    QTest::newRow("frmRechnenMinus3 plus") << L::frmRechnenMinus3 << "Plus" << 4 << -7 << "(-3) = 4 + [?]" << "-7";
    QTest::newRow("frmRechnenMinus3 division q 0") << L::frmRechnenMinus3 << "Division" << 0 << 3 << "3 = 6 : [?]" << "2";
}

// Range 100: the task line as the child reads it, the hidden answer plain, the points of a right
// answer after the screen's load.
void SignedScreenTest::equationOfEachScreen()
{
    QFETCH(SignedLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, read);
    QFETCH(QString, expected);
    TestWorld world;
    setSoltGame();
    state().Rechenart = rechenart;
    const QuizDriver quiz = openScreen(world, layout);
    const bool sum = rechenart == QLatin1String("Plus") || rechenart == QLatin1String("Minus");
    const bool mal = rechenart == QLatin1String("Mal");
    DrawQueue draws;
    draws.push({rndFor(4, 1, 4)});  // a silent start
    draws.push({sum ? rndFor(100, -49, x) : rndFor(21, -10, x), sum ? rndFor(100, -49, y) : mal ? rndFor(21, -10, y) : rndFor(10, 1, y)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(taskLineAsRead(quiz), read);
    QCOMPARE(quiz.expected(), expected);
    QVERIFY(signedTaskHolds(quiz));
    QVERIFY(quiz.text(QStringLiteral("LblZahl2")).endsWith(QStringLiteral(" =")));
    quiz.answer(expected);
    QCOMPARE(int(state().Punkte), int(state().PunkteProRechnung));
}

void SignedScreenTest::answersReadAsNumbers_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<double>("draw");  // every draw
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("wrong");
    const QStringList minusThreeRight{"-3", " -3", "- 3", " - 3 ", "-3,5", "-3.0", "-03"};
    const QStringList minusThreeWrong{"(-3)", "3", "x", "-", "(", "--3", "abc", "7,5"};
    // Every task the same: (-6) - (-3) = [?], 0 . 0 = [?], [?] . 5 = 0, (-6) = (-3) - [?], 8 = [?] + 4.
    QTest::newRow("frmRechnenMinus -3") << L::frmRechnenMinus << "Minus" << 0.465 << "-3" << minusThreeRight << minusThreeWrong;
    QTest::newRow("frmRechnenMinus 0") << L::frmRechnenMinus << "Mal" << 0.5 << "0"
                                       << QStringList{"0", "-0", " 0", "0.0", "0,5"}
                                       << QStringList{"x", "-", "(", "(0)", "abc", " ", "."};
    QTest::newRow("frmRechnenMinus1 0") << L::frmRechnenMinus1 << "Mal" << 0.5 << "0" << QStringList{"0", "- 0"}
                                        << QStringList{"x", "-", "(0)", "O"};
    QTest::newRow("frmRechnenMinus3 -3") << L::frmRechnenMinus3 << "Minus" << 0.465 << "-3" << minusThreeRight << minusThreeWrong;
    QTest::newRow("frmRechnenMinus2 4") << L::frmRechnenMinus2 << "Plus" << 0.535 << "4" << QStringList{"4", "4.0", "+4", " 4 "}
                                        << QStringList{"(4)", "-4", "40", "abc"};
}

// The leading number of the typed text, blanks skipped; no digit, or a number in brackets, is wrong.
void SignedScreenTest::answersReadAsNumbers()
{
    QFETCH(SignedLayout, layout);
    QFETCH(QString, rechenart);
    QFETCH(double, draw);
    QFETCH(QString, expected);
    QFETCH(QStringList, right);
    QFETCH(QStringList, wrong);
    TestWorld world;
    setSoltGame();
    state().Rechenart = rechenart;
    const QuizDriver quiz = openScreen(world, layout);
    ConstantDraws draws(draw);
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(quiz.expected(), expected);
    QVERIFY(signedTaskHolds(quiz));
    const int points = state().PunkteProRechnung;
    for (const QString& typed : right) {
        const qint16 before = state().Punkte;
        quiz.answer(typed);
        QVERIFY2(state().Punkte == before + points, qPrintable(typed));
    }
    for (const QString& typed : wrong) {
        const qint16 before = state().Punkte;
        quiz.answer(typed);
        QVERIFY2(state().Punkte == before - 1, qPrintable(typed));
    }
    QCOMPARE(int(state().AnzahlFehler), int(wrong.size()));
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QString::number(state().Punkte));
}

// frmRechnenMinus2: the long caption on a wide button before the first Start; from then on the
// button is narrow, also after "Neubeginn".
void SignedScreenTest::wideStartButtonUntilTheFirstStart()
{
    TestWorld world;
    setSoltGame();
    state().Spieldauer = 15;
    const QuizDriver quiz = openScreen(world, L::frmRechnenMinus2);
    auto* start = quiz.control<QPushButton>(QStringLiteral("BtnStart"));
    QCOMPARE(start->geometry(), twips(720, 360, 8292, 552));
    QCOMPARE(start->text(), QStringLiteral("Klicke hier, um das Spiel zu starten!"));
    QCOMPARE(quiz.control(QStringLiteral("BtnEnde"))->geometry(), twips(720, 960, 8280, 1212));
    quiz.key(Qt::Key_Return);  // Enter presses Start
    QCOMPARE(start->geometry(), twips(720, 360, 4684, 552));
    world.advance(1000);
    QCOMPARE(start->text(), QStringLiteral("Es geht los, Anna !"));
    world.advance(15000);
    quiz.click(QStringLiteral("BtnNeubeginn"));
    QVERIFY(start->isVisible());
    QCOMPARE(start->geometry(), twips(720, 360, 4684, 552));
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(start->geometry(), twips(720, 360, 4684, 552));
}

// frmRechnenMinus1: the grey thermometer from the load on, 40 twips a point after each check,
// hidden at 0 and by "Neubeginn", full from 170 points; the speed bar stands on the same line and
// grows upward, 200 twips wide in the coloured bands.
void SignedScreenTest::thermometerAndUprightSpeedBar()
{
    TestWorld world;
    setSoltGame();
    const QuizDriver quiz = openScreen(world, L::frmRechnenMinus1);
    QWidget* thermo = quiz.control(QStringLiteral("pctPunkte"));
    QWidget* speed = quiz.control(QStringLiteral("PctRechengeschwindigkeit"));
    const QRect design = twips(9840, 5760, 192, 924);
    QVERIFY(thermo->isVisible());
    QCOMPARE(thermo->geometry(), design);
    QCOMPARE(backgroundOf(thermo), Ui::colour(QStringLiteral("&H404040")));
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(thermo->isVisible());
    QCOMPARE(thermo->geometry(), design);  // shown as it stands
    quiz.answer(quiz.expected());          // 3 points
    QCOMPARE(thermo->geometry(), twips(9840, 6794 - 120, 192, 120));
    QCOMPARE(backgroundOf(thermo), Ui::colour(state().Farben[4]));
    // 3 points after 5 seconds with 3 points an answer: 12 a minute.
    world.advance(5000);
    QVERIFY(speed->isVisible());
    QCOMPARE(speed->geometry(), twips(9480, 5594, 200, 1200));
    QCOMPARE(backgroundOf(speed), Ui::colour(QStringLiteral("&HC0FFC0")));
    world.advance(1000);  // 10 a minute: still the light green band
    QCOMPARE(speed->geometry(), twips(9480, 5794, 200, 1000));
    world.advance(1000);  // 8 a minute: hidden
    QVERIFY(!speed->isVisible());
    quiz.answer(QStringLiteral("x"));
    quiz.answer(QStringLiteral("x"));
    quiz.answer(QStringLiteral("x"));  // 1 to 0, and the solution box
    QVERIFY(!thermo->isVisible());
    quiz.answer(QStringLiteral("x"));  // -1
    world.advance(1000);
    QCOMPARE(speed->width(), Ui::twips(100));
    QCOMPARE(quiz.text(QStringLiteral("LblRechengeschwindigkeit")), QStringLiteral("Nicht herumblödeln, du bist bereits im Minusbereich!!"));
    state().Punkte = 166;
    quiz.answer(quiz.expected());  // 169
    QCOMPARE(thermo->geometry(), twips(9840, 34, 192, 6760));
    state().Punkte = 167;
    quiz.answer(quiz.expected());  // 170: full, never above the window
    QCOMPARE(thermo->geometry(), twips(9840, 0, 192, 6800));
    world.advance(1000);  // 170 points after a few seconds: the bar stops at the window's top
    QVERIFY(speed->y() >= 0);
    QCOMPARE(speed->geometry().bottom(), Ui::twipsRect(0, 0, 0, 6794).height() - 1);
    world.advance(180000);
    QVERIFY(thermo->isVisible());  // the time-out leaves it
    quiz.click(QStringLiteral("BtnNeubeginn"));
    QVERIFY(!thermo->isVisible());
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(thermo->isVisible());
    QCOMPARE(thermo->geometry(), twips(9840, 0, 192, 6800));
}

void SignedScreenTest::lastSecondsAndTitleAtZero_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<bool>("boxAndPicture");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("title");
    const QString range = QStringLiteral("Zahlenraum von -50 bis 50: Anna Muster");
    QTest::newRow("frmRechnenMinus keeps its title") << L::frmRechnenMinus << true << "go.wav" << "";
    QTest::newRow("frmRechnenMinus1") << L::frmRechnenMinus1 << false << "" << range;
    QTest::newRow("frmRechnenMinus2") << L::frmRechnenMinus2 << true << "" << range;
    QTest::newRow("frmRechnenMinus3") << L::frmRechnenMinus3 << false << "" << range;
}

void SignedScreenTest::lastSecondsAndTitleAtZero()
{
    QFETCH(SignedLayout, layout);
    QFETCH(bool, boxAndPicture);
    QFETCH(QString, go);
    QFETCH(QString, title);
    TestWorld world;
    setPracticeRoute(signedRoute(layout, QStringLiteral("Mal"), 50, 20));
    const QuizDriver quiz = openScreen(world, layout);
    const QString loadTitle = quiz.screen()->windowTitle();
    quiz.click(QStringLiteral("BtnStart"));
    QWidget* client = quiz.control(QStringLiteral("client"));
    QWidget* picture = quiz.control(QStringLiteral("PctErgebnis"));
    const QColor mode = Ui::colour(state().Farbe);
    const QColor yellow(Qt::yellow);
    const QColor boxBefore = quiz.answerBox()->palette().color(QPalette::Base);
    world.clearRecords();
    world.advance(14000);  // 6 left
    QCOMPARE(backgroundOf(client), mode);
    world.advance(1000);  // 5 left
    QCOMPARE(backgroundOf(client), yellow);
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), boxAndPicture ? yellow : boxBefore);
    QCOMPARE(backgroundOf(picture), boxAndPicture ? yellow : mode);
    world.advance(1000);  // 4 left
    QCOMPARE(world.sounds(), go.isEmpty() ? QStringList{} : QStringList{go});
    world.advance(4000);  // 0: the mode colour, and the range in the title on the fill-in layouts
    QCOMPARE(backgroundOf(client), mode);
    QCOMPARE(quiz.answerBox()->palette().color(QPalette::Base), boxAndPicture ? mode : boxBefore);
    QCOMPARE(quiz.screen()->windowTitle(), title.isEmpty() ? loadTitle : title);
    QVERIFY(!quiz.visible(QStringLiteral("BtnAuswertung")));
    world.advance(1000);
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
}

// Three wrong tries: the count sounds of 1 and 2, the box with the negative answer as the hidden
// label holds it, then "mschle" and a new task; the third wrong answer of a game is silent.
void SignedScreenTest::thirdTryShowsTheNegativeSolution()
{
    TestWorld world;
    setSoltGame();
    state().Rechenart = QStringLiteral("Minus");
    const QuizDriver quiz = openScreen(world, L::frmRechnenMinus3);
    DrawQueue draws;
    draws.push({rndFor(4, 1, 4), rndFor(100, -49, -7), rndFor(100, -49, 5)});
    quiz.click(QStringLiteral("BtnStart"));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("5 = (-2) - [?]"));
    world.clearRecords();
    draws.push({rndFor(4, 1, 1)});
    quiz.answer(QStringLiteral("7"));
    QCOMPARE(quiz.picture(), QStringLiteral("mschle1.wmf"));
    draws.push({rndFor(4, 1, 2)});
    quiz.answer(QStringLiteral("(-7)"));
    QCOMPARE(quiz.picture(), QStringLiteral("mschle2.wmf"));
    QCOMPARE(world.sounds(), (QStringList{"mschle1.wav", "mschle2.wav"}));
    QString taskDuringBox;
    MessageBox::setResponder([&](const MessageBox::Request&) {
        taskDuringBox = taskLineAsRead(quiz);
        return MessageBox::Answer::Ok;
    });
    draws.push({rndFor(4, 1, 3), rndFor(8, 1, 5), rndFor(100, -49, 1), rndFor(100, -49, 1)});
    quiz.answer(QStringLiteral("-8"));
    QCOMPARE(world.boxes(), QStringList{"Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre -7 gewesen!"});
    QCOMPARE(taskDuringBox, QStringLiteral("5 = (-2) - [?]"));
    QCOMPARE(world.sounds(), (QStringList{"mschle1.wav", "mschle2.wav", "turkey.wav"}));
    QCOMPARE(quiz.picture(), QStringLiteral("mschle.wmf"));
    QCOMPARE(taskLineAsRead(quiz), QStringLiteral("1 = 2 - [?]"));
    QCOMPARE(quiz.text(QStringLiteral("LblPunkte")), QStringLiteral("-3"));
}

void SignedScreenTest::helpSolutionAndMistakes()
{
    TestWorld world;
    setSoltGame();
    state().Rechenart = QStringLiteral("Minus");
    // frmRechnenMinus1: help shows the answer as it is held, the solution lifts -4 to 0.
    {
        const QuizDriver quiz = openScreen(world, L::frmRechnenMinus1);
        DrawQueue draws;
        draws.push({rndFor(4, 1, 4), rndFor(100, -49, -9), rndFor(100, -49, -3)});
        quiz.click(QStringLiteral("BtnStart"));
        QCOMPARE(taskLineAsRead(quiz), QStringLiteral("[?] - (-3) = (-9)"));
        quiz.trigger(QStringLiteral("MnuHilfe"));
        QCOMPARE(world.boxes().last(), QStringLiteral("Das richtige Ergebnis lautet -12!"));
        QCOMPARE(state().Punkte, qint16(-5));
        state().Punkte = -4;
        quiz.key(Qt::Key_F1);
        QCOMPARE(state().Punkte, qint16(0));
        QCOMPARE(world.boxes().size(), 2);
        quiz.key(Qt::Key_Escape);
    }
    // frmRechnenMinus2 and frmRechnenMinus3 have no extras: F1 and F4 do nothing.
    for (const L layout : {L::frmRechnenMinus2, L::frmRechnenMinus3}) {
        world.clearRecords();
        const QuizDriver quiz = openScreen(world, layout);
        quiz.click(QStringLiteral("BtnStart"));
        state().Punkte = -4;
        quiz.key(Qt::Key_F1);
        quiz.key(Qt::Key_F4);
        world.advance(10);
        QVERIFY(quiz.screen());
        QCOMPARE(state().Punkte, qint16(-4));
        QVERIFY(world.boxes().isEmpty());
        // The mistake count after the game: 11 plays "mschle3" and leaves the hint alone.
        state().Spieldauer = 1;
        quiz.click(QStringLiteral("BtnStart"));
        world.advance(2000);
        const QString hint = quiz.text(QStringLiteral("lblNeubeginn"));
        state().AnzahlFehler = 11;
        world.clearRecords();
        quiz.click(QStringLiteral("BtnMistake"));
        QCOMPARE(quiz.control<QPushButton>(QStringLiteral("BtnMistake"))->text(), QStringLiteral("11 Fehler"));
        QCOMPARE(world.sounds(), QStringList{"mschle3.wav"});
        QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")), hint);
        state().AnzahlFehler = 1;
        quiz.click(QStringLiteral("BtnMistake"));
        QCOMPARE(quiz.text(QStringLiteral("lblNeubeginn")), QStringLiteral("Anna, du hast nur einen Fehler gemacht!"));
        quiz.key(Qt::Key_Escape);
        state().Spieldauer = 180;
    }
}

void SignedScreenTest::penaltyAtMinusElevenNotTen()
{
    TestWorld world;
    setSoltGame();
    const QuizDriver quiz = openScreen(world, L::frmRechnenMinus2);
    quiz.click(QStringLiteral("BtnStart"));
    state().Punkte = -9;
    quiz.answer(QStringLiteral("abc"));  // -10 plays on
    world.advance(1000);
    QVERIFY(quiz.screen());
    quiz.answer(QStringLiteral("abc"));  // -11
    world.advance(1000);
    QVERIFY(!quiz.screen());
    QVERIFY(ScreenRegistry::find(QStringLiteral("frmEnde")));
    QVERIFY(opened().empty());
}

void SignedScreenTest::keysAtEveryMoment_data()
{
    QTest::addColumn<SignedLayout>("layout");
    for (const L layout : allSignedLayouts) QTest::newRow(qPrintable(signedScreenName(layout))) << layout;
}

// F1, F4, F11 and F12 before Start, during the game, while the rating slides, after the time-out and
// after Neubeginn; Enter held down; the evaluation reached exactly once.
void SignedScreenTest::keysAtEveryMoment()
{
    QFETCH(SignedLayout, layout);
    const bool extras = layout == L::frmRechnenMinus || layout == L::frmRechnenMinus1;
    TestWorld world;
    setSoltGame(QStringLiteral("Morlinde"));
    state().Spieldauer = 10;
    const QuizDriver quiz = openScreen(world, layout);
    auto functionKeys = [&] {
        for (const Qt::Key k : {Qt::Key_F11, Qt::Key_F12, Qt::Key_F11, Qt::Key_F1}) quiz.key(k);
        QCOMPARE(state().SoundBefehl, QStringLiteral("play"));
    };
    functionKeys();
    QVERIFY(world.boxes().isEmpty());
    quiz.click(QStringLiteral("BtnStart"));
    // Enter held down on a right answer checks it once, on an empty box not at all.
    QTest::keyClicks(quiz.answerBox(), quiz.expected());
    for (int i = 0; i < 6; ++i) QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    QCOMPARE(int(state().Punkte), int(state().PunkteProRechnung));
    QCOMPARE(state().AnzahlFehler, qint16(0));
    functionKeys();
    QCOMPARE(world.boxes().size(), extras ? 1 : 0);
    state().Punkte = 250;  // the large-range praise slides at the time-out
    world.advance(10000);
    pressKeysDuringTheSlides(quiz);
    world.advance(1000);
    QCoreApplication::processEvents();
    QVERIFY(quiz.visible(QStringLiteral("BtnAuswertung")));
    functionKeys();
    quiz.click(QStringLiteral("BtnNeubeginn"));
    functionKeys();
    quiz.key(Qt::Key_F4);
    world.advance(10);
    QCOMPARE(bool(quiz.screen()), !extras);
    if (quiz.screen()) {  // no extras menu: the button after the next game, clicked twice
        quiz.click(QStringLiteral("BtnStart"));
        world.advance(11000);
        QTest::mouseDClick(quiz.control<QPushButton>(QStringLiteral("BtnAuswertung")), Qt::LeftButton);
        quiz.click(QStringLiteral("BtnAuswertung"));
        world.advance(10);
        QVERIFY(!quiz.screen());
    }
    QCOMPARE(opened().size(), size_t(1));
    QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
    world.advance(5000);
    QCOMPARE(opened().size(), size_t(1));
}

void SignedScreenTest::wayBackWithoutSound_data() { addWayBackRows(); }

void SignedScreenTest::wayBackWithoutSound()
{
    QFETCH(SignedLayout, layout);
    QFETCH(int, uebungsart);
    TestWorld world;
    setSoltGame();
    state().Uebungsart = 2;
    const QuizDriver quiz = openScreen(world, layout);
    quiz.click(QStringLiteral("BtnStart"));
    quiz.answer(quiz.expected());
    world.clearRecords();
    quiz.key(Qt::Key_Escape);
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(!quiz.screen());
    QCOMPARE(int(state().Uebungsart), uebungsart);
    world.advance(200000);  // no timer of the closed screen runs
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(opened().size(), size_t(1));
    QCOMPARE(opened().front().screen, QStringLiteral("Begrüßung"));
}

void SignedScreenTest::eachScreenLooks_data()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<QString>("rechenart");
    // Range 200 with x = y = -99: the widest numbers of each task line, "(-198)" and "(-99) =".
    QTest::newRow("frmRechnenMinus") << L::frmRechnenMinus << "Minus";
    QTest::newRow("frmRechnenMinus1") << L::frmRechnenMinus1 << "Plus";
    QTest::newRow("frmRechnenMinus2") << L::frmRechnenMinus2 << "Plus";
    QTest::newRow("frmRechnenMinus3") << L::frmRechnenMinus3 << "Minus";
}

// Every text fits its control at each moment of a game; QUIZ_SHOTS=<folder> saves the moments.
void SignedScreenTest::eachScreenLooks()
{
    QFETCH(SignedLayout, layout);
    QFETCH(QString, rechenart);
    TestWorld world;
    setPracticeRoute(signedRoute(layout, rechenart, 200), QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"));
    state().Klasse = QStringLiteral("4c");
    const QString name = signedScreenName(layout);
    Look look;
    const QuizDriver quiz = openScreen(world, layout);
    look.moment(name + QStringLiteral("-geladen"), name);
    DrawQueue draws;
    draws.push({rndFor(4, 1, 4), rndFor(200, -99, -99), rndFor(200, -99, -99)});
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(signedTaskHolds(quiz));
    look.moment(name + QStringLiteral("-klick"), name);
    world.advance(1000);
    look.moment(name + QStringLiteral("-start"), name);
    quiz.answer(quiz.expected());
    look.moment(name + QStringLiteral("-richtig-gerechnet"), name);
    state().Rechenart = QStringLiteral("Mal");  // the raised times sign
    if (layout != L::frmRechnenMinus3) draws.push({rndFor(6, 1, 1)});  // the praise picture's draw
    draws.push({rndFor(29, -14, -14), rndFor(29, -14, -13)});
    quiz.answer(quiz.expected());
    QVERIFY(quiz.visible(QStringLiteral("LblMal")) && signedTaskHolds(quiz));
    look.moment(name + QStringLiteral("-mal"), name);
    state().Rechenart = rechenart;
    lookThroughAGame(quiz, look, world, name, quiz.expected());
    quiz.click(QStringLiteral("BtnAuswertung"));
    look.moment(name + QStringLiteral("-geduld"), name);
}

QTEST_MAIN(SignedScreenTest)
#include "test_signed_screen.moc"
