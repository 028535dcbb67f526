#include "start_screen/rules/startup_files.h"

#include "common/rules/access_code.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"
#include "results/store/result_database.h"

#include <QDir>

namespace StartupFiles {
namespace {
// Reads pfad.txt into Datenbankpfad: a missing file (or one that cannot be read) is the working folder.
SettingsFile::ReadResult readFolder()
{
    const SettingsFile::ReadResult read = SettingsFile::read(Paths::workingFile(QStringLiteral("pfad.txt")), state().Datenbankpfad);
    if (SettingsFile::failed(read)) state().Datenbankpfad.clear();
    return read;
}
}

QString folderFileUnreadable(const QString& workingFolder)
{
    return QStringLiteral("Die Datei „pfad.txt“ im Arbeitsordner „%1“ ist vorhanden, kann aber nicht gelesen werden (zum Beispiel "
                          "ein Ordner statt einer Datei oder eine Datei ohne Leserecht). Darum ist nicht bekannt, in welchem Ordner "
                          "die Ergebnisdatei liegt. Bis die Datei wieder lesbar ist oder eine Lehrkraft den Datenbankpfad in den "
                          "Lehrereinstellungen bestätigt, wird kein Ergebnis gespeichert.")
        .arg(QDir::toNativeSeparators(workingFolder));
}

FolderAndCode readDatabaseFolderAndCode()
{
    GameState& s = state();
    FolderAndCode found;
    // Each file stands alone: a school that only set its shared folder must not lose it
    // because allgem.txt is missing, nor the other way round.
    if (readFolder() == SettingsFile::ReadResult::Unreadable) {
        // A pfad.txt that is there but cannot be read names a folder nobody knows: the working
        // folder would split the results from the share. Nothing is made or stored until it can be
        // read again (looked at by every call) or the teacher confirms a folder.
        resultDatabase().setFolderCheck([] {
            if (readFolder() != SettingsFile::ReadResult::Unreadable) return DbStatus::success();
            return DbStatus::failure(folderFileUnreadable(Paths::workingFolder()));
        });
    }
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
