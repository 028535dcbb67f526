#pragma once
// The rows behind a results grid (DBGrid1): six fixed columns by name, "ID", "Vorname", "Name",
// "Klasse", "Punkte" and "Datum", headed by those names; the heading of the sixth can be set
// ("Datum und Uhrzeit", "Mittelwert aller Punkte" ...). A column a list does not deliver stays
// empty. Averages show in German form with at most two decimals. The model holds the rows it
// was given; it keeps nothing of the database open.
//
// A long list comes a page at a time: the model starts with the first rows and the list's exact
// number of rows, and every row of the list is a row of the model from the start, so the grid's
// scrollbar covers the whole list at once (dragged to its end, it shows the list's last rows);
// a page is read when the grid first shows one of its rows. It keeps only the pages the grid
// showed last (keptPages of them), so memory stays the same however far the grid scrolls; a page
// it let go is read again when the grid shows it.
#include "results/store/db_status.h"
#include "results/store/result_row.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultGridModel(QObject* parent = nullptr);

    // Shows a list (the result of ResultDatabase::list); rowCount() is then its exact size. Every
    // list given is a new one, whatever its length (another order of the same rows, or the same
    // list read again): the model resets, so the grid lets go of its current row, and setting the
    // first row current brings the grid to the list's top.
    void setRows(ResultList rows);
    void clear() { setRows({}); }
    // Reads `limit` rows of the list from row `offset` on.
    using PageReader = std::function<DbResult<ResultList>(int offset, int limit)>;
    // Shows a list of `total` rows, of which `firstRows` are the first; the others come through
    // `readPage` as the grid shows them. A page that cannot be read (or a list that became shorter
    // meanwhile) shows its rows empty.
    void setRows(ResultList firstRows, int total, PageReader readPage);
    int totalRows() const { return rowCount_; }
    static constexpr int pageSize = 200;
    static constexpr int keptPages = 8;
    // Every row of the list (pages let go are read again: for short lists).
    ResultList rows() const;
    // The row at a grid position, or nullptr outside the list.
    const ListRow* row(int index) const;
    // How many rows the model holds in memory now.
    int heldRows() const;
    void setSixthHeading(const QString& heading);
    QString sixthHeading() const { return sixthHeading_; }

    // The text a cell shows.
    static QString cellText(const ListRow& row, ResultColumn column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Page {
        ResultList rows;
        bool held = false;
    };
    const Page& pageAt(int page) const;  // read again when let go
    void keepRecent(int page) const;     // lets go of the page the grid used longest ago
    void store(int page, ResultList rows) const;

    mutable std::vector<Page> pages_;  // page k: the rows from k * pageSize on
    mutable std::vector<int> recent_;  // pages held, the latest used last
    int rowCount_ = 0;
    int rowsPerPage_ = pageSize;
    PageReader readPage_;
    QString sixthHeading_;
};
