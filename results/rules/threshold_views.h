#pragma once
// The evaluation screen's lists of rows that reached a threshold of N points (N = 30, 60, ...
// 270). "Über N" means at least N: the condition is Punkte > N - 1, and the grid captions name
// N - 1 ("über 29 Punkte") while the sentences name N.
//   - the player's own rows of every day: the buttons "30 Punkte" .. "270 Punkte" and the entries
//     of the menu "Meine Punkte", oldest first;
//   - the player's own rows of today: the entries of the menu "Heute", lowest points first;
//   - everyone's rows of every day: the entries of the menu "Alle", best first.
// The menu entries are shared with the green-list screen (pass ListTable::GreenList), which also
// shows the two list pictures wherever the evaluation screen shows only the sentence.
#include "results/rules/list_view_description.h"

namespace ThresholdViews {
// The nine thresholds, 30 to 270 in steps of 30.
constexpr int thresholdCount = 9;
constexpr int threshold(int index) { return 30 * (index + 1); }

// The buttons "N Punkte" (BtnPersönlichN): "Du hast schon n mal über N Punkte geschafft!".
ListViewSpec myRowsButton(int n);
// The entries "über N" of "Meine Punkte" (MnuMeineN): a grid caption, "Alle Punkte von ...".
ListViewSpec myRowsEntry(int n, ListTable table = ListTable::Current);
// The entry "Alle" of "Meine Punkte" (MnuMeineAlle): all the player's rows, counted in
// "n Eintragung(en)"; the screen then shows the points distribution and this list again.
ListViewSpec myRowsAllEntry(ListTable table = ListTable::Current);

// The entries "Über N" of "Heute" (MnuMeineAlleHeuteN); only N = 120 to 240 set the grid's
// caption and the sixth heading "Nur heute!".
ListViewSpec myTodayEntry(int n, ListTable table = ListTable::Current);
// "Meine heutigen Eintragungen:" (MnuMeineHeuteAlles).
ListViewSpec myTodayAllEntry(ListTable table = ListTable::Current);

// The entries "Über N" of "Alle" (MnuAlleN, N up to 240) and "Superliga" (MnuSuperLiga, N = 270,
// which keeps the grid's caption and sixth heading).
ListViewSpec everyonesEntry(int n, ListTable table = ListTable::Current);
}
