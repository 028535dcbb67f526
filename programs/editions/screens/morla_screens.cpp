// The screens of Morla99.
#include "programs/editions/screen_tables.h"
#include "quiz/rules/beginners_quiz.h"
#include "quiz/screens/beginners_screen.h"
#include "quiz/rules/decimal_quiz.h"
#include "quiz/rules/nuxel_quiz.h"
#include "quiz/rules/fill_in_quiz.h"
#include "quiz/rules/signed_quiz.h"
#include "quiz/screens/fill_in_layout.h"
#include "quiz/screens/quiz_kinds.h"
#include "quiz/screens/signed_layout.h"

const ScreenTable& morlaScreens()
{
    static const ScreenTable rows = {
        // name           kind            profile               layout
        {"Begrüßung",     "Begrüßung"},
        {"frmRechnen",    "QuizScreen",   referenceQuizProfile, referenceQuizLayout},
        {"frmEinsetzen",  "QuizScreen",   frmEinsetzenProfile,  frmEinsetzenLayout},
        {"frmEinsetzen2", "QuizScreen",   frmEinsetzen2Profile, frmEinsetzen2Layout},
        {"frmEinsetzen3", "QuizScreen",   frmEinsetzen3Profile, frmEinsetzen3Layout},
        {"frmRechnenMinus",  "QuizScreen",            frmRechnenMinusProfile,  frmRechnenMinusLayout},
        {"frmRechnenMinus1", "UprightBarsQuizScreen", frmRechnenMinus1Profile, frmRechnenMinus1Layout},
        {"frmRechnenMinus2", "QuizScreen",            frmRechnenMinus2Profile, frmRechnenMinus2Layout},
        {"frmRechnenMinus3", "QuizScreen",            frmRechnenMinus3Profile, frmRechnenMinus3Layout},
        {"frmPimsel",     "BeginnersQuizScreen", frmPimselProfile,    frmPimselLayout},
        {"PimselMinus",   "BeginnersQuizScreen", pimselMinusProfile,  pimselMinusLayout},
        {"Pimsel1",       "BeginnersQuizScreen", pimsel1Profile,      pimsel1Layout},
        {"PimselMinus1",  "BeginnersQuizScreen", pimselMinus1Profile, pimselMinus1Layout},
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
