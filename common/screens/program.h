#pragma once
// What both programs do in main(): pick the edition, create the start screen, run.
#include "common/rules/edition.h"

int runProgram(int argc, char** argv, const Edition& edition, const QString& startScreenName);
