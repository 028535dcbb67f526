#pragma once
// The evaluation screen of the list benchmarks: opened in view mode for one player of the school
// file (Jürgen Müller, 7b) on the mode table "nopp", and its buttons and menu entries run as a
// click runs them.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/screen_tables.h"
#include "results/screens/auswert.h"

#include <QAction>
#include <QPushButton>
#include <functional>

namespace EvaluationScreen {
inline Auswert* open()
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Jürgen");
    s.Familienname = QStringLiteral("Müller");
    s.Klasse = QStringLiteral("7b");
    s.Liste = QStringLiteral("nopp");
    s.Farbe = QStringLiteral("&H80FFFF");
    s.SoundBefehl = QStringLiteral("stop");
    s.Farben[11] = QStringLiteral("16761087");
    s.Farben[21] = QStringLiteral("&HC0C0C0");
    if (!ScreenRegistry::has(QStringLiteral("Auswert"))) ScreenRegistry::useTable(morlaScreens());
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
    return dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
}

// A button or menu entry by its name, as a click runs it; empty when the screen has no such control.
inline std::function<void()> control(Auswert* a, const QString& name)
{
    if (auto* b = a->findChild<QPushButton*>(name)) return [b] { b->click(); };
    if (QAction* e = a->entry(name)) return [e] { e->trigger(); };
    return {};
}
}
