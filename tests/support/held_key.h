#pragma once
// A key held down, as the window system delivers it: to the window that has the focus, which
// hands it to its focus widget (none once the program's windows are gone), each event stamped on
// the window system's clock. Its repeats come as X11 sends them, each a release and a press
// marked as repeats and stamped alike, with the manual clock moving on. A logged hold plays back
// with its own times, repeats X did not mark included.
#include "tests/support/test_support.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QtTest>
#include <vector>

namespace HeldKey {
// X repeats a held key every 40 ms; a person's own press or release comes later than a repeat.
constexpr quint64 repeatIntervalMs = 40;
constexpr quint64 personsPaceMs = 100;

// The window system's clock: the time of the last event sent here, in ms.
inline quint64& clock()
{
    static quint64 ms = 1000;
    return ms;
}

// As the window system hands a key to the program: first to the shortcuts, then to the window.
inline void sendAt(quint64 timestamp, QEvent::Type type, Qt::Key key, bool repeat = false)
{
    clock() = timestamp;
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) return;
    const QString text(QChar::fromLatin1(QTest::keyToAscii(key)));
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(window, timestamp, key, Qt::NoModifier, text, repeat)) return;
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window, &event);
}

// A person's own press or release.
inline void send(QEvent::Type type, Qt::Key key, bool repeat = false) { sendAt(clock() + personsPaceMs, type, key, repeat); }

inline void repeat(TestWorld& world, Qt::Key key, int repeats)
{
    for (int i = 0; i < repeats && QGuiApplication::focusWindow(); ++i) {
        const quint64 at = clock() + repeatIntervalMs;
        sendAt(at, QEvent::KeyRelease, key, true);
        sendAt(at, QEvent::KeyPress, key, true);
        world.advance(10);
    }
}

// One event of a logged hold: its time on the window system's clock, and whether Qt marked it
// as a repeat.
struct Logged {
    quint64 ms;
    QEvent::Type type;
    bool repeat;
};

// Plays a logged hold back with the times between its events, starting a person's pace after the
// last event sent; the manual clock moves on alike.
inline void play(TestWorld& world, Qt::Key key, const std::vector<Logged>& log)
{
    const quint64 start = clock() + personsPaceMs;
    quint64 previous = log.front().ms;
    for (const Logged& e : log) {
        world.advance(qint64(e.ms - previous));
        previous = e.ms;
        sendAt(start + (e.ms - log.front().ms), e.type, key, e.repeat);
    }
}
}
