/*
 * Supplies the start screen's fixed values: the date text, the colour texts, the defaults that
 * apply() writes into the game state, and the list of start-up timers.
 */
#include "primary_edition/rules/primary_start_values.h"

#include <QLocale>

namespace PrimaryStartValues {
QString dateCaption(const QDate& day)
{
    // German whatever the system's language.
    return QLocale(QLocale::German, QLocale::Germany).toString(day, QLocale::LongFormat);
}

QString farbe(int entry)
{
    // Entries 3, 4, 11, 12, 13 and 19 hold the colour as decimal digits (blue-green-red), the others as "&H" text.
    switch (entry) {
    case 1: return QStringLiteral("&H80FFFF");
    case 3: return QStringLiteral("8454016");  // &H80FF80, the green list
    case 4: return QStringLiteral("49152");
    case 5: return QStringLiteral("&HC0FFC0");
    case 6: return QStringLiteral("&H8080FF");
    case 9: return QStringLiteral("&H80C0FF");
    case 10: return QStringLiteral("&HC0C0FF");
    case 11: return QStringLiteral("16761087");
    case 12: return QStringLiteral("16744703");
    case 13: return QStringLiteral("12640511");
    case 18: return QStringLiteral("&HFFC0C0");
    case 19: return QStringLiteral("16777152");
    case 20: return QStringLiteral("&HFFFF80");
    case 21: return QStringLiteral("&HC0C0C0");
    default: return {};
    }
}

void apply(GameState& s)
{
    s.PunkteFuerPlus = 60;
    // Farben needs a valid index 21. Numbers without a case, such as 2, are overwritten with an
    // empty text, and index 0 is left alone.
    for (int i = 1; i <= 21; ++i) s.Farben[i] = farbe(i);
    s.Liste = kGreenList;
    s.SoundBefehl = QStringLiteral("play");
}

const QList<StartupTimer>& startupTimers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<StartupTimer> timers = {
        {QStringLiteral("TmrKommentareladen"), 20},
        {QStringLiteral("TmrSound"), 50},
        {QStringLiteral("TmrDateienLaden"), 1500},
        {QStringLiteral("TmrName"), 2000},
    };
    return timers;
}
}
