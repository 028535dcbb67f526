#pragma once
// The start screen of Morla99: created at start, never closed, only hidden while another screen
// runs. The class is split by area; each area keeps its handlers in a file of its own:
//   begruessung.cpp          layout, start-up (Form_Load, the start-up timers), hand-over refresh
//   begruessung_shell.cpp    credits, information box, sound switch, exit
//   begruessung_names.cpp    name boxes, teacher gestures, shortcuts, name-slot menus
//   begruessung_modes.cpp    mode buttons, launcher, hover and right-click explanations
//   begruessung_lists.cpp    the result-list menus
//   begruessung_info.cpp     league, Plus and holiday information, the date label
//   begruessung_teacher.cpp  the teacher's settings view, holiday date, list deletion, credits labels
// The controls are public members named as the program's design names them, so every area's file
// and the tests reach them; each also carries its name as objectName (arrays as "name_index").
#include "common/screens/screen.h"
#include "common/screens/sound_player.h"
#include "start_screen/rules/date_label.h"
#include "start_screen/rules/league_count_cache.h"
#include "start_screen/rules/name_boxes.h"
#include "start_screen/rules/school_data.h"
#include "start_screen/rules/teacher_settings.h"

#include <QFont>
#include <QRect>
#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
struct HoverExplanation;
struct ModeEntry;
struct ResultView;

class Begrüßung : public Screen {
public:
    Begrüßung();

    // ---- Start-up and hand-over (begruessung.cpp) --------------------------------------------
    void formLoad() override;  // Form_Load
    void TmrKommentareLaden_Timer();
    void TmrSound_Timer();
    void TmrName_Timer();
    void TmrDateienLaden_Timer();
    void Begruessungston();
    // The deactivation handler: runs each time another screen takes over from the start screen.
    void Startbild_auffrischen();
    // The teacher check: first-name box exactly "Lehrer", family-name box opens Geheimcode.
    bool Lehrer_erkennen() const;
    // The league count of the typed names: AnzahlEintragungen and PunkteFuerPlus.
    void Liga_ermitteln();

    // The date of the next holidays as read from the holiday file or typed by the teacher.
    QString Feriendatum;

    // ---- Credits, information, sound switch, exit (begruessung_shell.cpp) --------------------
    void mnuCredits_Click();
    void BtnOK_Click();
    void MnuInfo_Click();
    void MnuSoundEin_Click();
    void MnuSoundAus_Click();
    void BtnEnde_Click();
    void MnuBeenden_Click();
    // The title-bar close is the exit with its good-bye box.
    void titleBarClose() override { BtnEnde_Click(); }
    // The teacher's settings view is open: the name boxes hold the database folder and the code.
    bool settingsViewOpen() const;

    // ---- Sound --------------------------------------------------------------------------------
    SoundPlayer MCISound;

    // ---- Menus --------------------------------------------------------------------------------
    // Menu bar, left to right: "Einstellungen", "Die grüne Liste", "Die Liste der Besten", "Info",
    // "Plus-Info", "Sound", "credits". Entries of other areas go into "Einstellungen" before
    // MnuLehrer (name entries) or before MnuBeenden (information entries), see insertSettingsEntry.
    QMenu* MnuEinstellungen = nullptr;
    QMenu* MnuLehrer = nullptr;       // "Lehrereinstellungen", hidden until the teacher is recognised
    QAction* MnuBeenden = nullptr;    // last entry of "Einstellungen"
    QAction* MnuPlusAlle = nullptr;   // "Die grüne Liste", a top-level entry without submenu
    QMenu* MnuListe = nullptr;        // "Die Liste der Besten"
    QAction* MnuInfo = nullptr;       // "Info", a top-level entry
    QAction* MnuPlus = nullptr;       // "Plus-Info", a top-level entry
    QMenu* MnuSound = nullptr;        // "Sound"
    QAction* MnuSoundEin = nullptr;   // "Ein", F11
    QAction* MnuSoundAus = nullptr;   // "Aus", F12
    QAction* mnuCredits = nullptr;    // "credits", a top-level entry
    // Adds an entry to "Einstellungen" in front of `before` (MnuLehrer's entry or MnuBeenden).
    QAction* insertSettingsEntry(QAction* before, const QString& objectName, const QString& caption,
                                 const QKeySequence& shortcut, std::function<void()> handler);

    // ---- Panels -------------------------------------------------------------------------------
    // The coloured panels: 0 name entry, 1 to 4 the mode groups, 5 the date line, 6 the end
    // button, 7 the right-hand column, 8 and 9 the bottom strips.
    std::array<QFrame*, 10> FmeMorla{};
    // The mode groups' headings; the buttons of group g go into FmeMorla[g] below its heading.
    QLabel* LblMorla = nullptr;  // "Rechenwettbewerbe:" (group 1)
    // Headings of groups 1 to 4: LblMorla, the decimals, LblFortgeschrittene ("Zum Einsetzen:")
    // and lblÜbungen ("Übung macht den Meister:").
    std::array<QLabel*, 5> lblModusgruppe{};
    // Where the mode buttons of group g may lie, in the panel's coordinates.
    QRect modeButtonArea(int group) const;

