/*
 * Runs one quiz game, driven by the view's button and timer calls; the profile supplies what
 * differs between quizzes, and the score lives in the shared game state. load() prepares the
 * screen, start() sets the clock going, and check(), help() and solution() change the score and
 * move on to the next task. tick() counts down to the time-out, after which restart() makes a new
 * start() possible. Handing over, going back and the penalty set the phase to Left, and methods
 * test it because a timer or an open message can still bring control back afterwards.
 */
#include "quiz/rules/quiz_engine.h"

#include "common/rules/clock.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"

namespace {
// Asks a part of the profile; a part left empty answers with an empty value, so nothing happens.
template <class Result, class... Params, class... Args>
Result ask(const std::function<Result(Params...)>& part, Args&&... args)
{
    // Calling an empty std::function would throw, hence the test. For an optional result the empty
    // value means "change nothing".
    return part ? part(std::forward<Args>(args)...) : Result{};
}
}

QuizEngine::QuizEngine(QuizProfile profile, QuizView& view) : profile_(std::move(profile)), view_(view) {}

// Must read the same counter that start() clears and wrong() increases; ownErrorCount decides in
// all three places.
qint16 QuizEngine::wrongAnswers() const { return profile_.score.ownErrorCount ? ownErrors_ : state().AnzahlFehler; }

QString QuizEngine::expectedText() const
{
    // Before the first task the hidden result label still holds its design text.
    return task_ ? task_->expectedText : QStringLiteral("Geheimergebnis");
}

void QuizEngine::setHelp(bool enabled)
{
    helpEnabled_ = enabled;
    view_.setHelpEnabled(enabled);
}

void QuizEngine::load()
{
    // Runs first, so that the title below is built from the state the hook leaves behind.
    if (profile_.hooks.onLoad) profile_.hooks.onLoad(state());
    // A hand-over before Start must not store the previous game's score again.
    state().Punkte = 0;
    setHelp(false);
    view_.arrangeLoaded();
    if (profile_.hooks.titleAtLoad) view_.setTitle(profile_.hooks.titleAtLoad(state()));
    view_.showPicture(profile_.feedback.loadPicture);
    view_.setTimer(QuizTimer::LoadSound, true);
}

void QuizEngine::loadSoundTick()
{
    view_.playSound(pickSound(profile_.feedback.loadSounds));
    // Switched off in its first tick, so the greeting plays once per load.
    view_.setTimer(QuizTimer::LoadSound, false);
}

void QuizEngine::start()
{
    // After a time-out restart() has to come first. A running game is not refused: its score,
    // error count and clock begin anew.
    if (phase_ == Phase::Left || phase_ == Phase::TimedOut) return;
    GameState& s = state();
    view_.playSound(pickSound(profile_.feedback.startSounds));
    setHelp(true);
    if (profile_.score.bar && profile_.score.barAtStart) view_.showThermometer(*profile_.score.barAtStart);
    if (profile_.score.ownErrorCount) ownErrors_ = 0;
    else s.AnzahlFehler = 0;
    // The start time to the second: it is stored with the result.
    const QDateTime now = Clock::now();
    // Rebuilds the time without milliseconds: 15:04:09.750 becomes 15:04:09.
    s.Startzeit = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    view_.arrangeRunning();
    restzeit_ = s.Spieldauer;
    view_.showTime(restzeit_);
    view_.setTimer(QuizTimer::Clock, true);
    s.Punkte = 0;
    view_.showScore(0);
    view_.showPicture(profile_.feedback.startPicture);
    phase_ = Phase::Running;
    newTask();
}

// Replaces the current task and clears the count of failed attempts. If the source has no task,
// task_ and its display stay as they are and only the answer box is emptied.
void QuizEngine::newTask()
{
    fehlversuche_ = 0;
    const GameState& s = state();
    if (auto t = profile_.tasks ? profile_.tasks->next({s.Rechenart, s.Zahlenraum, s.Spielmodus, s.Einmaleinsreihe})
                                : std::nullopt) {
        task_ = std::move(t);
        view_.showTask(*task_);
    }
    view_.setAnswer(QString());
}

void QuizEngine::check(const QString& answer)
{
    if (phase_ != Phase::Running) return;
    GameState& s = state();
    view_.revealSpeed();
    if (task_ && profile_.answer.isRight(answer, *task_)) {
        s.Punkte = profile_.score.right(s.Punkte, s.PunkteProRechnung);
        view_.revealPicture();
        // Gives the picture its full time again when right answers follow each other quickly;
        // feedbackTick() then hides it.
        view_.restartTimer(QuizTimer::Feedback);
        react(ask(profile_.reactions.right, profile_.feedback, s));
        newTask();
    } else {
        wrong();
    }
    // wrong() may show a message, and the screen can be left while that is open; the score must
    // not be drawn after that.
    if (phase_ == Phase::Left) return;
    showScoreAndBar();
}

