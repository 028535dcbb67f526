#include "results/store/result_grid_model.h"

#include "common/rules/number_text.h"

#include <algorithm>

ResultGridModel::ResultGridModel(QObject* parent)
    : QAbstractTableModel(parent), sixthHeading_(resultColumnName(ResultColumn::Datum))
{
}

void ResultGridModel::setRows(ResultList rows)
{
    const int total = int(rows.size());
    setRows(std::move(rows), total, {});
}

void ResultGridModel::setRows(ResultList firstRows, int total, PageReader readPage)
{
    // A list given whole is one page; a list read in pages starts with its first page.
    const int perPage = readPage ? pageSize : std::max(1, int(firstRows.size()));
    if (firstRows.size() > perPage) firstRows.resize(perPage);  // the rest comes as the grid asks
    const int first = int(firstRows.size());
    const int count = readPage ? std::max(total, first) : first;
    // A list as long as the one before is a new list too: without the reset the grid keeps its
    // current first row and its place in the rows, and shows the new order from the middle.
    beginResetModel();
    pages_.clear();
    recent_.clear();
    readPage_ = std::move(readPage);
    rowsPerPage_ = perPage;
    rowCount_ = count;
    pages_.resize((rowCount_ + rowsPerPage_ - 1) / rowsPerPage_);
    if (first > 0) {
        store(0, std::move(firstRows));
        keepRecent(0);
    }
    endResetModel();
}

void ResultGridModel::store(int page, ResultList rows) const
{
    pages_[page].rows = std::move(rows);
    pages_[page].held = true;
}

void ResultGridModel::keepRecent(int page) const
{
    if (!readPage_) return;  // a list given whole cannot be read again
    if (!recent_.empty() && recent_.back() == page) return;
    std::erase(recent_, page);
    recent_.push_back(page);
    while (int(recent_.size()) > keptPages) {
        pages_[recent_.front()] = Page{};
        recent_.erase(recent_.begin());
    }
}

const ResultGridModel::Page& ResultGridModel::pageAt(int page) const
{
    if (!pages_[page].held && readPage_) {
        const int from = page * rowsPerPage_;
        DbResult<ResultList> rows = readPage_(from, std::min(rowsPerPage_, rowCount_ - from));
        store(page, rows ? std::move(rows.value) : ResultList());  // a page that cannot be read shows empty
    }
    keepRecent(page);
    return pages_[page];
}

ResultList ResultGridModel::rows() const
{
    ResultList out;
    for (int k = 0; k * rowsPerPage_ < rowCount_; ++k) out.append(pageAt(k).rows);
    out.resize(std::min<qsizetype>(out.size(), rowCount_));
    return out;
}

int ResultGridModel::heldRows() const
{
    int n = 0;
    for (const Page& p : pages_) n += int(p.rows.size());
    return n;
}

const ListRow* ResultGridModel::row(int index) const
{
    if (index < 0 || index >= rowCount_) return nullptr;
    const Page& p = pageAt(index / rowsPerPage_);
    const int i = index % rowsPerPage_;
    return i < p.rows.size() ? &p.rows[i] : nullptr;
}

void ResultGridModel::setSixthHeading(const QString& heading)
{
    if (heading == sixthHeading_) return;  // the header is painted again only for a new heading
    sixthHeading_ = heading;
    emit headerDataChanged(Qt::Horizontal, resultColumnCount - 1, resultColumnCount - 1);
}

QString ResultGridModel::cellText(const ListRow& row, ResultColumn column)
{
    const QVariant& v = row.at(column);
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return germanAverage(v.toDouble());  // an average in the Datum column
    return v.toString();
}

int ResultGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int ResultGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : resultColumnCount; }

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    const ListRow* r = index.isValid() ? row(index.row()) : nullptr;
    if (!r || index.column() >= resultColumnCount || role != Qt::DisplayRole) return {};
    return cellText(*r, static_cast<ResultColumn>(index.column()));
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= resultColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == resultColumnCount - 1) return sixthHeading_;
    return resultColumnName(static_cast<ResultColumn>(section));
}
