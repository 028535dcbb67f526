#include "common/screens/program.h"

#include "common/rules/paths.h"

#include <QApplication>
#include <QDir>

int runProgram(int argc, char** argv, const Edition& e, const ScreenTable& screens)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(e.programName);
    setEdition(e);
    Paths::setWorkingFolder(QDir::currentPath());
    Paths::setProgramFolder(QApplication::applicationDirPath());
    ScreenRegistry::useTable(screens);
    if (!ScreenRegistry::showStart()) return 1;
    return app.exec();
}
