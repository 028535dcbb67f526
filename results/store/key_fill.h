#pragma once
// The keys (prefix_match.h) of rows that another tool wrote or renamed, filled in bounded time:
// one UPDATE computes every missing key through a function the program lends its connection
// for that statement (the sqlite3 tool and the triggers never need it), and the class tables are
// made anew once, not once per row. Many rows (a school's file written by another tool) are
// filled with the indexes on the key columns set aside and built again afterwards, and both
// class tables made whole by one INSERT ... SELECT ... GROUP BY each; a few rows have their
// groups made anew one by one.
//
// Everything runs inside the caller's write transaction: a fill that is cut off (a killed
// program, a failed statement) leaves the file as it was, and the next read fills again.
// While it runs, the person sees the wait cursor and, after a moment, a German window with a
// bar (busy_notice.h) that moves with the work: each step takes the share of the bar that it
// takes of the time (by its kind and the table's rows), and a long statement tells from inside
// how far it is (the rows keyed, or the engine's steps against those its rows need).
#include "results/store/wait_clock.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace KeyFill {
// The text of the progress window.
extern const char* const busyText;

// From this many rows without keys on, the key indexes are set aside during the fill and both
// class tables are made whole.
constexpr int manyRows = 1000;

// Gives every row of `table` that lacks a key its keys. `remake`: the statements that make the
// tables beside the rows anew once the keys are in, run in any case (without: the class tables,
// made whole after many rows or group by group after a few). Returns false with the engine's error.
bool fill(QSqlDatabase& db, const QString& table, const WaitBudget& waitUntil, QSqlError& error,
          const std::optional<QStringList>& remake = std::nullopt);

// The number of rows of `table` that lack a key (-1: the file could not be read, the reason in `error`).
qint64 rowsWithoutKeys(QSqlDatabase& db, const QString& table, const WaitBudget& waitUntil, QSqlError* error = nullptr);

// Tests: runs inside every fill once the keys are written, before the class tables are made.
void setInsideFillHook(std::function<void()> hook);
}
