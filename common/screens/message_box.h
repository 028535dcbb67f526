#pragma once
// Modal message boxes of the screens, with the program's title. While a box is open its screen's
// timers hold. Tests install a responder that answers instead of a person, and read the log.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace MessageBox {
enum class Kind { Plain, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct Request {
    QString text;
    Kind kind;
    Buttons buttons;
};

Answer show(QWidget* screen, const QString& text, Kind kind = Kind::Plain, Buttons buttons = Buttons::Ok);

// Tests: answer boxes without showing them. The responder may run code (e.g. advance time).
void setResponder(std::function<Answer(const Request&)> responder);
void clearResponder();
QStringList& shownTexts();
}
