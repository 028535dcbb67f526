/*
 * Builds the rules of Nuxel as data for the quiz engine: it takes the reference quiz's profile and
 * replaces the parts that differ, so whatever is not assigned here follows the reference quiz. The
 * sound tables are keyed by the new score or by the count of wrong answers, and a function set to
 * empty in the profile switches its feature off.
 */
#include "quiz/rules/nuxel_quiz.h"

#include "common/rules/random_source.h"
#include "quiz/rules/nuxel_tasks.h"

FeedbackTables nuxelFeedback()
{
    FeedbackTables t;
    const QString begruessung = QStringLiteral("mbegrü4.wav");
    t.loadSounds = {begruessung, QString(), begruessung, QString()};
    t.startSounds = {QStringLiteral("Zingzing.wav"), QStringLiteral("Start1.wav"), QStringLiteral("Start2.wav"), QString()};
    const QString wow = QStringLiteral("Wow.wav"), zingzing = QStringLiteral("Zingzing.wav"),
                  yippee = QStringLiteral("Yippee.wav"), yahooc = QStringLiteral("Yahooc.wav");
    t.rightSounds[1] = {wow, wow, zingzing, yippee};
    // Scores between these groups get no entry: 62 has one, 63 has none.
    for (int score : {2, 3, 60, 61, 62, 90, 91, 92, 120, 121, 122, 150, 151, 152, 180, 181, 182})
        t.rightSounds[score] = {yahooc, wow, zingzing, yippee};
    for (int score : {200, 201, 202}) t.rightSounds[score] = {yahooc};
    t.praiseScores = {200, 201, 202};
    // Taken over from the reference quiz, so a change to its third-try sounds reaches Nuxel too.
    t.thirdTrySounds = referenceFeedback().thirdTrySounds;
    const QString aaaah = QStringLiteral("Aaaah.wav"), ohno = QStringLiteral("ohno.wav"), oh = QStringLiteral("Oh.wav"),
                  hupe2 = QStringLiteral("Hupe2.wav"), bessie = QStringLiteral("bessie.wav");
    for (int count : {1, 2, 5, 7}) t.wrongCountSounds[count] = {aaaah, ohno, bessie, hupe2};
    for (int count : {10, 11, 14, 16, 17}) t.wrongCountSounds[count] = {aaaah, ohno, oh, hupe2};
    t.wrongCountSounds[13] = {bessie, ohno, oh, hupe2};
    t.wrongCountSounds[20] = {QStringLiteral("turkey.wav")};
    t.wrongCountSounds[22] = {QStringLiteral("mschle1.wav")};
    t.wrongCountSounds[23] = {QStringLiteral("mschle2.wav")};
    t.wrongCountSounds[25] = {QStringLiteral("Hupe1.wav")};
    t.wrongCountSounds[26] = {QStringLiteral("Mcough2.wav")};
    t.wrongCountSounds[28] = {bessie};
    t.loadPicture = QStringLiteral("Begr1a.gif");
    t.startPicture = QStringLiteral("eingabe4.gif");
    t.rightPicture = QStringLiteral("gut.bmp");
    t.wrongPicture = QStringLiteral("schlecht.bmp");
    t.afterThirdTryPicture = QString();  // the wrong-answer picture stays
    t.feedbackMs = 500;
    t.feedbackLines = false;
    return t;
}

// The 5 is plain text here. The engine takes the points through Scoring::afterHelp() before it
// shows this message, so the price and the wording have to be changed together.
QString nuxelHelpMessage(const QString& expectedText)
{
    return QStringLiteral("Das Ergebnis ist ") + expectedText + QStringLiteral(" ! Achtung, jede Hilfe kostet dich 5 Punkte!!!");
}

QString nuxelGoSound()
{
    Random::reseed();
    // The draw gives 1 to 4; 1, 2 and 3 choose "go.wav", and only a 4 goes on to the second list.
    if (Random::draw(4, 1) <= 3) return QStringLiteral("go.wav");
    return pickSound({QStringLiteral("Ctnclock.wav"), QStringLiteral("Ctnclock.wav"), QStringLiteral("Dampflok.wav"),
                      QStringLiteral("Burglar.wav")});
}

QuizProfile nuxelQuizProfile()
{
    QuizProfile p = referenceQuizProfile();
    p.tasks = std::make_shared<NuxelTasks>();
    p.feedback = nuxelFeedback();
    // The engine tests this function at the start and after each checked answer, and skips the
    // thermometer when it is empty.
    p.score.bar = nullptr;  // no thermometer
    // The engine then counts in its own field, which it clears at the start, and wrongAnswers()
    // reads that field.
    p.score.ownErrorCount = true;
    p.help = {false, nuxelHelpMessage};  // help only, no solution entry
    p.clock.speedFormula = QuizClock::SpeedFormula::LeftToRight;
    p.clock.goSound = nuxelGoSound;
    // With no function here the engine's ask() yields no colour, so the tick leaves the colours
    // alone, at 0 as well.
    p.clock.warningColour = nullptr;  // no yellow seconds
    // The evaluation opens in the mode's colour on the mode's own table ("kelt" or
    // "NuxelFortgeschrittene"); only the title says it is the evaluation.
    p.handOver.look = [](const GameState& s) { return EvaluationLook{s.Titel + QStringLiteral(" Auswertung"), s.Farbe}; };
    // The engine's soundOff() then only stores "stop" in SoundBefehl and does not call the view's
    // stopSound().
    p.soundOffStopsAtOnce = false;
    return p;
}
