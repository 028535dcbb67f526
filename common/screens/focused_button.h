#pragma once
// The push button that has the keyboard focus on a screen, as the old toolkit treated it:
// - Enter and Return press it, as Space does: once per press. A held key never presses it again,
//   nor a button that takes the focus while the key is still down (the next screen's, after a
//   press opened it). A button that takes no focus from the keyboard is never pressed so.
// - It shows that it has the focus, however the focus came to it (Qt's style shows it only after
//   Tab), so the child sees which button Enter presses.
// Keys that reach a text box, the grid or the screen itself keep their own meaning (the emulated
// default and cancel buttons); message boxes and other dialogs keep Qt's own Enter.
namespace FocusedButton {
// Watches the program's focus changes and key presses; every screen asks for it, the first one
// installs it.
void install();
}
