#pragma once
// The green list ("grüne Liste") as the green-list screen frmAlle uses it: how the screen opens,
// and the one place where a row is appended to the green list. The Plus and league computations
// are in plus_league.h; the lists are the evaluation screen's (auswert_views.h and the shared whole_table_views.h, ranking_views.h, day_winner_views.h).
#include "results/store/db_status.h"
#include "results/store/result_row.h"

#include <QString>

class ResultDatabase;

// How frmAlle opens, decided by the shared state when it loads.
struct GreenListOpening {
    bool entryMode = false;   // Punkte is not 0: a qualifying game is to be stored
    bool plusAtOnce = false;  // MitNamen is 1: the Plus computation runs 10 ms after opening

    static GreenListOpening fromState();
    static GreenListOpening of(int punkte, int mitNamen) { return {punkte != 0, mitNamen == 1}; }
};

// Appends the finished game to the edition's green list, in one short transaction. A failure
// comes back with a German message that says the Plus was not stored, and why.
DbStatus appendToGreenList(ResultDatabase& db, const ResultEntry& entry);
