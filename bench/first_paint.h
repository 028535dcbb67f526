#pragma once
// Start-up benchmark helper for the programs it measures: when the first window has been painted,
// print the moment (CLOCK_MONOTONIC, nanoseconds) on standard output and end the process at once.
// Header-only, so that the empty-window baseline needs nothing but Qt Widgets.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace FirstPaint {
inline long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

class Watch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            seen_ = true;
            // Report after the whole paint pass of the window has been done and flushed.
            QTimer::singleShot(0, [] {
                std::printf("shown %lld\n", monotonicNs());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// Call before the application object is made.
inline void reportWhenShown()
{
    qAddPreRoutine([] { QCoreApplication::instance()->installEventFilter(new Watch); });
}
}
