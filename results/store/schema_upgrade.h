#pragma once
// Brings a result file to the shape the program keeps (result_schema.h) when it opens it: every
// catalogue table with its key columns, every table, index and trigger beside it, the trigger
// texts of this version in place of older ones, and the keys of rows another tool wrote. Writes
// nothing when everything is in place; otherwise all of it in one write transaction.
//
// Workstations with older versions of the program share the file. They add only what is missing
// by name and never replace a trigger, so the new trigger texts keep the old names: an older
// version finds every name present and adds nothing beside them. Where an older version fills
// keys, it puts its own texts of the two class triggers back; those are correct too (they make
// the row's groups anew from its rows, only slower), and the next opening by this version
// replaces them again.
#include "results/store/wait_clock.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <functional>
#include <optional>

namespace SchemaUpgrade {
struct Outcome {
    bool ok = false;
    bool readable = false;  // the file could at least be read (a read-only file still serves its lists)
    QSqlError error;
};

// Prepares `tables` of the open file on `db`, waiting for other workstations until `waitUntil`.
// `mayCommit`, asked right before the commit, may still call it off (everything is rolled back).
Outcome prepare(QSqlDatabase& db, const QStringList& tables, const WaitBudget& waitUntil,
                const std::function<bool()>& mayCommit = {});

// Whether everything is in place already, so that opening writes nothing; nothing when the file
// cannot be read (the reason in `error`). Only reads: a caller may make it part of a read of its own.
std::optional<bool> inPlace(QSqlDatabase& db, const QStringList& tables, const WaitBudget& waitUntil, QSqlError& error);

// The text SQLite keeps of a CREATE statement of the program ("IF NOT EXISTS" is not kept).
QString storedText(const QString& createStatement);
}
