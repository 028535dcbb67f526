#include "start_screen/rules/name_boxes.h"

#include "common/rules/access_code.h"

bool holdsTeacherLogin(const NameBoxes& boxes, const GameState& s)
{
    // Before the access-code file has been read the built-in code is the one in force.
    const QString stored = s.Geheimcode.isEmpty() ? AccessCode::builtInDefault() : s.Geheimcode;
    return boxes.vorname == QStringLiteral("Lehrer") && AccessCode::matches(stored, boxes.familienname);
}
