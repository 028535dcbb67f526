#include "start_screen/rules/teacher_login.h"

#include "common/rules/access_code.h"

namespace TeacherLogin {
bool recognised(const NameBoxes& boxes, const QString& geheimcode)
{
    return boxes.vorname == kTeacherFirstName && !geheimcode.isEmpty() &&
           AccessCode::matches(geheimcode, boxes.familienname);
}

bool loginCheck(const NameBoxes& boxes, const QString& geheimcode)
{
    return boxes.klasse.isEmpty() && recognised(boxes, geheimcode);
}

bool familyBoxSecret(const NameBoxes& boxes) { return boxes.vorname == kTeacherFirstName; }

QString familyNameHandedOn(const NameBoxes& boxes, const QString& geheimcode, const QString& forLogin)
{
    if (!familyBoxSecret(boxes) || boxes.familienname.isEmpty()) return boxes.familienname;
    return recognised(boxes, geheimcode) ? forLogin : kStandInFamilyName;
}

NameBoxes storable(const NameBoxes& boxes, const QString& geheimcode)
{
    if (recognised(boxes, geheimcode)) return {};
    NameBoxes out = boxes;
    // A mistyped code is nearly the code: it does not reach a file either.
    if (familyBoxSecret(boxes)) out.familienname.clear();
    return out;
}
}
