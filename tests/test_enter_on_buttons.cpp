// Enter and Return press the push button that has the focus, on screens of both editions, through
// their real widgets: the button shows its focus and takes the key in place of the screen's
// default button; a held key presses it once, and a held Esc the cancel button once, on this
// screen and the next; a disabled, hidden or focus-less button takes no Enter; Enter in a text
// box keeps its own meaning.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "quiz/screens/frm_binomische.h"
#include "results/store/result_database.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/result_db_fixture.h"
#include "tests/support/binomial_bank.h"
#include "tests/support/held_key.h"
#include "tests/support/nopp_game.h"
#include "tests/support/primary_quiz_games.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/tibo_start_driver.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// A screen with a push button that has the focus, and whether that button's press has acted.
struct Scene {
    QPointer<QPushButton> button;
    std::function<bool()> pressed;
};

template <class S>
S* activated(S* screen)
{
    if (!screen) return nullptr;
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen) ? screen : nullptr;
}

QPushButton* focused(Screen* screen, const QString& name)
{
    auto* b = screen ? screen->findChild<QPushButton*>(name) : nullptr;
    if (b) b->setFocus();
    return b;
}

bool isOpen(const QString& name) { return ScreenRegistry::find(name) != nullptr; }
int rowsIn(const QString& table) { return resultDatabase().countPlayerRows(table, {}, {}).value; }

// The start screen, active, with Anna's names typed.
Begrüßung* annaOnTheStartScreen(TestWorld& world)
{
    return activated(openStartScreen(world, QStringLiteral("Anna"), QStringLiteral("Muster"), QStringLiteral("3b")));
}

// A game of "Nopp" played to its time-out.
QuizDriver noppTimedOut(TestWorld& world)
{
    setNoppGame();
    const QuizDriver quiz(QStringLiteral("frmRechnen"));
    activated(quiz.open());
    quiz.key(Qt::Key_Return);  // Start has the focus at load
    quiz.answer(quiz.expected());
    world.advance(241000);
    return quiz;
}

// The child moves to the hand-over button with Tab.
QPushButton* tabbedTo(const QuizDriver& quiz, const QString& name)
{
    auto* b = quiz.control<QPushButton>(name);
    for (int i = 0; i < 20 && b && !b->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : b->window(), Qt::Key_Tab);
    return b;
}

