#pragma once
// The result row ("Eintragung") as the program stores and lists it.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>

// One finished game to store in a result table.
struct ResultEntry {
    QString vorname;
    QString name;    // the family name
    QString klasse;
    int punkte = 0;
    QDateTime startzeit;

    // The current game: the shared Vorname, Familienname, Klasse, Punkte and Startzeit.
    static ResultEntry fromState();
};

// `Datum` of a stored row: "dd.MM.yy HH:mm:ss" whatever the locale.
QString datumText(const QDateTime& moment);
// The day key that finds a day's rows by the beginning of `Datum`: "dd.MM.yy".
QString dayKey(const QDate& day);

// The six columns every list delivers by name, in the grid's order.
enum class ResultColumn { ID = 0, Vorname, Name, Klasse, Punkte, Datum };
constexpr int resultColumnCount = 6;
QString resultColumnName(ResultColumn column);

// One row of a list. A column the list does not deliver (the ID of a grouped list, for one)
// is a null value and shows empty. The `Datum` column of an average list holds a number.
struct ListRow {
    std::array<QVariant, resultColumnCount> cells;

    const QVariant& at(ResultColumn column) const { return cells[static_cast<int>(column)]; }
    QString text(ResultColumn column) const;  // as stored; empty for a column not delivered
    QString vorname() const { return text(ResultColumn::Vorname); }
    QString name() const { return text(ResultColumn::Name); }
    QString klasse() const { return text(ResultColumn::Klasse); }
    int punkte() const { return at(ResultColumn::Punkte).toInt(); }
};

// Moved in memory as bytes when a list grows (its values are Qt's relocatable QVariants).
Q_DECLARE_TYPEINFO(ListRow, Q_RELOCATABLE_TYPE);

// A list's rows in the order of its query; size() is the exact row count.
using ResultList = QList<ListRow>;
