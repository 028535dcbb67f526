#pragma once
// The green-list screen frmAlle (the "grüne Liste"). It opens in one of two modes, decided by the
// shared Punkte when it loads:
//   - entry mode (Punkte not 0): Auswert hands over a qualifying game; the screen greets the
//     child, appends the game to the green list 10 ms later, shows Auswert again and closes;
//   - browse mode (Punkte 0): the player's green-list rows with their number, the Plus and league
//     computation, the points per league band, and the green list's button lists.
// Every list reads the edition's green list, never the table named by Liste; the lists are the
// evaluation screen's (whole_table_views.h, ranking_views.h, day_winner_views.h) with the steps of
// results/screens/list_view_steps.h, on this screen's own ListView.
//
// The class is split by area:
//   frm_alle.cpp          layout, menus, Form_Load in both modes, the entry, timers, sound menu
//   frm_alle_plus.cpp     Plusberechnung, Plus_fuer_Auswahl, the points distribution, the grid pick
//   frm_alle_buttons.cpp  the button lists, the grid size, the way back
//   frm_alle_views.cpp    the menu lists: everyone's, the player's own, today's and the averages
#include "common/screens/screen.h"
#include "common/screens/sound_player.h"
#include "results/screens/list_screen_parts.h"
#include "results/screens/list_view.h"
#include "results/screens/result_screens_look.h"

#include <QPushButton>
#include <array>
#include <memory>

class QFrame;
class QMenu;
class WrappingButton;
namespace ListViewSteps {
struct Highlight;
}

class frmAlle : public Screen, public CommonListButtons {
public:
    explicit frmAlle(const ResultScreensLook& look);
    ~frmAlle() override;

    // ---- Opening and the entry (frm_alle.cpp) -------------------------------------------------
    void formLoad() override;  // Form_Load
    void TmrAddnew_Timer();
    void titleBarClose() override;
    bool entryMode() const { return entryMode_; }
    void TmrBild_Timer();
    void TmrTagessieger_Timer();
    void MnuSoundEin_Click();
    void MnuSoundAus_Click();

    // ---- Plus, league and points per band (frm_alle_plus.cpp) ---------------------------------
    void Plusberechnung();
    void TmrPlusberechnung_Timer();
    void Plus_fuer_Auswahl();
    void Punkteverteilung();
    void Verteilung_ausblenden();
    void Lbl60_Click();
    void lblHeute_Click();
    void DBGrid1_Click(int row);  // a click on a grid row (from 0)
    void DBGrid1_KeyDown();       // an arrow key moved the grid's current row

    // ---- The buttons (frm_alle_buttons.cpp) ----------------------------------------------------
    void BtnEnde_Click();
    void BtnPlus_Click();
    void Btn60Punkte_Click();
    void BtnNormal_Click();
    void BtnSortDatum_Click();
    void BtnSortKlasse_Click();
    void BtnSortName_Click();
    void btnRangliste_Click();
    void BtnKlassenrangliste_Click();
    void MnuAlleKlasse_Click();
    void BtnAlleKlasse_Click();
    void BtnMeinRang_Click();
    void BtnTagessieger_Click();
    void BtnAlleKlasseHeute_Click();
    void BtnDBgrid1_Click();
    void BtnPersönlichAlle_Click();

    // ---- The menu lists (frm_alle_views.cpp) ---------------------------------------------------
    void MnuRangliste_Click();
    void MnuBestleistung_Click();
    void MnuAlleVornamen_Click();
    void MnuAlle_Click(int n);  // "Alle": "Über n"; n = 270 is "Superliga" (MnuSuperLiga)
    void MnuAllesHeute_Click();
    void MnuTagessieger_Click();
    void MnuKlassentagessieger_Click();
    void MnuMeineAlle_Click();
    void MnuMeine_Click(int n);            // "Meine Punkte": "über n"
    void MnuMeineAlleHeute_Click(int n);   // "Heute": "Über n"
    void MnuMeineHeuteAlles_Click();
    void MnuMittelwert_Click();
    void MnuMeinMittelwert_Click();
    void MnuMittelwertAllePunkte_Click();
    void MnuMittelwertHeute_Click();
    void MnunachKlassensortiert_Click();

    // ---- The lists -------------------------------------------------------------------------------
    // DBGrid1 and its bound labels, lblHeute, LblNummer, lblBild2, the pictures, the sixteen band
    // labels, AnzahlZeilen (rowCount) and Ranglistenansicht (placeMark).
    std::unique_ptr<ListView> view;
    ListView& list() { return *view; }
    int GroßeListe = 0;  // 1 while the grid has its big size

    // ---- Controls --------------------------------------------------------------------------------
    QWidget* client = nullptr;
    QFrame* FraAuswertung = nullptr;
    QLabel* lblKinder = nullptr;
    PictureBox* imgAuswertung = nullptr;
    // The list buttons: the common ones (CommonListButtons; its nine threshold buttons are never
    // shown here) and these.
    WrappingButton* BtnPlus = nullptr;
    QPushButton* BtnSortPersönlich = nullptr;

    // Every menu entry by its name (MnuPlus, MnuAlleKlasse, MnuSoundAus ...).
    QAction* entry(const QString& objectName) const;

    SoundPlayer MCISound;

private:
    void buildMenus();
    void buildLabels();
    void buildButtons();
    void connectHandlers();
    void connectMenuLists();
    // The menu's day-winner highlight: the screen and its button frame, back to the green-list colour.
    ListViewSteps::Highlight menuHighlight();
    void paintGreen();
    void loadEntryMode();
    void loadBrowseMode();
    // The grid's small form (with the pictures) or its big form.
    void setSmallList(bool small);
    // The small-list form of the Plus computations and of "Kleine Liste".
    void smallListLayout();
    // The day-winner views of both buttons.
    void dayWinner(bool ofClass);
    QColor greenListColour() const;

    const ResultScreensLook look_;
    bool entryMode_ = false;
    bool entryDone_ = false;
};
