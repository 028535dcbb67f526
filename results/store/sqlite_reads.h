#pragma once
// The result database's reads through SQLite's own interface, on the connection Qt opened: every
// statement is prepared once and kept while the connection lives (a page of a long list runs the
// same text again with other keys bound), and each cell is read by its column's index and made a
// value once. Qt's query object prepared the text anew for every page and copied every cell
// through a cache of its own.
//
// A statement is reset as soon as its rows are read, so none holds a lock between calls. The
// values are the ones Qt's driver gives: whole numbers as qlonglong, other numbers as double,
// texts as QString, NULL as a null value.
#include "results/store/wait_clock.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <functional>
#include <list>

struct sqlite3;
struct sqlite3_stmt;

namespace SqliteReads {
// The value of a column of the current row.
QVariant value(sqlite3_stmt* statement, int column);
// SQLite's own connection under a connection Qt opened (nullptr: none open).
sqlite3* handleOf(const QSqlDatabase& db);
}

class SqliteStatements {
public:
    ~SqliteStatements() { clear(); }
    // Before the connection closes: SQLite closes no connection with statements still open.
    void clear();

    // Runs `sql` with `binds` on `db`'s connection and calls `row` for each row. While another
    // workstation holds the file before the first row, it tries again until `waitUntil`, as
    // SqlSteps::execute does. A failure gives the engine's code and text in `error`.
    bool run(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const WaitBudget& waitUntil,
             const std::function<void(sqlite3_stmt*)>& row, QSqlError& error);

    // How many rows `sql` gave when it last ran (0: not kept), so that a list read again takes
    // its room at once instead of growing into it.
    int rowsLastTime(const QString& sql) const;

    static constexpr int kept = 24;  // statements kept, the latest used first

private:
    struct Kept {
        QString sql;
        sqlite3_stmt* statement;
        int rows = 0;
    };
    sqlite3_stmt* prepared(sqlite3* handle, const QString& sql, int& code);

    sqlite3* handle_ = nullptr;  // the connection the kept statements belong to
    std::list<Kept> statements_;
};
