#pragma once
// The binomial-formula quiz FrmBinomische as a game: the screen hands each event to it (load,
// the two Start buttons, a clicked answer, a typed answer, the three timers, the ways out), the
// game keeps the question bank, the current question, the seconds left and the misses, writes
// the shared score, and tells the screen what to show through BinomialView. It is its own game,
// not a timed quiz of the engine in quiz_engine.h: questions from a bank, two answer modes,
// fixed points and its own stop rule, no sounds, no help.
#include "quiz/rules/binomial_rules.h"
#include "quiz/rules/question_bank.h"

enum class BinomialTimer {
    Clock,     // TmrZeit, every second
    Comment,   // TmrKommentar, clears the feedback a second after an answer
    HandOver,  // TmrGeduld, the short wait before the evaluation
};

class BinomialView {
public:
    virtual ~BinomialView() = default;

    // Load: the caption, the help text and the start button of the game (both when the mode
    // key names neither game); the question, answers, clock and score hidden.
    virtual void arrangeLoaded(const BinomialRules* game, const QString& caption) = 0;
    // The bank cannot be used: no start button, only the way back, the reason on view.
    virtual void arrangeUnavailable(const QString& problem) = 0;
    // A modal OK box with the exclamation icon; returns when the child has closed it.
    virtual void message(const QString& text) = 0;

    // Start: the controls of a running game, the clock showing `restzeit`.
    virtual void arrangeRunning(BinomialGame game, int restzeit) = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void showQuestion(const BinomialQuestion& question) = 0;
    virtual void showScore(qint16 punkte) = 0;
    virtual void showTime(int restzeit) = 0;
    virtual void showPicture(const QString& file) = 0;
    virtual void showComment(const CommentLine& look) = 0;
    virtual void setEndButtonShown(bool shown) = 0;
    // After a right typed answer: the box emptied and focused, the check button hidden and no
    // longer the default button.
    virtual void readyForNextTypedAnswer() = 0;
    virtual void clearTypedAnswer() = 0;
    // TmrKommentar: picture and comment hidden, the way back shown.
    virtual void clearFeedback() = 0;

    // The penalty stop: the system beep, then only the reprimand and the way back.
    virtual void beep() = 0;
    virtual void arrangeStopped(BinomialGame game) = 0;
    // Time-out: the answers hidden, the rating shown, the hand-over button offered as default.
    virtual void arrangeTimedOut(const QString& rating) = 0;

    virtual void setTimer(BinomialTimer timer, bool enabled) = 0;  // enabling a running timer keeps it running
    virtual void showHandOverBanner() = 0;
    // Each shows the next screen and closes this one; nothing runs on it afterwards.
    virtual void leaveForEvaluation() = 0;
    virtual void leaveForStart() = 0;
};

class BinomialQuiz {
public:
    enum class Phase {
        Loaded,       // before the first Start
        Unavailable,  // the bank cannot be used: only the way back
        Running,
        Stopped,      // ended by the penalty: only the way back
        TimedOut,
        HandingOver,
        Left,
    };

    explicit BinomialQuiz(BinomialView& view) : view_(view) {}

    void load(QuestionBank bank);   // Form_Load; reads Spielmodus, writes Liste
    void start(BinomialGame game);  // BtnStart1 (multiple choice) or BtnStart2 (typed)
    void pick(int option);          // lblA1 .. lblA4 as 0 .. 3
    void check(const QString& typed);  // BtnÜberprüfen
    void commentTick();
    void tick();
    void requestHandOver();
    void handOverTick();
    void back();

    Phase phase() const { return phase_; }
    std::optional<BinomialGame> game() const { return game_; }
    int restzeit() const { return restzeit_; }
    int fehlversuche() const { return fehlversuche_; }
    int anzahlFragen() const { return anzahlFragen_; }
    // The current question; null before the first draw.
    const BinomialQuestion* question() const;

private:
    void drawQuestion();
    bool isRight(const QString& answer) const;
    void right();
    void wrong();
    void addPoints(int points);
    void timeOut();

    BinomialView& view_;
    QuestionBank bank_;
    Phase phase_ = Phase::Loaded;
    std::optional<BinomialGame> game_;
    qint16 restzeit_ = 0;
    qint16 fehlversuche_ = 0;
    int anzahlFragen_ = 0;
    int current_ = -1;  // index into the bank's rows
};
