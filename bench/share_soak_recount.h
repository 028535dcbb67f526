#pragma once
// The share soak's own look at the result file: the four tables the program keeps beside each
// result table, counted anew from the rows by plain GROUP BY statements written here (not the
// program's rebuild, whose fault they would share), and the case-free key columns checked
// against the names they are made from.
//
// What the tables hold, per result table t:
// - t_je_spieler:  per Vorname and Name: best score, sum and number of scores, lowest and
//                  highest ID, latest date (as "yyyyMMdd HH:mm:ss", which sorts);
// - t_je_klasse:   the same per Vorname, Name and Klasse, with the class's key;
// - t_klassenrang: per Vorname, Name and class key: the Klasse of the group's first row (lowest
//                  ID), best score, sum and number of scores, lowest ID;
// - t_je_punkte:   how many rows hold each score.
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <functional>

namespace SoakRecount {
// Runs `sql`; its rows through `row`. An error goes into `error`.
inline bool run(QSqlDatabase& db, const QString& sql, QString& error, const std::function<void(QSqlQuery&)>& row = {})
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        error = q.lastError().text();
        return false;
    }
    while (row && q.next()) row(q);
    return true;
}

inline qint64 count(QSqlDatabase& db, const QString& sql, QString& error)
{
    qint64 n = -1;
    run(db, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(sql), error, [&](QSqlQuery& q) { n = q.value(0).toLongLong(); });
    return n;
}

struct Companion {
    QString table;    // beside the result table
    QString columns;  // what is compared, in the order the recount gives it
    QString recount;  // the same from the rows
};

inline QList<Companion> companionsOf(const QString& t)
{
    // Datum is "dd.MM.yy HH:mm:ss"; the years 90-99 are 19xx, the others 20xx.
    const QString sortableDate = QStringLiteral("(CASE WHEN substr(Datum, 7, 2) >= '90' THEN '19' ELSE '20' END "
                                                "|| substr(Datum, 7, 2) || substr(Datum, 4, 2) || substr(Datum, 1, 2) || substr(Datum, 9))");
    const QString scores = QStringLiteral("MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID)");
    const QString rows = u'"' + t + u'"';
    return {
        {t + QStringLiteral("_je_spieler"), QStringLiteral("Vorname, Name, Best, Summe, Anzahl, FirstID, LastID, LatestKey"),
         QStringLiteral("SELECT Vorname, Name, %1, MAX(ID), MAX(%2) FROM %3 GROUP BY Vorname, Name").arg(scores, sortableDate, rows)},
        {t + QStringLiteral("_je_klasse"), QStringLiteral("Vorname, Name, Klasse, KlasseKey, Best, Summe, Anzahl, FirstID, LastID, LatestKey"),
         QStringLiteral("SELECT Vorname, Name, Klasse, MAX(KlasseKey), %1, MAX(ID), MAX(%2) FROM %3 GROUP BY Vorname, Name, Klasse")
             .arg(scores, sortableDate, rows)},
        {t + QStringLiteral("_klassenrang"), QStringLiteral("Vorname, Name, KlasseKey, Klasse, Best, Summe, Anzahl, FirstID"),
         QStringLiteral("SELECT g.Vorname, g.Name, g.KlasseKey, first.Klasse, g.Best, g.Summe, g.Anzahl, g.FirstID FROM "
                        "(SELECT Vorname, Name, KlasseKey, MAX(Punkte) AS Best, SUM(Punkte) AS Summe, COUNT(*) AS Anzahl, MIN(ID) AS FirstID "
                        "FROM %1 GROUP BY Vorname, Name, KlasseKey) AS g JOIN %1 AS first ON first.ID = g.FirstID")
             .arg(rows)},
        {t + QStringLiteral("_je_punkte"), QStringLiteral("Punkte, Anzahl"),
         QStringLiteral("SELECT Punkte, COUNT(*) FROM %1 GROUP BY Punkte").arg(rows)},
    };
}

// Rows of a companion table that the recount does not give (extra), and the other way (missing);
// -1 with the error when it could not be compared.
struct Difference {
    QString table;
    qint64 extra = -1, missing = -1;
    QString error;
    bool equal() const { return extra == 0 && missing == 0; }
};

inline QList<Difference> compare(QSqlDatabase& db, const QString& t)
{
    QList<Difference> out;
    for (const Companion& c : companionsOf(t)) {
        Difference d{c.table};
        const QString kept = QStringLiteral("SELECT %1 FROM \"%2\"").arg(c.columns, c.table);
        d.extra = count(db, kept + QStringLiteral(" EXCEPT ") + c.recount, d.error);
        d.missing = count(db, c.recount + QStringLiteral(" EXCEPT ") + kept, d.error);
        out << d;
    }
    return out;
}

// The key of a name is its case-folded composed form; for a name of printable ASCII letters
// that is SQLite's lower(). Rows whose names hold anything else are not checked here.
struct KeyCheck {
    qint64 wrong = -1, unchecked = -1;
    QString error;
};

inline KeyCheck checkKeys(QSqlDatabase& db, const QString& t)
{
    KeyCheck k;
    const QString rows = u'"' + t + u'"';
    const QString ascii = QStringLiteral("(Vorname || Name || Klasse) NOT GLOB '*[^ -~]*'");
    k.wrong = count(db, QStringLiteral("SELECT ID FROM %1 WHERE %2 AND (VornameKey IS NOT lower(Vorname) OR NameKey IS NOT lower(Name) "
                                       "OR KlasseKey IS NOT lower(Klasse))").arg(rows, ascii), k.error);
    k.unchecked = count(db, QStringLiteral("SELECT ID FROM %1 WHERE NOT %2").arg(rows, ascii), k.error);
    return k;
}
}
