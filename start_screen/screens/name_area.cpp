/*
 * Builds the three name boxes with their labels and turns their key, focus, mouse and change
 * events into calls of the name rules, whose results are written back into the boxes. Writes to
 * the first-name and family-name boxes run the change handlers, which call the screen's callbacks
 * and then show the masks afresh. The mask of the family-name box depends on three things: its own
 * mask character, the text in the first-name box, and whether its content was typed while masked.
 * That last state follows the text from one change to the next, so program writes go through a
 * guard that tells them apart from typing.
 */
#include "start_screen/screens/name_area.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/event_hook.h"
#include "common/screens/focus_moves.h"
#include "common/screens/label_clicks.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "start_screen/rules/class_box.h"
#include "start_screen/rules/first_name_shortcuts.h"
#include "start_screen/rules/player_codes.h"
#include "start_screen/rules/shortcut_table.h"
#include "start_screen/rules/teacher_login.h"
#include "start_screen/screens/design_controls.h"
#include "start_screen/screens/start_screen.h"

#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>

namespace {
// Writing a box runs its change handler, also when the text stays the same.
void writeBox(QLineEdit* box, const QString& text, const std::function<void()>& change)
{
    // QLineEdit emits textChanged only for a text that differs, so an equal text calls the handler
    // directly. With "Anna" over "Anna" the first branch runs it, with "Anna" over "Lena" the
    // signal does: one run either way.
    if (box->text() == text) {
        if (change) change();
    } else {
        box->setText(text);
    }
}

void showMask(QLineEdit* box, const QString& mask)
{
    // The style sheet wants the character's code, not the character: a mask "y" gives 121. Only
    // the first character counts.
    const QString sheet = mask.isEmpty() ? QString() : QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(mask[0].unicode());
    // The masks are shown again at every change of a name, so an unchanged state returns here
    // before a style sheet is set anew.
    if (box->styleSheet() == sheet && (box->echoMode() == QLineEdit::Normal) == mask.isEmpty()) return;  // shown so already
    if (mask.isEmpty()) {
        box->setEchoMode(QLineEdit::Normal);
        box->setStyleSheet({});
        return;
    }
    box->setStyleSheet(sheet);
    box->setEchoMode(QLineEdit::Password);
}

QLineEdit* nameBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(Ui::comicFont(24));
    return box;
}

QLabel* nameLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    return StartDesign::label(parent, name, text, geometry, Ui::comicFont(24));
}
}

// The boxes come first, since the hooks and connections below use their pointers. The second
// argument of hookNameBox is where Enter leads: first name, family name, class, and from there to
// the design's control. The class box gets no change handler.
NameArea::NameArea(StartScreen& screen, QWidget* panel, NameAreaDesign design)
    : screen_(screen), design_(std::move(design))
{
    buildBoxes(panel);
    hookNameBox(txtVorname, txtFamilienname, &NameArea::txtVorname_LostFocus);
    hookNameBox(txtFamilienname, txtKlasse, &NameArea::txtFamilienname_LostFocus);
    hookNameBox(txtKlasse, nullptr, &NameArea::txtKlasse_LostFocus);
    QObject::connect(txtVorname, &QLineEdit::textChanged, &screen_, [this] { txtVorname_Change(); });
    QObject::connect(txtFamilienname, &QLineEdit::textChanged, &screen_, [this] { txtFamilienname_Change(); });
    hookNameLabels();
    if (design_.slotMenus) buildNameMenus();
}

void NameArea::buildBoxes(QWidget* panel)
{
    // The name panel lies at the window's origin, so the design positions apply unchanged.
    lblVorname = nameLabel(panel, QStringLiteral("lblVorname"), QStringLiteral("Vorname:"), Ui::twipsRect(120, 120, 2172, 612));
    txtVorname = nameBox(panel, QStringLiteral("txtVorname"), Ui::twipsRect(2280, 120, 4572, 792));
    lblKlasse = nameLabel(panel, QStringLiteral("lblKlasse"), QStringLiteral("Klasse:"), Ui::twipsRect(6960, 120, 1572, 732));
    txtKlasse = nameBox(panel, QStringLiteral("txtKlasse"), Ui::twipsRect(8520, 120, 1668, 792));
    lblFamilienname = nameLabel(panel, QStringLiteral("lblFamilienname"), QStringLiteral("Familienname:"),
                                Ui::twipsRect(120, 1080, 3252, 612));
    txtFamilienname = nameBox(panel, QStringLiteral("txtFamilienname"), Ui::twipsRect(3240, 1080, 6948, 792));
    // A focused line edit claims editing keys such as Ctrl+A for itself, while the name-slot menus
    // can use Ctrl+A to Ctrl+Z as shortcuts.
    for (QLineEdit* box : {txtVorname, txtFamilienname, txtKlasse}) screen_.letMenuShortcutsWin(box);
    QWidget::setTabOrder(txtVorname, txtFamilienname);
    QWidget::setTabOrder(txtFamilienname, txtKlasse);
}

