#pragma once
// Following a game along the program's road: which screens are on view, and the rows a game left
// in the result database.
#include "common/screens/screen.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"

#include <QApplication>
#include <QStringList>

// The program's screens that are visible, sorted by name.
inline QStringList visibleScreens()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* screen = dynamic_cast<Screen*>(w); screen && screen->isVisible()) names << screen->registryName();
    names.sort();
    return names;
}

// The rows of a table of the result database.
inline int rows(const QString& table) { return resultDatabase().countPlayerRows(table, {}, {}).value; }

// The newest row of a table as "Vorname|Name|Klasse|Punkte|Datum".
inline QString lastRow(const QString& table)
{
    return scalar(ResultDatabase::filePath(),
                  QStringLiteral("SELECT Vorname || '|' || Name || '|' || Klasse || '|' || Punkte || '|' || Datum FROM %1 "
                                 "ORDER BY ID DESC")
                      .arg(table))
        .toString();
}
