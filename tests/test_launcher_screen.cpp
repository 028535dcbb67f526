// The start screen's mode buttons, launcher, explanations and list menus through the real
// widgets. The screens a launch or a list opens are stand-ins here that record the game state
// they find when they load: this test is about what the start screen hands over, and which screen.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "programs/editions/editions.h"
#include "start_screen/rules/launcher.h"
#include "start_screen/rules/result_views.h"
#include "start_screen/screens/begruessung.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {
// Screens that refuse to open, as a screen not yet part of the program opens nothing.
QStringList& refusing()
{
    // The list is a function-local static, so it is built on first use and lives for the whole
    // run. Names put in by one test would still be refused in the next, which is why init()
    // empties it.
    static QStringList names;
    return names;
}

// One class stands in for every target screen and is told apart by the registry name passed in. It
// adds a single choice to RecordingStandIn: load and record, or close again at once. A refused
// screen therefore leaves no entry in opened(), and the tests read an empty opened() as "no screen
// took over".
class StandIn : public RecordingStandIn {
public:
    explicit StandIn(const QString& name) : RecordingStandIn(name) {}
    void formLoad() override
    {
        if (refusing().contains(registryName())) {
            closeScreen();
            // Returning before the base class's formLoad() matters: running it as well would put
            // the refused screen into opened() and make a failed launch look like a successful
            // one.
            return;
        }
        RecordingStandIn::formLoad();
    }
};

QStringList targetScreens()
{
    // These three are seeded by hand because lists, descriptions and the personal button open them
    // outside a mode launch. The catalogue then adds its own screens.
    QStringList names{"Auswert", "frmAlle", "FrmEinmaleins"};
    // Several modes share a screen (frmDezimalen serves Lork, Morla, Kravo and Pelma), so the
    // contains() check keeps each name once and initTestCase() registers one factory per screen.
    for (const auto& m : ModeCatalogue::entries())
        if (!names.contains(m.screen)) names << m.screen;
    return names;
}

// Gives each test a start screen that is shown and has finished starting up. It returns nullptr if
// the registry yields another type or the window is never exposed, so callers must QVERIFY the
// result before using it.
Begrüßung* openStartScreen(TestWorld& world)
{
    auto* screen = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    if (!screen || !QTest::qWaitForWindowExposed(screen)) return nullptr;
    world.advance(2000);  // past the start-up timers: greeting, settings read
    // Clearing has to come after the 2000 ms: sounds and boxes from the start-up would otherwise
    // be counted against the test, and the exact comparisons of world.sounds() and world.boxes()
    // would fail.
    world.clearRecords();
    return screen;
}

// Sets the texts directly instead of typing keys. Focus stays where it was, and a later real click
// on a button is what takes it out of a box.
void typeNames(Begrüßung* s, const QString& first, const QString& family, const QString& klasse)
{
    s->names->txtVorname->setText(first);
    s->names->txtFamilienname->setText(family);
    s->names->txtKlasse->setText(klasse);
}

// findChild() returns nullptr for an unknown object name. modeButtonsAreThere checks the pointer
// for each catalogue entry; the other tests use it unchecked, so a renamed button crashes them
// rather than failing with a message.
QPushButton* modeButton(Begrüßung* s, const QString& name) { return s->findChild<QPushButton*>(name); }

// Sends the event straight to the widget, without moving the real cursor, so the result does not
// depend on where the pointer happens to be. sendEvent() is synchronous: the handlers have run
// when this returns, and what remains is waiting for the timer.
void mouseMove(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Sends a release with no press before it. A QPushButton that is not held down does not turn such
// a release into a click, so this reaches the right-click handling without starting a launch. The
// held-buttons argument is NoButton because after the release nothing is pressed any more.
void release(QWidget* w, Qt::MouseButton b)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Reads the palette's Window role, so a widget coloured through a style sheet or another role
// would not be seen here.
QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }

QAction* action(Begrüßung* s, const QString& name) { return s->findChild<QAction*>(name); }
}

class LauncherScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void modeButtonsAreThere();
    void catalogueLaunch_data();
    void catalogueLaunch();
    void emptyNameReactionsOpenNothing_data();
    void emptyNameReactionsOpenNothing();
    void modeWithoutItsScreenStays();
    void bannerClickHidesItGameStillStarts();
    void rapidAndDoubleClicksOpenOneScreen();
    void listOrRightClickBeforeTheLauncherFires();
    void oddNamesAndTheTeacherLogin();
    void mistypedCodeOnEveryWayOut();
    void personalButtonOpensTheTimesTableChooser();
    void hoverExplanations_data();
    void hoverExplanations();
    void hoverArmingRules();
    void rightClickDescriptions_data();
    void rightClickDescriptions();
    void descriptionButtonsAndInfoFrame();
    void listMenus_data();
    void listMenus();
    void greenListEntries();
};

void LauncherScreenTest::initTestCase()
{
    setEdition(morlaEdition());
    // The lambda captures name by value. The loop variable is a reference into a temporary list,
    // and the factory is called long after that list is gone.
    for (const QString& name : targetScreens())
        ScreenRegistry::standIn(name, [name] { return static_cast<Screen*>(new StandIn(name)); });
}

// Both lists outlast a single test. Without this reset, opened().size() would include screens from
// the row before, and a refusal set by one test would block launches in the next.
void LauncherScreenTest::init()
{
    opened().clear();
    refusing().clear();
}

void LauncherScreenTest::modeButtonsAreThere()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    // Sixteen matches the number of rows in catalogueLaunch_data, so a mode button added to the
    // screen fails here until the tables are extended too.
    QCOMPARE(int(s->modes->modeButtons.size()), 16);
    for (const auto& m : ModeCatalogue::entries()) {
        QPushButton* b = modeButton(s, m.button);
        QVERIFY2(b && b->isVisible(), qPrintable(m.button));
        QCOMPARE(b->text(), m.caption);
    }
    // The two buttons occupy the same place, so they are alternatives. btnMultiplizieren is the
    // one that shows at the start; tests that need the personal button hide it and show
    // BtnPZspecial themselves.
    QVERIFY(s->modes->BtnPZspecial->isHidden());
    QCOMPARE(s->modes->BtnPZspecial->geometry(), s->modes->btnMultiplizieren->geometry());

    // The headings of the mode area, which the name handling's shortcuts also answer.
    QCOMPARE(s->findChild<QLabel*>("LblMorla")->text(), QStringLiteral("Rechenwettbewerbe:"));
    QCOMPARE(s->findChild<QLabel*>("LblFortgeschrittene")->text(), QStringLiteral("Zum Einsetzen:"));
    QCOMPARE(s->findChild<QLabel*>("lblÜbungen")->text(), QStringLiteral("Übung macht den Meister:"));

    // Each button lies inside its panel, below the heading, and overlaps no other button.
    for (QPushButton* b : s->modes->modeButtons) {
        // geometry() is given in the parent's coordinates and rect() starts at 0,0, so the
        // containment test below is valid only against the direct parent. For the same reason
        // buttons are compared with each other only when they share a panel.
        auto* panel = b->parentWidget();
        QVERIFY2(panel->rect().contains(b->geometry()), qPrintable(b->objectName()));
        // Only direct children are taken because a label nested deeper would report its geometry
        // in another coordinate system, and the intersection test would mean nothing.
        for (QLabel* heading : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!heading->geometry().intersects(b->geometry()), qPrintable(b->objectName()));
        for (QPushButton* other : s->modes->modeButtons)
            if (other != b && other->parentWidget() == panel)
                QVERIFY2(!other->geometry().intersects(b->geometry()), qPrintable(b->objectName()));
    }
    // Merely opening the screen must arm neither the delayed launch nor the hover explanation. A
    // timer already running here would fire in the middle of later steps and upset their
    // millisecond counts.
    QVERIFY(!s->timer("TmrGeduld")->isEnabled());
    QVERIFY(!s->timer("TmrMouseMove")->isEnabled());
}

