// The evaluation screen: layout, the menu tree, Form_Load in both modes, colours and the greeting.
#include "results/screens/auswert.h"

#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/rules/auswert_views.h"
#include "results/screens/list_screen_parts.h"

#include <QAction>
#include <algorithm>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

REGISTER_SCREEN_WITH_PARTS(Auswert, "Auswert", ResultScreensLook)

ScreenRow auswertRow(const ResultScreensLook& look) { return {QStringLiteral("Auswert"), QStringLiteral("Auswert"), look}; }

namespace {
// The client area in twips.
constexpr int kWidth = 14400;
constexpr int kHeight = 8100;
// The grid: left, top and width; its small and big heights.
constexpr int kGridLeft = 120, kGridTop = 120, kGridWidth = 8040;
constexpr int kSmallGrid = 2750;

// The buttons this screen adds to the common list buttons, with their positions in twips. The list
// is built on the first call and lives until the program ends, so the returned reference stays
// valid.
const std::vector<ListButtonPlace>& buttonPlaces()
{
    static const std::vector<ListButtonPlace> places = withCommonListButtons({
        {"BtnKlassenrangliste", "Klassenrangliste F7", "Klassenrangliste", "&H0080FFFF", 9, true, 120, 120, 2532, 612},
        {"BtnEnde", "Zurück zum Hauptmenü!  (Esc)", "Zurück zum Hauptmenü!", "&H000000FF", 13.8, true, 5400, 120, 2532, 1296},
        {"BtnGrüneListe", "Zur grünen Liste (Plusberechnung) F4", "Zur grünen Liste (Plusberechnung)", "&H0000C000", 13.8, true,
         5400, 1560, 2532, 1308},
        {"BtnAlleKlasseHeute", "Klassentagessieger F5", "Klassentagessieger", "&H000080FF", 9, true, 120, 2280, 2532, 612},
    });
    return places;
}

// Describes the menu bar from left to right. The object names are the keys by which entry() and
// onEntry() find the actions later, so a renamed entry must also be renamed where its handler is
// connected.
std::vector<MenuDef> menuTree(const EvaluationScreenLook& look)
{
    // An empty key sequence, for entries without a shortcut.
    const QKeySequence none;
    std::vector<MenuEntryDef> alle = {
        {QStringLiteral("MnuMittelwert"), QStringLiteral("Geordnet nach dem Mittelwert"), QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {QStringLiteral("MnuBestleistung"), QStringLiteral("Geordnet nach der Bestleistung"), none},
        {QStringLiteral("MnuAlleVornamen"), QStringLiteral("Alle Schüler nach Vornamen sortiert"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("MnunachKlassensortiert"), QStringLiteral("Alle Schüler nach Klassen sortiert"), QKeySequence(Qt::CTRL | Qt::Key_K)}};
    // The threshold entries are appended at this point so that they stand between the sorted lists
    // and "Superliga".
    append(alle, everyonesThresholdEntries());
    alle.push_back({QStringLiteral("MnuSuperLiga"), QStringLiteral("Superliga"), none});
    alle.push_back({QStringLiteral("MnuMittelwertAllePunkte"), QStringLiteral("Der Mittelwert aller Schüler"), none});

    std::vector<MenuEntryDef> meine = {
        {QStringLiteral("MnuPlus"), QStringLiteral("PLUSBERECHNUNG"), QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {QStringLiteral("MnuZurgrünenListe"), QStringLiteral("Zur grünen Liste: Plusberechnung"), QKeySequence(Qt::Key_F4)},
        {QStringLiteral("MnuMeineAlle"), QStringLiteral("Alle"), none}};
    append(meine, myThresholdEntries());

    std::vector<MenuEntryDef> heute = {
        {QStringLiteral("MnuAllesHeute"), QStringLiteral("Alle Eintragungen von heute"), QKeySequence(Qt::Key_F1)},
        {QStringLiteral("MnuMittelwertHeute"), QStringLiteral("Tagessieger: Geordnet nach Mittelwert"), none},
        {QStringLiteral("MnuMeineHeuteAlles"), QStringLiteral("Meine heutigen Eintragungen:"), none}};
    append(heute, myTodayThresholdEntries());

    // The first two items have no entries of their own. MnuGrüneListe is looked up with entry()
    // and given a handler like any entry, so it acts directly from the menu bar.
    return {{QStringLiteral("MnuGrüneListe"), QStringLiteral("Die grüne Liste"), {}},
            {QStringLiteral("MnuPlus1"), QStringLiteral("PLUS-Berechnung"), {}},
            {QStringLiteral("MnuSiegerlisten"), look.winnersMenuCaption, siegerlistenEntries()},
            {QStringLiteral("MnuAlle"), QStringLiteral("Alle"), alle},
            {QStringLiteral("MnuMeineLeistung"), QStringLiteral("Meine Punkte"), meine},
            {QStringLiteral("MnuMeineHeute"), QStringLiteral("Heute"), heute}};
}

// The rectangle is in twips and is converted here; passing one that is already in pixels would
// scale it twice.
QLabel* placedLabel(QWidget* parent, const QString& name, const QRect& twips, double pointSize, bool bold = false)
{
    QLabel* l = Ui::label(parent, name);
    l->setGeometry(Ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    l->setFont(Ui::comicFont(pointSize, bold));
    return l;
}
}

// The order matters: client is the parent of the view and of the controls, the view must exist
// before buildLabels places its labels, and the handlers come last because they look up menu
// entries and buttons by pointer or name.
Auswert::Auswert(const ResultScreensLook& look) : Screen(QStringLiteral("Auswert")), look_(look)
{
    setWindowTitle(QStringLiteral("Auswertung"));
    client = makeClientArea(*this, kWidth, kHeight);

    view = std::make_unique<ListView>(client);
    buildMenus();
    buildLabels();
    buildButtons();
    // The menu bar's height is added to the client area, so this has to follow buildMenus, when
    // the bar has its items and can report its height.
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

    // This timer runs the entry step; loadEntryMode enables it and loadViewMode disables it.
    makeTimer(QStringLiteral("TmrAddnew"), 10, false, [this] { TmrAddnew_Timer(); });
    makeTimer(QStringLiteral("TmrGenug"), 2000, false, [this] { TmrGenug_Timer(); });
    connectHandlers();
}

Auswert::~Auswert() = default;

// ---- Layout -------------------------------------------------------------------------------------

void Auswert::buildMenus() { buildMenuTree(*this, menuTree(look_.evaluation)); }

void Auswert::buildLabels()
{
    ListView& v = *view;
    v.setGridGeometry(Ui::twipsRect(kGridLeft, kGridTop, kGridWidth, kSmallGrid));
    v.LblNummer->setGeometry(Ui::twipsRect(120, 4110, 2300, 360));
    // The width is worked out so that the label ends flush with the grid: 120 + 8040 - 2520 =
    // 5640, and 2520 + 5640 = 8160.
    v.lblHeute->setGeometry(Ui::twipsRect(2520, 4110, kGridLeft + kGridWidth - 2520, 360));
    v.lblHeute->setToolTip(QStringLiteral("Wenn du hier draufklickst, siehst du deine Gesamtauswertung!"));

    // The bound labels in one row on a coloured strip.
    lblSiegerPunkte1 = placedLabel(client, QStringLiteral("lblSiegerPunkte1"), {kGridLeft, 4500, kGridWidth, 390}, 9);
    // The strip is created after the view's labels and would cover them; lowering it puts it
    // behind them as their background.
    lblSiegerPunkte1->lower();
    // The labels sit inside the strip with gaps of 60 twips: the first ends at 180 + 1740 = 1920
    // and the second starts at 1980. The last ends at 8100, just short of the strip's edge at
    // 8160, so widening one means moving those after it.
    const std::pair<QLabel*, QRect> bound[] = {{v.lblSiegerVorname, {180, 4530, 1740, 330}},
                                               {v.lblSiegerFamilienname, {1980, 4530, 1980, 330}},
                                               {v.lblSiegerKlasse, {4020, 4530, 900, 330}},
                                               {v.lblSiegerPunkte, {4980, 4530, 900, 330}},
                                               {v.lblSiegerDatum, {5940, 4530, 2160, 330}}};
    for (const auto& [label, r] : bound) label->setGeometry(Ui::twipsRect(r.x(), r.y(), r.width(), r.height()));

    v.PctBild1->setGeometry(Ui::twipsRect(8760, 2600, 2052, 2200));
    v.pctBild2->setGeometry(Ui::twipsRect(10920, 2600, 3360, 2200));
    // Lies wholly within pctBild2, from 11250 to 13950 inside 10920 to 14280, and takes the clicks
    // for lblBild2_Click.
    v.lblBild2->setGeometry(Ui::twipsRect(11250, 2880, 2700, 1200));
    // Uses the same rectangle as the small grid, so whichever of the two is on top hides the
    // other.
    v.PctBild3->setGeometry(Ui::twipsRect(kGridLeft, kGridTop, kGridWidth, kSmallGrid));

    lblEintragung = placedLabel(client, QStringLiteral("lblEintragung"), {11160, 4920, 3120, 3012}, 10, true);
    lblEintragung->setWordWrap(true);
    lblEintragung->setAlignment(Qt::AlignCenter);
    lblEintragung->setText(QStringLiteral("Deine Daten wurden in die Datenbank eingetragen!"));

    // The greeting of entry mode.
    imgAuswertung = new PictureBox(client, QStringLiteral("imgAuswertung"));
    // Centred over the grid's width (1740 + 2400 = 120 + 4020 = 4140) and ending at 3240, just
    // above the greeting text at 3300.
    imgAuswertung->setGeometry(Ui::twipsRect(1740, 240, 4800, 3000));
    imgAuswertung->hide();
    lblKinder = placedLabel(client, QStringLiteral("lblKinder"), {kGridLeft, 3300, kGridWidth, 700}, 20, true);
    lblKinder->setAlignment(Qt::AlignCenter);
    lblKinder->hide();
}

void Auswert::buildButtons()
{
    FraAuswertung = new QFrame(client);
    FraAuswertung->setObjectName(QStringLiteral("FraAuswertung"));
    FraAuswertung->setGeometry(Ui::twipsRect(0, 4920, 11052, 3012));
    Ui::setBackground(FraAuswertung, Ui::colour(QStringLiteral("&H0000C000")));

    // The buttons must be placed before the lookups below, which search client by object name;
    // findChild gives null for a name that does not exist yet.
    listButtons = placeListButtons(FraAuswertung, client, buttonPlaces(), look_);
    findCommonListButtons(client);
    BtnGrüneListe = client->findChild<QPushButton*>(QStringLiteral("BtnGrüneListe"));
    setCancelButton(BtnEnde);

    // The nine threshold buttons in three rows of three.
    FraSortPersönlich = new QFrame(client);
    FraSortPersönlich->setObjectName(QStringLiteral("FraSortPersönlich"));
    FraSortPersönlich->setGeometry(Ui::twipsRect(11040, 120, 3240, 2400));
    for (int i = 0; i < 9; ++i) {
        QPushButton* button = makeThresholdButton(FraSortPersönlich, i);
        // The column is i % 3 and the row i / 3. For i = 5 that is column 2, row 1: left 60 + 2120
        // = 2180, top 60 + 780 = 840, and the right edge at 3180 still fits the frame's 3240.
        button->setGeometry(Ui::twipsRect(60 + (i % 3) * 1060, 60 + (i / 3) * 780, 1000, 720));
        button->setFont(Ui::comicFont(8));
        Ui::setBackground(button, Ui::colour(QStringLiteral("&H00C0FFFF")));
        BtnPersönlich[i] = button;
        // Adding the button to the common list as well lets showListButtons switch it together
        // with the others.
        listButtons.push_back(button);
    }

    BtnOhneBefehl = new WrappingButton(client, QStringLiteral("BtnOhneBefehl"), QStringLiteral("Deine Daten werden in die grüne Liste eingetragen"));
    BtnOhneBefehl->setGeometry(Ui::twipsRect(kGridLeft, 4100, kGridWidth, 700));
    BtnOhneBefehl->setFont(Ui::comicFont(14, true));
    Ui::setBackground(BtnOhneBefehl, Ui::colour(QStringLiteral("&H0080FF80")));

    BtnGenug = new WrappingButton(client, QStringLiteral("BtnGenug"), {});
    // Large enough to cover the grid and the labels below it, so it blocks them while shown. Its
    // caption is empty here and it starts hidden.
    BtnGenug->setGeometry(Ui::twipsRect(0, 0, 10932, 4932));
    BtnGenug->setFont(Ui::comicFont(24));
    Ui::setBackground(BtnGenug, Ui::colour(QStringLiteral("&H000000FF")));
    BtnGenug->hide();

    // At design every list button is hidden except "Die Rangliste".
    showListButtons(false);
    // Must come after the call above, which hides this button too.
    btnRangliste->show();
}

void Auswert::showListButtons(bool shown)
{
    // Switches the buttons one by one; the frames that hold them keep their own visibility.
    for (QPushButton* b : listButtons) b->setVisible(shown);
}

void Auswert::setSmallGrid(bool small)
{
    applyGridSize(*view, FraAuswertung, BtnEnde, small);
    // BtnGenug overlaps the grid's area, so it is brought back to the top after each change of
    // size.
    BtnGenug->raise();
}

// ---- Menus and handlers -------------------------------------------------------------------------

QAction* Auswert::entry(const QString& objectName) const { return findChild<QAction*>(objectName); }
// Like entry(), this returns null when no object has the name, so callers depend on the exact
// spelling used in menuTree.
QMenu* Auswert::menu(const QString& objectName) const { return findChild<QMenu*>(objectName); }

void Auswert::onEntry(const QString& objectName, std::function<void()> handler)
{
    ::onEntry(*this, entry(objectName), std::move(handler));
}

// The leading :: picks the free function; without it the name would resolve to this member, which
// takes different arguments.
void Auswert::onClick(QAbstractButton* button, std::function<void()> handler) { ::onClick(*this, button, std::move(handler)); }

// Connects the handlers for leaving, the green list, the pause and the grid here, then lets each
// list area connect its own. It runs once, from the constructor; a second call would make the
// direct connection to the grid fire twice per click.
void Auswert::connectHandlers()
{
    onClick(BtnPersönlichAlle, [this] { BtnPersönlichAlle_Click(); });
    onClick(BtnEnde, [this] { BtnEnde_Click(); });
    onClick(BtnGrüneListe, [this] { BtnGrüneListe_Click(); });
    onClick(BtnGenug, [this] { BtnGenug_Click(); });
    onClick(BtnDBgrid1, [this] { BtnDBgrid1_Click(); });
    onEntry(QStringLiteral("MnuGrüneListe"), [this] { MnuGrüneListe_Click(); });
    onEntry(QStringLiteral("MnuZurgrünenListe"), [this] { MnuZurgrünenListe_Click(); });
    // A label is not a button and cannot go through onClick(), so the check for a closing screen
    // is written out here and in the two grid handlers below.
    view->lblBild2->onClick = [this] {
        if (!isClosing()) lblBild2_Click();
    };
    // Only the row is passed on, so a click in any column picks the same player row. Naming this
    // as the context ends the connection when the screen is destroyed.
    connect(view->DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!isClosing() && index.isValid()) DBGrid1_Click(index.row());
    });
    view->DBGrid1->onArrowKey = [this] {
        if (!isClosing()) DBGrid1_KeyDown();
    };
    connectWholeTable();
    connectThresholds();
    connectRankings();
    connectDayWinners();
    connectPlus();
}

// ---- Form_Load ----------------------------------------------------------------------------------

void Auswert::formLoad()
{
    // Raised before either mode builds its display, so that BtnGenug lies over the other controls
    // if it is shown later.
    BtnGenug->raise();
    // The points decide the mode once per load and the result is kept: 90 points lead to entry
    // mode, 0 to view mode. A finished game with 0 points would therefore open as a plain view.
    entryMode_ = state().Punkte != 0;
    if (entryMode_) loadEntryMode();
    else loadViewMode();
}

// Gives the client area, the view and the three separately coloured widgets one background,
// replacing the green that buildButtons gave the frame. It also sets the window title from the
// game state, in place of the one from the constructor.
void Auswert::paintWith(const QString& farbe)
{
    const QColor colour = Ui::colour(farbe);
    Ui::setBackground(client, colour);
    view->paint(colour);
    for (QWidget* w : std::initializer_list<QWidget*>{lblEintragung, FraAuswertung, lblSiegerPunkte1}) Ui::setBackground(w, colour);
    setWindowTitle(state().Titel);
}

void Auswert::loadViewMode()
{
    ListView& v = *view;
    BtnOhneBefehl->hide();
    // With 0 points there is no game to store, so the entry step must not run.
    timer(QStringLiteral("TmrAddnew"))->setEnabled(false);
    showListButtons(true);
    v.lblBild2->hide();
    paintWith(state().Farbe);
    v.fillPlayerLabels();
    v.setGridVisible(true);
    lblEintragung->hide();
    imgAuswertung->hide();
    lblKinder->hide();
    v.LblNummer->clear();
    // Comes last, so that the clearing and hiding above cannot undo what the list puts on the
    // screen.
    v.show(AuswertViews::playerRowsOnOpening());
}

void Auswert::loadEntryMode()
{
    ListView& v = *view;
    // Starts the wait for the entry step, which takes over once the greeting is up.
    timer(QStringLiteral("TmrAddnew"))->setEnabled(true);
    entry(QStringLiteral("MnuGrüneListe"))->setVisible(false);
    v.lblHeute->clear();
    paintWith(state().Farbe);
    v.fillPlayerLabels();
    // Here the whole set goes, including btnRangliste, which buildButtons had left visible.
    showListButtons(false);
    v.LblNummer->clear();
    showGreeting(lblKinder, imgAuswertung);
    // The greeting picture lies over the grid's area, so the grid gives way to it.
    v.setGridVisible(false);
    v.PctBild1->hide();
    v.pctBild2->hide();
    v.lblBild2->hide();
    lblEintragung->hide();
    // The labels were filled above and are only hidden, so their texts are ready when they are
    // shown again. The strip goes with them, as it would otherwise remain as an empty bar.
    for (QWidget* w : std::initializer_list<QWidget*>{v.lblSiegerVorname, v.lblSiegerFamilienname, v.lblSiegerKlasse,
                                                     v.lblSiegerPunkte, v.lblSiegerDatum, lblSiegerPunkte1})
        w->hide();
}
