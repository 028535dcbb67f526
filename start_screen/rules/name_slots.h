#pragma once
// Name slots: remembered players, each in three one-line files in the working folder,
// "<first-name prefix><key>.txt", "<family-name prefix><key>.txt", "<class prefix><key>.txt"
// (the prefixes come from the edition; Morla99's below). A key is one digit or
// one ASCII letter a-z; the letter slots are shared by both editions.
// A slot is taken when its first-name file yields a non-empty text. Every failure is silent:
// the operation ends at the file that failed.
#include "common/rules/edition_parts.h"
#include "common/rules/game_state.h"
#include "start_screen/rules/name_boxes.h"

#include <QStringList>
#include <optional>

namespace NameSlots {
// Morla99's prefixes; they also name the letter slots, which Tibo99 reads too.
inline const NameSlotPrefixes kMorlaPrefixes{QStringLiteral("Vorname"), QStringLiteral("Famname"),
                                             QStringLiteral("Klasse")};

// "1".."9" or "a".."z" (ASCII only: no umlaut, no upper case ever names a slot file).
bool isKey(const QString& key);
// The letter slot a first name stands for: exactly one of the ASCII letters a-z.
std::optional<QString> letterKey(const QString& text);
// The three bare file names of a slot under the given prefixes: first name, family name, class.
QStringList fileNames(const NameSlotPrefixes& prefixes, const QString& key);
// The three file paths of a slot of the running edition.
QStringList files(const QString& key);

// Namensplatz_lesen: reads the three files in order into Vorname, Familienname and Klasse.
// An empty file leaves its variable unchanged; a missing or unreadable file ends the reading
// (the values read before it stay) and gives false.
bool read(const QString& key, GameState& st);

// Namensplatz_schreiben: stores the boxes, each file replaced atomically. A teacher login is
// stored as three empty values, and the family-name box is never stored while it is secret.
// When a file fails, the files already written get their old contents back, so the slot is
// either wholly new or wholly old; gives false.
bool write(const QString& key, const NameBoxes& boxes, const QString& geheimcode);

// --- The menu operations on the slots (the screen writes the boxes and the masks) ---

// Recall into the game state. `boxes` is set when the boxes are to be filled.
struct Recall {
    bool clearMasks = false;
    std::optional<NameBoxes> boxes;
};
// F3, F5..F8: the masks are cleared even when the slot cannot be read.
Recall recall(const QString& key, GameState& st);
// F2: the player held in the game state, or slot "1" when all three names are empty.
Recall recallLast(GameState& st);

// Ctrl+F3, Ctrl+F5..F8, Ctrl+A..Z.
struct Save {
    enum class Kind { Emptied, Refused, Saved, Failed };
    Kind kind = Kind::Failed;
    std::optional<NameBoxes> boxes;  // the new box texts, when they change
};
inline const QString kTakenFirst = QStringLiteral("schon vergeben!");
inline const QString kTakenFamily = QStringLiteral("F1 drücken!");
Save save(const QString& key, const NameBoxes& boxes, GameState& st);

// F1 "Eingabe löschen": puts back the names a refused save pushed out, else empties the boxes
// (then `cleared`: the focus goes to the first-name box and the masks are removed).
struct Clear {
    NameBoxes boxes;
    bool cleared = false;
};
Clear restoreOrClear(const NameBoxes& boxes, GameState& st);
}
