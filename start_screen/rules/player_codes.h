#pragma once
// Special player codes: first names that are not names but guests, test players and cheat
// players. Before a game the launcher copies the boxes into the game state and then calls
// Alle_Namen_richtig, whose values win over the mode's points per answer and duration.
// This is the rule itself: boxes in, what to overwrite out. The table is data, and each edition
// brings its own (Edition::playerCodes; Morla99's: programs/editions/morla_player_codes.cpp).
#include "common/rules/game_state.h"
#include "start_screen/rules/name_boxes.h"

#include <QList>
#include <optional>

namespace PlayerCodes {
// One code of a row: the first-name text and what the other boxes must hold.
struct Key {
    enum class Family { Any, Empty, Equals };
    QString vorname;
    Family family = Family::Any;
    QString familyText;       // for Family::Equals
    bool emptyClass = false;  // the class box must be empty too
    QString renameTo;         // non-empty: Vorname and the first-name box take this text

    bool matches(const NameBoxes& boxes) const;
};

// One row of the table; a value that is not set keeps what the launcher put there.
struct Row {
    QList<Key> keys;
    std::optional<QString> vorname;
    std::optional<QString> familienname;
    std::optional<QString> klasse;
    qint16 punkteProRechnung = 0;
    qint16 spieldauer = 0;
};

// What a call overwrites. Nothing set: no code applied.
struct Outcome {
    std::optional<QString> Vorname;
    std::optional<QString> Familienname;
    std::optional<QString> Klasse;
    std::optional<qint16> PunkteProRechnung;
    std::optional<qint16> Spieldauer;
    std::optional<QString> txtVorname;  // the new text of the first-name box (guest codes)

    bool applied() const { return PunkteProRechnung.has_value(); }
    // Writes the shared variables (the box is the screen's business).
    void applyTo(GameState& st) const;
};

// The guest rows both editions begin with: "Gast", "Gast 1".."Gast 15" and "g", "g1".."g15"
// (10 points, 20 s), and "guest", "guest1".."guest15" (15 points, 12 s).
Row guestRow();
Row englishGuestRow();

// Tests every row in order against the boxes; a row that writes the first-name box changes
// what the later rows see.
Outcome evaluate(const QList<Row>& table, const NameBoxes& boxes);

// Alle_Namen_richtig as the launcher calls it (its SpecialCodes hook): applies the running
// edition's table to the game state and, for the guest codes, to the first-name text in `boxes`.
// Gives true when the first-name box is to be rewritten.
bool Alle_Namen_richtig(GameState& st, NameBoxes& boxes);
}
