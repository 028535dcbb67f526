/*
 * Turns what the database found out about the file, its folder or its lock into the failure text
 * that a screen shows. The callers decide which case holds: checkName judges the folder's name,
 * ensureOpen the folder, refusal the file's kind and content, checkOwner its tables. Each sentence
 * therefore has to stay true for the state in which its caller picks it. Paths pass through shared
 * helpers for quoting and shortening, and the sentences about an absent file share their endings.
 * Nothing here looks at the disk or keeps changing state.
 */
#pragma once
// The German sentences of the result database about the file, its folder and the lock on the
// share (the engine's failures are in sqlite_failure.h).
#include <QDir>
#include <QString>

namespace ResultDatabaseTexts {
inline QString inGermanQuotes(const QString& text) { return QStringLiteral("„%1“").arg(text); }
// For display only: the quotes and, on Windows, the backslashes make the result unfit for opening
// or comparing a file.
inline QString shownPath(const QString& path) { return inGermanQuotes(QDir::toNativeSeparators(path)); }
// A name too long to read in a message box: its beginning and its end.
inline QString shownLongPath(const QString& path)
{
    // Up to 81 characters (2 * 40 + 1) a path is shown whole, because the shortened form is itself
    // 40 + 1 + 40 = 81 long. A path of 82 loses its two middle characters to the one "…".
    constexpr int kept = 40;
    if (path.size() <= 2 * kept + 1) return shownPath(path);
    return shownPath(path.left(kept) + QStringLiteral("…") + path.right(kept));
}

inline const QString lockFailed = QStringLiteral("Der Datenbankordner antwortet gerade nicht (die Sperre für die Ergebnisdatei lässt sich "
                                                 "nicht anlegen). Bitte versuche es gleich noch einmal.");
inline const QString lockLost = QStringLiteral("Ein anderer Rechner hat die Sperre der Ergebnisdatei aufgehoben.");
// Where the file is not there: nothing is stored, and what the teacher can do.
inline const QString untilBack = QStringLiteral(
    "Vielleicht ist das Netzlaufwerk gerade nicht verbunden. Bis die Datei wieder da ist, wird kein Ergebnis gespeichert. "
    "Bitte das Netzlaufwerk prüfen: Sobald die Datei wieder da ist, geht es ohne Neustart weiter.");
// Built from untilBack while the program initialises its globals, so it has to stay below it.
inline const QString whileMissing = untilBack + QStringLiteral(
    " Eine neue, leere Ergebnisdatei wird nur angelegt, wenn eine Lehrkraft den Datenbankpfad in den Lehrereinstellungen "
    "einträgt oder bestätigt.");

// A lock entry left by a workstation that died, which this one may not remove (another user's
// file in a folder that keeps it): it blocks every workstation until a person removes it.
inline QString lockUnremovable(const QString& entry, const QByteArray& owner)
{
    // Stays empty when the entry has no such line, or one without a name; the sentence then names
    // no computer.
    QString computer;
    for (const QByteArray& line : owner.split('\n'))
        if (line.startsWith("Rechner: ")) computer = QString::fromUtf8(line.mid(9)).trimmed();
    // With the line "Rechner: PC7", mid(9) skips the nine bytes of the label and the sentence says
    // „PC7“.
    const QString whose = computer.isEmpty() ? QStringLiteral("einem anderen Rechner oder Benutzer")
                                             : QStringLiteral("einem anderen Rechner oder Benutzer (zuletzt Rechner %1)").arg(inGermanQuotes(computer));
    // Both values go in with one arg call: with two chained calls, a "%2" inside the path would be
    // taken for the second placeholder.
    return QStringLiteral("Die Ergebnisdatei ist gesperrt: Die Sperrdatei %1 gehört %2, zeigt seit Längerem kein Lebenszeichen und darf "
                          "von hier aus nicht entfernt werden. Bitte die Datei von Hand löschen, wenn an keinem Rechner mehr gespeichert "
                          "wird, oder den Administrator fragen.")
        .arg(shownPath(entry), whose);
}

inline QString folderMissing(const QString& folder)
{
    return QStringLiteral("Den Ordner %1 gibt es nicht. Liegt er auf einem Netzlaufwerk, ist es vielleicht gerade nicht verbunden. "
                          "Bitte das Netzlaufwerk und den Datenbankpfad in den Lehrereinstellungen prüfen.")
        .arg(shownPath(folder));
}
inline QString otherFolder(const QString& folder)
{
    // Chosen when the path is the one this run opened but the folder's identity differs, before
    // the file itself is inspected.
    return QStringLiteral("Der Datenbankordner %1 ist nicht mehr der Ordner, der beim Öffnen da war (ist das Netzlaufwerk getrennt "
                          "worden?). Dort wird nichts gespeichert. Bitte das Netzlaufwerk prüfen: Sobald es wieder verbunden ist, "
                          "geht es ohne Neustart weiter.")
        .arg(shownPath(folder));
}
inline QString vanished(const QString& path)
{
    // For a file this run has already had open; otherwise refusal picks missing().
    return QStringLiteral("Die Ergebnisdatei %1 ist verschwunden. ").arg(shownPath(path)) + whileMissing;
}
inline QString missing(const QString& path)
{
    return QStringLiteral("Die Ergebnisdatei %1 gibt es nicht. ").arg(shownPath(path)) + whileMissing;
}
inline QString empty(const QString& path) { return QStringLiteral("Die Ergebnisdatei %1 ist leer. ").arg(shownPath(path)) + whileMissing; }
inline QString brokenLink(const QString& path)
{
    // Ends with untilBack instead of whileMissing, because refusal turns a broken link down even
    // when a new file may be created.
    return QStringLiteral("Die Ergebnisdatei %1 ist eine Verknüpfung auf eine Datei, die es nicht gibt. ").arg(shownPath(path)) +
           untilBack + QStringLiteral(" Durch die Verknüpfung wird keine neue Datei angelegt.");
}
inline QString nameTooLong(const QString& folder)
{
    // The folder is named although checkName measures the whole path with "-journal" added, since
    // the folder is the part a teacher can shorten.
    return QStringLiteral("Der Name des Datenbankordners %1 ist zu lang für dieses System und kann nicht benutzt werden. "
                          "Bitte in den Lehrereinstellungen einen kürzeren Datenbankpfad eintragen.")
        .arg(shownLongPath(folder));
}
inline QString nameLoop(const QString& folder)
{
    return QStringLiteral("Der Datenbankordner %1 kann nicht benutzt werden: Seine Verknüpfungen verweisen im Kreis "
                          "aufeinander. Bitte den Datenbankpfad in den Lehrereinstellungen prüfen.")
        .arg(shownLongPath(folder));
}
inline QString aFolder(const QString& path) { return QStringLiteral("%1 ist ein Ordner und keine Datenbankdatei.").arg(shownPath(path)); }
inline QString special(const QString& path)
{
    return QStringLiteral("%1 ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket) und wird nicht geöffnet.")
        .arg(shownPath(path));
}
// Comes from the look at the file's kind; unreadable() comes later, when a regular file's content
// cannot be read.
inline QString unreachable(const QString& path) { return QStringLiteral("Die Datei %1 ist nicht erreichbar.").arg(shownPath(path)); }
inline QString unreadable(const QString& path) { return QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(shownPath(path)); }
inline QString notSqlite(const QString& path)
{
    return QStringLiteral("Die Datei %1 ist keine Ergebnisdatenbank dieses Programms (keine SQLite-Datei). Sie bleibt unverändert.")
        .arg(shownPath(path));
}
inline QString foreign(const QString& path, const QString& why)
{
    // `why` stands between two full sentences, so it has to be a complete sentence itself. The
    // last one holds because checkOwner looks at the tables without letting a change reach the
    // file.
    return QStringLiteral("Die Datei %1 gehört nicht zu diesem Programm. %2 Die Datei bleibt unverändert.").arg(shownPath(path), why);
}
}
