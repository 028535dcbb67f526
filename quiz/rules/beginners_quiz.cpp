/*
 * Builds the profiles of the beginners' screens by taking the reference profile and replacing the
 * parts that differ. Each public function picks a task row, a source of sums, a picture and two
 * colours, and beginnersProfile puts them together; the fill-in screens then pass through
 * asFillIn. Colours, ratings and headings are stored as functions of the game state, so they are
 * worked out when the engine asks for them and not when the profile is built.
 */
#include "quiz/rules/beginners_quiz.h"

#include "common/rules/kommentar.h"
#include "quiz/rules/beginners_tasks.h"
#include "quiz/rules/task_row.h"

namespace Beginners {
ColourOf farben(int entry)
{
    // Only the index is captured, so a later change to Farben still shows. The index is not
    // checked here: entry must be a valid position in Farben.
    return [entry](const GameState& s) { return s.Farben[static_cast<size_t>(entry)]; };
}

ColourOf fixedColour(const QString& text)
{
    return [text](const GameState&) { return text; };
}

std::optional<QuizClock::SpeedDisplay> speedDisplay(long long speed)
{
    if (speed <= 1) return std::nullopt;
    return QuizClock::speedDisplay(speed);
}

std::function<std::optional<QString>(int, const GameState&)> closingColours(ColourOf finalColour)
{
    // The lambda keeps its own copy of finalColour because it outlives this call. An empty result
    // means that no warning colour applies at this second.
    return [finalColour](int restzeit, const GameState& s) -> std::optional<QString> {
        switch (QuizClock::closingWarning(restzeit)) {
        case QuizClock::Warning::Yellow: return QString::fromUtf8(QuizClock::yellow);
        case QuizClock::Warning::ModeColour: return finalColour(s);
        case QuizClock::Warning::None: break;
        }
        return std::nullopt;
    };
}

Rating rating(const GameState& s, const QString& bigFace)
{
    Rating r;
    // This start value is also the result for 0 points or less: a visible line without text.
    r.first = {true, 24, {}, std::nullopt};
    // 60 points still give a row of faces; 61 is the first score that gets the big face, the slide
    // and the praise.
    if (s.Punkte >= 1 && s.Punkte <= 60) {
        r.first.text = smileyRow(s.Punkte);
    } else if (s.Punkte > 60) {
        r.first = {true, 48, bigFace, QStringLiteral("J")};
        r.slideLeftFrom = slideSteps;
        r.second = CommentLook{false, 24, QStringLiteral("&H80000012"), QString::fromUtf8(praise)};
    }
    return r;
}

HandOverRule handOver(const QString& heading, const QString& liste, bool waits)
{
    HandOverRule h;
    h.waits = waits;
    // The heading is captured by value, while the names are read only when the look is asked for,
    // so the state at hand-over counts.
    h.look = [heading](const GameState& s) {
        return EvaluationLook{heading + s.Vorname + u' ' + s.Familienname, QStringLiteral("&H80FFFF")};
    };
    h.liste = liste;
    h.backSound = QString();
    return h;
}
}

