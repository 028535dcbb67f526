#pragma once
// Tibo99's timed quizzes as its mode buttons and practice choosers leave the shared state, on
// Tibo99's screen table and edition (with its own comment routine), so frmRechnen and the fill-in
// screens can be played before the start screen's buttons are built. The start screen is a
// stand-in that records what it finds.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/screens/screen_registry.h"
#include "primary_edition/rules/primary_kommentar.h"
#include "primary_edition/rules/primary_start_values.h"
#include "programs/editions/screens/screen_tables.h"
#include "tests/support/stand_in_screens.h"

// Tibo99's edition (its comment routine set) and its screens.
inline void useTiboQuizzes()
{
    Edition e = tiboEdition();
    if (!e.buildComment) e.buildComment = [] { PrimaryKommentar::Kommentar_bilden(state()); };
    setEdition(e);
    ScreenRegistry::useTable(tiboScreens());
    ScreenRegistry::standIn(e.startScreen, [name = e.startScreen] { return new RecordingStandIn(name); });
    opened().clear();
}

// What every game of Tibo99 finds: the start screen's values and comments, and the names.
inline void setTiboPlayer(const QString& vorname, const QString& familienname, const QString& klasse)
{
    GameState& s = state();
    PrimaryStartValues::apply(s);
    loadKommentare();
    s.Vorname = vorname;
    s.Familienname = familienname;
    s.Klasse = klasse;
}

// One mode button of Tibo99's start screen: the values it writes and the screen it opens
// (the fill-in modes by Uebungsart 0, 1, 2).
struct TiboMode {
    QString spielmodus;  // "-" leaves it as it was
    QString rechenart;
    int zahlenraum = 0;
    int punkteProRechnung = 2;
    int spieldauer = 180;
    QString liste;
    int farben = 0;         // the entry of Farben
    QString titlePrefix;    // followed by the names (and the class, unless `withClass` is false)
    bool withClass = true;
    QString screen = QStringLiteral("frmRechnen");
};

inline const QList<TiboMode>& tiboModes()
{
    static const QList<TiboMode> all = {
        {"Sorn", "PlusMinus", 20, 2, 180, "vssorn", 13, "Sorn: "},
        {"Lork", "Minus", 10, 2, 180, "vslork", 9, "Lork: "},
        {"Tiboboy", "AlleVier", 20, 2, 180, "vstibo", 20, "Tiboboy: "},
        {"Pelma", "AlleVier", 30, 2, 240, "vspelma", 11, "Pelma: "},
        {"Fenk", "AlleVier", 50, 2, 240, "vsfenk", 19, "Fenk: "},
        {"Huppa98", "AlleVier", 100, 3, 240, "vshuppa", 6, "Huppa: "},
        {"Wendo", "Mal", 100, 2, 240, "vswendo", 18, "WENDO: Das kleine 1 X 1 ", false},
        {"Fimbo", "Minus", 10, 2, 180, "vsfimbo", 9, "Fimbo: ", true, "frmEinsetzen"},
        {"Rupp", "PlusMinus", 20, 2, 180, "vsrupp", 13, "Rupp: ", true, "frmEinsetzen"},
        {"Zeb", "AlleVier", 50, 2, 240, "vszeb", 19, "Zeb: ", true, "frmEinsetzen2"},
        {"Nobe", "AlleVier", 100, 3, 240, "vsnobe", 6, "Nobe: ", true, "frmEinsetzen3"},
    };
    return all;
}

inline const TiboMode& tiboMode(const QString& spielmodus)
{
    for (const TiboMode& m : tiboModes())
        if (m.spielmodus == spielmodus) return m;
    qFatal("no mode %s", qPrintable(spielmodus));
    return tiboModes().front();
}

// The state the mode's button leaves for the player.
inline void setTiboGame(const TiboMode& m, const QString& vorname = QStringLiteral("Lea"),
                        const QString& familienname = QStringLiteral("Wörle"), const QString& klasse = QStringLiteral("2b"))
{
    setTiboPlayer(vorname, familienname, klasse);
    GameState& s = state();
    s.Spielmodus = m.spielmodus;
    s.Rechenart = m.rechenart;
    s.Zahlenraum = static_cast<qint16>(m.zahlenraum);
    s.PunkteProRechnung = static_cast<qint16>(m.punkteProRechnung);
    s.Spieldauer = static_cast<qint16>(m.spieldauer);
    s.Liste = m.liste;
    s.Farbe = s.Farben[m.farben];
    s.Titel = m.titlePrefix + vorname + u' ' + familienname + (m.withClass ? u' ' + klasse : QStringLiteral(" :  "));
    s.Uebungsart = static_cast<qint16>(m.screen == "frmEinsetzen2" ? 1 : m.screen == "frmEinsetzen3" ? 2 : 0);
}

// A practice game as the choosers leave it: "Üben" or "Einsetzen", the operation, the range
// with its colour, list and title, the game's length and the screen chosen by Uebungsart.
inline void setTiboPractice(const QString& spielmodus, const QString& rechenart, int zahlenraum, const QString& titel,
                            int uebungsart, const QString& vorname = QStringLiteral("Lea"),
                            const QString& familienname = QStringLiteral("Wörle"))
{
    setTiboPlayer(vorname, familienname, QStringLiteral("2b"));
    GameState& s = state();
    s.Spielmodus = spielmodus;
    s.Rechenart = rechenart;
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.PunkteProRechnung = 2;
    s.Spieldauer = 120;
    const bool beginners = zahlenraum <= 10;
    s.Farbe = beginners ? QStringLiteral("&H80FFFF") : zahlenraum == 1000 ? QStringLiteral("&HFF8080") : QStringLiteral("&HFFC0C0");
    s.Liste = beginners ? QStringLiteral("vsanfänger") : QStringLiteral("vsfortgeschrittene");
    s.Titel = titel + vorname + u' ' + familienname;
    s.Uebungsart = static_cast<qint16>(uebungsart);
}
