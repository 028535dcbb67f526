// Which file a call of the result database works on: the folder and the file looked at
// before anything is opened, the file checked to be ours on a connection that cannot write,
// and the file that this run opened kept in mind, so that a file that vanished or a folder that
// is another one is reported instead of being made anew.
#include "results/store/result_database.h"

#include "common/rules/edition.h"
#include "results/store/file_system_kind.h"
#include "results/store/left_journal.h"
#include "results/store/read_ahead_vfs.h"
#include "results/store/reopening_vfs.h"
#include "results/store/result_database_texts.h"
#include "results/store/result_file_owner.h"
#include "results/store/result_schema.h"
#include "results/store/schema_upgrade.h"
#include "results/store/sql_steps.h"
#include "results/store/sqlite_failure.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

using SqlSteps::execute;

namespace {
// A connection of its own for one look into a file; removed when it goes.
class SideConnection {
public:
    SideConnection(const QString& name, const QString& uri) : name_(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(uri);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
        opened_ = db.open();
        if (!opened_) error_ = db.lastError();
    }
    ~SideConnection() { QSqlDatabase::removeDatabase(name_); }
    bool opened() const { return opened_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    const QSqlError& openError() const { return error_; }

private:
    QString name_;
    bool opened_ = false;
    QSqlError error_;
};

// The tables of a file and the columns of those that may be catalogue tables.
std::optional<QList<ResultFileOwner::FileTable>> fileTables(QSqlDatabase db, const WaitBudget& waitUntil, QSqlError& error)
{
    QList<ResultFileOwner::FileTable> tables;
    {
        QSqlQuery q(db);
        if (!execute(q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {}, waitUntil)) {
            error = q.lastError();
            return std::nullopt;
        }
        while (q.next()) tables.append({q.value(0).toString(), {}});
    }
    for (ResultFileOwner::FileTable& t : tables) {
        if (!edition().tables.contains(t.name, Qt::CaseInsensitive)) continue;  // refused by its name
        QSqlQuery q(db);
        if (!execute(q, QStringLiteral("PRAGMA table_info(%1)").arg(ResultSchema::quoted(t.name)), {}, waitUntil)) {
            error = q.lastError();
            return std::nullopt;
        }
        while (q.next()) t.columns << q.value(1).toString();
    }
    return tables;
}
}

DbStatus ResultDatabase::ensureOpen(bool mayCreate)
{
    const QString path = filePath();
    const QString folderPath = QFileInfo(path).absolutePath();
    const ResultFile::Folder folder = ResultFile::folder(folderPath);
    if (!folder.exists) {
        disconnect();
        return DbStatus::failure(ResultDatabaseTexts::folderMissing(folderPath));
    }
    const bool opened = runPath_ == path;  // this run has had this very file open
    if (opened && !ResultFile::sameFolder(runFolder_, folder)) {
        disconnect();
        return DbStatus::failure(ResultDatabaseTexts::otherFolder(folderPath));
    }
    const ResultFile::Info info = ResultFile::inspect(path);
    // Still the file the connection has open (on Linux an open file lives on after deletion, so
    // the name is looked at each time; a file of ours is never empty).
    const bool sameFile = info.kind == ResultFile::Kind::Regular && info.size > 0 && info.device == openFile_.device &&
                          info.inode == openFile_.inode;
    if (openPath_ == path && sameFile) return DbStatus::success();
    disconnect();
    // The connection went (a failed call): the file this run checked is opened again as it is,
    // without checking it anew.
    if (opened && sameFile) return openConnection(path, false);
    bool isNew = false;
    if (const DbStatus s = refusal(path, info, mayCreate, isNew); !s) {
        transient_ = ResultFile::mayComeBack(info);  // tried again within the call's wait
        return s;
    }
    onLocalDisk_ = FileSystemKind::isLocal(folderPath);
    bool schemaInPlace = false;
    if (!isNew)
        if (const DbStatus s = checkOwner(path, schemaInPlace); !s) return s;
    if (const DbStatus s = openFile(path, isNew, schemaInPlace); !s) return s;
    openFile_ = ResultFile::inspect(path);
    runPath_ = path;
    runFolder_ = folder;
    return DbStatus::success();
}

// A folder name too long for the system, or links in a circle, fail every try at once: the lock
// beside the file could never be made, and no wait mends that. A name found usable is not looked
// at again until the folder changes.
DbStatus ResultDatabase::checkName()
{
    const QString path = filePath();
    if (path == usableName_) return DbStatus::success();
    const QString folder = QFileInfo(path).absolutePath();
    // The longest name the program and SQLite keep beside the file: the rollback journal.
    switch (ResultFile::usability(folder, path + QStringLiteral("-journal"))) {
    case ResultFile::Name::TooLong:
        return DbStatus::failure(ResultDatabaseTexts::nameTooLong(folder));
    case ResultFile::Name::Loop:
        return DbStatus::failure(ResultDatabaseTexts::nameLoop(folder));
    case ResultFile::Name::Usable:
        break;
    }
    usableName_ = path;
    return DbStatus::success();
}

// What may not be opened, looked at before anything is opened: a file that is no plain file is
// never opened (a FIFO would block), and a missing or empty file becomes a new one only at
// start. `isNew`: the file is to be made.
DbStatus ResultDatabase::refusal(const QString& path, const ResultFile::Info& info, bool mayCreate, bool& isNew) const
{
    switch (info.kind) {
    case ResultFile::Kind::Folder:
        return DbStatus::failure(ResultDatabaseTexts::aFolder(path));
    case ResultFile::Kind::Special:
        return DbStatus::failure(ResultDatabaseTexts::special(path));
    case ResultFile::Kind::BrokenLink:  // a file made through it would lie wherever the link points
        return DbStatus::failure(ResultDatabaseTexts::brokenLink(path));
    case ResultFile::Kind::Unreachable:
        return DbStatus::failure(ResultDatabaseTexts::unreachable(path));
    case ResultFile::Kind::Missing:
        if (!mayCreate) return DbStatus::failure(runPath_ == path ? ResultDatabaseTexts::vanished(path) : ResultDatabaseTexts::missing(path));
        isNew = true;
        return DbStatus::success();
    case ResultFile::Kind::Regular:
        break;
    }
    switch (ResultFile::content(path)) {
    case ResultFile::Content::Empty:  // an empty file holds nothing to lose
        if (!mayCreate) return DbStatus::failure(ResultDatabaseTexts::empty(path));
        isNew = true;
        return DbStatus::success();
    case ResultFile::Content::Other:
        return DbStatus::failure(ResultDatabaseTexts::notSqlite(path));
    case ResultFile::Content::Unreadable:
        return DbStatus::failure(ResultDatabaseTexts::unreadable(path));
    case ResultFile::Content::Sqlite:
        break;
    }
    return DbStatus::success();
}

// Whether the SQLite file is ours, looked at so that another program's file stays byte for byte
// as it was. On a share the connection that stays looks, while no change of the file may reach
// it: a side connection would read the whole schema once more (a round trip per page). Elsewhere,
// or where that look cannot tell, a connection of its own that cannot write looks; a file whose
// last writer died in the middle of a transaction (a journal to roll back) cannot be read that
// way and is looked at as it lies on the disk instead.
DbStatus ResultDatabase::checkOwner(const QString& path, bool& schemaInPlace)
{
    QSqlError error;
    std::optional<QList<ResultFileOwner::FileTable>> tables = ownerLookOnTheConnection(path, error, schemaInPlace);
    for (const QString& mode : {QStringLiteral("mode=ro"), QStringLiteral("immutable=1")}) {
        if (tables || SqliteFailure::isBusy(error)) break;
        SideConnection side(connection_ + QStringLiteral("-pruefung"), ResultFile::sqliteUri(path, sqliteParameters(mode)));
        tables = side.opened() ? fileTables(side.db(), waitUntil_, error) : std::nullopt;
        if (!side.opened()) error = side.openError();
    }
    if (!tables) return sqlFailure(error);
    const QString foreign = ResultFileOwner::foreignContent(*tables, edition().tables);
    if (foreign.isEmpty()) return DbStatus::success();
    disconnect();
    return DbStatus::failure(ResultDatabaseTexts::foreign(path, foreign));
}

std::optional<QList<ResultFileOwner::FileTable>> ResultDatabase::ownerLookOnTheConnection(const QString& path, QSqlError& error,
                                                                                          bool& schemaInPlace)
{
    if (!reopensFile()) return std::nullopt;
    // SQLite would roll back a journal left beside the file at its first read; such a file is
    // looked at as it lies, and the journal rolled back once it is known to be ours.
    journalLookedFor_ = !LeftJournal::liesBeside(path);
    if (!journalLookedFor_ || !connectTo(path, QStringLiteral("mode=rw"), error)) return std::nullopt;
    lookingOnly_ = true;
    std::optional<QList<ResultFileOwner::FileTable>> tables;
    {
        QSqlDatabase db = connection();
        const SqlSteps::ReadTransaction look(db, waitUntil_);
        tables = fileTables(db, waitUntil_, error);
        // A file of ours: whether its schema needs work, in the same read (else the upgrade looks again).
        QSqlError notRead;
        if (tables && ResultFileOwner::foreignContent(*tables, edition().tables).isEmpty())
            schemaInPlace = SchemaUpgrade::inPlace(db, edition().tables, waitUntil_, notRead).value_or(false);
    }
    lookingOnly_ = false;
    if (!tables) {
        disconnect();
        journalLookedFor_ = false;  // looked for again right before the file is opened
    }
    return tables;
}

QString ResultDatabase::sqliteParameters(const QString& mode) const
{
    if (!reopensFile()) return vfs_.isEmpty() ? mode : mode + QStringLiteral("&vfs=") + vfs_;
    // On a share every change of the file asks whether our lease still holds, and reaches the
    // server before the next one; its pages are read many at once (each read a round trip).
    return mode + QStringLiteral("&vfs=") + ReopeningVfs::over(ReadAheadVfs::over(vfs_)) + QStringLiteral("&durchschreiben=1&") +
           ReopeningVfs::guardParameter(const_cast<ResultDatabase&>(*this));
}
