// The evaluation screen: layout, the menu tree, Form_Load in both modes, colours and the greeting.
#include "results/screens/auswert.h"

#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/rules/auswert_views.h"
#include "results/rules/greeting.h"

#include <QAction>
#include <algorithm>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

REGISTER_SCREEN(Auswert, "Auswert")

namespace {
// The client area in twips.
constexpr int kWidth = 14400;
constexpr int kHeight = 8100;
// The grid: left, top and width; its small and big heights.
constexpr int kGridLeft = 120, kGridTop = 120, kGridWidth = 8040;
constexpr int kSmallGrid = 2750, kBigGrid = 8000;
// The back button's two widths.
constexpr int kEndeSmall = 2532, kEndeBig = 5000;

struct ButtonPlace {
    const char* name;
    const char* caption;
    const char* colour;  // colour text, blue-green-red
    double pointSize;
    bool inFrame;        // in FraAuswertung (else on the screen)
    int left, top, width, height;
};
const ButtonPlace kButtons[] = {
    {"BtnKlassenrangliste", "Klassenrangliste F7", "&H0080FFFF", 9, true, 120, 120, 2532, 612},
    {"btnRangliste", "Die Rangliste  F3", "&H0000FFFF", 9, true, 2760, 120, 2532, 612},
    {"BtnEnde", "Zurück zum Hauptmenü!  (Esc)", "&H000000FF", 13.8, true, 5400, 120, kEndeSmall, 1296},
    {"BtnPersönlichAlle", "Alle Eintragungen von mir", "&H00C0C0FF", 9, true, 120, 840, 2532, 612},
    {"BtnMeinRang", "Mein Platz in der Rangliste", "&H00C0C0FF", 9, true, 2760, 840, 2532, 612},
    {"BtnAlleKlasse", "Alle Spieler meiner Klasse", "&H0080FF80", 9, true, 120, 1560, 2532, 612},
    {"BtnNormal", "ALLE SCHÜLER", "&H0080FF80", 9, true, 2760, 1560, 2532, 612},
    {"BtnGrüneListe", "Zur grünen Liste (Plusberechnung) F4", "&H0000C000", 13.8, true, 5400, 1560, 2532, 1308},
    {"BtnAlleKlasseHeute", "Klassentagessieger F5", "&H000080FF", 9, true, 120, 2280, 2532, 612},
    {"BtnTagessieger", "T A G E S S I E G E R   F6", "&H000080FF", 9, true, 2760, 2280, 2532, 612},
    {"BtnDBgrid1", "Große Liste", "&H0080C0FF", 7.8, false, 8760, 120, 2052, 400},
    {"BtnSortKlasse", "Nach Klassen sortiert", "&H00FFFF00", 7.8, false, 8760, 600, 2040, 400},
    {"BtnSortName", "Nach Vornamen sortiert", "&H0000FF00", 7.8, false, 8760, 1080, 2040, 400},
    {"BtnSortDatum", "Nach Datum sortiert", "&H0080C0FF", 7.8, false, 8760, 1560, 2052, 400},
    {"Btn60Punkte", "Die Winners", "&H0000FFFF", 10.2, false, 8760, 2040, 2052, 400},
};
const char* const kThresholdNames[9] = {"BtnPersönlich30", "BtnPersönlich60", "btnPersönlich90",
                                        "btnPersönlich120", "BtnPersönlich150", "BtnPersönlich180",
                                        "BtnPersönlich210", "BtnPersönlich240", "BtnPersönlich270"};

// The menu tree: a menu with its entries, or a top-level entry (no entries).
struct EntryDef {
    QString name;
    QString caption;
    QKeySequence key;
};
struct MenuDef {
    QString name;
    QString caption;
    std::vector<EntryDef> entries;
};

// Entries prefix30, prefix60, ... with the given captions, without keys.
void addThresholdEntries(std::vector<EntryDef>& entries, const QString& prefix, const QStringList& captions)
{
    for (int i = 0; i < captions.size(); ++i) entries.push_back({prefix + QString::number(30 * (i + 1)), captions[i], {}});
}

std::vector<MenuDef> menuTree()
{
    const QKeySequence none;
    std::vector<EntryDef> alle = {
        {QStringLiteral("MnuMittelwert"), QStringLiteral("Geordnet nach dem Mittelwert"), QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {QStringLiteral("MnuBestleistung"), QStringLiteral("Geordnet nach der Bestleistung"), none},
        {QStringLiteral("MnuAlleVornamen"), QStringLiteral("Alle Schüler nach Vornamen sortiert"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("MnunachKlassensortiert"), QStringLiteral("Alle Schüler nach Klassen sortiert"), QKeySequence(Qt::CTRL | Qt::Key_K)}};
    addThresholdEntries(alle, QStringLiteral("MnuAlle"),
                        {QStringLiteral("Über 30"), QStringLiteral("Über 60"), QStringLiteral("Über 90"), QStringLiteral("Über 120"),
                         QStringLiteral("Über 150"), QStringLiteral("Über 180"), QStringLiteral("Über 210"), QStringLiteral("Über 240")});
    alle.push_back({QStringLiteral("MnuSuperLiga"), QStringLiteral("Superliga"), none});
    alle.push_back({QStringLiteral("MnuMittelwertAllePunkte"), QStringLiteral("Der Mittelwert aller Schüler"), none});

    std::vector<EntryDef> meine = {
        {QStringLiteral("MnuPlus"), QStringLiteral("PLUSBERECHNUNG"), QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {QStringLiteral("MnuZurgrünenListe"), QStringLiteral("Zur grünen Liste: Plusberechnung"), QKeySequence(Qt::Key_F4)},
        {QStringLiteral("MnuMeineAlle"), QStringLiteral("Alle"), none}};
    addThresholdEntries(meine, QStringLiteral("MnuMeine"),
                        {QStringLiteral("über 30"), QStringLiteral("Über 60"), QStringLiteral("über 90"), QStringLiteral("über 120"),
                         QStringLiteral("Über 150"), QStringLiteral("Über 180"), QStringLiteral("Über 210"), QStringLiteral("Über 240"),
                         QStringLiteral("Über 270")});

    std::vector<EntryDef> heute = {
        {QStringLiteral("MnuAllesHeute"), QStringLiteral("Alle Eintragungen von heute"), QKeySequence(Qt::Key_F1)},
        {QStringLiteral("MnuMittelwertHeute"), QStringLiteral("Tagessieger: Geordnet nach Mittelwert"), none},
        {QStringLiteral("MnuMeineHeuteAlles"), QStringLiteral("Meine heutigen Eintragungen:"), none}};
    addThresholdEntries(heute, QStringLiteral("MnuMeineAlleHeute"),
                        {QStringLiteral("Über 30"), QStringLiteral("Über 60"), QStringLiteral("Über 90"), QStringLiteral("Über 120"),
                         QStringLiteral("Über 150"), QStringLiteral("Über 180"), QStringLiteral("Über 210"), QStringLiteral("über 240"),
                         QStringLiteral("über 270")});

    std::vector<EntryDef> sieger = {
        {QStringLiteral("MnuKlassentagessieger"), QStringLiteral("Klassentagessieger"), QKeySequence(Qt::Key_F5)},
        {QStringLiteral("MnuTagessieger"), QStringLiteral("Tagessieger"), QKeySequence(Qt::Key_F6)},
        {QStringLiteral("MnuRangliste"), QStringLiteral("Rangliste"), QKeySequence(Qt::Key_F3)},
        {QStringLiteral("MnuAlleKlasse"), QStringLiteral("Klassenrangliste"), QKeySequence(Qt::Key_F7)}};

    return {{QStringLiteral("MnuGrüneListe"), QStringLiteral("Die grüne Liste"), {}},
            {QStringLiteral("MnuPlus1"), QStringLiteral("PLUS-Berechnung"), {}},
            {QStringLiteral("MnuSiegerlisten"), QStringLiteral("Siegerlisten"), sieger},
            {QStringLiteral("MnuAlle"), QStringLiteral("Alle"), alle},
            {QStringLiteral("MnuMeineLeistung"), QStringLiteral("Meine Punkte"), meine},
            {QStringLiteral("MnuMeineHeute"), QStringLiteral("Heute"), heute}};
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QRect& twips, double pointSize, bool bold = false)
{
    QLabel* l = Ui::label(parent, name);
    l->setGeometry(Ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    l->setFont(Ui::comicFont(pointSize, bold));
    return l;
}
}

Auswert::Auswert() : Screen(QStringLiteral("Auswert"))
{
    setWindowTitle(QStringLiteral("Auswertung"));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("Auswert_Fläche"));
    client->setFixedSize(Ui::twips(kWidth), Ui::twips(kHeight));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    view = std::make_unique<ListView>(client);
    buildMenus();
    buildLabels();
    buildButtons();
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

    makeTimer(QStringLiteral("TmrAddnew"), 10, false, [this] { TmrAddnew_Timer(); });
    makeTimer(QStringLiteral("TmrGenug"), 2000, false, [this] { TmrGenug_Timer(); });
    connectHandlers();
}

Auswert::~Auswert() = default;

// ---- Layout -------------------------------------------------------------------------------------

void Auswert::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(Ui::comicFont(10));
    for (const MenuDef& m : menuTree()) {
        if (m.entries.empty()) {
            QAction* a = bar->addAction(m.caption);
            a->setObjectName(m.name);
            continue;
        }
        QMenu* menu = bar->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->setFont(Ui::comicFont(10));
        for (const EntryDef& e : m.entries) addMenuAction(menu, e.name, e.caption, e.key, {});
    }
}

void Auswert::buildLabels()
{
    ListView& v = *view;
    v.setGridGeometry(Ui::twipsRect(kGridLeft, kGridTop, kGridWidth, kSmallGrid));
    v.LblNummer->setGeometry(Ui::twipsRect(120, 4110, 2300, 360));
    v.lblHeute->setGeometry(Ui::twipsRect(2520, 4110, kGridLeft + kGridWidth - 2520, 360));
    v.lblHeute->setToolTip(QStringLiteral("Wenn du hier draufklickst, siehst du deine Gesamtauswertung!"));

    // The bound labels in one row on a coloured strip.
    lblSiegerPunkte1 = placedLabel(client, QStringLiteral("lblSiegerPunkte1"), {kGridLeft, 4500, kGridWidth, 390}, 9);
    lblSiegerPunkte1->lower();
    const std::pair<QLabel*, QRect> bound[] = {{v.lblSiegerVorname, {180, 4530, 1740, 330}},
                                               {v.lblSiegerFamilienname, {1980, 4530, 1980, 330}},
                                               {v.lblSiegerKlasse, {4020, 4530, 900, 330}},
                                               {v.lblSiegerPunkte, {4980, 4530, 900, 330}},
                                               {v.lblSiegerDatum, {5940, 4530, 2160, 330}}};
    for (const auto& [label, r] : bound) label->setGeometry(Ui::twipsRect(r.x(), r.y(), r.width(), r.height()));

    v.PctBild1->setGeometry(Ui::twipsRect(8760, 2600, 2052, 2200));
    v.pctBild2->setGeometry(Ui::twipsRect(10920, 2600, 3360, 2200));
    v.lblBild2->setGeometry(Ui::twipsRect(11250, 2880, 2700, 1200));
    v.PctBild3->setGeometry(Ui::twipsRect(kGridLeft, kGridTop, kGridWidth, kSmallGrid));

    lblEintragung = placedLabel(client, QStringLiteral("lblEintragung"), {11160, 4920, 3120, 3012}, 10, true);
    lblEintragung->setWordWrap(true);
    lblEintragung->setAlignment(Qt::AlignCenter);
    lblEintragung->setText(QStringLiteral("Deine Daten wurden in die Datenbank eingetragen!"));

    // The greeting of entry mode.
    imgAuswertung = new PictureBox(client, QStringLiteral("imgAuswertung"));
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

    for (const ButtonPlace& b : kButtons) {
        auto* button = new WrappingButton(b.inFrame ? FraAuswertung : client, QString::fromUtf8(b.name), QString::fromUtf8(b.caption));
        button->setGeometry(Ui::twipsRect(b.left, b.top, b.width, b.height));
        button->setFont(Ui::comicFont(b.pointSize));
        Ui::setBackground(button, Ui::colour(QString::fromUtf8(b.colour)));
        listButtons.push_back(button);
    }
    auto find = [this](const char* name) { return client->findChild<QPushButton*>(QString::fromUtf8(name)); };
    BtnKlassenrangliste = find("BtnKlassenrangliste");
    btnRangliste = find("btnRangliste");
    BtnEnde = static_cast<WrappingButton*>(find("BtnEnde"));
    BtnPersönlichAlle = find("BtnPersönlichAlle");
    BtnMeinRang = find("BtnMeinRang");
    BtnAlleKlasse = find("BtnAlleKlasse");
    BtnNormal = find("BtnNormal");
    BtnGrüneListe = find("BtnGrüneListe");
    BtnAlleKlasseHeute = find("BtnAlleKlasseHeute");
    BtnTagessieger = find("BtnTagessieger");
    BtnDBgrid1 = find("BtnDBgrid1");
    BtnSortKlasse = find("BtnSortKlasse");
    BtnSortName = find("BtnSortName");
    BtnSortDatum = find("BtnSortDatum");
    Btn60Punkte = find("Btn60Punkte");
    setCancelButton(BtnEnde);

    // The nine threshold buttons in three rows of three.
    FraSortPersönlich = new QFrame(client);
    FraSortPersönlich->setObjectName(QStringLiteral("FraSortPersönlich"));
    FraSortPersönlich->setGeometry(Ui::twipsRect(11040, 120, 3240, 2400));
    for (int i = 0; i < 9; ++i) {
        QPushButton* button = Ui::button(FraSortPersönlich, QString::fromUtf8(kThresholdNames[i]),
                                         QStringLiteral("%1 Punkte").arg(30 * (i + 1)));
        button->setGeometry(Ui::twipsRect(60 + (i % 3) * 1060, 60 + (i / 3) * 780, 1000, 720));
        button->setFont(Ui::comicFont(8));
        Ui::setBackground(button, Ui::colour(QStringLiteral("&H00C0FFFF")));
        BtnPersönlich[i] = button;
        listButtons.push_back(button);
    }

    BtnOhneBefehl = new WrappingButton(client, QStringLiteral("BtnOhneBefehl"), QStringLiteral("Deine Daten werden in die grüne Liste eingetragen"));
    BtnOhneBefehl->setGeometry(Ui::twipsRect(kGridLeft, 4100, kGridWidth, 700));
    BtnOhneBefehl->setFont(Ui::comicFont(14, true));
    Ui::setBackground(BtnOhneBefehl, Ui::colour(QStringLiteral("&H0080FF80")));

    BtnGenug = new WrappingButton(client, QStringLiteral("BtnGenug"), {});
    BtnGenug->setGeometry(Ui::twipsRect(0, 0, 10932, 4932));
    BtnGenug->setFont(Ui::comicFont(24));
    Ui::setBackground(BtnGenug, Ui::colour(QStringLiteral("&H000000FF")));
    BtnGenug->hide();

    // At design every list button is hidden except "Die Rangliste".
    showListButtons(false);
    btnRangliste->show();
}

void Auswert::showListButtons(bool shown)
{
    for (QPushButton* b : listButtons) b->setVisible(shown);
}

void Auswert::setSmallGrid(bool small)
{
    view->setGridHeight(Ui::twips(small ? kSmallGrid : kBigGrid));
    // The big grid lies over the button frame; the back button, made wider, stays reachable.
    if (small) FraAuswertung->raise();
    else {
        view->DBGrid1_Caption->raise();
        view->DBGrid1->raise();
    }
    BtnGenug->raise();
    QRect r = BtnEnde->geometry();
    r.setWidth(Ui::twips(small ? kEndeSmall : kEndeBig));
    BtnEnde->setGeometry(r);
    // Its caption moves to the part beside the big grid.
    const int covered = view->DBGrid1->geometry().right() + 1 - BtnEnde->mapTo(client, QPoint(0, 0)).x();
    BtnEnde->setCaptionInset(small ? 0 : std::max(0, covered));
}

// ---- Menus and handlers -------------------------------------------------------------------------

QAction* Auswert::entry(const QString& objectName) const { return findChild<QAction*>(objectName); }
QMenu* Auswert::menu(const QString& objectName) const { return findChild<QMenu*>(objectName); }

void Auswert::onEntry(const QString& objectName, std::function<void()> handler)
{
    QAction* a = entry(objectName);
    if (!a) return;
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (!isClosing()) handler();
    });
}

