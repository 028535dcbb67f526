/*
 * Builds the three fill-in quizzes from the reference profile; they differ only in the layout
 * passed to einsetzenProfile(). The layout steers the drawn equation, the task row that shows it,
 * the sounds, the title at load and the evaluation look. Answers are asked for an operand, while
 * the result is always in view.
 */
#include "quiz/rules/fill_in_quiz.h"

#include "common/rules/game_state.h"
#include "quiz/rules/fill_in_tasks.h"

namespace {
// frmEinsetzen's evaluation looks of the contest modes: the title before or after the quiz's
// title, and the entry of Farben.
struct ModeLook {
    const char* spielmodus;
    bool auswertungFirst;  // "Auswertung: " + Titel; else Titel + " Auswertung"
    int farben;
};
// farben is an index into GameState::Farben, which therefore has to reach at least entry 20.
constexpr ModeLook contestLooks[] = {
    {"Nobe99", false, 6},
    {"Kravo99", true, 3},
    {"Pelma99", true, 20},
    {"Kimpa99", true, 12},
};
}

// With x = 3 and y = 5 in an addition, fillInEquation() gives frmEinsetzen 3 + 5 = 8, and B, the
// 5, is asked. frmEinsetzen3 gets 5 + 3 = 8, shows B, the 3, as zahl1 and asks for A, the 5.
TaskRow fillInTaskRow(FillInLayout layout)
{
    TaskRow row;
    row.zahl2 = EquationTerm::Result;
    row.afterZahl2 = QString();
    row.equalsSign = QStringLiteral("=");
    row.asked = EquationTerm::B;
    if (layout == FillInLayout::frmEinsetzen3) {
        row.zahl1 = EquationTerm::B;
        row.asked = EquationTerm::A;
    }
    return row;
}

FeedbackTables fillInFeedback(FillInLayout layout)
{
    // The score sounds, the third-try sounds and the pictures of load, Start and a wrong answer
    // are the reference quiz's.
    FeedbackTables t = referenceFeedback();
    const QString greeting = layout == FillInLayout::frmEinsetzen    ? QStringLiteral("mbegrü5.wav")
                             : layout == FillInLayout::frmEinsetzen2 ? QStringLiteral("mbegrü4.wav")
                                                                     : QStringLiteral("lustig1.wav");
    // The greeting fills two of four places and the others are silent, so it is heard at about
    // every second load.
    t.loadSounds = {greeting, QString(), greeting, QString()};
    // An empty row makes Start silent in all three layouts, in place of the reference sounds.
    t.startSounds = {};
    t.rightPicture = layout == FillInLayout::frmEinsetzen ? QStringLiteral("schwein.wmf") : QStringLiteral("mgut5.wmf");
    const QString aaaah = QStringLiteral("Aaaah.wav"), ohno = QStringLiteral("ohno.wav"), oh = QStringLiteral("Oh.wav"),
                  hupe2 = QStringLiteral("Hupe2.wav"), bessie = QStringLiteral("bessie.wav"),
                  turkey = QStringLiteral("turkey.wav"), mschle1 = QStringLiteral("mschle1.wav"),
                  mschle2 = QStringLiteral("mschle2.wav");
    // The assignment replaces the whole reference table: its rows for 7, 17, 19, 29, 31 and 32 are
    // gone here, while 3, 12 and 15 are new.
    t.wrongCountSounds = {
        {1, {aaaah}},
        {2, {ohno}},
        {3, {turkey}},
        {4, {bessie}},
        {5, {aaaah, ohno, bessie, hupe2}},
        {10, {aaaah, ohno, oh, hupe2}},
        {11, {aaaah, ohno, oh, hupe2}},
        {12, {bessie, ohno, oh, hupe2}},
        {13, {aaaah, ohno, oh, QStringLiteral("mschle4.wav")}},
        {14, {QStringLiteral("mschle3.wav"), ohno, oh, mschle2}},
        {15, {mschle1, ohno, QString(), hupe2}},  // the third draw is silent
        {20, {mschle2}},
        {22, {mschle1}},
        {23, {turkey}},
        {25, {QStringLiteral("Hupe1.wav")}},
        {26, {QStringLiteral("steam.wav")}},
        {28, {layout == FillInLayout::frmEinsetzen2 ? turkey : QStringLiteral("schle.wav")}},
    };
    return t;
}

QString fillInTitleAtLoad(FillInLayout layout, const GameState& s)
{
    return layout == FillInLayout::frmEinsetzen2 ? einsetzenTitleAtLoad(s) : referenceTitleAtLoad(s);
}

// A contest look needs frmEinsetzen, a range above 90 and a listed key together. "Kravo99" at
// range 100 gives "Auswertung: " plus Titel with Farben[3]; the same key at range 90 falls through
// to the practice look.
EvaluationLook fillInEvaluationLook(FillInLayout layout, const GameState& s)
{
    if (s.Zahlenraum > 90 && layout == FillInLayout::frmEinsetzen)
        for (const ModeLook& m : contestLooks)
            if (s.Spielmodus == QLatin1String(m.spielmodus))
                return {m.auswertungFirst ? QStringLiteral("Auswertung: ") + s.Titel : s.Titel + QStringLiteral(" Auswertung"),
                        s.Farben[m.farben]};
    return practiceEvaluationLook(s);
}

QuizProfile einsetzenProfile(FillInLayout layout)
{
    // Settings not touched below stay those of the reference quiz, so a change there reaches these
    // screens too.
    QuizProfile p = referenceQuizProfile();
    // The layout is captured by value because the function lives on in the profile after this call
    // has returned.
    auto neueFrage = [layout](const TaskRequest& request) { return FillInTasks::next(layout, request); };
    // The draw and the row must get the same layout; otherwise the row would show and ask for
    // terms in the wrong places.
    p.tasks = std::make_shared<RowTasks>(std::make_shared<EquationsOf>(neueFrage), fillInTaskRow(layout));
    p.feedback = fillInFeedback(layout);
    p.score.bar = nullptr;  // no thermometer
    p.help.solutionMenu = layout == FillInLayout::frmEinsetzen;
    p.clock.negativeTimeRestartsAtTen = true;
    p.handOver.look = [layout](const GameState& s) { return fillInEvaluationLook(layout, s); };
    p.handOver.leavingResetsUebungsart = true;
    p.hooks.onLoad = oneMorePointPerAnswer;
    // The title is worked out when the hook runs, from the state handed to it then, not while the
    // profile is built.
    p.hooks.titleAtLoad = [layout](const GameState& s) { return fillInTitleAtLoad(layout, s); };
    p.hooks.titleAtZero = rangeTitleAtZero(RangeFrom::One);
    return p;
}

QuizProfile frmEinsetzenProfile() { return einsetzenProfile(FillInLayout::frmEinsetzen); }
QuizProfile frmEinsetzen2Profile() { return einsetzenProfile(FillInLayout::frmEinsetzen2); }
QuizProfile frmEinsetzen3Profile() { return einsetzenProfile(FillInLayout::frmEinsetzen3); }
