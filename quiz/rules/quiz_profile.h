#pragma once
// What makes one timed quiz screen different from another: its tasks, how it reads answers,
// its sounds and pictures, its clock rules, its rating and its hand-over. A new quiz screen is a
// profile for the engine plus a layout for the screen; the handlers are the engine's.
#include "quiz/rules/feedback.h"
#include "quiz/rules/hand_over.h"
#include "quiz/rules/quiz_clock.h"
#include "quiz/rules/rating.h"
#include "quiz/rules/task.h"

#include <functional>
#include <memory>

struct QuizProfile {
    std::shared_ptr<TaskSource> tasks;
    QChar decimalSeparator = u'.';  // the decimal quiz reads answers with the comma
    FeedbackTables feedback;

    bool thermometer = true;     // the score thermometer after every check
    bool ownErrorCount = false;  // count wrong answers on the screen, leave AnzahlFehler alone
    bool solutionMenu = true;    // "Die richtige Lösung" (only while a game runs)
    std::function<QString(const QString& expectedText)> helpMessage;

    QuizClock::SpeedFormula speedFormula = QuizClock::SpeedFormula::ScorePerTime;
    bool negativeTimeRestartsAtTen = false;  // some clocks set a negative Restzeit to 10 first
    std::function<QString()> goSound;        // 4 seconds before the end
    bool closingWarning = true;              // yellow in the last five seconds
    std::function<Rating(const GameState&)> rating;

    std::function<EvaluationLook(const GameState&)> evaluationLook;
    bool leavingResetsUebungsart = false;
    QString backSound = QStringLiteral("Jewsharp.wav");
    bool soundOffStopsAtOnce = true;  // "Aus" silences a playing sound
};

// The reference quiz frmRechnen.
QuizProfile referenceQuizProfile();
QString referenceHelpMessage(const QString& expectedText);
