#pragma once
// The beginners' screens as their openers leave the shared state: the start screen's mode
// Pimsel, the operation chooser's Pimsel button (Uebungsart 0 or 1), the number-range chooser's
// signed Pimsel button (0 or 1), and Tibo99's modes Pimsel and Tassolino. Tibo99's two screens
// are registered under their names for the length of a test (Tibo99's Pimsel1 in place of
// Morla99's).
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/screens/screen_tables.h"
#include "primary_edition/rules/primary_pimsel.h"
#include "primary_edition/screens/primary_pimsel_layout.h"
#include "quiz/rules/beginners_quiz.h"
#include "quiz/screens/beginners_screen.h"
#include "tests/support/nopp_game.h"

struct BeginnersOpener {
    QString name;    // how the tests call it
    QString screen;  // the screen it opens
    bool tibo = false;
};

inline const QList<BeginnersOpener>& beginnersOpeners()
{
    static const QList<BeginnersOpener> all{
        {QStringLiteral("mode Pimsel"), QStringLiteral("frmPimsel")},
        {QStringLiteral("operation chooser, Uebungsart 0"), QStringLiteral("frmPimsel")},
        {QStringLiteral("operation chooser, Uebungsart 1"), QStringLiteral("Pimsel1")},
        {QStringLiteral("range chooser, Uebungsart 0"), QStringLiteral("PimselMinus")},
        {QStringLiteral("range chooser, Uebungsart 1"), QStringLiteral("PimselMinus1")},
        {QStringLiteral("Tibo99 mode Pimsel"), QStringLiteral("Pimsel"), true},
        {QStringLiteral("Tibo99 mode Tassolino"), QStringLiteral("Pimsel1"), true},
    };
    return all;
}

inline const BeginnersOpener& beginnersOpener(const QString& name)
{
    for (const auto& o : beginnersOpeners())
        if (o.name == name) return o;
    qFatal("no opener %s", qPrintable(name));
    return beginnersOpeners().front();
}

// The state the opener leaves for a player (Spieldauer as the opener has scaled it).
inline void setBeginnersGame(const BeginnersOpener& o, const QString& vorname = QStringLiteral("Lea"),
                             const QString& familienname = QStringLiteral("Wörle"), const QString& klasse = QStringLiteral("2b"))
{
    setPlayer(vorname, familienname, klasse);
    GameState& s = state();
    const QString names = vorname + u' ' + familienname;
    s.Rechenart = QStringLiteral("Plus");
    s.Zahlenraum = 10;
    s.PunkteProRechnung = 2;
    s.Farbe = s.Farben[1];
    s.Liste = QStringLiteral("pimsel");
    s.Titel = QStringLiteral("Pimsel: ") + names;
    s.Spieldauer = 120;
    s.Uebungsart = 0;
    if (o.name == "mode Pimsel") {
        s.Spielmodus = QStringLiteral("Pimsel");
    } else if (o.name.startsWith("operation chooser")) {
        s.Spielmodus = QStringLiteral("Üben");
        s.Uebungsart = o.screen == "Pimsel1" ? 1 : 0;
    } else if (o.name.startsWith("range chooser")) {
        s.Spielmodus = QStringLiteral("Üben");
        s.Uebungsart = o.screen == "PimselMinus1" ? 1 : 0;
        s.Farbe = s.Farben[13];
        s.Titel = QStringLiteral("Pimsel mit negativen Zahlen:  ") + names + QStringLiteral(" 120 Sekunden Zeit!");
    } else {
        s.Spielmodus = QString();
        s.Spieldauer = 180;
        s.Liste = o.screen == "Pimsel" ? QStringLiteral("vspimsel") : QStringLiteral("vstassolino");
        if (o.screen == "Pimsel1") s.Titel = QStringLiteral("Tassolino: ") + names;
    }
}

// The screen table of Tibo99 (true) or of Morla99 (false): both name a screen "Pimsel1".
inline void useTiboBeginnersScreens(bool tibo) { ScreenRegistry::useTable(tibo ? tiboScreens() : morlaScreens()); }
