/*
 * Builds window titles from the game state and raises the points per answer.
 */
#include "quiz/rules/quiz_hooks.h"

#include "quiz/rules/scoring.h"

QString referenceTitleAtLoad(const GameState& s)
{
    return s.Titel + QStringLiteral(" (Zeit: ") + QString::number(s.Spieldauer) + u')';
}

QString einsetzenTitleAtLoad(const GameState& s)
{
    return QStringLiteral("Einsetzen: ") + s.Titel + QStringLiteral(" Zeit: ") + QString::number(s.Spieldauer);
}

void oneMorePointPerAnswer(GameState& s) { s.PunkteProRechnung = Scoring::increment(s.PunkteProRechnung); }

// The returned function holds its own copy of `from`, so it can outlive this call.
std::function<std::optional<QString>(const GameState&)> rangeTitleAtZero(RangeFrom from)
{
    return [from](const GameState& s) -> std::optional<QString> {
        const int n = s.Zahlenraum;
        if (n != 10 && n != 20 && n != 30 && n != 50 && n != 100 && n != 200) return std::nullopt;
        const QString lowest = from == RangeFrom::One ? QStringLiteral("1") : QString::number(-n);
        // Names are appended after `arg`, so a percent sign in one is not read as a placeholder.
        // Range 50 with `MinusN` gives "von -50 bis 50"; 40 gives no title.
        return QStringLiteral("Zahlenraum von %1 bis %2: ").arg(lowest).arg(n) + s.Vorname + u' ' + s.Familienname;
    };
}
