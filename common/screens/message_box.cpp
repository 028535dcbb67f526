/*
 * Opens a modal box and turns the button pressed into an Answer, or asks an installed responder
 * instead of opening one. Either way the text is logged first and the screen's timers are held
 * until the answer is in. Responder and log live in function-local statics shared by the whole
 * program.
 */
#include "common/screens/message_box.h"

#include "common/rules/edition.h"
#include "common/rules/timer.h"

#include <QMessageBox>
#include <QPointer>

namespace {
std::function<MessageBox::Answer(const MessageBox::Request&)>& responder()
{
    static std::function<MessageBox::Answer(const MessageBox::Request&)> r;
    return r;
}
}

namespace MessageBox {
Answer show(QWidget* screen, const QString& text, Kind kind, Buttons buttons)
{
    shownTexts() << text;
    const void* owner = screen;
    Timer::holdOwner(owner, true);
    Answer answer = buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    if (responder()) {
        answer = responder()(Request{text, kind, buttons});
    } else {
        QMessageBox box(screen);
        box.setWindowTitle(edition().programName);
        // Without this Qt would guess whether the text is rich text and might swallow markup
        // characters.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setIcon(kind == Kind::Exclamation   ? QMessageBox::Warning
                    : kind == Kind::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon);
        if (buttons == Buttons::Ok) box.setStandardButtons(QMessageBox::Ok);
        else if (buttons == Buttons::OkCancel) box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        else box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        const int result = box.exec();
        // On a Yes/No box Esc counts as No, since Qt takes the single button with the No role as
        // the escape button.
        answer = result == QMessageBox::Ok    ? Answer::Ok
                 : result == QMessageBox::Yes ? Answer::Yes
                 : result == QMessageBox::No  ? Answer::No
                                              : Answer::Cancel;
        if (buttons == Buttons::Ok) answer = Answer::Ok;
    }
    // Has to follow the hold above on every path: a return in between would leave the screen's
    // timers held.
    Timer::holdOwner(owner, false);
    return answer;
}

void setResponder(std::function<Answer(const Request&)> r) { responder() = std::move(r); }
void clearResponder() { responder() = nullptr; }
QStringList& shownTexts()
{
    static QStringList texts;
    return texts;
}
}