// Each row gives a button and the complete state the target screen must find when it loads. The
// visible names do not follow the object names: BtnDromo98 launches Huppa 98 and BtnNuxel launches
// Kelt 98, so rows are keyed by object name.
void LauncherScreenTest::catalogueLaunch_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("bannerAfter");
    // The button name doubles as the row name, which makes a failing row easy to find. The banner
    // parameter has a default because just one row passes a text.
    auto row = [](const char* button, const char* screen, const char* titel, int seconds, int points,
                  const char* mode, const char* liste, const char* farbe, const char* banner = "") {
        QTest::newRow(button) << QString(button) << QString(screen) << QString(titel) << seconds << points
                              << QString(mode) << QString(liste) << QString(farbe) << QString(banner);
    };
    // The list and colour of a binomial or practice launch are those of the launch before (Nopp here).
    row("BtnEinmaleins", "frmRechnen", "NOPP: Das kleine 1 X 1 Lea Wörle :  ", 240, 1, "Nopp", "nopp", "&HFFC0C0");
    // Titles are compared character by character, so their irregular punctuation counts: Solt has
    // a colon directly after the number and no comma before the class, Nobe has a blank before the
    // colon and a comma, and Lork leaves the class out.
    row("BtnSolt", "frmRechnenMinus", "Solt 99: Lea Wörle 2b", 180, 2, "Solt99", "solt", "&H80C0FF");
    row("BtnNobe99", "frmEinsetzen", "Nobe 99 : Lea Wörle, 2b", 180, 1, "Nobe99", "nobe", "&H8080FF");
    row("BtnDromo98", "frmRechnen", "Huppa 98: Lea Wörle 2b", 180, 3, "Huppa98", "huppa", "&H8080FF");
    row("BtnNuxel", "Nuxel", "Kelt 98: Lea Wörle 2b", 180, 4, "Kelt98", "kelt", "&HFFFF80");
    row("BtnLork99", "frmDezimalen", "Lork 99: Lea Wörle", 180, 4, "Lork99", "lork", "16761087");
    row("BtnMorla99", "frmDezimalen", "Morla 99: Lea Wörle", 180, 5, "Morla99", "morla", "&HFF8080");
    row("BtnKravo", "frmDezimalen", "Kravo 99: Lea Wörle 2b", 180, 5, "Kravo99", "kravo", "&HC0C000");
    row("BtnPelma99", "frmDezimalen", "Pelma 99: Lea Wörle 2b", 180, 5, "Pelma99", "pelma", "&HFFFF80");
    row("BtnKimpa", "frmEinsetzen", "Kimpa 99 : Lea Wörle, 2b", 180, 4, "Kimpa99", "kimpa", "16744703");
    // Title, list and colour here are leftovers of the Nopp game that catalogueLaunch plays first.
    // Seconds and points are not: Nopp left 240 and 1, while 180 and 2 are expected.
    row("BtnWelo99", "FrmBinomische", "NOPP: Das kleine 1 X 1 Lea Wörle :  ", 180, 2, "Welo99", "nopp", "&HFFC0C0");
    row("BtnWendo99", "FrmBinomische", "NOPP: Das kleine 1 X 1 Lea Wörle :  ", 180, 2, "Wendo99", "nopp", "&HFFC0C0");
    row("BtnRechnungsart", "FrmRechnungsart", "NOPP: Das kleine 1 X 1 Lea Wörle :  ", 180, 2, "Üben", "nopp",
        "&HFFC0C0");
    // A mixed case: this launch sets its own list, "fortgeschrittene", but still carries Nopp's
    // title and colour.
    row("BtnEinsetzen", "FrmRechnungsart", "NOPP: Das kleine 1 X 1 Lea Wörle :  ", 180, 2, "Einsetzen",
        "fortgeschrittene", "&HFFC0C0");
    row("BtnPimsel", "frmPimsel", "Pimsel: Lea Wörle", 120, 2, "Pimsel", "pimsel", "&H80FFFF");
    row("btnMultiplizieren", "FrmEinmaleins", "NOPP: Das kleine 1 X 1 Lea Wörle :  ", 180, 2, "Üben", "nopp",
        "&HFFC0C0",
        "Wähle die Einmaleinsreihe aus, die du üben möchtest!  Achtung, ein Plus kannst du nur bei den blauen "
        "Einmaleinsreihen bekommen!");
}

void LauncherScreenTest::catalogueLaunch()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, titel);
    QFETCH(int, seconds);
    QFETCH(int, points);
    QFETCH(QString, spielmodus);
    QFETCH(QString, liste);
    QFETCH(QString, farbe);
    QFETCH(QString, bannerAfter);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    // An earlier game of Nopp leaves its values.
    typeNames(s, "Lea", "Wörle", "2b");
    // Playing Nopp first gives every row the same known past. The rows that expect inherited
    // values depend on it, and for the others it shows that a launch really overwrites title, list
    // and colour instead of finding them right by chance.
    QTest::mouseClick(modeButton(s, "BtnEinmaleins"), Qt::LeftButton);
    world.advance(10);
    QCOMPARE(int(opened().size()), 1);
    ScreenRegistry::find("frmRechnen")->closeScreen();
    ScreenRegistry::show("Begrüßung");
    opened().clear();
    world.clearRecords();

    QTest::mouseClick(modeButton(s, button), Qt::LeftButton);
    // The banner appears in the click itself, but the screen change waits for a timer of 10 ms.
    // Checking at 9 ms and again 1 ms later pins that delay exactly: nothing is open before,
    // exactly one screen after.
    QVERIFY(s->frames->BtnGeduld->isVisible());
    world.advance(9);
    QVERIFY(opened().empty());
    world.advance(1);

    QCOMPARE(int(opened().size()), 1);
    const Opened& o = opened().front();
    QCOMPARE(o.screen, screen);
    QCOMPARE(o.state.Titel, titel);
    QCOMPARE(int(o.state.Spieldauer), seconds);
    QCOMPARE(int(o.state.PunkteProRechnung), points);
    QCOMPARE(o.state.Spielmodus, spielmodus);
    QCOMPARE(o.state.Liste, liste);
    QCOMPARE(o.state.Farbe, farbe);
    QCOMPARE(o.state.Vorname, QStringLiteral("Lea"));
    QCOMPARE(o.state.Familienname, QStringLiteral("Wörle"));
    QCOMPARE(o.state.Klasse, QStringLiteral("2b"));
    QCOMPARE(world.sounds(), QStringList{"klick1.wav"});
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(!s->isVisible());
    if (!bannerAfter.isEmpty()) QCOMPARE(o.state.Spielmodus, QStringLiteral("Üben"));
    // The hand-over's refresh hides the banner and restores its caption.
    QVERIFY(s->frames->BtnGeduld->isHidden());
    QCOMPARE(s->frames->BtnGeduld->text(), QStringLiteral("Das Spiel wird geladen! Bitte einen Moment Geduld!"));
    QVERIFY(!s->timer("TmrGeduld")->isEnabled());
}