// The hook returns true for a key that is dealt with here (space, Enter) and false where the box
// shall still process the event itself, as with typed letters and Backspace.
void NameArea::hookNameBox(QLineEdit* box, QWidget* next, void (NameArea::*lostFocus)())
{
    EventHook::install(box, [this, box, next, lostFocus](QEvent* event) {
        if (event->type() == QEvent::FocusOut) {
            // The rules for leaving a box run only when the focus goes elsewhere inside the window
            // and the screen is not closing; otherwise a shortcut could be expanded although
            // nobody has finished the entry.
            if (!screen_.isClosing() && FocusMoves::insideWindow(static_cast<QFocusEvent*>(event))) (this->*lostFocus)();
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick && box == txtVorname) {
            txtVorname_DblClick();
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            screen_.MCISound.play(QStringLiteral("typerror.wav"));  // no blank in a name box
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The control after the class box is looked up by name at the key press, so it may be
            // built later than the name area. If there is none, the focus stays, but the sound
            // plays and the key is still used up.
            QWidget* target = next ? next : screen_.findChild<QWidget*>(design_.afterClassBox);
            if (target) target->setFocus(Qt::OtherFocusReason);
            screen_.MCISound.play(QStringLiteral("carriage.wav"));
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            screen_.MCISound.play(QStringLiteral("weiter.wav"));
            return false;
        }
        const QString text = key->text();
        // Arrow keys have no text and Tab has an unprintable one, so both stay silent.
        if (!text.isEmpty() && text[0].isPrint()) screen_.MCISound.play(QStringLiteral("klick.wav"));
        return false;
    });
}

NameBoxes NameArea::nameBoxes() const { return {txtVorname->text(), txtFamilienname->text(), txtKlasse->text()}; }

NameBoxes NameArea::namesForAGame() const
{
    NameBoxes boxes = nameBoxes();
    // Only the family name is dropped here. First name and class are passed on even in the
    // settings view, where namesForASlot gives three empty texts.
    if (showsSettings() || familyLeftOut(boxes)) boxes.familienname.clear();
    return boxes;
}

NameBoxes NameArea::namesForASlot() const
{
    if (showsSettings()) return {};
    NameBoxes boxes = nameBoxes();
    if (familyLeftOut(boxes)) boxes.familienname.clear();
    return boxes;
}

// While the first-name box holds "Lehrer" the teacher's rules decide on the family name.
bool NameArea::familyLeftOut(const NameBoxes& boxes) const
{
    // Example: a text typed while "Lehrer" stood in the first-name box is left out once that box
    // is changed to "Anna", as the flag still holds and the teacher's rules no longer apply.
    return familyTypedUnderMask_ && !TeacherLogin::familyBoxSecret(boxes);
}

void NameArea::writeNameBoxes(const NameBoxes& boxes)
{
    // The first name goes first because the family-name mask depends on it: when "Lehrer" is
    // written, the mask is already up before the family-name text arrives.
    writeBox(txtVorname, boxes.vorname, [this] { txtVorname_Change(); });
    writeFamilyBox(boxes.familienname);
    txtKlasse->setText(boxes.klasse);
}

bool NameArea::Lehrer_erkennen() const { return TeacherLogin::recognised(nameBoxes(), state().Geheimcode); }

void NameArea::Alle_Namen_richtig()
{
    NameBoxes boxes = nameBoxes();
    // The rule works on a copy of the boxes. Only the first name is carried back to the screen,
    // and only if the rule returns true.
    if (PlayerCodes::Alle_Namen_richtig(state(), boxes))
        writeBox(txtVorname, boxes.vorname, [this] { txtVorname_Change(); });
}

// ---- Masks --------------------------------------------------------------------------------------

void NameArea::setPasswordChar(QLineEdit* box, const QString& ch)
{
    // An empty text removes the mask. A box other than these two changes nothing.
    if (box == txtVorname) maskVorname_ = ch.left(1);
    else if (box == txtFamilienname) maskFamilienname_ = ch.left(1);
    showMasks();
}

