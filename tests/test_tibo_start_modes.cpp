// Tibo99's start screen, its modes, through the real widgets: every mode button's launch at its
// click (the state written, the title, the screen opened), the empty-name reactions with their
// sound order, the short games and the special codes, the fill-in layouts and their buttons, the
// stepping of Uebungsart, the right-click explanations with "Zur Auswertung", and odd input. The
// screens a mode opens are stand-ins that record the game state they find when they load.
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "start_screen/rules/mode_catalogue.h"
#include "tests/support/click_pointer.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/stand_in_screens.h"
#include "tests/support/tibo_start_driver.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

// addColumn and QFETCH carry their values through Qt's meta-type system. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(NameBoxes)

namespace {
const QStringList kTargets = {"frmRechnen", "frmEinsetzen", "frmEinsetzen2", "frmEinsetzen3", "Pimsel",
                              "Pimsel1",    "FrmEinmaleins", "FrmRechnungsart", "Auswert"};

// What the state holds before a click: a value a button does not write stays as it is.
const QString kVorher = QStringLiteral("vorher");
// Call it after openStart, which fills the state during start-up. The numbers differ from every
// launch value in kLaunches: 7 is no number range there, 9 no score per sum, 99 no duration, so an
// untouched field can be told from a written one.
void setPriorState()
{
    GameState& g = state();
    // Farbe is overwritten but the table Farben is not, so farbe() still gives the real colours
    // afterwards.
    g.Spielmodus = g.Rechenart = g.Liste = g.Farbe = g.Titel = kVorher;
    g.Vorname = g.Familienname = g.Klasse = kVorher;
    g.Zahlenraum = 7;
    g.PunkteProRechnung = 9;
    g.Spieldauer = 99;
    g.Punkte = 42;  // a finished game's score
    g.Uebungsart = 0;
}

// The start screen past its start-up (the colour table filled, the access code read), records cleared.
TiboBegrüßung* openStart(TestWorld& world)
{
    TiboBegrüßung* s = openTiboStart(world, 3000);
    // Clearing the records here keeps sounds and boxes of the start-up out of the exact lists the
    // tests compare. The screen is returned unchecked; callers verify it before they use it.
    world.clearRecords();
    return s;
}

// The names typed and the boxes left (their focus-loss sound is not the click's), records cleared.
void typeNames(TestWorld& world, TiboBegrüßung* s, const NameBoxes& typed)
{
    // The order counts: fill the boxes, move the focus away so that leaving a box happens now,
    // then clear. With the focus still in a box, the later click would add the box's own sound to
    // the list.
    setBoxes(s, typed);
    s->BtnEnde->setFocus();
    world.clearRecords();
}

// Finds the button by object name and gives null for an unknown one. Tests with a data column
// called "button" hide this function behind their local variable and call it as ::button.
QPushButton* button(TiboBegrüßung* s, const QString& name) { return s->findChild<QPushButton*>(name); }

// Reads the palette, not painted pixels, so a colour can be checked without waiting for a repaint.
QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }
// Colour of one entry of the table in the shared state. It needs a start screen that has been
// opened, because the start-up fills the table.
QColor farbe(int entry) { return Ui::colour(state().Farben[static_cast<size_t>(entry)]); }

// A mouse release alone, as the window system reports it after a press.
void release(QWidget* w, Qt::MouseButton b)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Press and release as one whole click, in contrast to release() above, which sends the second
// half alone.
void rightClick(QWidget* w)
{
    QTest::mousePress(w, Qt::RightButton);
    QTest::mouseRelease(w, Qt::RightButton);
}

// ---- Every button's launch -----------------------------------------------------------------------

struct LaunchRow {
    // Object name of the button. It is also the tag of the test row.
    const char* button;
    const char* screen;
    const char* spielmodus;  // "vorher": not written
    const char* rechenart;
    int zahlenraum;          // 7: not written
    // Expected PunkteProRechnung: 3 for the two modes with four kinds of sums up to 100,
    // "BtnDromo98" and "BtnNobe99", and 2 for the others.
    int points;
    // Expected Spieldauer for an ordinary name. Guest names and special codes shorten it;
    // namesDurationsAndCodes covers those.
    int seconds;
    const char* liste;
    // Compared as text, so the way of writing counts. "12640511" is the same colour as "&HC0E0FF":
    // 192 * 65536 + 224 * 256 + 255.
    const char* farbe;
    // The full title, closing blanks included. The modes differ: Sorn adds the class, Pimsel
    // leaves it out, Wendo and Rulo end in " :  ", and "BtnRechnungsart" writes no title.
    const char* titel;
    // The value when the screen loads. Two buttons change the 0 they start from:
    // "BtnEinmaleinsEinsetzen" steps it to 1 and "BtnEinsetzen" sets it to 1.
    int uebungsart;
};
// With "Lea" "Wörle" "2b" typed and Uebungsart 0.
const LaunchRow kLaunches[] = {
    {"BtnSorn", "frmRechnen", "Sorn", "PlusMinus", 20, 2, 180, "vssorn", "12640511", "Sorn: Lea Wörle 2b", 0},
    {"BtnLork", "frmRechnen", "Lork", "Minus", 10, 2, 180, "vslork", "&H80C0FF", "Lork: Lea Wörle 2b", 0},
    {"BtnTibiboy", "frmRechnen", "Tiboboy", "AlleVier", 20, 2, 180, "vstibo", "&HFFFF80", "Tiboboy: Lea Wörle 2b", 0},
    {"BtnPelma", "frmRechnen", "Pelma", "AlleVier", 30, 2, 240, "vspelma", "16761087", "Pelma: Lea Wörle 2b", 0},
    {"BtnFenk", "frmRechnen", "Fenk", "AlleVier", 50, 2, 240, "vsfenk", "16777152", "Fenk: Lea Wörle 2b", 0},
    {"BtnDromo98", "frmRechnen", "Huppa98", "AlleVier", 100, 3, 240, "vshuppa", "&H8080FF", "Huppa: Lea Wörle 2b", 0},
    {"Btneinmaleins", "frmRechnen", "Wendo", "Mal", 100, 2, 240, "vswendo", "&HFFC0C0",
     "WENDO: Das kleine 1 X 1 Lea Wörle :  ", 0},
    {"BtnPimsel", "Pimsel", "vorher", "Plus", 10, 2, 180, "vspimsel", "&H80FFFF", "Pimsel: Lea Wörle", 0},
    {"btnMultiplizieren", "FrmEinmaleins", "Üben", "vorher", 7, 2, 180, "vorher", "vorher",
     "Einmaleinsreihen: Lea Wörle 2b", 0},
    {"BtnEinmaleinsEinsetzen", "FrmEinmaleins", "Üben", "vorher", 7, 2, 180, "vorher", "vorher",
     "Einmaleinsreihen (Einsetzen): Lea", 1},
    {"BtnRechnungsart", "FrmRechnungsart", "Üben", "vorher", 7, 2, 240, "vorher", "vorher", "vorher", 0},
    {"BtnEinsetzen", "FrmRechnungsart", "Einsetzen", "vorher", 7, 2, 180, "vsfortgeschrittene", "vorher",
     "Einsetzen: Lea Wörle 2b", 1},
    {"BtnTassolino", "Pimsel1", "vorher", "Plus", 10, 2, 180, "vstassolino", "&H80FFFF", "Tassolino: Lea Wörle", 0},
    {"BtnFimbo", "frmEinsetzen", "Fimbo", "Minus", 10, 2, 180, "vsfimbo", "&H80C0FF", "Fimbo: Lea Wörle 2b", 0},
    {"BtnRupp", "frmEinsetzen", "Rupp", "PlusMinus", 20, 2, 180, "vsrupp", "12640511", "Rupp: Lea Wörle 2b", 0},
    {"BtnMelbo", "frmEinsetzen", "Melbo", "AlleVier", 20, 2, 180, "vsmelbo", "&HFFFF80", "Melbo: Lea Wörle 2b", 0},
    {"BtnRulo", "frmEinsetzen", "Rulo", "Mal", 100, 2, 240, "vsrulo", "&HFFC0C0", "RULO: Lea Wörle :  ", 0},
    {"BtnMorla99", "frmEinsetzen", "Morla", "AlleVier", 30, 2, 240, "vsmorla", "16761087", "Morla: Lea Wörle 2b", 0},
    {"BtnZeb", "frmEinsetzen", "Zeb", "AlleVier", 50, 2, 240, "vszeb", "16777152", "Zeb: Lea Wörle 2b", 0},
    {"BtnNobe99", "frmEinsetzen", "Nobe", "AlleVier", 100, 3, 240, "vsnobe", "&H8080FF", "Nobe: Lea Wörle 2b", 0},
};