void QuizEngine::showScoreAndBar()
{
    view_.showScore(state().Punkte);
    if (profile_.score.bar) view_.showThermometer(profile_.score.bar(state().Punkte));
}

// An empty picture or missing lines leave what is on screen, but the sound call is made in any
// case, with an empty text too.
void QuizEngine::react(const Reaction& r)
{
    if (!r.picture.isEmpty()) view_.showPicture(r.picture);
    if (r.lines) view_.setFeedbackLines(r.lines->first, r.lines->second);
    view_.playSound(r.sound);
    if (r.startCaption) view_.setStartCaption(*r.startCaption, 0);
}

void QuizEngine::wrong()
{
    GameState& s = state();
    const Reactions& reactions = profile_.reactions;
    if (profile_.score.ownErrorCount) ownErrors_ = Scoring::increment(ownErrors_);
    else s.AnzahlFehler = Scoring::increment(s.AnzahlFehler);
    fehlversuche_ = Scoring::increment(fehlversuche_);
    s.Punkte = profile_.score.wrong(s.Punkte);
    view_.revealPicture();
    // Stops the timer a previous right answer may have started, since its tick would hide the
    // wrong-answer picture early. That picture therefore has no time limit.
    view_.setTimer(QuizTimer::Feedback, false);
    react(ask(reactions.wrong, profile_.feedback, s));
    view_.setAnswer(QString());
    // The count is raised above, so the third failed attempt at the same task gets here: the
    // message gives the result and newTask() sets the count back to 0.
    if (fehlversuche_ > 2) {
        const Reaction thirdTry = ask(reactions.thirdTry, profile_.feedback);
        view_.playSound(thirdTry.sound);
        // The result has to be read before newTask(), which overwrites it with the next task's.
        view_.message(thirdTryMessage(expectedText()), true);
        if (phase_ == Phase::Left) return;
        if (!thirdTry.picture.isEmpty()) view_.showPicture(thirdTry.picture);
        newTask();
    }
    // Also reached after a third try, so that answer can sound twice: once for the third try and
    // once for the total count.
    view_.playSound(ask(reactions.wrongCount, profile_.feedback, wrongAnswers()));
    view_.showScore(s.Punkte);
}

void QuizEngine::feedbackTick()
{
    view_.hidePicture();
    if (profile_.feedback.feedbackLines) view_.setFeedbackLines(QString(), QString());
    // Makes the timer fire once per right answer.
    view_.setTimer(QuizTimer::Feedback, false);
}

void QuizEngine::help()
{
    if (!helpEnabled_ || phase_ == Phase::Left) return;
    GameState& s = state();
    s.Punkte = Scoring::afterHelp(s.Punkte);
    view_.showScore(s.Punkte);
    // Shows the result of the task just given up; newTask() follows only after the message, or the
    // text would belong to the next task.
    view_.message(ask(profile_.help.message, expectedText()), false);
    if (phase_ == Phase::Left) return;
    newTask();
}

void QuizEngine::solution()
{
    // Only a running game pays for the solution; before Start and after the time-out the score
    // is no longer the game's.
    if (!profile_.help.solutionMenu || phase_ != Phase::Running) return;
    GameState& s = state();
    view_.setAnswerRed(true);
    view_.setAnswer(expectedText());
    s.Punkte = Scoring::afterSolution(s.Punkte);
    view_.showScore(s.Punkte);
    Random::reseed();
    // The draw gives 1 or 2, so the reminder of the price comes in about half of the cases.
    const bool costHint = Random::draw(2, 1) == 1;
    view_.message(costHint ? QStringLiteral("Achtung, jede Hilfe kostet 2 Punkte!") : QStringLiteral("So schaut's aus!"), false);
    if (phase_ == Phase::Left) return;
    // The red belongs to the shown solution and is taken back before the next task empties the
    // box.
    view_.setAnswerRed(false);
    newTask();
}

void QuizEngine::reportMistakes()
{
    if (phase_ == Phase::Left) return;
    const MistakeReport report =
        mistakeReport(wrongAnswers(), state().Vorname, edition().greetedChild, profile_.feedback.manyMistakesSound);
    view_.showMistakeReport(report);
    for (const QString& sound : report.sounds) view_.playSound(sound);
}

// Brings a timed-out screen back to Ready only; clock, score and task stay untouched until
// start().
void QuizEngine::restart()
{
    if (phase_ != Phase::TimedOut) return;
    view_.arrangeReady();
    setHelp(true);
    phase_ = Phase::Ready;
}

