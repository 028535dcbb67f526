#pragma once
// Tibo99's end-of-game comment: a row of smileys for every game up to 59 points (up to 60 in the
// ranges up to 10, where no text is ever given), the band texts of Kommentare from 60 points on,
// and no Plus hint. Every timed quiz of Tibo99 calls it once at time-out.
#include "common/rules/game_state.h"

namespace PrimaryKommentar {
// The largest number range that gets only smileys.
inline constexpr int kSmileyRangeLimit = 10;
inline const QString kLargerRange = QStringLiteral("Der Zahlenraum ist größer als 10!");

// Reads Zahlenraum, Punkte, Vorname and Kommentare (entries 8 to 17); writes only Kommentar,
// and leaves it as it was for a score that no band covers in the small ranges.
void Kommentar_bilden(GameState& s);
}