// ---- Empty-name reactions ------------------------------------------------------------------------

struct ReactionRow {
    const char* button;
    // Which reaction the draw must pick, counted from 1. The mode's number of reactions bounds it:
    // 2 for "BtnEinsetzen", 5 for the others.
    int n;
    const char* first;
    // First and family name left in the boxes after the message. Two empty texts mean the child
    // has to type again; a first name left there lets the next click start a short game.
    const char* family;
    const char* message;
    // An empty text means no sound at that moment. No row has a sound on both sides of the box.
    const char* soundBefore;  // heard when the box opens
    const char* soundAfter;   // played once the box is closed
};
const char* const kFillIn = "Bitte Name und Klasse vollständig ausfüllen!";
const char* const kForgot = "Du hast deinen Namen vergessen!";
const ReactionRow kReactions[] = {
    // Set A: the quiz modes and their fill-in twins.
    {"BtnSorn", 1, "Unbekannter", "Schüler", kFillIn, "Name.wav", ""},
    {"BtnLork", 2, "Unbekannte", "Schülerin", kForgot, "", "Glcrash.wav"},
    {"BtnTibiboy", 3, "", "", kForgot, "", ""},
    {"BtnPelma", 4, "???", "pupil", "What's your name?", "", "Glcrash.wav"},
    {"BtnFenk", 5, "Sello", "Mauldrexlhofer", "Gib bitte deinen richtigen Namen ein!", "", ""},
    {"BtnDromo98", 1, "Unbekannter", "Schüler", kFillIn, "Name.wav", ""},
    {"BtnFimbo", 2, "Unbekannte", "Schülerin", kForgot, "", "Glcrash.wav"},
    {"BtnRupp", 3, "", "", kForgot, "", ""},
    {"BtnMelbo", 4, "???", "pupil", "What's your name?", "", "Glcrash.wav"},
    {"BtnMorla99", 5, "Sello", "Mauldrexlhofer", "Gib bitte deinen richtigen Namen ein!", "", ""},
    {"BtnZeb", 1, "Unbekannter", "Schüler", kFillIn, "Name.wav", ""},
    {"BtnNobe99", 4, "???", "pupil", "What's your name?", "", "Glcrash.wav"},
    // Set B: the beginners.
    {"BtnPimsel", 1, "Unbekannter", "Schüler", kFillIn, "Name.wav", ""},
    {"BtnPimsel", 2, "Unbekannte", "Schülerin", kForgot, "Glcrash.wav", ""},
    {"BtnPimsel", 3, "", "", kForgot, "", ""},
    {"BtnTassolino", 4, "Kleines", "Rechengenie", "Na na, nicht übertreiben!", "", "Glcrash.wav"},
    {"BtnTassolino", 5, "Sello", "Mauldrexlhofer",
     "Sello!! Wie geht's? Schon lang nicht mehr gesehen! Was machst du bei den Anfängern?????", "", ""},
    // Set C: Wendo and Rulo.
    {"Btneinmaleins", 1, "Unbekannter", "Schüler", kFillIn, "Glcrash.wav", ""},
    {"Btneinmaleins", 3, "", "", kForgot, "", "Name.wav"},
    {"BtnRulo", 2, "Unbekannte", "Schülerin", kForgot, "Name.wav", ""},
    {"BtnRulo", 4, "???", "???", "What's your name?", "", "Glcrash.wav"},
    {"BtnRulo", 5, "Sellan", "Kiesgruber", "Gib bitte deinen RICHTIGEN Namen ein!", "", "Glcrash.wav"},
    // Set D: the times-table practice.
    {"btnMultiplizieren", 1, "Unbekannter", "Schüler", kFillIn, "", ""},
    {"btnMultiplizieren", 4, "unknown", "pupil", "Haven't you got a name???", "", "Glcrash.wav"},
    {"BtnEinmaleinsEinsetzen", 2, "Unbekannte", "Schülerin", kForgot, "Name.wav", ""},
    {"BtnEinmaleinsEinsetzen", 3, "", "", kForgot, "", ""},
    {"BtnEinmaleinsEinsetzen", 5, "Sello", "Mauldrexlhofer", "Gib bitte deinen richtigen Namen ein!", "", ""},
    // Set E: "ÜBEN".
    {"BtnRechnungsart", 1, "Unbekannter", "Schüler", kFillIn, "Name.wav", ""},
    {"BtnRechnungsart", 2, "Unbekannte", "Schülerin", kForgot, "Huh.wav", ""},
    {"BtnRechnungsart", 3, "", "", kForgot, "Huh.wav", ""},
    {"BtnRechnungsart", 4, "unknown", "pupil", "What is your name?", "Glcrash.wav", ""},
    {"BtnRechnungsart", 5, "Doktor", "Wickelpotzer", "Es ist nicht nötig, deinen Titel anzugeben!", "", ""},
    // Set F: "Einsetz-Übungen", two reactions only.
    {"BtnEinsetzen", 1, "Unbekannter", "Schüler", kFillIn, "", ""},
    {"BtnEinsetzen", 2, "Unbekannte", "Schülerin", kForgot, "Name.wav", ""},
};

// ---- Right-click explanations --------------------------------------------------------------------

