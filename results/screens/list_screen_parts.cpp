#include "results/screens/list_screen_parts.h"

#include "common/rules/edition.h"
#include "common/screens/screen.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "results/screens/list_view.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

std::vector<QPushButton*> placeListButtons(QWidget* frame, QWidget* area, const std::vector<ListButtonPlace>& places)
{
    const bool keyNames = edition().keyNamesInCaptions;
    std::vector<QPushButton*> buttons;
    for (const ListButtonPlace& b : places) {
        const char* caption = keyNames || !b.captionWithoutKey ? b.caption : b.captionWithoutKey;
        auto* button = new WrappingButton(b.inFrame ? frame : area, QString::fromUtf8(b.name), QString::fromUtf8(caption));
        button->setGeometry(Ui::twipsRect(b.left, b.top, b.width, b.height));
        button->setFont(Ui::comicFont(b.pointSize));
        Ui::setBackground(button, Ui::colour(QString::fromUtf8(b.colour)));
        button->hide();
        buttons.push_back(button);
    }
    return buttons;
}

void buildMenuTree(Screen& screen, const std::vector<MenuDef>& menus)
{
    QMenuBar* bar = screen.menuBar();
    bar->setFont(Ui::comicFont(10));
    for (const MenuDef& m : menus) {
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
    std::vector<MenuEntryDef> entries;
    for (int i = 0; i < captions.size(); ++i) entries.push_back({prefix + QString::number(30 * (i + 1)), captions[i], {}});
    return entries;
}
}

std::vector<MenuEntryDef> siegerlistenEntries()
{
    return {{QStringLiteral("MnuKlassentagessieger"), QStringLiteral("Klassentagessieger"), QKeySequence(Qt::Key_F5)},
            {QStringLiteral("MnuTagessieger"), QStringLiteral("Tagessieger"), QKeySequence(Qt::Key_F6)},
            {QStringLiteral("MnuRangliste"), QStringLiteral("Rangliste"), QKeySequence(Qt::Key_F3)},
            {QStringLiteral("MnuAlleKlasse"), QStringLiteral("Klassenrangliste"), QKeySequence(Qt::Key_F7)}};
}

std::vector<MenuEntryDef> everyonesThresholdEntries()
{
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

void append(std::vector<MenuEntryDef>& entries, const std::vector<MenuEntryDef>& more)
{
    entries.insert(entries.end(), more.begin(), more.end());
}

void onClick(Screen& screen, QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, &screen, [&screen, handler = std::move(handler)] {
        if (!screen.isClosing()) handler();
    });
}

void onEntry(Screen& screen, QAction* entry, std::function<void()> handler)
{
    if (!entry) return;
    QObject::connect(entry, &QAction::triggered, &screen, [&screen, handler = std::move(handler)] {
        if (!screen.isClosing()) handler();
    });
}

void applyGridSize(ListView& view, QWidget* frame, WrappingButton* ende, bool small, const GridSizes& sizes)
{
    view.setGridHeight(Ui::twips(small ? sizes.smallHeight : sizes.bigHeight));
    if (small) frame->raise();
    else {
        view.DBGrid1_Caption->raise();
        view.DBGrid1->raise();
    }
    QRect r = ende->geometry();
    r.setWidth(Ui::twips(small ? sizes.endeSmall : sizes.endeBig));
    ende->setGeometry(r);
    const int covered = view.DBGrid1->geometry().right() + 1 - ende->mapTo(frame->parentWidget(), QPoint(0, 0)).x();
    ende->setCaptionInset(small ? 0 : std::max(0, covered));
}
