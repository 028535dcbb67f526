#pragma once
// The teacher's settings view of a start screen and the teacher's menu "Lehrereinstellungen":
// the view turns the name panel into the database folder and a new access code, with two
// buttons that store them and a way back. Also the holiday date, the way to the list deletion
// and the subtitle's gestures. What each click decides lies in TeacherSettings::View; this area
// shows it.
#include "start_screen/rules/name_boxes.h"
#include "start_screen/rules/teacher_settings.h"

#include <QFont>
#include <QRect>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;
class NameArea;
class StartScreen;

// What a start screen's teacher menu and view have of their own; the defaults are Morla99's.
struct TeacherSettingsDesign {
    // The entries of "Lehrereinstellungen": objectName and caption.
    QString passwordEntry = QStringLiteral("MnuPasswort");
    QString passwordCaption = TeacherTexts::kPasswordMenu;
    QString holidayCaption = TeacherTexts::kHolidayMenu;
    QString holidayHelpCaption = TeacherTexts::kHolidayHelpMenu;
    bool subtitleHint = true;  // the right button over the subtitle writes a hint into the boxes
    // What the password entry writes into the boxes for anybody but the teacher; none: the
    // current player's names (as the subtitle's click always does).
    std::optional<NameBoxes> loginReminder;
};

class TeacherSettingsView {
public:
    // Fills "Lehrereinstellungen", builds the view's controls (hidden) on the name panel `panel`
    // and hooks the subtitle label, where the screen has one whose click opens the view.
    TeacherSettingsView(StartScreen& screen, NameArea& names, QWidget* panel, QLabel* subtitle,
                        TeacherSettingsDesign design = {});

    QAction* MnuPasswort = nullptr;       // "Passwort und Datenbankpfad ändern" (the design's entry)
    QAction* MnuListenlöschen = nullptr;  // "Listen löschen oder bearbeiten"
    QAction* MnuFerien = nullptr;         // "Ferientermin übernehmen"
    QAction* MnuHilfeFerien = nullptr;    // its help
    QPushButton* btnZurück = nullptr;     // "Zurück zum Spiel"
    QTextEdit* RichTextBoxDatenbankpfad = nullptr;
    QLabel* LblBegrüßung = nullptr;           // the folder caption of the view
    QLabel* LblGeheimcode = nullptr;          // "Hier kann man den Geheimcode ändern:"
    QPushButton* BtnÄnderungDaten = nullptr;  // "PERMANENTE ÄNDERUNG: Datenbankpfad "
    QPushButton* BtnÄnderung2 = nullptr;      // "PERMANENTE ÄNDERUNG:  Geheimcode ändern"
    TeacherSettings::View teacherView;
    // The view is on screen (its way back is shown): the name boxes hold the folder and the code.
    bool settingsViewOpen() const;
    // The teacher logged in: the teacher's menu is on view (a name label's click or a hand-over
    // showed it for the teacher's login; "Zurück zum Spiel" and a refresh without it hide it).
    bool teacherLoggedIn() const;

    // The password entry's routine: the view for the teacher, the design's reminder for anybody else.
    void Lehrerzugang();
    void MnuPasswort_Click();
    void MnuListenlöschen_Click();
    void MnuFerien_Click();
    void MnuHilfeFerien_Click();
    void BtnÄnderung2_Click();
    void BtnÄnderungDaten_Click();
    void btnZurück_Click();
    // The subtitle's click (Tibo99: also opening "Automatisch ausfüllen:"): the view for the
    // teacher, the current player's names for anybody else.
    void lblbegrü2_Click();
    void lblbegrü2_MouseUp(int button);

private:
    void enterView(const std::optional<NameBoxes>& reminder);
    void buildControls(QWidget* panel);
    void showSettingsView(bool open);
    void applyTeacherOutcome(const TeacherSettings::Outcome& out);

    StartScreen& screen_;
    NameArea& names_;
    TeacherSettingsDesign design_;
    struct NameAreaLayout {
        QRect vorname, familienname, zurück;
        QFont boxFont;
    } normalNameArea_;
};
