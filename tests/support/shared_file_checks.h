#pragma once
// What a result file that several workstations wrote must be: whole (SQLite's own check, no
// half-written row) and with every table beside the rows equal to a recount from the rows.
#include "results/store/result_schema.h"
#include "tests/result_db_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

inline void expectWholeFile(const QString& path)
{
    QCOMPARE(scalar(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // No half-written row: every stored row has all its columns and its keys.
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM sieger WHERE Vorname IS NULL OR Name IS NULL OR Klasse IS NULL "
                                         "OR Punkte IS NULL OR length(Datum) <> 17 OR VornameKey IS NULL"))
                 .toInt(),
             0);
    // The per-player table agrees with the rows, both ways.
    const QString perPlayer = QStringLiteral("SELECT Vorname, Name, Best, Summe, Anzahl, FirstID, LastID FROM sieger_je_spieler");
    const QString fromRows = QStringLiteral("SELECT Vorname, Name, MAX(Punkte), SUM(Punkte), COUNT(*), MIN(ID), MAX(ID) FROM sieger "
                                            "GROUP BY Vorname, Name");
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM (%1 EXCEPT %2)").arg(perPlayer, fromRows)).toInt(), 0);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM (%1 EXCEPT %2)").arg(fromRows, perPlayer)).toInt(), 0);
}

// Every table the triggers keep beside the rows equals a recount from the rows: the file copied,
// the tables made anew from its rows there, and the two compared both ways.
inline void expectCompanionsAsRecounted(const QString& path, const QString& table = QStringLiteral("sieger"))
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("neu-gezaehlt.mdb"));
    QVERIFY(QFile::copy(path, copy));
    const QStringList tables{ResultSchema::summaryTable(table), ResultSchema::classSummaryTable(table),
                             ResultSchema::classRankingTable(table), ResultSchema::scoreCountTable(table)};
    QStringList differing;
    withFile(copy, [&](QSqlDatabase& file) {
        for (const QString& sql : ResultSchema::rebuildSummary(table)) QVERIFY2(QSqlQuery(file).exec(sql), qPrintable(sql));
        QVERIFY(QSqlQuery(file).exec(QStringLiteral("ATTACH DATABASE '%1' AS kept").arg(path)));
        for (const QString& t : tables) {
            const QString q = ResultSchema::quoted(t);
            for (const auto& [a, b] : {std::pair{QStringLiteral("main"), QStringLiteral("kept")}, std::pair{QStringLiteral("kept"), QStringLiteral("main")}}) {
                QSqlQuery diff(file);
                QVERIFY(diff.exec(QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM %1.%3 EXCEPT SELECT * FROM %2.%3)").arg(a, b, q)));
                QVERIFY(diff.next());
                if (diff.value(0).toInt() != 0) differing << QStringLiteral("%1 (%2 rows only in %3)").arg(t).arg(diff.value(0).toInt()).arg(a);
            }
        }
    });
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral(", "))));
}
