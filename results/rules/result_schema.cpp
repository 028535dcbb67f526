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

// The rows of the per-player-and-class table for the groups that `where` selects.
QString classSummaryRowsFrom(const QString& t, const QString& where)
{
    return QStringLiteral("INSERT INTO %1 SELECT coalesce(Vorname, ''), coalesce(Name, ''), coalesce(Klasse, ''), MAX(KlasseKey), MAX(Punkte), SUM(Punkte), COUNT(*), "
                          "MIN(ID), MAX(ID), MAX(%2) FROM %3 %4 GROUP BY 1, 2, 3")
        .arg(quoted(classSummaryTable(t)), chronologicalKey(), quoted(t), where);
}

// The trigger statement that counts a new row into a summary table, one summary row per value of
// `group` (whose values are `groupValues`); `alsoSet` keeps further columns on a conflict.
QString countNewRow(const QString& summary, const QString& group, const QString& groupValues, const QString& conflict,
                    const QString& alsoSet = {})
{
    return QStringLiteral("INSERT INTO %1 (%2, Best, Summe, Anzahl, FirstID, LastID, LatestKey) "
                          "VALUES (%3, new.Punkte, new.Punkte, 1, new.ID, new.ID, %4) "
                          "ON CONFLICT (%5) DO UPDATE SET %6Best = max(Best, excluded.Best), "
                          "Summe = Summe + excluded.Summe, Anzahl = Anzahl + 1, FirstID = min(FirstID, excluded.FirstID), "
                          "LastID = max(LastID, excluded.LastID), LatestKey = max(LatestKey, excluded.LatestKey);")
        .arg(summary, group, groupValues, chronologicalKey(QStringLiteral("new.Datum")), conflict, alsoSet);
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
    const QString oldGroup = QStringLiteral("Vorname = old.Vorname AND Name = old.Name AND Klasse = old.Klasse");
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
        trigger(table, "_klasse_neu", QStringLiteral("AFTER INSERT"),
                countNewRow(c, QStringLiteral("Vorname, Name, Klasse, KlasseKey"),
                            QStringLiteral("coalesce(new.Vorname, ''), coalesce(new.Name, ''), coalesce(new.Klasse, ''), new.KlasseKey"),
                            QStringLiteral("Vorname, Name, Klasse"), QStringLiteral("KlasseKey = coalesce(excluded.KlasseKey, KlasseKey), "))),
        trigger(table, "_klasse_weg", QStringLiteral("AFTER DELETE"),
                QStringLiteral("DELETE FROM %1 WHERE %2; %3;").arg(c, oldGroup, classSummaryRowsFrom(table, QStringLiteral("WHERE ") + oldGroup))),
        classChangeTrigger(table),
    };
}

// The class-ranking rows of the groups of player and class key that `where` selects, from the
// result table; the class is the one of the group's first row (its ID written with leading
// zeros sorts as a number).
QString classRankingRowsFrom(const QString& t, const QString& where)
{
    return QStringLiteral("INSERT INTO %1 SELECT coalesce(Vorname, ''), coalesce(Name, ''), coalesce(KlasseKey, ''), "
                          "substr(MIN(%4 || coalesce(Klasse, '')), 21), MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID) "
                          "FROM %2 %3 GROUP BY 1, 2, 3")
        .arg(quoted(classRankingTable(t)), quoted(t), where, QStringLiteral("printf('%020d', ID)"));
}

// A group of the class-ranking table, and the result rows that make it, for a row `r` ("old", "new").
QString classRankingGroup(const QString& r)
{
    return QStringLiteral("Vorname = coalesce(%1.Vorname, '') AND Name = coalesce(%1.Name, '') AND KlasseKey = coalesce(%1.KlasseKey, '')").arg(r);
}
QString classRankingRows(const QString& r)
{
    return QStringLiteral("Vorname = %1.Vorname AND Name = %1.Name AND coalesce(KlasseKey, '') = coalesce(%1.KlasseKey, '')").arg(r);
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
        trigger(table, "_klassenrang_neu", QStringLiteral("AFTER INSERT"),
                QStringLiteral("INSERT INTO %1 (Vorname, Name, KlasseKey, Klasse, Best, Summe, Anzahl, FirstID) "
                               "VALUES (coalesce(new.Vorname, ''), coalesce(new.Name, ''), coalesce(new.KlasseKey, ''), "
                               "coalesce(new.Klasse, ''), new.Punkte, new.Punkte, 1, new.ID) "
                               "ON CONFLICT (Vorname, Name, KlasseKey) DO UPDATE SET "
                               "Klasse = CASE WHEN excluded.FirstID < FirstID THEN excluded.Klasse ELSE Klasse END, "
                               "Best = max(Best, excluded.Best), Summe = Summe + excluded.Summe, Anzahl = Anzahl + 1, "
                               "FirstID = min(FirstID, excluded.FirstID);")
                    .arg(r)),
        trigger(table, "_klassenrang_weg", QStringLiteral("AFTER DELETE"),
                QStringLiteral("DELETE FROM %1 WHERE %2; %3;")
                    .arg(r, classRankingGroup(QStringLiteral("old")),
                         classRankingRowsFrom(table, QStringLiteral("WHERE ") + classRankingRows(QStringLiteral("old"))))),
        classRankingChangeTrigger(table),
    };
}
}