struct ExplanationRow {
    // Object name, looked up with button(). "BtnEnde" is the one row that is no mode and has
    // expectations of its own in the test.
    const char* button;
    // Compared as text with the state, and then as a colour with the panel and the label behind
    // it.
    const char* farbe;
    const char* liste;  // "vorher": not written (the exit)
    // The rows differ in how much of the name they use: Morla's title ends after the first name,
    // the other modes add the family name, and none adds the class.
    const char* titel;  // with "Eva" "Ott" typed
    const char* description;
};
const ExplanationRow kExplanations[] = {
    {"BtnSorn", "12640511", "vssorn", "Auswertung Sorn:  Eva Ott", "Sorn: Additionen und Subtraktionen im Zahlenraum von 1 bis 20"},
    {"BtnRulo", "&HFFC0C0", "vsrulo", "Auswertung Rulo:  Eva Ott", "Rulo: Das kleine Einmaleins (zum Einsetzen). Zahlenraum 1 bis 100."},
    {"BtnPimsel", "&H80FFFF", "vspimsel", "Pimsel: Eva Ott", "Pimsel: Additionen im Zahlenraum von 1 bis 10."},
    {"BtnLork", "&H80C0FF", "vslork", "Auswertung Lork:  Eva Ott", "Lork: Subtraktionen im Zahlenraum von 1 bis 10."},
    {"BtnPelma", "16761087", "vspelma", "Auswertung Pelma:  Eva Ott", "Pelma: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 30."},
    {"BtnTibiboy", "&HFFFF80", "vstibo", "Auswertung Tiboboy:  Eva Ott",
     "Tiboboy: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 20."},
    {"BtnFimbo", "&H80C0FF", "vsfimbo", "Auswertung Fimbo:  Eva Ott", "Fimbo: Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 10."},
    {"Btneinmaleins", "&HFFC0C0", "vswendo", "Auswertung: Das kleine Einmaleins:  Eva Ott",
     "Wendo99: Das kleine Einmaleins, also Multiplikationen im Zahlenraum von 1 bis 100!"},
    {"BtnEinmaleinsEinsetzen", "&HC0FFC0", "vsfortgeschrittene", "Üben, Fortgeschrittene, Auswertung: Eva Ott",
     "Hier gibt es spezielle Einmaleins-Einsetzübungen  unterschiedlicher Schwierigkeitsstufen. Die Leistungen werden "
     "unter 'Üben, Fortgeschrittene' eingetragen"},
    {"BtnEinsetzen", "&HC0FFC0", "vsfortgeschrittene", "Üben, Fortgeschrittene, Auswertung: Eva Ott",
     "Verschiedenste Einsetzübungen eigener Wahl. Die Leistungen werden dabei je nach Schwierigkeitsstufe entweder in "
     "die Liste der Anfänger oder der Fortgeschrittenen eingetragen."},
    {"BtnZeb", "16777152", "vszeb", "Auswertung Zeb:  Eva Ott",
     "Zeb: Die vier Grundrechnungsarten (zum Einsetzen) im Zahlenraum von 1 bis 50."},
    {"BtnMelbo", "&HFFFF80", "vsmelbo", "Auswertung Melbo:  Eva Ott",
     "Melbo: Die vier Grundrechnungsarten (zum Einsetzen) im Zahlenraum von 1 bis 20."},
    {"BtnDromo98", "&H8080FF", "vshuppa", "Auswertung Huppa:  Eva Ott",
     "Huppa: Ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis 100) trainiert. Die "
     "Rechnungen kommen in zufälliger Reihenfolge."},
    {"BtnFenk", "16777152", "vsfenk", "Auswertung Fenk:  Eva Ott", "Fenk: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 50."},
    {"btnMultiplizieren", "&HC0C0FF", "vsfortgeschrittene", "Anfänger, Auswertung: Eva Ott",
     "Speziell zum Erlernen und Festigen: Einmaleinsreihen in unterschiedlichen Schwierigkeitsstufen: Die Leistungen "
     "werden dabei - je nach Schwierigkeitsstufe - entweder in die Liste der Anfänger oder in die Liste der "
     "Fortgeschrittenen eingetragen!"},
    {"BtnTassolino", "&H80FFFF", "vstassolino", "Auswertung Tassolino:  Eva Ott",
     "Tassolino: Additionen zum Einsetzen im Zahlenraum von 1 bis 10."},
    {"BtnRechnungsart", "&H80FFFF", "vsanfänger", "Anfänger, Auswertung: Eva Ott",
     "Wenn man auf 'Üben' klickt, kann man sich seine Rechenart und die Schwierigkeitsstufe selber zusammenstellen. "
     "Die Leistungen werden dabei - je nach Schwierigkeitsstufe - entweder in die Liste der Anfänger oder in die Liste "
     "der Fortgeschrittenen eingetragen!"},
    {"BtnNobe99", "&H8080FF", "vsnobe", "Nobe 99, Auswertung: Eva Ott",
     "Nobe: Die vier Grundrechnungsarten zum EINSETZEN (z.B.: '5 mal wieviel ist 25' usw.) Zahlenraum: 1 bis 100"},
    {"BtnMorla99", "16761087", "vsmorla", "Auswertung Morla:  Eva",
     "Morla, ein Rechenwettbewerb, der die vier Grundrechnungsarten im Zahlenraum von 1 bis 30 in Form von "
     "Einsetzübungen trainiert. Die Rechnungen kommen in zufälliger Reihenfolge."},
    {"BtnRupp", "12640511", "vsrupp", "Auswertung Rupp:  Eva Ott",
     "Rupp: Additionen und Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 20."},
    {"BtnEnde", "&H8080FF", "vorher", "vorher", "Mit dieser Schaltfläche kann man das Spiel beenden!"},
};
}

class TiboStartModesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void catalogueNamesKnownListsAndScreens();
    void launchAtTheClick_data();
    void launchAtTheClick();
    void emptyNameReactions_data();
    void emptyNameReactions();
    void namesDurationsAndCodes_data();
    void namesDurationsAndCodes();
    void fillInLayouts_data();
    void fillInLayouts();
    void layoutButtons();
    void layoutChoiceAndModeClicksPaintTheFrame();
    void timesTableFillInStepsUebungsart();
    void rightClickExplanations_data();
    void rightClickExplanations();
    void explanationPanelWays();
    void oddClicks_data();
    void oddClicks();
    void pencilOverTheButtonsThatStart();
};

void TiboStartModesTest::initTestCase()
{
    for (const QString& name : kTargets)
        ScreenRegistry::standIn(name, [name] { return static_cast<Screen*>(new RecordingStandIn(name)); });
}

void TiboStartModesTest::init()
{
    // Runs before each test and each data row. An entry left in opened() would spoil the checks
    // for exactly one screen.
    opened().clear();
    // A responder can hold references to local variables of the test that set it, as in
    // emptyNameReactions. It must not be called once that test has returned.
    MessageBox::clearResponder();
}

void TiboStartModesTest::catalogueNamesKnownListsAndScreens()
{
    TestWorld world;
    // Only the edition is chosen here. The catalogue is checked as plain data, without opening the
    // start screen.
    useTibo();
    // The same 20 buttons have a row in kLaunches and one in kExplanations. A new mode needs its
    // rows there as well as a new number here.
    QCOMPARE(int(ModeCatalogue::entries().size()), 20);
    for (const ModeEntry& m : ModeCatalogue::entries()) {
        const char* name = qPrintable(m.button);
        QVERIFY2(!m.reactions.empty(), name);
        for (const ReactionStep& r : m.reactions) QVERIFY2(!reactionText(r.reaction).message.isEmpty(), name);
        // A mode has two sets of values: those written at the click even when no name is typed,
        // and those written only at a launch. Either may name a list, and a list that is set must
        // be a known table.
        for (const ModeValues* v : {&m.clickValues, &m.launchValues})
            if (v->liste) QVERIFY2(edition().isCatalogueTable(*v->liste), name);
        // The && guards the access: a mode without a right-click part fails here instead of being
        // read through an empty value.
        QVERIFY2(m.rightClick && edition().isCatalogueTable(m.rightClick->view.liste), name);
        QStringList screens(m.screenByUebungsart.begin(), m.screenByUebungsart.end());
        // A mode with screens per Uebungsart is checked for each of them, any other for its single
        // screen. A misspelt name would otherwise show only when a child picks that layout.
        if (screens.isEmpty()) screens << m.screen;
        for (const QString& screen : screens) QVERIFY2(ScreenRegistry::has(screen), qPrintable(m.button + u' ' + screen));
        QVERIFY2(m.specialCodes, name);  // every button calls Alle_Namen_richtig
    }
}

