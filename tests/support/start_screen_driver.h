#pragma once
// A game begins on the start screen: opened past its start-up timers, with a player's names
// typed into its boxes, ready for a mode button.
#include "common/screens/screen_registry.h"
#include "start_screen/screens/begruessung.h"
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

inline Begrüßung* openStartScreen(TestWorld& world, const QString& vorname, const QString& familienname,
                                  const QString& klasse)
{
    auto* start = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    if (!start || !QTest::qWaitForWindowExposed(start)) return nullptr;
    world.advance(2000);  // past the greeting and the settings read at start-up
    start->names->txtVorname->setText(vorname);
    start->names->txtFamilienname->setText(familienname);
    start->names->txtKlasse->setText(klasse);
    return start;
}

// Clicks a mode button and lets the launcher's timer hand over.
inline void launchMode(TestWorld& world, Begrüßung* start, const QString& button)
{
    QTest::mouseClick(start->findChild<QPushButton*>(button), Qt::LeftButton);
    world.advance(10);
}
