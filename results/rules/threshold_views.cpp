/*
 * Builds the list descriptions behind the threshold buttons and menu entries; nothing here reads a
 * table or touches a widget. Each public function fills a ListViewSpec and returns it by value for
 * a screen to show. The player's own lists take their row filter from myRows, and the menu entries
 * first pass through a shared base that sets the filter, the empty text and the visibility, after
 * which the public function adds its wording. Placeholders such as {n} and {Vorname} stay
 * literally in the texts, while the threshold itself is written in at once.
 */
#include "results/rules/threshold_views.h"

namespace {
const QString kDatumUndUhrzeit = QStringLiteral("Datum und Uhrzeit");

QString number(int n) { return QString::number(n); }

// The sentence shown with the list: on the green-list screen with both pictures, on the
// evaluation screen alone (its picture boxes stay as they are).
void showSentence(ListViewSpec& v, ListTable table)
{
    if (table == ListTable::GreenList) {
        v.showSentenceAndPictures();
        return;
    }
    v.sentenceLabel = Visibility::Show;
    // Only loading is requested; v.pictures is not assigned on this path.
    v.loadPictures = true;
}

// The player's rows (of today) with at least `n` points.
ListRows myRows(ListTable table, std::optional<int> n, bool today, ListOrder order)
{
    ListRows r;
    r.table = table;
    r.player = true;
    r.today = today;
    // The bound is strict, so "at least 30" is stored as above 29. With no n the field keeps its
    // default and every score of the player qualifies.
    if (n) r.punkteAbove = *n - 1;
    r.order = order;
    return r;
}

// Base of the "Meine Punkte" entries. It sets no sentence or caption, so each caller has to add
// its own.
ListViewSpec myRowsEntryWith(ListTable table, std::optional<int> n)
{
    ListViewSpec v;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = myRows(table, n, false, ListOrder::Datum);
    v.emptyText = QStringLiteral("geht nicht!");
    showSentence(v, table);
    return v;
}

// Base of the "Heute" entries. Unlike the every-day base it leaves the sixth heading alone, so a
// caller that wants one must set it.
ListViewSpec myTodayWith(ListTable table, std::optional<int> n)
{
    ListViewSpec v;
    v.rows = myRows(table, n, true, ListOrder::PunkteAsc);
    v.emptyText = QStringLiteral("Nichts!");
    v.emptyRowCount = EmptyRowCount::Zero;
    showSentence(v, table);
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
    v.rows = myRows(ListTable::Current, n, false, ListOrder::Datum);
    v.emptyText = QStringLiteral("Leider nichts!");
    // Two different numbers meet here: {n} remains a placeholder, number(n) is the threshold. For
    // n = 60 the text is "Du hast schon {n} mal über 60 Punkte geschafft!".
    v.sentence = QStringLiteral("Du hast schon {n} mal über ") + number(n) + QStringLiteral(" Punkte geschafft!");
    // The sentence of the 120-point button has no "!".
    v.sentenceEmpty = QStringLiteral("Es gibt keine Eintragung über ") + number(n) + QStringLiteral(" Punkte") +
                      (n == 120 ? QString() : QStringLiteral("!"));
    v.showSentenceAndPictures();
    return v;
}

ListViewSpec myRowsEntry(int n, ListTable table)
{
    ListViewSpec v = myRowsEntryWith(table, n);
    // For n = 90 the caption says "über 89 Punkte" and the sentence "über 90"; for 270 the caption
    // says 269 and the sentence names the Superliga instead of a number.
    v.gridCaption = QStringLiteral("Meine persönlichen Leistungen über ") + number(n - 1) + QStringLiteral(" Punkte");
    v.sentence = QStringLiteral("Alle Punkte von {Vorname}") +
                 (n == 270 ? QStringLiteral(" in der Superliga!") : QStringLiteral(" über ") + number(n));
    return v;
}

ListViewSpec myRowsAllEntry(ListTable table)
{
    ListViewSpec v = myRowsEntryWith(table, std::nullopt);
    v.gridCaption = QStringLiteral("Meine persönlichen Leistungen:");
    v.countText = QStringLiteral("{n} Eintragungen");
    v.countTextOne = QStringLiteral("{n} Eintragung");
    v.sentence = QStringLiteral("Alle Punkte von {Vorname}");
    return v;
}

ListViewSpec myTodayEntry(int n, ListTable table)
{
    ListViewSpec v = myTodayWith(table, n);
    // Both ends are included: 120 gives the caption "über 119 Punkte", while 90 and 270 skip the
    // block and keep the defaults.
    if (n >= 120 && n <= 240) {
        v.sixthHeading = QStringLiteral("Nur heute!");
        v.gridCaption = QStringLiteral("Meine heutigen Leistungen über ") + number(n - 1) + QStringLiteral(" Punkte");
    }
    v.sentence = QStringLiteral("Heute hat {Vorname} {n} mal über ") + number(n) + QStringLiteral(" Punkte geschafft!");
    return v;
}

ListViewSpec myTodayAllEntry(ListTable table)
{
    ListViewSpec v = myTodayWith(table, std::nullopt);
    v.sentence = QStringLiteral("Heute hat sich {Vorname} {n} mal eingetragen!");
    return v;
}

ListViewSpec everyonesEntry(int n, ListTable table)
{
    ListViewSpec v;
    // The rows are filled in directly because myRows would limit them to the player.
    v.rows.table = table;
    if (n < 270) {
        v.sixthHeading = kDatumUndUhrzeit;
        v.gridCaption = QStringLiteral("Alle Leistungen über ") + number(n - 1) + QStringLiteral(" Punkte");
    }
    v.rows.punkteAbove = n - 1;
    v.rows.order = ListOrder::PunkteDesc;
    v.emptyText = QStringLiteral("geht nicht!");
    v.sentence = QStringLiteral("Alle Schüler mit mehr als ") + number(n) + QStringLiteral(" Punkten");
    showSentence(v, table);
    return v;
}
}
