#pragma once
// The shape of every result table and the SQL pieces that depend on it. Only the result
// database uses this; screens never write SQL.
#include <QString>
#include <QStringList>

namespace ResultSchema {
// An SQL identifier in double quotes (a quote inside doubled). Table names come only from the
// edition's catalogue, but are quoted all the same: several hold umlauts.
QString quoted(const QString& identifier);

// The case-free key columns the program keeps beside Vorname, Name and Klasse (see prefix_match.h).
extern const char* const vornameKey;
extern const char* const nameKey;
extern const char* const klasseKey;

// `Datum` ("dd.MM.yy HH:mm:ss") as a text that sorts chronologically: "yyyyMMdd HH:mm:ss",
// two-digit years 90-99 read as 19xx, all others as 20xx. Built-in SQL only, so the index on
// it stays usable from the sqlite3 tool. `column` is a fixed column expression of the program.
QString chronologicalKey(const QString& column = QStringLiteral("Datum"));

// CREATE TABLE IF NOT EXISTS for one table.
QString createTable(const QString& table);
// The indexes the list queries use, and the trigger that clears the keys of a row whose names
// another tool changed (the program fills them again when it next opens the file).
QStringList createIndexesAndTrigger(const QString& table);
}
