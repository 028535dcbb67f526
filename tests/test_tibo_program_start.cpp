// Tibo99 started as its main() starts it: runProgram() with its edition and its screen table
// makes its own start screen, which the program shows first.
#include "programs/editions/editions.h"
#include "common/screens/program.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "primary_edition/screens/tibo_begruessung.h"
#include "programs/editions/screens/screen_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Seen {
    bool tiboStart = false;
    bool visible = false;
    QString name;
    QString caption;
};
Seen seen;

// Runs as the program's application is made: looks at the start screen once the program runs,
// then ends it.
void lookAtTheStartScreen()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            Screen* start = ScreenRegistry::startScreen();
            seen.tiboStart = dynamic_cast<TiboBegrüßung*>(start) != nullptr;
            if (start) {
                seen.visible = start->isVisible();
                seen.name = start->objectName();
                seen.caption = start->windowTitle();
            }
            ScreenRegistry::quitProgram();
        },
        Qt::QueuedConnection);
}
}

class TiboProgramStartTest : public QObject {
    Q_OBJECT
private slots:
    void runProgramShowsTiboStartScreen();
};

void TiboProgramStartTest::runProgramShowsTiboStartScreen()
{
    QTemporaryDir work;  // the program's working folder
    const QString before = QDir::currentPath();
    QDir::setCurrent(work.path());
    qAddPreRoutine(lookAtTheStartScreen);
    static char name[] = "Tibo99";
    static char* argv[] = {name, nullptr};
    const int exitCode = runProgram(1, argv, tiboEdition(), tiboScreens());
    QDir::setCurrent(before);
    QCOMPARE(exitCode, 0);
    QVERIFY(seen.tiboStart);
    QVERIFY(seen.visible);
    QCOMPARE(seen.name, QStringLiteral("Begrüßung"));
    QCOMPARE(seen.caption, QStringLiteral("Tibo99  Version vom 22.11.99"));
}

QTEST_APPLESS_MAIN(TiboProgramStartTest)
#include "test_tibo_program_start.moc"
