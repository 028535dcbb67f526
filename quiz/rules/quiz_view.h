#pragma once
// What the quiz engine asks of a quiz screen. The screen owns the controls, the timers and the
// sound player; the engine decides what happens and in which order. Every call is a small,
// named step of the game, so a screen with another layout only changes how it draws them.
#include "quiz/rules/feedback.h"
#include "quiz/rules/quiz_clock.h"
#include "quiz/rules/rating.h"
#include "quiz/rules/scoring.h"
#include "quiz/rules/task.h"

enum class QuizTimer {
    LoadSound,  // one tick shortly after loading
    Feedback,   // clears the right-answer picture
    Clock,      // the one-second game clock
    HandOver,   // the short wait before the evaluation screen opens
};

class QuizView {
public:
    virtual ~QuizView() = default;

    // The controls of each state (which are shown, hidden, moved, filled from the game state).
    virtual void arrangeLoaded() = 0;
    virtual void arrangeRunning() = 0;   // at every Start
    virtual void arrangeTimedOut() = 0;  // input off, result block and the choices after a game
    virtual void arrangeReady() = 0;     // "Neubeginn": back to the state before Start

    virtual void showTask(const Task& task) = 0;
    virtual void setAnswer(const QString& text) = 0;  // the answer box's text, as if typed
    virtual void setAnswerRed(bool red) = 0;
    virtual void setHelpEnabled(bool enabled) = 0;

    virtual void showPicture(const QString& file) = 0;  // shows the picture box with the picture
    virtual void revealPicture() = 0;                    // shows the picture box as it is
    virtual void hidePicture() = 0;
    virtual void setFeedbackLines(const QString& first, const QString& second) = 0;
    virtual void playSound(const QString& file) = 0;  // "" plays nothing
    virtual void stopSound() = 0;
    // A modal box; returns when the child has confirmed it (the screen's timers hold meanwhile).
    virtual void message(const QString& text, bool exclamation) = 0;

    virtual void showScore(qint16 punkte) = 0;
    virtual void showThermometer(const Scoring::Thermometer& bar) = 0;
    virtual void showTime(int restzeit) = 0;
    virtual void revealSpeed() = 0;  // every answer check shows the speed display
    virtual void showSpeed(const QuizClock::SpeedDisplay& display) = 0;
    virtual void setStartCaption(const QString& caption, double pointSize) = 0;  // pointSize 0 keeps it
    virtual void setWarningColour(const QString& colourText) = 0;  // the last seconds
    virtual void setTitle(const QString& text) = 0;                 // the window title

    virtual void setHeadline(const QString& text) = 0;  // the line above the end-of-game comment
    virtual void showRating(const Rating& rating) = 0;  // looks and slides of the comment
    virtual void showMistakeReport(const MistakeReport& report) = 0;

    virtual void setTimer(QuizTimer timer, bool enabled) = 0;  // enabling a running timer keeps it running
    virtual void restartTimer(QuizTimer timer) = 0;

    virtual void showHandOverBanner() = 0;
    // Each of these shows the next screen and closes this one; nothing runs on it afterwards.
    virtual void leaveForEvaluation() = 0;
    virtual void leaveForPenalty() = 0;
    virtual void leaveForStart() = 0;
};
