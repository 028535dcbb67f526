/*
 * Builds a fill-in profile by taking the shared one for the layout and overwriting the parts that
 * differ; the named functions at the end only bind a layout.
 */
#include "primary_edition/rules/primary_fill_in_quiz.h"

#include "common/rules/game_state.h"
#include "primary_edition/rules/primary_fill_in_tasks.h"
#include "primary_edition/rules/primary_quiz.h"
#include "quiz/rules/fill_in_quiz.h"

QuizProfile primaryEinsetzenProfile(FillInLayout layout)
{
    QuizProfile p = einsetzenProfile(layout);
    // Captures the layout by value, because the profile keeps the function and calls it after this
    // one has returned.
    auto neueFrage = [layout](const TaskRequest& request) { return PrimaryFillInTasks::next(layout, request); };
    p.tasks = std::make_shared<RowTasks>(std::make_shared<EquationsOf>(neueFrage), fillInTaskRow(layout));
    p.help.solutionMenu = true;
    p.hooks.titleAtLoad = referenceTitleAtLoad;
    p.timeOut.rating = [layout](const GameState& s) {
        return primaryRating(s, layout == FillInLayout::frmEinsetzen ? s.Farben[1] : QStringLiteral("&HFFFF"));
    };
    p.handOver = primaryHandOver();
    // Has to follow the assignment of primaryHandOver(), which replaces the whole rule and would
    // wipe the flag.
    p.handOver.leavingResetsUebungsart = true;
    return p;
}

QuizProfile primaryFrmEinsetzenProfile() { return primaryEinsetzenProfile(FillInLayout::frmEinsetzen); }
QuizProfile primaryFrmEinsetzen2Profile() { return primaryEinsetzenProfile(FillInLayout::frmEinsetzen2); }
QuizProfile primaryFrmEinsetzen3Profile() { return primaryEinsetzenProfile(FillInLayout::frmEinsetzen3); }
