#pragma once
// Lists that compare the players of a table: the ranked list (one row per player with the best
// score, the first class and the average, best first), the class ranked list, every row of the
// player's class, the ranked list ordered by name, and the player's place.
// A player is a pair of first and family name; the grid shows the best as Punkte, the class as
// Klasse and the average (German decimal comma) in the Datum column.
//
// Shared with the green-list screen (pass ListTable::GreenList): rankedList, classRanking,
// classRows, placeFirstStep and placeList. Its two differences are parameters: its ranked list
// also shows the pictures and the sentence, and its class rows hide them instead of emptying
// the sentence.
#include "results/rules/list_view_description.h"

namespace RankingViews {
// "Die Rangliste" (btnRangliste), "Rangliste" (F3), "Geordnet nach der Bestleistung": a list of
// places. The grid gets the keyboard focus on the screen.
ListViewSpec rankedList(ListTable table);
// "Klassenrangliste" (F7, BtnKlassenrangliste): the ranked list of the rows whose class begins
// with lblKlasse (the class condition applies to the rows before grouping).
ListViewSpec classRanking(ListTable table);
// "Alle Spieler meiner Klasse" (BtnAlleKlasse): every row of the class, best first.
ListViewSpec classRows(ListTable table);
// "Alle Schüler nach Vornamen sortiert" (Ctrl+N): the ranked list ordered by Vorname followed
// directly by Name. The green-list screen shows the two list pictures with its sentence.
ListViewSpec rankedByName(ListTable table = ListTable::Current);

// "Mein Platz in der Rangliste" (BtnMeinRang), in two lists:
//   1. the player's rows, best first: the first row's Punkte is the player's best B;
//   2. every player whose best is at least B, best first (class of the last row, latest Datum);
//      their number N is the player's place.
ListViewSpec placeFirstStep(ListTable table);
ListViewSpec placeList(ListTable table, int best);
// The texts of a place: LblNummer "Die Nummer N:", lblBild2 "<Vorname> ist auf Platz N".
QString placeNumberText(int place);
QString placeSentence(const QString& vorname, int place);
// Places 1 to 3 get a drum roll ("trommel1.wav").
bool placeHasDrumRoll(int place);
QString drumRollSound();
}
