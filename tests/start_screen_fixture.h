#pragma once
// Helpers for the start-screen tests: the screen after its start-up timers with names typed,
// and green-list rows of a player in the test's database.
#include "common/screens/screen_registry.h"
#include "results/rules/result_database.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QtTest>

// The start screen with its files read (holiday date, folder and code) and the given names typed.
inline Begrüßung* startWithNames(TestWorld& world, const QString& vorname = {}, const QString& familienname = {})
{
    auto* s = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    if (!s) return nullptr;
    world.advance(1500);
    s->txtVorname->setText(vorname);
    s->txtFamilienname->setText(familienname);
    return s;
}

inline void addGreenRows(const QString& vorname, const QString& name, int rows)
{
    for (int i = 0; i < rows; ++i)
        QVERIFY(resultDatabase().append(QStringLiteral("sieger"), resultEntry(vorname, name, QStringLiteral("3a"), 80 + i)));
}
