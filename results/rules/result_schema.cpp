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

QString summaryTable(const QString& table) { return table + QStringLiteral("_je_spieler"); }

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

namespace {
// The summary rows of the players that `where` selects, computed from the result table.
QString summaryRowsFrom(const QString& t, const QString& where)
{
    return QStringLiteral("INSERT INTO %1 SELECT coalesce(Vorname, ''), coalesce(Name, ''), MAX(Punkte), SUM(Punkte), COUNT(*), "
                          "MIN(ID), MAX(ID), MAX(%2) FROM %3 %4 GROUP BY 1, 2")
        .arg(quoted(summaryTable(t)), chronologicalKey(), quoted(t), where);
}
}

QList<SchemaObject> companions(const QString& table)
{
    const QString t = quoted(table);
    const QString s = quoted(summaryTable(table));
    auto index = [&](const char* suffix, const QString& columns) {
        const QString name = table + QLatin1String(suffix);
        return SchemaObject{name, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(quoted(name), t, columns)};
    };
    auto trigger = [&](const char* suffix, const QString& event, const QString& body) {
        const QString name = table + QLatin1String(suffix);
        return SchemaObject{name, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2 ON %3 BEGIN %4 END").arg(quoted(name), event, t, body)};
    };
    const QString samePlayer = QStringLiteral("(Vorname = old.Vorname AND Name = old.Name) OR (Vorname = new.Vorname AND Name = new.Name)");
    return {
        {summaryTable(table),
         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Vorname TEXT NOT NULL, Name TEXT NOT NULL, Best INTEGER, Summe INTEGER, "
                        "Anzahl INTEGER NOT NULL, FirstID INTEGER NOT NULL, LastID INTEGER NOT NULL, LatestKey TEXT, "
                        "PRIMARY KEY (Vorname, Name)) WITHOUT ROWID")
             .arg(s)},
        index("_spieler", QStringLiteral("VornameKey, NameKey")),        // the player's rows, league counts
        // Class lists and the order by class; it holds what a class's ranked list groups, so that list
        // reads no row of the table (an older file may still hold the former "_klasse" index too).
        index("_klasse_spieler", QStringLiteral("KlasseKey, Vorname, Name, Punkte")),
        index("_tag", QStringLiteral("Datum")),                           // the rows of a day
        index("_chronologie", chronologicalKey()),                        // whole table by date
        index("_bestleistung", QStringLiteral("Vorname, Name, Punkte")),  // lists per player over some rows
        index("_punkte", QStringLiteral("Punkte")),                       // thresholds, best first
        index("_namensfolge", QStringLiteral("(VornameKey || NameKey)")), // whole table by name, a page at a time
        // The place list's latest date of a player: one lookup per player.
        index("_zuletzt", QStringLiteral("Vorname, Name, ") + chronologicalKey()),
        // Another tool changed names: clear the keys (the program fills them when it next opens the file).
        trigger("_namen_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Klasse"),
                QStringLiteral("UPDATE %1 SET VornameKey = NULL, NameKey = NULL, KlasseKey = NULL WHERE ID = new.ID;").arg(t)),
        trigger("_neu", QStringLiteral("AFTER INSERT"),
                QStringLiteral("INSERT INTO %1 (Vorname, Name, Best, Summe, Anzahl, FirstID, LastID, LatestKey) "
                               "VALUES (coalesce(new.Vorname, ''), coalesce(new.Name, ''), new.Punkte, new.Punkte, 1, new.ID, new.ID, %2) "
                               "ON CONFLICT (Vorname, Name) DO UPDATE SET Best = max(Best, excluded.Best), "
                               "Summe = Summe + excluded.Summe, Anzahl = Anzahl + 1, FirstID = min(FirstID, excluded.FirstID), "
                               "LastID = max(LastID, excluded.LastID), LatestKey = max(LatestKey, excluded.LatestKey);")
                    .arg(s, chronologicalKey(QStringLiteral("new.Datum")))),
        trigger("_weg", QStringLiteral("AFTER DELETE"),
                QStringLiteral("DELETE FROM %1 WHERE Vorname = coalesce(old.Vorname, '') AND Name = coalesce(old.Name, ''); %2;")
                    .arg(s, summaryRowsFrom(table, QStringLiteral("WHERE Vorname = old.Vorname AND Name = old.Name")))),
        trigger("_werte_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Punkte, Datum"),
                QStringLiteral("DELETE FROM %1 WHERE %2; %3;")
                    .arg(s, samePlayer, summaryRowsFrom(table, QStringLiteral("WHERE ") + samePlayer))),
    };
}

QStringList rebuildSummary(const QString& table)
{
    return {QStringLiteral("DELETE FROM %1").arg(quoted(summaryTable(table))), summaryRowsFrom(table, {})};
}
}
