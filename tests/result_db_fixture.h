#pragma once
// Small helpers for the result-database tests: rows to store and a look into the file
// through a connection of its own.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "results/store/result_database.h"
#include "results/store/result_row.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>

inline ResultEntry resultEntry(const QString& vorname, const QString& name, const QString& klasse, int punkte,
                               const QDateTime& start = QDateTime(QDate(1999, 12, 11), QTime(14, 3, 22)))
{
    return {vorname, name, klasse, punkte, start};
}

// Runs `body` on a connection of its own to `path` (closed and removed afterwards).
inline void withFile(const QString& path, const std::function<void(QSqlDatabase&)>& body)
{
    const QString name = QStringLiteral("inspect");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The first value of a statement run on its own connection.
inline QVariant scalar(const QString& path, const QString& sql)
{
    QVariant result;
    withFile(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (q.exec(sql) && q.next()) result = q.value(0);
    });
    return result;
}

// The running edition's result file in the folder that pfad.txt would name (a relative folder
// below the working folder), made as the teacher's confirmation makes it: a start with that
// pfad.txt finds the file and says nothing.
inline bool makeResultFileIn(const QString& datenbankpfad)
{
    QDir().mkpath(QFileInfo(ResultDatabase::filePath(datenbankpfad, edition().databaseFile)).path());
    const QString before = state().Datenbankpfad;
    state().Datenbankpfad = datenbankpfad;
    const bool made = ResultDatabase().open().ok();
    state().Datenbankpfad = before;
    return made;
}
