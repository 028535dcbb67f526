/*
 * Holds the fixed data of the binomial quiz and turns game, name and score into what the screen
 * shows. Each game has one constant rule record, found either by its enum value or by the
 * Spielmodus key. The look functions build a fresh CommentLine per call and share no changing
 * state, so they can be called in any order. The rating maps the score to a row of a text table by
 * bands of ten points.
 */
#include "quiz/rules/binomial_rules.h"

#include <array>
#include <cmath>

namespace {
// Colour texts in the order blue, green, red, so the lowest byte is red: &HFF is red and &HFFFF,
// red plus green, is yellow.
const QString kBlack = QStringLiteral("&H0");
const QString kRed = QStringLiteral("&HFF");
const QString kWhite = QStringLiteral("&HFFFFFF");
const QString kYellow = QStringLiteral("&HFFFF");

// The values are given by position and must follow the member order of BinomialRules. The three
// numbers are the points for a right answer, the points taken for a wrong one and the score below
// which the game stops. The help text repeats the 4 and the 8, so change both together.
const BinomialRules kMultipleChoice{
    BinomialGame::MultipleChoice,
    QStringLiteral("Wendo99"),
    QStringLiteral("wendo"),
    4,
    8,
    -20,
    QStringLiteral("Du sollst rechnen und nicht tippen und gewinnen!"),
    QStringLiteral("Binomische Formeln 4 u and me! Klicke das richtige Ergebnis an!"),
    QStringLiteral("Hier geht es um die binomischen Formeln! Du bekommst jeweils 4 Möglichkeiten geboten. Suche dir "
                   "davon die richtige Antwort aus und klicke sie an. Für jede richtige Lösung bekommst du 4 Punkte! "
                   "Für jede falsche Lösung werden dir 8 Punkte abgezogen! Wenn du 60 Punkte erreichst, bekommst du "
                   "ein Plus! (Wenn du noch in der 60-ger Liga bist!)"),
    QStringLiteral(", klicke das richtige Ergebnis an!"),
};

// With 1 point off per miss and a limit of -10, a child starting at 0 is stopped at the eleventh
// miss, at -11. The help text names the 8 and the 1 as well.
const BinomialRules kTyped{
    BinomialGame::Typed,
    QStringLiteral("Welo99"),
    QStringLiteral("welo"),
    8,
    1,
    -10,
    QStringLiteral("Du solltest rechnen und nicht einfach tippen!!"),
    QStringLiteral("Binomische Formeln 4 u and me!"),
    QStringLiteral("Hier geht es um die binomischen Formeln! Du musst das Ergebnis selber ausfüllen. 'Hoch zwei' "
                   "schreibt man, indem man 'ALT GR' und '2' gleichzeitig drückt! Für jede richtige Antwort bekommst "
                   "du 8 Punkte, für eine falsche Antwort wird dir aber nur 1 Punkt abgezogen! Wenn du 60 Punkte "
                   "erreichst, bekommst du ein Plus! (Wenn du noch in der 60-ger Liga bist!)"),
    QStringLiteral(", tippe das richtige Ergebnis ein. Hoch 2 Schreibt man mit ALT GR und 2!"),
};

// One row per band b = Int(Punkte / 10): below 0, then 0 to 12, then above 12.
const std::array<const char*, 15> kRatings = {
    "Du sollst rechnen, nicht Lotto spielen!!!!!",
    "Weißt du überhaupt, was eine binomische Formel ist???",
    "Übrigens: (a+b)²=a²+2ab+b²",
    "Ach ja, (a-b)² = a²-2ab+b² !!",
    "(a plus b)mal(a minus b) = a² minus b²!!",
    "Nicht so schlecht!",
    "Ab 60 gibt es ein Plus, also streng dich an!!",
    "Gute Leistung, hol dir ein Plus!!",
    "Sehr gute Leistung, hol dir ein Plus!!",
    "Super!! Vergiss nicht, dich einzutragen!!",
    "(Ausgezeichnete Leistung)² !!!",
    "(Ausgezeichnete Leistung)³!!!",
    "Du solltest in 'Wetten dass' auftreten!!!",
    "§%&§%&<§%&!! (du bist unbeschreiblich gut!)",
    "Du bist zu gut für 'Wetten dass'!!!!!!",
};
}

