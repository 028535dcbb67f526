#pragma once
// The defaults the start screen puts into the game state when the program starts: the Plus
// threshold of the first league, the colour table, the green list as the current list, sound on.
#include <QString>

namespace StartDefaults {
// The colour texts of the table Farben(1..21) that are used; the others stay empty.
QString farbe(int entry);
void apply();
}
