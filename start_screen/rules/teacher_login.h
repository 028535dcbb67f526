#pragma once
// The teacher is recognised by the first name "Lehrer" with the access code in the family-name
// box. The code is a secret: the family-name box is masked while the first-name box holds
// "Lehrer" and as long as it holds what was typed under its mask, and no name slot ever stores it.
#include "start_screen/rules/name_boxes.h"

namespace TeacherLogin {
inline const QString kTeacherFirstName = QStringLiteral("Lehrer");
// The family name a game is played under when the family-name box gives none it may show.
inline const QString kStandInFamilyName = QStringLiteral("Schüler");

// First name "Lehrer" and the family-name box opens `geheimcode` (the stored code line).
// An empty `geheimcode` (not yet read at start) never matches.
bool recognised(const NameBoxes& boxes, const QString& geheimcode);
// The login check of the name labels: recognised and the class box empty.
bool loginCheck(const NameBoxes& boxes, const QString& geheimcode);
// The family-name box shows its mask whenever the first-name box holds "Lehrer".
bool familyBoxSecret(const NameBoxes& boxes);
// Whether the family-name box holds text typed under its mask after a person's edit turned
// `before` into `after`. `heldBefore`: it held such text before the edit; `maskedOtherwise`: the
// box shows a mask for another reason (its own mask, or "Lehrer" in the first-name box), so what
// is typed now is typed under it. Such text stays masked, whatever the first-name box holds
// later (the teacher types the holiday date there), until none of it is left: the box emptied,
// or all of it typed over (what replaced it is the next child's own name). One edit replaces one
// stretch of the text, so a kept character lies at either end; a new first or last character
// that merely equals the old one counts as kept: the box rather stays masked than show a code.
bool typedUnderMask(bool heldBefore, bool maskedOtherwise, const QString& before, const QString& after);
// The message of the refused login while "allgem.txt" in `workingFolder` is there but cannot be
// read: no code opens the login then, not even the built-in one.
QString codeFileUnreadable(const QString& workingFolder);
// The family name a launch or a list view hands on of these boxes. While the first-name box holds
// "Lehrer" the family-name box holds the access code or a mistyped one, and neither may reach a
// title or a result row: the recognised login hands on `forLogin`, any other text "Schüler" (a
// near-miss is as secret as the code). Other first names, and an empty box, hand the box on as
// typed.
QString familyNameHandedOn(const NameBoxes& boxes, const QString& geheimcode, const QString& forLogin);
// What a name slot may store of these boxes: nothing of a teacher login, and never the text
// of the family-name box while it is secret.
NameBoxes storable(const NameBoxes& boxes, const QString& geheimcode);
}