namespace {
using T = EquationTerm;

// The task rows: the sum asked (faces apart up to five) or the missing b (faces together).
TaskRow sumAsked(bool bracketNegatives)
{
    // The row names only what differs; members left out keep the defaults of TaskRow. The default
    // SmileyRows is the layout with the faces apart.
    return {.afterZahl2 = QStringLiteral("   ="), .equalsSign = std::nullopt, .bracketNegatives = bracketNegatives,
            .smileys = SmileyRows{}};
}

TaskRow partAsked(bool bracketNegatives)
{
    // For 2 + 3 = 5 the second number printed is the result 5 and the answer expected is b, 3. The
    // smiley rows therefore show A and Result, so that the faces do not give b away.
    return {.zahl2 = T::Result, .asked = T::B, .afterZahl2 = QString(), .equalsSign = QStringLiteral("="),
            .bracketNegatives = bracketNegatives, .smileys = SmileyRows{T::A, T::Result, false}};
}

FeedbackTables beginnersFeedback(const QString& rightPicture)
{
    FeedbackTables t;  // no sounds at all
    t.loadPicture = QStringLiteral("Begr1a.gif");
    t.startPicture = QStringLiteral("eingabe.gif");
    t.rightPicture = rightPicture;
    t.wrongPicture = QStringLiteral("falsch.wmf");
    t.afterThirdTryPicture = QStringLiteral("eingabe.gif");
    return t;
}

// What the four screens share; `bigFace` is the colour of the rating's big face.
QuizProfile beginnersProfile(TaskRow row, std::shared_ptr<EquationSource> sums, const QString& rightPicture,
                             Beginners::ColourOf finalColour, Beginners::ColourOf bigFace)
{
    // Everything not assigned below stays as the reference profile has it, so a change there
    // reaches these screens too.
    QuizProfile p = referenceQuizProfile();
    p.tasks = std::make_shared<RowTasks>(std::move(sums), std::move(row));
    p.feedback = beginnersFeedback(rightPicture);
    p.score.bar = nullptr;
    p.score.ownErrorCount = true;  // the wrong answers are nobody else's business
    p.help.solutionMenu = false;
    p.clock.negativeTimeRestartsAtTen = true;
    p.clock.speedDisplay = Beginners::speedDisplay;
    p.clock.goSound = nullptr;
    p.clock.warningColour = Beginners::closingColours(std::move(finalColour));
    p.timeOut.buildsComment = false;
    // bigFace is copied into the lambda and called only at time-out, with the state of that
    // moment.
    p.timeOut.rating = [bigFace](const GameState& s) { return Beginners::rating(s, bigFace(s)); };
    p.handOver = Beginners::handOver(QStringLiteral("Pimsel, Auswertung"), QStringLiteral("pimsel"), true);
    return p;
}

// The fill-in screens: one more point per answer at every load, Uebungsart back to 0 on leaving.
QuizProfile asFillIn(QuizProfile p)
{
    p.hooks.onLoad = oneMorePointPerAnswer;
    // This has to run after beginnersProfile, which assigns handOver as a whole and would
    // overwrite the flag if it came later.
    p.handOver.leavingResetsUebungsart = true;
    return p;
}

const QString lightOrange = QStringLiteral("&HC0E0FF");
const QString schwein = QStringLiteral("schwein.wmf");
}

QuizProfile frmPimselProfile()
{
    return beginnersProfile(sumAsked(false), std::make_shared<SmallSums>(), schwein, Beginners::farben(1), Beginners::farben(6));
}

QuizProfile pimselMinusProfile()
{
    // Brackets are on because the operands can be negative at Zahlenraum 10, where they start at
    // -5.
    return beginnersProfile(sumAsked(true), std::make_shared<SignedSmallSums>(), schwein,
                            Beginners::fixedColour(lightOrange), Beginners::farben(6));
}

QuizProfile pimsel1Profile()
{
    QuizProfile p = asFillIn(beginnersProfile(partAsked(false), std::make_shared<SmallSums>(), QStringLiteral("mgut.wmf"),
                                              Beginners::fixedColour(lightOrange), Beginners::farben(6)));
    // Sets the load title from the Titel already in the state; the other three profiles leave this
    // hook as the reference has it.
    p.hooks.titleAtLoad = [](const GameState& s) { return s.Titel; };
    return p;
}

QuizProfile pimselMinus1Profile()
{
    // Here the big face is a fixed yellow, whereas the other three screens take it from entry 6 of
    // Farben.
    return asFillIn(beginnersProfile(partAsked(true), std::make_shared<SignedSmallSums>(), schwein,
                                     Beginners::fixedColour(lightOrange), Beginners::fixedColour(QString::fromUtf8(QuizClock::yellow))));
}
