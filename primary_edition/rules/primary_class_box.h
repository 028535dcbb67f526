#pragma once
// What leaving the class box does in Tibo99: one teacher's shortcut, the written variants of
// the classes 1a to 4c (the same as in Morla99), "x" for a former pupil in the short form
// "Ex-Sch", and "l" for "Lehrer". Tibo99 has no "wer" here; that is a first-name shortcut.
#include "start_screen/rules/class_box.h"

namespace PrimaryClassBox {
// The normal form of a typed class, or the text itself when no rule knows it.
QString normalForm(const QString& klasse);

// The boxes after leaving the class box (the sound is the screen's business).
ClassBox::Outcome leave(const NameBoxes& boxes);
}
