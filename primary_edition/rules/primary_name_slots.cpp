/*
 * Turns a slot number into a file key and leaves reading and writing to NameSlots. Slot 1 is
 * recalled through recallLast instead of its key, though it is saved like the others. Letter slots
 * take a separate path that reads straight into the game state.
 */
#include "primary_edition/rules/primary_name_slots.h"

#include "common/rules/paths.h"
#include "common/rules/settings_file.h"

namespace PrimaryNameSlots {
namespace {
bool isSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }
QString key(int slot) { return QString::number(slot); }

// One key name yields all texts of a slot: "F5" gives the caption "Spieler F5" and the save key
// "Ctrl+F5".
SlotMenu slotMenu(int slot, const char* fKey)
{
    const QString f = QString::fromLatin1(fKey);
    SlotMenu m{slot, QStringLiteral("MnuAutomatischAusfüllen") + f, QStringLiteral("Spieler ") + f, f,
               QStringLiteral("MnuSpielerName") + f, QStringLiteral("Name des Spielers auf %1 speichern").arg(f),
               QStringLiteral("Ctrl+") + f};
    return m;
}

QList<SlotMenu> buildMenus()
{
    SlotMenu last{1, QStringLiteral("MnuAutomatischAusfüllenF2"), QStringLiteral("Zuletzt gespielt von:"),
                  QStringLiteral("F2"), {}, {}, {}};
    // The keys skip F4, so slot 3 sits on F5. The slot number, not the key, names the files.
    return {last, slotMenu(2, "F3"), slotMenu(3, "F5"), slotMenu(4, "F6"), slotMenu(5, "F7"), slotMenu(6, "F8")};
}
}

const QList<SlotMenu>& menus()
{
    static const QList<SlotMenu> table = buildMenus();
    return table;
}

NameSlots::Recall recall(int slot, GameState& st)
{
    if (!isSlot(slot)) return {};
    if (slot == 1) {
        NameSlots::Recall out = NameSlots::recallLast(st);
        out.clearMasks = true;  // Tibo99 shows the boxes in clear also for a player known in this run
        // With no boxes from recallLast, the names in the game state are shown.
        if (!out.boxes) out.boxes = NameBoxes{st.Vorname, st.Familienname, st.Klasse};
        return out;
    }
    return NameSlots::recall(key(slot), st);
}

bool save(int slot, const NameBoxes& boxes, const QString& geheimcode)
{
    // The range test comes first, so a slot outside 1 to 6 writes nothing.
    return isSlot(slot) && NameSlots::write(key(slot), boxes, geheimcode);
}

Clear clearBoxes() { return {}; }

QStringList letterSlotFiles(const QString& letter)
{
    // Morla99 writes these files, with its own prefixes.
    return NameSlots::fileNames(NameSlots::kMorlaPrefixes, letter);
}

bool readLetterSlot(const QString& letter, GameState& st)
{
    if (!NameSlots::letterKey(letter)) return false;
    const QStringList names = letterSlotFiles(letter);
    // The order must match that of the file names, since both lists are walked with one index.
    QString* targets[] = {&st.Vorname, &st.Familienname, &st.Klasse};
    for (int i = 0; i < 3; ++i)
        if (SettingsFile::failed(SettingsFile::read(Paths::workingFile(names[i]), *targets[i]))) return false;
    return true;
}
}
