#pragma once
// The lists of the evaluation screen Auswert as data (see list_view_description.h). The green-list
// screen shows the same lists over the green list: pass ListTable::GreenList.
#include "results/rules/list_view_description.h"

namespace AuswertViews {
// The opening list of view mode: all the player's rows, ordered by Datum, with the count texts
// "Noch keine Eintragung!", "Ich habe eine Eintragung gefunden" and n + " Eintragungen".
ListViewSpec playerRowsOnOpening(ListTable table = ListTable::Current);
// "Alle Eintragungen von mir" (BtnPersönlichAlle), also the end of the entry step: all the
// player's rows, ordered by Datum, with the sentence and the two list pictures.
ListViewSpec allMyRows(ListTable table = ListTable::Current);
}
