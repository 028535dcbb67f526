// The screens of Morla99.
#include "programs/editions/screen_tables.h"
#include "quiz/rules/decimal_quiz.h"
#include "quiz/rules/nuxel_quiz.h"
#include "quiz/screens/quiz_kinds.h"

const ScreenTable& morlaScreens()
{
    static const ScreenTable rows = {
        // name           kind            profile               layout
        {"Begrüßung",     "Begrüßung"},
        {"frmRechnen",    "QuizScreen",   referenceQuizProfile, referenceQuizLayout},
        {"frmDezimalen",  "frmDezimalen", decimalQuizProfile,   frmDezimalenLayout},
        {"Nuxel",         "Nuxel",        nuxelQuizProfile,     nuxelLayout},
        {"frmEnde",       "frmEnde"},
        {"Auswert",       "Auswert"},
        {"frmAlle",       "frmAlle"},
        {"frmLöschen",    "frmLöschen"},
        {"FrmBinomische", "FrmBinomische"},
        {"FrmRechnungsart", "FrmRechnungsart"},
        {"FrmZahlenraum", "FrmZahlenraum"},
        {"FrmEinmaleins", "FrmEinmaleins"},
    };
    return rows;
}
