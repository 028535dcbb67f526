#include "start_screen/rules/startup_files.h"

#include "common/rules/access_code.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"
#include "results/store/result_database.h"

namespace StartupFiles {
DbStatus readDatabaseFolderAndCode()
{
    GameState& s = state();
    // Each file stands alone: a school that only set its shared folder must not lose it
    // because allgem.txt is missing, nor the other way round.
    if (SettingsFile::read(Paths::workingFile(QStringLiteral("pfad.txt")), s.Datenbankpfad) ==
        SettingsFile::ReadResult::Failed)
        s.Datenbankpfad.clear();
    if (SettingsFile::read(Paths::workingFile(QStringLiteral("allgem.txt")), s.Geheimcode) ==
        SettingsFile::ReadResult::Failed)
        s.Geheimcode.clear();
    if (s.Geheimcode.isEmpty()) s.Geheimcode = AccessCode::builtInDefault();
    s.Liste = edition().greenList;
    // A folder named in pfad.txt without the file may be a share that is not connected: the file
    // is made there only when the teacher sets or confirms the folder.
    return resultDatabase().openAtStart();
}

void readHolidayDate(QString& feriendatum)
{
    const auto result = SettingsFile::read(Paths::workingFile(edition().holidayFile), feriendatum);
    if (result == SettingsFile::ReadResult::Failed && feriendatum.isEmpty())
        feriendatum = QString::fromLatin1(kNoHolidayText);
}

QString dateLabelText(const QDate& day) { return day.toString(QStringLiteral("d.M.yyyy")); }
}
