/*
 * Sets up Qt, the edition and the screen table in that order, then runs the event loop until the
 * program ends. A failure before the loop returns the exit code of refuseToStart instead.
 */
#include "common/screens/program.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/screens/busy_window.h"
#include "common/screens/german_qt_texts.h"
#include "common/screens/screen_registry.h"
#include "common/screens/start_refusal.h"

#include <QApplication>
#include <QDir>

int runProgram(int argc, char** argv, const Edition& e, const ScreenTable& screens)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(e.programName);
    installGermanQtTexts(app);
    BusyWindow::install();
    // Must come before showStart, which reads the start screen's name from the edition, and before
    // any message box, which takes its title from there.
    setEdition(e);
    Paths::setWorkingFolder(QDir::currentPath());
    // A refused row would leave a screen missing that a button or a way back needs.
    if (QStringList refused; !ScreenRegistry::useTable(screens, &refused))
        return refuseToStart(e.programName,
                             QStringLiteral("Die Liste der Bildschirme des Programms ist fehlerhaft. ") + refused.join(u' '));
    if (!ScreenRegistry::showStart())
        return refuseToStart(e.programName, QStringLiteral("Der Startbildschirm des Programms fehlt."));
    return app.exec();
}
