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
#include "results/screens/list_screen_parts.h"
#include "results/screens/list_view.h"
#include "results/screens/list_view_steps.h"
#include "results/screens/result_screens_look.h"

#include <memory>
#include <vector>

class QFrame;
class QMenu;

class Auswert : public Screen, public CommonListButtons {
public:
    explicit Auswert(const ResultScreensLook& look);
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

    // ---- Whole table, sorting, the winners' board (auswert_whole_table.cpp) --------------------
    void BtnNormal_Click();
    void BtnSortDatum_Click();
    void BtnSortKlasse_Click();
    void BtnSortName_Click();
    void Btn60Punkte_Click();
    void TmrBild_Timer();

    // ---- Threshold lists (auswert_thresholds.cpp); n is the threshold 30, 60, ... 270 ----------
    void BtnPersönlich_Click(int n);     // the buttons "n Punkte"
    void MnuMeine_Click(int n);          // "Meine Punkte": "über n"
    void MnuMeineAlle_Click();           // "Meine Punkte": "Alle", with the points distribution
    void MnuMeineAlleHeute_Click(int n); // "Heute": "Über n"
    void MnuMeineHeuteAlles_Click();     // "Heute": "Meine heutigen Eintragungen:"
    void MnuAlle_Click(int n);           // "Alle": "Über n"; n = 270 is "Superliga" (MnuSuperLiga)

    // ---- Rankings and places (auswert_rankings.cpp) --------------------------------------------
    void btnRangliste_Click();
    void MnuRangliste_Click();
    void MnuBestleistung_Click();
    void BtnKlassenrangliste_Click();
    void MnuAlleKlasse_Click();
    void BtnAlleKlasse_Click();
    void MnuAlleVornamen_Click();
    void BtnMeinRang_Click();

    // ---- Day winners, today's rows and averages (auswert_day_winners.cpp) ----------------------
    void BtnTagessieger_Click();
    void MnuTagessieger_Click();
    void BtnAlleKlasseHeute_Click();
    void MnuKlassentagessieger_Click();
    void MnuAllesHeute_Click();
    void TmrTagessieger_Timer();
    void MnuMittelwert_Click();
    void MnuMittelwertAllePunkte_Click();
    void MnuMittelwertHeute_Click();
    void MnunachKlassensortiert_Click();

    // ---- The Plus and league display, the points distribution (auswert_plus.cpp) ----------------
    void MnuPlus_Click();   // "PLUSBERECHNUNG" (Ctrl+F4)
    void MnuPlus1_Click();  // "PLUS-Berechnung"
    void Lbl60_Click();     // either member of Lbl60
    void lblHeute_Click();
    // The walk up the league ladder over the mode table, for the shown player.
    void Plus_Liga60();
    // For each 30-point band from 60 up, the number of the player's rows in it.
    void Punkteverteilung();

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
    // The 24 list buttons: the common ones (CommonListButtons, the nine threshold buttons among
    // them) and this one.
    QPushButton* BtnGrüneListe = nullptr;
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
    // How this edition shows the screen (its row in the screen table).
    const ResultScreensLook& look() const { return look_; }

private:
    void buildMenus();
    void buildButtons();
    void buildLabels();
    void connectHandlers();
    // Each list area connects its own buttons, menu entries and timers.
    void connectWholeTable();
    void connectThresholds();
    void connectRankings();
    void connectDayWinners();
    void connectPlus();
    ListViewSteps::Highlight dayWinnerHighlight();
    void paintWith(const QString& farbe);
    void loadViewMode();
    void loadEntryMode();

    const ResultScreensLook look_;
    bool entryMode_ = false;
    bool eligible_ = false;  // the game may go on to the green list (kept while the step runs)
};
