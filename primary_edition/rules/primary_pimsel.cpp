/*
 * Both profiles start from the shared beginners' screens and replace the hand-over; the second
 * also changes title, reset and closing colour.
 */
#include "primary_edition/rules/primary_pimsel.h"

#include "quiz/rules/beginners_quiz.h"

QuizProfile primaryPimselProfile()
{
    QuizProfile p = frmPimselProfile();
    p.handOver = Beginners::handOver(QStringLiteral("Pimsel, Auswertung"), QStringLiteral("vspimsel"), false);
    return p;
}

QuizProfile primaryPimsel1Profile()
{
    QuizProfile p = pimsel1Profile();
    p.handOver = Beginners::handOver(QStringLiteral("Tassolino, Auswertung"), QStringLiteral("vstassolino"), false);
    // Set after the hand-over is assigned, because that assignment replaces the whole rule.
    p.handOver.leavingResetsUebungsart = true;
    p.hooks.titleAtLoad = referenceTitleAtLoad;
    p.clock.warningColour = Beginners::closingColours(Beginners::farben(1));
    return p;
}
