// A screen's end: the handlers its areas hooked onto its controls never run once the screen's
// destruction began, whatever the controls still report while they go (the focus leaving a
// box, a hide). The handlers call into the areas, which are gone by then.
#include "common/screens/event_hook.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {
// A screen with two boxes whose destructor marks the beginning of its end, as an area's
// destruction would.
class Dying : public Screen {
public:
    explicit Dying(std::shared_ptr<bool> dying) : Screen(QStringLiteral("Dying")), dying_(std::move(dying))
    {
        auto* panel = new QWidget(this);
        auto* layout = new QVBoxLayout(panel);
        first = new QLineEdit(panel);
        second = new QLineEdit(panel);
        layout->addWidget(first);
        layout->addWidget(second);
        setCentralWidget(panel);
    }
    ~Dying() override { *dying_ = true; }

    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;

private:
    std::shared_ptr<bool> dying_;
};

// Hooks every box of the screen; counts the events the hooks see after the end began.
std::shared_ptr<int> hookBoxes(Dying* screen, const std::shared_ptr<bool>& dying)
{
    auto late = std::make_shared<int>(0);
    for (QLineEdit* box : {screen->first, screen->second})
        EventHook::install(box, [dying, late](QEvent*) {
            if (*dying) ++*late;
            return false;
        });
    return late;
}
}

class ScreenLifeTest : public QObject {
    Q_OBJECT
private slots:
    void noHookRunsOnADyingScreen_data();
    void noHookRunsOnADyingScreen();
};

void ScreenLifeTest::noHookRunsOnADyingScreen_data()
{
    QTest::addColumn<bool>("closedFirst");
    QTest::newRow("deleted while shown") << false;
    QTest::newRow("closed, then deleted") << true;
}

void ScreenLifeTest::noHookRunsOnADyingScreen()
{
    QFETCH(bool, closedFirst);
    TestWorld world;
    auto dying = std::make_shared<bool>(false);
    auto* screen = new Dying(dying);
    screen->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    screen->second->setFocus();
    QCOMPARE(QApplication::focusWidget(), screen->second);
    const auto late = hookBoxes(screen, dying);

    if (closedFirst) {
        screen->closeScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        delete screen;
    }
    QVERIFY(*dying);
    QCOMPARE(*late, 0);
}

QTEST_MAIN(ScreenLifeTest)
#include "test_screen_life.moc"
