/*
 * Decides from table and column names alone whether a database is ours. foreignContent folds the
 * expected names into sets, then goes through the tables and returns a sentence about the first
 * that does not fit. Both sides are folded alike, so a set lookup ignores ASCII case.
 */
#include "results/store/result_file_owner.h"

#include "results/store/result_database_texts.h"
#include "results/store/result_schema.h"

#include <QSet>

namespace ResultFileOwner {
namespace {
// SQLite's own folding of identifiers: only A-Z become a-z ("Ä" stays "Ä").
QString folded(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return out;
}

QSet<QString> foldedSet(const QStringList& names)
{
    QSet<QString> out;
    for (const QString& n : names) out.insert(folded(n));
    return out;
}

const QStringList resultColumns{QStringLiteral("ID"), QStringLiteral("Vorname"), QStringLiteral("Name"),
                                QStringLiteral("Klasse"), QStringLiteral("Punkte"), QStringLiteral("Datum")};
// The names are constant pointers to literals, set before any list is built at start-up, whatever
// the order of the source files.
const QStringList keyColumns{QLatin1String(ResultSchema::vornameKey), QLatin1String(ResultSchema::nameKey),
                             QLatin1String(ResultSchema::klasseKey)};
}

QString foreignContent(const QList<FileTable>& tables, const QStringList& catalogue)
{
    const QSet<QString> ours = foldedSet(catalogue);
    // What the program keeps beside each catalogue table (the per-player table among them).
    QStringList additions;
    for (const QString& t : catalogue)
        for (const ResultSchema::SchemaObject& o : ResultSchema::companions(t)) additions << o.name;
    const QSet<QString> companions = foldedSet(additions);
    const QSet<QString> required = foldedSet(resultColumns);
    const QSet<QString> allowed = required + foldedSet(keyColumns);

    for (const FileTable& table : tables) {
        const QString name = folded(table.name);
        if (name.startsWith(QLatin1String("sqlite_")) || companions.contains(name)) continue;
        if (!ours.contains(name)) return QStringLiteral("Sie enthält die Tabelle %1, die keine Ergebnisliste ist.").arg(ResultDatabaseTexts::inGermanQuotes(table.name));
        const QSet<QString> columns = foldedSet(table.columns);
        // Two subset tests: all six result columns must be there, and beyond them only key columns
        // may be. Six plus VornameKey passes; without Datum, or with an extra column "Note", the
        // table is foreign.
        if (!columns.contains(required) || !allowed.contains(columns))
            return QStringLiteral("Die Tabelle %1 darin hat andere Spalten als eine Ergebnisliste.").arg(ResultDatabaseTexts::inGermanQuotes(table.name));
    }
    // A file without any tables also gets here and counts as ours.
    return {};
}
}
