// The screens of Tibo99: its own start screen and the shared screens it uses, with its own
// profiles, results look and chooser tables where its screens differ.
#include "programs/editions/screens/screen_tables.h"
#include "practice/rules/edition_chooser_tables.h"
#include "practice/screens/chooser_screen.h"
#include "primary_edition/rules/primary_fill_in_quiz.h"
#include "primary_edition/rules/primary_pimsel.h"
#include "primary_edition/rules/primary_quiz.h"
#include "primary_edition/screens/primary_fill_in_layout.h"
#include "primary_edition/screens/primary_pimsel_layout.h"
#include "quiz/screens/quiz_kinds.h"
#include "results/screens/result_screens_look.h"

namespace {
// Auswert and frmAlle: captions without key names, the green list's own day-winner views, and
// what Auswert shows apart.
ResultScreensLook tiboResultScreensLook()
{
    ResultScreensLook look;
    look.keyNamesInCaptions = false;
    look.greenListDayWinners.dayWinnerFocusesGrid = true;
    look.greenListDayWinners.classViewReadsListe = true;
    look.evaluation.winnersMenuCaption = QStringLiteral("Die Siegerliste");
    look.evaluation.greenListOpenersSetFarbe = false;
    look.evaluation.rankingButtonFocusesGrid = false;
    look.evaluation.dayWinnerButtonsFocusGrid = false;
    look.evaluation.todayListKeepsDistribution = true;
    look.evaluation.todaySentence = QStringLiteral("Heute gibt es {n} Eintragungen!");
    look.listButtonFonts = {
        // button                              points bold
        {QStringLiteral("BtnKlassenrangliste"), 12,   false},
        {QStringLiteral("BtnPersönlichAlle"),   7.8,  true},
        {QStringLiteral("BtnMeinRang"),         7.8,  false},
        {QStringLiteral("BtnTagessieger"),      10.2, false},
        {QStringLiteral("btnRangliste"),        10.2, false},
        {QStringLiteral("BtnNormal"),           9,    true},
        {QStringLiteral("BtnAlleKlasse"),       9,    true},
        {QStringLiteral("BtnAlleKlasseHeute"),  9,    true},
    };
    return look;
}
}

const ScreenTable& tiboScreens()
{
    static const ScreenTable rows = {
        // name               kind: a class with one name of its own
        {"Begrüßung",         "TiboBegrüßung"},
        {"frmEnde",           "frmEnde"},
        {"frmLöschen",        "frmLöschen"},
        // The timed quiz and the fill-in screens: Tibo99's generators, grading and hand-over.
        //      name             kind                   profile                      layout
        quizRow("frmRechnen",    "QuizScreen",          primaryQuizProfile,          referenceQuizLayout),
        quizRow("frmEinsetzen",  "QuizScreen",          primaryFrmEinsetzenProfile,  primaryFrmEinsetzenLayout),
        quizRow("frmEinsetzen2", "QuizScreen",          primaryFrmEinsetzen2Profile, primaryFrmEinsetzen2Layout),
        quizRow("frmEinsetzen3", "QuizScreen",          primaryFrmEinsetzen3Profile, primaryFrmEinsetzen3Layout),
        quizRow("Pimsel",        "BeginnersQuizScreen", primaryPimselProfile,        primaryPimselLayout),
        quizRow("Pimsel1",       "BeginnersQuizScreen", primaryPimsel1Profile,       primaryPimsel1Layout),
        //         look
        auswertRow(tiboResultScreensLook()),
        frmAlleRow(tiboResultScreensLook()),
        //         name               table
        chooserRow("FrmRechnungsart", tiboOperationChooserTable),
        chooserRow("FrmZahlenraum",   tiboRangeChooserTable),
        chooserRow("FrmEinmaleins",   tiboRowChooserTable),
    };
    return rows;
}
