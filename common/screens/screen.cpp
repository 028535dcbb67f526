/*
 * Gives a screen its timers, menu actions, key handling and closing. Closing has two steps:
 * closeScreen marks the screen, stops its timers and drops it from the registry at once, while the
 * object itself dies later in the event loop. In between, closing_ keeps timer ticks, menu
 * handlers and the default and cancel buttons from running.
 */
#include "common/screens/screen.h"

#include "common/screens/button_keys.h"
#include "common/screens/event_hook.h"
#include "common/screens/focused_button.h"
#include "common/screens/screen_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

Screen::Screen(const QString& registryName) : registryName_(registryName)
{
    setObjectName(registryName);
    // closeScreen deletes the object through deleteLater, so Qt must not delete it on close as
    // well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    FocusedButton::install();
    ButtonKeys::install();
}

Screen::~Screen()
{
    timers_.clear();
    // The areas the hooks call into are gone already; the controls below die next and still
    // report events while they go.
    EventHook::removeAllBelow(this);
    ScreenRegistry::forget(this);
}

void Screen::hideScreen() { hide(); }

void Screen::closeScreen()
{
    if (closing_) return;
    closing_ = true;
    // No handler runs on a closed screen: its timers stop now, the object goes when the
    // handler that closed it has returned.
    for (auto& [name, t] : timers_) t->setEnabled(false);
    hide();
    ScreenRegistry::forget(this);
    deleteLater();
}

Timer* Screen::makeTimer(const QString& name, int intervalMs, bool enabled, std::function<void()> onTick)
{
    auto t = std::make_unique<Timer>(this, intervalMs, [this, onTick = std::move(onTick)] {
        if (!closing_ && onTick) onTick();
    });
    Timer* raw = t.get();
    timers_.emplace_back(name, std::move(t));
    raw->setEnabled(enabled);
    return raw;
}

Timer* Screen::timer(const QString& name) const
{
    // When a name was used twice, the timer made first is found.
    for (const auto& [n, t] : timers_)
        if (n == name) return t.get();
    return nullptr;
}

QAction* Screen::addMenuAction(QMenu* menu, const QString& objectName, const QString& caption,
                               const QKeySequence& shortcut, std::function<void()> handler)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (!closing_ && handler) handler();
    });
    return action;
}

void Screen::letMenuShortcutsWin(QLineEdit* box) { box->installEventFilter(this); }

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        const int k = key->key();
        const bool letter = k >= Qt::Key_A && k <= Qt::Key_Z;
        const bool fkey = k >= Qt::Key_F1 && k <= Qt::Key_F12;
        // Leaving the override unaccepted lets the window's menu shortcut take the key.
        if (ctrl && (letter || fkey)) {
            event->ignore();
            // Returning true keeps the box from seeing the override and claiming the key. If no
            // menu shortcut matches, the key still arrives as a normal key press, so Ctrl+C goes
            // on copying in the box.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Screen::pressDefaultOrCancel(const QKeyEvent& key)
{
    QAbstractButton* target = nullptr;
    if (ButtonKeys::isEnter(key)) target = defaultButton_;
    else if (key.key() == Qt::Key_Escape) target = cancelButton_;
    // With no usable button the key goes on to QMainWindow. The buttons are held as QPointers, so
    // one that has been deleted reads as null here.
    if (!target || !target->isVisible() || !target->isEnabled()) return false;
    ButtonKeys::press(*target, key);
    return true;
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    if (!closing_ && pressDefaultOrCancel(*event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Screen::closeEvent(QCloseEvent* event)
{
    // closeAll sets quitting_, so a close event at the program's end does not run titleBarClose,
    // which may show another screen.
    if (quitting_ || closing_) {
        event->accept();
        return;
    }
    // The title-bar close does what the screen's way back does.
    event->ignore();
    titleBarClose();
}
