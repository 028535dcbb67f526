#pragma once
// Where files live: settings, comment texts and name slots in the working folder (the current
// folder at start); sounds and pictures in the program folder (the executable's folder).
#include <QString>

namespace Paths {
QString workingFolder();
QString programFolder();
void setWorkingFolder(const QString& folder);  // fixed at start; tests point it elsewhere
void setProgramFolder(const QString& folder);

// A settings file in the working folder, by its bare name.
QString workingFile(const QString& name);
// A file in the program folder, found without regard to the case of its name; empty if none.
QString findProgramFile(const QString& name);
// The first of several candidate names that exists in the program folder (case-free); empty if none.
QString findProgramFileAny(const QStringList& names);
}
