/*
 * Fills the shared game state with the values a session begins with: Plus threshold, colours,
 * current list and sound command. farbe is the one source of the colours and apply copies them
 * over as text, whichever notation an entry uses.
 */
#include "start_screen/rules/start_defaults.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"

namespace StartDefaults {
QString farbe(int entry)
{
    // Entries 4, 11, 12 and 19 hold the colour as decimal digits, the others as "&H" text.
    switch (entry) {
    case 1: return QStringLiteral("&H80FFFF");
    case 3: return QStringLiteral("&H80FF80");
    case 4: return QStringLiteral("49152");
    case 6: return QStringLiteral("&H8080FF");
    case 9: return QStringLiteral("&H80C0FF");
    case 10: return QStringLiteral("&HC0C0FF");
    case 11: return QStringLiteral("16761087");
    case 12: return QStringLiteral("16744703");
    case 13: return QStringLiteral("&HC0E0FF");
    case 14: return QStringLiteral("&HFF8080");
    case 18: return QStringLiteral("&HFFC0C0");
    case 19: return QStringLiteral("16777152");
    case 20: return QStringLiteral("&HFFFF80");
    case 21: return QStringLiteral("&HC0C0C0");
    // The empty text marks an entry as unused, and apply relies on that.
    default: return {};
    }
}

void apply()
{
    GameState& s = state();
    s.PunkteFuerPlus = 60;
    // Unused entries such as 2 and 5 are skipped and keep what the table already held.
    for (int i = 1; i <= 21; ++i)
        if (!farbe(i).isEmpty()) s.Farben[i] = farbe(i);
    s.Liste = edition().greenList;
    s.SoundBefehl = QStringLiteral("play");
}
}
