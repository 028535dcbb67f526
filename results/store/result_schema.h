#pragma once
// The shape of every result table and the SQL pieces that depend on it. Only the result
// database uses this; screens never write SQL.
//
// Beside each catalogue table the file holds, all in plain SQL that the sqlite3 tool can read
// and keeps up by itself:
// - case-free key columns VornameKey, NameKey, KlasseKey for the prefix match (prefix_match.h);
// - indexes for the list queries;
// - the table "<table>_je_spieler": one row per player (pair of Vorname and Name) with the best
//   score, the sum and number of the scores, the lowest and highest ID and the latest date,
//   kept by triggers on every insert, deletion and change of a row, each changing only the row's
//   group (companion_triggers.h). The whole-table lists per
//   player read it instead of grouping 100,000 rows each time;
// - the table "<table>_je_klasse": the same per player and Klasse, with the class's key, so that
//   a class's lists per player read a row per player of the class instead of every row;
// - the table "<table>_klassenrang": one row per player and class key (upper and lower case of a
//   class are one class) with the class of the player's first row there, the best score, the
//   sum and number of the scores, so that a class's ranking reads its rows in order from an
//   index, without grouping;
// - the table "<table>_je_punkte": how many rows hold each score, so that the rows over (or
//   under) a score are counted from a few hundred numbers instead of half the table;
// - an index on the rows whose keys are missing (written by another tool, or renamed), so that
//   finding them before a read costs nothing while there are none.
#include <QList>
#include <QString>
#include <QStringList>

namespace ResultSchema {
// An SQL identifier in double quotes (a quote inside doubled). Table names come only from the
// edition's catalogue, but are quoted all the same: several hold umlauts.
QString quoted(const QString& identifier);

// The case-free key columns the program keeps beside Vorname, Name and Klasse.
extern const char* const vornameKey;
extern const char* const nameKey;
extern const char* const klasseKey;

// `Datum` ("dd.MM.yy HH:mm:ss") as a text that sorts chronologically: "yyyyMMdd HH:mm:ss",
// two-digit years 90-99 read as 19xx, all others as 20xx. Built-in SQL only, so the index on
// it stays usable from the sqlite3 tool. `column` is a fixed column expression of the program.
QString chronologicalKey(const QString& column = QStringLiteral("Datum"));

// The per-player table of a result table, its per-player-and-class table and its per-score table.
QString summaryTable(const QString& table);
QString classSummaryTable(const QString& table);
QString scoreCountTable(const QString& table);
QString classRankingTable(const QString& table);

// The condition "a key column is missing" that the index on such rows is made for.
QString missingKeyCondition();

// CREATE TABLE IF NOT EXISTS for one result table.
QString createTable(const QString& table);

// Everything else the program keeps beside a result table, by name: the summary table, the
// indexes and the triggers. Each statement is CREATE ... IF NOT EXISTS.
struct SchemaObject {
    QString name;
    QString sql;
};
QList<SchemaObject> companions(const QString& table);

// Fills the summary tables anew from the rows (when a companion was missing, they may be stale).
QStringList rebuildSummary(const QString& table);
// The per-player-and-class table and the class-ranking table anew from the rows.
QStringList rebuildClassTables(const QString& table);
// Empties every table beside the result table: before every row goes, so that the triggers of
// the deletion find no group to change.
QStringList clearCompanions(const QString& table);

// The triggers (companions) that keep the per-player-and-class table and the class-ranking table
// when a row changes (companion_triggers.h). Filling the keys of many rows goes without them:
// then the groups are made anew once each, of the per-player-and-class table by
// rebuildClassSummaryGroup (bound values: Vorname, Name, Klasse), of the class-ranking table
// per player by rebuildClassRankingOfPlayer (Vorname, Name), or both tables whole.
SchemaObject classChangeTrigger(const QString& table);
SchemaObject classRankingChangeTrigger(const QString& table);
QList<SchemaObject> keyFillTriggers(const QString& table);
QStringList rebuildClassSummaryGroup(const QString& table);
QStringList rebuildClassRankingOfPlayer(const QString& table);
}
