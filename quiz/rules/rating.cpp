#include "quiz/rules/rating.h"

#include <cmath>

namespace {
const QString buttonText = QStringLiteral("&H80000012");

CommentLook praiseLine(const GameState& s)
{
    return {false, 24, buttonText,
            s.Vorname + QStringLiteral(", du bist super! ") + QString::number(s.Punkte) + QStringLiteral(" Punkte!!!!")};
}
}

Rating referenceRating(const GameState& s, int smallRangeLimit)
{
    Rating r;
    if (s.Zahlenraum <= smallRangeLimit) {
        r.first = {true, 24, {}, std::nullopt};
        if (s.Punkte >= 1 && s.Punkte <= 60) {
            r.first.text = s.Kommentar;
        } else if (s.Punkte > 60) {
            r.sound = QStringLiteral("Cheer2.wav");
            r.first = {true, 96, s.Farben[6], QStringLiteral("J")};
            r.slideLeftFrom = 8000;
            r.second = CommentLook{false, 24, buttonText, QStringLiteral("Suche dir eine schwierigere Spielstufe!!")};
        }
        return r;
    }
    r.first = {false, 14, {}, std::nullopt};
    const int z = static_cast<int>(std::floor(s.Punkte / 10.0));
    if (z <= 15) {
        r.first.text = s.Kommentar;
    } else if (z <= 26 && s.Punkte >= s.PunkteFuerPlus) {
        r.sound = QStringLiteral("Cheer2.wav");
        r.headline = QStringLiteral("Ich glaube, dieses Spiel ist zu leicht für dich:");
        r.first = {true, 96, QStringLiteral("&HFFFF"), s.Kommentar};
        r.slideLeftFrom = 8100;
        r.second = praiseLine(s);
    } else if (z <= 26) {
        r.headline = QStringLiteral("Ausgezeichnete Leistung, ") + QString::number(s.Punkte) + QStringLiteral(" Punkte! Weiter so!");
        r.first.text = QStringLiteral("(Für ein Plus brauchst du allerdings mindestens ") + QString::number(s.PunkteFuerPlus) +
                       QStringLiteral(" Punkte!)");
    } else {
        r.sound = QStringLiteral("euhymne.wav");
        r.headline = QStringLiteral("Du bist ein Nachwuchstalent!!");
        r.first = {true, 96, QStringLiteral("&HFFFF"), QStringLiteral("J")};
        r.slideLeftFrom = 8100;
        r.second = praiseLine(s);
    }
    return r;
}
