#pragma once
// Turns a ResultQuery into SQL: fixed text of the program, the quoted catalogue table, and every
// typed text, day key and threshold as a bound parameter. The table must already be checked.
#include "results/store/result_query.h"

#include <QString>
#include <QVariantList>

struct SqlStatement {
    QString text;
    QVariantList binds;
};

namespace ResultSql {
// Rows of the list, always the six grid columns in the grid's order (NULL where not delivered).
SqlStatement list(const ResultQuery& query);
// The same rows followed by the values of the list's order (keyColumnCount of them), which
// `after` / `before` of a later page take as the key of a row.
SqlStatement page(const ResultQuery& query);
int keyColumnCount(const ResultQuery& query);
// Whether the list's rows come in ascending ID alone (the key of a row is its ID).
bool ordersByIdAlone(const ResultQuery& query);
// One row, one column: the number of rows list() delivers.
SqlStatement count(const ResultQuery& query);
// One row: the lowest and the highest class key that the query's class text begins (NULL, NULL
// when none does); two index lookups.
SqlStatement classKeyBounds(const ResultQuery& query);
}
