#include "results/rules/list_deletion.h"

#include "results/store/result_database.h"
#include "results/store/result_query.h"

QString ListDeletion::nothingToDeleteText()
{
    return QStringLiteral("Es ist nichts da, das ich löschen könnte, die Datenbank ist leer!");
}

QString ListDeletion::alreadyEmptyText() { return QStringLiteral("Die Datenbank ist leer, hier kann man nichts mehr löschen!"); }

QString ListDeletion::allDeletedText() { return QStringLiteral("Die Daten wurden gelöscht, die Datenbank ist jetzt leer!"); }

DbStatus ListDeletion::reload()
{
    ResultQuery query;
    query.table = table_;
    DbResult<ResultList> read = resultDatabase().list(query);
    rows_ = read ? std::move(read.value) : ResultList{};
    lastRead_ = read;
    return lastRead_;
}

ListDeletion::Outcome ListDeletion::nothingThere(const QString& emptyText)
{
    // An empty grid after a failed read says nothing about the table: read it again first.
    if (readFailed() && !reload()) return {lastRead_.message, lastRead_.message};
    if (!rows_.isEmpty()) return {};  // the table could be read now: its rows are shown, nothing deleted
    return {emptyText, {}};
}

ListDeletion::Outcome ListDeletion::deleteRow(int index)
{
    if (index < 0 || index >= rows_.size()) return nothingThere(nothingToDeleteText());
    const qint64 id = rows_[index].at(ResultColumn::ID).toLongLong();
    const DbResult<bool> deleted = resultDatabase().deleteRow(table_, id);
    if (!deleted) return {deleted.message, deleted.message};  // nothing changed: the grid stays
    // A row another workstation deleted meanwhile is gone all the same: the grid just loses it.
    if (const DbStatus read = reload(); !read) return {{}, read.message};
    return {};
}

ListDeletion::Outcome ListDeletion::deleteAll()
{
    if (rows_.isEmpty()) return nothingThere(alreadyEmptyText());
    const DbStatus deleted = resultDatabase().deleteAllRows(table_);
    if (!deleted) return {deleted.message, deleted.message};  // nothing changed: the grid stays
    const DbStatus read = reload();
    if (!read) return {QStringLiteral("Die Daten wurden gelöscht."), read.message};
    if (!rows_.isEmpty())
        return {QStringLiteral("Die Daten wurden gelöscht. Inzwischen hat ein anderer Rechner neue Einträge in diese Liste geschrieben."),
                {}};
    return {allDeletedText(), {}};
}
