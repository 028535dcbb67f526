/*
 * Runs the binomial quiz as a state machine: every event from the screen is checked against
 * phase_, and one that does not fit the phase is ignored. load() must come before start(), since
 * the draw needs a filled bank. An answer goes through pick() or check() to right() or wrong(),
 * which change the shared score, drive the view and usually draw the next question or show blame.
 * The clock leads to timeOut(), from which the player can start again or be handed over to the
 * evaluation.
 */
#include "quiz/rules/binomial_quiz.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"

namespace {
const QString kRightPicture = QStringLiteral("gut.gif");
const QString kWrongPicture = QStringLiteral("schlecht.gif");

QString playerName(const GameState& s) { return s.Vorname + u' ' + s.Familienname; }
}

const BinomialQuestion* BinomialQuiz::question() const
{
    // The range check covers -1, the value before the first draw, so callers outside a running
    // game must expect null.
    return current_ >= 0 && current_ < static_cast<int>(bank_.questions.size()) ? &bank_.questions[current_] : nullptr;
}

void BinomialQuiz::load(QuestionBank bank)
{
    GameState& s = state();
    const std::optional<BinomialGame> game = binomialGameFor(s.Spielmodus);
    const BinomialRules* rules = game ? &binomialRules(*game) : nullptr;
    // An unknown Spielmodus leaves Liste as it was.
    if (rules) s.Liste = rules->liste;
    // With neither mode key both start buttons stay, under the screen's design caption.
    const QString caption = rules ? rules->designCaption + QStringLiteral("  ") + playerName(s)
                                  : binomialRules(BinomialGame::MultipleChoice).designCaption;
    view_.arrangeLoaded(rules, caption);
    bank_ = std::move(bank);
    if (bank_.usable()) return;
    // The phase changes before the modal box opens, so start() already refuses while the message
    // is on view.
    phase_ = Phase::Unavailable;
    view_.arrangeUnavailable(bank_.problem);
    view_.message(bank_.problem);
}

void BinomialQuiz::start(BinomialGame game)
{
    // Start also works during a game, which it restarts, and after a time-out. After a penalty
    // stop or once the hand-over has begun it does nothing.
    if (phase_ != Phase::Loaded && phase_ != Phase::Running && phase_ != Phase::TimedOut) return;
    GameState& s = state();
    game_ = game;
    if (game == BinomialGame::Typed) fehlversuche_ = 0;
    s.Startzeit = Clock::now();
    restzeit_ = s.Spieldauer;
    view_.arrangeRunning(game, restzeit_);
    view_.setTimer(BinomialTimer::Clock, true);
    s.Punkte = 0;
    view_.showScore(s.Punkte);
    view_.showComment(BinomialLooks::instruction(game));
    phase_ = Phase::Running;
    // Must be set before drawQuestion(), which uses it as the size of the draw.
    anzahlFragen_ = static_cast<int>(bank_.questions.size());
    drawQuestion();
    view_.setCaption(playerName(s) + binomialRules(game).runningCaption);
}

void BinomialQuiz::drawQuestion()
{
    // The draw picks among the rows there are, so a gap in the numbering never shows a stale question.
    Random::reseed();
    current_ = Random::draw(anzahlFragen_, 0);
    view_.showQuestion(bank_.questions[current_]);
}

bool BinomialQuiz::isRight(const QString& answer) const
{
    const BinomialQuestion* q = question();
    // The comparison is exact, with no trimming or change of case. A question without an antwort
    // can never be answered rightly.
    return q && q->antwort && *q->antwort == answer;
}

void BinomialQuiz::pick(int option)
{
    // The phase check comes first because question() is dereferenced without a null test; in a
    // running game a question has been drawn.
    if (phase_ != Phase::Running || game_ != BinomialGame::MultipleChoice || option < 0 || option > 3) return;
    isRight(question()->antworten[option]) ? right() : wrong();
}

void BinomialQuiz::check(const QString& typed)
{
    if (phase_ != Phase::Running || game_ != BinomialGame::Typed) return;
    isRight(typed) ? right() : wrong();
}

void BinomialQuiz::addPoints(int points)
{
    GameState& s = state();
    // Adding in long long keeps the sum from overflowing before saturate16 brings it back to 16
    // bits.
    s.Punkte = saturate16(static_cast<long long>(s.Punkte) + points);
    view_.showScore(s.Punkte);
}