void Auswert::onClick(QAbstractButton* button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        if (!isClosing()) handler();
    });
}

void Auswert::connectHandlers()
{
    onClick(BtnPersönlichAlle, [this] { BtnPersönlichAlle_Click(); });
    onClick(BtnEnde, [this] { BtnEnde_Click(); });
    onClick(BtnGrüneListe, [this] { BtnGrüneListe_Click(); });
    onClick(BtnGenug, [this] { BtnGenug_Click(); });
    onClick(BtnDBgrid1, [this] { BtnDBgrid1_Click(); });
    onEntry(QStringLiteral("MnuGrüneListe"), [this] { MnuGrüneListe_Click(); });
    onEntry(QStringLiteral("MnuZurgrünenListe"), [this] { MnuZurgrünenListe_Click(); });
    view->lblBild2->onClick = [this] {
        if (!isClosing()) lblBild2_Click();
    };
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
    BtnGenug->raise();
    entryMode_ = state().Punkte != 0;
    if (entryMode_) loadEntryMode();
    else loadViewMode();
}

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
    v.show(AuswertViews::playerRowsOnOpening());
}

void Auswert::loadEntryMode()
{
    ListView& v = *view;
    timer(QStringLiteral("TmrAddnew"))->setEnabled(true);
    entry(QStringLiteral("MnuGrüneListe"))->setVisible(false);
    v.lblHeute->clear();
    paintWith(state().Farbe);
    v.fillPlayerLabels();
    showListButtons(false);
    v.LblNummer->clear();
    showGreeting();
    v.setGridVisible(false);
    v.PctBild1->hide();
    v.pctBild2->hide();
    v.lblBild2->hide();
    lblEintragung->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{v.lblSiegerVorname, v.lblSiegerFamilienname, v.lblSiegerKlasse,
                                                     v.lblSiegerPunkte, v.lblSiegerDatum, lblSiegerPunkte1})
        w->hide();
}

void Auswert::showGreeting()
{
    const Greeting g = greetingFor(state().Punkte, state().Vorname);
    lblKinder->setText(g.text);
    lblKinder->setVisible(!g.text.isEmpty());
    imgAuswertung->load(g.picture);
    imgAuswertung->show();
}
