#pragma once
// A program that cannot run (its start screen missing, a row of its screen table refused) says
// why in German on standard error and in a message box, then ends with exit code 1.
#include <QString>

int refuseToStart(const QString& programName, const QString& reason);
