#pragma once
// A typed answer and its check button, as every quiz screen with an answer box keeps them: the
// button is shown, and is the default button that Enter presses, only while the box holds text.
// So Enter on an empty box checks nothing and costs no point.
#include <QString>

class QAbstractButton;
class QLineEdit;
class Screen;

namespace AnswerBox {
// The box's change handler: shows the check button as the default for text, hides it for none.
void follow(Screen& screen, QAbstractButton* check, const QString& text);
// Writes the box and runs the change handler also when the text was already so (Qt raises no
// change then, and an emptied box must never leave the check button waiting for Enter).
void setText(Screen& screen, QLineEdit* box, QAbstractButton* check, const QString& text);
}
