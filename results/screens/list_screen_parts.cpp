/*
 * Builds the parts that the list screens share: their buttons, menus, greeting, client area and
 * the switch between two grid sizes. Object names tie the steps together: the button table gives
 * each button its name, placeListButtons creates the hidden buttons, and findCommonListButtons
 * then looks them up, so it has to run after them. Menus work alike: the entry functions return
 * definitions, buildMenuTree turns them into named actions, and onEntry attaches a handler to such
 * an action. Renaming a button or an entry therefore means changing the places that look it up as
 * well.
 */
#include "results/screens/list_screen_parts.h"

#include "common/rules/game_state.h"
#include "common/screens/screen.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "results/rules/greeting.h"
#include "results/screens/list_view.h"
#include "results/screens/list_widgets.h"
#include "results/screens/result_screens_look.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

// The screen's own places come first and the common ones after them; placeListButtons creates and
// returns the buttons in that order. The table has no BtnEnde, BtnKlassenrangliste or
// BtnAlleKlasseHeute, which findCommonListButtons also looks for, so a screen that uses those must
// bring them in its own places.
std::vector<ListButtonPlace> withCommonListButtons(std::vector<ListButtonPlace> own)
{
    // Positions and sizes are twips, relative to the frame where the flag is true and to the area
    // where it is false. The frame's buttons form two columns, at 120 and 2760 (120 + 2532 + a gap
    // of 108), in rows 720 apart (612 + 108). This table leaves the left column free at tops 120
    // and 2280.
    const ListButtonPlace common[] = {
        {"btnRangliste", "Die Rangliste  F3", "Die Rangliste", "&H0000FFFF", 9, true, 2760, 120, 2532, 612},
        {"BtnPersönlichAlle", "Alle Eintragungen von mir", nullptr, "&H00C0C0FF", 9, true, 120, 840, 2532, 612},
        {"BtnMeinRang", "Mein Platz in der Rangliste", nullptr, "&H00C0C0FF", 9, true, 2760, 840, 2532, 612},
        {"BtnAlleKlasse", "Alle Spieler meiner Klasse", nullptr, "&H0080FF80", 9, true, 120, 1560, 2532, 612},
        {"BtnNormal", "ALLE SCHÜLER", nullptr, "&H0080FF80", 9, true, 2760, 1560, 2532, 612},
        {"BtnTagessieger", "T A G E S S I E G E R   F6", "T A G E S S I E G E R", "&H000080FF", 9, true, 2760, 2280, 2532, 612},
        {"BtnDBgrid1", "Große Liste", nullptr, "&H0080C0FF", 7.8, false, 8760, 120, 2052, 400},
        {"BtnSortKlasse", "Nach Klassen sortiert", nullptr, "&H00FFFF00", 7.8, false, 8760, 600, 2040, 400},
        {"BtnSortName", "Nach Vornamen sortiert", nullptr, "&H0000FF00", 7.8, false, 8760, 1080, 2040, 400},
        {"BtnSortDatum", "Nach Datum sortiert", nullptr, "&H0080C0FF", 7.8, false, 8760, 1560, 2052, 400},
        {"Btn60Punkte", "Die Winners", nullptr, "&H0000FFFF", 10.2, false, 8760, 2040, 2052, 400},
    };
    own.insert(own.end(), std::begin(common), std::end(common));
    return own;
}

std::vector<QPushButton*> placeListButtons(QWidget* frame, QWidget* area, const std::vector<ListButtonPlace>& places,
                                          const ResultScreensLook& look)
{
    const bool keyNames = look.keyNamesInCaptions;
    std::vector<QPushButton*> buttons;
    for (const ListButtonPlace& b : places) {
        // The caption without the key is used only if the look hides key names and the place has
        // one: btnRangliste then reads "Die Rangliste", while BtnNormal, with nullptr there, keeps
        // its only caption.
        const char* caption = keyNames || !b.captionWithoutKey ? b.caption : b.captionWithoutKey;
        auto* button = new WrappingButton(b.inFrame ? frame : area, QString::fromUtf8(b.name), QString::fromUtf8(caption));
        button->setGeometry(Ui::twipsRect(b.left, b.top, b.width, b.height));
        button->setFont(Ui::comicFont(b.pointSize));
        // The look's font replaces the table's, so this must follow the setFont above; if a button
        // is listed twice, the last entry wins.
        for (const ListButtonFont& f : look.listButtonFonts)
            if (f.button == button->objectName()) button->setFont(Ui::comicFont(f.pointSize, f.bold));
        Ui::setBackground(button, Ui::colour(QString::fromUtf8(b.colour)));
        // Every button starts hidden, so whoever needs one must show it.
        button->hide();
        buttons.push_back(button);
    }
    return buttons;
}

