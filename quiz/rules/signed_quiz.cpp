/*
 * Builds the quiz profile of a signed screen by starting from the reference profile and overriding
 * what differs by layout. SignedEquations binds a layout to the shared task generator; RowTasks
 * asks it for an equation and lets the layout's TaskRow decide which number is shown where and
 * which one is asked. Equation and row must therefore be chosen for the same layout, as
 * signedProfile does.
 */
#include "quiz/rules/signed_quiz.h"

#include "common/rules/game_state.h"
#include "quiz/rules/task_row.h"

namespace {
using L = SignedLayout;
using T = EquationTerm;

// NeueFrage of one screen.
class SignedEquations : public EquationSource {
public:
    explicit SignedEquations(SignedLayout layout) : layout_(layout) {}
    std::optional<Equation> next(const TaskRequest& request) override { return SignedTasks::next(layout_, request); }

private:
    SignedLayout layout_;
};
}

TaskRow signedTaskRow(SignedLayout layout)
{
    switch (layout) {
    case L::frmRechnenMinus: return {.bracketNegatives = true};
    // With a = -3, b = 5 and the result 2, LblZahl1 shows 2, LblZahl2 shows 5 and the expected
    // answer is -3.
    case L::frmRechnenMinus1: return {.zahl1 = T::Result, .zahl2 = T::B, .asked = T::A, .bracketNegatives = true};
    case L::frmRechnenMinus2: return {.zahl1 = T::B, .zahl2 = T::Result, .asked = T::A, .bracketNegatives = true};
    case L::frmRechnenMinus3: return {.zahl2 = T::Result, .asked = T::B, .bracketNegatives = true};
    }
    return {};
}

EvaluationLook signedEvaluationLook(SignedLayout layout, const GameState& s)
{
    if (layout != L::frmRechnenMinus || s.Spielmodus == QStringLiteral("Üben")) return practiceEvaluationLook(s);
    return {s.Titel, s.Farbe};
}

QuizProfile signedProfile(SignedLayout layout)
{
    const bool plain = layout == L::frmRechnenMinus;
    // Fields not set below keep the reference quiz's values, so a change there reaches these
    // screens too.
    QuizProfile p = referenceQuizProfile();
    p.tasks = std::make_shared<RowTasks>(std::make_shared<SignedEquations>(layout), signedTaskRow(layout));
    p.feedback = signedFeedback(layout);
    if (layout == L::frmRechnenMinus1) {
        p.score.bar = [](qint16 punkte) { return Scoring::thermometer(punkte, signedThermometerScale); };
        p.score.barAtStart = std::nullopt;  // Start shows the bar as it stands
    } else {
        p.score.bar = nullptr;
    }
    p.help.solutionMenu = plain || layout == L::frmRechnenMinus1;
    p.clock.negativeTimeRestartsAtTen = true;
    if (!plain) p.clock.goSound = nullptr;
    // The layout is captured by value because the stored function outlives this call.
    p.handOver.look = [layout](const GameState& s) { return signedEvaluationLook(layout, s); };
    p.handOver.leavingResetsUebungsart = !plain;
    p.handOver.backSound.clear();
    if (!plain) {
        p.hooks.onLoad = oneMorePointPerAnswer;
        p.hooks.titleAtLoad = einsetzenTitleAtLoad;
        p.hooks.titleAtZero = rangeTitleAtZero(RangeFrom::MinusN);
    }
    return p;
}

QuizProfile frmRechnenMinusProfile() { return signedProfile(L::frmRechnenMinus); }
QuizProfile frmRechnenMinus1Profile() { return signedProfile(L::frmRechnenMinus1); }
QuizProfile frmRechnenMinus2Profile() { return signedProfile(L::frmRechnenMinus2); }
QuizProfile frmRechnenMinus3Profile() { return signedProfile(L::frmRechnenMinus3); }
