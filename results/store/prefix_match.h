#pragma once
// The prefix match of every list and count: a column begins with a typed text, upper and lower
// case not told apart for any letter (umlauts included), the text taken literally (no character
// is a wildcard), and an empty text matches every row.
//
// SQLite's LIKE and lower() fold only ASCII letters, so the program keeps a case-folded key
// beside each name column (VornameKey, NameKey, KlasseKey), written with every row and indexed.
// "Begins with p" is then the range key >= fold(p) AND key < fold(p) with its last character
// raised by one: literal, index-served at any table size, and plain SQL that the sqlite3 tool
// runs on the same file.
#include <QString>
#include <QVariantList>

namespace PrefixMatch {
// The case-free form of a text: Unicode composed form, then case-folded ("Äpfel" -> "äpfel";
// ß stays ß, capital ẞ becomes ß).
QString key(const QString& text);

// The same rule in memory, for texts already read.
bool matches(const QString& value, const QString& typed);

// The keys that begin with `typed`: low <= key < high (high empty: no upper end).
struct Range {
    QString low, high;
};
Range range(const QString& typed);

// The SQL condition "keyColumn begins with typed", its values appended to `binds`.
// `keyColumn` is a fixed column name of the program, never typed text. An empty typed text
// gives an empty condition (every row matches). A column that holds no letters (`Datum`)
// may serve as its own key.
QString sqlCondition(const QString& keyColumn, const QString& typed, QVariantList& binds);
}
