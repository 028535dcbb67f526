/*
 * Builds a fresh ListViewSpec for each list that compares players; nothing here reads the database
 * or touches a control. Lists with one row per player take their rows from ranking(), while
 * classRows and placeFirstStep ask for ungrouped rows. A player's place needs two views in order,
 * because the best score found with placeFirstStep is the input of placeList. Fields a function
 * does not set keep what the view before it left on the screen.
 */
#include "results/rules/ranking_views.h"

namespace {
const QString kGehtNicht = QStringLiteral("geht nicht!");
const QString kMittelwertDerPunkte = QStringLiteral("Mittelwert der Punkte");

// Sets the whole ListRows, so further conditions must be added after its result is assigned.
ListRows ranking(ListTable table, ListOrder order)
{
    ListRows r;
    r.table = table;
    r.grouping = Grouping::Ranking;
    r.order = order;
    return r;
}
}

namespace RankingViews {
ListViewSpec rankedList(ListTable table)
{
    ListViewSpec v;
    v.placeMark = 1;
    v.hideDistribution = true;
    v.sixthHeading = QStringLiteral("Mittelwert aller Punkte");
    v.rows = ranking(table, ListOrder::PunkteDesc);
    v.sentence = QStringLiteral("Weißt du, welchen Platz {Vorname} hat?");
    if (table == ListTable::GreenList) {  // the green-list screen shows the question with its pictures
        v.sentenceLabel = Visibility::Show;
        v.pictures = Visibility::Show;
    }
    v.emptyText = kGehtNicht;
    v.placeLabel = PlaceLabel::EmptyAndShow;
    v.gridCaption = QStringLiteral("Die Liste der besten Kopfrechner");
    return v;
}

ListViewSpec classRanking(ListTable table)
{
    ListViewSpec v;
    v.sentenceLabel = Visibility::Hide;
    v.pictures = Visibility::Hide;
    v.placeLabel = PlaceLabel::Empty;
    v.placeMark = 1;
    v.grid = Visibility::Show;
    v.sixthHeading = kMittelwertDerPunkte;
    v.gridCaption = QStringLiteral("Alle Schüler meiner Klasse");
    v.rows = ranking(table, ListOrder::PunkteDesc);
    // Must follow the assignment above, which replaces all of v.rows and would reset this flag to
    // false.
    v.rows.ofClass = true;
    v.emptyText = kGehtNicht;
    return v;
}

ListViewSpec classRows(ListTable table)
{
    ListViewSpec v;
    if (table == ListTable::GreenList) {  // the green-list screen hides the pictures instead
        v.sentenceLabel = Visibility::Hide;
        v.pictures = Visibility::Hide;
    } else {
        v.sentence = QString();  // emptied, its visibility stays
    }
    v.placeMark = 1;
    v.grid = Visibility::Show;
    v.sixthHeading = QStringLiteral("Datum und Uhrzeit");
    // Filled directly, not through ranking(), so grouping stays None and a player appears once for
    // each stored row.
    v.rows.table = table;
    v.rows.ofClass = true;
    v.rows.order = ListOrder::PunkteDesc;
    v.emptyText = kGehtNicht;
    return v;
}

ListViewSpec rankedByName(ListTable table)
{
    ListViewSpec v;
    v.sixthHeading = kMittelwertDerPunkte;
    v.gridCaption = QStringLiteral("Alle Spieler nach Vornamen sortiert:");
    v.sentence = QStringLiteral("Die Bestleistung von jedem Spieler!");
    v.rows = ranking(table, ListOrder::VornameName);
    if (table == ListTable::GreenList) {
        v.showSentenceAndPictures();
    } else {
        v.sentenceLabel = Visibility::Show;
        v.loadPictures = true;  // the picture boxes stay as they are
    }
    v.emptyText = kGehtNicht;
    return v;
}

ListViewSpec placeFirstStep(ListTable table)
{
    ListViewSpec v;
    v.placeMark = 1;
    v.sixthHeading = QStringLiteral("Zuletzt gespielt am:");
    // An empty text is not the same as an unset one: it clears the sentence label, where unset
    // would leave the old sentence standing.
    v.sentence = QString();
    v.rows.table = table;
    v.rows.player = true;
    // The caller takes the best score from the first row, so this order is part of the result.
    v.rows.order = ListOrder::PunkteDesc;
    v.counts = false;  // the screen says "geht nicht!" for a player without rows
    return v;
}

ListViewSpec placeList(ListTable table, int best)
{
    ListViewSpec v;
    v.rows.table = table;
    v.rows.grouping = Grouping::Place;
    // bestAbove is a strict limit, so best - 1 keeps players with exactly this score, the player
    // included. For bests of 120, 100, 85 and 85, a best of 85 asks for more than 84 and gives
    // four rows: both players with 85 are on place 4.
    v.rows.bestAbove = best - 1;
    v.rows.order = ListOrder::PunkteDesc;
    v.emptyText = kGehtNicht;
    // Replaces the default "{n}", so the count label names the player; the place itself is still
    // available as the row count.
    v.countText = QStringLiteral("{Vorname} {Familienname}, {Klasse}");
    return v;
}

QString placeNumberText(int place) { return QStringLiteral("Die Nummer ") + QString::number(place) + u':'; }

QString placeSentence(const QString& vorname, int place) { return vorname + QStringLiteral(" ist auf Platz ") + QString::number(place); }

bool placeHasDrumRoll(int place) { return place < 4; }

QString drumRollSound() { return QStringLiteral("trommel1.wav"); }
}
