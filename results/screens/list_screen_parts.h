#pragma once
// Pieces the two list screens (Auswert, frmAlle) build the same way: their list buttons from a
// table of places (and the members that hold them), the nine threshold buttons, their menu trees
// from a table of entries (with the entry families both screens carry), handlers that never run
// on a closing screen, the greeting of entry mode and the grid's two sizes.
#include <QKeySequence>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class ListView;
class PictureBox;
class QAbstractButton;
class QAction;
class QLabel;
class QPushButton;
class QWidget;
class Screen;
class WrappingButton;
struct ResultScreensLook;

// ---- Screen area -------------------------------------------------------------------------------

// The coloured client area of a list screen, `width` x `height` twips, named `<screen>_Fläche`.
QWidget* makeClientArea(Screen& screen, int width, int height);

// ---- Buttons ------------------------------------------------------------------------------------

struct ListButtonPlace {
    const char* name;
    const char* caption;
    const char* captionWithoutKey;  // the caption of an edition without key names (nullptr: the same)
    const char* colour;             // colour text, blue-green-red
    double pointSize;
    bool inFrame;                   // in the button frame FraAuswertung (else on the screen)
    int left, top, width, height;   // twips, inside the frame or the screen
};

// `own` followed by the list buttons both screens have at the same places with the same captions.
std::vector<ListButtonPlace> withCommonListButtons(std::vector<ListButtonPlace> own);
// Makes the buttons (hidden) with the edition's captions and fonts and returns them in the table's order.
std::vector<QPushButton*> placeListButtons(QWidget* frame, QWidget* area, const std::vector<ListButtonPlace>& places,
                                          const ResultScreensLook& look);

// The list buttons both screens hold under the same names; each screen adds its own (Auswert's
// BtnGrüneListe, frmAlle's BtnPlus).
struct CommonListButtons {
    QPushButton* BtnKlassenrangliste = nullptr;
    QPushButton* btnRangliste = nullptr;
    WrappingButton* BtnEnde = nullptr;
    QPushButton* BtnPersönlichAlle = nullptr;
    QPushButton* BtnMeinRang = nullptr;
    QPushButton* BtnAlleKlasse = nullptr;
    QPushButton* BtnNormal = nullptr;
    QPushButton* BtnAlleKlasseHeute = nullptr;
    QPushButton* BtnTagessieger = nullptr;
    QPushButton* BtnDBgrid1 = nullptr;
    QPushButton* BtnSortKlasse = nullptr;
    QPushButton* BtnSortName = nullptr;
    QPushButton* BtnSortDatum = nullptr;
    QPushButton* Btn60Punkte = nullptr;
    std::array<QPushButton*, 9> BtnPersönlich{};  // 30, 60, ... 270 points

    // Finds the placed buttons above (not the threshold buttons) in `area` by their names.
    void findCommonListButtons(QWidget* area);
};

// Threshold button i (0..8) of the row "30 Punkte" .. "270 Punkte", BtnPersönlich30 .. 270.
QPushButton* makeThresholdButton(QWidget* parent, int i);

// ---- Menus --------------------------------------------------------------------------------------

struct MenuEntryDef {
    QString name;
    QString caption;
    QKeySequence key;
};
struct MenuDef {
    QString name;
    QString caption;
    std::vector<MenuEntryDef> entries;  // none: an entry of the menu bar itself
};

// The menu bar from the table; the entries get their names, captions and keys, no handlers.
void buildMenuTree(Screen& screen, const std::vector<MenuDef>& menus);

// The entry families both screens carry.
std::vector<MenuEntryDef> siegerlistenEntries();     // Klassentagessieger F5 .. Klassenrangliste F7
std::vector<MenuEntryDef> everyonesThresholdEntries();  // MnuAlle30 "Über 30" .. MnuAlle240
std::vector<MenuEntryDef> myThresholdEntries();         // MnuMeine30 "über 30" .. MnuMeine270
std::vector<MenuEntryDef> myTodayThresholdEntries();    // MnuMeineAlleHeute30 "Über 30" .. MnuMeineAlleHeute270
// Appends `more` to `entries`.
void append(std::vector<MenuEntryDef>& entries, const std::vector<MenuEntryDef>& more);

// ---- Handlers -----------------------------------------------------------------------------------

// Connects a handler that never runs once the screen is closing.
void onClick(Screen& screen, QAbstractButton* button, std::function<void()> handler);
void onEntry(Screen& screen, QAction* entry, std::function<void()> handler);

// ---- Entry mode -------------------------------------------------------------------------------

// The greeting for the game's points and first name: its sentence (hidden when there is none)
// and its picture.
void showGreeting(QLabel* lblKinder, PictureBox* imgAuswertung);

// ---- The grid's two sizes -----------------------------------------------------------------------

struct GridSizes {
    int smallHeight = 2750, bigHeight = 8000;  // twips
    int endeSmall = 2532, endeBig = 5000;      // the back button's widths
};
// The small grid lies under the button frame; the big grid over it, with the back button made
// wider so that its caption stands beside the grid.
void applyGridSize(ListView& view, QWidget* frame, WrappingButton* ende, bool small, const GridSizes& sizes = {});