const BinomialRules& binomialRules(BinomialGame game)
{
    // The reference is to a constant that lives as long as the program, so callers may keep its
    // address, as load() does.
    return game == BinomialGame::MultipleChoice ? kMultipleChoice : kTyped;
}

std::optional<BinomialGame> binomialGameFor(const QString& spielmodus)
{
    // The key must match exactly, including upper and lower case; anything else yields no game.
    for (const BinomialRules* r : {&kMultipleChoice, &kTyped})
        if (r->spielmodus == spielmodus) return r->game;
    return std::nullopt;
}

namespace BinomialLooks {
namespace {
// The line at a place of the screen; size 7600 x 750 unless said otherwise.
CommentLine at(int left, std::optional<int> top = std::nullopt, int width = 7600, int height = 750)
{
    // Without a top argument, top stays unset. Text, colours and point size keep the CommentLine
    // defaults until the caller sets them.
    CommentLine c;
    c.left = left, c.top = top, c.width = width, c.height = height;
    return c;
}
}

CommentLine instruction(BinomialGame game)
{
    const bool choices = game == BinomialGame::MultipleChoice;
    CommentLine c = at(choices ? 40 : 240, 2640);
    c.fore = kBlack, c.back = kRed;
    c.pointSize = choices ? 12 : 10;
    c.text = choices ? QStringLiteral("Klicke die richtige Antwort an!")
                     : QStringLiteral("Gib die richtige Antwort ein und drücke die Entertaste 'Hoch 2' schreibt man "
                                      "mit 'ALT GR' und '2'!");
    return c;
}

CommentLine praise()
{
    // Gives no top, unlike instruction(), which sets 2640.
    CommentLine c = at(40);
    c.text = QStringLiteral("Richtig!! Weiter so!!");
    c.pointSize = 12, c.fore = kBlack, c.back = kRed;
    return c;
}

CommentLine blame(BinomialGame game)
{
    const bool typed = game == BinomialGame::Typed;
    CommentLine c = at(typed ? 240 : 40);
    c.text = QStringLiteral("Leider falsch!");
    c.fore = kWhite, c.back = kBlack;
    // Only the typed game sets a size here; multiple choice keeps the default of CommentLine.
    if (typed) c.pointSize = 12;
    return c;
}

CommentLine penalty(BinomialGame game)
{
    const int corner = game == BinomialGame::MultipleChoice ? 20 : 120;
    // Starts near the corner with a height of 10000 instead of 750, to make room for the 48-point
    // reprimand.
    CommentLine c = at(corner, corner, 7600, 10000);
    c.text = binomialRules(game).stopText;
    c.pointSize = 48, c.fore = kBlack, c.back = kYellow;
    return c;
}

CommentLine tryHarder(const QString& vorname)
{
    // Does not go through at(), so place, size and colours all stay at their defaults; only text
    // and point size are set.
    CommentLine c;
    c.text = QStringLiteral("Jetzt streng dich aber an, ") + vorname + QStringLiteral("!");
    c.pointSize = 12;
    return c;
}

CommentLine timeOut(const QString& vorname, qint16 punkte)
{
    CommentLine c;
    c.text = vorname + QStringLiteral(", die Zeit ist aus, du hast ") + QString::number(punkte) + QStringLiteral(" Punkte");
    return c;
}
}

QString thirdMissMessage(const QString& antwort)
{
    return QStringLiteral("Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die Antwort wäre ") + antwort +
           QStringLiteral(" gewesen!");
}

QString binomialRating(qint16 punkte)
{
    // Rounds down, not towards zero: -5 gives -1 and so the row for negative scores, where integer
    // division would give 0.
    const int b = static_cast<int>(std::floor(punkte / 10.0));
    // The shift by one makes room for the negative row: 0 points give row 1, 60 give row 7 and 129
    // give row 13. From 130 on it is row 14, the last, so every score stays inside the table.
    const int row = b < 0 ? 0 : b > 12 ? 14 : b + 1;
    return QString::fromUtf8(kRatings[row]);
}

namespace BinomialEvaluation {
// handOverTick() copies this colour and the title below into the shared state for the evaluation.
QString farbe() { return QStringLiteral("&HC0FFC0"); }
QString titel() { return QStringLiteral("Binomische Formeln: Auswertung"); }
}
