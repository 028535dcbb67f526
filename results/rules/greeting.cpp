/*
 * Chooses the greeting by testing the tens of the score from low to high, so each test needs only
 * its upper limit.
 */
#include "results/rules/greeting.h"

Greeting greetingFor(int punkte, const QString& vorname)
{
    const QString kinder = QStringLiteral("kinder.wmf");
    const QString score = QString::number(punkte);
    // Has to come before the division, which rounds towards zero: -5 / 10 is 0 and would land in
    // the lowest band.
    if (punkte < 0) return {vorname + QStringLiteral(" ist heute nicht besonders gut drauf!"), kinder};
    const int band = punkte / 10;  // punkte >= 0 here, so this is Int(Punkte / 10)
    if (band <= 1) return {{}, QStringLiteral("kindersc.wmf")};
    if (band <= 5) return {vorname + QStringLiteral(" hat ") + score + QStringLiteral(" Punkte"), kinder};
    if (band == 6) return {vorname + QStringLiteral(" hat über 60 Punkte, sehr gut!"), kinder};
    if (band <= 9) return {vorname + QStringLiteral(" hat ") + score + QStringLiteral(" Punkte"), kinder};
    if (band == 10) return {vorname + QStringLiteral(" hat schon über 100 Punkte!"), kinder};
    // Bands 11 to 17 are 110 to 179 points; from 180 on only the picture is left.
    if (band <= 17) return {QStringLiteral("Super! ") + vorname + QStringLiteral(" hat ") + score + QStringLiteral(" Punkte"), kinder};
    return {{}, QStringLiteral("kindersu.wmf")};
}
