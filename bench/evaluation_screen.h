#pragma once
// The evaluation screen of the list benchmarks: opened in view mode for one player of the school
// file (Jürgen Müller, 7b) on the mode table "nopp", and its buttons and menu entries run as a
// click runs them.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/screens/auswert.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace EvaluationScreen {
// The shared names of the benchmarks' player, on the mode table `liste`.
inline void setPlayer(const QString& liste)
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Jürgen");
    s.Familienname = QStringLiteral("Müller");
    s.Klasse = QStringLiteral("7b");
    s.Liste = liste;
    s.Punkte = 0;
    s.MitNamen = 0;
    s.Farbe = QStringLiteral("&H80FFFF");
    s.SoundBefehl = QStringLiteral("stop");
    for (QString& colour : s.Farben) colour = QStringLiteral("&HC0C0C0");
    s.Farben[3] = QStringLiteral("8454016");  // the green lists' colours
    s.Farben[4] = QStringLiteral("49152");
    s.Farben[11] = QStringLiteral("16761087");
}

// A screen of the edition's table in view mode (Auswert, frmAlle).
inline Screen* openScreen(const QString& name, const ScreenTable& screens, const QString& liste)
{
    setPlayer(liste);
    if (!ScreenRegistry::has(name)) ScreenRegistry::useTable(screens);
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
    return ScreenRegistry::show(name);
}

inline Auswert* open() { return dynamic_cast<Auswert*>(openScreen(QStringLiteral("Auswert"), morlaScreens(), QStringLiteral("nopp"))); }

// A button or menu entry by its name, as a click runs it; empty when the screen has no such control.
inline std::function<void()> control(QWidget* screen, const QString& name)
{
    if (auto* b = screen->findChild<QPushButton*>(name)) return [b] { b->click(); };
    if (auto* e = screen->findChild<QAction*>(name)) return [e] { e->trigger(); };
    return {};
}

// The names of the screen's buttons ("Btn…", "btn…") and menu entries ("Mnu…"), in the order
// the screen holds them.
inline QStringList controlNames(QWidget* screen)
{
    QStringList out;
    for (auto* b : screen->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QStringLiteral("Btn"), Qt::CaseInsensitive)) out << b->objectName();
    for (auto* e : screen->findChildren<QAction*>())
        if (e->objectName().startsWith(QStringLiteral("Mnu")) && !e->menu()) out << e->objectName();
    out.removeDuplicates();
    return out;
}
}
