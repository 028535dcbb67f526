#pragma once
// The lists of today: the day winner and the class day winner, each as every row of today or
// as one row per player, and every row of today. A winner list ends with the winner test: the
// first row's names compared exactly (case-sensitive, whole texts) with the shown player's
// labels; a win paints the screen orange for five seconds (the screen's TmrTagessieger).
//
// Shared with the green-list screen (pass ListTable::GreenList): all five lists, with winnerTest().
// The green list's menu winner lists are no list of places (the place mark becomes 0), and its
// "Tagessieger" counts a player once per class; its "Alle Eintragungen von heute" counts games.
// The screens' own steps differ too: the green list's "Tagessieger" leaves the focus where it is,
// and its highlight ends in the green-list colour instead of the mode's colour.
#include "results/rules/list_view_description.h"

namespace DayWinnerViews {
// "T A G E S S I E G E R" (BtnTagessieger): today's rows, best first; a list of places.
ListViewSpec dayWinnerRows(ListTable table);
// "Tagessieger" (F6): today's best per player (Vorname, Name, best as Punkte), best first; on
// the green list per player and class (Vorname, Name, Klasse, best as Punkte).
ListViewSpec dayWinnerPerPlayer(ListTable table = ListTable::Current);
// "Klassentagessieger" (BtnAlleKlasseHeute): today's rows of the class, best first; a list of places.
ListViewSpec classDayWinnerRows(ListTable table);
// "Klassentagessieger" (F5): today's best per player and class of the class, best first, under
// the caption "Wer ist der Tagessieger in der <klasse>?" (the shared Klasse).
ListViewSpec classDayWinnerPerPlayer(const QString& klasse, ListTable table = ListTable::Current);
// "Alle Eintragungen von heute" (F1): every row of today, oldest first, with the sentence
// "Heute haben sich schon n Spieler eingetragen!"; on the green list "Heute gibt es n
// Eintragungen!", and the points distribution stays as it is.
ListViewSpec todaysRows(ListTable table = ListTable::Current);

enum class WinnerKind { Day, ClassDay };
// What the winner test finds and writes.
struct WinnerTest {
    bool nobody = false;  // the first row has no first name (or there is no row): lblHeute "Niemand!"
    bool won = false;     // the first row is the shown player's
    std::optional<QString> placeLabel;  // LblNummer on a win
    std::optional<QString> countLabel;  // lblHeute ("Niemand!", or the win's text)
};
// firstVorname/firstName: the bound labels of the first row; lblVorname/lblName: the shown
// player; vorname/familienname: the shared names that a day win shows.
WinnerTest winnerTest(WinnerKind kind, const QString& firstVorname, const QString& firstName, const QString& lblVorname,
                      const QString& lblName, const QString& vorname, const QString& familienname);

// The orange of a day win as a colour text (colour number 33023: red 255, green 128, blue 0).
QString winnerHighlight();
// How long the highlight stays (TmrTagessieger).
constexpr int highlightMs = 5000;
}
