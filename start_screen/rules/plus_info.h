#pragma once
// What the start screen tells a child about the Plus: the one-line threshold answer of
// "Wie viele Punkte brauchst du für ein PLUS:" and the four lines of "Plus-Info".
#include <QString>
#include <array>

namespace PlusInfo {
using Lines = std::array<QString, 4>;

// The league threshold line (fifteen spaces in front).
QString thresholdLine(int punkteFuerPlus);

// "Plus-Info" with an empty first-name box: ask for the names, whatever the league.
Lines askForNames();
// "Plus-Info" for a typed player: `rows` green-list rows, `punkteFuerPlus` the league threshold.
Lines forPlayer(int rows, int punkteFuerPlus);
}
