#pragma once
// The teacher's deletions in one result list, as the deletion dialog offers them: the list's
// rows (the whole table in stored order), deleting one row, and deleting every row.
//
// Every answer says what the dialog's message line shows and, for a failure, the reason for a
// message box. Nothing is reported as deleted that was not deleted: deleting every row is one
// transaction in the result database, so it either empties the table or changes nothing.
#include "results/store/db_status.h"
#include "results/store/result_row.h"

#include <QString>

class ListDeletion {
public:
    explicit ListDeletion(QString table) : table_(std::move(table)) {}

    const QString& table() const { return table_; }
    // Reads the table anew. A failure leaves no rows and is remembered: an empty list then
    // does not count as an empty table.
    DbStatus reload();
    const ResultList& rows() const { return rows_; }
    bool readFailed() const { return !lastRead_.ok(); }

    struct Outcome {
        QString line;     // the text of the message line; empty: the line stays as it is
        QString failure;  // a failure's reason for a message box; empty on success
    };
    // Deletes the row at `index` of rows() (the grid's current row; -1 for none), then reloads.
    Outcome deleteRow(int index);
    // Deletes every row of the table (the third click of "Alle Einträge löschen!"), then reloads.
    Outcome deleteAll();

    static QString nothingToDeleteText();   // one row asked for, the table is empty
    static QString alreadyEmptyText();      // all rows asked for, the table is empty
    static QString allDeletedText();        // every row deleted, the table is empty now

private:
    // No row to delete: the empty-table text, or the read failure when the list could not be read.
    Outcome nothingThere(const QString& emptyText);

    QString table_;
    ResultList rows_;
    DbStatus lastRead_;
};
