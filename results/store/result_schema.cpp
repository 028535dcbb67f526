#include "results/store/result_schema.h"

#include "results/store/companion_triggers.h"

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
QString classSummaryTable(const QString& table) { return table + QStringLiteral("_je_klasse"); }
QString scoreCountTable(const QString& table) { return table + QStringLiteral("_je_punkte"); }
QString classRankingTable(const QString& table) { return table + QStringLiteral("_klassenrang"); }

QString missingKeyCondition() { return QStringLiteral("VornameKey IS NULL OR NameKey IS NULL OR KlasseKey IS NULL"); }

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

// The trigger statements that count a row's score in, or out of, the per-score table.
QString countScore(const QString& scores, const QString& row)
{
    return QStringLiteral("INSERT INTO %1 (Punkte, Anzahl) VALUES (%2.Punkte, 1) ON CONFLICT (Punkte) DO UPDATE SET Anzahl = Anzahl + 1;")
        .arg(scores, row);
}
QString uncountScore(const QString& scores, const QString& row)
{
    return QStringLiteral("UPDATE %1 SET Anzahl = Anzahl - 1 WHERE Punkte = %2.Punkte;").arg(scores, row);
}

SchemaObject index(const QString& table, const char* suffix, const QString& columns, const QString& where = {})
{
    const QString name = table + QLatin1String(suffix);
    return {name, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)%4")
                      .arg(quoted(name), quoted(table), columns, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)};
}

SchemaObject trigger(const QString& table, const char* suffix, const QString& event, const QString& body)
{
    const QString name = table + QLatin1String(suffix);
    return {name, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2 ON %3 BEGIN %4 END").arg(quoted(name), event, quoted(table), body)};
}

// What lets long lists, class lists and reads after another tool's rows stay quick at a million
// rows: the per-player-and-class table with its triggers, the index of the order by class, and
// the index on rows with missing keys.
QList<SchemaObject> scalingCompanions(const QString& table)
{
    const QString c = quoted(classSummaryTable(table));
    const QString p = quoted(scoreCountTable(table));
    return {
        {classSummaryTable(table),
         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Vorname TEXT NOT NULL, Name TEXT NOT NULL, Klasse TEXT NOT NULL, "
                        "KlasseKey TEXT, Best INTEGER, Summe INTEGER, Anzahl INTEGER NOT NULL, FirstID INTEGER NOT NULL, "
                        "LastID INTEGER NOT NULL, LatestKey TEXT, PRIMARY KEY (Vorname, Name, Klasse)) WITHOUT ROWID")
             .arg(c)},
        // A class's players read from this index alone.
        index(classSummaryTable(table), "_klasse", QStringLiteral("KlasseKey, Vorname, Name, Best, Summe, Anzahl, FirstID, LastID, LatestKey")),
        index(table, "_klassenfolge", QStringLiteral("KlasseKey")),  // the whole table by class, a page at a time
        index(table, "_klasse_punkte", QStringLiteral("KlasseKey, Punkte")),  // a class's rows best first, a page at a time
        // A page of the player's rows by date or points is found on this index alone.
        index(table, "_spieler_werte", QStringLiteral("VornameKey, NameKey, Datum, Punkte")),
        index(table, "_ohne_schluessel", QStringLiteral("ID"), missingKeyCondition()),
        // The score's column takes each value as the row holds it (no type of its own), so that a
        // comparison with a number counts the same rows as on the table.
        {scoreCountTable(table),
         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Punkte PRIMARY KEY, Anzahl INTEGER NOT NULL)").arg(p)},
        trigger(table, "_punkte_neu", QStringLiteral("AFTER INSERT"), countScore(p, QStringLiteral("new"))),
        trigger(table, "_punkte_weg", QStringLiteral("AFTER DELETE"), uncountScore(p, QStringLiteral("old"))),
        trigger(table, "_punkte_geaendert", QStringLiteral("AFTER UPDATE OF Punkte"),
                uncountScore(p, QStringLiteral("old")) + countScore(p, QStringLiteral("new"))),
        trigger(table, "_klasse_neu", QStringLiteral("AFTER INSERT"), CompanionTriggers::classInsert(table)),
        trigger(table, "_klasse_weg", QStringLiteral("AFTER DELETE"), CompanionTriggers::classDelete(table)),
        classChangeTrigger(table),
    };
}

// The class-ranking table with its index and triggers. A row without keys (another tool's)
// counts under the empty class key until the program gives it its keys before the next read.
QList<SchemaObject> classRankingCompanions(const QString& table)
{
    const QString r = quoted(classRankingTable(table));
    return {
        {classRankingTable(table),
         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Vorname TEXT NOT NULL, Name TEXT NOT NULL, KlasseKey TEXT NOT NULL, "
                        "Klasse TEXT NOT NULL, Best INTEGER, Summe INTEGER, Anzahl INTEGER NOT NULL, FirstID INTEGER NOT NULL, "
                        "PRIMARY KEY (Vorname, Name, KlasseKey)) WITHOUT ROWID")
             .arg(r)},
        // A class's players best first, read from this index alone.
        index(classRankingTable(table), "_folge", QStringLiteral("KlasseKey, Best DESC, Vorname, Name, Klasse, Summe, Anzahl, FirstID")),
        trigger(table, "_klassenrang_neu", QStringLiteral("AFTER INSERT"), CompanionTriggers::rankingInsert(table)),
        trigger(table, "_klassenrang_weg", QStringLiteral("AFTER DELETE"), CompanionTriggers::rankingDelete(table)),
        classRankingChangeTrigger(table),
    };
}
}

