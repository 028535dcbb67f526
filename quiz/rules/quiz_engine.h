#pragma once
// One timed game of tasks, as every quiz screen plays it: the screen hands each event to the
// engine (load, Start, the answer check, the menus, the timers, the ways out), the engine keeps
// the game (phase, seconds left, wrong tries, the task with its expected result) and the shared
// score, and tells the screen what to show through QuizView. What differs between the quiz
// screens lives in their QuizProfile.
#include "quiz/rules/quiz_profile.h"
#include "quiz/rules/quiz_view.h"

#include <optional>

class QuizEngine {
public:
    enum class Phase {
        Loaded,    // before the first Start
        Running,   // the clock runs
        TimedOut,  // the result is on view
        Ready,     // after "Neubeginn", waiting for Start
        Left,      // the screen has handed over; nothing more happens
    };

    QuizEngine(QuizProfile profile, QuizView& view);

    // Event handlers, named after what the child or a timer did.
    void load();
    void loadSoundTick();
    void start();
    void check(const QString& answer);
    void feedbackTick();
    void help();
    void solution();
    void reportMistakes();
    void restart();  // "Neubeginn"
    void tick();     // the one-second clock
    void requestHandOver();
    void handOverTick();
    void back();
    void soundOn();
    void soundOff();

    Phase phase() const { return phase_; }
    int restzeit() const { return restzeit_; }
    int fehlversuche() const { return fehlversuche_; }
    qint16 wrongAnswers() const;  // of this game
    const std::optional<Task>& task() const { return task_; }
    // The expected result as the solution messages show it.
    QString expectedText() const;
    const QuizProfile& profile() const { return profile_; }

private:
    void newTask();
    void wrong();
    void timeOut();
    void tailOfTick();
    void setHelp(bool enabled);
    void showScoreAndBar();
    void react(const Reaction& reaction);

    QuizProfile profile_;
    QuizView& view_;
    Phase phase_ = Phase::Loaded;
    bool helpEnabled_ = false;
    qint16 restzeit_ = 0;
    qint16 fehlversuche_ = 0;
    qint16 ownErrors_ = 0;
    std::optional<Task> task_;
};
