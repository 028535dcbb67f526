/*
 * Serves any page of a long list by continuing from the key of a row already read. read() notes
 * the keys of the first and last row of each block by position, and operator() looks for one that
 * touches the wanted page. If there is none, walkTowards reads blocks until one does.
 * readFirstPage starts the list, sets the total and hands out the page function.
 */
#include "results/rules/keyset_pages.h"

#include "results/rules/result_database.h"

#include <algorithm>
#include <memory>

// The stored query is a template without a position; each read works on a copy and sets its own
// start.
KeysetPages::KeysetPages(ResultQuery query) : query_(std::move(query))
{
    query_.offset = 0;
    query_.after.reset();
    query_.before.reset();
    query_.fromEnd = false;
}

const QVariantList* KeysetPages::keyAt(int position) const
{
    const auto it = keys_.find(position);
    return it == keys_.end() ? nullptr : &it->second;
}

DbResult<ResultList> KeysetPages::first(int limit, int* total)
{
    ResultQuery q = query_;
    q.limit = limit;
    return read(q, 0, total);
}

DbResult<ResultList> KeysetPages::read(ResultQuery q, int offset, int* total)
{
    DbResult<ResultPage> page = resultDatabase().page(q, total);
    if (!page) return DbStatus(page);
    const int n = int(page.value.rows.size());
    if (n > 0) {
        // The caller must pass the true position of the first row, since later pages build on
        // these keys. Ten rows at offset 20 give keys at 20 and 29 and a total of at least 30.
        keys_[offset] = std::move(page.value.firstKey);
        keys_[offset + n - 1] = std::move(page.value.lastKey);
    }
    total_ = std::max(total_, offset + n);
    return std::move(page.value.rows);
}

DbResult<ResultList> KeysetPages::operator()(int offset, int limit)
{
    if (limit <= 0 || offset < 0) return ResultList();
    ResultQuery q = query_;
    q.limit = limit;
    if (offset == 0) return read(q, 0);
    if (const QVariantList* key = keyAt(offset - 1)) {
        q.after = *key;
        return read(q, offset);
    }
    // With offset 40 and limit 20 this is the key at 60; fromEnd then takes the 20 rows just
    // before it, not the first 20 of the list.
    if (const QVariantList* key = keyAt(offset + limit)) {
        q.before = *key;
        q.fromEnd = true;
        return read(q, offset);
    }
    if (offset >= total_) return ResultList();
    if (offset + limit >= total_) {  // the list's last rows
        q.fromEnd = true;
        // Shortened so that the block begins at offset: of 95 rows, offset 80 needs the last 15. A
        // full 20 would begin at 75 and be noted under the wrong positions.
        q.limit = total_ - offset;
        return read(q, offset);
    }
    if (const DbStatus s = walkTowards(offset, limit); !s) return s;
    if (!keyAt(offset - 1) && !keyAt(offset + limit)) return ResultList();  // the list ended on the way
    // A touching key now exists, so this second call ends in one of the two key branches and does
    // not walk again.
    return (*this)(offset, limit);
}

DbStatus KeysetPages::walkTowards(int offset, int limit)
{
    // The nearest rows read on either side: before `offset` (or the list's start) and after the
    // page (or the list's end).
    const auto above = keys_.upper_bound(offset + limit);
    const auto belowIt = keys_.lower_bound(offset);
    const int below = belowIt == keys_.begin() ? -1 : std::prev(belowIt)->first;
    const int after = above == keys_.end() ? total_ : above->first;
    // Takes the shorter way. For offset 500, limit 50, a last key at 99 and 1000 rows, it is 400
    // rows forward against 450 back, so it goes forward.
    const bool forward = offset - 1 - below <= after - (offset + limit);
    int at = forward ? below : after;
    while (forward ? at < offset - 1 : at > offset + limit) {
        ResultQuery q = query_;
        // The last step is cut short so that a block ends exactly at offset - 1, or begins at
        // offset + limit, where operator() looks for the key.
        const int step = std::min(stepRows, forward ? offset - 1 - at : at - (offset + limit));
        q.limit = step;
        int first = at + 1;
        if (forward) {
            // Position -1 stands for the list's start and has no key; total_ plays that part at
            // the end. Any other position was found in keys_ or noted by the read before.
            if (at >= 0) q.after = *keyAt(at);
        } else {
            q.fromEnd = true;
            if (at < total_) q.before = *keyAt(at);
            first = at - step;
        }
        const DbResult<ResultList> rows = read(q, first);
        if (!rows) return rows;
        if (rows.value.size() < step) return DbStatus::success();  // the list is shorter than counted
        at = forward ? at + step : at - step;
    }
    return DbStatus::success();
}

DbResult<FirstPage> readFirstPage(const ResultQuery& query, int pageSize)
{
    FirstPage first;
    DbResult<ResultList> rows;
    std::shared_ptr<KeysetPages> pages;
    // Other groupings are read whole, so they get no page function.
    if (query.grouping == Grouping::None || query.grouping == Grouping::Place) {
        pages = std::make_shared<KeysetPages>(query);
        rows = pages->first(pageSize, &first.total);
    } else {
        rows = resultDatabase().list(query);
        first.total = int(rows.value.size());
    }
    if (!rows) return DbStatus(rows);
    if (pages && first.total > int(rows.value.size())) {
        // The first read raised the total only to its own row count. Without this, a list of 500
        // rows with a first page of 50 would count as ended at 50.
        pages->setTotal(first.total);
        // The copied shared pointer keeps the noted keys alive for as long as the page function
        // exists.
        first.pages = [pages](int offset, int limit) { return (*pages)(offset, limit); };
    }
    first.rows = std::move(rows.value);
    return first;
}
