#pragma once
// What every start screen has, whichever edition it belongs to. A start screen is created at
// start, never closed and only hidden while another screen runs. It keeps the sound player, the
// holiday date, the menu "Einstellungen" that the areas fill, the name area and the exit.
//
// The areas that lie on a start screen each own their controls and take the name area from it:
//   name_area.h               the name boxes, their gestures, shortcuts and name-slot menus
//   explanation_frames.h      the frames shown on request: banner, information line, hover strip, description
//   mode_panel.h              the mode buttons from the edition's catalogue, the launcher, the explanations
//   credits_frame.h           the credits
//   information_menus.h       the information box, the league, Plus and holiday information, the date label
//   result_list_menus.h       the result-list menus and the green list
//   teacher_settings_view.h   the teacher's settings view and menu
// An edition's start screen builds its menu bar and panels and composes the areas on them
// (Morla99: begruessung.h).
#include "common/screens/screen.h"
#include "common/screens/sound_player.h"
#include "start_screen/screens/name_area.h"

#include <functional>
#include <memory>

class QAction;
class QMenu;

class StartScreen : public Screen {
public:
    explicit StartScreen(const QString& registryName);
    ~StartScreen() override;

    SoundPlayer MCISound;
    // The date of the next holidays as read from the holiday file or typed by the teacher.
    QString Feriendatum;
    // "allgem.txt" was there at start but could not be read: no code opens the teacher's login,
    // and the login gesture says why.
    bool codeFileUnreadable = false;

    // The menu "Einstellungen", first in the menu bar. The areas put their entries in front of
    // MnuLehrer's entry (name entries) or in front of MnuBeenden (information entries).
    QMenu* MnuEinstellungen = nullptr;
    QMenu* MnuLehrer = nullptr;     // "Lehrereinstellungen", hidden until the teacher is recognised
    QAction* MnuBeenden = nullptr;  // "Beenden", the last entry
    QAction* insertSettingsEntry(QAction* before, const QString& objectName, const QString& caption,
                                 const QKeySequence& shortcut, std::function<void()> handler);
    // Runs the handler when the entry is chosen, unless the screen is closing.
    void whenTriggered(QAction* entry, std::function<void()> handler);

    // The name boxes and all that writes them; the edition's screen builds it on its name panel.
    std::unique_ptr<NameArea> names;

    // Shows the named screen and hides the start screen; a screen that is not there opens nothing
    // and the start screen stays.
    bool handOverTo(const QString& screenName);

    // The menu bar both start screens begin with, left to right: "Einstellungen" (above), the
    // green list, the list menu, "Info", "Plus-Info", "Sound", "credits". The areas fill and hook them.
    QAction* MnuPlusAlle = nullptr;  // "Die grüne Liste", an entry of the menu bar itself
    QMenu* MnuListe = nullptr;       // "Die Liste der Besten"
    QAction* MnuInfo = nullptr;      // "Info"
    QAction* MnuPlus = nullptr;      // "Plus-Info"
    QAction* mnuCredits = nullptr;   // "credits"
    // The menu "Sound" with "Ein" (F11) and "Aus" (F12): the sound switch; it holds for this run.
    QMenu* MnuSound = nullptr;
    QAction* MnuSoundEin = nullptr;
    QAction* MnuSoundAus = nullptr;
    void MnuSoundEin_Click();
    void MnuSoundAus_Click();
    // One of the four greeting sounds, drawn anew at each start.
    void Begruessungston();
    // The start-up timer "TmrSound" (50 ms): the greeting, then the focus into the first-name box.
    void TmrSound_Timer();
    // The start-up's read of the database folder and the access code (the start-up timer
    // "TmrDateienLaden"): a result file that cannot be used now is said at once, in a warning box.
    void readDatabaseFolderAndCode();
    // The exit, the only normal way to end the program: "Ende", "Beenden" and the title-bar close.
    void BtnEnde_Click();
    void MnuBeenden_Click();
    void titleBarClose() override { BtnEnde_Click(); }

protected:
    // Builds the menu bar up to "credits"; the edition's screen adds its own menus after it.
    void buildStartMenuBar();
    // A menu of the menu bar.
    QMenu* addMenuBarMenu(const QString& objectName, const QString& caption);
};
