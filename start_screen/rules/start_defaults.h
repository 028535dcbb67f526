#pragma once
// The defaults the start screen puts into the game state when the program starts: the Plus
// threshold of the first league, the colour table, the green list as the current list, sound on;
// and the screen's own caption and holiday-date timer.
#include <QString>

namespace StartDefaults {
// The start screen's caption.
inline const QString kCaption = QStringLiteral("Morla99-12  Version vom 12.12.1999");
// When the start screen reads the holiday date ("Ferien.txt"): a first name typed before it cancels that.
inline constexpr int kHolidayTimerMs = 1000;

// The colour texts of the table Farben(1..21) that are used; the others stay empty.
QString farbe(int entry);
void apply();
}
