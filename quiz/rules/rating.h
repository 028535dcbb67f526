#pragma once
// The end-of-game rating of the timed quizzes: by number range and score, a sound, the headline
// above the comment and how the comment label looks, in up to two stages with a slide between.
#include "common/rules/game_state.h"

#include <QString>
#include <functional>
#include <optional>

struct CommentLook {
    bool symbolFont = false;  // the smiley font; else Comic Sans MS
    double pointSize = 14;
    QString colour;           // fore colour text; "" keeps it
    std::optional<QString> text;  // no value keeps the text
};

struct Rating {
    QString sound;                 // "" plays nothing
    QString headline;              // "" keeps the time-out line
    CommentLook first;             // the look set first
    int slideLeftFrom = 0;         // > 0: the first stage slides left from here (8000 steps)
    std::optional<CommentLook> second;  // then this look slides up from 5000 to 3000
};

inline constexpr int slideSteps = 8000;
inline constexpr int slideUpFrom = 5000;
inline constexpr int slideUpSteps = 2000;

// The two praises of a large range, each with its slides: a sound and a headline, a big face
// sliding in from the right (Left 8100 to 100), then the child's name and score sliding up.
// Too easy (160 to 269 points): "Cheer2.wav" and the comment's face in `faceColour`.
Rating tooEasyPraise(const GameState& s, const QString& faceColour);
// A young talent (270 points and more): "euhymne.wav" and a yellow "J".
Rating talentPraise(const GameState& s);

// The reference rating. Ranges up to `smallRangeLimit` are rated with smileys.
// Reads Zahlenraum, Punkte, PunkteFuerPlus, Vorname, Farben(6) and the Kommentar just built.
Rating referenceRating(const GameState& s, int smallRangeLimit = 90);

// What a quiz does at time-out, after the result block: the comment and the rating.
struct TimeOutRule {
    bool buildsComment = true;  // the edition's comment routine writes Kommentar first
    std::function<Rating(const GameState&)> rating = [](const GameState& s) { return referenceRating(s); };
};