    // ---- Name boxes (their behaviour: the name handling's own file) ---------------------------
    QLabel* lblVorname = nullptr;
    QLineEdit* txtVorname = nullptr;
    QLabel* lblFamilienname = nullptr;
    QLineEdit* txtFamilienname = nullptr;
    QLabel* lblKlasse = nullptr;
    QLineEdit* txtKlasse = nullptr;
    // The three texts as they stand now.
    NameBoxes nameBoxes() const;

    // ---- Name handling (begruessung_names.cpp) -------------------------------------------------
    // Built last in the constructor.
    void buildNameHandling();
    // The heading shortcuts on "Rechenwettbewerbe:" (LblMorla), "Übung macht den Meister:"
    // (lblÜbungen) and "Zum Einsetzen:" (LblFortgeschrittene): hooks those that exist and are
    // not hooked yet. An area that makes these labels after the constructor calls it again.
    void hookHeadingShortcuts();
    // Writes the three boxes in the order first name, family name, class; every write of the
    // first two runs their change handlers, also when the text stays the same.
    void writeNameBoxes(const NameBoxes& boxes);
    // The special player codes, as the launcher calls them before a game: reads the boxes,
    // writes Vorname, Familienname, Klasse, PunkteProRechnung, Spieldauer (guest codes: the box).
    void Alle_Namen_richtig();
    // The mask of a box (its password character; empty shows the text). The family-name box
    // is masked whenever the first-name box holds "Lehrer", whatever its own mask.
    void setPasswordChar(QLineEdit* box, const QString& ch);
    QString passwordChar(const QLineEdit* box) const;

    void txtVorname_Change();
    void txtFamilienname_Change();
    void txtVorname_DblClick();
    void txtVorname_LostFocus();
    void txtFamilienname_LostFocus();
    void txtKlasse_LostFocus();
    void Namenslabel_Click();  // lblVorname_Click, lblFamilienname_Click, lblKlasse_Click
    void lblKlasse_DblClick();
    void lblKlasse_MouseUp(int button);
    void Ueberschrift_Click(const NameBoxes& boxes);  // the heading-label shortcuts
    void MnuAutomatischAusfüllen_Click(const QString& slot);  // F2 (slot "1"), F3, F5..F8
    void MnuSpeichern_Click(const QString& slot);             // Ctrl+F3, Ctrl+F5..F8, Ctrl+A..Z
    void MnuNamenlöschen_Click();                             // F1

    QAction* MnuNamenlöschen = nullptr;         // "Eingabe löschen"
    QMenu* MnuAutomatischAusfüllen = nullptr;  // "Automatisch Ausfüllen"
    QMenu* MnuNamenSpeichern = nullptr;        // "Namen speichern"
    QMenu* MnuBuchstabenfestlegen = nullptr;   // "Buchstaben festlegen"

    // ---- Date line, subtitle, end button ------------------------------------------------------
    QLabel* lblHeute = nullptr;   // today's date
    QLabel* lblbegrü2 = nullptr;  // the subtitle
    QString subtitle() const;     // its design caption
    QPushButton* BtnEnde = nullptr;

    // ---- Frames shown on request --------------------------------------------------------------
    // The please-wait banner of the mode buttons.
    QPushButton* BtnGeduld = nullptr;
    // The one-line information frame (league, holidays).
    QFrame* FmeLiga = nullptr;
    QLabel* lblErklärung1 = nullptr;
    // The hover strip below the mode panels, four lines on a coloured back plane.
    QFrame* FraErklärungMouseMove = nullptr;
    QLabel* LblErklärungMouseMoveHintergrund = nullptr;
    QLabel* LblErklärungMouseMove = nullptr;   // line 1 (two rows high)
    QLabel* LblErklärungMouseMove3 = nullptr;  // line 2
    QLabel* LblErklärungMouseMove1 = nullptr;  // line 3
    QLabel* LblErklärungMouseMove2 = nullptr;  // line 4
    // The description frame over the mode panels.
    QFrame* FmeErklärung = nullptr;
    QLabel* LblErklärungHintergrund0 = nullptr;
    QLabel* LblErklärung = nullptr;
    QPushButton* Command1 = nullptr;       // "Zurück zur Auswahl"
    QPushButton* BtnAuswertung = nullptr;  // "Zur Auswertung"
    // The credits panel.
    QGroupBox* fmeCredits = nullptr;
    QLabel* lblCredits1 = nullptr;
    std::array<QLabel*, 13> lblCredits2{};
    QPushButton* BtnOK = nullptr;
    SchoolData::Credits credits;  // captions and acknowledgements of the credits labels

