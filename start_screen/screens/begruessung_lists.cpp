// The start screen's result-list menus: "Die Liste der Besten" with one entry per result table,
// the green list from the menu bar and from a right click on two labels. Each hands over to the
// evaluation or the green-list screen for viewing only.
#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "start_screen/rules/result_views.h"
#include "start_screen/screens/begruessung.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

void Begrüßung::buildListMenus()
{
    for (const ListMenuEntry& entry : ResultViews::bestListMenu()) {
        const QKeySequence shortcut = entry.shortcut.isEmpty() ? QKeySequence() : QKeySequence(entry.shortcut);
        addMenuAction(MnuListe, entry.action, entry.caption, shortcut, [this, &entry] {
            if (entry.action == QStringLiteral("MnuAlle")) MnuAlle_Click();
            else showResultView(entry.view);
        });
    }
    connect(MnuPlusAlle, &QAction::triggered, this, [this] {
        if (!isClosing()) MnuPlusAlle_Click();
    });
    EventHook::install(LblMorla, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) LblMorla_MouseUp(static_cast<QMouseEvent*>(event)->button());
        return false;
    });
    EventHook::install(lblVorname, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) lblVorname_MouseUp(static_cast<QMouseEvent*>(event)->button());
        return false;
    });
}

void Begrüßung::showResultView(const ResultView& view)
{
    if (!view.sound.isEmpty()) MCISound.play(view.sound);
    ResultViews::prepare(state(), nameBoxes(), view);
    handOverTo(view.target);
}

void Begrüßung::MnuAlle_Click() { showResultView(ResultViews::bestListMenu().front().view); }

void Begrüßung::MnuPlusAlle_Click() { showResultView(ResultViews::greenListFromMenuBar()); }

void Begrüßung::LblMorla_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton) showResultView(ResultViews::greenListFromLabel());
}

void Begrüßung::lblVorname_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton) showResultView(ResultViews::greenListFromLabel());
}
