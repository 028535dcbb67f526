#pragma once
// The evaluation screen Auswert. It opens after every game (entry mode: Punkte is not 0) and from
// the start screen's list menus (view mode: Punkte 0). In entry mode it greets the child, stores
// the game in the mode's table 10 ms later, applies the daily limit of the green list and hands a
// qualifying game to the green-list screen frmAlle; in every case it then offers the mode's lists.
//
// The class is split by area; each keeps its handlers in a file of its own:
//   auswert.cpp             layout, Form_Load (both modes), colours and the greeting
//   auswert_entry.cpp       the entry step TmrAddnew_Timer and the list of all the player's rows
//   auswert_navigation.cpp  leaving, the green-list openers, the pause, the grid size, the grid pick
// The lists of further areas (whole table, thresholds, rankings, day winners, averages, Plus)
// add a file of their own, connect their buttons and menu entries with onClick()/onEntry() in a
// connect function called from the constructor, and show their lists through `list`.
// Controls are public members named as the program's design names them; each carries its name
// as objectName, so tests and other areas find them.
#include "common/screens/screen.h"
#include "common/screens/sound_player.h"
#include "common/screens/wrapping_button.h"
#include "results/screens/list_view.h"

#include <memory>
#include <vector>

class QFrame;
class QMenu;

class Auswert : public Screen {
public:
    Auswert();
    ~Auswert() override;

    // ---- Opening and storing a finished game (auswert.cpp, auswert_entry.cpp) ----------------
    void formLoad() override;  // Form_Load
    void TmrAddnew_Timer();
    void BtnPersönlichAlle_Click();
    void Verteilung_ausblenden();
    bool entryMode() const { return entryMode_; }
    // True in the 10 ms between an entry-mode load and the entry step: leaving waits for the
    // step, so a finished game is never left unstored.
    bool entryPending() const;

    // ---- Menus, leaving, daily limit, choosing a player (auswert_navigation.cpp) -------------
    void BtnEnde_Click();
    void titleBarClose() override { BtnEnde_Click(); }
    void BtnGrüneListe_Click();
    void MnuGrüneListe_Click();
    void MnuZurgrünenListe_Click();
    void BtnGenug_Click();
    void TmrGenug_Timer();
    void lblBild2_Click();
    void BtnDBgrid1_Click();
    void DBGrid1_Click(int row);  // a click on a grid row (from 0)
    void DBGrid1_KeyDown();       // an arrow key moved the grid's current row
    int bigGrid = 0;              // 1 while the grid has its big size

    // ---- The lists ------------------------------------------------------------------------------
    // DBGrid1, the bound labels, the count, place and sentence labels, the pictures, the
    // distribution labels, the row count and the place-list mark.
    std::unique_ptr<ListView> view;
    ListView& list() { return *view; }
    static GridPickStyle pickStyle() { return {}; }
    // The grid's two sizes and the back button's two widths.
    void setSmallGrid(bool small);

    // ---- Controls ------------------------------------------------------------------------------
    QWidget* client = nullptr;
    QFrame* FraAuswertung = nullptr;
    QFrame* FraSortPersönlich = nullptr;
    QLabel* lblEintragung = nullptr;
    QLabel* lblKinder = nullptr;
    PictureBox* imgAuswertung = nullptr;
    QLabel* lblSiegerPunkte1 = nullptr;
    WrappingButton* BtnGenug = nullptr;
    WrappingButton* BtnOhneBefehl = nullptr;
    // The 24 list buttons.
    QPushButton* BtnKlassenrangliste = nullptr;
    QPushButton* btnRangliste = nullptr;
    WrappingButton* BtnEnde = nullptr;
    QPushButton* BtnPersönlichAlle = nullptr;
    QPushButton* BtnMeinRang = nullptr;
    QPushButton* BtnAlleKlasse = nullptr;
    QPushButton* BtnNormal = nullptr;
    QPushButton* BtnGrüneListe = nullptr;
    QPushButton* BtnAlleKlasseHeute = nullptr;
    QPushButton* BtnTagessieger = nullptr;
    QPushButton* BtnDBgrid1 = nullptr;
    QPushButton* BtnSortKlasse = nullptr;
    QPushButton* BtnSortName = nullptr;
    QPushButton* BtnSortDatum = nullptr;
    QPushButton* Btn60Punkte = nullptr;
    std::array<QPushButton*, 9> BtnPersönlich{};  // 30, 60, ... 270 points
    std::vector<QPushButton*> listButtons;       // all 24
    void showListButtons(bool shown);

    // ---- Menus ----------------------------------------------------------------------------------
    // Every entry of the menu tree, found by its name (MnuGrüneListe, MnuAlle30, MnuMeineHeute ...).
    QAction* entry(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
    // Connects a handler to a menu entry or a button; it never runs on a closing screen.
    void onEntry(const QString& objectName, std::function<void()> handler);
    void onClick(QAbstractButton* button, std::function<void()> handler);

    SoundPlayer MCISound;

private:
    void buildMenus();
    void buildButtons();
    void buildLabels();
    void connectHandlers();
    void paintWith(const QString& farbe);
    void loadViewMode();
    void loadEntryMode();
    void showGreeting();
    void showEntryOutcomeControls();

    bool entryMode_ = false;
    bool eligible_ = false;  // the game may go on to the green list (kept while the step runs)
};
