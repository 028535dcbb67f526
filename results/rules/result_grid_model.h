#pragma once
// The rows behind a results grid (DBGrid1): six fixed columns by name, "ID", "Vorname", "Name",
// "Klasse", "Punkte" and "Datum", headed by those names; the heading of the sixth can be set
// ("Datum und Uhrzeit", "Mittelwert aller Punkte" ...). A column a list does not deliver stays
// empty. Averages show in German form with at most two decimals. The model holds the rows it
// was given; it keeps nothing of the database open.
#include "results/rules/result_row.h"

#include <QAbstractTableModel>

class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultGridModel(QObject* parent = nullptr);

    // Shows a list (the result of ResultDatabase::list); rowCount() is then its exact size.
    void setRows(ResultList rows);
    void clear() { setRows({}); }
    const ResultList& rows() const { return rows_; }
    // The row at a grid position, or nullptr outside the list.
    const ListRow* row(int index) const;

    void setSixthHeading(const QString& heading);
    QString sixthHeading() const { return sixthHeading_; }

    // The text a cell shows.
    static QString cellText(const ListRow& row, ResultColumn column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ResultList rows_;
    QString sixthHeading_;
};
