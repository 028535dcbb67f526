#include "start_screen/rules/startup_files.h"

#include "common/rules/access_code.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"
#include "results/store/result_database.h"

namespace StartupFiles {
FolderAndCode readDatabaseFolderAndCode()
{
    GameState& s = state();
    FolderAndCode found;
    // Each file stands alone: a school that only set its shared folder must not lose it
    // because allgem.txt is missing, nor the other way round.
    if (SettingsFile::failed(SettingsFile::read(Paths::workingFile(QStringLiteral("pfad.txt")), s.Datenbankpfad)))
        s.Datenbankpfad.clear();
    const SettingsFile::ReadResult code = SettingsFile::read(Paths::workingFile(QStringLiteral("allgem.txt")), s.Geheimcode);
    if (SettingsFile::failed(code)) s.Geheimcode.clear();
    // Only a file that is not there at all brings back the built-in code: whoever could break
    // the file (make it a folder, take its read permission) must not get in with it.
    found.codeFileUnreadable = code == SettingsFile::ReadResult::Unreadable;
    if (s.Geheimcode.isEmpty() && !found.codeFileUnreadable) s.Geheimcode = AccessCode::builtInDefault();
    s.Liste = edition().greenList;
    // A folder named in pfad.txt without the file may be a share that is not connected: the file
    // is made there only when the teacher sets or confirms the folder.
    found.database = resultDatabase().openAtStart();
    return found;
}

void readHolidayDate(QString& feriendatum)
{
    const auto result = SettingsFile::read(Paths::workingFile(edition().holidayFile), feriendatum);
    if (SettingsFile::failed(result) && feriendatum.isEmpty())
        feriendatum = QString::fromLatin1(kNoHolidayText);
}

QString dateLabelText(const QDate& day) { return day.toString(QStringLiteral("d.M.yyyy")); }
}
