#pragma once
// The texts of Tibo99's information views on the start screen: "Plus-Info" is a box with the
// Plus and league rules in words, and the holiday countdown has a caption of its own. Also the
// teacher menu's own captions and the reminder its folder-and-code entry gives anybody else.
#include "start_screen/rules/name_boxes.h"

#include <QString>

namespace PrimaryInformation {
inline const QString kPlusInfo = QStringLiteral(
    "Ein Plus kannst du dir verdienen, wenn du über 60 Punkte schaffst! Ausgenommen sind die leichten Rechnungen für "
    "Anfänger. Du musst deine Leistung unbedingt in die GRÜNE LISTE eintragen, sonst kriegst du kein Plus! Außerdem "
    "kannst du nur ein Plus bekommen, wenn dein Mathelehrer anwesend ist. Nachträglich werden keine Plus eingetragen. "
    "Wenn du 6 mal mindestens 60 Punkte geschafft hast, kommst du in die nächsthöhere Liga und du musst 90 Punkte für "
    "ein Plus schaffen! Nach weiteren 6 Plus kommst du in die 120-iger Liga, weiter geht es mit 150, 180, 210, 240 und "
    "schließlich kommst du in die Superliga, in der du 270 Punkte haben musst, um ein Plus zu bekommen!");

// The entry of "Verschiedene Informationen".
inline const QString kHolidayEntry = QStringLiteral("Wie viele Tage dauert es noch bis zu den Ferien?");

// The entries of the teacher menu "Lehrereinstellungen" that differ from Morla99's.
inline const QString kFolderAndCodeEntry = QStringLiteral("Datenbankpfad und Geheimcode ändern");
inline const QString kHolidayDateEntry = QStringLiteral("Den Ferientermin übernehmen");
inline const QString kHolidayHelpEntry = QStringLiteral("Hilfe zur Eingabe des Ferientermins");
// "Datenbankpfad und Geheimcode ändern" without the teacher's login: the three boxes.
inline const NameBoxes kLoginReminder{QStringLiteral("Passwort ausfüllen"), QStringLiteral("nicht vergessen! (drücke F1!)"),
                                      QString()};
}
