#pragma once
// Tibo99's name slots: six remembered players in "Vorvs" n ".txt", "Famvs" n ".txt" and
// "Klavs" n ".txt" (n = 1 to 6; the prefixes are the edition's), and the letter slots that
// Morla99 writes ("Vorname", "Famname", "Klasse" + a..z), which Tibo99 only reads.
// The file routines are the shared ones of start_screen/rules/name_slots.h.
#include "start_screen/rules/name_slots.h"

#include <QList>

namespace PrimaryNameSlots {
inline constexpr int kSlotCount = 6;

// The menu entries of one slot in the menu "Einstellungen"; slot 1 has no save entry (the exit
// writes it). Keys as key-sequence texts ("F3", "Ctrl+F3").
struct SlotMenu {
    int slot = 0;
    QString recallEntry, recallCaption, recallKey;
    QString saveEntry, saveCaption, saveKey;  // empty for slot 1
};
const QList<SlotMenu>& menus();

// "Eingabe löschen" (F1).
inline const QString kClearEntry = QStringLiteral("MnuNamenlöschen");
inline const QString kClearCaption = QStringLiteral("Eingabe löschen");
inline const QString kClearKey = QStringLiteral("F1");

// Recall: slot 1 is the player known in this run, else the last player stored at exit; slots 2
// to 6 read their files. The masks are cleared in every case; `boxes` is set when the boxes are
// to be filled (a slot that cannot be read leaves them as they are).
NameSlots::Recall recall(int slot, GameState& st);

// Save into slot 1 (the exit) to 6: the three boxes replace the slot whoever is in it. A teacher
// login is stored as three empty lines, and the family-name box never while it is secret.
// False when a file cannot be written (the slot then keeps its old files).
bool save(int slot, const NameBoxes& boxes, const QString& geheimcode);

// F1: all three boxes empty, the focus into the first-name box, the first-name box in clear;
// the family-name box keeps its mask.
struct Clear {
    NameBoxes boxes;
    bool focusFirstName = true;
    bool clearFirstNameMask = true;
    bool clearFamilyNameMask = false;
};
Clear clearBoxes();

// The letter slot of a first name that is exactly one of a..z, read into Vorname, Familienname
// and Klasse from Morla99's files. A file that cannot be read ends the reading (what was read
// stays) and gives false; so does a text that names no letter slot.
bool readLetterSlot(const QString& letter, GameState& st);
// The three files of a letter slot, by their bare names.
QStringList letterSlotFiles(const QString& letter);
}
