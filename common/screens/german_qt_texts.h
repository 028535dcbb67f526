#pragma once
// Qt's own texts in German: the standard buttons ("Abbrechen", "Ja", "Nein") and the other texts
// of Qt's dialogs, from the translation files that Debian's qt6-translations-l10n installs.
class QCoreApplication;

// False when the files are missing: Qt's texts then stay English.
bool installGermanQtTexts(QCoreApplication& app);