Scene openScene(const QString& scene, TestWorld& world)
{
    if (scene == u"Morla99 start screen: Huppa 98 after Enter in the class box") {
        Begrüßung* start = annaOnTheStartScreen(world);
        if (!start) return {};
        start->names->txtKlasse->setFocus();
        QTest::keyClick(start->names->txtKlasse, Qt::Key_Return);  // moves on to the mode button
        return {start->findChild<QPushButton*>(QStringLiteral("BtnDromo98")), [&world] {
                    world.advance(10);
                    return isOpen(QStringLiteral("frmRechnen")) && state().Spielmodus == u"Huppa98";
                }};
    }
    if (scene == u"Morla99 frmRechnen after the time-out: the hand-over") {
        const QuizDriver quiz = noppTimedOut(world);
        return {tabbedTo(quiz, QStringLiteral("BtnAuswertung")), [&world] {
                    world.advance(10);
                    return !isOpen(QStringLiteral("frmRechnen")) && isOpen(QStringLiteral("Auswert"));
                }};
    }
    if (scene == u"Morla99 frmRechnen after Neubeginn: Start") {
        const QuizDriver quiz = noppTimedOut(world);
        quiz.click(QStringLiteral("BtnNeubeginn"));
        return {quiz.control<QPushButton>(QStringLiteral("BtnStart")),
                [quiz] { return quiz.answerBox()->isVisible() && quiz.answerBox()->hasFocus(); }};
    }
    if (scene == u"Morla99 Auswert: Zur grünen Liste") {
        Auswert* a = activated(ListsFixture::openFor(QStringLiteral("Anna|Muster|3b")));
        return {focused(a, QStringLiteral("BtnGrüneListe")),
                [] { return isOpen(QStringLiteral("frmAlle")) && !isOpen(QStringLiteral("Auswert")); }};
    }
    if (scene == u"Morla99 frmAlle: the way back, not the default Plus button") {
        state().Liste = QStringLiteral("nopp");
        Screen* f = activated(ScreenRegistry::show(QStringLiteral("frmAlle")));
        return {focused(f, QStringLiteral("BtnEnde")), [] { return !isOpen(QStringLiteral("frmAlle")); }};
    }
    if (scene == u"Morla99 frmLöschen: the way back, not the default delete button") {
        for (int punkte : {70, 71}) resultDatabase().append(QStringLiteral("sieger"), resultEntry(QStringLiteral("Kind"), QStringLiteral("Muster"), QStringLiteral("5a"), punkte));
        state().Liste = QStringLiteral("sieger");
        Screen* d = activated(ScreenRegistry::show(QStringLiteral("frmLöschen")));
        return {focused(d, QStringLiteral("BtnEnde")),
                [] { return !isOpen(QStringLiteral("frmLöschen")) && rowsIn(QStringLiteral("sieger")) == 2; }};
    }
    if (scene == u"Morla99 frmEnde: the choice the child moved to") {
        state().Vorname = QStringLiteral("Anna");
        state().Punkte = -12;
        Screen* e = activated(ScreenRegistry::show(QStringLiteral("frmEnde")));
        return {focused(e, QStringLiteral("BtnZurückzumHauptmenü")),
                [] { return !isOpen(QStringLiteral("frmEnde")) && state().Punkte == 0; }};
    }
    if (scene == u"Tibo99 start screen: fill-in layout 2") {
        TiboBegrüßung* s = openTiboStart(world, 2000);
        return {focused(s, QStringLiteral("BtnEinsetzenAuswahl_2")), [] { return state().Uebungsart == 2; }};
    }
    if (scene == u"Tibo99 frmEinsetzen after the time-out: the hand-over") {
        useTibo();
        setTiboGame(tiboMode(QStringLiteral("Rupp")));
        const QuizDriver quiz(QStringLiteral("frmEinsetzen"));
        activated(quiz.open());
        quiz.click(QStringLiteral("BtnStart"));
        world.advance(181000);
        return {tabbedTo(quiz, QStringLiteral("BtnAuswertung")), [&world] {
                    world.advance(10);
                    return !isOpen(QStringLiteral("frmEinsetzen")) && isOpen(QStringLiteral("Auswert"));
                }};
    }
    qFatal("no scene %s", qPrintable(scene));
    return {};
}

const char* const kScenes[] = {
    "Morla99 start screen: Huppa 98 after Enter in the class box",
    "Morla99 frmRechnen after the time-out: the hand-over",
    "Morla99 frmRechnen after Neubeginn: Start",
    "Morla99 Auswert: Zur grünen Liste",
    "Morla99 frmAlle: the way back, not the default Plus button",
    "Morla99 frmLöschen: the way back, not the default delete button",
    "Morla99 frmEnde: the choice the child moved to",
    "Tibo99 start screen: fill-in layout 2",
    "Tibo99 frmEinsetzen after the time-out: the hand-over",
};

// The start screen's farewells shown so far.
int goodbyes(const TestWorld& world)
{
    int n = 0;
    for (const QString& box : world.boxes()) n += box.startsWith(QStringLiteral("Auf Wiedersehen"));
    return n;
}
}

class EnterOnButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void heldEnterPressesOnce_data();
    void heldEnterPressesOnce();
    void heldEscPressesTheCancelOnce_data();
    void heldEscPressesTheCancelOnce();
    void noEnterForAButtonThatCannotBePressed_data();
    void noEnterForAButtonThatCannotBePressed();
    void enterInATextBoxKeepsItsMeaning();
    void enterAsTheTimeRunsOutHandsNothingOver();
};

void EnterOnButtonsTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("key");
    for (const char* scene : kScenes) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(QString::fromUtf8(scene)))) << QString::fromUtf8(scene) << int(Qt::Key_Return);
        QTest::newRow(qPrintable(QStringLiteral("%1, Enter").arg(QString::fromUtf8(scene)))) << QString::fromUtf8(scene) << int(Qt::Key_Enter);
    }
}

void EnterOnButtonsTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, scene);
    QFETCH(int, key);
    TestWorld world;
    const Scene s = openScene(scene, world);
    QVERIFY(s.button);
    QCOMPARE(QApplication::focusWidget(), s.button.data());
    QVERIFY(s.button->window()->testAttribute(Qt::WA_KeyboardFocusChange));  // the style shows the focus
    QVERIFY(!s.pressed());
    QTest::keyClick(s.button, Qt::Key(key));
    QVERIFY(s.pressed());
}

void EnterOnButtonsTest::heldEnterPressesOnce_data()
{
    QTest::addColumn<QString>("scene");
    QTest::newRow("held in the class box, on into Huppa 98") << "class box";
    QTest::newRow("held on the hand-over button, on into Auswert") << "hand-over";
    QTest::newRow("held on Zur grünen Liste, on into frmAlle and its default button") << "green list";
}

void EnterOnButtonsTest::heldEnterPressesOnce()
{
    QFETCH(QString, scene);
    TestWorld world;
    if (scene == u"class box") {
        Begrüßung* start = annaOnTheStartScreen(world);
        QVERIFY(start);
        start->names->txtKlasse->setFocus();
        QTest::keyPress(start->names->txtKlasse, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BtnDromo98"));
        HeldKey::repeat(world, Qt::Key_Return, 8);
        QVERIFY(!isOpen(QStringLiteral("frmRechnen")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the next press
        world.advance(10);
        QVERIFY(isOpen(QStringLiteral("frmRechnen")));
        return;
    }
    if (scene == u"green list") {
        Auswert* a = activated(ListsFixture::openFor(QStringLiteral("Anna|Muster|3b")));
        QTest::keyPress(focused(a, QStringLiteral("BtnGrüneListe")), Qt::Key_Return);
        world.advance(10);
        // The green list comes up with the focus in its grid; the key is still held.
        Screen* alle = activated(ScreenRegistry::find(QStringLiteral("frmAlle")));
        QVERIFY(alle);
        QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
        QVERIFY(alle->defaultButton() && alle->defaultButton()->isVisible());
        world.clearRecords();
        HeldKey::repeat(world, Qt::Key_Return, 8);
        HeldKey::send(QEvent::KeyRelease, Qt::Key_Return);
        QVERIFY(!world.sounds().contains(QStringLiteral("auswert.wav")));  // no repeat pressed Plus
        HeldKey::send(QEvent::KeyPress, Qt::Key_Return);  // the next press
        QVERIFY(world.sounds().contains(QStringLiteral("auswert.wav")));
        return;
    }
    const QuizDriver quiz = noppTimedOut(world);
    QTest::keyPress(tabbedTo(quiz, QStringLiteral("BtnAuswertung")), Qt::Key_Return);
    HeldKey::repeat(world, Qt::Key_Return, 1);  // the hand-over
    // The evaluation comes up and takes the focus; the key is still held.
    Screen* auswert = activated(ScreenRegistry::find(QStringLiteral("Auswert")));
    QVERIFY(auswert);
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    HeldKey::repeat(world, Qt::Key_Return, 8);
    world.advance(50);
    QCOMPARE(ScreenRegistry::find(QStringLiteral("Auswert")), auswert);  // no repeat pressed its button
    QCOMPARE(rowsIn(QStringLiteral("nopp")), 1);
}

void EnterOnButtonsTest::heldEscPressesTheCancelOnce_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("whileHeld");  // the start screen's farewells while the key is held
    QTest::newRow("Tibo99 start screen, held in the first-name box: one goodbye") << "start screen" << 1;
    QTest::newRow("Tibo99 frmEinsetzen in the game: back to the start screen, which stays") << "frmEinsetzen" << 0;
}

void EnterOnButtonsTest::heldEscPressesTheCancelOnce()
{
    QFETCH(QString, scene);
    QFETCH(int, whileHeld);
    TestWorld world;
    world.answerBoxesWith(int(MessageBox::Answer::Cancel));  // the child stays
    TiboBegrüßung* start = openTiboStart(world, 2000);
    QVERIFY(start);
    if (scene == u"start screen") {
        start->names->txtVorname->setFocus();
    } else {
        setTiboGame(tiboMode(QStringLiteral("Rupp")));
        const QuizDriver quiz(QStringLiteral("frmEinsetzen"));
        QVERIFY(activated(quiz.open()));
        quiz.click(QStringLiteral("BtnStart"));
        QCOMPARE(QApplication::focusWidget(), quiz.answerBox());
    }
    HeldKey::send(QEvent::KeyPress, Qt::Key_Escape);
    world.advance(10);
    QVERIFY(!isOpen(QStringLiteral("frmEinsetzen")));
    QVERIFY(activated(start));  // the window system hands the focus on, the key still held
    HeldKey::repeat(world, Qt::Key_Escape, 8);
    HeldKey::send(QEvent::KeyRelease, Qt::Key_Escape);
    QCOMPARE(goodbyes(world), whileHeld);
    QVERIFY(start->isVisible());

    HeldKey::send(QEvent::KeyPress, Qt::Key_Escape);  // the next press
    QCOMPARE(goodbyes(world), whileHeld + 1);
}

void EnterOnButtonsTest::noEnterForAButtonThatCannotBePressed_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("taking no focus: the multiple-choice start button during its game") << "no focus";
}

void EnterOnButtonsTest::noEnterForAButtonThatCannotBePressed()
{
    QFETCH(QString, why);
    TestWorld world;
    if (why == u"no focus") {
        setBinomialGame(QStringLiteral("Wendo99"));
        QVERIFY(writeBank(programBankPath(), fixtureRows()));
        auto* s = activated(dynamic_cast<FrmBinomische*>(ScreenRegistry::show(QStringLiteral("FrmBinomische"))));
        QVERIFY(s);
        QTest::mouseClick(s->BtnStart1, Qt::LeftButton);  // the click leaves the focus on it
        QCOMPARE(QApplication::focusWidget(), s->BtnStart1);
        world.advance(3000);
        const QString clock = s->LblZeitangabe->text();
        QTest::keyClick(s->BtnStart1, Qt::Key_Return);
        QCOMPARE(s->LblZeitangabe->text(), clock);  // the game goes on: a new start sets the full time
        return;
    }
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QPushButton* b = focused(s, QStringLiteral("BtnEinsetzenAuswahl_2"));
    QVERIFY(b);
    if (why == u"disabled") b->setEnabled(false);
    else b->hide();
    QTest::keyClick(b, Qt::Key_Return);  // as if the key still reached it
    QTest::keyClick(b, Qt::Key_Enter);
    QCOMPARE(state().Uebungsart, qint16(0));
    QVERIFY(!world.sounds().contains(QStringLiteral("Silencer.wav")));
}

void EnterOnButtonsTest::enterInATextBoxKeepsItsMeaning()
{
    TestWorld world;
    // The first-name box: Enter moves on to the family-name box.
    Begrüßung* start = annaOnTheStartScreen(world);
    QVERIFY(start);
    start->names->txtVorname->setFocus();
    QTest::keyClick(start->names->txtVorname, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), start->names->txtFamilienname);
    world.advance(10);
    QVERIFY(start->isVisible());

    // The answer box: Enter checks the answer, while Start stays on the screen.
    setNoppGame();
    const QuizDriver quiz(QStringLiteral("frmRechnen"));
    activated(quiz.open());
    quiz.click(QStringLiteral("BtnStart"));
    QVERIFY(quiz.visible(QStringLiteral("BtnStart")));
    quiz.answer(quiz.expected());
    QCOMPARE(state().Punkte, qint16(1));  // a new start would have set it to 0
    QVERIFY(quiz.answerBox()->hasFocus());
}

void EnterOnButtonsTest::enterAsTheTimeRunsOutHandsNothingOver()
{
    // A child still pressing Enter in the answer box as the time runs out: after the time-out no
    // button has the focus, so the check button's rule holds (hidden: Enter does nothing) and the
    // game is not handed over before the child chooses.
    TestWorld world;
    const QuizDriver quiz = noppTimedOut(world);
    QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    world.advance(10);
    QVERIFY(isOpen(QStringLiteral("frmRechnen")));
    QVERIFY(!isOpen(QStringLiteral("Auswert")));
}

QTEST_MAIN(EnterOnButtonsTest)
#include "test_enter_on_buttons.moc"
