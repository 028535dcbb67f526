/*
 * Fills two list descriptions over the same row selection, the player's own rows ordered by Datum,
 * from whichever table is passed in. No query runs here, and fields not set keep the defaults of
 * ListViewSpec.
 */
#include "results/rules/auswert_views.h"

namespace {
ListRows playersRowsByDate(ListTable table)
{
    ListRows r;
    r.table = table;
    r.player = true;
    r.order = ListOrder::Datum;
    return r;
}
}

namespace AuswertViews {
ListViewSpec playerRowsOnOpening(ListTable table)
{
    ListViewSpec v;
    v.rows = playersRowsByDate(table);
    // {n} stands for the number of rows: 12 rows read "12 Eintragungen", while a single row has
    // its own text without a number.
    v.countText = QStringLiteral("{n} Eintragungen");
    v.countTextOne = QStringLiteral("Ich habe eine Eintragung gefunden");
    v.emptyText = QStringLiteral("Noch keine Eintragung!");
    return v;
}

ListViewSpec allMyRows(ListTable table)
{
    ListViewSpec v;
    v.hideDistribution = true;
    v.placeMark = 0;
    v.placeLabel = PlaceLabel::Empty;
    v.sixthHeading = QStringLiteral("Datum und Uhrzeit");
    v.grid = Visibility::Show;
    v.rows = playersRowsByDate(table);
    v.emptyText = QStringLiteral("Diesen Namen kann ich nicht finden!");
    v.sentence = QStringLiteral("Du hast schon {n} mal gespielt!");
    v.sentenceEmpty = QStringLiteral("Du hast dich hier noch nie eingetragen!");
    v.showSentenceAndPictures();
    return v;
}
}
