#pragma once
// The keys that press a screen's buttons: Enter and Return press the focused or the default
// button, Esc the cancel button. A key presses once, with its press: the window system's repeats
// of a held key press nothing, whichever widget has the focus when they come (the press may have
// moved the focus meanwhile, into the grid, or to the next screen it opened).
class QAbstractButton;
class QKeyEvent;

namespace ButtonKeys {
bool isEnter(const QKeyEvent& key);
// Watches the program's key releases, wherever they go; every screen asks for it, the first one
// installs it.
void install();
// Presses the button for the key's press; a repeat of the key presses nothing, marked or not.
void press(QAbstractButton& button, const QKeyEvent& key);
}
