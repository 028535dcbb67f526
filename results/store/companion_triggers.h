#pragma once
// The bodies of the triggers that keep the tables beside a result table (result_schema.h) in
// step with its rows, in plain SQL that the sqlite3 tool and older versions of the program run
// as well. Each group (a player; a player and class; a player and class key) is updated by what
// the row adds or takes away: its number, its sum, and the best score, first and last ID and
// latest date by comparison. Only when a row that held the group's best score, first or last ID
// or latest date goes is that value looked up again, in that one group's rows on its index.
//
// A change of a row's names or class makes the key-clearing trigger change the same row again
// from inside the statement, and SQLite fires the triggers of one row in no promised order. So
// the class tables are changed by difference only when neither the row's group nor its class key
// changed and the row still holds what the trigger was told; otherwise the row's old and new
// groups are made anew from their rows, whichever trigger runs last seeing the final rows.
#include <QString>

namespace CompanionTriggers {
// Per player (Vorname, Name): the per-player table.
QString playerInsert(const QString& table);
QString playerDelete(const QString& table);
QString playerUpdate(const QString& table);

// Per player and Klasse: the per-player-and-class table.
QString classInsert(const QString& table);
QString classDelete(const QString& table);
QString classUpdate(const QString& table);

// Per player and class key: the class-ranking table.
QString rankingInsert(const QString& table);
QString rankingDelete(const QString& table);
QString rankingUpdate(const QString& table);

// The rows of the per-player-and-class table and of the class-ranking table computed from the
// result table's rows that `where` selects ("WHERE ..." or empty for all), one per group.
QString classRowsFrom(const QString& table, const QString& where);
QString rankingRowsFrom(const QString& table, const QString& where);
}
