// The screens of Tibo99: its own start screen and the shared screens it uses. Its own quiz
// profiles come with their issues; until then its games play as Morla99's.
#include "programs/editions/screen_tables.h"
#include "quiz/rules/fill_in_quiz.h"
#include "quiz/screens/fill_in_layout.h"
#include "quiz/screens/quiz_kinds.h"

const ScreenTable& tiboScreens()
{
    static const ScreenTable rows = {
        // name           kind            profile               layout
        {"Begrüßung",     "TiboBegrüßung"},
        {"frmRechnen",    "QuizScreen",   referenceQuizProfile, referenceQuizLayout},
        {"frmEinsetzen",  "QuizScreen",   frmEinsetzenProfile,  frmEinsetzenLayout},
        {"frmEinsetzen2", "QuizScreen",   frmEinsetzen2Profile, frmEinsetzen2Layout},
        {"frmEinsetzen3", "QuizScreen",   frmEinsetzen3Profile, frmEinsetzen3Layout},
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
