// The start screen's name area: the three name boxes with their key sounds, Enter moving on and
// the refused space, the change, double-click and focus-loss handlers, the teacher's gestures
// on the name labels, the heading-label shortcuts, and the name-slot menu entries.
// The decisions live in the name rules (start_screen/rules); this file only reads and writes
// the controls.
#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/focus_moves.h"
#include "common/screens/label_clicks.h"
#include "common/screens/ui.h"
#include "start_screen/rules/class_box.h"
#include "start_screen/rules/first_name_shortcuts.h"
#include "start_screen/rules/name_slots.h"
#include "start_screen/rules/player_codes.h"
#include "start_screen/rules/shortcut_table.h"
#include "start_screen/rules/teacher_login.h"
#include "start_screen/screens/begruessung.h"

#include <QAction>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Writing a box runs its change handler, also when the text stays the same.
void writeBox(QLineEdit* box, const QString& text, const std::function<void()>& change)
{
    // QLineEdit emits textChanged only when setText really alters the text, so the equal case has
    // to call the handler itself. Either way it runs once per write: putting "Morla" over "Morla"
    // still resets the points and the masks through txtVorname_Change.
    if (box->text() == text) {
        if (change) change();
    } else {
        box->setText(text);
    }
}

void showMask(QLineEdit* box, const QString& mask)
{
    // An empty mask means plain text. The style sheet is cleared as well, so that no earlier mask
    // character stays behind on the box.
    if (mask.isEmpty()) {
        box->setEchoMode(QLineEdit::Normal);
        box->setStyleSheet({});
        return;
    }
    // The style property wants the character's Unicode number, not the character: "x" becomes 120.
    // Reading mask[0] relies on the empty case having returned above.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(mask[0].unicode()));
    box->setEchoMode(QLineEdit::Password);
}
}

// Needs the three boxes, the name labels and the teacher menu to exist already. The class box gets
// no next box, which sends Enter on to the mode button, and no change handler, which is why its
// text is written elsewhere with a plain setText.
void Begrüßung::buildNameHandling()
{
    hookNameBox(txtVorname, txtFamilienname, &Begrüßung::txtVorname_LostFocus);
    hookNameBox(txtFamilienname, txtKlasse, &Begrüßung::txtFamilienname_LostFocus);
    hookNameBox(txtKlasse, nullptr, &Begrüßung::txtKlasse_LostFocus);
    connect(txtVorname, &QLineEdit::textChanged, this, [this] { txtVorname_Change(); });
    connect(txtFamilienname, &QLineEdit::textChanged, this, [this] { txtFamilienname_Change(); });
    hookNameLabels();
    buildNameMenus();
}

void Begrüßung::hookNameBox(QLineEdit* box, QWidget* next, void (Begrüßung::*lostFocus)())
{
    // The lambda's result decides the event's fate: true swallows it, false lets the box handle it
    // as usual. Space and Enter are swallowed; the other keys only add a sound to the normal
    // editing.
    EventHook::install(box, [this, box, next, lostFocus](QEvent* event) {
        if (event->type() == QEvent::FocusOut) {
            // The focus-loss handlers rewrite boxes and play sounds, so they are held back while
            // the screen is closing and when the focus change does not count as a move inside the
            // window.
            if (!isClosing() && FocusMoves::insideWindow(static_cast<QFocusEvent*>(event))) (this->*lostFocus)();
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick && box == txtVorname) {
            txtVorname_DblClick();
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            MCISound.play(QStringLiteral("typerror.wav"));  // no blank in a name box
            return true;
        }
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // After the class box comes the mode button "Huppa 98".
            QWidget* target = next ? next : findChild<QWidget*>(QStringLiteral("BtnDromo98"));
            // Moving the focus in an active window delivers this box's FocusOut at once. Its
            // focus-loss handler can therefore have expanded or corrected the names before the
            // next line runs.
            if (target) target->setFocus(Qt::OtherFocusReason);
            MCISound.play(QStringLiteral("carriage.wav"));
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            MCISound.play(QStringLiteral("weiter.wav"));
            return false;
        }
        // Shift, the arrows and similar keys carry no text, and control characters such as Tab are
        // not printable, so these stay silent. Backspace would be silent too, hence its own branch
        // above.
        const QString text = key->text();
        if (!text.isEmpty() && text[0].isPrint()) MCISound.play(QStringLiteral("klick.wav"));
        return false;
    });
}

// The first name goes in first: its change handler recomputes the masks, so the family name box is
// already masked when a teacher's code would follow. An empty NameBoxes clears all three boxes.
void Begrüßung::writeNameBoxes(const NameBoxes& boxes)
{
    writeBox(txtVorname, boxes.vorname, [this] { txtVorname_Change(); });
    writeBox(txtFamilienname, boxes.familienname, [this] { txtFamilienname_Change(); });
    txtKlasse->setText(boxes.klasse);
}

