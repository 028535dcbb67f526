#pragma once
// The lists of a whole result table, of every player and every day: the whole table with its
// number of rows ("ALLE SCHÜLER"), the table sorted by date, class or name, and the winners'
// board ("Die Winners"). The evaluation screen shows them over the mode's table, the green-list
// screen over the green list: both call these views with their ListTable.
#include "results/rules/list_view_description.h"

namespace WholeTableViews {
// "ALLE SCHÜLER" (BtnNormal): every row in the table's own order, the row count in lblHeute and
// "Es haben schon n Schüler gespielt!!" (n counts rows, one per game).
ListViewSpec everyone(ListTable table);

// "Nach Datum sortiert", "Nach Klassen sortiert", "Nach Vornamen sortiert": every row in that
// order. They count nothing and leave lblHeute; the class order also hides the pictures.
ListViewSpec sortedByDatum(ListTable table);
ListViewSpec sortedByKlasse(ListTable table);
ListViewSpec sortedByName(ListTable table);  // Vorname and Name joined without a separator

// "Die Winners" (Btn60Punkte): every row above 0 points, best first. The board's sound, the
// blackboard picture and its one-second timer are the screen's steps around it.
ListViewSpec winnersBoard(ListTable table);
QString winnersSound();       // "mstart2.wav"
QString blackboardPicture();  // "Tafel.wmf"
}
