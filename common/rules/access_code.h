#pragma once
// The teacher's access code. allgem.txt holds a salted PBKDF2 hash behind a marker; a line
// without the marker is an older plain code, still accepted and replaced at the next change.
// `Geheimcode` in the game state holds that stored line (or the built-in default code).
#include <QString>

namespace AccessCode {
// The built-in code, a build setting.
QString builtInDefault();
// The line to store for a new code.
QString hashLine(const QString& code);
bool isHashLine(const QString& stored);
// Does the typed text open the stored line? Exact and case-sensitive.
bool matches(const QString& stored, const QString& typed);
}
