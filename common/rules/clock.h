#pragma once
// The program's clock. Screens ask it for "now"; tests switch it to manual time, which only
// moves when ManualTime::advance() is called (and then fires the due timers, see timer.h).
#include <QDateTime>

namespace Clock {
QDateTime now();
QDate today();
// Milliseconds since an arbitrary start; the basis of the timers.
qint64 elapsedMs();

// Manual time for tests: starts at `start` and stands still until advanced.
void useManualTime(const QDateTime& start);
void useRealTime();
bool isManual();
}