void LauncherScreenTest::emptyNameReactionsOpenNothing_data()
{
    QTest::addColumn<QString>("button");
    // The random draw wanted, counted from 1. It selects which of a mode's reactions to a missing
    // first name is played; first and family are the names that reaction leaves in the boxes.
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("soundsBeforeBox");
    QTest::addColumn<QStringList>("soundsAfter");
    QTest::newRow("Nopp U1") << "BtnEinmaleins" << 1 << "Unbekannter" << "Schüler"
                             << "Bitte Name und Klasse vollständig ausfüllen!" << QStringList() << QStringList();
    // Two sound columns are needed because the order differs between reactions. Here Name.wav is
    // already recorded when the box opens; in the Lork row the list is still empty at the box and
    // Glcrash.wav follows once it is answered.
    QTest::newRow("Solt U2 Name first") << "BtnSolt" << 2 << "Unbekannte" << "Schülerin"
                                        << "Du hast deinen Namen vergessen!" << QStringList{"Name.wav"}
                                        << QStringList{"Name.wav"};
    // This reaction leaves both boxes empty, so even the typed family name "Huber" is expected to
    // disappear.
    QTest::newRow("Huppa E0") << "BtnDromo98" << 3 << "" << "" << "Du hast deinen Namen vergessen!" << QStringList()
                              << QStringList();
    QTest::newRow("Lork W1 Glcrash after") << "BtnLork99" << 4 << "Unknown" << "pupil" << "Who are you?"
                                           << QStringList() << QStringList{"Glcrash.wav"};
    QTest::newRow("Kelt S3 Glcrash after") << "BtnNuxel" << 5 << "Sello" << "Mauldrexlgruber"
                                           << "Gib bitte deinen RICHTIGEN Namen ein!" << QStringList()
                                           << QStringList{"Glcrash.wav"};
    QTest::newRow("Üben W4 Glcrash first") << "BtnRechnungsart" << 4 << "unknown" << "pupil" << "What is your name?"
                                           << QStringList{"Glcrash.wav"} << QStringList{"Glcrash.wav"};
    QTest::newRow("Pimsel KR") << "BtnPimsel" << 4 << "Kleines" << "Rechengenie" << "Na na, nicht übertreiben!"
                               << QStringList() << QStringList{"Glcrash.wav"};
    QTest::newRow("Einsetzen U2 of two") << "BtnEinsetzen" << 2 << "Unbekannte" << "Schülerin"
                                         << "Du hast deinen Namen vergessen!" << QStringList{"Name.wav"}
                                         << QStringList{"Name.wav"};
    QTest::newRow("Welo S4") << "BtnWelo99" << 5 << "Sellan" << "Kiesgruber" << "Gib bitte deinen richtigen Namen ein!"
                             << QStringList() << QStringList();
}

void LauncherScreenTest::emptyNameReactionsOpenNothing()
{
    QFETCH(QString, button);
    QFETCH(int, r);
    QFETCH(QString, first);
    QFETCH(QString, family);
    QFETCH(QString, message);
    QFETCH(QStringList, soundsBeforeBox);
    QFETCH(QStringList, soundsAfter);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "", "Huber", "3a");
    const int n = button == QStringLiteral("BtnEinsetzen") ? 2 : 5;
    // The scripted value lies in the middle of the r-th of n equal parts, away from any rounding
    // at the borders. For r = 4 and n = 5 it is 3.5 / 5 = 0.7, inside the fourth fifth (0.6 to
    // 0.8); for r = 2 and n = 2 it is 0.75, inside the upper half. It must be set before the click
    // that leads to the draw.
    Random::setScript({(r - 0.5) / n});
    QStringList heardAtBox;
    MessageBox::Request asked;
    // The responder runs while the message box is being asked, which is the one moment when sounds
    // before and after the box can be told apart. It keeps the sounds heard so far and the
    // request, then answers Ok so that the launch attempt can go on to its end.
    MessageBox::setResponder([&](const MessageBox::Request& req) {
        heardAtBox = SoundPlayer::recordedFiles();
        asked = req;
        return MessageBox::Answer::Ok;
    });
    // A full copy, not a reference: state() is the live object, and comparing it with itself at
    // the end would prove nothing.
    const GameState before = state();

    QTest::mouseClick(modeButton(s, button), Qt::LeftButton);
    QVERIFY(s->frames->BtnGeduld->isHidden());  // no first name: no banner
    world.advance(10);

    QVERIFY(opened().empty());
    QVERIFY(s->isVisible());
    QCOMPARE(world.boxes(), QStringList{message});
    QCOMPARE(asked.kind, MessageBox::Kind::Exclamation);
    QCOMPARE(asked.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(heardAtBox, soundsBeforeBox);
    QCOMPARE(world.sounds(), soundsAfter);
    // The reaction overwrites the typed names, so "Huber" is gone, while the class "3a" stays. The
    // game state, by contrast, must be untouched: a refused start may not leave a half-written
    // launch behind.
    QCOMPARE(s->names->txtVorname->text(), first);
    QCOMPARE(s->names->txtFamilienname->text(), family);
    QCOMPARE(s->names->txtKlasse->text(), QStringLiteral("3a"));
    QCOMPARE(state().Vorname, before.Vorname);
    QCOMPARE(state().Titel, before.Titel);
    QCOMPARE(state().Spieldauer, before.Spieldauer);
}

void LauncherScreenTest::modeWithoutItsScreenStays()
{
    TestWorld world;
    // frmDezimalen closes itself while loading, so the launcher asks for a screen and gets none.
    // The start screen must then stay visible with its banner gone, or the child would be left
    // with nothing to click.
    refusing() << "frmDezimalen";
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "Ida", "Ott", "1a");
    QTest::mouseClick(modeButton(s, "BtnPelma99"), Qt::LeftButton);
    world.advance(10);
    QVERIFY(opened().empty());
    QVERIFY(s->isVisible());
    QVERIFY(s->frames->BtnGeduld->isHidden());
    // The launch's state is written all the same.
    QCOMPARE(state().Titel, QStringLiteral("Pelma 99: Ida Ott 1a"));
    QCOMPARE(int(state().PunkteProRechnung), 5);
    // The next mode still launches.
    QTest::mouseClick(modeButton(s, "BtnDromo98"), Qt::LeftButton);
    // The same 10 ms suffice again, so the failed launch has neither left the timer blocked nor
    // kept its own target: Huppa opens frmRechnen, not the refused screen.
    world.advance(10);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("frmRechnen"));
}

void LauncherScreenTest::bannerClickHidesItGameStillStarts()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    // A first name alone is enough to launch. An empty first name would bring up a message box
    // instead, and there would be no banner to click.
    typeNames(s, "Ida", "", "");
    QTest::mouseClick(modeButton(s, "BtnRechnungsart"), Qt::LeftButton);
    QCOMPARE(s->frames->BtnGeduld->text(), QStringLiteral("Wähle die Rechenart aus, die du üben willst!"));
    // The banner is just a display. Hiding it by a click must not stop the timer behind it, so the
    // game still opens when the 10 ms are over.
    QTest::mouseClick(s->frames->BtnGeduld, Qt::LeftButton);
    QVERIFY(s->frames->BtnGeduld->isHidden());
    world.advance(10);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("FrmRechnungsart"));
    QCOMPARE(int(opened().front().state.Uebungsart), 0);
}

