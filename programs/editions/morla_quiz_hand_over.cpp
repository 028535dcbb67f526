/*
 * Picks the title and colour of a quiz's evaluation by comparing the mode key exactly, case
 * included, and returning at the first match; the two practice keys also depend on the number
 * range.
 */
#include "programs/editions/morla_quiz_hand_over.h"

#include "common/rules/game_state.h"

EvaluationLook morlaQuizEvaluationLook(const GameState& s)
{
    const QString& modus = s.Spielmodus;
    if (modus == QStringLiteral("Üben") || modus == QStringLiteral("Einsetzen")) {
        // The limit is inclusive: 90 still gives the beginners' title, 91 the advanced one.
        if (s.Zahlenraum <= 90) return {QStringLiteral("Üben für Anfänger: Auswertung"), QStringLiteral("&H80FFFF")};
        return {s.Titel + QStringLiteral(" Auswertung Fortgeschrittene"), s.Farben[10]};
    }
    if (modus == QStringLiteral("Huppa98"))
        return {QStringLiteral("Auswertung Huppa 98: ") + s.Vorname + u' ' + s.Familienname, s.Farben[6]};
    // Farben needs at least 19 entries, because this mode reads index 18.
    if (modus == QStringLiteral("Nopp"))
        return {QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  ") + s.Vorname, s.Farben[18]};
    if (modus == QStringLiteral("GroßesEinmaleins") || modus == QStringLiteral("Kimpa99"))
        return {QStringLiteral("Auswertung:  ") + s.Titel, s.Farben[12]};
    return {s.Titel, s.Farbe};
}