void TiboStartModesTest::launchAtTheClick_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kLaunches)); ++i) QTest::newRow(kLaunches[i].button) << i;
}

void TiboStartModesTest::launchAtTheClick()
{
    QFETCH(int, row);
    const LaunchRow& r = kLaunches[row];
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    setPriorState();
    typeNames(world, s, boxes("Lea", "Wörle", "2b"));
    // The frame already has its green from the start-up. Painted black first, it can only be
    // farbe(5) at the end if the click painted it.
    Ui::setBackground(s->FmeMorla[3], Qt::black);
    // This world has no pencil picture, so the pointer is the system's hand;
    // pencilOverTheButtonsThatStart covers both cases.
    QCOMPARE(button(s, r.button)->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(button(s, r.button), Qt::LeftButton);

    // At once: no banner, no timer.
    QCOMPARE(int(opened().size()), 1);
    const Opened& o = opened().front();
    QCOMPARE(o.screen, QString::fromUtf8(r.screen));
    QCOMPARE(o.state.Spielmodus, QString::fromUtf8(r.spielmodus));
    QCOMPARE(o.state.Rechenart, QString::fromUtf8(r.rechenart));
    QCOMPARE(int(o.state.Zahlenraum), r.zahlenraum);
    QCOMPARE(int(o.state.PunkteProRechnung), r.points);
    QCOMPARE(int(o.state.Spieldauer), r.seconds);
    QCOMPARE(o.state.Liste, QString::fromUtf8(r.liste));
    QCOMPARE(o.state.Farbe, QString::fromUtf8(r.farbe));
    QCOMPARE(o.state.Titel, QString::fromUtf8(r.titel));
    QCOMPARE(int(o.state.Uebungsart), r.uebungsart);
    QCOMPARE(o.state.Vorname, QStringLiteral("Lea"));
    QCOMPARE(o.state.Familienname, QStringLiteral("Wörle"));
    QCOMPARE(o.state.Klasse, QStringLiteral("2b"));
    QCOMPARE(int(o.state.Punkte), 42);  // the game screen sets its own score
    // The whole list is compared: one click sound and nothing else, neither doubled nor followed
    // by another.
    QCOMPARE(world.sounds(), QStringList{"klick1.wav"});
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(!s->isVisible());
    QCOMPARE(background(s->FmeMorla[3]), farbe(5));
    // The start screen's hand-over refresh ran: the league of the typed player.
    QCOMPARE(int(state().PunkteFuerPlus), 60);
}

void TiboStartModesTest::emptyNameReactions_data()
{
    QTest::addColumn<int>("row");
    // Some buttons have several rows, so the number of the reaction is part of the tag, as in
    // "BtnPimsel 2".
    for (int i = 0; i < int(std::size(kReactions)); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kReactions[i].button).arg(kReactions[i].n))) << i;
}

void TiboStartModesTest::emptyNameReactions()
{
    QFETCH(int, row);
    const ReactionRow& r = kReactions[row];
    const QString name = QString::fromUtf8(r.button);
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    setPriorState();
    // Family name and class are filled on purpose: an empty first name alone is enough for a
    // reaction. The class must survive it, while "Huber" gives way to the reaction's family name.
    typeNames(world, s, boxes("", "Huber", "3a"));
    const int count = name == QStringLiteral("BtnEinsetzen") ? 2 : 5;
    // A draw r picks reaction int(r * count) + 1, the rule oddClicks also uses. Number 4 of 5 thus
    // needs r from 0.6 to just under 0.8; a wrong count would pick another reaction.
    Random::setScript({rndFor(count, 1, r.n)});
    QStringList heardAtBox;
    MessageBox::Request asked;
    // The responder runs at the moment the box would be open. The sounds recorded by then came
    // before the box, and whatever is added later came after it.
    MessageBox::setResponder([&](const MessageBox::Request& req) {
        heardAtBox = SoundPlayer::recordedFiles();
        asked = req;
        return MessageBox::Answer::Ok;
    });

    QTest::mouseClick(button(s, name), Qt::LeftButton);
    // Done straight after the click and before the checks, because a failing check leaves the
    // function and the scripted draw would stay in force for the next row.
    Random::useDefault();

    QVERIFY(opened().empty());
    QVERIFY(s->isVisible());
    QCOMPARE(world.boxes(), QStringList{QString::fromUtf8(r.message)});
    QCOMPARE(asked.kind, MessageBox::Kind::Exclamation);
    QCOMPARE(asked.buttons, MessageBox::Buttons::Ok);
    // Turns the "" of the table into an empty list. A list with one empty string in it would not
    // equal "nothing played".
    const auto sounds = [](const char* one) { return *one ? QStringList{QString::fromUtf8(one)} : QStringList(); };
    QCOMPARE(heardAtBox, sounds(r.soundBefore));
    // The complete list in order: the part heard before the box, then the part played after it
    // closed.
    QCOMPARE(world.sounds(), sounds(r.soundBefore) + sounds(r.soundAfter));
    QCOMPARE(s->names->txtVorname->text(), QString::fromUtf8(r.first));
    QCOMPARE(s->names->txtFamilienname->text(), QString::fromUtf8(r.family));
    QCOMPARE(s->names->txtKlasse->text(), QStringLiteral("3a"));

    // What the click wrote before the name test stays; nothing after it is written.
    const ModeEntry* mode = ModeCatalogue::byButton(name);
    QVERIFY(mode);
    const GameState& g = state();
    // Modes without a key leave Spielmodus alone, so the value from setPriorState must still be
    // there.
    QCOMPARE(g.Spielmodus, mode->key.isEmpty() ? kVorher : mode->key);
    // Values the catalogue gives for the click are expected even though no game started. Where it
    // gives none, value_or falls back to what setPriorState wrote.
    QCOMPARE(g.Liste, mode->clickValues.liste.value_or(kVorher));
    QCOMPARE(g.Rechenart, mode->clickValues.rechenart.value_or(kVorher));
    QCOMPARE(g.Zahlenraum, mode->clickValues.zahlenraum.value_or(7));
    // Names and title are handed over only at a launch, so all four still hold the prior text,
    // although the boxes may already show a reaction's names.
    for (const QString& v : {g.Vorname, g.Familienname, g.Klasse, g.Titel}) QCOMPARE(v, kVorher);
    QCOMPARE(int(g.Spieldauer), 99);
    QCOMPARE(int(g.PunkteProRechnung), 9);
    if (mode->key.isEmpty()) QCOMPARE(g.Farbe, kVorher);  // the beginners write nothing at all
    // The frame turns green at the click itself, whether or not a game starts.
    QCOMPARE(background(s->FmeMorla[3]), farbe(5));
}

