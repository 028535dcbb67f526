/*
 * Compares the tables, indexes and triggers found in an SQLite file with those the program
 * defines, and makes up the difference. `prepare` looks first under a read transaction and returns
 * early when `inPlace` finds nothing to do. Otherwise it opens a write transaction, takes a fresh
 * snapshot of the schema and passes it to `prepareTable` for each table. The checks and the repair
 * share the same helpers, so a condition added to one usually needs its counterpart in the other,
 * or the file is found unfinished at each opening.
 */
#include "results/store/schema_upgrade.h"

#include "results/store/key_fill.h"
#include "results/store/result_schema.h"
#include "results/store/sql_steps.h"

#include <QHash>
#include <QSqlQuery>
#include <optional>

using SqlSteps::execute;
using SqlSteps::run;

namespace SchemaUpgrade {
namespace {
using Objects = QHash<QString, QString>;  // name -> the text SQLite keeps

// An empty map means a readable file with no schema yet; only a failed query gives nullopt.
// Automatic indexes have a NULL `sql` and so map to an empty text.
std::optional<Objects> schemaObjects(QSqlDatabase& db, const WaitBudget& waitUntil, QSqlError& error)
{
    QSqlQuery q(db);
    if (!execute(q, QStringLiteral("SELECT name, sql FROM sqlite_master"), {}, waitUntil)) {
        error = q.lastError();
        return std::nullopt;
    }
    Objects objects;
    while (q.next()) objects.insert(q.value(0).toString(), q.value(1).toString());
    return objects;
}

// One key column stands for all three, because `prepareTable` adds them together in one
// transaction.
bool hasKeyColumns(QSqlDatabase& db, const QString& table, const WaitBudget& waitUntil)
{
    QSqlQuery q(db);
    execute(q, QStringLiteral("PRAGMA table_info(%1)").arg(ResultSchema::quoted(table)), {}, waitUntil);
    while (q.next())
        if (q.value(1).toString() == QLatin1String(ResultSchema::vornameKey)) return true;
    return false;
}

bool isTrigger(const ResultSchema::SchemaObject& o) { return o.sql.startsWith(QLatin1String("CREATE TRIGGER")); }

// Goes by name alone; a trigger present with a different text is left to `outdatedTriggers`.
bool companionMissing(const Objects& objects, const QString& table)
{
    for (const ResultSchema::SchemaObject& o : ResultSchema::companions(table))
        if (!objects.contains(o.name)) return true;
    return false;
}

// The triggers present under their names with another (older) text.
QList<ResultSchema::SchemaObject> outdatedTriggers(const Objects& objects, const QString& table)
{
    QList<ResultSchema::SchemaObject> out;
    // Both sides must be in SQLite's stored form, or a text written with IF NOT EXISTS would
    // differ each time. Absent triggers are skipped here, as there is nothing to drop.
    for (const ResultSchema::SchemaObject& o : ResultSchema::companions(table))
        if (isTrigger(o) && objects.contains(o.name) && objects.value(o.name) != storedText(o.sql)) out << o;
    return out;
}

bool needsWork(QSqlDatabase& db, const Objects& objects, const QStringList& tables, const WaitBudget& waitUntil)
{
    // The row check comes last, so it runs only on a table whose key columns and companions are in
    // order.
    for (const QString& t : tables)
        if (!objects.contains(t) || !hasKeyColumns(db, t, waitUntil) || companionMissing(objects, t) || !outdatedTriggers(objects, t).isEmpty() ||
            KeyFill::rowsWithoutKeys(db, t, waitUntil) != 0)
            return true;
    return false;
}

bool prepareTable(QSqlDatabase& db, const Objects& objects, const QString& t, const WaitBudget& waitUntil, QSqlError& error)
{
    const QString quoted = ResultSchema::quoted(t);
    QStringList statements;
    if (!objects.contains(t)) statements << ResultSchema::createTable(t);
    else if (!hasKeyColumns(db, t, waitUntil))
        for (const char* column : {ResultSchema::vornameKey, ResultSchema::nameKey, ResultSchema::klasseKey})
            statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(quoted, QLatin1String(column));
    // The drop must come first, since the old trigger still holds the name.
    for (const ResultSchema::SchemaObject& o : outdatedTriggers(objects, t))
        statements << QStringLiteral("DROP TRIGGER %1").arg(ResultSchema::quoted(o.name)) << o.sql;
    // `objects` predates the statements above, so a table created just now also counts as lacking
    // its indexes and triggers and takes the longer way below.
    const bool missing = companionMissing(objects, t);
    for (const QString& sql : statements)
        if (!run(db, sql, waitUntil, {}, &error)) return false;
    if (!missing) return KeyFill::fill(db, t, waitUntil, error);
    // A missing trigger may have let the tables beside the rows fall behind: all are made anew,
    // after the keys, so that the indexes on them are built once with the keys in.
    QStringList remake;
    for (const ResultSchema::SchemaObject& o : ResultSchema::companions(t)) remake << o.sql;
    return KeyFill::fill(db, t, waitUntil, error, remake << ResultSchema::rebuildSummary(t));
}
}

QString storedText(const QString& createStatement)
{
    QString text = createStatement;
    // "CREATE TRIGGER IF NOT EXISTS a" loses 14 characters from position 15 and becomes "CREATE
    // TRIGGER a". Other beginnings, such as CREATE UNIQUE INDEX, come back unchanged.
    for (const char* kind : {"CREATE TRIGGER ", "CREATE INDEX ", "CREATE TABLE "})
        if (text.startsWith(QLatin1String(kind) + QLatin1String("IF NOT EXISTS ")))
            return text.remove(qsizetype(qstrlen(kind)), qsizetype(qstrlen("IF NOT EXISTS ")));
    return text;
}

std::optional<bool> inPlace(QSqlDatabase& db, const QStringList& tables, const WaitBudget& waitUntil, QSqlError& error)
{
    const std::optional<Objects> objects = schemaObjects(db, waitUntil, error);
    if (!objects) return std::nullopt;
    return !needsWork(db, *objects, tables, waitUntil);
}

Outcome prepare(QSqlDatabase& db, const QStringList& tables, const WaitBudget& waitUntil, const std::function<bool()>& mayCommit)
{
    Outcome out;
    // Declared outside the block so that the result outlives the read transaction, which has to
    // end before the write transaction begins on the same connection.
    std::optional<bool> done;
    {
        // The look reads the file once, not once per statement (each a round trip on a share).
        const SqlSteps::ReadTransaction look(db, waitUntil);
        done = inPlace(db, tables, waitUntil, out.error);
    }
    if (!done) return out;
    // Set before any attempt to write, so a caller can tell a file that only refused the write
    // from one that cannot be read.
    out.readable = true;
    if (*done) {
        out.ok = true;
        return out;
    }
    SqlSteps::WriteTransaction tx(db, waitUntil);
    if (!tx.begun()) {
        out.error = tx.error();
        return out;
    }
    const std::optional<Objects> objects = schemaObjects(db, waitUntil, out.error);  // again: another workstation may have been first
    if (!objects) return out;
    // A failure in one table also undoes the tables done before it, as `tx` goes out of scope
    // uncommitted.
    for (const QString& t : tables)
        if (!prepareTable(db, *objects, t, waitUntil, out.error)) return out;
    // An empty `mayCommit` counts as consent. A refusal leaves `ok` false without setting an error
    // here.
    if (mayCommit && !mayCommit()) return out;  // rolled back
    if (!tx.commit()) {
        out.error = tx.error();
        return out;
    }
    out.ok = true;
    return out;
}
}
