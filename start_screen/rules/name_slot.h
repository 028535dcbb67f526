#pragma once
// Name slots: a remembered player in three one-value files of the working folder, the first
// name in "Vorname" + key + ".txt", the family name in "Famname" + key, the class in "Klasse" + key
// (the edition's prefixes). Slot "1" is the last player, which the exit writes.
#include <QString>

namespace NameSlot {
enum class Part { FirstName, FamilyName, Class };
QString fileName(Part part, const QString& key);

// Namensplatz_schreiben: writes the three values in this order, each file replaced whole;
// stops at the first file that cannot be written. True when all three were written.
bool write(const QString& key, const QString& vorname, const QString& familienname, const QString& klasse);

// Namensplatz_lesen: reads the three files in this order into the targets (an empty file leaves
// its target as it was); stops at the first file that cannot be read. True when all three were read.
bool read(const QString& key, QString& vorname, QString& familienname, QString& klasse);
}
