#pragma once
// The screens' part of a TestWorld. Tests that show screens link screen_world.cpp: Morla99's
// screen table, recorded sounds, answered message boxes, every screen closed at the end. The
// rules-only tests link rules_world.cpp, where these do nothing: rules show no screen.
#include <QStringList>

namespace ScreenWorld {
void start();
void end();
QStringList boxes();
void answerBoxesWith(int answer);  // MessageBox::Answer as int
QStringList sounds();
void clearRecords();
}