void CommonListButtons::findCommonListButtons(QWidget* area)
{
    // The search goes through all descendants, so it also finds the buttons inside the frame if
    // the frame lies in the area. Names are case-sensitive ("btnRangliste", but "BtnNormal"), and
    // a missing button gives a null pointer.
    auto find = [area](const char* name) { return area->findChild<QPushButton*>(QString::fromUtf8(name)); };
    BtnKlassenrangliste = find("BtnKlassenrangliste");
    btnRangliste = find("btnRangliste");
    // findChild has only checked for QPushButton. The cast holds because placeListButtons creates
    // WrappingButtons; a BtnEnde made another way must be one too.
    BtnEnde = static_cast<WrappingButton*>(find("BtnEnde"));
    BtnPersönlichAlle = find("BtnPersönlichAlle");
    BtnMeinRang = find("BtnMeinRang");
    BtnAlleKlasse = find("BtnAlleKlasse");
    BtnNormal = find("BtnNormal");
    BtnAlleKlasseHeute = find("BtnAlleKlasseHeute");
    BtnTagessieger = find("BtnTagessieger");
    BtnDBgrid1 = find("BtnDBgrid1");
    BtnSortKlasse = find("BtnSortKlasse");
    BtnSortName = find("BtnSortName");
    BtnSortDatum = find("BtnSortDatum");
    Btn60Punkte = find("Btn60Punkte");
}

QPushButton* makeThresholdButton(QWidget* parent, int i)
{
    // The index runs from 0 to 8 and is not checked. The spelling varies on purpose of lookup by
    // name: i = 2 gives "btnPersönlich90" with a small b and the caption "90 Punkte".
    static const char* const names[9] = {"BtnPersönlich30",  "BtnPersönlich60",  "btnPersönlich90",
                                         "btnPersönlich120", "BtnPersönlich150", "BtnPersönlich180",
                                         "BtnPersönlich210", "BtnPersönlich240", "BtnPersönlich270"};
    return Ui::button(parent, QString::fromUtf8(names[i]), QStringLiteral("%1 Punkte").arg(30 * (i + 1)));
}

void showGreeting(QLabel* lblKinder, PictureBox* imgAuswertung)
{
    const Greeting g = greetingFor(state().Punkte, state().Vorname);
    lblKinder->setText(g.text);
    // An empty greeting hides the label, whereas the picture is loaded and shown in either case.
    lblKinder->setVisible(!g.text.isEmpty());
    imgAuswertung->load(g.picture);
    imgAuswertung->show();
}

void buildMenuTree(Screen& screen, const std::vector<MenuDef>& menus)
{
    QMenuBar* bar = screen.menuBar();
    bar->setFont(Ui::comicFont(10));
    for (const MenuDef& m : menus) {
        // A menu without entries becomes a plain action on the bar, so a click triggers it
        // directly instead of opening a list.
        if (m.entries.empty()) {
            bar->addAction(m.caption)->setObjectName(m.name);
            continue;
        }
        QMenu* menu = bar->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->setFont(Ui::comicFont(10));
        for (const MenuEntryDef& e : m.entries) screen.addMenuAction(menu, e.name, e.caption, e.key, {});
    }
}

namespace {
// Entries prefix30, prefix60, ... with the given captions, without keys.
std::vector<MenuEntryDef> thresholds(const QString& prefix, const QStringList& captions)
{
    // The position alone sets the number: the first caption gets 30, the eighth 240, the ninth
    // 270. Leaving out a caption in the middle would shift the names of all that follow.
    std::vector<MenuEntryDef> entries;
    for (int i = 0; i < captions.size(); ++i) entries.push_back({prefix + QString::number(30 * (i + 1)), captions[i], {}});
    return entries;
}
}

// The F3 and F6 named in the captions of btnRangliste and BtnTagessieger are the keys set here, so
// the two must change together.
std::vector<MenuEntryDef> siegerlistenEntries()
{
    return {{QStringLiteral("MnuKlassentagessieger"), QStringLiteral("Klassentagessieger"), QKeySequence(Qt::Key_F5)},
            {QStringLiteral("MnuTagessieger"), QStringLiteral("Tagessieger"), QKeySequence(Qt::Key_F6)},
            {QStringLiteral("MnuRangliste"), QStringLiteral("Rangliste"), QKeySequence(Qt::Key_F3)},
            {QStringLiteral("MnuAlleKlasse"), QStringLiteral("Klassenrangliste"), QKeySequence(Qt::Key_F7)}};
}