void LauncherScreenTest::rapidAndDoubleClicksOpenOneScreen()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "Ida", "Ott", "1a");

    // Three buttons within 10 ms, the later ones while the banner shows: one launch, the last mode.
    QTest::mouseClick(modeButton(s, "BtnEinmaleins"), Qt::LeftButton);
    // Two pauses of 4 ms put the third click at 8 ms, still inside the 10 ms of the first one. All
    // three clicks therefore meet a launch that is pending, and the long wait afterwards would
    // bring any surplus launch to light.
    world.advance(4);
    QTest::mouseClick(modeButton(s, "BtnKimpa"), Qt::LeftButton);
    world.advance(4);
    QTest::mouseClick(modeButton(s, "BtnNuxel"), Qt::LeftButton);
    world.advance(50);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Nuxel"));
    QCOMPARE(opened().front().state.Liste, QStringLiteral("kelt"));
    // Rechenart says "Nuxel98" while the list is "kelt": this mode carries two names in the state,
    // and both are handed over.
    QCOMPARE(opened().front().state.Rechenart, QStringLiteral("Nuxel98"));
    QCOMPARE(world.sounds().count("klick1.wav"), 1);  // (leaving the first-name box has a sound of its own)

    // The second click of a double click arrives after the game took over: it changes nothing.
    const GameState atLaunch = state();
    // click() is called on the button directly because the start screen is hidden once the game
    // has opened, so a simulated mouse click would have no visible target. The handler still runs
    // and has to notice that a game has taken over.
    modeButton(s, "BtnPimsel")->click();
    world.advance(50);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(state().Liste, atLaunch.Liste);
    QCOMPARE(state().Spielmodus, atLaunch.Spielmodus);

    // A double click in one go on a fresh start screen: one screen.
    ScreenRegistry::find("Nuxel")->closeScreen();
    ScreenRegistry::show("Begrüßung");
    opened().clear();
    // The double click and the extra click follow each other with no world.advance() in between,
    // so every one of them lands before the launcher's timer can fire.
    QTest::mouseDClick(modeButton(s, "BtnSolt"), Qt::LeftButton);
    QTest::mouseClick(modeButton(s, "BtnSolt"), Qt::LeftButton);
    world.advance(100);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("frmRechnenMinus"));
}

void LauncherScreenTest::listOrRightClickBeforeTheLauncherFires()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "Ida", "Ott", "1a");
    QTest::mouseClick(modeButton(s, "BtnEinmaleins"), Qt::LeftButton);
    world.advance(5);
    // The list opens at 5 ms, halfway through the launcher's wait. Advancing another 50 ms goes
    // well past the 10 ms mark, so a launch that had not been dropped would show up as a second
    // entry in opened().
    action(s, "MnuAlle")->trigger();
    world.advance(50);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("frmAlle"));
    QCOMPARE(int(state().Punkte), 0);

    ScreenRegistry::find("frmAlle")->closeScreen();
    ScreenRegistry::show("Begrüßung");
    opened().clear();
    QTest::mouseClick(modeButton(s, "BtnEinmaleins"), Qt::LeftButton);
    world.advance(5);
    // BtnPimsel is used because it has no description: its right click goes straight to Auswert. A
    // mode with a description would just show its frame here, and no screen would open.
    release(modeButton(s, "BtnPimsel"), Qt::RightButton);
    world.advance(50);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
}

void LauncherScreenTest::oddNamesAndTheTeacherLogin()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    // 300 letters outside ASCII, together with quotes, an ampersand and markup in the other boxes,
    // must reach the title unchanged: not shortened, escaped or interpreted.
    const QString longName(300, u'ß');
    typeNames(s, "D'Artagnan \"Ö\"", longName, "<i>5&c</i>");
    QTest::mouseClick(modeButton(s, "BtnSolt"), Qt::LeftButton);
    world.advance(10);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().state.Titel,
             QStringLiteral("Solt 99: D'Artagnan \"Ö\" ") + longName + QStringLiteral(" <i>5&c</i>"));

    // The teacher's login in the boxes: the access code never reaches the title or the row's names.
    ScreenRegistry::find("frmRechnenMinus")->closeScreen();
    ScreenRegistry::show("Begrüßung");
    opened().clear();
    // The family name is replaced by "Schüler" before the title is built, and the empty class
    // becomes "xy". That gives "Huppa 98: Lehrer Schüler xy" in the title as well as in the single
    // fields.
    typeNames(s, "Lehrer", AccessCode::builtInDefault(), "");
    QTest::mouseClick(modeButton(s, "BtnDromo98"), Qt::LeftButton);
    world.advance(10);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().state.Familienname, QStringLiteral("Schüler"));
    QCOMPARE(opened().front().state.Titel, QStringLiteral("Huppa 98: Lehrer Schüler xy"));
}

// "Lehrer" and a code with one wrong letter: every way from the start screen to another screen
// hands on "Schüler", never the near-miss (and so no title or result row shows it).
void LauncherScreenTest::mistypedCodeOnEveryWayOut()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    QString nearMiss = AccessCode::builtInDefault();
    // Changes the last letter to x, or to y if it already is x, so the result has the same length
    // and is certain to differ from the real code. It needs a code of at least one letter.
    nearMiss[nearMiss.size() - 1] = nearMiss.back() == u'x' ? u'y' : u'x';
    // Each way pairs a label for the failure message with an action. The actions capture by
    // reference, so they work on the same s and nearMiss in every pass of the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"mode button", [&] { QTest::mouseClick(modeButton(s, "BtnDromo98"), Qt::LeftButton); }},
        {"personal button", [&] {
             // The personal button starts hidden behind btnMultiplizieren, so the two are swapped
             // here before the click can reach it.
             s->modes->btnMultiplizieren->hide();
             s->modes->BtnPZspecial->show();
             QTest::mouseClick(s->modes->BtnPZspecial, Qt::LeftButton);
         }},
        {"right click", [&] { release(modeButton(s, "BtnPimsel"), Qt::RightButton); }},
        {"list menu", [&] { action(s, "MnuNobe99")->trigger(); }},
        {"green list", [&] { action(s, "MnuAlle")->trigger(); }},
        {"green list label", [&] { release(s->names->lblVorname, Qt::RightButton); }},
    };
    for (const auto& [way, go] : ways) {
        // The names are typed anew in each pass, because leaving the screen may have replaced them
        // and the next way would then be tested with harmless input.
        typeNames(s, "Lehrer", nearMiss, "");
        go();
        // The mode button needs 10 ms; the lists and the personal button open at once. One wait
        // long enough for all keeps the loop free of special cases.
        world.advance(50);
        QVERIFY2(opened().size() == 1, way);
        // This refers into opened(), so it may be read only until the clear() at the end of the
        // pass. The screen's name is likewise fetched from there before the list is emptied.
        const GameState& handedOn = opened().front().state;
        QVERIFY2(handedOn.Familienname == QStringLiteral("Schüler"), way);
        QVERIFY2(!handedOn.Titel.contains(nearMiss, Qt::CaseInsensitive), way);
        QVERIFY2(handedOn.Vorname == QStringLiteral("Lehrer"), way);
        ScreenRegistry::find(opened().front().screen)->closeScreen();
        ScreenRegistry::show("Begrüßung");
        opened().clear();
    }
}

