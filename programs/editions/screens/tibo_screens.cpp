// The screens of Tibo99: its own start screen and the shared screens it uses, with its own
// profiles where its games differ.
#include "programs/editions/screen_tables.h"
#include "primary_edition/rules/primary_fill_in_quiz.h"
#include "primary_edition/rules/primary_pimsel.h"
#include "primary_edition/rules/primary_quiz.h"
#include "primary_edition/screens/primary_fill_in_layout.h"
#include "primary_edition/screens/primary_pimsel_layout.h"
#include "quiz/screens/quiz_kinds.h"

const ScreenTable& tiboScreens()
{
    static const ScreenTable rows = {
        // name           kind            profile                      layout
        {"Begrüßung",     "TiboBegrüßung"},
        // The timed quiz and the fill-in screens: Tibo99's generators, grading and hand-over.
        {"frmRechnen",    "QuizScreen",   primaryQuizProfile,          referenceQuizLayout},
        {"frmEinsetzen",  "QuizScreen",   primaryFrmEinsetzenProfile,  primaryFrmEinsetzenLayout},
        {"frmEinsetzen2", "QuizScreen",   primaryFrmEinsetzen2Profile, primaryFrmEinsetzen2Layout},
        {"frmEinsetzen3", "QuizScreen",   primaryFrmEinsetzen3Profile, primaryFrmEinsetzen3Layout},
        {"Pimsel",        "BeginnersQuizScreen", primaryPimselProfile,  primaryPimselLayout},
        {"Pimsel1",       "BeginnersQuizScreen", primaryPimsel1Profile, primaryPimsel1Layout},
        {"frmEnde",       "frmEnde"},
        {"Auswert",       "Auswert"},
        {"frmAlle",       "frmAlle"},
        {"frmLöschen",    "frmLöschen"},
        {"FrmRechnungsart", "FrmRechnungsart"},
        {"FrmZahlenraum", "FrmZahlenraum"},
        {"FrmEinmaleins", "FrmEinmaleins"},
    };
    return rows;
}
