#pragma once
// The start screen of Tibo99 (registered as the kind "TiboBegrüßung", shown as "Begrüßung").
// It composes the areas every start screen has (start_screen/screens/start_screen.h) with
// Tibo99's data: its menu bar, its three mode frames with the twenty mode buttons, its date
// line, its start-up and the hand-over refresh, its name-slot menus and its test players.
//   tibo_begruessung.cpp         the composition, start-up (Form_Load, the start-up timers), Form_Deactivate
//   tibo_begruessung_design.cpp  the menu bar, the panels and the name area's design
//   tibo_mode_buttons.cpp        the mode buttons' places, the fill-in layout buttons, the exit's explanation
//   tibo_name_slot_menus.h       "Eingabe löschen" and the six name slots
#include "primary_edition/screens/tibo_name_slot_menus.h"
#include "start_screen/screens/credits_frame.h"
#include "start_screen/screens/explanation_frames.h"
#include "start_screen/screens/information_menus.h"
#include "start_screen/screens/mode_panel.h"
#include "start_screen/screens/result_list_menus.h"
#include "start_screen/screens/start_screen.h"
#include "start_screen/screens/teacher_settings_view.h"

#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class TiboBegrüßung : public StartScreen {
public:
    // The screen's client area in logical pixels.
    static constexpr int kWidth = 712;
    static constexpr int kHeight = 540;

    TiboBegrüßung();
    ~TiboBegrüßung() override;

    // ---- Start-up and hand-over (tibo_begruessung.cpp) ----------------------------------------
    void formLoad() override;  // Form_Load
    void TmrKommentareladen_Timer();
    void TmrDateienLaden_Timer();
    void TmrName_Timer();
    // Runs each time another screen takes over: the league of the typed names.
    void Form_Deactivate();
    void Ligaschwelle_ermitteln();

    // ---- Modes (tibo_mode_buttons.cpp) --------------------------------------------------------
    void BtnEinsetzenAuswahl_Click(int index);
    void BtnEnde_MouseUp(Qt::MouseButton button);  // the right click explains the exit

    // ---- Menu bar (tibo_begruessung_design.cpp) -----------------------------------------------
    // The one every start screen has (start_screen.h), then "Extras".
    QMenu* MnuExtras = nullptr;      // "Extras"
    QMenu* MnuTestpiloten = nullptr; // "Testpiloten": the school's test players
    std::vector<QAction*> testPilotEntries;

    // ---- Panels and controls (tibo_begruessung_design.cpp) ------------------------------------
    QFrame* FmeNamen = nullptr;         // the name entry
    std::array<QFrame*, 4> FmeMorla{};  // 0 the competitions, 1 the practice entries, 3 the fill-in modes (2 unused)
    QLabel* LblMorla = nullptr;             // "Rechenwettbewerbe:"
    QLabel* lblÜbungen = nullptr;           // "Übung macht den Meister:"
    QLabel* LblFortgeschrittene = nullptr;  // "Zum Einsetzen:"
    std::vector<QPushButton*> modeButtons;  // the twenty mode buttons (the mode panel's), in the design's order
    QPushButton* btnMultiplizieren = nullptr;  // "Einmaleinsreihen"; two shortcut rows hide it for the run
    // The fill-in layouts, by index: 0 frmEinsetzen ("2"), 1 frmEinsetzen2 ("3"), 2 frmEinsetzen3 ("1").
    std::array<QPushButton*, 3> BtnEinsetzenAuswahl{};
    QFrame* FmeDatum = nullptr;
    QLabel* lblHeute = nullptr;   // today's date in the long form
    QLabel* lblbegrü2 = nullptr;  // the subtitle: its click is the teacher's way into the settings view
    QPushButton* BtnEnde = nullptr;

    // ---- Areas, built in this order -----------------------------------------------------------
    std::unique_ptr<TiboNameSlotMenus> nameSlots;
    std::unique_ptr<ExplanationFrames> frames;
    std::unique_ptr<CreditsFrame> credits;
    std::unique_ptr<ModePanel> modes;  // launches at the click
    std::unique_ptr<InformationMenus> info;
    std::unique_ptr<ResultListMenus> lists;
    std::unique_ptr<TeacherSettingsView> teacher;

private:
    void buildMenuBar();
    void buildPanels();
    void buildModes();
    void colourNameLabels();
    void buildTestPilotMenu();
    NameAreaDesign nameAreaDesign();
};