void LauncherScreenTest::personalButtonOpensTheTimesTableChooser()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    // Values of an earlier Kelt game. The personal button must hand them on unchanged, whereas
    // btnMultiplizieren, which opens the same screen, sets "Üben" and 2 points.
    state().Spielmodus = "Kelt98";
    state().PunkteProRechnung = 4;
    s->modes->btnMultiplizieren->hide();
    s->modes->BtnPZspecial->show();
    typeNames(s, "", "", "");
    QTest::mouseClick(s->modes->BtnPZspecial, Qt::LeftButton);
    // There is no world.advance() before this check: the personal button bypasses the banner and
    // the 10 ms timer. It also skips the reactions to an empty first name, so no box appears; the
    // first name stays empty, while family name and class are filled with "Schüler" and "xy".
    QCOMPARE(int(opened().size()), 1);
    const Opened& o = opened().front();
    QCOMPARE(o.screen, QStringLiteral("FrmEinmaleins"));
    QCOMPARE(o.state.Vorname, QString());
    QCOMPARE(o.state.Familienname, QStringLiteral("Schüler"));
    QCOMPARE(o.state.Klasse, QStringLiteral("xy"));
    QCOMPARE(int(o.state.Spieldauer), 180);
    QCOMPARE(o.state.Spielmodus, QStringLiteral("Kelt98"));
    QCOMPARE(int(o.state.PunkteProRechnung), 4);
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(!s->modes->btnMultiplizieren->isHidden());
    QVERIFY(!s->isVisible());

    ScreenRegistry::find("FrmEinmaleins")->closeScreen();
    ScreenRegistry::show("Begrüßung");
    typeNames(s, "Unbekannte", "", "");
    QTest::mouseClick(s->modes->BtnPZspecial, Qt::LeftButton);
    // With the first name "Unbekannte" the time is 20 seconds instead of 180. It is read from
    // state() because opened() was not cleared, so its first entry is still the launch before.
    QCOMPARE(int(state().Spieldauer), 20);
}

// The rows hold the finished label texts, written out separately from the numbers in
// catalogueLaunch_data. Changing a mode's seconds or points there does not change what is expected
// here; both tables have to be kept up by hand.
void LauncherScreenTest::hoverExplanations_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QStringList>("lines");  // top to bottom
    const QString dauer = "Spieldauer: 180 Sekunden", bis100 = "Zahlenraum: 1 bis 100";
    const QString dezimal = "Zahlenraum: Dezimalzahlen...";
    const QString plus = "Wenn du es schaffst, dich in die grüne Liste einzutragen, bekommst du ein Plus!";
    // Covers the usual plural sentence, so punkte(3) gives "... bekommst du 3 Punkte!". Nopp with
    // its single point, the binomial modes with "Antwort", and Pimsel without the exclamation mark
    // are written out in their rows.
    auto punkte = [](int n) { return QStringLiteral("Für jede richtige Rechnung bekommst du %1 Punkte!").arg(n); };
    QTest::newRow("Nopp") << "BtnEinmaleins" << "&HFFC0C0"
                          << QStringList{"Nopp: Das kleine Einmaleins (Multiplikationen wie 5 mal 3  oder 7 mal 8)", bis100,
                                         "Spieldauer: 240 Sekunden",
                                         "Für jede richtige Rechnung bekommst du einen Punkt!"};
    QTest::newRow("Solt") << "BtnSolt" << "&H80C0FF"
                          << QStringList{"Solt 99: Das kleine Einmaleins mit positiven und negativen Zahlen",
                                         "Zahlenraum: -100 bis +100", dauer, punkte(2)};
    QTest::newRow("Nobe") << "BtnNobe99" << "&H8080FF"
                          << QStringList{"Nobe 99: Das kleine Einmaleins zum EINSETZEN", bis100, dauer, punkte(2)};
    QTest::newRow("Huppa") << "BtnDromo98" << "&H8080FF"
                           << QStringList{"Huppa 98: Additionen, Subtraktionen, Multiplikationen und Divisionen", bis100,
                                          dauer, punkte(3)};
    QTest::newRow("Kelt") << "BtnNuxel" << "&HFFFF80"
                          << QStringList{"Kelt 98: (Das ehemalige 'Nuxel98') Alle vier Grundrechnungsarten (Etwas "
                                         "schwieriger als 'Huppa 98')",
                                         "Zahlenraum: Etwa 1 bis 130", dauer, punkte(4)};
    QTest::newRow("Lork") << "BtnLork99" << "16761087"
                          << QStringList{"Lork 99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen "
                                         "werden mit 10  100  und 1000 multipliziert",
                                         dezimal, dauer, punkte(4)};
    QTest::newRow("Morla") << "BtnMorla99" << "&HFF8080"
                           << QStringList{"Morla99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche "
                                          "Zahlen werden mit 10 , 100  und 1000 multipliziert bzw. dividiert",
                                          dezimal, dauer, punkte(5)};
    QTest::newRow("Kravo") << "BtnKravo" << "&HC0C000"
                           << QStringList{"Kravo 99, ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche "
                                          "Zahlen werden mit 0,1  0,01  und 0,001 multipliziert bzw. dividiert",
                                          dezimal, dauer, punkte(5)};
    QTest::newRow("Pelma") << "BtnPelma99" << "&HFFFF80"
                           << QStringList{"Pelma 99, Additionen und Subtraktionen mit Dezimalzahlen", dezimal, dauer,
                                          punkte(5)};
    QTest::newRow("Kimpa") << "BtnKimpa" << "16744703"
                           << QStringList{"Kimpa 99: Additionen und Subtraktionen zum EINSETZEN", bis100, dauer, punkte(5)};
    QTest::newRow("Welo") << "BtnWelo99" << "&H80FF80"
                          << QStringList{"Welo 99, die binomischen Formeln zum AUSFÜLLEN. Voraussetzung ist die richtige "
                                         "Anwendung der folgenden Formeln: (a+b)² = a² + 2ab + b² ,  (a - b)² = a² - "
                                         "2ab + b²",
                                         "und  (a + b) (a - b) = a² - b²", dauer,
                                         "Für jede richtige Antwort bekommst du 8 Punkte!"};
    QTest::newRow("Wendo") << "BtnWendo99" << "&H80FF80"
                           << QStringList{"Wendo 99, die binomischen Formeln zum ANKLICKEN. ('MULTIPLE CHOICE') "
                                          "Voraussetzung ist das Beherrschen der folgenden Formeln: (a+b)² = a² + 2ab + b²",
                                          "(a - b)² = a² - 2ab + b²  und  (a + b) (a - b) = a² - b²", dauer,
                                          "Für jede richtige Antwort bekommst du 4 Punkte!"};
    QTest::newRow("Pimsel") << "BtnPimsel" << "&H80FFFF"
                            << QStringList{"Pimsel: Das Programm für unsere Jüngsten: Additionen im Bereich von 1 bis 10",
                                           "Für jede richtige Rechnung bekommst du 2 Punkte", "Spieldauer: 120 Sekunden",
                                           "Achtung: Hier kann man sich nicht in die grüne Liste eintragen!"};
    QTest::newRow("Üben") << "BtnRechnungsart" << "33023"
                          << QStringList{"Klicke auf 'Verschiedene Rechnenübungen', um dir eine Rechungsart auszusuchen, "
                                         "die du üben willst!",
                                         "Den Zahlenraum kannst du dir selbst auswählen!",
                                         "Die Spieldauer hängt von der jeweiligen Rechnungsart ab, die du üben willst!",
                                         plus};
    QTest::newRow("Einsetzen") << "BtnEinsetzen" << "49344"
                               << QStringList{"Klicke auf 'Einsetz-Übungen', um dir eine Rechungsart auszusuchen, die du "
                                              "üben willst!",
                                              "Den Zahlenraum kannst du dir selbst auswählen!",
                                              "Die Spieldauer hängt von der jeweiligen Rechnungsart ab, die du üben willst!",
                                              plus};
    QTest::newRow("Einmaleins") << "btnMultiplizieren" << "16761087"
                                << QStringList{"Klicke auf 'Einmaleins', um bestimmte Einmaleins-Reihen besonders zu üben",
                                               "Wähle dir aus, welche Einmaleins-Reihe du üben willst!",
                                               "Die Spieldauer hängt davon ab, welche Einmaleins-Reihe du üben willst!",
                                               plus};
}

