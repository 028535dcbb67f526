#pragma once
// Helpers for the start-screen tests: the screen after its start-up timers with names typed
// (tests/support/start_screen_driver.h), and green-list rows of a player in the test's database.
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QtTest>

inline void addGreenRows(const QString& vorname, const QString& name, int rows)
{
    for (int i = 0; i < rows; ++i)
        QVERIFY(resultDatabase().append(QStringLiteral("sieger"), resultEntry(vorname, name, QStringLiteral("3a"), 80 + i)));
}