void Begrüßung::Alle_Namen_richtig()
{
    // The rule works on a local copy. Only its first name is taken back, and only when the rule
    // returns true; the family name and class boxes stay untouched.
    NameBoxes boxes = nameBoxes();
    if (PlayerCodes::Alle_Namen_richtig(state(), boxes))
        writeBox(txtVorname, boxes.vorname, [this] { txtVorname_Change(); });
}

// ---- Masks --------------------------------------------------------------------------------------

void Begrüßung::setPasswordChar(QLineEdit* box, const QString& ch)
{
    // At most one character is kept, and an empty string removes the mask. The value is stored
    // rather than set on the box directly because showMasks works the masks out again after each
    // change of the first name.
    if (box == txtVorname) maskVorname_ = ch.left(1);
    else if (box == txtFamilienname) maskFamilienname_ = ch.left(1);
    showMasks();
}

QString Begrüßung::passwordChar(const QLineEdit* box) const
{
    // A mask set explicitly wins over the automatic "y". Clearing the family name mask therefore
    // does not uncover the box while the first name is "Lehrer": the stored mask is empty, but "y"
    // is still returned.
    if (box == txtVorname) return maskVorname_;
    if (box != txtFamilienname) return {};
    // The access code is never shown: masked whenever the first name is "Lehrer".
    if (maskFamilienname_.isEmpty() && TeacherLogin::familyBoxSecret(nameBoxes())) return QStringLiteral("y");
    return maskFamilienname_;
}

void Begrüßung::showMasks()
{
    showMask(txtVorname, passwordChar(txtVorname));
    showMask(txtFamilienname, passwordChar(txtFamilienname));
}

// ---- The boxes' handlers ------------------------------------------------------------------------

void Begrüßung::txtVorname_Change()
{
    state().PunkteFuerPlus = 60;
    timer(QStringLiteral("TmrName"))->setEnabled(false);  // typed within the first second: no holiday date
    FmeLiga->hide();
    // The family name box's mask depends on the first name, so typing here can mask or unmask the
    // other box.
    showMasks();
}

void Begrüßung::txtFamilienname_Change() { state().PunkteFuerPlus = 60; }

void Begrüßung::txtVorname_DblClick()
{
    // The braces copy the three names out of the game state before the first box is written, so
    // the change handlers cannot disturb the values still to come.
    const GameState& st = state();
    writeNameBoxes({st.Vorname, st.Familienname, st.Klasse});
}

void Begrüßung::txtFamilienname_LostFocus() { MCISound.play(QStringLiteral("carriage.wav")); }

void Begrüßung::txtKlasse_LostFocus()
{
    MCISound.play(QStringLiteral("carriage.wav"));
    // The rule sees all three boxes as they stand on leaving. Its flags matter because writeBox
    // runs the change handler even for equal text: an unflagged write would set PunkteFuerPlus
    // back to 60 for nothing. The class box has no such handler and is written without a flag.
    const ClassBox::Outcome out = ClassBox::leave(nameBoxes());
    if (out.firstWritten) writeBox(txtVorname, out.boxes.vorname, [this] { txtVorname_Change(); });
    if (out.familyWritten) writeBox(txtFamilienname, out.boxes.familienname, [this] { txtFamilienname_Change(); });
    txtKlasse->setText(out.boxes.klasse);
}

void Begrüßung::txtVorname_LostFocus()
{
    // The names are captured once, before anything is written, so the expansion works on what the
    // player typed and not on a half-replaced set.
    const NameBoxes before = nameBoxes();
    if (before.vorname.isEmpty()) return;  // no sound, and no shortcut matches an empty name
    MCISound.play(QStringLiteral("carriage.wav"));
    const auto out = FirstNameShortcuts::expand(before, Shortcuts::load(), state(), Clock::today());
    if (out.firstWritten) writeBox(txtVorname, out.boxes.vorname, [this] { txtVorname_Change(); });
    if (out.familyWritten) writeBox(txtFamilienname, out.boxes.familienname, [this] { txtFamilienname_Change(); });
    if (out.classWritten) txtKlasse->setText(out.boxes.klasse);
    // The button swap is one-way here: a later name that does not ask for the personal button
    // leaves the swap as it is.
    if (!out.showPersonalButton) return;
    // The personal mode button takes the times-table button's place.
    auto* personal = findChild<QPushButton*>(QStringLiteral("BtnPZspecial"));
    auto* timesTable = findChild<QPushButton*>(QStringLiteral("btnMultiplizieren"));
    if (personal) {
        personal->show();
        // Without a caption in the outcome the button keeps its present text.
        if (out.personalCaption) personal->setText(Ui::buttonCaption(*out.personalCaption));
    }
    if (timesTable) timesTable->hide();
}