SchemaObject classChangeTrigger(const QString& table)
{
    const QString group = QStringLiteral("Vorname = %1.Vorname AND Name = %1.Name AND Klasse = %1.Klasse");
    const QString oldGroup = group.arg(QStringLiteral("old"));
    const QString newGroup = group.arg(QStringLiteral("new"));
    // Also when the program fills a row's keys: the class's key comes with them.
    return trigger(table, "_klasse_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Klasse, Punkte, Datum, KlasseKey"),
                   QStringLiteral("DELETE FROM %1 WHERE (%2) OR (%3); %4;")
                       .arg(quoted(classSummaryTable(table)), oldGroup, newGroup,
                            classSummaryRowsFrom(table, QStringLiteral("WHERE (%1) OR (%2)").arg(oldGroup, newGroup))));
}

SchemaObject classRankingChangeTrigger(const QString& table)
{
    const QString oldGroup = classRankingGroup(QStringLiteral("old")), newGroup = classRankingGroup(QStringLiteral("new"));
    const QString oldRows = classRankingRows(QStringLiteral("old")), newRows = classRankingRows(QStringLiteral("new"));
    return trigger(table, "_klassenrang_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Klasse, Punkte, KlasseKey"),
                   QStringLiteral("DELETE FROM %1 WHERE (%2) OR (%3); %4;")
                       .arg(quoted(classRankingTable(table)), oldGroup, newGroup,
                            classRankingRowsFrom(table, QStringLiteral("WHERE (%1) OR (%2)").arg(oldRows, newRows))));
}

QList<SchemaObject> keyFillTriggers(const QString& table) { return {classChangeTrigger(table), classRankingChangeTrigger(table)}; }

QStringList rebuildClassRankingOfPlayer(const QString& table)
{
    return {QStringLiteral("DELETE FROM %1 WHERE Vorname = coalesce(?, '') AND Name = coalesce(?, '')").arg(quoted(classRankingTable(table))),
            classRankingRowsFrom(table, QStringLiteral("WHERE Vorname = ? AND Name = ?"))};
}

QStringList rebuildClassSummaryGroup(const QString& table)
{
    const QString group = QStringLiteral("WHERE Vorname = ? AND Name = ? AND Klasse = ?");
    return {QStringLiteral("DELETE FROM %1 %2").arg(quoted(classSummaryTable(table)), group), classSummaryRowsFrom(table, group)};
}

QList<SchemaObject> companions(const QString& table)
{
    const QString t = quoted(table);
    const QString s = quoted(summaryTable(table));
    const QString samePlayer = QStringLiteral("(Vorname = old.Vorname AND Name = old.Name) OR (Vorname = new.Vorname AND Name = new.Name)");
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
        trigger(table, "_neu", QStringLiteral("AFTER INSERT"),
                countNewRow(s, QStringLiteral("Vorname, Name"), QStringLiteral("coalesce(new.Vorname, ''), coalesce(new.Name, '')"),
                            QStringLiteral("Vorname, Name"))),
        trigger(table, "_weg", QStringLiteral("AFTER DELETE"),
                QStringLiteral("DELETE FROM %1 WHERE Vorname = coalesce(old.Vorname, '') AND Name = coalesce(old.Name, ''); %2;")
                    .arg(s, summaryRowsFrom(table, QStringLiteral("WHERE Vorname = old.Vorname AND Name = old.Name")))),
        trigger(table, "_werte_geaendert", QStringLiteral("AFTER UPDATE OF Vorname, Name, Punkte, Datum"),
                QStringLiteral("DELETE FROM %1 WHERE %2; %3;")
                    .arg(s, samePlayer, summaryRowsFrom(table, QStringLiteral("WHERE ") + samePlayer))),
    };
    return objects << scalingCompanions(table) << classRankingCompanions(table);
}

QStringList rebuildSummary(const QString& table)
{
    return {QStringLiteral("DELETE FROM %1").arg(quoted(summaryTable(table))), summaryRowsFrom(table, {}),
            QStringLiteral("DELETE FROM %1").arg(quoted(classSummaryTable(table))), classSummaryRowsFrom(table, {}),
            QStringLiteral("DELETE FROM %1").arg(quoted(classRankingTable(table))), classRankingRowsFrom(table, {}),
            QStringLiteral("DELETE FROM %1").arg(quoted(scoreCountTable(table))),
            QStringLiteral("INSERT INTO %1 SELECT Punkte, COUNT(*) FROM %2 WHERE Punkte IS NOT NULL GROUP BY Punkte")
                .arg(quoted(scoreCountTable(table)), quoted(table))};
}
}
