#include "results/rules/threshold_views.h"

namespace {
const QString kDatumUndUhrzeit = QStringLiteral("Datum und Uhrzeit");

QString number(int n) { return QString::number(n); }

// The player's rows (of today) with at least `n` points.
ListRows myRows(std::optional<int> n, bool today, ListOrder order)
{
    ListRows r;
    r.player = true;
    r.today = today;
    if (n) r.punkteAbove = *n - 1;
    r.order = order;
    return r;
}

ListViewSpec myRowsEntryWith(std::optional<int> n)
{
    ListViewSpec v;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = myRows(n, false, ListOrder::Datum);
    v.emptyText = QStringLiteral("geht nicht!");
    v.sentenceLabel = Visibility::Show;
    v.loadPictures = true;  // the picture boxes stay as they are
    return v;
}

ListViewSpec myTodayWith(std::optional<int> n)
{
    ListViewSpec v;
    v.rows = myRows(n, true, ListOrder::PunkteAsc);
    v.emptyText = QStringLiteral("Nichts!");
    v.emptyRowCount = EmptyRowCount::Zero;
    v.sentenceLabel = Visibility::Show;
    v.loadPictures = true;
    return v;
}
}

namespace ThresholdViews {
ListViewSpec myRowsButton(int n)
{
    ListViewSpec v;
    v.placeMark = 0;
    v.placeLabel = PlaceLabel::Empty;
    v.grid = Visibility::Show;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = myRows(n, false, ListOrder::Datum);
    v.emptyText = QStringLiteral("Leider nichts!");
    v.sentence = QStringLiteral("Du hast schon {n} mal über ") + number(n) + QStringLiteral(" Punkte geschafft!");
    // The sentence of the 120-point button has no "!".
    v.sentenceEmpty = QStringLiteral("Es gibt keine Eintragung über ") + number(n) + QStringLiteral(" Punkte") +
                      (n == 120 ? QString() : QStringLiteral("!"));
    v.showSentenceAndPictures();
    return v;
}

ListViewSpec myRowsEntry(int n)
{
    ListViewSpec v = myRowsEntryWith(n);
    v.gridCaption = QStringLiteral("Meine persönlichen Leistungen über ") + number(n - 1) + QStringLiteral(" Punkte");
    v.sentence = QStringLiteral("Alle Punkte von {Vorname}") +
                 (n == 270 ? QStringLiteral(" in der Superliga!") : QStringLiteral(" über ") + number(n));
    return v;
}

ListViewSpec myRowsAllEntry()
{
    ListViewSpec v = myRowsEntryWith(std::nullopt);
    v.gridCaption = QStringLiteral("Meine persönlichen Leistungen:");
    v.countText = QStringLiteral("{n} Eintragungen");
    v.countTextOne = QStringLiteral("{n} Eintragung");
    v.sentence = QStringLiteral("Alle Punkte von {Vorname}");
    return v;
}

ListViewSpec myTodayEntry(int n)
{
    ListViewSpec v = myTodayWith(n);
    if (n >= 120 && n <= 240) {
        v.sixthHeading = QStringLiteral("Nur heute!");
        v.gridCaption = QStringLiteral("Meine heutigen Leistungen über ") + number(n - 1) + QStringLiteral(" Punkte");
    }
    v.sentence = QStringLiteral("Heute hat {Vorname} {n} mal über ") + number(n) + QStringLiteral(" Punkte geschafft!");
    return v;
}

ListViewSpec myTodayAllEntry()
{
    ListViewSpec v = myTodayWith(std::nullopt);
    v.sentence = QStringLiteral("Heute hat sich {Vorname} {n} mal eingetragen!");
    return v;
}

ListViewSpec everyonesEntry(int n)
{
    ListViewSpec v;
    if (n < 270) {
        v.sixthHeading = kDatumUndUhrzeit;
        v.gridCaption = QStringLiteral("Alle Leistungen über ") + number(n - 1) + QStringLiteral(" Punkte");
    }
    v.rows.punkteAbove = n - 1;
    v.rows.order = ListOrder::PunkteDesc;
    v.emptyText = QStringLiteral("geht nicht!");
    v.sentence = QStringLiteral("Alle Schüler mit mehr als ") + number(n) + QStringLiteral(" Punkten");
    v.sentenceLabel = Visibility::Show;
    v.loadPictures = true;
    return v;
}
}
