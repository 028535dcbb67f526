// The screens' part of a TestWorld in a rules-only test: nothing to set up, no box, no sound.
#include "tests/support/screen_world.h"

namespace ScreenWorld {
void start() {}
void end() {}
QStringList boxes() { return {}; }
void answerBoxesWith(int) {}
QStringList sounds() { return {}; }
void clearRecords() {}
}
