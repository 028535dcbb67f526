/*
 * Turns a finished game into a rating by choosing a branch from the number range, then from the
 * score. The shared praise builder fills both stages, a face that slides out and then a line with
 * name and score. It reads the comment text from the state, so that must be built before the
 * rating is asked for.
 */
#include "quiz/rules/rating.h"

#include <cmath>

namespace {
const QString buttonText = QStringLiteral("&H80000012");

CommentLook praiseLine(const GameState& s)
{
    return {false, 24, buttonText,
            s.Vorname + QStringLiteral(", du bist super! ") + QString::number(s.Punkte) + QStringLiteral(" Punkte!!!!")};
}

Rating praiseWithSlides(const GameState& s, const QString& sound, const QString& headline, const CommentLook& face)
{
    Rating r;
    r.sound = sound;
    r.headline = headline;
    r.first = face;
    r.slideLeftFrom = 8100;
    r.second = praiseLine(s);
    return r;
}
}

Rating tooEasyPraise(const GameState& s, const QString& faceColour)
{
    return praiseWithSlides(s, QStringLiteral("Cheer2.wav"), QStringLiteral("Ich glaube, dieses Spiel ist zu leicht für dich:"),
                            {true, 96, faceColour, s.Kommentar});
}

Rating talentPraise(const GameState& s)
{
    return praiseWithSlides(s, QStringLiteral("euhymne.wav"), QStringLiteral("Du bist ein Nachwuchstalent!!"),
                            {true, 96, QStringLiteral("&HFFFF"), QStringLiteral("J")});
}

Rating referenceRating(const GameState& s, int smallRangeLimit)
{
    // With the default limit a range of 90 is rated here and 100 below. A score of 0 or less
    // leaves the text without a value, so the label keeps what it shows.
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
    // Rounding down puts 159 points in step 15 and 160 in step 16; 269 is still in 26, and 270
    // reaches the talent praise. Negative scores fall below 15 and get the plain comment.
    const int z = static_cast<int>(std::floor(s.Punkte / 10.0));
    if (z <= 15) {
        r.first.text = s.Kommentar;
    } else if (z <= 26 && s.Punkte >= s.PunkteFuerPlus) {
        // Replaces the whole rating, including the look set above. With 180 points and 200 needed
        // for a plus, the next branch runs instead and keeps that look.
        r = tooEasyPraise(s, QStringLiteral("&HFFFF"));
    } else if (z <= 26) {
        r.headline = QStringLiteral("Ausgezeichnete Leistung, ") + QString::number(s.Punkte) + QStringLiteral(" Punkte! Weiter so!");
        r.first.text = QStringLiteral("(Für ein Plus brauchst du allerdings mindestens ") + QString::number(s.PunkteFuerPlus) +
                       QStringLiteral(" Punkte!)");
    } else {
        r = talentPraise(s);
    }
    return r;
}
