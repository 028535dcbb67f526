/*
 * Runs the teacher's settings view, which borrows the name boxes as input fields for the database
 * folder and a new access code. Each step returns an Outcome with the box texts and messages for
 * the screen. open_ is the gate: enter sets it for a recognised teacher, leave clears it, and
 * changeCode and changeFolder do nothing without it. A new code or folder enters the game state
 * before its file is written, whereas the holiday date changes only after its file was written.
 */
#include "start_screen/rules/teacher_settings.h"

#include "common/rules/access_code.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"
#include "results/store/result_database.h"

#include <QFileInfo>

namespace TeacherTexts {
QString folderMissing(const QString& folder)
{
    return QStringLiteral("Den Ordner '") + folder +
           QStringLiteral("' gibt es nicht. Der Datenbankpfad wurde nicht geändert. Bitte geben Sie einen Ordner ein, "
                          "den es schon gibt!");
}
}

namespace TeacherSettings {
// The first two flags are the reverse of the third, so both sets of controls switch together.
Controls controlsFor(bool viewOpen)
{
    return {!viewOpen, !viewOpen, viewOpen, viewOpen ? TeacherTexts::kFolderCaption : QString()};
}

// Tests the parent folder of the result file's full path; the file itself need not exist yet.
bool folderExists(const QString& folder)
{
    // The folder as the database will take it.
    return QFileInfo(QFileInfo(ResultDatabase::filePath(folder, edition().databaseFile)).path()).isDir();
}

Outcome View::enter(bool teacherRecognised, const std::optional<NameBoxes>& reminder)
{
    // Entering twice changes nothing, so the stored folder is not put over what is being typed.
    if (open_) return {};
    Outcome out;
    // A reminder counts only without a recognised login, and the view stays closed.
    if (!teacherRecognised && reminder) {
        out.firstBox = reminder->vorname;
        out.familyBox = reminder->familienname;
        out.classBox = reminder->klasse;
        out.plainBoxes = true;
        return out;
    }
    if (!teacherRecognised) {
        out.firstBox = state().Vorname;
        out.familyBox = state().Familienname;
        out.classBox = state().Klasse;
        return out;
    }
    open_ = true;
    out.firstBox = state().Datenbankpfad;
    out.familyBox = QString();  // an empty field for a new code: the code itself is never shown
    out.plainBoxes = true;
    return out;
}

Outcome View::changeCode(const QString& typed)
{
    Outcome out;
    // kChangeOk is the notice a successful change leaves in the box. Handed back as input, it
    // would otherwise be hashed and stored as the new code.
    if (!open_ || typed == TeacherTexts::kChangeOk) return out;
    // This is the notice left after an empty entry, so it is no code either.
    if (typed == TeacherTexts::kChangeImpossible) {
        out.familyBox = QString();  // room for a new code; nothing is stored
        return out;
    }
    // An empty line means the built-in code, now and at the next start.
    const QString line = typed.isEmpty() ? QString() : AccessCode::hashLine(typed);
    // line goes into the file, inForce into the running program. They differ for an empty entry,
    // because an empty Geheimcode would make TeacherLogin::recognised refuse every login.
    const QString inForce = typed.isEmpty() ? AccessCode::builtInDefault() : line;
    state().Geheimcode = inForce;
    // When the write fails the new code stays in force for this run, which the second message
    // tells the teacher.
    if (!SettingsFile::write(Paths::workingFile(kCodeFile), line)) {
        out.messages = {TeacherTexts::kCodeReadOnly, TeacherTexts::kCodeOnlyForNow};
        return out;
    }
    out.familyBox = typed.isEmpty() ? TeacherTexts::kChangeImpossible : TeacherTexts::kChangeOk;
    return out;
}

Outcome View::changeFolder(const QString& typed)
{
    Outcome out;
    if (!open_ || typed == TeacherTexts::kChangeOk) return out;
    // Checked before anything is changed, so a mistyped folder leaves both the state and the file
    // as they were.
    if (!folderExists(typed)) {
        out.messages = {TeacherTexts::folderMissing(typed)};
        out.warning = true;
        return out;
    }
    // open() is given no folder, so the new one has to be in the state first.
    state().Datenbankpfad = typed;
    if (const DbStatus opened = resultDatabase().open(); !opened) out.messages << opened.message;
    // The folder is written even if the result file did not open; the message of that failure then
    // appears along with kChangeOk in the box.
    if (!SettingsFile::write(Paths::workingFile(kFolderFile), typed)) {
        out.messages = {TeacherTexts::kFolderReadOnly};
        return out;
    }
    out.firstBox = TeacherTexts::kChangeOk;
    return out;
}

// Empties all three boxes, so that neither the folder nor a typed code is left standing where
// names are expected.
Outcome View::leave()
{
    open_ = false;
    Outcome out;
    out.firstBox = QString();
    out.familyBox = QString();
    out.classBox = QString();
    out.plainBoxes = true;  // the mask of a code typed in the view goes with it
    return out;
}

Outcome View::subtitleHint() const
{
    Outcome out;
    // While the view is open the boxes are input fields, and a hint would overwrite them.
    if (open_) return out;
    out.firstBox = TeacherTexts::kSubtitleHintFirst;
    out.familyBox = TeacherTexts::kSubtitleHintFamily;
    return out;
}

Outcome takeHolidayDate(const QString& typed, QString& feriendatum)
{
    Outcome out;
    // Writing first keeps the running program and the file in step: on failure the old date stays
    // and the notice goes into the family-name box.
    if (SettingsFile::write(Paths::workingFile(edition().holidayFile), typed)) feriendatum = typed;
    else out.familyBox = TeacherTexts::kHolidayWriteFailed;
    return out;
}

Outcome loginHint()
{
    Outcome out;
    out.firstBox = TeacherTexts::kLoginHintFirst;
    out.familyBox = TeacherTexts::kLoginHintFamily;
    out.plainBoxes = true;
    return out;
}
}
