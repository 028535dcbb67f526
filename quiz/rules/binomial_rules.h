#pragma once
// The two games of the binomial-formula quiz as data: what each mode key plays, scores and
// shows, the looks of the comment line, the rating at time-out and the hand-over values.
#include <QString>
#include <QtGlobal>
#include <optional>

enum class BinomialGame {
    MultipleChoice,  // "Wendo99": click one of four answers
    Typed,           // "Welo99": type the answer
};

struct BinomialRules {
    BinomialGame game;
    QString spielmodus;       // the mode key that opens this game
    QString liste;            // its result table
    int rightPoints;          // added per right answer
    int wrongPoints;          // taken per wrong answer
    int stopBelow;            // a score below this ends the game with a reprimand
    QString stopText;
    QString designCaption;    // the caption before the player's name at load
    QString helpText;         // shown before the first Start
    QString runningCaption;   // after the player's name while a game runs
};

const BinomialRules& binomialRules(BinomialGame game);
// The game of a mode key; none for any other key.
std::optional<BinomialGame> binomialGameFor(const QString& spielmodus);

// A look of the comment line lblKommentar; unset fields keep what the last look gave it.
// Places in twips, colours as colour texts.
struct CommentLine {
    std::optional<QString> text;
    std::optional<double> pointSize;
    std::optional<QString> fore;
    std::optional<QString> back;
    std::optional<int> left, top, width, height;
};

namespace BinomialLooks {
CommentLine instruction(BinomialGame game);  // at every Start
CommentLine praise();                         // after a right answer
CommentLine blame(BinomialGame game);         // after a wrong answer that leaves the question
CommentLine penalty(BinomialGame game);       // the reprimand that ends a game
CommentLine tryHarder(const QString& vorname);  // after the solution box of the third miss
CommentLine timeOut(const QString& vorname, qint16 punkte);
}

// The solution box at the third miss on one question of the typed game.
QString thirdMissMessage(const QString& antwort);

// The rating at time-out by b = Int(Punkte / 10): below 0, 0 .. 12, above 12.
QString binomialRating(qint16 punkte);

// What the hand-over writes for the evaluation screen.
namespace BinomialEvaluation {
inline constexpr qint16 zahlenraum = 100;
QString farbe();  // "&HC0FFC0"
QString titel();  // "Binomische Formeln: Auswertung"
}
