#pragma once
// The start screen of Morla99. Its menu bar, its panels (name entry, the four mode groups, the
// date line, the end button, the program's name) and its start-up are its own; the areas on
// them are those every start screen composes (see start_screen.h), given Morla99's catalogue
// and design:
//   begruessung.cpp         the composition, start-up (Form_Load, the start-up timers), hand-over refresh
//   begruessung_design.cpp  the menu bar, the panels and the places of the mode buttons
// Each control carries its name as objectName (arrays as "name_index"), so tests find it.
#include "start_screen/screens/credits_frame.h"
#include "start_screen/screens/explanation_frames.h"
#include "start_screen/screens/information_menus.h"
#include "start_screen/screens/mode_panel.h"
#include "start_screen/screens/result_list_menus.h"
#include "start_screen/screens/start_screen.h"
#include "start_screen/screens/teacher_settings_view.h"

#include <QRect>
#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class Begrüßung : public StartScreen {
public:
    Begrüßung();
    ~Begrüßung() override;

    // ---- Start-up and hand-over (begruessung.cpp) --------------------------------------------
    void formLoad() override;  // Form_Load
    void TmrKommentareLaden_Timer();
    void TmrName_Timer();
    void TmrDateienLaden_Timer();
    // The deactivation handler: runs each time another screen takes over from the start screen.
    void Startbild_auffrischen();

    // The menu bar is the one every start screen has (start_screen.h).

    // ---- Panels (begruessung_design.cpp) ------------------------------------------------------
    // The coloured panels: 0 name entry, 1 to 4 the mode groups, 5 the date line, 6 the end
    // button, 7 the right-hand column, 8 and 9 the bottom strips.
    std::array<QFrame*, 10> FmeMorla{};
    // Headings of the mode groups 1 to 4: LblMorla ("Rechenwettbewerbe:"), the decimals,
    // LblFortgeschrittene ("Zum Einsetzen:") and lblÜbungen ("Übung macht den Meister:").
    std::array<QLabel*, 5> lblModusgruppe{};
    QLabel* LblMorla = nullptr;
    QLabel* lblHeute = nullptr;   // today's date
    QLabel* lblbegrü2 = nullptr;  // the subtitle
    QString subtitle() const;     // its design caption
    QPushButton* BtnEnde = nullptr;

    // ---- Areas, built in this order (their controls lie on each other in this order) ---------
    // The name area (StartScreen::names) comes first.
    std::unique_ptr<ExplanationFrames> frames;
    std::unique_ptr<CreditsFrame> credits;
    std::unique_ptr<ModePanel> modes;
    std::unique_ptr<ResultListMenus> lists;
    std::unique_ptr<InformationMenus> info;
    std::unique_ptr<TeacherSettingsView> teacher;

private:
    void buildPanels();
    QRect modeButtonArea(int group) const;
    std::vector<ModeButtonPlace> modeButtonPlaces() const;
    static NameAreaDesign nameAreaDesign();
};
