#pragma once
// The times of a benchmark's runs.
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <functional>

// `runs` runs of `run` after one that warms up, each in ms, fastest first.
inline QList<double> sortedTimesMs(const std::function<void()>& run, int runs)
{
    run();
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}
