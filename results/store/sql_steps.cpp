#include "results/store/sql_steps.h"

#include "results/store/sqlite_failure.h"

namespace SqlSteps {
bool execute(QSqlQuery& q, const QString& sql, const QVariantList& binds, const WaitBudget& waitUntil)
{
    auto mayTryAgain = [&] {
        if (!SqliteFailure::isBusy(q.lastError()) || waitUntil.hasExpired()) return false;
        q.finish();
        waitUntil.pause();
        return true;
    };
    q.setForwardOnly(true);
    while (!q.prepare(sql))  // preparing reads the schema, which a committing workstation holds
        if (!mayTryAgain()) return false;
    for (const QVariant& b : binds) q.addBindValue(b);
    while (!q.exec())
        if (!mayTryAgain()) return false;
    return true;
}

bool run(QSqlDatabase& db, const QString& sql, const WaitBudget& waitUntil, const QVariantList& binds, QSqlError* error)
{
    QSqlQuery q(db);
    const bool ok = execute(q, sql, binds, waitUntil);
    if (!ok && error) *error = q.lastError();
    return ok;
}

WriteTransaction::WriteTransaction(QSqlDatabase& db, const WaitBudget& waitUntil) : db_(db), waitUntil_(waitUntil)
{
    begun_ = run(db_, QStringLiteral("BEGIN IMMEDIATE"), waitUntil_, {}, &error_);
}

WriteTransaction::~WriteTransaction()
{
    if (begun_) run(db_, QStringLiteral("ROLLBACK"), waitUntil_);
}

bool WriteTransaction::commit()
{
    if (!run(db_, QStringLiteral("COMMIT"), waitUntil_, {}, &error_)) return false;
    begun_ = false;
    return true;
}

ReadTransaction::ReadTransaction(QSqlDatabase& db, const WaitBudget& waitUntil) : db_(db), waitUntil_(waitUntil)
{
    begun_ = run(db_, QStringLiteral("BEGIN"), waitUntil_);
    // A read that needs no schema takes the file's lock at once: SQLite then reads the schema,
    // where it has not yet, within this access and not in one of its own before it.
    if (begun_) run(db_, QStringLiteral("PRAGMA schema_version"), waitUntil_);
}

ReadTransaction::~ReadTransaction()
{
    if (begun_) run(db_, QStringLiteral("COMMIT"), waitUntil_);
}
}