// The family-name box's own mask wins over the forced "y", so removing it with an empty character
// does not yet show the text: the two conditions below can still hide it.
QString NameArea::passwordChar(const QLineEdit* box) const
{
    if (box == txtVorname) return maskVorname_;
    if (box != txtFamilienname) return {};
    if (!maskFamilienname_.isEmpty()) return maskFamilienname_;
    // The access code is never shown: masked whenever the first name is "Lehrer", and as long as
    // the box holds what was typed under the mask (the teacher types the holiday date into the
    // first-name box afterwards).
    if (TeacherLogin::familyBoxSecret(nameBoxes()) || familyTypedUnderMask_) return QStringLiteral("y");
    return {};
}

// Both boxes are done together, since a change in the first-name box can mask or unmask the family
// name.
void NameArea::showMasks()
{
    showMask(txtVorname, passwordChar(txtVorname));
    showMask(txtFamilienname, passwordChar(txtFamilienname));
}

// ---- The boxes' handlers ------------------------------------------------------------------------

void NameArea::txtVorname_Change()
{
    if (firstNameChanged) firstNameChanged();
    showMasks();
}

void NameArea::txtFamilienname_Change()
{
    const QString text = txtFamilienname->text();
    // writeBox also calls this handler for an unchanged text; the typed-under-mask state then
    // stays as it was.
    if (text != familyTextSeen_) {
        // A text the program writes (a name slot, a shortcut, a message) was not typed under the
        // mask. Any other change is a person's: typed, pasted, or put in whole by an assistive
        // tool through the box's accessibility interface (which writes it as setText does).
        const bool maskedOtherwise = !maskFamilienname_.isEmpty() || TeacherLogin::familyBoxSecret(nameBoxes());
        // During a program write the result is false whatever the mask, so the new text counts as
        // plain.
        const bool held = !writingFamilyBox_ &&
                          TeacherLogin::typedUnderMask(familyTypedUnderMask_, maskedOtherwise, familyTextSeen_, text);
        familyTextSeen_ = text;
        // Example: typed text is held and the program writes "Meier". The flag is still true and
        // held is false, so the undo steps are dropped here, before showMasks below can turn the
        // box to plain text.
        if (familyTypedUnderMask_ && !held) forgetFamilyEdits();
        familyTypedUnderMask_ = held;
    }
    if (familyNameChanged) familyNameChanged();
    showMasks();
}

void NameArea::writeFamilyBox(const QString& text)
{
    // The rollback restores the former value instead of false, so a nested write from the
    // familyNameChanged callback does not end the guard of the outer one.
    const QScopedValueRollback programWrite(writingFamilyBox_, true);
    writeBox(txtFamilienname, text, [this] { txtFamilienname_Change(); });
}

void NameArea::writeFamilyName(const QString& text)
{
    const QScopedValueRollback programWrite(writingFamilyBox_, true);
    // Unlike writeFamilyBox, this runs the change handler only if the text differs.
    txtFamilienname->setText(text);
}

// The box's undo steps could bring back what was typed under the mask once it shows plain text.
void NameArea::forgetFamilyEdits()
{
    // setText clears the undo history, and the same text goes back in. Signals are blocked because
    // the change handler is still at work when this is called.
    const QSignalBlocker quiet(txtFamilienname);
    txtFamilienname->setText(txtFamilienname->text());
}

void NameArea::txtVorname_DblClick()
{
    const GameState& st = state();
    writeNameBoxes({st.Vorname, st.Familienname, st.Klasse});
}

void NameArea::txtFamilienname_LostFocus() { screen_.MCISound.play(QStringLiteral("carriage.wav")); }

void NameArea::txtKlasse_LostFocus()
{
    screen_.MCISound.play(QStringLiteral("carriage.wav"));
    // A rule of the design replaces the standard one; the two are not combined.
    const ClassBox::Outcome out = design_.classBoxRule ? design_.classBoxRule(nameBoxes()) : ClassBox::leave(nameBoxes());
    if (out.firstWritten) writeBox(txtVorname, out.boxes.vorname, [this] { txtVorname_Change(); });
    if (out.familyWritten) writeFamilyBox(out.boxes.familienname);
    // The class has no flag here as the other two have, so the rule must return it in its outcome
    // even when it leaves it alone.
    txtKlasse->setText(out.boxes.klasse);
}

