#pragma once
// A program whose start screen is not there cannot run: it says so in German on standard error
// and in a message box, then ends with exit code 1.
#include <QString>

int reportMissingStartScreen(const QString& programName);
