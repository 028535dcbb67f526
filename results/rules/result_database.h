#pragma once
// The result database: the edition's SQLite file ("alle.mdb" / "vsalle.mdb") at Datenbankpfad.
// Every list, count, entry and deletion of the program goes through here; screens write no SQL.
//
// Each call opens the file when needed (creating it with every catalogue table when its folder
// exists and it does not), checks the table against the edition's catalogue, and answers with
// success or a German message that the screen shows. A call that fails has stored nothing.
//
// A list view of a screen, for example the player's rows in date order:
//     const auto rows = resultDatabase().list({state().Liste, ResultFilter::player(vorname, name),
//                                              Grouping::None, {}, ListOrder::Datum});
//     if (!rows) show rows.message; else grid model.setRows(rows.value)  (rows.value.size(): the row count)
// and a count: resultDatabase().countPlayerRows(edition().greenList, vorname, name, dayKey(Clock::today())).
//
// Sharing between workstations: rollback journal (never WAL), a busy timeout (a call waits for
// another workstation's transaction, trying again every few milliseconds), each append one short
// IMMEDIATE transaction, and no read statement is left open between calls (an open read would
// hold a shared lock that blocks every other workstation's append).
#include "results/rules/db_status.h"
#include "results/rules/result_query.h"
#include "results/rules/result_row.h"
#include "results/rules/result_sql.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// One page of a list: its rows, and the values of the list's order of its first and last row
// (the keys that the pages before and after it end before or start after).
struct ResultPage {
    ResultList rows;
    QVariantList firstKey, lastKey;
};

class ResultDatabase {
public:
    ResultDatabase();
    ~ResultDatabase();
    ResultDatabase(const ResultDatabase&) = delete;
    ResultDatabase& operator=(const ResultDatabase&) = delete;

    // The running edition's file: state().Datenbankpfad followed by edition().databaseFile.
    static QString filePath();
    // Datenbankpfad + file name: empty = the working folder; "\" and "/" both accepted; a missing
    // separator at the end added; a relative folder taken from the working folder.
    static QString filePath(const QString& datenbankpfad, const QString& fileName);

    // Opens the file now (every call below does this by itself). Refuses a missing folder and a
    // file that is not SQLite without writing to it.
    DbStatus open();
    void close();

    // Appends one result row (Datum as "dd.MM.yy HH:mm:ss") in one short transaction.
    DbStatus append(const QString& table, const ResultEntry& entry);

    // The player's rows: Vorname and Name begin with the typed texts (case-free, literal; an
    // empty text matches all); with a day key only the rows of that day. The league count of
    // the start screen and the evaluation screen.
    DbResult<int> countPlayerRows(const QString& table, const QString& vorname, const QString& name,
                                  const QString& dayKey = {});
    // The number of rows a list would show (for a grouped query: the number of players).
    DbResult<int> count(const ResultQuery& query);
    // The rows of a list, in the query's order; value.size() is the exact row count.
    DbResult<ResultList> list(const ResultQuery& query);
    // A page of a list (query.limit rows after query.after, before query.before, or from the end),
    // its rows in the list's order, with the keys of its first and last row. With `total`, also
    // the whole list's number of rows, read with the page (counted only when the page is full).
    DbResult<ResultPage> page(const ResultQuery& query, int* total = nullptr);

    // The teacher's deletions: one row by its ID (false value: no such row), or every row.
    DbResult<bool> deleteRow(const QString& table, qint64 id);
    DbStatus deleteAllRows(const QString& table);

    // How long a call waits for other workstations' transactions before it gives up (10 s).
    void setBusyTimeoutMs(int ms);
    // The Qt connection name (tests and tools that inspect the open file).
    QString connectionName() const { return connection_; }
    // Tests: runs inside every append's transaction, after the row was written and before the commit.
    void setInsideAppendHook(std::function<void()> hook) { insideAppend_ = std::move(hook); }
    // Benchmarks: sees the SQL of every list and count read (text and bound values).
    void setReadObserver(std::function<void(const QString&, const QVariantList&)> observer) { readObserver_ = std::move(observer); }

private:
    DbStatus ensureOpen();
    DbStatus openFile(const QString& path);
    DbStatus prepareSchema(bool& readable);
    DbStatus checkTable(const QString& table, bool forWriting) const;
    DbStatus ready(const QString& table, bool forWriting);  // table checked, file open
    QSqlDatabase connection() const;
    // Runs `read` after giving the rows of `table` that lack their keys their keys, in one
    // transaction with the look for such rows, so that the read sees every row.
    void readWithKeys(const QString& table, const std::function<void()>& read);
    bool readRows(const QString& sql, const QVariantList& binds, int keyColumns, ResultPage& page, QSqlError& error);
    DbResult<int> readCount(const SqlStatement& sql);

    QString connection_;
    QString openPath_;
    int busyTimeoutMs_ = 10000;
    QDeadlineTimer waitUntil_;  // the end of the current call's wait for other workstations
    std::function<void()> insideAppend_;
    std::function<void(const QString&, const QVariantList&)> readObserver_;
};

// The program's one result database (like state() and edition()).
ResultDatabase& resultDatabase();