void LauncherScreenTest::hoverExplanations()
{
    QFETCH(QString, button);
    QFETCH(QString, farbe);
    QFETCH(QStringList, lines);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    mouseMove(modeButton(s, button));
    // The explanation waits 200 ms. At 199 ms there must be neither sound nor strip; one
    // millisecond later both arrive in the same tick.
    world.advance(199);
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(s->frames->FraErklärungMouseMove->isHidden());
    world.advance(1);
    QCOMPARE(world.sounds(), QStringList{"click.wav"});
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    QCOMPARE(state().Farbe, farbe);
    // The label numbers do not follow their position. From top to bottom the order is the
    // unnumbered label, then 3, 1 and 2, which is the order of the lines column.
    QCOMPARE(QStringList({s->frames->LblErklärungMouseMove->text(), s->frames->LblErklärungMouseMove3->text(),
                          s->frames->LblErklärungMouseMove1->text(), s->frames->LblErklärungMouseMove2->text()}),
             lines);
    // The state keeps the colour as text, in some rows as "&H..." and in others as a plain decimal
    // number. Ui::colour turns both into a QColor that can be compared with the palettes.
    const QColor colour = Ui::colour(farbe);
    // The casts give all elements the type QWidget*, which the braced list needs for its element
    // type to be deduced. The background plane is included so that no differently coloured gap
    // shows between the lines.
    for (QWidget* w : {static_cast<QWidget*>(s->frames->LblErklärungMouseMove), static_cast<QWidget*>(s->frames->LblErklärungMouseMove1),
                       static_cast<QWidget*>(s->frames->LblErklärungMouseMove2), static_cast<QWidget*>(s->frames->LblErklärungMouseMove3),
                       static_cast<QWidget*>(s->frames->LblErklärungMouseMoveHintergrund)})
        QCOMPARE(background(w), colour);
    // The explanation starts nothing.
    QVERIFY(!s->timer("TmrGeduld")->isEnabled());
    QVERIFY(opened().empty());
}

void LauncherScreenTest::hoverArmingRules()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    // The first movement over a panel plays the click although no strip shows.
    mouseMove(s->FmeMorla[1]);
    world.advance(200);
    QCOMPARE(world.sounds(), QStringList{"click.wav"});
    QVERIFY(s->frames->FraErklärungMouseMove->isHidden());

    // Moving within one button arms once.
    world.clearRecords();
    // Five movements 100 ms apart stretch over more than two timer periods. If each one armed the
    // timer afresh, there would be further clicks or a late one; the single click.wav shows that
    // movements within the same button are ignored after the first.
    for (int i = 0; i < 5; ++i) {
        mouseMove(modeButton(s, "BtnSolt"));
        world.advance(100);
    }
    world.advance(1000);
    QCOMPARE(world.sounds(), QStringList{"click.wav"});
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());

    // A line of the strip hides it at once and leaves the key: the same button arms nothing then.
    world.clearRecords();
    mouseMove(s->frames->LblErklärungMouseMove1);
    QVERIFY(s->frames->FraErklärungMouseMove->isHidden());
    // Mausmodus remembers the last place that armed the timer. Because it still says "solt"
    // although the strip is hidden, returning to BtnSolt counts as no change, and the strip stays
    // away until another button or a panel is crossed.
    QCOMPARE(s->modes->Mausmodus, QStringLiteral("solt"));
    mouseMove(modeButton(s, "BtnSolt"));
    world.advance(500);
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(s->frames->FraErklärungMouseMove->isHidden());

    // Crossing several buttons within 200 ms: one click, the last button's explanation.
    mouseMove(modeButton(s, "BtnNobe99"));
    // Each button changes the key within the 200 ms, at 0, 50 and 100 ms. The explanation is
    // chosen when the timer fires, so the last key, Pelma, decides the text and the passed buttons
    // leave no sound.
    world.advance(50);
    mouseMove(modeButton(s, "BtnKimpa"));
    world.advance(50);
    mouseMove(modeButton(s, "BtnPelma99"));
    world.advance(300);
    QCOMPARE(world.sounds(), QStringList{"click.wav"});
    QCOMPARE(s->frames->LblErklärungMouseMove->text(), QStringLiteral("Pelma 99, Additionen und Subtraktionen mit Dezimalzahlen"));

    // Labels inside a panel are not the panel: they change nothing either.
    mouseMove(s->LblMorla);
    mouseMove(s->names->lblVorname);
    world.advance(300);
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    QCOMPARE(s->modes->Mausmodus, QStringLiteral("pelma"));

    // The strip's back plane changes nothing; a panel hides the strip after the tick.
    world.clearRecords();
    mouseMove(s->frames->LblErklärungMouseMoveHintergrund);
    world.advance(300);
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    // Leaving for a panel goes through the same 200 ms timer as entering a button, unlike the
    // strip's own lines, which hide it immediately. The tick plays click.wav here too.
    mouseMove(s->FmeMorla[0]);
    world.advance(199);
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    world.advance(1);
    QVERIFY(s->frames->FraErklärungMouseMove->isHidden());
    QCOMPARE(world.sounds(), QStringList{"click.wav"});

    // The personal button and the description's button explain nothing.
    world.clearRecords();
    s->modes->BtnPZspecial->show();
    mouseMove(s->modes->BtnPZspecial);
    mouseMove(s->frames->BtnAuswertung);
    world.advance(300);
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(s->modes->Mausmodus, QStringLiteral("nichts"));
}