std::vector<MenuEntryDef> everyonesThresholdEntries()
{
    // Eight captions, so the names end at MnuAlle240. The 270 entry goes by the name MnuSuperLiga
    // and is not made here.
    return thresholds(QStringLiteral("MnuAlle"),
                      {QStringLiteral("Über 30"), QStringLiteral("Über 60"), QStringLiteral("Über 90"), QStringLiteral("Über 120"),
                       QStringLiteral("Über 150"), QStringLiteral("Über 180"), QStringLiteral("Über 210"), QStringLiteral("Über 240")});
}

std::vector<MenuEntryDef> myThresholdEntries()
{
    return thresholds(QStringLiteral("MnuMeine"),
                      {QStringLiteral("über 30"), QStringLiteral("Über 60"), QStringLiteral("über 90"), QStringLiteral("über 120"),
                       QStringLiteral("Über 150"), QStringLiteral("Über 180"), QStringLiteral("Über 210"), QStringLiteral("Über 240"),
                       QStringLiteral("Über 270")});
}

std::vector<MenuEntryDef> myTodayThresholdEntries()
{
    return thresholds(QStringLiteral("MnuMeineAlleHeute"),
                      {QStringLiteral("Über 30"), QStringLiteral("Über 60"), QStringLiteral("Über 90"), QStringLiteral("Über 120"),
                       QStringLiteral("Über 150"), QStringLiteral("Über 180"), QStringLiteral("Über 210"), QStringLiteral("über 240"),
                       QStringLiteral("über 270")});
}

// The two vectors must be different objects, since insert may not take its range from the vector
// it grows.
void append(std::vector<MenuEntryDef>& entries, const std::vector<MenuEntryDef>& more)
{
    entries.insert(entries.end(), more.begin(), more.end());
}

// The screen is the connection's context, so Qt drops the handler when the screen is destroyed and
// the captured reference cannot outlive it. isClosing covers the time before that, when a click
// could still arrive at a closing screen.
void onClick(Screen& screen, QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, &screen, [&screen, handler = std::move(handler)] {
        if (!screen.isClosing()) handler();
    });
}

void onEntry(Screen& screen, QAction* entry, std::function<void()> handler)
{
    // A null entry is skipped, so a caller may try to connect a name that its menu does not have.
    if (!entry) return;
    QObject::connect(entry, &QAction::triggered, &screen, [&screen, handler = std::move(handler)] {
        if (!screen.isClosing()) handler();
    });
}

void applyGridSize(ListView& view, QWidget* frame, WrappingButton* ende, bool small, const GridSizes& sizes)
{
    view.setGridHeight(Ui::twips(small ? sizes.smallHeight : sizes.bigHeight));
    // Whichever is raised last lies on top: the frame over the small grid, or the caption and then
    // the grid over the frame.
    if (small) frame->raise();
    else {
        view.DBGrid1_Caption->raise();
        view.DBGrid1->raise();
    }
    QRect r = ende->geometry();
    r.setWidth(Ui::twips(small ? sizes.endeSmall : sizes.endeBig));
    ende->setGeometry(r);
    // Counts the pixels of BtnEnde that lie under the big grid, from the button's left edge.
    // QRect::right() is left + width - 1, hence the + 1: a grid ending at 600 and a button
    // starting at 560 give an inset of 40; a button starting at 650 gives -50, cut to 0. The grid
    // must share the frame's parent, or the two x values would not compare.
    const int covered = view.DBGrid1->geometry().right() + 1 - ende->mapTo(frame->parentWidget(), QPoint(0, 0)).x();
    ende->setCaptionInset(small ? 0 : std::max(0, covered));
}

QWidget* makeClientArea(Screen& screen, int width, int height)
{
    auto* client = new QWidget(&screen);
    client->setObjectName(screen.registryName() + QStringLiteral("_Fläche"));
    client->setFixedSize(Ui::twips(width), Ui::twips(height));
    // Without the fill, a background colour set through the palette would not be painted on this
    // plain widget.
    client->setAutoFillBackground(true);
    screen.setCentralWidget(client);
    return client;
}