// ---- Teacher gestures and heading shortcuts -----------------------------------------------------

void Begrüßung::hookNameLabels()
{
    LabelClicks::hook(lblVorname, [this] { Namenslabel_Click(); });
    LabelClicks::hook(lblFamilienname, [this] { Namenslabel_Click(); });
    LabelClicks::hook(lblKlasse, [this] { Namenslabel_Click(); }, [this] { lblKlasse_DblClick(); },
                      [this](int button) { lblKlasse_MouseUp(button); });

    hookHeadingShortcuts();
}

// Can be called repeatedly. The property marks a label that is already hooked, since a second hook
// would run its shortcut twice, and a label that does not exist yet is skipped and can be hooked
// by a later call.
void Begrüßung::hookHeadingShortcuts()
{
    const auto hookOnce = [](QLabel* label, std::function<void()> click, std::function<void()> dblClick) {
        if (!label || label->property("nameShortcut").toBool()) return;
        label->setProperty("nameShortcut", true);
        LabelClicks::hook(label, std::move(click), std::move(dblClick));
    };
    // The empty family name and class are part of the shortcut: clicking the heading clears those
    // two boxes as well as writing the first name.
    const NameBoxes morla{QStringLiteral("Morla"), {}, {}};
    hookOnce(LblMorla, [this, morla] { Ueberschrift_Click(morla); },
             [this] { Ueberschrift_Click({QStringLiteral("Virud"), QStringLiteral("Testschüler"), QStringLiteral("Test")}); });
    hookOnce(findChild<QLabel*>(QStringLiteral("lblÜbungen")), [this, morla] { Ueberschrift_Click(morla); }, {});
    hookOnce(findChild<QLabel*>(QStringLiteral("LblFortgeschrittene")),
             [this] { Ueberschrift_Click({QStringLiteral("sm"), {}, {}}); }, {});
}

void Begrüßung::Namenslabel_Click()
{
    // With a valid teacher login the click reveals the teacher menu and leaves the boxes alone.
    // Otherwise the same click is the way to start over with empty, unmasked boxes.
    if (TeacherLogin::loginCheck(nameBoxes(), state().Geheimcode)) {
        MnuLehrer->menuAction()->setVisible(true);
        return;
    }
    // The boxes are emptied before the masks are dropped, so masked text is never switched to
    // plain while it is still there. The focus move then finds an empty first name, for which
    // txtVorname_LostFocus returns without a sound.
    writeNameBoxes({});
    txtVorname->setFocus(Qt::OtherFocusReason);
    setPasswordChar(txtVorname, {});
    setPasswordChar(txtFamilienname, {});
}

void Begrüßung::lblKlasse_DblClick()
{
    // Both masks are in place before the teacher's first name is written, so it appears masked
    // from the start. The focus then goes to the family name box, where the access code is typed.
    setPasswordChar(txtVorname, QStringLiteral("x"));
    setPasswordChar(txtFamilienname, QStringLiteral("y"));
    writeNameBoxes({TeacherLogin::kTeacherFirstName, {}, {}});
    txtFamilienname->setFocus(Qt::OtherFocusReason);
}

void Begrüßung::lblKlasse_MouseUp(int button)
{
    if (button != 2) return;
    // Unlike Namenslabel_Click, this leaves the first name box masked for the next entry; the
    // family name's stored mask is not changed.
    setPasswordChar(txtVorname, QStringLiteral("X"));
    writeNameBoxes({});
    txtVorname->setFocus(Qt::OtherFocusReason);
}

void Begrüßung::Ueberschrift_Click(const NameBoxes& boxes) { writeNameBoxes(boxes); }

// ---- Name slots ---------------------------------------------------------------------------------

