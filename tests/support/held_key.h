#pragma once
// A key held down, as the window system delivers it: to the window that has the focus, which
// hands it to its focus widget (none once the program's windows are gone). Its repeats come as
// X11 sends them, each a release and a press marked as repeats, with the manual clock moving on.
#include "tests/support/test_support.h"

#include <QGuiApplication>
#include <QtTest>

namespace HeldKey {
inline void send(QEvent::Type type, Qt::Key key, bool repeat = false)
{
    if (QWindow* window = QGuiApplication::focusWindow())
        qt_handleKeyEvent(window, type, key, Qt::NoModifier, QString(QChar::fromLatin1(QTest::keyToAscii(key))), repeat);
}

inline void repeat(TestWorld& world, Qt::Key key, int repeats)
{
    for (int i = 0; i < repeats && QGuiApplication::focusWindow(); ++i) {
        send(QEvent::KeyRelease, key, true);
        send(QEvent::KeyPress, key, true);
        world.advance(10);
    }
}
}
