#pragma once
// What both programs do in main(): take the edition and its screen table, show the start screen, run.
#include "common/screens/screen_registry.h"

struct Edition;

int runProgram(int argc, char** argv, const Edition& edition, const ScreenTable& screens);
