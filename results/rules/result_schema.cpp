#include "results/rules/result_schema.h"

namespace ResultSchema {
const char* const vornameKey = "VornameKey";
const char* const nameKey = "NameKey";
const char* const klasseKey = "KlasseKey";

QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString chronologicalKey(const QString& column)
{
    return QStringLiteral("(CASE WHEN substr(%1, 7, 2) >= '90' THEN '19' ELSE '20' END"
                          " || substr(%1, 7, 2) || substr(%1, 4, 2) || substr(%1, 1, 2) || substr(%1, 9))")
        .arg(column);
}

QString createTable(const QString& table)
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 ("
                          "ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "Vorname TEXT NOT NULL DEFAULT '', "
                          "Name TEXT NOT NULL DEFAULT '', "
                          "Klasse TEXT NOT NULL DEFAULT '', "
                          "Punkte INTEGER NOT NULL, "
                          "Datum TEXT NOT NULL, "
                          "VornameKey TEXT, NameKey TEXT, KlasseKey TEXT)")
        .arg(quoted(table));
}

QStringList createIndexesAndTrigger(const QString& table)
{
    const QString t = quoted(table);
    auto index = [&](const char* suffix, const QString& columns) {
        return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
            .arg(quoted(table + QLatin1String(suffix)), t, columns);
    };
    return {
        index("_spieler", QStringLiteral("VornameKey, NameKey")),   // the player's rows, league counts
        index("_klasse", QStringLiteral("KlasseKey")),               // class lists, order by class
        index("_tag", QStringLiteral("Datum")),                      // the rows of a day
        index("_chronologie", chronologicalKey()),                   // whole table by date
        index("_bestleistung", QStringLiteral("Vorname, Name, Punkte")),  // grouped lists per player
        index("_punkte", QStringLiteral("Punkte")),                  // thresholds, best first
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF Vorname, Name, Klasse ON %2 "
                       "BEGIN UPDATE %2 SET VornameKey = NULL, NameKey = NULL, KlasseKey = NULL "
                       "WHERE ID = new.ID; END")
            .arg(quoted(table + QLatin1String("_namen_geaendert")), t),
    };
}
}
