// The green-list screen: layout, the menu tree, Form_Load in both modes, the entry of a
// qualifying game, the two reset timers and the sound menu.
#include "results/screens/frm_alle.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "results/rules/auswert_views.h"
#include "results/rules/green_list.h"
#include "results/store/result_database.h"
#include "results/screens/list_screen_parts.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>

// Auswert opens this screen with ScreenRegistry::show and the string "frmAlle", so the registered
// name must stay the same as the one used there.
REGISTER_SCREEN_WITH_PARTS(frmAlle, "frmAlle", ResultScreensLook)

ScreenRow frmAlleRow(const ResultScreensLook& look) { return {QStringLiteral("frmAlle"), QStringLiteral("frmAlle"), look}; }

namespace {
// The client area in twips: the button frame ends at 7812, the big grid at 8120; the pictures
// and the speech bubble stand right of the small buttons.
constexpr int kWidth = 14400;
// Leaves 40 twips below the big grid's end at 8120, and 348 below the button frame, which ends at
// 4800 + 3012 = 7812.
constexpr int kHeight = 8160;
// The grid's right edge is 120 + 8520 = 8640. The labels below it end at the same edge, and the
// pictures start 120 twips further right at 8760.
constexpr int kGridLeft = 120, kGridTop = 120, kGridWidth = 8520;
constexpr int kSmallGrid = 2750;

const std::vector<ListButtonPlace>& buttonPlaces()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The last four numbers of a row are left, top, width and height; BtnEnde ends at
    // 120 + 1296 = 1416, which leaves 144 twips before BtnPlus at 1560.
    static const std::vector<ListButtonPlace> places = withCommonListButtons({
        {"BtnKlassenrangliste", "Klassenrangliste  F7", "Klassenrangliste", "&H0080FFFF", 9, true, 120, 120, 2532, 612},
        {"BtnEnde", "Zurück zum Hauptmenü! (Esc)", "Zurück zum Hauptmenü!", "&H000000FF", 13.8, true, 5400, 120, 2532, 1296},
        {"BtnPlus", "       P L U S        berechnen  F4", "       P L U S        berechnen  ", "&H0000C000", 13.8, true, 5400,
         1560, 2532, 1308},
        {"BtnAlleKlasseHeute", "Klassentagessieger  F5", "Klassentagessieger", "&H000080FF", 9, true, 120, 2280, 2532, 612},
    });
    return places;
}

