/*
 * Feeds a Qt table view with result rows, holding only those read so far and fetching the rest
 * when the view asks. Setting the rows installs the first ones, the expected total and a page
 * reader; fetchMore then appends pages until the rows held reach that total. The row count given
 * to the view is that of the rows held, so growth has to be announced as an insertion.
 */
#include "results/rules/result_grid_model.h"

#include "common/rules/number_text.h"

#include <algorithm>

ResultGridModel::ResultGridModel(QObject* parent)
    : QAbstractTableModel(parent), sixthHeading_(resultColumnName(ResultColumn::Datum))
{
}

void ResultGridModel::setRows(ResultList rows)
{
    // Taken before the call, because the order in which arguments are evaluated is not fixed and
    // the move may empty the list first.
    const int total = int(rows.size());
    setRows(std::move(rows), total, {});
}

void ResultGridModel::setRows(ResultList firstRows, int total, PageReader readPage)
{
    beginResetModel();
    rows_ = std::move(firstRows);
    total_ = std::max(total, int(rows_.size()));
    readPage_ = std::move(readPage);
    // Without a reader the total equals the rows held, so canFetchMore stays false and fetchMore
    // never calls an empty function.
    if (!readPage_) total_ = int(rows_.size());
    endResetModel();
}

bool ResultGridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && rows_.size() < total_; }

void ResultGridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    const int from = int(rows_.size());
    DbResult<ResultList> page = readPage_(from, std::min(pageSize, total_ - from));
    if (!page || page.value.isEmpty()) {
        // A failed read counts like an empty page; the lowered total stops further requests until
        // rows are set anew.
        total_ = from;  // nothing more to read: the list ends here
        return;
    }
    // Both ends are inclusive: 3 rows added to 10 are announced as 10 to 12.
    beginInsertRows({}, from, from + int(page.value.size()) - 1);
    rows_.append(std::move(page.value));
    endInsertRows();
}

// The pointer leads into rows_, so use it before the next setRows or fetchMore.
const ListRow* ResultGridModel::row(int index) const
{
    return index >= 0 && index < rows_.size() ? &rows_[index] : nullptr;
}

void ResultGridModel::setSixthHeading(const QString& heading)
{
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

int ResultGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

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
