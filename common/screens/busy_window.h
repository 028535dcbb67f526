#pragma once
// What the person sees while the program works and cannot take input: the wait cursor at once,
// and once the work has lasted a moment a small German window with the work's text and a bar
// (a moving bar while the end is not known). Timers hold meanwhile, as under a message box, so no
// screen's handler runs in the middle of the work.
#include "common/rules/busy_notice.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>

class BusyWindow : public BusyNotice {
public:
    // The window shows after `showAfterMs` of work (tests set 0 to see it at once).
    explicit BusyWindow(int showAfterMs = 700) : showAfterMs_(showAfterMs) {}
    ~BusyWindow() override;
    void begin(const QString& text) override;
    void progress(qint64 done, qint64 total) override;
    void end() override;

    // The window while it shows (tests).
    QProgressDialog* window() const { return window_; }
    // The program's one window, set as the program's notice at start.
    static void install();

private:
    void showWindow();
    void repaint();

    int showAfterMs_;
    int depth_ = 0;
    QStringList texts_;  // of the work and its inner steps
    QElapsedTimer since_;
    qint64 done_ = 0, total_ = 0;
    QPointer<QProgressDialog> window_;
};