void BinomialQuiz::right()
{
    const BinomialGame game = *game_;
    if (game == BinomialGame::Typed) fehlversuche_ = 0;
    view_.showPicture(kRightPicture);
    // The way back stays hidden while the praise is on view; commentTick() brings it back through
    // clearFeedback().
    view_.setEndButtonShown(false);
    addPoints(binomialRules(game).rightPoints);
    view_.showComment(BinomialLooks::praise());
    // Enabling a running timer does not restart it, so it is switched off first. Otherwise praise
    // for a quick second answer would be cleared by the first answer's tick.
    view_.setTimer(BinomialTimer::Comment, false);
    view_.setTimer(BinomialTimer::Comment, true);
    drawQuestion();
    if (game == BinomialGame::Typed) view_.readyForNextTypedAnswer();
}

void BinomialQuiz::wrong()
{
    const BinomialGame game = *game_;
    const BinomialRules& rules = binomialRules(game);
    // Stops a pending tick from wiping the new feedback. The penalty and third-miss paths leave
    // the timer off, so their text stays.
    view_.setTimer(BinomialTimer::Comment, false);
    view_.showPicture(kWrongPicture);
    addPoints(-rules.wrongPoints);
    // The limit itself is still allowed: in multiple choice, three misses from 0 give -8, -16 and
    // -24, and only -24 is below -20.
    if (state().Punkte < rules.stopBelow) {
        phase_ = Phase::Stopped;
        view_.beep();
        view_.arrangeStopped(game);
        view_.setTimer(BinomialTimer::Clock, false);
        view_.showComment(BinomialLooks::penalty(game));
        return;
    }
    // The short circuit means that only typed misses are counted. Misses one and two show blame;
    // the third goes on to the solution.
    if (game == BinomialGame::MultipleChoice || ++fehlversuche_ <= 2) {
        view_.showComment(BinomialLooks::blame(game));
        view_.setTimer(BinomialTimer::Comment, true);
        return;
    }
    // The third miss on one question: the solution, then the next question.
    view_.showComment({});
    // The solution must be read before drawQuestion() replaces the current question.
    view_.message(thirdMissMessage(question()->antwort.value_or(QString())));
    fehlversuche_ = 0;
    drawQuestion();
    view_.clearTypedAnswer();
    view_.showComment(BinomialLooks::tryHarder(state().Vorname));
}

void BinomialQuiz::commentTick()
{
    if (phase_ == Phase::Left) return;
    view_.clearFeedback();
    // Switching itself off makes this a one-shot timer, armed again by the next answer.
    view_.setTimer(BinomialTimer::Comment, false);
}

void BinomialQuiz::tick()
{
    if (phase_ != Phase::Running) return;
    // The tick after the one that showed 0 ends the game: it lasts Spieldauer + 1 ticks.
    if (restzeit_ > 0) {
        --restzeit_;
        view_.showTime(restzeit_);
        return;
    }
    timeOut();
}

void BinomialQuiz::timeOut()
{
    const GameState& s = state();
    phase_ = Phase::TimedOut;
    // Without this, a tick left over from the last answer would clear the time-out line.
    view_.setTimer(BinomialTimer::Comment, false);
    view_.setTimer(BinomialTimer::Clock, false);
    view_.showComment(BinomialLooks::timeOut(s.Vorname, s.Punkte));
    view_.arrangeTimedOut(binomialRating(s.Punkte));
}

void BinomialQuiz::requestHandOver()
{
    if (phase_ != Phase::TimedOut) return;
    // Leaving TimedOut at once makes a second click harmless and also blocks a new start during
    // the wait.
    phase_ = Phase::HandingOver;
    view_.setTimer(BinomialTimer::HandOver, true);
    view_.showHandOverBanner();
}

void BinomialQuiz::handOverTick()
{
    if (phase_ != Phase::HandingOver) return;
    GameState& s = state();
    // The evaluation's settings are written before the view leaves, so they are in place when the
    // next screen is shown.
    s.Zahlenraum = BinomialEvaluation::zahlenraum;
    s.Farbe = BinomialEvaluation::farbe();
    s.Titel = BinomialEvaluation::titel();
    phase_ = Phase::Left;
    view_.setTimer(BinomialTimer::HandOver, false);
    view_.leaveForEvaluation();
}

void BinomialQuiz::back()
{
    if (phase_ == Phase::Left) return;
    // Timers are not stopped here; the three tick handlers check the phase, so a late tick after
    // Left has no effect.
    phase_ = Phase::Left;
    view_.leaveForStart();
}
