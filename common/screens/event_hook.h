#pragma once
// Runs a handler for the events of one widget, as the old toolkit's per-control mouse handlers
// did (MouseMove, MouseUp with the button, Click on a label). Screen classes have no Q_OBJECT,
// so they hook events with this instead of overriding eventFilter for every control.
// The handler returns true to swallow the event; the hook dies with its widget, or earlier with
// the screen it lies on (removeAllBelow): a handler calls into the screen's areas, which go
// before the screen's widgets do, and a widget that dies still reports events (the focus
// leaving it, a hide).
#include <QEvent>
#include <QObject>
#include <functional>

class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    static EventHook* install(QObject* target, Handler handler)
    {
        auto* hook = new EventHook(target, std::move(handler));
        target->installEventFilter(hook);
        return hook;
    }

    // Removes every hook on `root`'s descendants, so that none runs while they are destroyed.
    static void removeAllBelow(const QObject* root)
    {
        const auto descendants = root->findChildren<QObject*>();
        for (QObject* object : descendants)
            if (auto* hook = dynamic_cast<EventHook*>(object)) delete hook;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == parent() && handler_ ? handler_(event) : QObject::eventFilter(watched, event);
    }

private:
    EventHook(QObject* target, Handler handler) : QObject(target), handler_(std::move(handler)) {}
    Handler handler_;
};
