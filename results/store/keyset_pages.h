#pragma once
// The pages of one long list, read for the grid model (ResultGridModel::PageReader) by the keys
// of rows already read, never by counting rows from the start: the page after a row read starts
// right after that row's key on the index of the list's order, so every page costs the same
// however far down it lies.
//
//   auto pages = std::make_shared<KeysetPages>(query);
//   first = pages->first(ResultGridModel::pageSize, &count);  pages->setTotal(count);
//   model->setRows(first, count, [pages](int offset, int limit) { return (*pages)(offset, limit); });
//
// It keeps the keys of the first and last row of every page read (a few bytes a page, not the
// rows). A page is read after the row before it, or before the row after it, or as the list's last
// rows; a page far from every row read (the grid jumped there) is read in one statement from the
// nearest row read (or the list's start or end), which steps over the rows in between on the
// order's index (OFFSET) without reading them; the pages around it then follow by their keys.
// In a list by ID whose rows between two rows read have every ID in between (no row deleted
// there, as in a school's table mostly), the ID at a place is counted out, and the page is read
// after it without stepping over any row: a jump costs the same anywhere in a million rows.
#include "results/store/db_status.h"
#include "results/store/result_grid_model.h"
#include "results/store/result_query.h"
#include "results/store/result_row.h"

#include <map>
#include <optional>

class KeysetPages {
public:
    explicit KeysetPages(ResultQuery query);
    // The list's exact number of rows (from a count); until set, the first page's size.
    void setTotal(int total) { total_ = total; }

    // The first `limit` rows; with `total`, also the list's number of rows (read with them).
    DbResult<ResultList> first(int limit, int* total = nullptr);
    // `limit` rows from position `offset` on (0: the first row).
    DbResult<ResultList> operator()(int offset, int limit);

private:
    const QVariantList* keyAt(int position) const;
    // Reads `q`, whose first row is at `offset`, and keeps the keys of its first and last row.
    DbResult<ResultList> read(ResultQuery q, int offset, int* total = nullptr);
    // A page far from every row read: read from the nearest one, the rows in between skipped.
    DbResult<ResultList> seek(int offset, int limit);
    // The ID before the row at `offset` when the rows read around it leave no ID out (by ID alone).
    std::optional<QVariant> countedIdBefore(int offset);

    ResultQuery query_;
    int total_ = 0;
    std::map<int, QVariantList> keys_;  // position in the list -> the key of the row there
};

// What a list shows first: its first page, its exact number of rows and, for a long list, the
// reader of its other pages. A long list of rows is read a page at a time, so that a million rows
// show as fast as 100; only a full first page needs the count. A list of one row per player is
// read whole (its grouping is the work, and a count would do it twice), except the place list,
// whose rows each look up a latest date.
struct FirstPage {
    ResultList rows;
    int total = 0;
    ResultGridModel::PageReader pages;  // empty: the rows are the whole list
};
DbResult<FirstPage> readFirstPage(const ResultQuery& query, int pageSize);
