#include "results/store/companion_triggers.h"

#include "results/store/result_schema.h"

using ResultSchema::chronologicalKey;
using ResultSchema::quoted;

namespace CompanionTriggers {
namespace {
// One kind of group: its table beside the result table, the condition that finds a row `r`'s
// group there ("%1" stands for "old" or "new"), the condition on the result table that finds the
// group's rows, and what the group keeps beyond number, sum, best score and first ID.
struct GroupKind {
    QString table;     // quoted
    QString key;       // in the group table
    QString rows;      // in the result table
    bool keepsLast;    // LastID and LatestKey
    QString firstRowsClass;  // the class of the first row (class ranking), or empty
};

QString forRow(const QString& condition, const QString& r) { return QString(condition).replace(QStringLiteral("%1"), r); }

const QString playerKey = QStringLiteral("Vorname = coalesce(%1.Vorname, '') AND Name = coalesce(%1.Name, '')");
const QString classKey = playerKey + QStringLiteral(" AND Klasse = coalesce(%1.Klasse, '')");
// A row without keys (another tool's) counts under the empty class key until it gets its keys.
const QString rankingKey = playerKey + QStringLiteral(" AND KlasseKey = coalesce(%1.KlasseKey, '')");
const QString rankingRows =
    playerKey + QStringLiteral(" AND (KlasseKey = coalesce(%1.KlasseKey, '') OR (coalesce(%1.KlasseKey, '') = '' AND KlasseKey IS NULL))");

GroupKind players(const QString& table)
{
    return {quoted(ResultSchema::summaryTable(table)), playerKey, playerKey, true, {}};
}
GroupKind classes(const QString& table)
{
    return {quoted(ResultSchema::classSummaryTable(table)), classKey, classKey, true, {}};
}
GroupKind rankings(const QString& table)
{
    return {quoted(ResultSchema::classRankingTable(table)), rankingKey, rankingRows, false,
            QStringLiteral("coalesce(Klasse, '')")};
}

// The statements that take the row `old` out of its group: number and sum by difference, the
// group gone with its last row, and each value the row held looked up again in the group's rows.
QString uncount(const QString& table, const GroupKind& g, const QString& also = {})
{
    const QString t = quoted(table);
    const QString key = forRow(g.key, QStringLiteral("old"));
    const QString rows = forRow(g.rows, QStringLiteral("old"));
    auto lookup = [&](const QString& aggregate) { return QStringLiteral("(SELECT %1 FROM %2 WHERE %3)").arg(aggregate, t, rows); };
    QStringList set{QStringLiteral("Best = CASE WHEN Best = old.Punkte THEN %1 ELSE Best END").arg(lookup(QStringLiteral("MAX(Punkte)"))),
                    QStringLiteral("FirstID = CASE WHEN FirstID = old.ID THEN %1 ELSE FirstID END").arg(lookup(QStringLiteral("MIN(ID)")))};
    QStringList held{QStringLiteral("Best = old.Punkte"), QStringLiteral("FirstID = old.ID")};
    const QString oldDate = chronologicalKey(QStringLiteral("old.Datum"));
    if (g.keepsLast) {
        set << QStringLiteral("LastID = CASE WHEN LastID = old.ID THEN %1 ELSE LastID END").arg(lookup(QStringLiteral("MAX(ID)")))
            << QStringLiteral("LatestKey = CASE WHEN LatestKey = %1 THEN %2 ELSE LatestKey END")
                   .arg(oldDate, lookup(QStringLiteral("MAX(%1)").arg(chronologicalKey())));
        held << QStringLiteral("LastID = old.ID") << QStringLiteral("LatestKey = ") + oldDate;
    }
    if (!g.firstRowsClass.isEmpty())
        set << QStringLiteral("Klasse = CASE WHEN FirstID = old.ID THEN (SELECT %1 FROM %2 WHERE ID = %3) ELSE Klasse END")
                   .arg(g.firstRowsClass, t, lookup(QStringLiteral("MIN(ID)")));
    return QStringLiteral("UPDATE %1 SET Anzahl = Anzahl - 1, Summe = Summe - coalesce(old.Punkte, 0) WHERE %2%3; "
                          "DELETE FROM %1 WHERE %2 AND Anzahl <= 0%3; "
                          "UPDATE %1 SET %4 WHERE %2 AND (%5)%3;")
        .arg(g.table, key, also, set.join(QStringLiteral(", ")), held.join(QStringLiteral(" OR ")));
}

// The statement that counts the row `new` into a group table, one group row per value of
// `group` (whose values are `groupValues`); `alsoSet` keeps further columns on a conflict, `when`
// (if given) is the condition under which it counts at all.
QString countNewRow(const QString& summary, const QString& group, const QString& groupValues, const QString& conflict,
                    const QString& alsoSet = {}, const QString& when = {})
{
    const QString values = QStringLiteral("%1, new.Punkte, new.Punkte, 1, new.ID, new.ID, %2").arg(groupValues, chronologicalKey(QStringLiteral("new.Datum")));
    return QStringLiteral("INSERT INTO %1 (%2, Best, Summe, Anzahl, FirstID, LastID, LatestKey) %3 "
                          "ON CONFLICT (%4) DO UPDATE SET %5Best = max(Best, excluded.Best), "
                          "Summe = Summe + excluded.Summe, Anzahl = Anzahl + 1, FirstID = min(FirstID, excluded.FirstID), "
                          "LastID = max(LastID, excluded.LastID), LatestKey = max(LatestKey, excluded.LatestKey);")
        .arg(summary, group, when.isEmpty() ? QStringLiteral("VALUES (%1)").arg(values) : QStringLiteral("SELECT %1 WHERE %2").arg(values, when),
             conflict, alsoSet);
}

QString classCount(const QString& table, const QString& when = {})
{
    return countNewRow(quoted(ResultSchema::classSummaryTable(table)), QStringLiteral("Vorname, Name, Klasse, KlasseKey"),
                       QStringLiteral("coalesce(new.Vorname, ''), coalesce(new.Name, ''), coalesce(new.Klasse, ''), new.KlasseKey"),
                       QStringLiteral("Vorname, Name, Klasse"), QStringLiteral("KlasseKey = coalesce(excluded.KlasseKey, KlasseKey), "), when);
}

QString rankingCount(const QString& table, const QString& when = {})
{
    const QString values = QStringLiteral("coalesce(new.Vorname, ''), coalesce(new.Name, ''), coalesce(new.KlasseKey, ''), "
                                          "coalesce(new.Klasse, ''), new.Punkte, new.Punkte, 1, new.ID");
    return QStringLiteral("INSERT INTO %1 (Vorname, Name, KlasseKey, Klasse, Best, Summe, Anzahl, FirstID) %2 "
                          "ON CONFLICT (Vorname, Name, KlasseKey) DO UPDATE SET "
                          "Klasse = CASE WHEN excluded.FirstID < FirstID THEN excluded.Klasse ELSE Klasse END, "
                          "Best = max(Best, excluded.Best), Summe = Summe + excluded.Summe, Anzahl = Anzahl + 1, "
                          "FirstID = min(FirstID, excluded.FirstID);")
        .arg(quoted(ResultSchema::classRankingTable(table)),
             when.isEmpty() ? QStringLiteral("VALUES (%1)").arg(values) : QStringLiteral("SELECT %1 WHERE %2").arg(values, when));
}

// A row of the class tables may be changed by difference when its group and class key stay and
// the row still holds them (the key-clearing trigger has not yet run for it).
QString changedInPlace(const QString& table)
{
    return QStringLiteral("(old.Vorname IS new.Vorname AND old.Name IS new.Name AND old.Klasse IS new.Klasse "
                          "AND old.KlasseKey IS new.KlasseKey AND (SELECT KlasseKey FROM %1 WHERE ID = new.ID) IS new.KlasseKey)")
        .arg(quoted(table));
}

// The old and the new group of a changed row made anew from their rows (unless `unless`).
QString remakeGroups(const GroupKind& g, const QString& unless, QString (*rowsFrom)(const QString&, const QString&),
                     const QString& table)
{
    QString out;
    for (const QString& r : {QStringLiteral("old"), QStringLiteral("new")}) {
        const QString rows = forRow(g.rows, r);
        out += QStringLiteral("DELETE FROM %1 WHERE %2 AND NOT %3; %4; ")
                   .arg(g.table, forRow(g.key, r), unless, rowsFrom(table, QStringLiteral("WHERE %1 AND NOT %2").arg(rows, unless)));
    }
    return out.trimmed();
}

// The class key of a player-and-class group is the one its rows hold: when the last row with
// it goes, the group's rows tell (none: no key).
QString classKeyAfterDelete(const QString& table)
{
    const QString t = quoted(table);
    const QString rows = forRow(classKey, QStringLiteral("old"));
    return QStringLiteral("UPDATE %1 SET KlasseKey = (SELECT MAX(KlasseKey) FROM %2 WHERE %3) WHERE %3 AND KlasseKey = old.KlasseKey "
                          "AND NOT EXISTS (SELECT 1 FROM %2 WHERE KlasseKey = old.KlasseKey AND %3);")
        .arg(quoted(ResultSchema::classSummaryTable(table)), t, rows);
}
}

QString classRowsFrom(const QString& table, const QString& where)
{
    return QStringLiteral("INSERT INTO %1 SELECT coalesce(Vorname, ''), coalesce(Name, ''), coalesce(Klasse, ''), MAX(KlasseKey), MAX(Punkte), SUM(Punkte), COUNT(*), "
                          "MIN(ID), MAX(ID), MAX(%2) FROM %3 %4 GROUP BY 1, 2, 3")
        .arg(quoted(ResultSchema::classSummaryTable(table)), chronologicalKey(), quoted(table), where);
}

// The class is the one of the group's first row (its ID written with leading zeros sorts as a number).
QString rankingRowsFrom(const QString& table, const QString& where)
{
    return QStringLiteral("INSERT INTO %1 SELECT coalesce(Vorname, ''), coalesce(Name, ''), coalesce(KlasseKey, ''), "
                          "substr(MIN(%4 || coalesce(Klasse, '')), 21), MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID) "
                          "FROM %2 %3 GROUP BY 1, 2, 3")
        .arg(quoted(ResultSchema::classRankingTable(table)), quoted(table), where, QStringLiteral("printf('%020d', ID)"));
}

QString playerInsert(const QString& table)
{
    return countNewRow(quoted(ResultSchema::summaryTable(table)), QStringLiteral("Vorname, Name"),
                       QStringLiteral("coalesce(new.Vorname, ''), coalesce(new.Name, '')"), QStringLiteral("Vorname, Name"));
}
QString playerDelete(const QString& table) { return uncount(table, players(table)); }
// The key-clearing trigger changes no column this one watches: always by difference.
QString playerUpdate(const QString& table) { return uncount(table, players(table)) + u' ' + playerInsert(table); }

QString classInsert(const QString& table) { return classCount(table); }
QString classDelete(const QString& table) { return uncount(table, classes(table)) + u' ' + classKeyAfterDelete(table); }
QString classUpdate(const QString& table)
{
    const QString inPlace = changedInPlace(table);
    return uncount(table, classes(table), QStringLiteral(" AND ") + inPlace) + u' ' + classCount(table, inPlace) + u' ' +
           remakeGroups(classes(table), inPlace, classRowsFrom, table);
}

QString rankingInsert(const QString& table) { return rankingCount(table); }
QString rankingDelete(const QString& table) { return uncount(table, rankings(table)); }
QString rankingUpdate(const QString& table)
{
    const QString inPlace = changedInPlace(table);
    return uncount(table, rankings(table), QStringLiteral(" AND ") + inPlace) + u' ' + rankingCount(table, inPlace) + u' ' +
           remakeGroups(rankings(table), inPlace, rankingRowsFrom, table);
}
}