void NameArea::txtVorname_LostFocus()
{
    const NameBoxes before = nameBoxes();
    if (before.vorname.isEmpty()) return;  // no sound, and no shortcut matches an empty name
    screen_.MCISound.play(QStringLiteral("carriage.wav"));
    const auto out = design_.firstNameRule ? design_.firstNameRule(before, state(), Clock::today())
                                           : FirstNameShortcuts::expand(before, Shortcuts::load(), state(), Clock::today());
    // The flags matter: writeBox runs the change handler for an equal text too, so untouched boxes
    // must be skipped.
    if (out.firstWritten) writeBox(txtVorname, out.boxes.vorname, [this] { txtVorname_Change(); });
    if (out.familyWritten) writeFamilyBox(out.boxes.familienname);
    if (out.classWritten) txtKlasse->setText(out.boxes.klasse);
    if (out.showPersonalButton && personalButtonAsked) personalButtonAsked(out.personalCaption);
}

// ---- Teacher gestures and quick-fill labels -----------------------------------------------------

void NameArea::hookNameLabels()
{
    LabelClicks::hook(lblVorname, [this] { Namenslabel_Click(); });
    LabelClicks::hook(lblFamilienname, [this] { Namenslabel_Click(); });
    LabelClicks::hook(lblKlasse, [this] { Namenslabel_Click(); }, [this] { lblKlasse_DblClick(); },
                      [this](int button) { lblKlasse_MouseUp(button); });

    hookHeadingShortcuts();
}

// Collects the distinct labels first, so that a label with a click fill and a double-click fill
// gets one hook carrying both. If two fills share label and event, the later one counts.
void NameArea::hookHeadingShortcuts()
{
    using Event = NameAreaDesign::QuickFill::Event;
    std::vector<QString> labels;
    for (const auto& fill : design_.quickFills)
        if (std::find(labels.begin(), labels.end(), fill.label) == labels.end()) labels.push_back(fill.label);
    for (const QString& name : labels) {
        auto* label = screen_.findChild<QLabel*>(name);
        // A label that does not exist yet is passed over without a mark, so a later call can hook
        // it; the property keeps a hooked one from being hooked twice.
        if (!label || label->property("nameShortcut").toBool()) continue;
        label->setProperty("nameShortcut", true);
        std::function<void()> click, dblClick;
        for (const auto& fill : design_.quickFills) {
            if (fill.label != name) continue;
            auto write = [this, boxes = fill.boxes] { Ueberschrift_Click(boxes); };
            (fill.event == Event::Click ? click : dblClick) = write;
        }
        LabelClicks::hook(label, std::move(click), std::move(dblClick));
    }
}

void NameArea::Namenslabel_Click()
{
    // Taken before the boxes are emptied, as the message at the end still needs the first name.
    const NameBoxes boxes = nameBoxes();
    if (TeacherLogin::loginCheck(boxes, state().Geheimcode)) {
        screen_.MnuLehrer->menuAction()->setVisible(true);
        return;
    }
    // The boxes are emptied before the masks go, so no hidden text appears in between.
    writeNameBoxes({});
    txtVorname->setFocus(Qt::OtherFocusReason);
    setPasswordChar(txtVorname, {});
    setPasswordChar(txtFamilienname, {});
    // The teacher learns why no code opens the login (a wrong code is refused silently).
    if (screen_.codeFileUnreadable && boxes.vorname == TeacherLogin::kTeacherFirstName)
        MessageBox::show(&screen_, TeacherLogin::codeFileUnreadable(QDir::toNativeSeparators(Paths::workingFolder())),
                         MessageBox::Kind::Exclamation);
}

void NameArea::lblKlasse_DblClick()
{
    // Masks first, then the text: the first name appears only as a row of "x". The focus then
    // waits in the family-name box for the code.
    setPasswordChar(txtVorname, QStringLiteral("x"));
    setPasswordChar(txtFamilienname, QStringLiteral("y"));
    writeNameBoxes({TeacherLogin::kTeacherFirstName, {}, {}});
    txtFamilienname->setFocus(Qt::OtherFocusReason);
}

void NameArea::lblKlasse_MouseUp(int button)
{
    if (button != 2) return;
    // Only the first-name box gets a new mask; it stays until something sets another, such as a
    // click on a name label.
    setPasswordChar(txtVorname, QStringLiteral("X"));
    writeNameBoxes({});
    txtVorname->setFocus(Qt::OtherFocusReason);
}

void NameArea::Ueberschrift_Click(const NameBoxes& boxes) { writeNameBoxes(boxes); }
