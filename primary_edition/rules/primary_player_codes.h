#pragma once
// Tibo99's special player codes: the 14 rules its mode buttons test before every game, in the
// shape of Morla99's table (start_screen/rules/player_codes.h), so the edition can choose either.
// The two guest rules are the same in both editions; the others are Tibo99's own.
#include "start_screen/rules/player_codes.h"

#include <functional>

namespace PrimaryPlayerCodes {
// The two hidden cheat codes: settings of the edition, not part of the rule. The first one
// works only with an empty family-name box. An empty setting switches its code off.
struct HiddenCodes {
    QString first;
    QString second;
};
HiddenCodes defaultHiddenCodes();

// The 14 rules in the order they are tested.
QList<PlayerCodes::Row> table(const HiddenCodes& codes);

// Alle_Namen_richtig of Tibo99: applies the table to the game state and, for "g1".."g15", to
// the first-name text in `boxes`. Gives true when the first-name box is to be rewritten.
bool Alle_Namen_richtig(GameState& st, NameBoxes& boxes, const HiddenCodes& codes);

// The same with the codes bound, in the shape of Morla99's Alle_Namen_richtig.
using Strategy = std::function<bool(GameState&, NameBoxes&)>;
Strategy strategy(const HiddenCodes& codes);
}
