/*
 * Maps a slot key and a name part to one file in the working folder and passes the three values
 * through SettingsFile. Both write and read get their names from fileName, so they address the
 * same files. The && chains fix the order and end at the first failure.
 */
#include "start_screen/rules/name_slot.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"

namespace NameSlot {
QString fileName(Part part, const QString& key)
{
    const Edition& e = edition();
    const QString& stem = part == Part::FirstName ? e.firstNameSlot : part == Part::FamilyName ? e.familyNameSlot : e.classSlot;
    return stem + key + QStringLiteral(".txt");
}

bool write(const QString& key, const QString& vorname, const QString& familienname, const QString& klasse)
{
    return SettingsFile::write(Paths::workingFile(fileName(Part::FirstName, key)), vorname) &&
           SettingsFile::write(Paths::workingFile(fileName(Part::FamilyName, key)), familienname) &&
           SettingsFile::write(Paths::workingFile(fileName(Part::Class, key)), klasse);
}

bool read(const QString& key, QString& vorname, QString& familienname, QString& klasse)
{
    using SettingsFile::ReadResult;
    // Any result but Failed lets the chain go on; targets filled before a failure keep their new
    // values.
    return SettingsFile::read(Paths::workingFile(fileName(Part::FirstName, key)), vorname) != ReadResult::Failed &&
           SettingsFile::read(Paths::workingFile(fileName(Part::FamilyName, key)), familienname) != ReadResult::Failed &&
           SettingsFile::read(Paths::workingFile(fileName(Part::Class, key)), klasse) != ReadResult::Failed;
}
}
