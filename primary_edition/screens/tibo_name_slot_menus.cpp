/*
 * Adds the clear, recall and save entries for the name slots to the settings menu and carries out
 * their clicks. The constructor builds the menus once; from then on each entry's lambda leads to
 * one of the three click methods, which take their answer from PrimaryNameSlots and work on the
 * boxes through NameArea. The lambdas hold this, so the object must stay where it was built for as
 * long as an entry can fire.
 */
#include "primary_edition/screens/tibo_name_slot_menus.h"

#include "common/rules/game_state.h"
#include "primary_edition/rules/primary_name_slots.h"
#include "start_screen/screens/name_area.h"
#include "start_screen/screens/start_screen.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

TiboNameSlotMenus::TiboNameSlotMenus(StartScreen& screen, NameArea& names) : screen_(screen), names_(names)
{
    // Clear entry, recall submenu and save submenu all go in front of this one action, so they
    // stand in the order in which they are inserted here.
    QAction* before = screen_.MnuLehrer->menuAction();
    MnuNamenlöschen = screen_.insertSettingsEntry(before, PrimaryNameSlots::kClearEntry, PrimaryNameSlots::kClearCaption,
                                                  QKeySequence(PrimaryNameSlots::kClearKey),
                                                  [this] { MnuNamenlöschen_Click(); });
    const auto submenu = [&](const QString& name, const QString& caption) {
        // insertMenu takes no ownership; the settings menu as parent is what deletes the submenu,
        // and the members only point to it.
        auto* menu = new QMenu(caption, screen_.MnuEinstellungen);
        menu->setObjectName(name);
        screen_.MnuEinstellungen->insertMenu(before, menu);
        return menu;
    };
    MnuAutomatischAusfüllen = submenu(QStringLiteral("MnuAutomatischAusfüllen"), QStringLiteral("Automatisch ausfüllen:"));
    MnuNamenSpeichern = submenu(QStringLiteral("MnuNamenSpeichern"), QStringLiteral("Namen speichern"));

    for (const PrimaryNameSlots::SlotMenu& m : PrimaryNameSlots::menus()) {
        // Copied by value, because the lambda runs long after m has gone.
        const int slot = m.slot;
        screen_.addMenuAction(MnuAutomatischAusfüllen, m.recallEntry, m.recallCaption, QKeySequence(m.recallKey),
                              [this, slot] { MnuAutomatischAusfüllen_Click(slot); });
    }
    for (const PrimaryNameSlots::SlotMenu& m : PrimaryNameSlots::menus()) {
        if (m.saveEntry.isEmpty()) continue;  // slot 1 is written by the exit only
        const int slot = m.slot;
        screen_.addMenuAction(MnuNamenSpeichern, m.saveEntry, m.saveCaption, QKeySequence(m.saveKey),
                              [this, slot] { MnuSpielerName_Click(slot); });
    }
}

void TiboNameSlotMenus::MnuAutomatischAusfüllen_Click(int slot)
{
    const NameSlots::Recall r = PrimaryNameSlots::recall(slot, state());
    // The two answers are independent: when recall returns no boxes the old text stays, even if
    // its masks have just been lifted.
    if (r.clearMasks) {
        names_.setPasswordChar(names_.txtFamilienname, {});
        names_.setPasswordChar(names_.txtVorname, {});
    }
    if (r.boxes) names_.writeNameBoxes(*r.boxes);
}

void TiboNameSlotMenus::MnuSpielerName_Click(int slot)
{
    // The teacher's settings view holds the database folder and a code: the slot gets empty lines.
    PrimaryNameSlots::save(slot, names_.namesForASlot(), state().Geheimcode);  // a failure is silent; the old slot stays
}

void TiboNameSlotMenus::MnuNamenlöschen_Click()
{
    // Takes neither a slot nor the state; focus and the two masks are separate answers, each
    // applied only when its flag is set.
    const PrimaryNameSlots::Clear c = PrimaryNameSlots::clearBoxes();
    names_.writeNameBoxes(c.boxes);
    if (c.focusFirstName) names_.txtVorname->setFocus(Qt::OtherFocusReason);
    if (c.clearFirstNameMask) names_.setPasswordChar(names_.txtVorname, {});
    if (c.clearFamilyNameMask) names_.setPasswordChar(names_.txtFamilienname, {});
}
