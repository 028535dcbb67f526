// The screens of Morla99.
#include "programs/editions/screens/screen_tables.h"
#include "practice/rules/edition_chooser_tables.h"
#include "practice/screens/chooser_screen.h"
#include "quiz/rules/beginners_quiz.h"
#include "quiz/screens/beginners_screen.h"
#include "quiz/rules/decimal_quiz.h"
#include "quiz/rules/nuxel_quiz.h"
#include "quiz/rules/fill_in_quiz.h"
#include "quiz/rules/signed_quiz.h"
#include "quiz/screens/fill_in_layout.h"
#include "quiz/screens/quiz_kinds.h"
#include "quiz/screens/signed_layout.h"
#include "results/screens/result_screens_look.h"

namespace {
// Auswert and frmAlle: the shared form, with the keys named in the button captions.
ResultScreensLook morlaResultScreensLook()
{
    // Starts from the defaults of ResultScreensLook and changes one field, so a new default there
    // reaches Morla99 as well.
    ResultScreensLook look;
    look.keyNamesInCaptions = true;
    // Returned by value: the Auswert row and the frmAlle row each call this function and get equal
    // but separate looks. A setting meant for both belongs here, not in one of the rows.
    return look;
}
}

// The name in a row is what a button asks for, so renaming a screen here means renaming it
// wherever it is opened. The kind may repeat while the name may not: "QuizScreen" serves seven
// names, and the profile and layout beside it make the difference between them.
const ScreenTable& morlaScreens()
{
    // Filled once, at the first call, when the row helpers run too. A row whose profile and layout
    // come from different screens would still have the right types, so the two have to be checked
    // by eye: frmRechnenMinus1, for example, needs both of its own parts and the kind
    // "UprightBarsQuizScreen".
    static const ScreenTable rows = {
        // name               kind: a class with one name of its own
        {"Begrüßung",         "Begrüßung"},
        {"frmEnde",           "frmEnde"},
        {"FrmBinomische",     "FrmBinomische"},
        {"frmLöschen",        "frmLöschen"},
        //      name                kind                     profile                  layout
        quizRow("frmRechnen",       "QuizScreen",            referenceQuizProfile,    referenceQuizLayout),
        quizRow("frmEinsetzen",     "QuizScreen",            frmEinsetzenProfile,     frmEinsetzenLayout),
        quizRow("frmEinsetzen2",    "QuizScreen",            frmEinsetzen2Profile,    frmEinsetzen2Layout),
        quizRow("frmEinsetzen3",    "QuizScreen",            frmEinsetzen3Profile,    frmEinsetzen3Layout),
        quizRow("frmRechnenMinus",  "QuizScreen",            frmRechnenMinusProfile,  frmRechnenMinusLayout),
        quizRow("frmRechnenMinus1", "UprightBarsQuizScreen", frmRechnenMinus1Profile, frmRechnenMinus1Layout),
        quizRow("frmRechnenMinus2", "QuizScreen",            frmRechnenMinus2Profile, frmRechnenMinus2Layout),
        quizRow("frmRechnenMinus3", "QuizScreen",            frmRechnenMinus3Profile, frmRechnenMinus3Layout),
        quizRow("frmPimsel",        "BeginnersQuizScreen",   frmPimselProfile,        frmPimselLayout),
        quizRow("PimselMinus",      "BeginnersQuizScreen",   pimselMinusProfile,      pimselMinusLayout),
        quizRow("Pimsel1",          "BeginnersQuizScreen",   pimsel1Profile,          pimsel1Layout),
        quizRow("PimselMinus1",     "BeginnersQuizScreen",   pimselMinus1Profile,     pimselMinus1Layout),
        quizRow("frmDezimalen",     "frmDezimalen",          decimalQuizProfile,      frmDezimalenLayout),
        quizRow("Nuxel",            "Nuxel",                 nuxelQuizProfile,        nuxelLayout),
        //         look
        auswertRow(morlaResultScreensLook()),
        frmAlleRow(morlaResultScreensLook()),
        //         name               table
        chooserRow("FrmRechnungsart", morlaOperationChooserTable),
        chooserRow("FrmZahlenraum",   morlaRangeChooserTable),
        chooserRow("FrmEinmaleins",   morlaRowChooserTable),
    };
    // The reference points to the static table and stays valid after the call.
    return rows;
}
