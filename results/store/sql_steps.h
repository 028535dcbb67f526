#pragma once
// The result database's way of running a statement on a file that other workstations share:
// waiting out a busy file within the call's wait, letting go of every statement at once, write
// transactions that take the write lock at their start, and reads gathered into one access.
#include "results/store/wait_clock.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace SqlSteps {
// Prepares a statement on `q`, binds its values in order and runs it. While another
// workstation holds the file, it tries again every few milliseconds until `waitUntil`: short
// random pauses give every waiting workstation a fair chance (SQLite's own busy handler backs
// off to 100 ms and lets a long waiter starve behind newcomers).
bool execute(QSqlQuery& q, const QString& sql, const QVariantList& binds, const WaitBudget& waitUntil);

// Runs a statement to its end and lets go of it at once, so no lock outlives the call.
bool run(QSqlDatabase& db, const QString& sql, const WaitBudget& waitUntil, const QVariantList& binds = {},
         QSqlError* error = nullptr);

// A transaction that takes the write lock at its start, so two workstations never meet
// halfway; rolled back unless committed.
class WriteTransaction {
public:
    WriteTransaction(QSqlDatabase& db, const WaitBudget& waitUntil);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    bool begun() const { return begun_; }
    bool commit();
    QSqlError& error() { return error_; }

private:
    QSqlDatabase& db_;
    WaitBudget waitUntil_;
    bool begun_ = false;
    QSqlError error_;
};

// A transaction that only reads, ended when it goes: its statements read the file in one access
// instead of one each (on a share: one opening of the file and one look for its journal, not one
// per statement).
class ReadTransaction {
public:
    ReadTransaction(QSqlDatabase& db, const WaitBudget& waitUntil);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    QSqlDatabase& db_;
    WaitBudget waitUntil_;
    bool begun_ = false;
};
}
