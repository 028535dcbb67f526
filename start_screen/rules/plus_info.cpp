/*
 * Builds the German sentences that tell a player how many points earn a Plus. The functions work
 * only from their arguments and touch no game state or file. A Plus-Info answer has four lines,
 * and an empty QString stands for a blank one. forPlayer chooses between three texts, by the
 * threshold first and by the number of rows second.
 */
#include "start_screen/rules/plus_info.h"

namespace PlusInfo {
QString thresholdLine(int punkteFuerPlus)
{
    return QString(15, u' ') + QStringLiteral("Du brauchst mindestens ") + QString::number(punkteFuerPlus) +
           QStringLiteral(" Punkte für ein Plus!");
}

Lines askForNames()
{
    return {QStringLiteral("Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen!"),
            QStringLiteral("Gib deinen Vornamen und deinen Familiennamen ein, um herauszufinden,"),
            QStringLiteral("in welcher Liga du bist!"), QString()};
}

// The Superliga test comes before the test for an empty list, so a threshold of 270 with 0 rows
// still gives the Superliga text.
Lines forPlayer(int rows, int punkteFuerPlus)
{
    const QString count = QStringLiteral("Du hast schon ") + QString::number(rows) +
                          QStringLiteral(" Eintragungen in der grünen Liste!");
    // The Superliga has no league above it.
    if (punkteFuerPlus > 269)
        return {QStringLiteral("Du bist in der SUPERLIGA und brauchst mindestens 270 Punkte, um dir ein Plus zu verdienen!"),
                QString(), count, QStringLiteral("Du bist SUPER, du kannst in keine höhere Liga mehr aufsteigen!")};
    // The 60 in this text is fixed and has to agree with the first threshold that
    // StartDefaults::apply sets.
    if (rows == 0)
        return {QStringLiteral("Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen "
                               "und dazu brauchst du mindestens 60 Punkte!"),
                QStringLiteral("Wenn du 6 mal über 60 Punkte geschafft hast, kommst du in die 90-er Liga!"),
                QStringLiteral("Du hast noch keine Eintragungen in der grünen Liste!"), QString()};
    const QString threshold = QString::number(punkteFuerPlus);
    // The threshold also names the league: 90 gives "mindestens 90 Punkte" and "90-er Liga".
    return {QStringLiteral("Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen "
                           "und dazu brauchst du mindestens ") + threshold + QStringLiteral(" Punkte!"),
            QStringLiteral("Du bist in der ") + threshold + QStringLiteral("-er Liga!"), count,
            QStringLiteral("Nach jeweils 6 Plus steigst du in die nächsthöhere Liga auf!")};
}
}
