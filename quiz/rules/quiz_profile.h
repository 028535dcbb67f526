#pragma once
// What makes one timed quiz screen different from another, as parts the engine asks at fixed
// points of the game. Every part's default is the reference quiz frmRechnen's behaviour, so a
// profile names only the parts its screen changes; a function part set to nullptr does nothing at
// its moment. A new quiz screen is a profile for the engine plus a layout for the screen; the
// handlers are the engine's.
#include "quiz/rules/answer_check.h"
#include "quiz/rules/feedback.h"
#include "quiz/rules/hand_over.h"
#include "quiz/rules/quiz_clock.h"
#include "quiz/rules/quiz_hooks.h"
#include "quiz/rules/rating.h"
#include "quiz/rules/scoring.h"
#include "quiz/rules/task.h"

#include <functional>
#include <memory>

QString referenceHelpMessage(const QString& expectedText);

// The help menu and the solution entry.
struct HelpRule {
    bool solutionMenu = true;  // "Die richtige Lösung" (only while a game runs)
    std::function<QString(const QString& expectedText)> message = referenceHelpMessage;  // the help box
};

struct QuizProfile {
    // The tasks: a generator of equations shown by a task row (RowTasks, quiz/rules/task_row.h),
    // or a source of tasks written its own way (the decimal quiz).
    std::shared_ptr<TaskSource> tasks;
    AnswerRule answer;
    ScoreRule score;
    FeedbackTables feedback;  // pictures and sounds of load, Start and answers
    Reactions reactions;      // what an answer shows and plays; by default read from `feedback`
    HelpRule help;
    ClockRule clock;
    TimeOutRule timeOut;
    HandOverRule handOver;
    QuizHooks hooks;
    bool soundOffStopsAtOnce = true;  // "Aus" silences a playing sound
};

// The reference quiz frmRechnen.
QuizProfile referenceQuizProfile();
