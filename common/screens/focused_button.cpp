#include "common/screens/focused_button.h"

#include "common/screens/button_keys.h"
#include "common/screens/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {
class FocusedButtonWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn) return false;
        // A key reaches a button only while it has the focus; a key sent to a text box and passed
        // on to its parents is no press of a button.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button) return false;
        QWidget* window = button->window();
        const auto* screen = dynamic_cast<const Screen*>(window);
        if (!screen) return false;
        if (event->type() == QEvent::FocusIn) {
            // The style draws the focus of a window whose keyboard focus has moved.
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!ButtonKeys::isEnter(*key) || screen->isClosing()) return false;
        if (!button->isVisible() || !button->isEnabled() || button->focusPolicy() == Qt::NoFocus) return false;
        ButtonKeys::press(*button, *key);
        return true;
    }
};
}

namespace FocusedButton {
void install()
{
    static QPointer<QObject> watch;
    if (watch || !qApp) return;
    watch = new FocusedButtonWatch(qApp);
    qApp->installEventFilter(watch);
}
}
