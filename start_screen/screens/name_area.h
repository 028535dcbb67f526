#pragma once
// The name area of a start screen: the labels and boxes of first name, family name and class with
// their key sounds, Enter moving on and the refused space; the change, double-click and focus-loss
// handlers; the teacher's gestures on the name labels; the quick-fill labels; and the name-slot
// menu entries. The decisions live in the name rules (start_screen/rules); this area only reads and
// writes its controls. The other areas of the screen read and write the boxes through it.
#include "start_screen/rules/class_box.h"
#include "start_screen/rules/first_name_shortcuts.h"
#include "start_screen/rules/name_boxes.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QWidget;
class StartScreen;

// What one start screen's name area has of its own.
struct NameAreaDesign {
    // A label that fills the three boxes when it is clicked or double-clicked.
    struct QuickFill {
        QString label;  // objectName of the label
        enum class Event { Click, DoubleClick } event;
        NameBoxes boxes;
    };
    std::vector<QuickFill> quickFills;
    // The control that Enter in the class box moves to.
    QString afterClassBox;
    // The name-slot menus in "Einstellungen".
    QString recallMenu;         // caption of the submenu of the recall entries
    QString recallSlotCaption;  // caption of the recall entry of a function key, "%1": the key's number
    bool lastPlayerSaveEntry = false;  // a save entry for the last-player slot (F2), never available
    bool letterSlots = false;          // "Buchstaben festlegen": Ctrl+A to Ctrl+Z save into the letter slots
    bool slotMenus = true;             // false: the screen builds name-slot menus of its own

    // What leaving the class box and the first-name box does to the boxes; left empty, the
    // rules of start_screen/rules (ClassBox::leave, FirstNameShortcuts::expand with the edition's
    // shortcut file).
    std::function<ClassBox::Outcome(const NameBoxes&)> classBoxRule;
    std::function<FirstNameShortcuts::Outcome(const NameBoxes&, GameState&, const QDate& today)> firstNameRule;
};

class NameArea {
public:
    // Builds the labels and boxes on `panel` (which lies at the window's origin) and hooks them,
    // the quick-fill labels and the name-slot menus.
    NameArea(StartScreen& screen, QWidget* panel, NameAreaDesign design);

    QLabel* lblVorname = nullptr;
    QLineEdit* txtVorname = nullptr;
    QLabel* lblFamilienname = nullptr;
    QLineEdit* txtFamilienname = nullptr;
    QLabel* lblKlasse = nullptr;
    QLineEdit* txtKlasse = nullptr;

    QAction* MnuNamenlöschen = nullptr;         // "Eingabe löschen"
    QMenu* MnuAutomatischAusfüllen = nullptr;  // the recall entries
    QMenu* MnuNamenSpeichern = nullptr;        // "Namen speichern"
    QMenu* MnuBuchstabenfestlegen = nullptr;   // "Buchstaben festlegen", with letter slots only

    // What the screen does besides the masks when a name changes (by typing or by code).
    std::function<void()> firstNameChanged;
    std::function<void()> familyNameChanged;
    // A first-name shortcut asks for the player's personal mode button, with its caption if it has one.
    std::function<void(const std::optional<QString>& caption)> personalButtonAsked;
    // Whether the boxes now hold the teacher's settings (the database folder and a new code)
    // instead of a player's names; set by the teacher's settings view.
    std::function<bool()> showsSettings = [] { return false; };

    // The three texts as they stand now.
    NameBoxes nameBoxes() const;
    // The names as a game or a list view takes them: while the boxes hold the teacher's settings
    // the family-name box holds a new access code (or a message about it), and after "Lehrer" it
    // may hold the code typed under its mask; neither reaches a result row or a title.
    NameBoxes namesForAGame() const;
    // The names as a name slot stores them: nothing of the settings view, and no family name
    // typed under the mask (with "Lehrer" in the first-name box the slot's own rules decide).
    NameBoxes namesForASlot() const;
    // Writes the three boxes in the order first name, family name, class; every write of the
    // first two runs their change handlers, also when the text stays the same.
    void writeNameBoxes(const NameBoxes& boxes);
    // The program's own text in the family-name box: never taken for typing under the mask.
    void writeFamilyName(const QString& text);
    // The teacher check: first-name box exactly "Lehrer", family-name box opens Geheimcode.
    bool Lehrer_erkennen() const;
    // The special player codes, as the launcher calls them before a game: reads the boxes,
    // writes Vorname, Familienname, Klasse, PunkteProRechnung, Spieldauer (guest codes: the box).
    void Alle_Namen_richtig();
    // The mask of a box (its password character; empty shows the text). The family-name box
    // is masked whenever the first-name box holds "Lehrer" and while it holds what was typed
    // under its mask (TeacherLogin::typedUnderMask), whatever its own mask.
    void setPasswordChar(QLineEdit* box, const QString& ch);
    QString passwordChar(const QLineEdit* box) const;
    // Hooks the quick-fill labels that exist and are not hooked yet. An area that makes such a
    // label after the name area calls it again.
    void hookHeadingShortcuts();

    void txtVorname_Change();
    void txtFamilienname_Change();
    void txtVorname_DblClick();
    void txtVorname_LostFocus();
    void txtFamilienname_LostFocus();
    void txtKlasse_LostFocus();
    void Namenslabel_Click();  // lblVorname_Click, lblFamilienname_Click, lblKlasse_Click
    void lblKlasse_DblClick();
    void lblKlasse_MouseUp(int button);
    void Ueberschrift_Click(const NameBoxes& boxes);          // the quick-fill labels
    void MnuAutomatischAusfüllen_Click(const QString& slot);  // F2 (slot "1"), F3, F5..F8
    void MnuSpeichern_Click(const QString& slot);             // Ctrl+F3, Ctrl+F5..F8, Ctrl+A..Z
    void MnuNamenlöschen_Click();                             // F1

private:
    void buildBoxes(QWidget* panel);
    void hookNameBox(QLineEdit* box, QWidget* next, void (NameArea::*lostFocus)());
    void hookNameLabels();
    void buildNameMenus();  // name_slot_menus.cpp
    void showMasks();
    bool familyLeftOut(const NameBoxes& boxes) const;
    void writeFamilyBox(const QString& text);  // the program's own write, never typed under the mask
    void forgetFamilyEdits();

    StartScreen& screen_;
    NameAreaDesign design_;
    QString maskVorname_, maskFamilienname_;
    // The family-name box holds text typed under its mask; its text as last seen by the handlers;
    // the program is writing it.
    bool familyTypedUnderMask_ = false;
    QString familyTextSeen_;
    bool writingFamilyBox_ = false;
};
