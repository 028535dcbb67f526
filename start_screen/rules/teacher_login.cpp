/*
 * Decides whether the name boxes hold a teacher login and what of them may be passed on or stored.
 * familyBoxSecret looks only at the first name, while recognised also needs the matching code, so
 * a mistyped code is secret without being a login. Nothing is remembered here: callers pass in the
 * boxes and the stored code each time.
 */
#include "start_screen/rules/teacher_login.h"

#include "common/rules/access_code.h"

namespace TeacherLogin {
bool recognised(const NameBoxes& boxes, const QString& geheimcode)
{
    // The first name must match exactly, so "lehrer" is an ordinary name.
    return boxes.vorname == kTeacherFirstName && !geheimcode.isEmpty() &&
           AccessCode::matches(geheimcode, boxes.familienname);
}

bool loginCheck(const NameBoxes& boxes, const QString& geheimcode)
{
    return boxes.klasse.isEmpty() && recognised(boxes, geheimcode);
}

bool familyBoxSecret(const NameBoxes& boxes) { return boxes.vorname == kTeacherFirstName; }

bool typedUnderMask(bool heldBefore, bool maskedOtherwise, const QString& before, const QString& after)
{
    if (after.isEmpty()) return false;
    if (maskedOtherwise) return true;
    if (!heldBefore || before.isEmpty()) return false;
    // Both texts are non-empty by now, as front() and back() need. "abc" changed to "abX" keeps
    // its first character and stays masked, while "abc" replaced by "xyz" does not.
    return after.front() == before.front() || after.back() == before.back();
}

QString codeFileUnreadable(const QString& workingFolder)
{
    return QStringLiteral("Die Lehreranmeldung geht nicht: Die Datei 'allgem.txt' im Arbeitsordner '") + workingFolder +
           QStringLiteral("' ist vorhanden, kann aber nicht gelesen werden (zum Beispiel ein Ordner statt einer Datei oder "
                          "eine Datei ohne Leserecht). Solange das so ist, öffnet kein Geheimcode die "
                          "Lehrereinstellungen. Machen Sie die Datei wieder lesbar oder entfernen Sie sie (dann gilt der "
                          "eingebaute Geheimcode), und starten Sie das Programm neu.");
}

QString familyNameHandedOn(const NameBoxes& boxes, const QString& geheimcode, const QString& forLogin)
{
    if (!familyBoxSecret(boxes) || boxes.familienname.isEmpty()) return boxes.familienname;
    // The caller picks the text for a real login: ResultViews::prepare passes an empty one.
    return recognised(boxes, geheimcode) ? forLogin : kStandInFamilyName;
}

NameBoxes storable(const NameBoxes& boxes, const QString& geheimcode)
{
    // A real login stores nothing, not even the class; a mistyped one loses only the family name.
    if (recognised(boxes, geheimcode)) return {};
    NameBoxes out = boxes;
    // A mistyped code is nearly the code: it does not reach a file either.
    if (familyBoxSecret(boxes)) out.familienname.clear();
    return out;
}
}