    // ---- Mode buttons, launcher, explanations (begruessung_modes.cpp) ------------------------
    // The sixteen mode buttons in the catalogue's order, each named as the catalogue names it.
    std::vector<QPushButton*> modeButtons;
    QPushButton* btnMultiplizieren = nullptr;  // "Einmaleins"
    QPushButton* BtnPZspecial = nullptr;       // "PZ special": same place, hidden until the name handling shows it
    QString Mausmodus;                         // the hover key the mouse last moved over
    void modeButton_Click(const ModeEntry& mode);
    void TmrGeduld_Timer();  // the launcher; it calls Alle_Namen_richtig of the name handling
    void BtnPZspecial_Click();
    void BtnGeduld_Click();
    void BtnAuswertung_Click();
    void armExplanation(const QString& key);  // the mouse-move handlers of the buttons and panels
    void TmrMouseMove_Timer();
    void Moduserklaerung_zeigen(const HoverExplanation& row);
    void modeButton_MouseUp(const ModeEntry& mode, Qt::MouseButton button);  // the right click
    void Command1_Click();
    void lblErklärung1_Click();
    // Shows the named screen and hides the start screen; a screen that is not there opens nothing
    // and the start screen stays.
    bool handOverTo(const QString& screenName);

    // ---- Result-list menus (begruessung_lists.cpp) ---------------------------------------------
    void MnuAlle_Click();
    void MnuPlusAlle_Click();
    void LblMorla_MouseUp(Qt::MouseButton button);
    void lblVorname_MouseUp(Qt::MouseButton button);
    // The view hand-over every list menu, label and description makes.
    void showResultView(const ResultView& view);

    // ---- League, Plus and holiday information (begruessung_info.cpp) -------------------------
    void buildInformation();
    void MnuWievielePunktePlus_Click();
    void MnuPlus_Click();
    void MnuWannFerien_Click();
    void MnuHilfeFerien_Click();
    void lblHeute_MouseMove();
    QAction* MnuWievielePunktePlus = nullptr;   // "Wie viele Punkte brauchst du für ein PLUS:"
    QMenu* MnuVerschiedeneInformationen = nullptr;  // "Verschiedene Informationen"
    QAction* MnuWannFerien = nullptr;            // "wie viele Tage noch bis zu den Ferien?"
    DateLabel::Birthday birthday;                // the child whose birthday the date label counts down to
    LeagueCountCache dateLabelLeague;            // the date label's league count, kept briefly

    // ---- Teacher settings view (begruessung_teacher.cpp) --------------------------------------
    void buildTeacherSettings();
    void Lehrerzugang();
    void MnuPasswort_Click();
    void MnuListenlöschen_Click();
    void MnuFerien_Click();
    void BtnÄnderung2_Click();
    void BtnÄnderungDaten_Click();
    void btnZurück_Click();
    void lblbegrü2_Click();
    void lblbegrü2_MouseUp(int button);
    void lblCredits2_Click(int index);
    QAction* MnuPasswort = nullptr;       // "Passwort und Datenbankpfad ändern"
    QAction* MnuListenlöschen = nullptr;  // "Listen löschen oder bearbeiten"
    QAction* MnuFerien = nullptr;         // "Ferientermin übernehmen"
    QAction* MnuHilfeFerien = nullptr;    // "Hilfe: Einstellen des Ferientermins"
    QPushButton* btnZurück = nullptr;  // "Zurück zum Spiel"
    QTextEdit* RichTextBoxDatenbankpfad = nullptr;
    QLabel* LblBegrüßung = nullptr;           // the folder caption of the view
    QLabel* LblGeheimcode = nullptr;          // "Hier kann man den Geheimcode ändern:"
    QPushButton* BtnÄnderungDaten = nullptr;  // "PERMANENTE ÄNDERUNG: Datenbankpfad "
    QPushButton* BtnÄnderung2 = nullptr;      // "PERMANENTE ÄNDERUNG:  Geheimcode ändern"
    TeacherSettings::View teacherView;
    // The name boxes as a game takes them. In the settings view the family-name box holds a new
    // access code (or a message about it): it never reaches a result row or a title.
    NameBoxes namesForAGame() const;

private:
    void hookNameBox(QLineEdit* box, QWidget* next, void (Begrüßung::*lostFocus)());
    void hookNameLabels();
    void buildNameMenus();
    void showMasks();
    QString maskVorname_, maskFamilienname_;

    void buildMenus();
    void buildPanels();
    void buildNameArea();
    void buildFrames();
    void buildCredits();
    void buildModeButtons();
    void buildListMenus();
    void showLeagueLine(const QString& text);
    void showSettingsView(bool open);
    void applyTeacherOutcome(const TeacherSettings::Outcome& out);
    struct NameAreaLayout {
        QRect vorname, familienname, zurück;
        QFont boxFont;
    } normalNameArea_;
};
