#pragma once
// The teacher's settings view of the start screen: a state of the screen in which the first-name
// box edits the database folder and the family-name box takes a new access code. This class
// decides what each click does; the screen shows its answers (box texts, OK boxes, controls).
// The access code is never put into a box: the view offers an empty field, and allgem.txt gets
// the salted hash of a new code.
#include "start_screen/rules/name_boxes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace TeacherTexts {
inline const QString kTeacherMenu = QStringLiteral("Lehrereinstellungen");
inline const QString kPasswordMenu = QStringLiteral("Passwort und Datenbankpfad ändern");
inline const QString kListsMenu = QStringLiteral("Listen löschen oder bearbeiten");
inline const QString kHolidayMenu = QStringLiteral("Ferientermin übernehmen");
inline const QString kHolidayHelpMenu = QStringLiteral("Hilfe: Einstellen des Ferientermins");

inline const QString kFolderCaption = QStringLiteral("Hier kann man den Pfad der Datenbank ändern!");
inline const QString kCodeCaption = QStringLiteral("Hier kann man den Geheimcode ändern:");
inline const QString kFolderButton = QStringLiteral("PERMANENTE ÄNDERUNG: Datenbankpfad ");
inline const QString kCodeButton = QStringLiteral("PERMANENTE ÄNDERUNG:  Geheimcode ändern");
inline const QString kBackButton = QStringLiteral("Zurück zum Spiel");

inline const QString kChangeOk = QStringLiteral("Änderung OK!");
inline const QString kChangeImpossible = QStringLiteral("Änderung geht nicht!");
inline const QString kHolidayWriteFailed = QStringLiteral("Fehler!!!");

inline const QString kCodeReadOnly = QStringLiteral(
    "Der Geheimcode kann nicht kann nicht PERMANENT geändert werden, da die Datei 'Allgem.txt' auf einem "
    "schreibgeschützten Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie den Schreibschutz der "
    "Datei, dann können Sie den Inhalt der Datei ändern!");
inline const QString kCodeOnlyForNow = QStringLiteral(
    "Der Geheimcode wurde nur VORÜBERGEHEND geändert! Wenn Sie das Spiel erneut starten, gilt wieder der alte "
    "Geheimcode!");
inline const QString kFolderReadOnly = QStringLiteral(
    "Der Datenbankpfad kann nicht permanent geändert werden, da die Datei 'Pfad.txt' auf einem schreibgeschützten "
    "Laufwerk liegt, oder die Datei selber schreibgeschützt ist. Ändern Sie den Schreibschutz der Datei, dann können "
    "Sie den Inhalt der Datei ändern!");
QString folderMissing(const QString& folder);

inline const QString kLoginHintFirst = QStringLiteral("Passwort ausfüllen");
inline const QString kLoginHintFamily = QStringLiteral("nicht vergessen!! (drücke F1)");
inline const QString kSubtitleHintFirst = QStringLiteral("Hier können Lehrer");
inline const QString kSubtitleHintFamily = QStringLiteral("den Datenbankpfad ändern");
}

namespace TeacherSettings {
// The settings files, in the working folder.
inline const QString kCodeFile = QStringLiteral("allgem.txt");
inline const QString kFolderFile = QStringLiteral("pfad.txt");

// What a click asks the screen to do. Unset box texts stay as they are.
struct Outcome {
    std::optional<QString> firstBox;
    std::optional<QString> familyBox;
    std::optional<QString> classBox;
    QStringList messages;  // plain OK boxes, in this order
    bool warning = false;  // the messages are a warning (a folder that is not there)
    bool plainBoxes = false;  // the name boxes drop their password characters
};

// The controls that differ between the normal start screen and the settings view.
struct Controls {
    bool nameLabels;    // lblVorname, lblFamilienname, lblKlasse
    bool classBox;      // txtKlasse
    bool viewControls;  // LblBegrüßung, LblGeheimcode, the two change buttons, btnZurück, the rich-text box
    QString folderCaption;  // caption of LblBegrüßung
};
Controls controlsFor(bool viewOpen);

// A folder the teacher may choose: empty (the working folder) or an existing folder, written with
// "\" or "/", relative to the working folder or absolute.
bool folderExists(const QString& folder);

class View {
public:
    bool isOpen() const { return open_; }

    // `Lehrerzugang` (password menu and subtitle click). The teacher enters the view; anybody
    // else gets `reminder` into the boxes (plain), or without one the current player's names
    // back. While the view is open it does nothing, so the boxes keep the folder and the new code.
    Outcome enter(bool teacherRecognised, const std::optional<NameBoxes>& reminder = std::nullopt);
    // "PERMANENTE ÄNDERUNG:  Geheimcode ändern" with the family-name box's text.
    Outcome changeCode(const QString& typed);
    // "PERMANENTE ÄNDERUNG: Datenbankpfad " with the first-name box's text.
    Outcome changeFolder(const QString& typed);
    // "Zurück zum Spiel": always the normal start screen with empty boxes.
    Outcome leave();
    // Right button released over the subtitle: a hint in the boxes (not inside the view).
    Outcome subtitleHint() const;

private:
    bool open_ = false;
};

// "Ferientermin übernehmen": stores the first-name box's text as the holiday date. `feriendatum`
// changes only when the file was written.
Outcome takeHolidayDate(const QString& typed, QString& feriendatum);
// "Listen löschen oder bearbeiten" for anybody but the teacher.
Outcome loginHint();
}
