#pragma once
// What the start screen reads from the working folder shortly after start: the database folder
// and the teacher's access code (pfad.txt, allgem.txt) and the date of the next holidays.
#include "results/store/db_status.h"

#include <QDate>
#include <QString>

namespace StartupFiles {
// The holiday text used when the holiday file cannot be read. It is no date: the countdowns
// treat it, like every text that is no date, as "no holiday date".
inline constexpr const char* kNoHolidayText = "48.0.8219";

// What the start-up read of the database folder and the access code found.
struct FolderAndCode {
    DbStatus database;  // the result file as opened at start: a failure is the German message the start screen shows
    // "allgem.txt" is there but gives no text (a folder, FIFO, device, link to nowhere, no read
    // permission): Geheimcode stays empty, so no code opens the teacher's login, not even the
    // built-in one.
    bool codeFileUnreadable = false;
};

// Reads "pfad.txt" into Datenbankpfad and "allgem.txt" into Geheimcode, each on its own: a missing
// "pfad.txt" means the working folder, a missing or empty "allgem.txt" the built-in code. A
// "pfad.txt" that is there but cannot be read stores nothing anywhere (folderFileUnreadable says
// why) until it can be read or the teacher confirms a folder.
// Sets Liste to the green list and opens the result file (ResultDatabase::openAtStart).
FolderAndCode readDatabaseFolderAndCode();
QString folderFileUnreadable(const QString& workingFolder);

// Reads the holiday file into `feriendatum`. When the file cannot be read and the text is still
// empty it becomes kNoHolidayText; an empty file leaves it as it was.
void readHolidayDate(QString& feriendatum);

// Today as the date label shows it: day, month and four-digit year without leading zeros.
QString dateLabelText(const QDate& day);
}
