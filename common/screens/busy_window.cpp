#include "common/screens/busy_window.h"

#include "common/rules/timer.h"

#include <QApplication>
#include <QProgressBar>

BusyWindow::~BusyWindow() { delete window_; }

void BusyWindow::install()
{
    static BusyWindow window;
    setBusyNotice(&window);
}

void BusyWindow::begin(const QString& text)
{
    texts_.append(text);
    if (depth_++ > 0) {
        repaint();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Timer::holdAll(true);
    since_.start();
    done_ = total_ = 0;
    if (showAfterMs_ <= 0) showWindow();
}

void BusyWindow::progress(qint64 done, qint64 total)
{
    if (depth_ == 0) return;
    done_ = done;
    total_ = total;
    if (!window_ && since_.elapsed() >= showAfterMs_) showWindow();
    repaint();
}

void BusyWindow::end()
{
    if (depth_ == 0) return;
    texts_.removeLast();
    if (--depth_ > 0) {
        repaint();
        return;
    }
    delete window_;
    Timer::holdAll(false);
    QApplication::restoreOverrideCursor();
}

void BusyWindow::showWindow()
{
    if (window_ || !QApplication::instance()) return;
    window_ = new QProgressDialog(QApplication::activeWindow());
    window_->setObjectName(QStringLiteral("FrmBitteWarten"));
    window_->setWindowTitle(QApplication::applicationName());
    window_->setCancelButton(nullptr);  // the work cannot be stopped half-way: it ends whole or not at all
    window_->setWindowModality(Qt::ApplicationModal);
    window_->setMinimumDuration(0);
    window_->setAutoReset(false);
    window_->setAutoClose(false);
    window_->setMinimumWidth(360);
    window_->show();
    repaint();
}

void BusyWindow::repaint()
{
    if (!window_) return;
    window_->setLabelText(texts_.isEmpty() ? QString() : texts_.last());
    // A modal window's setValue() would run the event loop, and with it timers and input: the bar
    // is set and painted here without it.
    const bool known = total_ > 0;
    auto* bar = window_->findChild<QProgressBar*>();
    if (bar) {
        bar->setRange(0, known ? 1000 : 0);
        if (known) bar->setValue(int(qBound<qint64>(0, done_ * 1000 / total_, qint64(1000))));
    }
    // Painting needs the window system's events; input events wait until the work is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
