#include "results/store/keyset_pages.h"

#include "results/store/result_database.h"
#include "results/store/result_sql.h"

#include <algorithm>
#include <memory>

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
    if (const QVariantList* key = keyAt(offset + limit)) {
        q.before = *key;
        q.fromEnd = true;
        return read(q, offset);
    }
    if (offset >= total_) return ResultList();
    if (offset + limit >= total_) {  // the list's last rows
        q.fromEnd = true;
        q.limit = total_ - offset;
        return read(q, offset);
    }
    return seek(offset, limit);
}

DbResult<ResultList> KeysetPages::seek(int offset, int limit)
{
    ResultQuery q = query_;
    q.limit = limit;
    if (const std::optional<QVariant> id = countedIdBefore(offset)) {
        q.after = QVariantList{*id};
        return read(q, offset);
    }
    // The nearest rows read on either side: before `offset` (or the list's start) and after the
    // page (or the list's end). The page is read from the nearer one, stepping over the rows in
    // between on the order's index without reading them.
    const auto aboveIt = keys_.lower_bound(offset + limit);
    const auto belowIt = keys_.lower_bound(offset);
    const int below = belowIt == keys_.begin() ? -1 : std::prev(belowIt)->first;
    const int above = aboveIt == keys_.end() ? total_ : aboveIt->first;
    // A row read within the list's first or last page is no better a start than the list's end
    // itself, where no row stepped over has to be compared with its key.
    const int fromStart = below < limit ? -1 : below;
    const int fromEnd = above >= total_ - limit ? total_ : above;
    if (offset - 1 - below <= above - (offset + limit)) {
        if (fromStart >= 0) q.after = keys_.at(fromStart);
        q.offset = offset - 1 - fromStart;
    } else {
        q.fromEnd = true;
        if (fromEnd < total_) q.before = keys_.at(fromEnd);
        q.offset = fromEnd - (offset + limit);
    }
    return read(q, offset);
}

std::optional<QVariant> KeysetPages::countedIdBefore(int offset)
{
    if (!ResultSql::ordersByIdAlone(query_) || offset <= 0) return std::nullopt;
    if (keys_.empty() || keys_.rbegin()->first < total_ - 1) {  // the last row's ID: one step on the table
        ResultQuery last = query_;
        last.limit = 1;
        last.fromEnd = true;
        if (!read(last, total_ - 1)) return std::nullopt;
    }
    const auto aboveIt = keys_.lower_bound(offset);
    if (aboveIt == keys_.begin() || aboveIt == keys_.end()) return std::nullopt;
    const auto belowIt = std::prev(aboveIt);
    bool lowOk = false, highOk = false;
    const qint64 low = belowIt->second.value(0).toLongLong(&lowOk);
    const qint64 high = aboveIt->second.value(0).toLongLong(&highOk);
    // As many rows between the two as IDs between them: every ID in between is a row.
    if (!lowOk || !highOk || high - low != aboveIt->first - belowIt->first) return std::nullopt;
    return QVariant(low + (offset - 1 - belowIt->first));
}

DbResult<FirstPage> readFirstPage(const ResultQuery& query, int pageSize)
{
    FirstPage first;
    DbResult<ResultList> rows;
    std::shared_ptr<KeysetPages> pages;
    if (query.grouping == Grouping::None || query.grouping == Grouping::Place) {
        pages = std::make_shared<KeysetPages>(query);
        rows = pages->first(pageSize, &first.total);
    } else {
        rows = resultDatabase().list(query);
        first.total = int(rows.value.size());
    }
    if (!rows) return DbStatus(rows);
    if (pages && first.total > int(rows.value.size())) {
        pages->setTotal(first.total);
        first.pages = [pages](int offset, int limit) { return (*pages)(offset, limit); };
    }
    first.rows = std::move(rows.value);
    return first;
}