// Titles in these rows differ from those of the list menu for the same list, for instance
// "Auswertung Solt99:" here and "Auswertung Solt 99:" there. Some also show the first name alone,
// and the row for BtnRechnungsart shows none.
void LauncherScreenTest::rightClickDescriptions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("description");  // empty: Auswert at once
    auto row = [](const char* button, const char* titel, const char* liste, const char* farbe, const char* text) {
        QTest::newRow(button) << QString(button) << QString(titel) << QString(liste) << QString(farbe) << QString(text);
    };
    row("BtnEinmaleins", "Auswertung: Das kleine Einmaleins:  Eva Ott", "nopp", "&HFFC0C0",
        "Nopp: Das kleine Einmaleins, also Multiplikationen im Zahlenraum von 1 bis 100!");
    row("BtnSolt", "Auswertung Solt99:  Eva Ott", "solt", "&H80C0FF",
        "Solt 99: Das kleine Einmaleins mit positiven und negativen Zahlen (Zahlenraum -100 bis +100)");
    row("BtnNobe99", "Nobe 99, Auswertung: Eva Ott", "nobe", "&H8080FF",
        "Nobe 99, Multiplikationen (Zahlenraum 1 bis 100) zum EINSETZEN (z.B.: '5 mal wieviel ist 25' usw.)");
    row("BtnDromo98", "Huppa98: Auswertung: Eva", "huppa", "&H8080FF",
        "Huppa 98, ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis 100) trainiert. "
        "Die Rechnungen kommen in zufälliger Reihenfolge.");
    row("BtnNuxel", "Kelt 98: Auswertung: Eva", "kelt", "&HFFFF80",
        "Kelt 98, ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis ca. 150) trainiert. "
        "Die Rechnungen kommen in zufälliger Reihenfolge. Wer 60 Punkte schafft, ist gut, der Rekord ist aber "
        "bereits bei weit über 300!");
    row("BtnLork99", "Auswertung Lork 99:  Eva", "lork", "16761087",
        "Lork 99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 10  100  und "
        "1000 multipliziert");
    row("BtnMorla99", "Auswertung Morla 99:  Eva", "morla", "&HFF8080",
        "Morla99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 10 , 100  und "
        "1000 multipliziert bzw. dividiert");
    row("BtnKravo", "Kravo 99, Auswertung: Eva Ott", "kravo", "&HC0C000",
        "Kravo 99, ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 0,1  0,01  und "
        "0,001 multipliziert bzw. dividiert");
    row("BtnPelma99", "Pelma 99, Auswertung: Eva Ott", "pelma", "&HFFFF80",
        "Pelma 99, Additionen und Subtraktionen mit Dezimalzahlen");
    row("BtnKimpa", "Kimpa 99, Auswertung: Eva Ott", "kimpa", "16744703",
        "Kimpa 99, Additionen und Subtraktionen zum Einsetzen im Zahlenraum von 1 bis 100!");
    row("BtnWelo99", "Welo 99, Auswertung: Eva Ott", "welo", "&H80FF80",
        "Welo 99, die binomischen Formeln. Wer weiß, wieviel (a+b)² und (a-b)² ist, kann hier mitmachen!");
    row("BtnWendo99", "Wendo 99, Auswertung: Eva Ott", "wendo", "&H80FF80",
        "Wendo 99, die binomischen Formeln. Ein 'Multiple Choice' Programm: Man muss jeweils die richtige Antwort "
        "anklicken, und kann sich so Punkte verdienen. Auch hier gibt es ab 60 Punkte ein Plus!");
    row("BtnPimsel", "Pimsel: Eva Ott", "pimsel", "&H80FFFF", "");
    row("BtnRechnungsart", "Üben für Anfänger: ", "anfänger", "&H80FFFF", "");
}

void LauncherScreenTest::rightClickDescriptions()
{
    QFETCH(QString, button);
    QFETCH(QString, titel);
    QFETCH(QString, liste);
    QFETCH(QString, farbe);
    QFETCH(QString, description);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "Eva", "Ott", "");
    state().Punkte = 42;  // a finished game's score: a view must never store it

    release(modeButton(s, button), Qt::LeftButton);  // a left release is the click's business, not this
    QVERIFY(s->frames->FmeErklärung->isHidden());
    // "sieger" is the value before any view has been prepared, so finding it unchanged proves that
    // the left release did not touch the state.
    QCOMPARE(state().Liste, QStringLiteral("sieger"));

    release(modeButton(s, button), Qt::RightButton);
    // The right click prepares the state immediately, even when just a description is shown.
    // Auswert is opened later by BtnAuswertung and finds these values ready.
    QCOMPARE(state().Titel, titel);
    QCOMPARE(state().Liste, liste);
    QCOMPARE(state().Farbe, farbe);
    QCOMPARE(int(state().Punkte), 0);
    // A view leaves an empty class empty. Launching a game would have put "xy" there.
    QCOMPARE(state().Klasse, QString());
    QVERIFY(s->frames->BtnGeduld->isHidden());
    QVERIFY(!s->timer("TmrGeduld")->isEnabled());
    QVERIFY(world.sounds().isEmpty());
    // Pimsel and Rechnungsart have no description, so Auswert is already open at this point and
    // there is no frame to check or button to press.
    if (description.isEmpty()) {
        QCOMPARE(int(opened().size()), 1);
        QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
        QVERIFY(!s->isVisible());
        return;
    }
    QVERIFY(opened().empty());
    QVERIFY(s->frames->FmeErklärung->isVisible());
    QCOMPARE(s->frames->LblErklärung->text(), description);
    QCOMPARE(background(s->frames->LblErklärung), Ui::colour(farbe));
    QCOMPARE(background(s->frames->LblErklärungHintergrund0), Ui::colour(farbe));

    QTest::mouseClick(s->frames->BtnAuswertung, Qt::LeftButton);
    QVERIFY(s->frames->FmeErklärung->isHidden());
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
    QCOMPARE(opened().front().state.Titel, titel);
    QCOMPARE(int(opened().front().state.Punkte), 0);
    QVERIFY(!s->isVisible());
}

void LauncherScreenTest::descriptionButtonsAndInfoFrame()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "", "", "");
    state().Spielmodus = "Kelt98";
    release(modeButton(s, "BtnSolt"), Qt::RightButton);
    QCOMPARE(state().Spielmodus, QStringLiteral("Solt99"));
    // Three blanks follow the colon: two belong to the prefix, and the third separates the empty
    // first name from the empty family name.
    QCOMPARE(state().Titel, QStringLiteral("Auswertung Solt99:   "));  // empty names: the prefix and one blank
    s->frames->BtnAuswertung->hide();  // as the credits leave it
    // Command1 closes the description without opening the list. It must also bring back
    // BtnAuswertung, or the next description would have no button leading to its list. The state
    // prepared by the right click stays as it was.
    QTest::mouseClick(s->frames->Command1, Qt::LeftButton);
    QVERIFY(s->frames->FmeErklärung->isHidden());
    QVERIFY(!s->frames->BtnAuswertung->isHidden());
    QCOMPARE(state().Liste, QStringLiteral("solt"));
    QCOMPARE(int(state().Punkte), 0);

    // No right-click reaction on these.
    for (const char* name : {"BtnEinsetzen", "btnMultiplizieren", "BtnPZspecial", "BtnAuswertung"})
        release(s->findChild<QWidget*>(name), Qt::RightButton);
    QVERIFY(s->frames->FmeErklärung->isHidden());
    QVERIFY(opened().empty());
    QCOMPARE(state().Liste, QStringLiteral("solt"));

    // A click on the information frame's text closes it and puts the subtitle back.
    s->frames->FmeLiga->show();
    s->lblbegrü2->setText("etwas anderes");
    QTest::mouseClick(s->frames->lblErklärung1, Qt::LeftButton);
    QVERIFY(s->frames->FmeLiga->isHidden());
    // The whole text is checked against subtitle(); the next line fixes its beginning, so that an
    // empty or wrong subtitle() cannot satisfy the comparison with itself.
    QCOMPARE(s->lblbegrü2->text(), s->subtitle());
    QVERIFY(s->lblbegrü2->text().startsWith(QStringLiteral("Morla99, der Rechentrainer für Hauptschüler von ")));
}

