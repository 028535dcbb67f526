/*
 * Describes the lists of averages as ListViewSpec values and runs no query itself. Three of the
 * five lists start from averagesList, which sets the order by falling average and the shared
 * texts; today's list and the class list are filled field by field. The todaysBest functions serve
 * the highlight of the day's winner: one compares the names, the other two supply text and colour.
 */
#include "results/rules/average_views.h"

namespace {
const QString kMittelwertAllerPunkte = QStringLiteral("Mittelwert aller Punkte");
const QString kGehtNicht = QStringLiteral("geht nicht!");
const QString kWelcherPlatz = QStringLiteral("Weißt du, welchen Platz {Vorname} hat?");

ListViewSpec averagesList(ListTable table, Grouping grouping, const QString& caption)
{
    ListViewSpec v;
    v.rows.table = table;
    v.sixthHeading = kMittelwertAllerPunkte;
    v.placeMark = 1;
    v.hideDistribution = true;
    v.rows.grouping = grouping;
    v.rows.order = ListOrder::AverageDesc;
    v.sentence = kWelcherPlatz;  // its visibility stays
    v.emptyText = kGehtNicht;
    v.placeLabel = PlaceLabel::EmptyAndShow;
    v.gridCaption = caption;
    return v;
}
}

namespace AverageViews {
ListViewSpec byAverage(ListTable table)
{
    return averagesList(table, Grouping::BestAverage,
                        QStringLiteral("Die Liste der besten Kopfrechner, geordnet nach dem MITTELWERT aller ") +
                            (table == ListTable::GreenList ? QStringLiteral("Leistungen!") : QStringLiteral("Punkte!")));
}

ListViewSpec myAverage(const QString& vorname, ListTable table)
{
    // The settings below must follow this call, because averagesList has already written the
    // general heading that is replaced here. rows.player narrows the list to the player's rows;
    // vorname goes only into the caption.
    ListViewSpec v =
        averagesList(table, Grouping::BestAverage, QStringLiteral("Das beste Ergebnis und der Mittelwert aller Punkte von ") + vorname + u':');
    v.sixthHeading = QStringLiteral("Mittelwert meiner Punkte");
    v.rows.player = true;
    return v;
}

ListViewSpec averageOfAll(ListTable table)
{
    return averagesList(table, Grouping::AverageOfAll, QStringLiteral("Der MITTELWERT aller Leistungen!"));
}

ListViewSpec todaysAverages(ListTable table)
{
    // Not built on averagesList: place mark, place label, grid caption and sentence keep their
    // defaults, and the sentence label is hidden.
    ListViewSpec v;
    v.rows.table = table;
    v.sentenceLabel = Visibility::Hide;
    v.pictures = Visibility::Hide;
    v.hideDistribution = true;
    v.sixthHeading = kMittelwertAllerPunkte;
    v.rows.today = true;
    v.rows.grouping = Grouping::BestAverage;
    v.rows.order = ListOrder::AverageDesc;
    v.emptyText = QStringLiteral("niemand");
    return v;
}

// Both names must match. Four empty strings match too, so the answer means something only when the
// list has a first row.
bool todaysBestIs(const QString& firstVorname, const QString& firstName, const QString& lblVorname, const QString& lblName)
{
    return firstVorname == lblVorname && firstName == lblName;  // exact, upper and lower case counting
}

QString todaysBestText(ListTable table)
{
    return table == ListTable::GreenList ? QStringLiteral("Du hast heute den besten Mittelwert!!!") : QStringLiteral("Du bist Tagessieger!!");
}

// 65280 is 255 * 256: only the middle of the three colour bytes is set, which is green in either
// byte order.
QString todaysBestHighlight() { return QStringLiteral("65280"); }

ListViewSpec byClass(ListTable table)
{
    ListViewSpec v;
    v.placeMark = 0;
    v.sentence = table == ListTable::GreenList ? QStringLiteral("Die Bestleistung von jedem Spieler!")
                                               : QStringLiteral("Die Bestleistung von jedem Spieler (nach Klassen sortiert)");
    v.rows.table = table;
    v.sixthHeading = QStringLiteral("Mittelwert der Punkte");
    v.gridCaption = QStringLiteral("Die Bestleistung von jedem Spieler nach Klassen sortiert");
    v.rows.grouping = Grouping::Ranking;
    v.rows.order = ListOrder::Klasse;
    v.emptyText = kGehtNicht;
    return v;
}
}