void QuizEngine::tick()
{
    if (phase_ != Phase::Running) return;
    GameState& s = state();
    const ClockRule& clock = profile_.clock;
    // The reset value is counted down in the same tick, so the display goes on with 9.
    if (clock.negativeTimeRestartsAtTen && restzeit_ < 0) restzeit_ = 10;
    // The step from 1 to 0 still counts as play: with 180 seconds the 180th tick shows 0 and the
    // 181st runs timeOut(). An answer given between the two is still checked.
    if (restzeit_ > 0) {
        restzeit_ = static_cast<qint16>(restzeit_ - 1);
        view_.showTime(restzeit_);
        // The countdown comes first, so the first tick of a 180-second game has 180 - 179 = 1
        // second elapsed instead of a zero divisor.
        const int elapsed = s.Spieldauer - restzeit_;
        if (const auto speed = QuizClock::speed(s.Punkte, elapsed, s.PunkteProRechnung, clock.speedFormula))
            if (const auto display = ask(clock.speedDisplay, *speed)) view_.showSpeed(*display);
        if (profile_.score.isPenalty(s.Punkte)) {
            // Left is set before the view is told, so calls that arrive during the change of
            // screen find the game over. The return skips the caption, sound and colours of the
            // tick.
            phase_ = Phase::Left;
            view_.setTimer(QuizTimer::Clock, false);
            view_.leaveForPenalty();
            return;
        }
    } else {
        timeOut();
    }
    tailOfTick();
}

void QuizEngine::timeOut()
{
    GameState& s = state();
    setHelp(false);
    view_.arrangeTimedOut();
    view_.setHeadline(QuizClock::timeOutLine(s.Vorname, s.Punkte));
    view_.setTimer(QuizTimer::Clock, false);
    // From here check() and tick() do nothing, and start() waits for restart().
    phase_ = Phase::TimedOut;
    if (profile_.timeOut.buildsComment && edition().buildComment) edition().buildComment();
    const Rating rating = ask(profile_.timeOut.rating, s);
    view_.playSound(rating.sound);
    view_.showRating(rating);
}

// Runs at the end of a counting tick and of the time-out tick. At 0 it therefore runs twice, so
// the title and colour set there must bear being set again.
void QuizEngine::tailOfTick()
{
    const GameState& s = state();
    const auto caption = QuizClock::startCaption(restzeit_, s.Spieldauer, s.Vorname);
    // Overwrites a caption set by react(), which thus lasts until the next tick at most.
    view_.setStartCaption(caption.caption, caption.pointSize);
    if (restzeit_ == 4) view_.playSound(ask(profile_.clock.goSound));
    if (restzeit_ == 0)
        if (const auto title = ask(profile_.hooks.titleAtZero, s)) view_.setTitle(*title);
    if (const auto colour = ask(profile_.clock.warningColour, int(restzeit_), s)) view_.setWarningColour(*colour);
}

void QuizEngine::requestHandOver()
{
    if (phase_ == Phase::Left) return;
    if (!profile_.handOver.waits) {
        handOverTick();
        return;
    }
    // The phase is not changed while the banner shows, so the game can still be left another way
    // first; handOverTick() checks for that.
    view_.showHandOverBanner();
    view_.setTimer(QuizTimer::HandOver, true);
}

void QuizEngine::handOverTick()
{
    if (phase_ == Phase::Left) return;
    GameState& s = state();
    const HandOverRule& handOver = profile_.handOver;
    if (handOver.look) {
        // The look may build on the title it replaces, as Nuxel's appends " Auswertung". The phase
        // test above keeps a second call from appending it twice.
        const EvaluationLook look = handOver.look(s);
        s.Titel = look.titel;
        s.Farbe = look.farbe;
    }
    if (!handOver.liste.isEmpty()) s.Liste = handOver.liste;
    if (handOver.leavingResetsUebungsart) s.Uebungsart = 0;
    view_.setTimer(QuizTimer::HandOver, false);
    phase_ = Phase::Left;
    view_.leaveForEvaluation();
}

void QuizEngine::back()
{
    if (phase_ == Phase::Left) return;
    view_.playSound(profile_.handOver.backSound);
    if (profile_.handOver.leavingResetsUebungsart) state().Uebungsart = 0;
    // Also makes a hand-over timer that is still waiting end without effect.
    phase_ = Phase::Left;
    view_.leaveForStart();
}

void QuizEngine::soundOn() { state().SoundBefehl = QStringLiteral("play"); }

// The command is stored in the shared state; whether the sound now playing is cut off depends on
// the profile.
void QuizEngine::soundOff()
{
    state().SoundBefehl = QStringLiteral("stop");
    if (profile_.soundOffStopsAtOnce) view_.stopSound();
}
