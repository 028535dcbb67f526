/*
 * Builds plain descriptions of the lists that two screens share; no database is touched here. Each
 * builder starts from a default ListViewSpec and sets the fields its list needs, so what it leaves
 * alone keeps the spec's own default. The row selection comes from rowsOf or playersOf and is then
 * narrowed by class, day, player or points. The view of a player's place needs two rounds: the
 * best score from myBestRows feeds playersFromBest, and the number of players found goes to
 * placeSentence and placeHasDrumRoll. The day winner follows the same pattern, with dayWinner
 * judging the first row of dayWinnerRows.
 */
#include "results/rules/button_views.h"

namespace {
const QString kDatumUndUhrzeit = QStringLiteral("Datum und Uhrzeit");
const QString kGehtNicht = QStringLiteral("geht nicht!");

// Filters and grouping keep their defaults here. Callers add them to v.rows afterwards, because
// assigning the result of this function replaces the whole selection.
ListRows rowsOf(ListTable table, ListOrder order)
{
    ListRows r;
    r.table = table;
    r.order = order;
    return r;
}

// Both ranked lists use this, so they group and order alike and differ only in the class filter.
ListRows playersOf(ListTable table)
{
    ListRows r = rowsOf(table, ListOrder::PunkteDesc);
    r.grouping = Grouping::Ranking;
    return r;
}
}

namespace AuswertViews {
ListViewSpec wholeTable(ListTable table)
{
    ListViewSpec v;
    v.sixthHeading = kDatumUndUhrzeit;
    v.placeMark = 0;
    v.grid = Visibility::Show;
    v.rows = rowsOf(table, ListOrder::None);
    v.emptyText = kGehtNicht;
    v.emptyRowCount = EmptyRowCount::Zero;
    // The {n} is left in the text as a placeholder, since no count is known while the spec is
    // built.
    v.sentence = QStringLiteral("Es haben schon {n} Schüler gespielt!!");
    v.sentenceLabel = v.pictures = Visibility::Show;
    v.loadPictures = true;
    return v;
}

ListViewSpec sortedBy(ListTable table, ListOrder order)
{
    ListViewSpec v;
    v.placeMark = 0;
    v.placeLabel = PlaceLabel::Empty;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = rowsOf(table, order);
    v.counts = false;
    // The other orders set neither field and so leave both at the spec's defaults.
    if (order == ListOrder::Klasse) v.sentenceLabel = v.pictures = Visibility::Hide;
    return v;
}

ListViewSpec winnersBoard(ListTable table)
{
    ListViewSpec v;
    v.hideDistribution = true;
    v.placeLabel = PlaceLabel::Empty;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = rowsOf(table, ListOrder::PunkteDesc);
    v.rows.punkteAbove = 0;
    v.emptyText = kGehtNicht;
    v.sentence = QStringLiteral("Schau, schau, die Winners!!!");
    return v;
}

ListViewSpec rankedList(ListTable table)
{
    ListViewSpec v;
    v.placeMark = 1;
    v.hideDistribution = true;
    v.sixthHeading = QStringLiteral("Mittelwert aller Punkte");
    v.rows = playersOf(table);
    v.sentence = QStringLiteral("Weißt du, welchen Platz {Vorname} hat?");
    v.emptyText = kGehtNicht;
    v.placeLabel = PlaceLabel::EmptyAndShow;
    v.gridCaption = QStringLiteral("Die Liste der besten Kopfrechner");
    return v;
}

ListViewSpec classRankedList(ListTable table)
{
    ListViewSpec v;
    v.sentenceLabel = v.pictures = Visibility::Hide;
    v.placeLabel = PlaceLabel::Empty;
    v.placeMark = 1;
    v.grid = Visibility::Show;
    v.sixthHeading = QStringLiteral("Mittelwert der Punkte");
    v.gridCaption = QStringLiteral("Alle Schüler meiner Klasse");
    v.rows = playersOf(table);
    // Has to follow the assignment of v.rows, which would reset the flag.
    v.rows.ofClass = true;
    v.emptyText = kGehtNicht;
    return v;
}

ListViewSpec classRows(ListTable table)
{
    ListViewSpec v;
    v.sentence = QString();
    v.placeMark = 1;
    v.grid = Visibility::Show;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = rowsOf(table, ListOrder::PunkteDesc);
    v.rows.ofClass = true;
    v.emptyText = kGehtNicht;
    return v;
}

ListViewSpec myBestRows(ListTable table)
{
    ListViewSpec v;
    v.placeMark = 1;
    v.sixthHeading = QStringLiteral("Zuletzt gespielt am:");
    v.sentence = QString();
    v.rows = rowsOf(table, ListOrder::PunkteDesc);
    v.rows.player = true;
    v.counts = false;             // the row count and lblHeute stay; only an empty list says
    v.emptyText = kGehtNicht;     // this (the handler writes it and ends the view)
    return v;
}

ListViewSpec playersFromBest(ListTable table, int best)
{
    ListViewSpec v;
    v.rows = rowsOf(table, ListOrder::PunkteDesc);
    v.rows.grouping = Grouping::Place;
    // The bound is exclusive, so best - 1 keeps players who equal the best score, the player
    // included. With best = 50 the bound is 49: one player above and two at 50 give three rows, so
    // both of those at 50 are on place 3.
    v.rows.bestAbove = best - 1;
    v.countText = QStringLiteral("{Vorname} {Familienname}, {Klasse}");
    v.emptyText = kGehtNicht;
    return v;
}

QString placeSentence(const QString& vorname, int place) { return vorname + QStringLiteral(" ist auf Platz ") + QString::number(place); }

// Expects a place counted from 1; only the upper end is tested.
bool placeHasDrumRoll(int place) { return place < 4; }

// Sets no emptyText: the text for a list without a winner comes from nobodyText, after the
// dayWinner test.
ListViewSpec dayWinnerRows(ListTable table, bool ofClass)
{
    ListViewSpec v;
    v.placeMark = 1;
    v.hideDistribution = true;
    v.sentenceLabel = v.pictures = Visibility::Hide;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows = rowsOf(table, ListOrder::PunkteDesc);
    v.rows.today = true;
    v.rows.ofClass = ofClass;
    return v;
}

DayWinner dayWinner(const QString& firstVorname, const QString& firstName, const QString& lblVorname, const QString& lblName)
{
    // Must come before the comparison: with no first row and empty player labels, the names would
    // match and give Player.
    if (firstVorname.isEmpty()) return DayWinner::Nobody;
    return firstVorname == lblVorname && firstName == lblName ? DayWinner::Player : DayWinner::Other;
}

WinTexts dayWinTexts(bool ofClass, const QString& vorname, const QString& familienname)
{
    // A class win ignores both names and leaves nummer empty. A day win for "Anna" and "Berg"
    // gives "Tagessieger:" and "Anna Berg".
    if (ofClass) return {QString(), QStringLiteral("Du bist Klassentagessieger!!")};
    return {QStringLiteral("Tagessieger:"), vorname + u' ' + familienname};
}

QString nobodyText() { return QStringLiteral("Niemand!"); }

// The colour number as decimal text, with red in the lowest byte: 255 + 128 * 256 = 33023.
QString dayWinColour() { return QStringLiteral("33023"); }
}