// Also when the program fills a row's keys: the class's key comes with them.
SchemaObject classChangeTrigger(const QString& table)
{
    return trigger(table, "_klasse_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Klasse, Punkte, Datum, KlasseKey"),
                   CompanionTriggers::classUpdate(table));
}

SchemaObject classRankingChangeTrigger(const QString& table)
{
    return trigger(table, "_klassenrang_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Klasse, Punkte, KlasseKey"),
                   CompanionTriggers::rankingUpdate(table));
}

QList<SchemaObject> keyFillTriggers(const QString& table) { return {classChangeTrigger(table), classRankingChangeTrigger(table)}; }

QStringList rebuildClassRankingOfPlayer(const QString& table)
{
    return {QStringLiteral("DELETE FROM %1 WHERE Vorname = coalesce(?, '') AND Name = coalesce(?, '')").arg(quoted(classRankingTable(table))),
            CompanionTriggers::rankingRowsFrom(table, QStringLiteral("WHERE Vorname = ? AND Name = ?"))};
}

QStringList rebuildClassSummaryGroup(const QString& table)
{
    const QString group = QStringLiteral("WHERE Vorname = ? AND Name = ? AND Klasse = ?");
    return {QStringLiteral("DELETE FROM %1 %2").arg(quoted(classSummaryTable(table)), group), CompanionTriggers::classRowsFrom(table, group)};
}

QList<SchemaObject> companions(const QString& table)
{
    const QString t = quoted(table);
    const QString s = quoted(summaryTable(table));
    QList<SchemaObject> objects{
        {summaryTable(table),
         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Vorname TEXT NOT NULL, Name TEXT NOT NULL, Best INTEGER, Summe INTEGER, "
                        "Anzahl INTEGER NOT NULL, FirstID INTEGER NOT NULL, LastID INTEGER NOT NULL, LatestKey TEXT, "
                        "PRIMARY KEY (Vorname, Name)) WITHOUT ROWID")
             .arg(s)},
        index(table, "_spieler", QStringLiteral("VornameKey, NameKey")),        // the player's rows, league counts
        // Class lists and the order by class; it holds what a class's ranked list groups, so that list
        // reads no row of the table (an older file may still hold the former "_klasse" index too).
        index(table, "_klasse_spieler", QStringLiteral("KlasseKey, Vorname, Name, Punkte")),
        index(table, "_tag", QStringLiteral("Datum")),                           // the rows of a day
        index(table, "_chronologie", chronologicalKey()),                        // whole table by date
        index(table, "_bestleistung", QStringLiteral("Vorname, Name, Punkte")),  // lists per player over some rows
        index(table, "_punkte", QStringLiteral("Punkte")),                       // thresholds, best first
        index(table, "_namensfolge", QStringLiteral("(VornameKey || NameKey)")), // whole table by name, a page at a time
        // The place list's latest date of a player: one lookup per player.
        index(table, "_zuletzt", QStringLiteral("Vorname, Name, ") + chronologicalKey()),
        // Another tool changed names: clear the keys (the program fills them before its next read).
        trigger(table, "_namen_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Klasse"),
                QStringLiteral("UPDATE %1 SET VornameKey = NULL, NameKey = NULL, KlasseKey = NULL WHERE ID = new.ID;").arg(t)),
        trigger(table, "_neu", QStringLiteral("AFTER INSERT"), CompanionTriggers::playerInsert(table)),
        trigger(table, "_weg", QStringLiteral("AFTER DELETE"), CompanionTriggers::playerDelete(table)),
        trigger(table, "_werte_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Punkte, Datum"),
                CompanionTriggers::playerUpdate(table)),
    };
    return objects << scalingCompanions(table) << classRankingCompanions(table);
}

QStringList rebuildSummary(const QString& table)
{
    return QStringList{QStringLiteral("DELETE FROM %1").arg(quoted(summaryTable(table))), summaryRowsFrom(table, {}),
            QStringLiteral("DELETE FROM %1").arg(quoted(scoreCountTable(table))),
            QStringLiteral("INSERT INTO %1 SELECT Punkte, COUNT(*) FROM %2 WHERE Punkte IS NOT NULL GROUP BY Punkte")
                .arg(quoted(scoreCountTable(table)), quoted(table))}
           << rebuildClassTables(table);
}

QStringList rebuildClassTables(const QString& table)
{
    return {QStringLiteral("DELETE FROM %1").arg(quoted(classSummaryTable(table))), CompanionTriggers::classRowsFrom(table, {}),
            QStringLiteral("DELETE FROM %1").arg(quoted(classRankingTable(table))), CompanionTriggers::rankingRowsFrom(table, {})};
}

QStringList clearCompanions(const QString& table)
{
    QStringList out;
    for (const QString& t : {summaryTable(table), classSummaryTable(table), classRankingTable(table), scoreCountTable(table)})
        out << QStringLiteral("DELETE FROM %1").arg(quoted(t));
    return out;
}
}