void TiboStartModesTest::namesDurationsAndCodes_data()
{
    QTest::addColumn<QString>("button");
    // A column of its own type; the declaration at the top of the file makes this possible.
    QTest::addColumn<NameBoxes>("typed");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("titel");
    // An empty family name becomes "Schüler" and an empty class "xy" in the state. The guest name
    // "Unbekannter" cuts Fenk's 240 seconds to 20.
    QTest::newRow("empty family and class") << "BtnFenk" << boxes("Unbekannter") << "Unbekannter" << "Schüler" << "xy"
                                            << 20 << 2 << "Fenk: Unbekannter Schüler xy";
    QTest::newRow("fill-in twin") << "BtnMorla99" << boxes("Unbekannter") << "Unbekannter" << "Schüler" << "xy" << 20 << 2
                                  << "Morla: Unbekannter Schüler xy";
    // Pimsel's title holds no class, yet the replacement "xy" must still reach the state.
    QTest::newRow("Unbekannte on Pimsel") << "BtnPimsel" << boxes("Unbekannte", "Ast") << "Unbekannte" << "Ast" << "xy" << 20
                                          << 2 << "Pimsel: Unbekannte Ast";
    // The guest names are compared with their capital letter: "unbekannter" counts as an ordinary
    // name and keeps Fenk's 240 seconds.
    QTest::newRow("small initial plays long") << "BtnFenk" << boxes("unbekannter", "Ast", "1a") << "unbekannter" << "Ast"
                                              << "1a" << 240 << 2 << "Fenk: unbekannter Ast 1a";
    // "Doktor" is a name that a reaction of this button leaves in the box, so here it gets 20
    // seconds. The row for "btnMultiplizieren" below shows the same name playing the full 180.
    QTest::newRow("Doktor on ÜBEN") << "BtnRechnungsart" << boxes("Doktor", "Ast", "1a") << "Doktor" << "Ast" << "1a" << 20
                                    << 2 << "vorher";
    QTest::newRow("unknown on ÜBEN") << "BtnRechnungsart" << boxes("unknown") << "unknown" << "Schüler" << "xy" << 20 << 2
                                     << "vorher";
    QTest::newRow("Doktor on Einmaleinsreihen") << "btnMultiplizieren" << boxes("Doktor", "Ast", "1a") << "Doktor" << "Ast"
                                                << "1a" << 180 << 2 << "Einmaleinsreihen: Doktor Ast 1a";
    QTest::newRow("Wendo's title has no class") << "Btneinmaleins" << boxes("Lea", "Wörle", "4c") << "Lea" << "Wörle" << "4c"
                                                << 240 << 2 << "WENDO: Das kleine 1 X 1 Lea Wörle :  ";
    // A code replaces all three names and sets both numbers: 10 seconds in place of Sorn's 180 and
    // 31 points per sum in place of 2.
    QTest::newRow("a code: names, points and time") << "BtnSorn" << boxes("chef") << "Chef" << "Rechner" << "cheat" << 10
                                                    << 31 << "Sorn: Chef Rechner cheat";
    QTest::newRow("a code on a fill-in mode") << "BtnNobe99" << boxes("chef") << "Chef" << "Rechner" << "cheat" << 10 << 31
                                              << "Nobe: Chef Rechner cheat";
    // Only an empty box counts as no name. The three blanks in the title are the one after the
    // colon, the typed one and the one between the names.
    QTest::newRow("one blank is a name") << "BtnLork" << boxes(" ") << " " << "Schüler" << "xy" << 180 << 2
                                         << "Lork:   Schüler xy";
    // The text typed beside "Lehrer" must not reach the state or the title; "Schüler" takes its
    // place, and the class is filled in as for any player.
    QTest::newRow("the teacher plays as Schüler") << "BtnSorn" << boxes("Lehrer", "Kugelbahn") << "Lehrer" << "Schüler"
                                                  << "xy" << 180 << 2 << "Sorn: Lehrer Schüler xy";
    QTest::newRow("a mistyped code too") << "BtnTassolino" << boxes("Lehrer", "Kugelbahm", "2a") << "Lehrer" << "Schüler"
                                         << "2a" << 180 << 2 << "Tassolino: Lehrer Schüler";
    // Made of umlauts so that characters and bytes differ in number. Neither the box, the state
    // nor the title may shorten it.
    const QString longName(5000, u'ä');
    QTest::newRow("5,000 characters") << "BtnZeb" << boxes(longName, "Ast", "1a") << longName << "Ast" << "1a" << 240 << 2
                                      << "Zeb: " + longName + " Ast 1a";
}

void TiboStartModesTest::namesDurationsAndCodes()
{
    QFETCH(QString, button);
    QFETCH(NameBoxes, typed);
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(QString, klasse);
    QFETCH(int, seconds);
    QFETCH(int, points);
    QFETCH(QString, titel);
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    setPriorState();
    typeNames(world, s, typed);
    QTest::mouseClick(::button(s, button), Qt::LeftButton);
    QCOMPARE(int(opened().size()), 1);
    const GameState& o = opened().front().state;
    QCOMPARE(o.Vorname, vorname);
    QCOMPARE(o.Familienname, familienname);
    QCOMPARE(o.Klasse, klasse);
    QCOMPARE(int(o.Spieldauer), seconds);
    QCOMPARE(int(o.PunkteProRechnung), points);
    QCOMPARE(o.Titel, titel);
    // The boxes keep what was typed (a code's guest names aside).
    QCOMPARE(s->names->txtFamilienname->text(), typed.familienname);
    // The class box stays empty even where "xy" went into the state: replacements are made for the
    // game, not shown in the boxes.
    QCOMPARE(s->names->txtKlasse->text(), typed.klasse);
    QVERIFY(world.boxes().isEmpty());
}

void TiboStartModesTest::fillInLayouts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("uebungsart");
    QTest::addColumn<QString>("screen");
    QTest::newRow("Fimbo 0") << "BtnFimbo" << 0 << "frmEinsetzen";
    QTest::newRow("Fimbo 1") << "BtnFimbo" << 1 << "frmEinsetzen2";
    // Uebungsart 0, 1 and 2 lead to the first, second and third layout; the button captions run in
    // another order, see layoutButtons.
    QTest::newRow("Fimbo 2") << "BtnFimbo" << 2 << "frmEinsetzen3";
    // Tassolino has a first layout of its own, "Pimsel1", and shares the other two screens with
    // the rest.
    QTest::newRow("Tassolino 0") << "BtnTassolino" << 0 << "Pimsel1";
    QTest::newRow("Tassolino 1") << "BtnTassolino" << 1 << "frmEinsetzen2";
    QTest::newRow("Tassolino 2") << "BtnTassolino" << 2 << "frmEinsetzen3";
    QTest::newRow("Rulo 2") << "BtnRulo" << 2 << "frmEinsetzen3";
    // No layout of its own: the one the frame shows after the click, not nothing.
    QTest::newRow("Zeb 3") << "BtnZeb" << 3 << "frmEinsetzen";
    QTest::newRow("Tassolino 3") << "BtnTassolino" << 3 << "Pimsel1";
    // Below the range the first layout opens, just as above it.
    QTest::newRow("Nobe -1") << "BtnNobe99" << -1 << "frmEinsetzen";
    // 32767 is the largest value the 16-bit field can hold, the far end of what may stand there.
    QTest::newRow("Rupp 32767") << "BtnRupp" << 32767 << "frmEinsetzen";
    // The quiz modes open their quiz whatever the layout.
    QTest::newRow("Sorn 2") << "BtnSorn" << 2 << "frmRechnen";
    // Pimsel is a quiz mode and opens its own screen, whereas its fill-in twin Tassolino would go
    // to "frmEinsetzen2" here.
    QTest::newRow("Pimsel 1") << "BtnPimsel" << 1 << "Pimsel";
}