std::vector<MenuDef> menuTree()
{
    // A default QKeySequence is empty, so these entries get no shortcut.
    const QKeySequence none;
    std::vector<MenuEntryDef> alle = {
        {QStringLiteral("MnuBestleistung"), QStringLiteral("Geordnet nach der Bestleistung"), none},
        {QStringLiteral("MnuMittelwert"), QStringLiteral("Geordnet nach dem Mittelwert"), QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {QStringLiteral("MnuAlleVornamen"), QStringLiteral("Alle Schüler nach Vornamen sortiert"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("MnunachKlassensortiert"), QStringLiteral("Alle Schüler nach Klassen sortiert"), QKeySequence(Qt::CTRL | Qt::Key_K)}};
    // The order of appending is the order in the vector: the threshold entries go between the
    // sorted lists and the Superliga.
    append(alle, everyonesThresholdEntries());
    alle.push_back({QStringLiteral("MnuSuperLiga"), QStringLiteral("Superliga"), none});
    alle.push_back({QStringLiteral("MnuMittelwertAllePunkte"), QStringLiteral("Der Mittelwert aller Schüler"), none});

    // F4 belongs to this entry, which connectHandlers ties to Plusberechnung. The caption of
    // BtnPlus names the same key, so a new shortcut has to be changed in both places.
    std::vector<MenuEntryDef> meine = {{QStringLiteral("MnuPlus"), QStringLiteral("PLUSBERECHNUNG"), QKeySequence(Qt::Key_F4)},
                                       {QStringLiteral("MnuMeineAlle"), QStringLiteral("Alle"), none}};
    append(meine, myThresholdEntries());
    meine.push_back({QStringLiteral("MnuMeinMittelwert"), QStringLiteral("Mein Mittelwert"), none});

    std::vector<MenuEntryDef> heute = {
        {QStringLiteral("MnuAllesHeute"), QStringLiteral("Alle Eintragungen von heute"), QKeySequence(Qt::Key_F1)},
        {QStringLiteral("MnuMittelwertHeute"), QStringLiteral("Tagessieger: Geordnet nach Mittelwert"), none},
        {QStringLiteral("MnuMeineHeuteAlles"), QStringLiteral("Meine heutigen Eintragungen:"), none}};
    append(heute, myTodayThresholdEntries());

    const std::vector<MenuEntryDef> sound = {{QStringLiteral("MnuSoundEin"), QStringLiteral("Ein"), QKeySequence(Qt::Key_F11)},
                                             {QStringLiteral("MnuSoundAus"), QStringLiteral("Aus"), QKeySequence(Qt::Key_F12)}};

    // MnuPlus1 has an empty list of entries: it is itself the command, and connectHandlers looks
    // it up as an action like the entries of the other menus.
    return {{QStringLiteral("MnuPlus1"), QStringLiteral("PLUS-Berechnung"), {}},
            {QStringLiteral("MnuSiegerlisten"), QStringLiteral("Siegerlisten"), siegerlistenEntries()},
            {QStringLiteral("MnuAlle"), QStringLiteral("Alle"), alle},
            {QStringLiteral("MnuMeineLeistung"), QStringLiteral("Meine Punkte"), meine},
            {QStringLiteral("MnuMeineHeute"), QStringLiteral("Heute"), heute},
            {QStringLiteral("MnuSound"), QStringLiteral("Sound"), sound}};
}
}

// The order matters. The view needs the client area as its parent, the menu bar must be filled
// before its height is measured, and connectHandlers comes after the builders because it looks up
// menu actions by name and reads the button pointers.
frmAlle::frmAlle(const ResultScreensLook& look) : Screen(QStringLiteral("frmAlle")), look_(look)
{
    setWindowTitle(QStringLiteral("Auswertung"));
    client = makeClientArea(*this, kWidth, kHeight);

    view = std::make_unique<ListView>(client);
    buildMenus();
    buildLabels();
    buildButtons();
    // The menu bar's height is added on top, so the client area keeps its full size below it.
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

    // The two 10 ms timers put work off until after loading: formLoad only arms them, and the
    // storing or the Plus calculation then runs from the event loop.
    makeTimer(QStringLiteral("TmrAddnew"), 10, false, [this] { TmrAddnew_Timer(); });
    makeTimer(QStringLiteral("TmrPlusberechnung"), 10, false, [this] { TmrPlusberechnung_Timer(); });
    makeTimer(QStringLiteral("TmrBild"), 1000, false, [this] { TmrBild_Timer(); });
    makeTimer(QStringLiteral("TmrTagessieger"), 5000, false, [this] { TmrTagessieger_Timer(); });
    connectHandlers();
    connectMenuLists();
}

frmAlle::~frmAlle() = default;

// ---- Layout -------------------------------------------------------------------------------------

void frmAlle::buildMenus() { buildMenuTree(*this, menuTree()); }

void frmAlle::buildLabels()
{
    ListView& v = *view;
    v.setGridGeometry(Ui::twipsRect(kGridLeft, kGridTop, kGridWidth, kSmallGrid));
    v.LblNummer->setGeometry(Ui::twipsRect(120, 4090, 2220, 360));
    v.lblHeute->setGeometry(Ui::twipsRect(2400, 4090, 6240, 360));
    // The QRect values only carry left, top, width and height in twips; the loop below converts
    // them. Neighbouring labels are 60 twips apart, and the last ends at 6060 + 2580 = 8640, flush
    // with the grid.
    const std::pair<QLabel*, QRect> bound[] = {{v.lblSiegerVorname, {120, 4470, 1800, 300}},
                                               {v.lblSiegerFamilienname, {1980, 4470, 2040, 300}},
                                               {v.lblSiegerKlasse, {4080, 4470, 960, 300}},
                                               {v.lblSiegerPunkte, {5100, 4470, 900, 300}},
                                               {v.lblSiegerDatum, {6060, 4470, 2580, 300}}};
    for (const auto& [label, r] : bound) label->setGeometry(Ui::twipsRect(r.x(), r.y(), r.width(), r.height()));

    v.PctBild1->setGeometry(Ui::twipsRect(8760, 2600, 2052, 2200));
    v.pctBild2->setGeometry(Ui::twipsRect(10920, 2600, 3360, 2200));
    v.lblBild2->setGeometry(Ui::twipsRect(11250, 2880, 2700, 1200));
    // Exactly the small grid's rectangle, so the picture can take the grid's place; TmrBild_Timer
    // hides it and brings the grid back.
    v.PctBild3->setGeometry(Ui::twipsRect(kGridLeft, kGridTop, kGridWidth, kSmallGrid));

    // The greeting of entry mode.
    imgAuswertung = new PictureBox(client, QStringLiteral("imgAuswertung"));
    // Centred: (14400 - 4800) / 2 = 4800 from the left. The picture overlaps the grid, which is
    // why loadEntryMode hides the grid while the greeting is up.
    imgAuswertung->setGeometry(Ui::twipsRect((kWidth - 4800) / 2, 240, 4800, 3000));
    imgAuswertung->hide();
    lblKinder = Ui::label(client, QStringLiteral("lblKinder"));
    // Ends at 3360 + 700 = 4060, just above LblNummer and lblHeute at 4090.
    lblKinder->setGeometry(Ui::twipsRect(120, 3360, kWidth - 240, 700));
    lblKinder->setFont(Ui::comicFont(20, true));
    lblKinder->setAlignment(Qt::AlignCenter);
    lblKinder->hide();
}

void frmAlle::buildButtons()
{
    FraAuswertung = new QFrame(client);
    FraAuswertung->setObjectName(QStringLiteral("FraAuswertung"));
    FraAuswertung->setGeometry(Ui::twipsRect(0, 4800, 11052, 3012));
    // 49152 is the decimal form of &H0000C000, the colour value of BtnPlus. It lasts only until
    // loadBrowseMode paints the frame in the green-list colour.
    Ui::setBackground(FraAuswertung, Ui::colour(QStringLiteral("49152")));

    placeListButtons(FraAuswertung, client, buttonPlaces(), look_);
    findCommonListButtons(client);
    // Found by object name, so placeListButtons must have run and the name must match the one in
    // buttonPlaces. The static_cast checks nothing at run time: it relies on the button having
    // been made as a WrappingButton.
    BtnPlus = static_cast<WrappingButton*>(client->findChild<QPushButton*>(QStringLiteral("BtnPlus")));
    setDefaultButton(BtnPlus);
    setCancelButton(BtnEnde);

    BtnSortPersönlich = new WrappingButton(client, QStringLiteral("BtnSortPersönlich"),
                                           QStringLiteral("Deine heutigen Leistungen BtnSortPersönlich"));
    BtnSortPersönlich->setToolTip(QStringLiteral("Hier werden alle deine heutigen Leistungen aufgelistet"));
    BtnSortPersönlich->setGeometry(Ui::twipsRect(8760, 2520, 2052, 400));
    BtnSortPersönlich->setFont(Ui::comicFont(7.8));
    // The threshold buttons of the design are never shown on this screen; the menu "Meine Punkte" has their lists.
    for (int i = 0; i < 9; ++i) {
        BtnPersönlich[i] = makeThresholdButton(client, i);
        BtnPersönlich[i]->hide();
    }

    // At design every button is hidden except "Die Rangliste".
    for (QPushButton* b : client->findChildren<QPushButton*>()) b->setVisible(b == btnRangliste);
}

// ---- Handlers -----------------------------------------------------------------------------------

QAction* frmAlle::entry(const QString& objectName) const { return findChild<QAction*>(objectName); }

void frmAlle::connectHandlers()
{
    // Holds only the entries with a handler of their own on this screen; connectMenuLists, which
    // the constructor calls next, follows for the lists. MnuPlus1 and MnuPlus both lead to
    // Plusberechnung.
    const std::pair<const char*, void (frmAlle::*)()> entries[] = {
        {"MnuPlus1", &frmAlle::Plusberechnung},          {"MnuPlus", &frmAlle::Plusberechnung},
        {"MnuAlleKlasse", &frmAlle::MnuAlleKlasse_Click}, {"MnuSoundEin", &frmAlle::MnuSoundEin_Click},
        {"MnuSoundAus", &frmAlle::MnuSoundAus_Click},
    };
    // The handler is copied into the lambda as h. The loop variable refers to the local array,
    // which is gone by the time of a click, and C++17 does not allow a structured binding to be
    // captured by its plain name.
    for (const auto& [name, handler] : entries) onEntry(*this, entry(QString::fromUtf8(name)), [this, h = handler] { (this->*h)(); });

    // The pointers are read here, not at the click, so each button must exist by now, and a button
    // replaced later would have to be connected again.
    const std::pair<QAbstractButton*, void (frmAlle::*)()> buttons[] = {
        {BtnEnde, &frmAlle::BtnEnde_Click},
        {BtnPlus, &frmAlle::BtnPlus_Click},
        {Btn60Punkte, &frmAlle::Btn60Punkte_Click},
        {BtnNormal, &frmAlle::BtnNormal_Click},
        {BtnSortDatum, &frmAlle::BtnSortDatum_Click},
        {BtnSortKlasse, &frmAlle::BtnSortKlasse_Click},
        {BtnSortName, &frmAlle::BtnSortName_Click},
        {btnRangliste, &frmAlle::btnRangliste_Click},
        {BtnKlassenrangliste, &frmAlle::BtnKlassenrangliste_Click},
        {BtnAlleKlasse, &frmAlle::BtnAlleKlasse_Click},
        {BtnMeinRang, &frmAlle::BtnMeinRang_Click},
        {BtnTagessieger, &frmAlle::BtnTagessieger_Click},
        {BtnAlleKlasseHeute, &frmAlle::BtnAlleKlasseHeute_Click},
        {BtnDBgrid1, &frmAlle::BtnDBgrid1_Click},
        {BtnPersönlichAlle, &frmAlle::BtnPersönlichAlle_Click},
    };
    for (const auto& [button, handler] : buttons) onClick(*this, button, [this, h = handler] { (this->*h)(); });

    ListView& v = *view;
    // The isClosing check drops clicks that arrive once the screen has begun to close; the grid
    // and label callbacks below keep the same rule.
    v.lblHeute->onClick = [this] {
        if (!isClosing()) lblHeute_Click();
    };
    // Only the first of the league pairs reacts to a click; value and league label do the same
    // thing.
    for (ClickLabel* label : {v.distributionValue[0], v.distributionLeague[0]})
        label->onClick = [this] {
            if (!isClosing()) Lbl60_Click();
        };
    connect(v.DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!isClosing() && index.isValid()) DBGrid1_Click(index.row());
    });
    v.DBGrid1->onArrowKey = [this] {
        if (!isClosing()) DBGrid1_KeyDown();
    };
}

