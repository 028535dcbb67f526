/*
 * Describes lists that run over a result table without a player or day filter. The three sorted
 * lists start from one base and differ in the order handed to it, while the full list and the
 * winners' board are put together on their own. The caller names the table each time, so nothing
 * here depends on which screen is asking.
 */
#include "results/rules/whole_table_views.h"

namespace {
const QString kDatumUndUhrzeit = QStringLiteral("Datum und Uhrzeit");

ListViewSpec sorted(ListTable table, ListOrder order)
{
    ListViewSpec v;
    v.placeMark = 0;
    v.placeLabel = PlaceLabel::Empty;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows.table = table;
    v.rows.order = order;
    // Turns counting off for all three orders, which is why none of them sets a sentence with {n}.
    v.counts = false;
    return v;
}
}

namespace WholeTableViews {
ListViewSpec everyone(ListTable table)
{
    ListViewSpec v;
    v.sixthHeading = kDatumUndUhrzeit;
    v.placeMark = 0;  // the place label keeps its text
    v.grid = Visibility::Show;
    v.rows.table = table;
    v.emptyText = QStringLiteral("geht nicht!");
    v.emptyRowCount = EmptyRowCount::Zero;
    v.sentence = QStringLiteral("Es haben schon {n} Schüler gespielt!!");
    v.showSentenceAndPictures();
    return v;
}

ListViewSpec sortedByDatum(ListTable table) { return sorted(table, ListOrder::Datum); }

ListViewSpec sortedByKlasse(ListTable table)
{
    ListViewSpec v = sorted(table, ListOrder::Klasse);
    // Only the class order hides these; the base assigns neither field, so the date and name
    // orders leave them at their defaults.
    v.sentenceLabel = Visibility::Hide;
    v.pictures = Visibility::Hide;
    return v;
}

ListViewSpec sortedByName(ListTable table) { return sorted(table, ListOrder::VornameName); }

ListViewSpec winnersBoard(ListTable table)
{
    ListViewSpec v;
    v.hideDistribution = true;
    v.placeLabel = PlaceLabel::Empty;  // the place-list mark stays
    v.sixthHeading = kDatumUndUhrzeit;
    v.sentence = QStringLiteral("Schau, schau, die Winners!!!");  // its visibility stays
    v.rows.table = table;
    // The bound is strict: a row with 0 points is left out, one with 1 point is in.
    v.rows.punkteAbove = 0;
    v.rows.order = ListOrder::PunkteDesc;
    v.emptyText = QStringLiteral("geht nicht!");
    return v;
}

QString winnersSound() { return QStringLiteral("mstart2.wav"); }
QString blackboardPicture() { return QStringLiteral("Tafel.wmf"); }
}