void TiboStartModesTest::fillInLayouts()
{
    QFETCH(QString, button);
    QFETCH(int, uebungsart);
    QFETCH(QString, screen);
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    typeNames(world, s, boxes("Lea", "Wörle", "2b"));
    // Written directly, because the three layout buttons can only produce 0, 1 and 2. It comes
    // after openStart, so the start-up cannot overwrite it.
    state().Uebungsart = static_cast<qint16>(uebungsart);
    QTest::mouseClick(::button(s, button), Qt::LeftButton);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, screen);
    QCOMPARE(int(opened().front().state.Uebungsart), uebungsart);  // the choice is the screen's to reset
    QVERIFY(!s->isVisible());
    QCOMPARE(world.sounds(), QStringList{"klick1.wav"});
}

void TiboStartModesTest::layoutButtons()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    struct Layout {
        // Serves three purposes: the value stored in Uebungsart, the position in
        // BtnEinsetzenAuswahl and the number at the end of the object name. It is not the caption:
        // index 2 carries "1".
        int index;
        const char* caption;
        // Left edge in twips. The buttons are 300 wide and stand 360 apart, which leaves a gap of
        // 60 between neighbours.
        int left;
        const char* colour;
        // Colour of the frame after the click. It equals the button's colour except for "2", whose
        // frame gets the paler start-up green "&HC0FFC0".
        const char* frame;
    };
    // In order from left to right, which the position check in the loop depends on.
    const Layout layouts[] = {
        {2, "1", 2280, "&HFFFF80", "&HFFFF80"},
        {0, "2", 2640, "&H80FF80", "&HC0FFC0"},
        {1, "3", 3000, "&H8080FF", "&H8080FF"},
    };
    typeNames(world, s, boxes("", "", ""));
    // Known prior values make it visible if a layout button writes more than Uebungsart, such as a
    // mode or a list.
    setPriorState();
    int lastRight = 0;
    for (const Layout& l : layouts) {
        auto* b = s->findChild<QPushButton*>(QStringLiteral("BtnEinsetzenAuswahl_%1").arg(l.index));
        QVERIFY(b);
        // The button found by name and the one in the array must be the same object, or the tests
        // that click through the array would check another widget.
        QCOMPARE(s->BtnEinsetzenAuswahl[static_cast<size_t>(l.index)], b);
        QCOMPARE(b->parentWidget(), s->FmeMorla[3]);
        QCOMPARE(b->geometry(), Ui::twipsRect(l.left, 120, 300, 372));
        QVERIFY(b->x() > lastRight);  // "1", "2", "3" from left to right
        // right() is the last column inside the button, so the next one passes only if it starts
        // beyond it and the two do not overlap.
        lastRight = b->geometry().right();
        QVERIFY(!b->geometry().intersects(s->LblFortgeschrittene->geometry()));
        QCOMPARE(b->text(), QString::fromLatin1(l.caption));
        QCOMPARE(b->palette().color(QPalette::Button), Ui::colour(QString::fromLatin1(l.colour)));
        QCOMPARE(b->toolTip(), QStringLiteral("Hier kann man die Einsetzungsart bestimmen: Wähle 1, 2 oder 3 aus!"));

        // Cleared in each round, since exactly one sound per click is expected.
        world.clearRecords();
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(world.sounds(), QStringList{"Silencer.wav"});
        QCOMPARE(int(state().Uebungsart), l.index);
        QCOMPARE(background(s->FmeMorla[3]), Ui::colour(QString::fromLatin1(l.frame)));
        // Nothing else: no box, no screen, no other value.
        QVERIFY(world.boxes().isEmpty());
        QVERIFY(opened().empty());
        QVERIFY(s->isVisible());
        QCOMPARE(state().Spielmodus, kVorher);
        QCOMPARE(state().Liste, kVorher);
    }
    // The sound switch holds for them too.
    state().SoundBefehl = QStringLiteral("stop");
    world.clearRecords();
    // The loop ended with index 1, so Uebungsart is 1 here. The 0 afterwards shows that the click
    // still works while the sound is off.
    QTest::mouseClick(s->BtnEinsetzenAuswahl[0], Qt::LeftButton);
    QVERIFY(world.sounds().isEmpty());
    QCOMPARE(int(state().Uebungsart), 0);
}

void TiboStartModesTest::layoutChoiceAndModeClicksPaintTheFrame()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    QCOMPARE(background(s->FmeMorla[3]), Ui::colour(QStringLiteral("&HC0FFC0")));

    // "1", then Zeb: the third layout; the frame is green again after the launch.
    QTest::mouseClick(s->BtnEinsetzenAuswahl[2], Qt::LeftButton);
    QCOMPARE(background(s->FmeMorla[3]), Ui::colour(QStringLiteral("&HFFFF80")));
    typeNames(world, s, boxes("Lea", "Wörle", "2b"));
    QTest::mouseClick(button(s, "BtnZeb"), Qt::LeftButton);
    // Several screens open in the course of this test, and back() is the latest of them.
    QCOMPARE(opened().back().screen, QStringLiteral("frmEinsetzen3"));
    QCOMPARE(background(s->FmeMorla[3]), farbe(5));

    // The game ends (its screen sets the layout back to 0): the next Zeb opens the first layout.
    ScreenRegistry::find("frmEinsetzen3")->closeScreen();
    state().Uebungsart = 0;
    ScreenRegistry::showStart();
    QTest::mouseClick(button(s, "BtnZeb"), Qt::LeftButton);
    QCOMPARE(opened().back().screen, QStringLiteral("frmEinsetzen"));
    ScreenRegistry::find("frmEinsetzen")->closeScreen();
    ScreenRegistry::showStart();

    // "3", then Tassolino: the second layout with Tassolino's values.
    QTest::mouseClick(s->BtnEinsetzenAuswahl[1], Qt::LeftButton);
    QTest::mouseClick(button(s, "BtnTassolino"), Qt::LeftButton);
    const Opened& o = opened().back();
    QCOMPARE(o.screen, QStringLiteral("frmEinsetzen2"));
    // The layout changes the screen only. Operation, range, time and list are those of Tassolino's
    // row in kLaunches, where "Pimsel1" opens.
    QCOMPARE(o.state.Rechenart, QStringLiteral("Plus"));
    QCOMPARE(int(o.state.Zahlenraum), 10);
    QCOMPARE(int(o.state.Spieldauer), 180);
    QCOMPARE(o.state.Liste, QStringLiteral("vstassolino"));
    ScreenRegistry::find("frmEinsetzen2")->closeScreen();
    ScreenRegistry::showStart();

    // An empty first name starts nothing, yet the frame turns green whatever the layout; the
    // practice entry "Einsetz-Übungen" chooses the second layout on its way.
    MessageBox::setResponder([](const MessageBox::Request&) { return MessageBox::Answer::Ok; });
    // Sets 2 first, so that the 1 found afterwards must come from the click on "BtnEinsetzen",
    // which writes it before it looks at the name.
    QTest::mouseClick(s->BtnEinsetzenAuswahl[2], Qt::LeftButton);
    typeNames(world, s, boxes("", "", ""));
    QTest::mouseClick(button(s, "BtnEinsetzen"), Qt::LeftButton);
    QCOMPARE(background(s->FmeMorla[3]), farbe(5));
    QCOMPARE(int(state().Uebungsart), 1);
    QCOMPARE(state().Liste, QStringLiteral("vsfortgeschrittene"));
    // Typed anew because a reaction may have left its own names in the boxes.
    typeNames(world, s, boxes("Lea", "Wörle", "2b"));
    opened().clear();
    // No layout is chosen here: the 1 left by the click that started nothing still counts and
    // leads Melbo to the second layout.
    QTest::mouseClick(button(s, "BtnMelbo"), Qt::LeftButton);
    QCOMPARE(opened().back().screen, QStringLiteral("frmEinsetzen2"));
}

