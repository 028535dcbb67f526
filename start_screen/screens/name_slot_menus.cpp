// The name area's entries in "Einstellungen": "Eingabe löschen", the recall entries of the
// function-key slots and the save entries of the function-key and letter slots. What each slot
// holds and when it is read lies in the name-slot rules.
#include "common/rules/game_state.h"
#include "start_screen/rules/name_slots.h"
#include "start_screen/screens/name_area.h"
#include "start_screen/screens/start_screen.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

void NameArea::buildNameMenus()
{
    QAction* before = screen_.MnuLehrer->menuAction();
    MnuNamenlöschen = screen_.insertSettingsEntry(before, QStringLiteral("MnuNamenlöschen"), QStringLiteral("Eingabe löschen"),
                                                  QKeySequence(Qt::Key_F1), [this] { MnuNamenlöschen_Click(); });
    const auto submenu = [](QMenu* parent, QAction* where, const QString& name, const QString& caption) {
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(name);
        if (where) parent->insertMenu(where, menu);
        else parent->addMenu(menu);
        return menu;
    };
    MnuAutomatischAusfüllen = submenu(screen_.MnuEinstellungen, before, QStringLiteral("MnuAutomatischAusfüllen"),
                                      design_.recallMenu);
    MnuNamenSpeichern = submenu(screen_.MnuEinstellungen, before, QStringLiteral("MnuNamenSpeichern"),
                                QStringLiteral("Namen speichern"));

    screen_.addMenuAction(MnuAutomatischAusfüllen, QStringLiteral("MnuAutomatischAusfüllenF2"),
                          QStringLiteral("Zuletzt gespielt von:"), QKeySequence(Qt::Key_F2),
                          [this] { MnuAutomatischAusfüllen_Click(QStringLiteral("1")); });
    // The function keys and their slots: F3 is slot "2"; F4 belongs to the green list.
    const std::pair<int, const char*> functionSlots[] = {{3, "2"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}};
    for (const auto& [f, slot] : functionSlots) {
        const QString key = QString::fromLatin1(slot);
        const auto fkey = static_cast<Qt::Key>(Qt::Key_F1 + f - 1);
        screen_.addMenuAction(MnuAutomatischAusfüllen, QStringLiteral("MnuAutomatischAusfüllenF%1").arg(f),
                              design_.recallSlotCaption.arg(f), QKeySequence(fkey),
                              [this, key] { MnuAutomatischAusfüllen_Click(key); });
    }

    // Slot "1" is written only by the exit: its save entry is never available.
    if (design_.lastPlayerSaveEntry) {
        QAction* f2 = screen_.addMenuAction(MnuNamenSpeichern, QStringLiteral("MnuSpielerNameF2"),
                                            QStringLiteral("Name des Spielers auf F2 speichern"),
                                            QKeySequence(Qt::CTRL | Qt::Key_F2), {});
        f2->setEnabled(false);
    }
    for (const auto& [f, slot] : functionSlots) {
        const QString key = QString::fromLatin1(slot);
        const auto fkey = static_cast<Qt::Key>(Qt::Key_F1 + f - 1);
        screen_.addMenuAction(MnuNamenSpeichern, QStringLiteral("MnuSpielerNameF%1").arg(f),
                              QStringLiteral("Name des Spielers auf F%1 speichern").arg(f), QKeySequence(Qt::CTRL | fkey),
                              [this, key] { MnuSpeichern_Click(key); });
    }
    if (!design_.letterSlots) return;
    MnuBuchstabenfestlegen = submenu(MnuNamenSpeichern, nullptr, QStringLiteral("MnuBuchstabenfestlegen"),
                                     QStringLiteral("Buchstaben festlegen"));
    // The entries' names as the menu design spells them.
    static const char* const letterNames = "AbcdefghijklmnopqrsTUVWXYZ";
    for (int i = 0; i < 26; ++i) {
        const QString slot(QChar(u'a' + i));
        screen_.addMenuAction(MnuBuchstabenfestlegen, QStringLiteral("MnuBuchstabe") + QChar::fromLatin1(letterNames[i]),
                              QStringLiteral("Buchstabe ") + slot.toUpper(),
                              QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + i)),
                              [this, slot] { MnuSpeichern_Click(slot); });
    }
}

void NameArea::MnuAutomatischAusfüllen_Click(const QString& slot)
{
    const NameSlots::Recall r = slot == u"1" ? NameSlots::recallLast(state()) : NameSlots::recall(slot, state());
    if (r.clearMasks) {
        setPasswordChar(txtVorname, {});
        setPasswordChar(txtFamilienname, {});
    }
    if (r.boxes) writeNameBoxes(*r.boxes);
}

void NameArea::MnuSpeichern_Click(const QString& slot)
{
    // In the teacher's settings view the boxes hold the database folder and the new code.
    if (showsSettings()) return;
    const NameSlots::Save r = NameSlots::save(slot, namesForASlot(), state());
    if (r.boxes) writeNameBoxes(*r.boxes);
}

void NameArea::MnuNamenlöschen_Click()
{
    const NameSlots::Clear r = NameSlots::restoreOrClear(nameBoxes(), state());
    writeNameBoxes(r.boxes);
    if (!r.cleared) return;
    txtVorname->setFocus(Qt::OtherFocusReason);
    setPasswordChar(txtVorname, {});
    setPasswordChar(txtFamilienname, {});
}
