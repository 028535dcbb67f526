#pragma once
// The shared state the launcher leaves for a game of "Nopp" (the small times table), so the quiz
// screens can be tested and looked at without the start screen.
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"

inline void setStartScreenColours()
{
    auto& f = state().Farben;
    f[1] = QStringLiteral("&H80FFFF");
    f[3] = QStringLiteral("&H80FF80");
    f[4] = QStringLiteral("49152");
    f[6] = QStringLiteral("&H8080FF");
    f[9] = QStringLiteral("&H80C0FF");
    f[10] = QStringLiteral("&HC0C0FF");
    f[11] = QStringLiteral("16761087");
    f[12] = QStringLiteral("16744703");
    f[13] = QStringLiteral("&HC0E0FF");
    f[14] = QStringLiteral("&HFF8080");
    f[18] = QStringLiteral("&HFFC0C0");
    f[19] = QStringLiteral("16777152");
    f[20] = QStringLiteral("&HFFFF80");
    f[21] = QStringLiteral("&HC0C0C0");
}

// What every game finds: the start screen's colours and comments, the sound on, the first Plus
// threshold and the player's names.
inline void setPlayer(const QString& vorname, const QString& familienname, const QString& klasse)
{
    GameState& s = state();
    setStartScreenColours();
    loadKommentare();
    s.SoundBefehl = QStringLiteral("play");
    s.PunkteFuerPlus = 60;
    s.Vorname = vorname;
    s.Familienname = familienname;
    s.Klasse = klasse;
}

inline void setNoppGame(const QString& vorname = QStringLiteral("Anna"), const QString& familienname = QStringLiteral("Muster"),
                        const QString& klasse = QStringLiteral("3b"))
{
    setPlayer(vorname, familienname, klasse);
    GameState& s = state();
    s.Spielmodus = QStringLiteral("Nopp");
    s.Rechenart = QStringLiteral("Mal");
    s.Zahlenraum = 100;
    s.PunkteProRechnung = 1;
    s.Liste = QStringLiteral("nopp");
    s.Farbe = s.Farben[18];
    s.Spieldauer = 240;
    s.Titel = QStringLiteral("NOPP: Das kleine 1 X 1 ") + vorname + u' ' + familienname + QStringLiteral(" :  ");
}
