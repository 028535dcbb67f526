/*
 * Picks the comment by testing the score from the lowest band up, after the small ranges have
 * returned early.
 */
#include "primary_edition/rules/primary_kommentar.h"

#include "common/rules/kommentar.h"

namespace PrimaryKommentar {
void Kommentar_bilden(GameState& s)
{
    const int punkte = s.Punkte;
    if (s.Zahlenraum <= kSmileyRangeLimit) {
        if (punkte >= 1 && punkte <= 60) s.Kommentar = smileyRow(punkte);
        return;
    }
    // Stays only for scores of 0 or less; the branches below overwrite it.
    s.Kommentar = kLargerRange;
    if (punkte <= 59) {
        if (punkte >= 1) s.Kommentar = smileyRow(punkte);
        return;
    }
    const int band = punkte / 10;  // 6 and above: no rounding question for positive scores
    // 60 gives band 6 and entry 8, 159 gives band 15 and entry 17.
    if (band <= 15) s.Kommentar = s.Kommentare[band + 2];
    else if (band <= 26) s.Kommentar = QStringLiteral("J");
    else s.Kommentar = s.Vorname + QStringLiteral(", du bist super! ") + QString::number(punkte) + QStringLiteral(" Punkte!!!!");
}
}
