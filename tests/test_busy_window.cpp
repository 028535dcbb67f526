// Long work a person waits for: the wait cursor at once, the window with the work's text and its
// bar, the timers held meanwhile, and everything as before once the work (and every inner step
// of it) is over, an early return included.
#include "common/rules/busy_notice.h"
#include "common/rules/timer.h"
#include "common/screens/busy_window.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QtTest>

class BusyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { setBusyNotice(&window_); }
    void cleanup() { setBusyNotice(nullptr); }
    void showsTheWorkAndItsProgressWithTheWaitCursor();
    void innerStepsChangeTheTextUntilTheyEnd();
    void timersHoldWhileTheWorkLasts();
    void withoutScreensNothingIsShown();

private:
    BusyWindow window_{0};
};

void BusyWindowTest::showsTheWorkAndItsProgressWithTheWaitCursor()
{
    {
        BusyScope busy(QStringLiteral("Die Liste wird vorbereitet …"));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(window_.window());
        QCOMPARE(window_.window()->objectName(), QStringLiteral("FrmBitteWarten"));
        QCOMPARE(window_.window()->labelText(), QStringLiteral("Die Liste wird vorbereitet …"));
        busy.progress(250, 1000);
        auto* bar = window_.window()->findChild<QProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(double(bar->value()) / bar->maximum(), 0.25);
        busy.progress(5);  // the end not known: a moving bar
        QCOMPARE(bar->maximum(), 0);
    }
    QVERIFY(!window_.window());
    QVERIFY(!QApplication::overrideCursor());
}

void BusyWindowTest::innerStepsChangeTheTextUntilTheyEnd()
{
    BusyScope outer(QStringLiteral("Bitte warten …"));
    {
        BusyScope inner(QStringLiteral("Die Namen werden eingetragen …"));
        QCOMPARE(window_.window()->labelText(), QStringLiteral("Die Namen werden eingetragen …"));
    }
    QCOMPARE(window_.window()->labelText(), QStringLiteral("Bitte warten …"));
    QVERIFY(QApplication::overrideCursor());
}

void BusyWindowTest::timersHoldWhileTheWorkLasts()
{
    TestWorld world;
    int ticks = 0;
    Timer timer(this, 100, [&] { ++ticks; });
    timer.setEnabled(true);
    {
        BusyScope busy(QStringLiteral("Bitte warten …"));
        ManualTime::advance(1000);
        QCOMPARE(ticks, 0);
    }
    ManualTime::advance(100);
    QCOMPARE(ticks, 1);
}

void BusyWindowTest::withoutScreensNothingIsShown()
{
    setBusyNotice(nullptr);
    BusyScope busy(QStringLiteral("Bitte warten …"));
    busy.progress(1, 2);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(BusyWindowTest)
#include "test_busy_window.moc"