// ---- Form_Load ----------------------------------------------------------------------------------

QColor frmAlle::greenListColour() const { return Ui::colour(state().Farben[edition().greenListColour]); }

void frmAlle::paintGreen()
{
    // Read from the state on each call instead of being kept. The button frame is not painted
    // here, so loadBrowseMode does that itself.
    const QColor green = greenListColour();
    Ui::setBackground(client, green);
    view->paint(green);
    // Titel has to be set before the screen is shown, as openGreenList does for browsing.
    setWindowTitle(state().Titel);
}

void frmAlle::formLoad()
{
    GroßeListe = 0;
    view->placeMark = 0;
    // The state alone decides between storing and browsing. The openers on the evaluation screen
    // set Punkte to 0 beforehand for this reason, so that looking at the list stores nothing.
    const GreenListOpening opening = GreenListOpening::fromState();
    // Set in both directions, so a timer left on from before is also switched off.
    timer(QStringLiteral("TmrPlusberechnung"))->setEnabled(opening.plusAtOnce);
    // Kept as a member because titleBarClose needs the mode long after loading.
    entryMode_ = opening.entryMode;
    if (entryMode_) loadEntryMode();
    else loadBrowseMode();
}

void frmAlle::loadEntryMode()
{
    ListView& v = *view;
    FraAuswertung->hide();
    // Only arms the entry; the row is stored when TmrAddnew_Timer runs, so the greeting can be set
    // up first.
    timer(QStringLiteral("TmrAddnew"))->setEnabled(true);
    v.lblHeute->clear();
    paintGreen();
    v.fillPlayerLabels();
    v.LblNummer->clear();
    // Must be off here: its handler shows the grid and btnRangliste again, which would put them
    // among the greeting.
    timer(QStringLiteral("TmrBild"))->setEnabled(false);
    showGreeting(lblKinder, imgAuswertung);
    v.setGridVisible(false);
    // findChildren searches all levels, so the buttons inside FraAuswertung are hidden as well as
    // those lying directly on the client area.
    for (QPushButton* b : client->findChildren<QPushButton*>()) b->hide();
    v.setPicturesVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{v.lblSiegerVorname, v.lblSiegerFamilienname, v.lblSiegerKlasse,
                                                     v.lblSiegerPunkte, v.lblSiegerDatum})
        w->hide();
}


