/*
 * Answers the program's time questions from one ClockState, using either the system's time or a
 * manual start plus offset.
 */
#include "common/rules/clock.h"

#include <QElapsedTimer>

namespace {
struct ClockState {
    bool manual = false;
    QDateTime manualStart;
    qint64 manualMs = 0;
    QElapsedTimer real;
    ClockState() { real.start(); }
};
ClockState& cs()
{
    static ClockState s;
    return s;
}
}

namespace Clock {
QDateTime now()
{
    if (cs().manual) return cs().manualStart.addMSecs(cs().manualMs);
    return QDateTime::currentDateTime();
}
QDate today() { return now().date(); }
// In manual time now() and elapsedMs() both follow manualMs, so they advance in step; switching
// modes can make the count jump.
qint64 elapsedMs() { return cs().manual ? cs().manualMs : cs().real.elapsed(); }
void useManualTime(const QDateTime& start)
{
    cs().manual = true;
    cs().manualStart = start;
    cs().manualMs = 0;
}
void useRealTime() { cs().manual = false; }
bool isManual() { return cs().manual; }
namespace detail {
void advanceManual(qint64 ms) { cs().manualMs += ms; }
}
}
