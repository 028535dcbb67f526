/*
 * Defines the rating, the evaluation look and the hand-over, and plugs them into a profile taken
 * from the reference quiz. Rating and look are computed from the game state passed at the call,
 * and both split at range 10. The rating copies s.Kommentar, so the comment has to be formed
 * before it runs.
 */
#include "primary_edition/rules/primary_quiz.h"

#include "common/rules/game_state.h"
#include "primary_edition/rules/primary_quiz_tasks.h"

namespace {
constexpr int beginnersRangeLimit = 10;
}

Rating primaryRating(const GameState& s, const QString& praiseFaceColour)
{
    if (s.Zahlenraum <= beginnersRangeLimit) return referenceRating(s, beginnersRangeLimit);
    Rating r;
    if (s.Punkte <= 59) {
        r.first = {true, 24, {}, s.Kommentar};
        return r;
    }
    // Integer division: 159 gives 15, 160 gives 16, 269 gives 26 and 270 gives 27.
    // PrimaryKommentar cuts its comments at the same bands, so change both together.
    const int band = s.Punkte / 10;  // Punkte is positive here
    if (band <= 15) {
        r.first = {false, 14, {}, s.Kommentar};
        return r;
    }
    return band <= 26 ? tooEasyPraise(s, praiseFaceColour) : talentPraise(s);
}

EvaluationLook primaryEvaluationLook(const GameState& s)
{
    EvaluationLook look{s.Titel, s.Farbe};
    const bool beginners = s.Zahlenraum <= beginnersRangeLimit;
    const QString beginnersWords = QStringLiteral(" (Üben für Anfänger: Auswertung)");
    const QString beginnersColour = QStringLiteral("&H80FFFF");
    if (s.Spielmodus == QStringLiteral("Üben")) {
        look.titel += beginners ? beginnersWords : QStringLiteral("  (Auswertung Fortgeschrittene)");
        look.farbe = beginners ? beginnersColour : s.Farben[10];
    } else {
        look.titel += u' ';
    }
    // "Einsetzen" has already received a blank in the else branch above, and its words begin with
    // another; hence the two blanks in its title.
    if (s.Spielmodus == QStringLiteral("Einsetzen")) {
        look.titel += beginners ? beginnersWords : QStringLiteral(" Auswertung Fortgeschrittene");
        look.farbe = beginners ? beginnersColour : s.Farben[10];
    }
    return look;
}

HandOverRule primaryHandOver()
{
    HandOverRule h;
    h.waits = false;
    h.look = primaryEvaluationLook;
    h.backSound = QString();
    return h;
}

QuizProfile primaryQuizProfile()
{
    QuizProfile p = referenceQuizProfile();
    p.tasks = std::make_shared<RowTasks>(std::make_shared<EquationsOf>(PrimaryQuizTasks::next), TaskRow{});
    // Needs a reference profile with at least one start sound, as front() on an empty list is
    // undefined.
    p.feedback.startSounds.front() = QStringLiteral("mbegrü3.wav");  // the first of the four draws at Start
    p.clock.negativeTimeRestartsAtTen = true;
    p.timeOut.rating = [](const GameState& s) { return primaryRating(s, QStringLiteral("&HFFFF")); };
    p.handOver = primaryHandOver();
    return p;
}