void frmAlle::loadBrowseMode()
{
    ListView& v = *view;
    // Browsing must not store a row, so the entry timer is switched off before anything else is
    // shown.
    timer(QStringLiteral("TmrAddnew"))->setEnabled(false);
    // buildButtons left everything but btnRangliste hidden, so whatever browsing needs has to be
    // named here. The threshold buttons are left out on purpose and stay hidden.
    for (QPushButton* b : std::initializer_list<QPushButton*>{BtnPlus, BtnEnde, BtnMeinRang, BtnNormal, BtnPersönlichAlle, BtnKlassenrangliste, BtnTagessieger,
                           BtnAlleKlasse, BtnAlleKlasseHeute, BtnDBgrid1, BtnSortKlasse, Btn60Punkte, btnRangliste, BtnSortName,
                           BtnSortDatum})
        b->show();
    BtnSortPersönlich->hide();
    v.setPicturesVisible(false);
    paintGreen();
    Ui::setBackground(FraAuswertung, greenListColour());
    v.fillPlayerLabels();
    v.setGridVisible(true);
    imgAuswertung->hide();
    lblKinder->hide();
    v.LblNummer->clear();
    // Opens on the green list itself, not on ListTable::Current, and comes last, once the player
    // labels are filled and the grid is visible.
    v.show(AuswertViews::playerRowsOnOpening(ListTable::GreenList));
}