void Begrüßung::buildNameMenus()
{
    // Each new entry is inserted in front of the teacher menu, so the order of the calls below is
    // the order in the menu, with the teacher menu after them.
    QAction* before = MnuLehrer->menuAction();
    MnuNamenlöschen = insertSettingsEntry(before, QStringLiteral("MnuNamenlöschen"), QStringLiteral("Eingabe löschen"),
                                          QKeySequence(Qt::Key_F1), [this] { MnuNamenlöschen_Click(); });
    const auto submenu = [this, before](QMenu* parent, QAction* where, const QString& name, const QString& caption) {
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(name);
        // A null position appends the submenu at the end of its parent, which also owns it through
        // Qt's parent relation.
        if (where) parent->insertMenu(where, menu);
        else parent->addMenu(menu);
        return menu;
    };
    MnuAutomatischAusfüllen = submenu(MnuEinstellungen, before, QStringLiteral("MnuAutomatischAusfüllen"),
                                      QStringLiteral("Automatisch Ausfüllen"));
    MnuNamenSpeichern = submenu(MnuEinstellungen, before, QStringLiteral("MnuNamenSpeichern"), QStringLiteral("Namen speichern"));

    addMenuAction(MnuAutomatischAusfüllen, QStringLiteral("MnuAutomatischAusfüllenF2"), QStringLiteral("Zuletzt gespielt von:"),
                  QKeySequence(Qt::Key_F2), [this] { MnuAutomatischAusfüllen_Click(QStringLiteral("1")); });
    // The function keys and their slots: F3 is slot "2"; F4 belongs to the green list.
    const std::pair<int, const char*> functionSlots[] = {{3, "2"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}};
    for (const auto& [f, slot] : functionSlots) {
        const QString key = QString::fromLatin1(slot);
        // Qt numbers the function keys consecutively, so f = 5 gives Key_F1 + 4, which is Key_F5.
        const auto fkey = static_cast<Qt::Key>(Qt::Key_F1 + f - 1);
        addMenuAction(MnuAutomatischAusfüllen, QStringLiteral("MnuAutomatischAusfüllenF%1").arg(f),
                      QStringLiteral("Automatisch ausfüllen: Spieler F%1").arg(f), QKeySequence(fkey),
                      [this, key] { MnuAutomatischAusfüllen_Click(key); });
    }

    // Slot "1" is written only by the exit: its save entry is never available.
    QAction* f2 = addMenuAction(MnuNamenSpeichern, QStringLiteral("MnuSpielerNameF2"), QStringLiteral("Name des Spielers auf F2 speichern"),
                                QKeySequence(Qt::CTRL | Qt::Key_F2), {});
    f2->setEnabled(false);
    // Running over the same table as the recall entries keeps the pairs together: Ctrl+F5 saves
    // the slot that F5 fills in. A new slot belongs in the table, not in one of the loops.
    for (const auto& [f, slot] : functionSlots) {
        const QString key = QString::fromLatin1(slot);
        const auto fkey = static_cast<Qt::Key>(Qt::Key_F1 + f - 1);
        addMenuAction(MnuNamenSpeichern, QStringLiteral("MnuSpielerNameF%1").arg(f),
                      QStringLiteral("Name des Spielers auf F%1 speichern").arg(f), QKeySequence(Qt::CTRL | fkey),
                      [this, key] { MnuSpeichern_Click(key); });
    }
    MnuBuchstabenfestlegen = submenu(MnuNamenSpeichern, nullptr, QStringLiteral("MnuBuchstabenfestlegen"),
                                     QStringLiteral("Buchstaben festlegen"));
    // The entries' names as the menu design spells them.
    static const char* const letterNames = "AbcdefghijklmnopqrsTUVWXYZ";
    // For i = 0 this gives slot "a", the caption "Buchstabe A", the shortcut Ctrl+A and the name
    // MnuBuchstabeA; for i = 1 the name ends in a small b. letterNames must hold 26 characters to
    // match the loop.
    for (int i = 0; i < 26; ++i) {
        const QString slot(QChar(u'a' + i));
        addMenuAction(MnuBuchstabenfestlegen, QStringLiteral("MnuBuchstabe") + QChar::fromLatin1(letterNames[i]),
                      QStringLiteral("Buchstabe ") + slot.toUpper(), QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + i)),
                      [this, slot] { MnuSpeichern_Click(slot); });
    }
}

void Begrüßung::MnuAutomatischAusfüllen_Click(const QString& slot)
{
    // Slot "1" holds the player remembered by the exit and has its own recall rule; the other
    // slots share the general one.
    const NameSlots::Recall r = slot == u"1" ? NameSlots::recallLast(state()) : NameSlots::recall(slot, state());
    if (r.clearMasks) {
        setPasswordChar(txtVorname, {});
        setPasswordChar(txtFamilienname, {});
    }
    // No boxes in the result means that the present names stay as they are.
    if (r.boxes) writeNameBoxes(*r.boxes);
}

void Begrüßung::MnuSpeichern_Click(const QString& slot)
{
    // In the teacher's settings view the boxes hold the database folder and the new code.
    if (settingsViewOpen()) return;
    // Saving can hand back names to show; without them the boxes are left alone.
    const NameSlots::Save r = NameSlots::save(slot, nameBoxes(), state());
    if (r.boxes) writeNameBoxes(*r.boxes);
}

void Begrüßung::MnuNamenlöschen_Click()
{
    // One entry serves two purposes: the rule either restores names or clears them. Focus and
    // masks are reset only after a clearing, and again after the boxes have been written.
    const NameSlots::Clear r = NameSlots::restoreOrClear(nameBoxes(), state());
    writeNameBoxes(r.boxes);
    if (!r.cleared) return;
    txtVorname->setFocus(Qt::OtherFocusReason);
    setPasswordChar(txtVorname, {});
    setPasswordChar(txtFamilienname, {});
}