void TiboStartModesTest::timesTableFillInStepsUebungsart()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    // The draws are not scripted in this test, so any reaction may come; the answer lets each
    // click finish without waiting for a person.
    MessageBox::setResponder([](const MessageBox::Request&) { return MessageBox::Answer::Ok; });
    QPushButton* b = button(s, "BtnEinmaleinsEinsetzen");

    // Every click steps it, also one that starts nothing.
    for (int expected : {1, 2, 3}) {
        // Emptied in each round: a reaction can leave a first name in the box, and the next click
        // would then start a game instead of only stepping the value.
        typeNames(world, s, boxes("", "", ""));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(int(state().Uebungsart), expected);
    }
    QVERIFY(opened().empty());
    typeNames(world, s, boxes("Lea", "Wörle", "2b"));
    // The fourth click finds 3 and keeps it, so the stepping ends there and does not wrap round to
    // 0.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(opened().back().screen, QStringLiteral("FrmEinmaleins"));
    QCOMPARE(int(opened().back().state.Uebungsart), 3);

    // The chooser left by its back button keeps 3; further clicks keep it, and a fill-in mode
    // opens the first layout.
    ScreenRegistry::find("FrmEinmaleins")->closeScreen();
    ScreenRegistry::showStart();
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(int(opened().back().state.Uebungsart), 3);
    ScreenRegistry::find("FrmEinmaleins")->closeScreen();
    ScreenRegistry::showStart();
    // Rulo has layouts for 0 to 2 only; with the 3 left over it falls back to the first.
    QTest::mouseClick(button(s, "BtnRulo"), Qt::LeftButton);
    QCOMPARE(opened().back().screen, QStringLiteral("frmEinsetzen"));
    ScreenRegistry::find("frmEinsetzen")->closeScreen();
    ScreenRegistry::showStart();

    // A value no writer stores is left alone; "Einmaleinsreihen" and "ÜBEN" set it to 0.
    state().Uebungsart = -4;
    // -4 lies below the range that is stepped, so the click neither raises it nor corrects it, and
    // the chooser still opens.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(int(opened().back().state.Uebungsart), -4);
    ScreenRegistry::find("FrmEinmaleins")->closeScreen();
    ScreenRegistry::showStart();
    QTest::mouseClick(button(s, "btnMultiplizieren"), Qt::LeftButton);
    QCOMPARE(int(opened().back().state.Uebungsart), 0);
}

void TiboStartModesTest::rightClickExplanations_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kExplanations)); ++i) QTest::newRow(kExplanations[i].button) << i;
}

void TiboStartModesTest::rightClickExplanations()
{
    QFETCH(int, row);
    const ExplanationRow& r = kExplanations[row];
    // The exit has no list to show. Its right click writes only the colour, so names, list, title
    // and score keep their prior values and the panel lacks "Zur Auswertung".
    const bool exit = QString::fromLatin1(r.button) == QStringLiteral("BtnEnde");
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    setPriorState();
    typeNames(world, s, boxes("Eva", "Ott", "3c"));
    QWidget* b = button(s, r.button);

    release(b, Qt::LeftButton);  // a left release is the click's business
    QVERIFY(s->frames->FmeErklärung->isHidden());
    QCOMPARE(state().Liste, kVorher);

    rightClick(b);
    const GameState& g = state();
    QCOMPARE(g.Farbe, QString::fromLatin1(r.farbe));
    QCOMPARE(g.Liste, QString::fromUtf8(r.liste));
    QCOMPARE(g.Titel, QString::fromUtf8(r.titel));
    // Wendo's button is the one whose right click also writes the mode; for the others the prior
    // text must remain.
    QCOMPARE(g.Spielmodus, QString::fromUtf8(r.button) == QStringLiteral("Btneinmaleins") ? QStringLiteral("Wendo") : kVorher);
    if (exit) {
        for (const QString& v : {g.Vorname, g.Familienname, g.Klasse}) QCOMPARE(v, kVorher);
        QCOMPARE(int(g.Punkte), 42);
    } else {
        QCOMPARE(g.Vorname, QStringLiteral("Eva"));
        QCOMPARE(g.Familienname, QStringLiteral("Ott"));
        QCOMPARE(g.Klasse, QStringLiteral("3c"));
        // A score of 0 goes with the names, so the list can later be opened without entering the
        // 42 of the finished game.
        QCOMPARE(int(g.Punkte), 0);
    }
    QVERIFY(s->frames->FmeErklärung->isVisible());
    QCOMPARE(s->frames->LblErklärung->text(), QString::fromUtf8(r.description));
    // Text label and the label behind it must both take the colour, or the panel would show two
    // different backgrounds.
    QCOMPARE(background(s->frames->LblErklärung), Ui::colour(g.Farbe));
    QCOMPARE(background(s->frames->LblErklärungHintergrund0), Ui::colour(g.Farbe));
    QCOMPARE(s->frames->BtnAuswertung->isVisible(), !exit);
    QVERIFY(s->frames->Command1->isVisible());
    // Nothing starts, nothing sounds, nothing opens.
    QVERIFY(opened().empty());
    QVERIFY(world.sounds().isEmpty());
    QVERIFY(s->isVisible());
    // Still the prior 99: a right click explains a mode but does not prepare a game.
    QCOMPARE(int(g.Spieldauer), 99);
    // The rest follows the way from the panel to the list, which the exit does not offer.
    if (exit) return;

    QTest::mouseClick(s->frames->BtnAuswertung, Qt::LeftButton);
    // isHidden asks for the panel's own flag. isVisible would be false in any case here, since the
    // start screen around it has been hidden.
    QVERIFY(s->frames->FmeErklärung->isHidden());
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(opened().front().screen, QStringLiteral("Auswert"));
    // List, title and score come from the right click and must reach the evaluation unchanged.
    QCOMPARE(opened().front().state.Titel, QString::fromUtf8(r.titel));
    QCOMPARE(opened().front().state.Liste, QString::fromUtf8(r.liste));
    QCOMPARE(int(opened().front().state.Punkte), 0);
    QVERIFY(!s->isVisible());
}