void LauncherScreenTest::listMenus_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    auto row = [](const char* entry, const char* liste, const char* titel, const char* farbe) {
        QTest::newRow(entry) << QString(entry) << QString(liste) << QString(titel) << QString(farbe);
    };
    row("MnuNopp99", "nopp", "Auswertung Nopp:  Eva Ott", "&HFFC0C0");
    row("MnuSolt99", "solt", "Auswertung Solt 99:  Eva Ott", "&H80C0FF");
    row("MnuHuppa99", "huppa", "Auswertung Huppa 99:  Eva Ott", "&H8080FF");
    row("MnuKelt98", "kelt", "Auswertung Kelt 98:  Eva Ott", "&HFFFF80");
    row("MnuLork99", "lork", "Auswertung Lork 99:  Eva Ott", "16761087");
    // Morla is the one entry in this table whose title ends after the first name. The expected
    // text keeps that, so a common title format would fail here.
    row("MnuMorla99", "morla", "Auswertung Morla 99:  Eva", "&HFF8080");
    row("MnuWendo99", "wendo", "Auswertung Wendo 99:  Eva Ott", "&H80FF80");
    row("MnuWelo99", "welo", "Auswertung Welo 99:  Eva Ott", "&H80FF80");
    row("MnuNobe99", "nobe", "Auswertung Nobe 99:  Eva Ott", "&H8080FF");
    row("MnuKimpa99", "kimpa", "Auswertung Kimpa 99:  Eva Ott", "16744703");
    row("MnuPelma99", "pelma", "Auswertung Pelma 99:  Eva Ott", "&HFFFF80");
    row("MnuKravo99", "kravo", "Auswertung Kravo 99:  Eva Ott", "&HC0C000");
    row("MnuGroßesEinmaleins", "großesEinmaleins", "Auswertung: Das große Einmaleins:  Eva Ott", "16744703");
    row("MnuNuxelFort", "NuxelFortgeschrittene", "Nuxel98 für Fortgeschrittene: Auswertung: Eva Ott", "&HC0C0C0");
    row("MnuNfort", "fortgeschrittene", "Üben für Fortgeschrittene Auswertung: Eva Ott", "&HC0C0FF");
    row("MnuNanf", "anfänger", "Üben für Anfänger: Eva Ott", "&H80FFFF");
    row("MnuPimsel", "pimsel", "Pimsel: Eva Ott", "&H80FFFF");
    row("MnuAlt", "alt", "Die alte Liste: Eva Ott", "&HC0C0C0");
}

void LauncherScreenTest::listMenus()
{
    QFETCH(QString, entry);
    QFETCH(QString, liste);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    typeNames(s, "Eva", "Ott", "");
    // Both values are set to something other than zero to separate two rules: opening a list
    // resets Punkte, but leaves MitNamen as it finds it.
    state().Punkte = 42;
    state().MitNamen = 1;
    QAction* a = action(s, entry);
    QVERIFY(a);
    // Finding the action by name shows that it exists somewhere below the screen; this shows that
    // it really hangs in the list menu.
    QVERIFY(s->MnuListe->actions().contains(a));
    a->trigger();
    QCOMPARE(int(opened().size()), 1);
    const Opened& o = opened().front();
    QCOMPARE(o.screen, QStringLiteral("Auswert"));
    QCOMPARE(o.state.Liste, liste);
    QCOMPARE(o.state.Titel, titel);
    QCOMPARE(o.state.Farbe, farbe);
    QCOMPARE(int(o.state.Punkte), 0);
    QCOMPARE(int(o.state.MitNamen), 1);
    QCOMPARE(o.state.Vorname, QStringLiteral("Eva"));
    QCOMPARE(o.state.Klasse, QString());
    QVERIFY(!s->isVisible());
}

void LauncherScreenTest::greenListEntries()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    QStringList captions;
    // The order counts as well as the wording. The nineteen captions are the green list followed
    // by the eighteen entries that listMenus_data covers.
    for (QAction* a : s->MnuListe->actions()) captions << a->text();
    QCOMPARE(captions, QStringList({"Die grüne Liste", "Nopp (Das kleine Einmaleins)", "Solt99", "Huppa 98", "Kelt 98",
                                    "Lork 99", "Morla99", "Wendo 99", "Welo 99", "Nobe 99", "Kimpa 99", "Pelma 99",
                                    "Kravo 99", "Das große Einmaleins", "Nuxel98 für Fortgeschrittene",
                                    "Üben Fortgeschrittene", "Üben Anfänger", "Pimsel", "Die alte Liste"}));
    QCOMPARE(action(s, "MnuAlle")->shortcut(), QKeySequence(Qt::Key_F4));

    // Returns to the start screen between two ways of opening the list. find() may yield nothing,
    // in which case there is just nothing to close. Both records are emptied so that size() == 1
    // and an empty sound list hold for the next step alone.
    auto back = [&] {
        if (Screen* list = ScreenRegistry::find("frmAlle")) list->closeScreen();
        ScreenRegistry::show("Begrüßung");
        opened().clear();
        world.clearRecords();
    };
    const QString howMany = "Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!";

    // "Die grüne Liste" of the menu bar: a sound, and MitNamen by the first name.
    typeNames(s, "Eva", "Ott", "4a");
    state().Punkte = 42;
    s->MnuPlusAlle->trigger();
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("frmAlle"));
    QCOMPARE(opened().front().state.Titel, howMany);
    QCOMPARE(opened().front().state.Farbe, QStringLiteral("49152"));
    QCOMPARE(opened().front().state.Liste, QStringLiteral("sieger"));
    QCOMPARE(int(opened().front().state.MitNamen), 1);
    QCOMPARE(int(opened().front().state.Punkte), 0);
    QCOMPARE(world.sounds(), QStringList{"liste.wav"});
    back();
    typeNames(s, "", "Ott", "");
    s->MnuPlusAlle->trigger();
    // The family name "Ott" is filled in, yet MitNamen is 0: the first name alone decides. The
    // step before, with "Eva", gave 1.
    QCOMPARE(int(opened().front().state.MitNamen), 0);
    back();

    // F4 and the menu's own entry keep MitNamen and play nothing.
    typeNames(s, "Eva", "", "");
    // Keyboard shortcuts work in the active window, and other windows have been shown and closed
    // since, so the start screen is activated before F4 is sent.
    s->activateWindow();
    QTest::keyClick(s->names->txtVorname, Qt::Key_F4);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().state.Titel,
             QStringLiteral("Die Plusliste: Klicke auf das PLUS-Menü, um herauszufinden, ob du ein Plus verdient hast!"));
    // The first name is "Eva" again, so the menu bar's entry would have set 1 here. The 0 is left
    // over from the step before and shows that F4 does not recalculate it.
    QCOMPARE(int(opened().front().state.MitNamen), 0);
    QVERIFY(world.sounds().isEmpty());
    back();

    // The two labels open it on the right button only.
    state().MitNamen = 1;
    // Left and middle releases come first, while nothing is open, so a label that reacted to them
    // would be caught before the right release opens the list.
    for (QLabel* label : {s->LblMorla, s->names->lblVorname}) {
        release(label, Qt::LeftButton);
        release(label, Qt::MiddleButton);
        QVERIFY(opened().empty());
        release(label, Qt::RightButton);
        QCOMPARE(int(opened().size()), 1);
        QCOMPARE(opened().front().state.Titel, howMany);
        QCOMPARE(opened().front().state.Liste, QStringLiteral("sieger"));
        QCOMPARE(int(opened().front().state.MitNamen), 1);
        QVERIFY(world.sounds().isEmpty());
        back();
    }

    // The teacher's login in the boxes: the code is not handed on.
    typeNames(s, "Lehrer", AccessCode::builtInDefault(), "");
    action(s, "MnuNobe99")->trigger();
    // With the exact code a view drops the family name altogether, and the title ends in the
    // separating blank. A launch puts "Schüler" in its place, and so does this same menu entry
    // when the code is mistyped.
    QCOMPARE(opened().front().state.Titel, QStringLiteral("Auswertung Nobe 99:  Lehrer "));
    QVERIFY(opened().front().state.Familienname.isEmpty());
}

QTEST_MAIN(LauncherScreenTest)
#include "test_launcher_screen.moc"
