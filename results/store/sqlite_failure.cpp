/*
 * Sorts SQLite failures by the primary code behind a QSqlError: germanReason turns it into a
 * German sentence, and the yes-or-no tests into groups a caller bases its next step on, as
 * SqlSteps::execute tries again while isBusy holds. The engine's own words go to the log alone. An
 * error without a numeric code belongs to none of these groups.
 */
#include "results/store/sqlite_failure.h"

#include <QSqlError>
#include <QtDebug>

namespace SqliteFailure {
namespace {
// The primary result code (the low byte of an extended one); -1 when the driver gave none.
int primaryCode(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // SQLite puts the detail in the higher bits: 2570, a file that could not be deleted, is 10 *
    // 256 + 10 and gives 10. A missing code parses as 0, SQLite's code for success, so the flag
    // decides and not the number.
    return numeric ? code & 0xFF : -1;
}
}

QString germanReason(const QSqlError& error)
{
    const QString engine = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    qWarning().noquote() << "Ergebnisdatenbank:" << engine << "(SQLite-Code" << error.nativeErrorCode() + u')';
    switch (primaryCode(error)) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return busyReason();
    case 8:   // SQLITE_READONLY
        return QStringLiteral("Die Datenbank ist schreibgeschützt (keine Schreibrechte für die Datei oder ihren Ordner).");
    case 13:  // SQLITE_FULL
        return QStringLiteral("Auf dem Laufwerk der Datenbank ist kein Platz mehr frei.");
    case 14:  // SQLITE_CANTOPEN
        return QStringLiteral("Die Datenbankdatei oder ihr Ordner ist nicht erreichbar.");
    case 10:  // SQLITE_IOERR
        return QStringLiteral("Beim Lesen oder Schreiben der Datenbankdatei ist ein Fehler aufgetreten.");
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return QStringLiteral("Die Datenbankdatei ist beschädigt.");
    case 19:  // SQLITE_CONSTRAINT: a rule of the file (a trigger, a check) refuses the row
        return QStringLiteral("Eine Regel in der Datenbankdatei lässt diese Änderung nicht zu.");
    case 3:   // SQLITE_PERM
    case 23:  // SQLITE_AUTH
        return QStringLiteral("Es fehlen die Zugriffsrechte für die Datenbankdatei.");
    default:
        break;
    }
    // A missing table has only the general code 1, which no case above takes, so the engine's text
    // must tell it apart.
    if (engine.contains(QLatin1String("no such table"))) return QStringLiteral("Eine Liste fehlt in der Datenbankdatei.");
    return QStringLiteral("In der Datenbankdatei ist ein Fehler aufgetreten.");
}

QString busyReason()
{
    return QStringLiteral("Die Datenbank ist gerade von einem anderen Rechner belegt. Bitte versuche es gleich noch einmal.");
}

bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == 5 || code == 6;
}

bool isTransient(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == 10 || code == 14;  // SQLITE_IOERR, SQLITE_CANTOPEN
}

bool isCorrupt(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == 11 || code == 26;
}
}