void TiboStartModesTest::explanationPanelWays()
{
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);

    // Empty boxes: the names as typed, no defaults; the prefix and one blank.
    typeNames(world, s, boxes("", "", ""));
    rightClick(button(s, "BtnSorn"));
    // The prefix ends in two blanks and the one between the empty names makes three.
    QCOMPARE(state().Titel, QStringLiteral("Auswertung Sorn:   "));
    QCOMPARE(state().Familienname, QString());
    QCOMPARE(state().Klasse, QString());

    // The teacher's code never reaches a title; a mistyped one is "Schüler".
    typeNames(world, s, boxes("Lehrer", "Kugelbahn"));
    rightClick(button(s, "BtnLork"));
    // The title ends in the blank after "Lehrer", because the family name is handed on empty.
    QCOMPARE(state().Titel, QStringLiteral("Auswertung Lork:  Lehrer "));
    typeNames(world, s, boxes("Lehrer", "Kugelbahm"));
    rightClick(button(s, "BtnLork"));
    QCOMPARE(state().Titel, QStringLiteral("Auswertung Lork:  Lehrer Schüler"));

    // A second right click replaces colour and text; the exit's hides "Zur Auswertung", the
    // next mode's brings it back.
    typeNames(world, s, boxes("Eva", "Ott", "3c"));
    rightClick(button(s, "BtnZeb"));
    rightClick(s->BtnEnde);
    QVERIFY(s->frames->FmeErklärung->isVisible());
    QVERIFY(s->frames->BtnAuswertung->isHidden());
    // The exit writes no list, so Zeb's is still there; the next mode's right click replaces it.
    QCOMPARE(state().Liste, QStringLiteral("vszeb"));
    rightClick(button(s, "BtnRupp"));
    QVERIFY(s->frames->BtnAuswertung->isVisible());
    QCOMPARE(s->frames->LblErklärung->text(),
             QStringLiteral("Rupp: Additionen und Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 20."));
    // The state holds this colour as "12640511"; compared as colours, the two ways of writing are
    // equal.
    QCOMPARE(background(s->frames->LblErklärung), Ui::colour(QStringLiteral("&HC0E0FF")));

    // "Zurück zur Auswahl" closes the panel; the values stay.
    rightClick(s->BtnEnde);
    QTest::mouseClick(s->frames->Command1, Qt::LeftButton);
    QVERIFY(s->frames->FmeErklärung->isHidden());
    // The button was hidden by the exit's right click, and closing the panel takes that back. It
    // is not on view yet, so its own flag is asked for and not isVisible.
    QVERIFY(!s->frames->BtnAuswertung->isHidden());
    // Rupp's list, from the last mode explained before the exit.
    QCOMPARE(state().Liste, QStringLiteral("vsrupp"));

    // Whatever changed the score since, "Zur Auswertung" opens the list for viewing only.
    rightClick(button(s, "BtnFimbo"));
    // A score that turns up after the right click. The 0 has to be written again when the list is
    // opened, or the 55 could be entered.
    state().Punkte = 55;
    QTest::mouseClick(s->frames->BtnAuswertung, Qt::LeftButton);
    QCOMPARE(opened().back().screen, QStringLiteral("Auswert"));
    QCOMPARE(int(opened().back().state.Punkte), 0);
    QCOMPARE(opened().back().state.Liste, QStringLiteral("vsfimbo"));
}

void TiboStartModesTest::oddClicks_data()
{
    QTest::addColumn<QString>("button");
    // The rows come from the catalogue itself, so a new mode is covered without a table to extend.
    for (const ModeEntry& m : ModeCatalogue::entries()) QTest::newRow(qPrintable(m.button)) << m.button;
}

void TiboStartModesTest::oddClicks()
{
    QFETCH(QString, button);
    TestWorld world;
    TiboBegrüßung* s = openStart(world);
    QVERIFY(s);
    QPushButton* b = ::button(s, button);
    QVERIFY(b);
    MessageBox::setResponder([](const MessageBox::Request&) { return MessageBox::Answer::Ok; });

    // A double click and rapid clicks with a name: one screen.
    typeNames(world, s, boxes("Lea", "Wörle", "2b"));
    // The first click already hides the start screen; the second half of the double click and the
    // two clicks after it must find nothing left to start.
    doubleClick(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(int(opened().size()), 1);
    QCOMPARE(world.sounds(), QStringList{"klick1.wav"});
    // A real copy, since opened() is cleared further down and a reference into it would then point
    // to nothing.
    const GameState atLoad = opened().front().state;
    // The later clicks must not have written the state a second time behind the game's back.
    QCOMPARE(state().Titel, atLoad.Titel);
    QCOMPARE(state().Liste, atLoad.Liste);

    // Back at the start screen, right clicks twice in a row: the panel, no game.
    ScreenRegistry::find(opened().front().screen)->closeScreen();
    ScreenRegistry::showStart();
    opened().clear();
    doubleClick(b, Qt::RightButton);
    QVERIFY(s->frames->FmeErklärung->isVisible());
    QVERIFY(opened().empty());
    // The panel is closed so that the left clicks below meet the screen as a child would find it.
    QTest::mouseClick(s->frames->Command1, Qt::LeftButton);

    // An empty first name: each click a message, never a screen, unless a reaction left a first
    // name in the box (the next click then plays the short game). While a real box is open the
    // window takes no clicks; here each is answered at once.
    const ModeEntry* mode = ModeCatalogue::byButton(button);
    QVERIFY(mode);
    // A constant source instead of a script, because both clicks may draw and must get the same
    // reaction.
    Random::setSource([] { return 0.5; });
    // With five reactions this is int(2.5) + 1 = 3, the one that leaves the boxes empty; with the
    // two of "BtnEinsetzen" it is int(1.0) + 1 = 2, which leaves "Unbekannte".
    const int n = int(0.5 * double(mode->reactions.size())) + 1;
    const bool leavesAName = !reactionText(mode->reactions[size_t(n - 1)].reaction).firstName.isEmpty();
    typeNames(world, s, boxes("", "", ""));
    world.clearRecords();
    doubleClick(b);
    // Put back before the checks, since a failing one leaves the function at once.
    Random::useDefault();
    QVERIFY(!world.boxes().isEmpty());
    if (leavesAName) {
        // One message from the first click, then a game from the second. Its 20 seconds show that
        // the name left in the box is treated as a guest name.
        QCOMPARE(world.boxes().size(), 1);
        QCOMPARE(int(opened().size()), 1);
        QCOMPARE(int(opened().front().state.Spieldauer), 20);
        return;
    }
    // Neither click found a name, so each brought its own message.
    QCOMPARE(world.boxes().size(), 2);
    QVERIFY(opened().empty());
    QVERIFY(s->isVisible());
    // The click sound belongs to a launch; a click that only brings a message must not play it.
    QVERIFY(!world.sounds().contains(QStringLiteral("klick1.wav")));
}

// Over every mode button and the exit the pointer is the program's pencil; a program folder
// without its picture gives the system's hand instead.
void TiboStartModesTest::pencilOverTheButtonsThatStart()
{
    for (const bool withPicture : {true, false}) {
        TestWorld world;
        // The picture is put into the program folder before the screen is opened, so that it is
        // there when the pointers are set.
        if (withPicture) QVERIFY(givePencilPicture(world));
        TiboBegrüßung* s = openStart(world);
        QVERIFY(s);
        QCOMPARE(int(s->modeButtons.size()), 20);
        // Copied into a list of plain widgets, so the exit can join the 20 mode buttons and one
        // loop checks them all.
        std::vector<QWidget*> starters(s->modeButtons.begin(), s->modeButtons.end());
        starters.push_back(s->BtnEnde);
        for (QWidget* b : starters) {
            if (withPicture) QVERIFY2(showsPencil(b), qPrintable(b->objectName()));
            else QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
        // Closed while its world still exists; the second round builds a new world and a new start
        // screen.
        s->close();
    }
}

QTEST_MAIN(TiboStartModesTest)
#include "test_tibo_start_modes.moc"
