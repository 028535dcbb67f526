#pragma once
// What happens to the boxes when the class box is left: the teacher and joke shortcuts and the
// short form of the class ("1.A." -> "1a", "x" -> "Ex-Schüler", "l" -> "Lehrer").
#include "start_screen/rules/name_boxes.h"

#include <QList>
#include <QPair>

namespace ClassBox {
// The short form of a typed class, or the text itself when no rule knows it.
QString shortForm(const QString& klasse);

// Every long form that becomes a short form, in the order the rule tests them (84 pairs).
QList<QPair<QString, QString>> longForms();

// The boxes after leaving the class box (the sound is the screen's business).
// `firstWritten` / `familyWritten` say whether a shortcut wrote that box.
struct Outcome {
    NameBoxes boxes;
    bool firstWritten = false;
    bool familyWritten = false;
};
Outcome leave(const NameBoxes& boxes);
}
