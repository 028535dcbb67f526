#include "results/store/result_row.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"

ResultEntry ResultEntry::fromState()
{
    const GameState& s = state();
    return {s.Vorname, s.Familienname, s.Klasse, s.Punkte, s.Startzeit};
}

QString datumText(const QDateTime& moment)
{
    // A game always has its start time; should it be missing, the moment of storing keeps the row findable.
    const QDateTime when = moment.isValid() ? moment : Clock::now();
    return when.toString(QStringLiteral("dd.MM.yy HH:mm:ss"));
}

QString dayKey(const QDate& day) { return day.toString(QStringLiteral("dd.MM.yy")); }

QString resultColumnName(ResultColumn column)
{
    static const char* const names[resultColumnCount] = {"ID", "Vorname", "Name", "Klasse", "Punkte", "Datum"};
    return QString::fromLatin1(names[static_cast<int>(column)]);
}

QString ListRow::text(ResultColumn column) const
{
    const QVariant& v = at(column);
    return v.isNull() ? QString() : v.toString();
}
