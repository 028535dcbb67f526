#pragma once
// The teacher's access code. allgem.txt holds a salted PBKDF2 hash behind a marker; a line
// without the marker is an older plain code, still accepted and replaced at the next change.
// `Geheimcode` in the game state holds that stored line (or the built-in default code).
#include <QString>

namespace AccessCode {
// New lines: current guidance for PBKDF2-HMAC-SHA-256, while one check stays under half a second
// on a school PC (bench/bench_access_code measures it). Lines with a lower count (20000 before) still open and get
// this count at the next change of the code.
inline constexpr int kIterations = 600'000;
// A line with more is refused unchecked: a crafted count must not stall the program.
inline constexpr int kMaxIterations = 1'000'000;

// The built-in code, a build setting.
QString builtInDefault();
// The line to store for a new code.
QString hashLine(const QString& code);
bool isHashLine(const QString& stored);
// Does the typed text open the stored line? Exact and case-sensitive.
bool matches(const QString& stored, const QString& typed);
}
