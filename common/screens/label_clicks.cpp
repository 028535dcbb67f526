/*
 * Turns a label's mouse events into click, double-click and mouse-up callbacks through an
 * EventHook. Both public functions share one installer and differ in whether the second release of
 * a double click counts as another click. The hook swallows nothing, so the label still gets its
 * events.
 */
#include "common/screens/label_clicks.h"

#include "common/screens/event_hook.h"

#include <QLabel>
#include <QMouseEvent>
#include <memory>

namespace LabelClicks {
namespace {
int buttonNumber(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
}

void install(QLabel* label, std::function<void()> click, std::function<void()> dblClick,
             std::function<void(int)> mouseUp, bool doubleClickEndsWithoutClick)
{
    // Set by a left double click and cleared by the next left release: a double click yields
    // click, mouseUp, dblClick, mouseUp.
    auto afterDoubleClick = std::make_shared<bool>(false);
    EventHook::install(label, [=](QEvent* event) {
        if (doubleClickEndsWithoutClick && event->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                *afterDoubleClick = true;
                if (dblClick) dblClick();
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int button = buttonNumber(mouse->button());
            // A release outside the label is no click but still reaches mouseUp.
            if (button == 1 && !*afterDoubleClick && label->rect().contains(mouse->position().toPoint()) && click) click();
            if (button == 1) *afterDoubleClick = false;
            if (mouseUp) mouseUp(button);
        }
        return false;
    });
}
}

void hook(QLabel* label, std::function<void()> click, std::function<void()> dblClick, std::function<void(int)> mouseUp)
{
    install(label, std::move(click), std::move(dblClick), std::move(mouseUp), true);
}

void hookEveryRelease(QLabel* label, std::function<void()> click, std::function<void(int)> mouseUp)
{
    install(label, std::move(click), {}, std::move(mouseUp), false);
}
}
