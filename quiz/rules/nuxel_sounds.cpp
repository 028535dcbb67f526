/*
 * Chooses the sound file for each moment of a Nuxel game. The functions keep no state: the score
 * or error count selects a list, pick() draws one entry from it, and a number without a list gives
 * an empty text.
 */
#include "quiz/rules/nuxel_sounds.h"

#include "common/rules/random_source.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace {
// The draw runs from 0 to size - 1, so the list must not be empty. Each entry is equally likely,
// which makes a repeated entry a weight: two empty texts among four mean silence in half of the
// draws.
QString pick(const QStringList& files) { return files.at(Random::draw(static_cast<int>(files.size()), 0)); }

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
}

namespace NuxelSounds {
QString afterLoading() { return pick({QStringLiteral("mbegrü4.wav"), {}, QStringLiteral("mbegrü4.wav"), {}}); }

QString atStart()
{
    return pick({QStringLiteral("Zingzing.wav"), QStringLiteral("Start1.wav"), QStringLiteral("Start2.wav"), {}});
}

QString rightAnswer(int punkte)
{
    // "Wow.wav" stands twice and comes in two draws of four; for the scores below, "Yahooc.wav"
    // takes one of its places.
    if (punkte == 1)
        return pick({QStringLiteral("Wow.wav"), QStringLiteral("Wow.wav"), QStringLiteral("Zingzing.wav"),
                     QStringLiteral("Yippee.wav")});
    if (isOneOf(punkte, {2, 3, 60, 61, 62, 90, 91, 92, 120, 121, 122, 150, 151, 152, 180, 181, 182}))
        return pick({QStringLiteral("Yahooc.wav"), QStringLiteral("Wow.wav"), QStringLiteral("Zingzing.wav"),
                     QStringLiteral("Yippee.wav")});
    if (isOneOf(punkte, {200, 201, 202})) return QStringLiteral("Yahooc.wav");
    return {};
}

QString wrongAnswer(int fehlerzahl)
{
    if (isOneOf(fehlerzahl, {1, 2, 5, 7}))
        return pick({QStringLiteral("Aaaah.wav"), QStringLiteral("ohno.wav"), QStringLiteral("bessie.wav"),
                     QStringLiteral("Hupe2.wav")});
    if (isOneOf(fehlerzahl, {10, 11, 14, 16, 17}))
        return pick({QStringLiteral("Aaaah.wav"), QStringLiteral("ohno.wav"), QStringLiteral("Oh.wav"),
                     QStringLiteral("Hupe2.wav")});
    // Differs from the list for 10, 11, 14, 16 and 17 only in its first entry, "bessie.wav"
    // instead of "Aaaah.wav".
    if (fehlerzahl == 13)
        return pick({QStringLiteral("bessie.wav"), QStringLiteral("ohno.wav"), QStringLiteral("Oh.wav"),
                     QStringLiteral("Hupe2.wav")});
    // These counts have one fixed file and use up no random draw.
    switch (fehlerzahl) {
    case 20: return QStringLiteral("turkey.wav");
    case 22: return QStringLiteral("mschle1.wav");
    case 23: return QStringLiteral("mschle2.wav");
    case 25: return QStringLiteral("Hupe1.wav");
    case 26: return QStringLiteral("Mcough2.wav");
    case 28: return QStringLiteral("bessie.wav");
    default: return {};
    }
}

QString fourSecondsLeft()
{
    // A 4, one draw in four, leads to the second list. "Ctnclock.wav" fills two of its four
    // places, so it is heard in one game of eight and each of the other two in one of sixteen.
    if (Random::draw(4, 1) <= 3) return QStringLiteral("go.wav");
    return pick({QStringLiteral("Ctnclock.wav"), QStringLiteral("Ctnclock.wav"), QStringLiteral("Dampflok.wav"),
                 QStringLiteral("Burglar.wav")});
}
}
