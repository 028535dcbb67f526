#pragma once
// Tibo99's name-slot entries in "Einstellungen": "Eingabe löschen" (F1), the submenu
// "Automatisch ausfüllen:" with the recall of the six slots (F2, F3, F5 to F8) and the submenu
// "Namen speichern" with the saves of slots 2 to 6 (Ctrl+F3, Ctrl+F5 to Ctrl+F8). What each
// slot holds and when it is read lies in PrimaryNameSlots; this area writes the boxes and masks.
// Morla99's own slot menus (the name area's) refuse a taken slot; Tibo99's overwrite it.
class QAction;
class QMenu;
class NameArea;
class StartScreen;

class TiboNameSlotMenus {
public:
    // Puts the entries in front of the teacher menu of `screen`'s "Einstellungen".
    TiboNameSlotMenus(StartScreen& screen, NameArea& names);

    QAction* MnuNamenlöschen = nullptr;        // "Eingabe löschen"
    QMenu* MnuAutomatischAusfüllen = nullptr;  // "Automatisch ausfüllen:"
    QMenu* MnuNamenSpeichern = nullptr;        // "Namen speichern"

    void MnuAutomatischAusfüllen_Click(int slot);  // F2 (slot 1), F3, F5..F8 (slots 2 to 6)
    void MnuSpielerName_Click(int slot);           // Ctrl+F3, Ctrl+F5..F8 (slots 2 to 6)
    void MnuNamenlöschen_Click();                  // F1

private:
    StartScreen& screen_;
    NameArea& names_;
};
