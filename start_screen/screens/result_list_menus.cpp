/*
 * Fills the list menu from a table of entries and opens result views from menu entries and from
 * right clicks on the green-list labels. Each of these ways ends in showResultView, which prepares
 * the game state for the view and then hands over to its target.
 */
#include "start_screen/screens/result_list_menus.h"

#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "start_screen/rules/result_views.h"
#include "start_screen/screens/start_screen.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

ResultListMenus::ResultListMenus(StartScreen& screen, NameArea& names, QMenu* MnuListe, QAction* MnuPlusAlle,
                                 const std::vector<QLabel*>& greenListLabels)
    : screen_(screen), names_(names)
{
    addEntries(MnuListe, ResultViews::bestListMenu());
    screen_.whenTriggered(MnuPlusAlle, [this] { MnuPlusAlle_Click(); });
    for (QLabel* label : greenListLabels)
        EventHook::install(label, [this](QEvent* event) {
            if (event->type() == QEvent::MouseButtonRelease)
                greenListLabel_MouseUp(static_cast<QMouseEvent*>(event)->button());
            // False leaves the release to the label as well.
            return false;
        });
}

// An entry with a submenu becomes a menu and is filled by recursion; its own view and shortcut are
// not used. The other entries' actions keep a reference to their entry, so the table must outlive
// the menu.
void ResultListMenus::addEntries(QMenu* menu, const std::vector<ListMenuEntry>& entries)
{
    for (const ListMenuEntry& entry : entries) {
        if (!entry.submenu.empty()) {
            QMenu* submenu = menu->addMenu(entry.caption);
            submenu->setObjectName(entry.action);
            addEntries(submenu, entry.submenu);
            continue;
        }
        const QKeySequence shortcut = entry.shortcut.isEmpty() ? QKeySequence() : QKeySequence(entry.shortcut);
        screen_.addMenuAction(menu, entry.action, entry.caption, shortcut, [this, &entry] { showResultView(entry.view); });
    }
}

void ResultListMenus::showResultView(const ResultView& view)
{
    if (!view.sound.isEmpty()) screen_.MCISound.play(view.sound);
    // The state must be prepared before the handover. The names come through namesForAGame, which
    // holds back a masked family name.
    ResultViews::prepare(state(), names_.namesForAGame(), view);
    screen_.handOverTo(view.target);
}

void ResultListMenus::MnuPlusAlle_Click() { showResultView(ResultViews::greenListFromMenuBar()); }

void ResultListMenus::greenListLabel_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton) showResultView(ResultViews::greenListFromLabel());
}
