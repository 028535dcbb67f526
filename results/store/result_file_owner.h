#pragma once
// Whether an SQLite file is one of ours: it holds only tables of the edition's catalogue, with
// the result columns, and what the program keeps beside them (the key columns, the per-player
// tables, SQLite's own tables). Another program's file that happens to carry the database's
// name is never written.
#include <QList>
#include <QString>
#include <QStringList>

namespace ResultFileOwner {
struct FileTable {
    QString name;
    QStringList columns;
};

// Why the file is not ours, as a German sentence about the file ("Sie enthält die Tabelle „x“ …");
// empty when it is. Names are compared as SQLite compares them: ASCII letters without case.
QString foreignContent(const QList<FileTable>& tables, const QStringList& catalogue);
}