// ---- The entry ----------------------------------------------------------------------------------

void frmAlle::TmrAddnew_Timer()
{
    // The timer and titleBarClose can both get here for the same game. The flag is set before the
    // sound, the storing and the message box, so a second call returns at once and the row is
    // appended only once.
    if (entryDone_) return;
    entryDone_ = true;
    MCISound.play(QStringLiteral("adding1.wav"));
    timer(QStringLiteral("TmrAddnew"))->setEnabled(false);
    const DbStatus stored = appendToGreenList(resultDatabase(), ResultEntry::fromState());
    // A failure is reported but does not stop the step: the player still gets to the next screen,
    // only without the new row in the green list.
    if (!stored) MessageBox::show(this, stored.message, MessageBox::Kind::Exclamation);
    // Back to the evaluation screen, which only hid itself. Should it be gone, the start screen:
    // loading Auswert anew with this game's score would store the game a second time.
    if (ScreenRegistry::find(QStringLiteral("Auswert"))) ScreenRegistry::show(QStringLiteral("Auswert"));
    else ScreenRegistry::showStart();
    // Comes after the next screen has been shown, the same order as in Auswert::BtnEnde_Click.
    closeScreen();
}

// Closing in entry mode runs the timer's step early, which stores the game, shows the next screen
// and closes this one; entryDone_ then keeps a late timer tick from repeating it.
void frmAlle::titleBarClose()
{
    // In entry mode the game is stored first: closing never loses it.
    if (entryMode_) TmrAddnew_Timer();
    else BtnEnde_Click();
}

// ---- Timers and the sound menu ------------------------------------------------------------------

void frmAlle::TmrBild_Timer()
{
    // Ends the winners' board: the picture lies on the small grid's rectangle, so it goes before
    // the grid comes back. Switching the timer off makes this happen once for each board.
    view->PctBild3->hide();
    timer(QStringLiteral("TmrBild"))->setEnabled(false);
    view->setGridVisible(true);
    btnRangliste->show();
}

void frmAlle::TmrTagessieger_Timer()
{
    // Goes back to the green-list colour, whereas the evaluation screen's highlight ends in Farbe.
    // The client area and the button frame have separate backgrounds, so both are repainted.
    Ui::setBackground(client, greenListColour());
    Ui::setBackground(FraAuswertung, greenListColour());
    view->LblNummer->clear();
    view->lblHeute->clear();
    // Without this the timer could fire again and clear the labels of a list opened later.
    timer(QStringLiteral("TmrTagessieger"))->setEnabled(false);
}

void frmAlle::MnuSoundAus_Click()
{
    // The setting is kept in the shared state, while the stop below ends only the sound playing
    // now; both are needed for silence at once and afterwards.
    state().SoundBefehl = QStringLiteral("stop");
    MCISound.stop();
}

// Only records the setting; a sound that was cut off by MnuSoundAus_Click is not started again
// here.
void frmAlle::MnuSoundEin_Click() { state().SoundBefehl = QStringLiteral("play"); }
