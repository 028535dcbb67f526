#include "common/screens/program.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/screens/busy_window.h"
#include "common/screens/german_qt_texts.h"
#include "common/screens/screen_registry.h"
#include "common/screens/start_screen_missing.h"

#include <QApplication>
#include <QDir>

int runProgram(int argc, char** argv, const Edition& e, const ScreenTable& screens)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(e.programName);
    installGermanQtTexts(app);
    BusyWindow::install();
    setEdition(e);
    Paths::setWorkingFolder(QDir::currentPath());
    // The program folder is the executable's own unless one was set before (the start-up benchmark
    // points its copy of the program at the real program folder).
    ScreenRegistry::useTable(screens);
    if (!ScreenRegistry::showStart()) return reportMissingStartScreen(e.programName);
    return app.exec();
}
