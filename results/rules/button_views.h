#pragma once
// The lists behind the list buttons that the evaluation screen and the green-list screen share:
// the whole table and its sorted forms, the winners' board, the ranked lists, the class rows, the
// player's place and the day winners. Each is data (see list_view_spec.h), written once; the
// evaluation screen passes ListTable::Current, the green-list screen ListTable::GreenList.
// Steps beyond the list (a sound, a timer, the blackboard picture, the winner highlight, the
// keyboard focus) stay with the screen's handler.
#include "results/rules/list_view_spec.h"

namespace AuswertViews {
// "ALLE SCHÜLER": every row in stored order, the number of games and "Es haben schon n Schüler gespielt!!".
ListViewSpec wholeTable(ListTable table);
// "Nach Datum sortiert", "Nach Klassen sortiert", "Nach Vornamen sortiert": every row in that
// order, no count; sorted by class also hides the sentence and the pictures.
ListViewSpec sortedBy(ListTable table, ListOrder order);
// "Die Winners": every row with more than 0 points, best first, "Schau, schau, die Winners!!!".
ListViewSpec winnersBoard(ListTable table);
// "Die Rangliste": one row per player (best, first class, average), best first.
ListViewSpec rankedList(ListTable table);
// "Klassenrangliste": the ranked list of the player's class (class as the screen's lblKlasse).
ListViewSpec classRankedList(ListTable table);
// "Alle Spieler meiner Klasse": every row of the player's class, best first.
ListViewSpec classRows(ListTable table);

// "Mein Platz in der Rangliste", in two lists: first the player's rows, best first, which give
// the player's best B (the first row); then the players whose best is at least B, best first:
// their number is the player's place. An empty first list ends the view.
ListViewSpec myBestRows(ListTable table);
ListViewSpec playersFromBest(ListTable table, int best);
// After the place N was found: the sentence "<Vorname> ist auf Platz N" and whether the drum
// roll "trommel1.wav" plays (places 1 to 3).
QString placeSentence(const QString& vorname, int place);
bool placeHasDrumRoll(int place);

// "T A G E S S I E G E R": today's rows, best first; "Klassentagessieger": today's rows of the
// player's class, best first. The winner test follows the list.
ListViewSpec dayWinnerRows(ListTable table, bool ofClass);

// The winner test on the first row of a day-winner list (as the bound labels show it), compared
// exactly, case-sensitive, with the player's labels.
enum class DayWinner { Nobody, Player, Other };
DayWinner dayWinner(const QString& firstVorname, const QString& firstName, const QString& lblVorname, const QString& lblName);
// The texts of a win: LblNummer and lblHeute.
struct WinTexts {
    QString nummer;
    QString heute;
};
WinTexts dayWinTexts(bool ofClass, const QString& vorname, const QString& familienname);
// lblHeute when the list has no winner (empty list or no first name).
QString nobodyText();
// The highlight of a day win: orange.
QString dayWinColour();
}
