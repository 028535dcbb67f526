/*
 * Keeps the check button in step with the answer text; setText goes through follow, so text
 * written by code and typed text obey one rule.
 */
#include "quiz/screens/answer_box.h"

#include "common/screens/screen.h"

#include <QLineEdit>

namespace AnswerBox {
void follow(Screen& screen, QAbstractButton* check, const QString& text)
{
    if (!check) return;
    if (text.isEmpty()) {
        check->hide();  // a hidden default button takes no Enter
        return;
    }
    check->show();
    screen.setDefaultButton(check);
}

void setText(Screen& screen, QLineEdit* box, QAbstractButton* check, const QString& text)
{
    if (!box) return;
    box->setText(text);
    follow(screen, check, text);
}
}
