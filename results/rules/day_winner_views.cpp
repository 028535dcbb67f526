/*
 * Describes the lists of today's games and judges the first row of a winner list. The four winner
 * lists start from winnerList, which fixes filter and order, and then differ in class filter,
 * grouping, place mark and headings. todaysRows builds its own spec, as it runs by date and shows
 * a sentence. Once a winner list has been read, the names of its first row go to winnerTest, which
 * only returns flags and texts; writing and painting are left to the caller.
 */
#include "results/rules/day_winner_views.h"

namespace {
const QString kDatumUndUhrzeit = QStringLiteral("Datum und Uhrzeit");

// Every winner list: the sentence and pictures hidden, the distribution hidden, today's rows
// best first; an empty result writes no text here (the winner test says "Niemand!").
ListViewSpec winnerList(ListTable table, bool ofClass, Grouping grouping)
{
    ListViewSpec v;
    v.hideDistribution = true;
    v.sentenceLabel = Visibility::Hide;
    v.pictures = Visibility::Hide;
    v.rows.table = table;
    v.rows.today = true;
    v.rows.ofClass = ofClass;
    v.rows.grouping = grouping;
    v.rows.order = ListOrder::PunkteDesc;
    return v;
}
}

namespace DayWinnerViews {
ListViewSpec dayWinnerRows(ListTable table)
{
    ListViewSpec v = winnerList(table, false, Grouping::None);
    v.placeMark = 1;
    v.sixthHeading = kDatumUndUhrzeit;
    return v;
}

ListViewSpec dayWinnerPerPlayer(ListTable table)
{
    // The current table returns early and keeps the spec's default place mark. A player who played
    // today in two classes is one row here, but two rows with BestPerClass below.
    if (table == ListTable::Current) return winnerList(table, false, Grouping::Best);
    ListViewSpec v = winnerList(table, false, Grouping::BestPerClass);
    v.placeMark = 0;
    return v;
}

ListViewSpec classDayWinnerRows(ListTable table)
{
    ListViewSpec v = winnerList(table, true, Grouping::None);
    v.placeMark = 1;
    v.sixthHeading = kDatumUndUhrzeit;
    return v;
}

// klasse only goes into the caption. The rows are filtered through the ofClass flag, which carries
// no class name, so the caller has to pass the class that the filter will use.
ListViewSpec classDayWinnerPerPlayer(const QString& klasse, ListTable table)
{
    ListViewSpec v = winnerList(table, true, Grouping::BestPerClass);
    if (table == ListTable::GreenList) v.placeMark = 0;
    v.sixthHeading = kDatumUndUhrzeit;
    v.gridCaption = QStringLiteral("Wer ist der Tagessieger in der ") + klasse + u'?';
    return v;
}

ListViewSpec todaysRows(ListTable table)
{
    ListViewSpec v;
    v.hideDistribution = table == ListTable::Current;
    v.placeMark = 0;
    v.placeLabel = PlaceLabel::Empty;
    v.grid = Visibility::Show;
    v.sixthHeading = kDatumUndUhrzeit;
    v.rows.table = table;
    v.rows.today = true;
    v.rows.order = ListOrder::Datum;
    v.emptyText = QStringLiteral("Nichts!");
    v.sentence = table == ListTable::GreenList ? QStringLiteral("Heute gibt es {n} Eintragungen!")
                                               : QStringLiteral("Heute haben sich schon {n} Spieler eingetragen!");
    v.sentenceEmpty = QStringLiteral("Heute ist noch nichts eingetragen!");
    v.showSentenceAndPictures();
    return v;
}

WinnerTest winnerTest(WinnerKind kind, const QString& firstVorname, const QString& firstName, const QString& lblVorname,
                      const QString& lblName, const QString& vorname, const QString& familienname)
{
    WinnerTest t;
    // Tested first, so that empty labels can't match an empty row and count as a win.
    if (firstVorname.isEmpty()) {
        t.nobody = true;
        t.countLabel = QStringLiteral("Niemand!");
        return t;
    }
    // Exact comparison: another case, or a name that only begins alike, is not the winner.
    if (firstVorname != lblVorname || firstName != lblName) return t;
    t.won = true;
    // A class win leaves placeLabel unset instead of setting an empty text, so the caller can tell
    // that there is nothing to write.
    if (kind == WinnerKind::Day) {
        t.placeLabel = QStringLiteral("Tagessieger:");
        t.countLabel = vorname + u' ' + familienname;
    } else {
        t.countLabel = QStringLiteral("Du bist Klassentagessieger!!");
    }
    return t;
}

QString winnerHighlight() { return QStringLiteral("33023"); }
}
