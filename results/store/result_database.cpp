#include "results/store/result_database.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "results/store/key_fill.h"
#include "results/store/left_journal.h"
#include "results/store/prefix_match.h"
#include "results/store/reopening_vfs.h"
#include "results/store/result_database_texts.h"
#include "results/store/result_schema.h"
#include "results/store/result_sql.h"
#include "results/store/schema_upgrade.h"
#include "results/store/share_lock.h"
#include "results/store/sql_steps.h"
#include "results/store/sqlite_failure.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
#include <utility>

using SqlSteps::execute;
using SqlSteps::run;
using SqlSteps::WriteTransaction;

namespace {
const QString driverName = QStringLiteral("QSQLITE");

DbStatus failed(const QString& action, const QString& reason) { return DbStatus::failure(action + QStringLiteral(" ") + reason); }

const QString actionStore = QStringLiteral("Das Ergebnis wurde nicht gespeichert:");
const QString actionRead = QStringLiteral("Die Ergebnisse können nicht gelesen werden:");
const QString actionDelete = QStringLiteral("Es wurde nichts gelöscht:");
const QString actionOpen = QStringLiteral("Die Ergebnisdatenbank kann nicht geöffnet werden:");

// Room for the pages of a school's file (100,000 rows take about 20 MB): lists that look rows up
// across the table read them from memory while no workstation has written.
const QString wholeCache = QStringLiteral("PRAGMA cache_size = -32000");
// A page read far down a long list steps over up to half a million rows on an index. Through the
// whole cache that walk makes the cache grow to hold every page stepped over, which costs several
// times the walk itself; those pages are not needed again, so the walk goes through a small
// cache, and the whole one is given back afterwards.
const QString smallCache = QStringLiteral("PRAGMA cache_size = -2000");
constexpr int farStepRows = 5000;  // a step over more rows than this goes through the small cache
}

ResultDatabase::ResultDatabase() : lock_(std::make_unique<ShareLock>())
{
    static QAtomicInt counter;
    connection_ = QStringLiteral("ergebnisse-%1").arg(counter.fetchAndAddRelaxed(1));
    // Touch Qt's list of connections now, so that it is made before the program's one database
    // object and outlives it: the destructor at program end still finds it.
    QSqlDatabase::contains(connection_);
}

ResultDatabase::~ResultDatabase()
{
    close();
    ReopeningVfs::forget(*this);
}

QString ResultDatabase::filePath() { return filePath(state().Datenbankpfad, edition().databaseFile); }

QString ResultDatabase::filePath(const QString& datenbankpfad, const QString& fileName)
{
    QString folder = datenbankpfad;
    folder.replace(u'\\', u'/');
    if (folder.isEmpty()) return QDir(Paths::workingFolder()).filePath(fileName);
    if (!folder.endsWith(u'/')) folder += u'/';
    if (QDir::isRelativePath(folder)) folder = QDir(Paths::workingFolder()).filePath(folder);
    return folder + fileName;
}

void ResultDatabase::disconnect()
{
    if (!QSqlDatabase::contains(connection_)) return;
    statements_.clear();
    {
        QSqlDatabase db = connection();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    openPath_.clear();
}

void ResultDatabase::close()
{
    disconnect();
    runPath_.clear();
    runFolder_ = {};
    usableName_.clear();
}

void ResultDatabase::setBusyTimeoutMs(int ms) { busyTimeoutMs_ = ms; }

// One call's access to the file: the share lock and the open file around `body`, tried again
// while the share fails for a moment and the wait lasts.
template <typename Result, typename Body>
Result ResultDatabase::access(const QString& action, Body body, bool mayCreate, AppendWait wait, TurnWait turnWait)
{
    if (std::exchange(startAtFirstCall_, false)) {
        close();
        mayCreate = true;
    }
    if (folderCheck_) {
        if (const DbStatus s = folderCheck_(); !s) return Result(failed(action, s.message));
        folderCheck_ = nullptr;
    }
    // A finished game waits as long as it takes a dead workstation's lock to be broken (and
    // more); every other call waits the busy timeout. Every wait is shown: the wait cursor at
    // once, the window with its bar a moment later.
    ShownWait shown(*clock_, QStringLiteral("Bitte warten …"));
    callWait_ = WaitBudget(shown, wait == AppendWait::UntilStored ? finishedGameWaitMs : busyTimeoutMs_);
    turnWait_ = turnWait == TurnWait::AsAFinishedGame ? WaitBudget(shown, std::max(finishedGameWaitMs, busyTimeoutMs_)) : callWait_;
    corruptTried_ = false;
    for (int pauseMs = 20;; pauseMs = std::min(2 * pauseMs, 1000)) {
        transient_ = false;
        writesRefused_ = false;
        waitUntil_ = callWait_;
        const DbStatus begun = beginAccess(mayCreate);
        Result result = begun ? body() : Result(begun);
        if (writesRefused_ && !result.ok()) {
            // Our lease on the lock ran out in the middle (the workstation froze): nothing more
            // reached the file, and the call is made again under a lock taken afresh.
            transient_ = true;
            result = Result(DbStatus::failure(ResultDatabaseTexts::lockLost));
        }
        endAccess();
        if (result.ok()) return result;
        if (!transient_ || callWait_.hasExpired()) return Result(failed(action, result.message));
        // Whatever the engine holds of the failed try goes; the next try opens the file anew,
        // after a pause that grows while the share keeps failing.
        disconnect();
        callWait_.pause(pauseMs);
    }
}

DbStatus ResultDatabase::beginAccess(bool mayCreate)
{
    const QString path = filePath();
    // Where there is no file to open, nothing is made beside it, not even the lock entry (the bare
    // mount point of a share that is away): the opening tells why.
    if (const ResultFile::Info info = ResultFile::inspect(path); !mayCreate && (info.kind != ResultFile::Kind::Regular || info.size == 0))
        return ensureOpen(false);
    if (useShareLock_) {
        switch (lock_->acquire(path + QStringLiteral("-sperre"), turnWait_)) {
        case ShareLock::Outcome::Held:
            lockHeld_ = true;
            break;
        case ShareLock::Outcome::ReadOnly:  // nobody can write there: reading needs no lock, writing fails anyway
            folderReadOnly_ = true;
            break;
        case ShareLock::Outcome::Busy:
            return DbStatus::failure(SqliteFailure::busyReason());
        case ShareLock::Outcome::NoFolder:
            disconnect();
            return DbStatus::failure(ResultDatabaseTexts::folderMissing(QFileInfo(path).absolutePath()));
        case ShareLock::Outcome::Failed:
            return DbStatus::failure(ResultDatabaseTexts::lockFailed);
        case ShareLock::Outcome::Unremovable:
            return DbStatus::failure(ResultDatabaseTexts::lockUnremovable(path + QStringLiteral("-sperre"), lock_->unremovableOwner()));
        }
    }
    // While our entry is taken, SQLite's own lock is waited for a short while only (sqliteLockWaitMs).
    if (lockHeld_) waitUntil_ = WaitBudget(callWait_.clock(), std::min<qint64>(sqliteLockWaitMs, callWait_.remainingMs()));
    // Close-to-open: on a share the file is opened by each transaction, now that the lock is
    // ours, so its client reads the file as it is now, never pages it cached before another
    // workstation wrote (reopening_vfs.h).
    journalLookedFor_ = false;
    if (const DbStatus s = ensureOpen(mayCreate); !s) return s;
    // Behind a connection kept open; a connection opened just now has looked already.
    if (!journalLookedFor_)
        if (const DbStatus s = rollBackLeftJournal(path); !s) return s;
    return DbStatus::success();
}

DbStatus ResultDatabase::rollBackLeftJournal(const QString& path)
{
    journalLookedFor_ = true;
    if (!LeftJournal::liesBeside(path)) return DbStatus::success();
    // Putting back what a dead workstation left changes the file: only under our own entry.
    if (const DbStatus s = lockStillOurs(); !s) return s;
    LeftJournal::rollBackShown(ResultFile::sqliteUri(path, sqliteParameters(QStringLiteral("mode=rw"))), sqliteLockWaitMs);
    return DbStatus::success();
}

void ResultDatabase::endAccess()
{
    // Everything is committed (and so synced), and on a share the file closed with the last
    // transaction, before the lock goes, so that the next workstation opens a file that holds all
    // of it. A statement left running would keep it open: then the connection goes. So does a
    // connection one of whose changes was refused: its engine may hold pages of a file that
    // another workstation has written since.
    if (writesRefused_ || (reopensFile() && ReopeningVfs::holdsFileOpen(SqliteReads::handleOf(connection())))) disconnect();
    if (lockHeld_) lock_->release();
    lockHeld_ = false;
    folderReadOnly_ = false;
}

bool ResultDatabase::mayWrite()
{
    // The look whether the file is ours changes nothing, whatever SQLite would do on its own (roll
    // back a journal it finds).
    if (lookingOnly_) return false;
    // The benchmark of an append without the lock guards nothing; a folder nobody can write
    // needs no guard either.
    if (!useShareLock_ || folderReadOnly_) return true;
    if (lockHeld_ && lock_->leaseHolds()) return true;
    writesRefused_ = true;
    return false;
}

void ResultDatabase::firstPageWritten()
{
    if (insideCommit_) insideCommit_();
}

bool ResultDatabase::reopensFile() const
{
    switch (connectionRule_) {
    case ConnectionRule::KeepOpen:
        return false;
    case ConnectionRule::ReopenEachCall:
        return true;
    case ConnectionRule::ByFileSystem:
        break;
    }
    return !onLocalDisk_;
}

DbStatus ResultDatabase::lockStillOurs()
{
    if (!lockHeld_ || lock_->stillOurs()) return DbStatus::success();
    transient_ = true;
    return DbStatus::failure(ResultDatabaseTexts::lockLost);
}

DbStatus ResultDatabase::sqlFailure(const QSqlError& error)
{
    // On a share a file that reads as damaged is read once more on a new connection: the client
    // may have shown an old length of the file (sshfs keeps it for a moment after another
    // workstation's commit); a damaged file stays so and is reported.
    const bool corruptOnShare = reopensFile() && SqliteFailure::isCorrupt(error) && !std::exchange(corruptTried_, true);
    // SQLite's lock held past sqliteLockWaitMs while ours is taken: ours is given back for a while.
    const bool busyBehindOurLock = lockHeld_ && SqliteFailure::isBusy(error);
    transient_ = SqliteFailure::isTransient(error) || corruptOnShare || busyBehindOurLock;
    return DbStatus::failure(SqliteFailure::germanReason(error));
}

DbStatus ResultDatabase::open()
{
    folderCheck_ = nullptr;
    return open(true);
}

DbStatus ResultDatabase::openAtStart() { return open(state().Datenbankpfad.isEmpty()); }

DbStatus ResultDatabase::open(bool mayCreate)
{
    // The start or a new folder: whatever was open before is forgotten, and this is the start-up's open.
    close();
    startAtFirstCall_ = false;
    if (const DbStatus s = checkName(); !s) return failed(actionOpen, s.message);
    return access<DbStatus>(actionOpen, [] { return DbStatus::success(); }, mayCreate);
}

DbStatus ResultDatabase::openFile(const QString& path, bool isNew, bool schemaInPlace)
{
    // On a share the connection is open already: it has looked whether the file is ours.
    if (openPath_ == path) setUpConnection();
    else if (const DbStatus s = openConnection(path, isNew); !s) return s;
    if (schemaInPlace) return DbStatus::success();
    bool readable = false, lockLost = false;
    const DbStatus schema = prepareSchema(readable, lockLost);
    // A file that cannot be written (read-only) still serves its lists; a file that cannot even
    // be read (locked, damaged), a new file without its tables, or one whose lock was lost before
    // its upgrade was committed, is not open.
    if (!schema && (isNew || !readable || lockLost)) {
        disconnect();
        return schema;
    }
    return DbStatus::success();
}

DbStatus ResultDatabase::openConnection(const QString& path, bool isNew)
{
    if (!QSqlDatabase::isDriverAvailable(driverName))
        return DbStatus::failure(QStringLiteral("Der SQLite-Treiber von Qt fehlt auf diesem Rechner."));
    // What a workstation that died in the middle of a commit left is put back first, with the wait shown.
    if (!isNew && !journalLookedFor_)
        if (const DbStatus s = rollBackLeftJournal(path); !s) return s;
    QSqlError error;
    // "rw" never creates a file: one that vanishes between the look and the opening stays gone.
    if (!connectTo(path, isNew ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw"), error)) return sqlFailure(error);
    setUpConnection();
    return DbStatus::success();
}

bool ResultDatabase::connectTo(const QString& path, const QString& mode, QSqlError& error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(driverName, connection_);
    db.setDatabaseName(ResultFile::sqliteUri(path, sqliteParameters(mode)));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));  // the waiting is done by execute()
    if (!db.open()) {
        error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        return false;
    }
    openPath_ = path;
    closeBeforeQtLetsGo();
    return true;
}

void ResultDatabase::setUpConnection()
{
    QSqlDatabase db = connection();
    // Several workstations share the file: the classic rollback journal, never WAL (WAL needs
    // shared memory that network folders do not give).
    run(db, QStringLiteral("PRAGMA journal_mode = DELETE"), waitUntil_);
    run(db, wholeCache, waitUntil_);
}

// Qt lets go of its connections when the application object goes, before the program's database
// object ends; SQLite closes no file while statements on it are kept, and the file would stay
// open. So the program's database closes first: Qt's own clean-up is set up by the first
// connection, and what is set up later runs earlier.
void ResultDatabase::closeBeforeQtLetsGo()
{
    static const bool registered = [] {
        qAddPostRoutine([] { resultDatabase().close(); });
        return true;
    }();
    Q_UNUSED(registered);
}

// Gives every catalogue table its key columns and companions (schema_upgrade.h).
DbStatus ResultDatabase::prepareSchema(bool& readable, bool& lockLost)
{
    QSqlDatabase db = connection();
    DbStatus lock = DbStatus::success();
    const SchemaUpgrade::Outcome upgrade = SchemaUpgrade::prepare(db, edition().tables, waitUntil_, [&] {
        lock = lockStillOurs();
        return lock.ok();
    });
    readable = upgrade.readable;
    lockLost = !lock.ok();
    if (lockLost) return lock;
    return upgrade.ok ? DbStatus::success() : sqlFailure(upgrade.error);
}

DbStatus ResultDatabase::checkCall(const QString& table, bool forWriting)
{
    if (const DbStatus s = checkTable(table, forWriting); !s) return s;
    return checkName();
}

DbStatus ResultDatabase::checkTable(const QString& table, bool forWriting) const
{
    if (!edition().isCatalogueTable(table))
        return DbStatus::failure(QStringLiteral("Die Liste %1 gibt es in diesem Programm nicht.").arg(ResultDatabaseTexts::inGermanQuotes(table)));
    if (forWriting && edition().readOnlyTables.contains(table))
        return DbStatus::failure(QStringLiteral("Die Liste %1 kann nur angesehen werden.").arg(ResultDatabaseTexts::inGermanQuotes(table)));
    return DbStatus::success();
}

QSqlDatabase ResultDatabase::connection() const { return QSqlDatabase::database(connection_, false); }

// After a commit that failed on an I/O error, on a new connection under a lock taken afresh (a
// connection whose commit failed may still show its own pages): whether the row went in after
// all (the ID it got, with its values), so that trying again stores it once. A try whose commit
// was refused wrote nothing more, and a half commit is rolled back by whoever opens the file next,
// so a row found by its ID is there once.
bool ResultDatabase::rowStored(const QString& table, qint64 id, const QVariantList& binds)
{
    QSqlQuery q(connection());
    if (!execute(q, QStringLiteral("SELECT Vorname, Name, Klasse, Punkte, Datum FROM %1 WHERE ID = ?").arg(ResultSchema::quoted(table)),
                 {id}, waitUntil_) ||
        !q.next())
        return false;
    for (int c = 0; c < 5; ++c)
        if (q.value(c).toString() != binds[c].toString()) return false;
    return true;
}

DbStatus ResultDatabase::append(const QString& table, const ResultEntry& entry, AppendWait wait)
{
    if (const DbStatus s = checkCall(table, true); !s) return failed(actionStore, s.message);
    const QString sql = QStringLiteral("INSERT INTO %1 (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(ResultSchema::quoted(table));
    // NOT NULL columns: a text that was never set is stored as empty text.
    auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    const QVariantList binds{text(entry.vorname), text(entry.name), text(entry.klasse), entry.punkte, datumText(entry.startzeit),
                             PrefixMatch::key(entry.vorname), PrefixMatch::key(entry.name), PrefixMatch::key(entry.klasse)};
    qint64 unsure = 0;  // the row of a try whose commit failed on an I/O error
    return access<DbStatus>(actionStore, [&]() -> DbStatus {
        QSqlDatabase db = connection();
        if (unsure && rowStored(table, unsure, binds)) return DbStatus::success();
        WriteTransaction tx(db, waitUntil_);
        if (!tx.begun()) return sqlFailure(tx.error());
        qint64 id = 0;
        {
            QSqlQuery q(db);
            if (!execute(q, sql, binds, waitUntil_)) return sqlFailure(q.lastError());
            id = q.lastInsertId().toLongLong();
        }
        if (insideAppend_) insideAppend_();
        if (const DbStatus s = lockStillOurs(); !s) return s;
        if (!tx.commit()) {
            unsure = id;
            return sqlFailure(tx.error());
        }
        // The folder may have gone while the row was written: then it was written nowhere.
        if (!QFileInfo::exists(openPath_)) {
            disconnect();
            return DbStatus::failure(QStringLiteral("Die Datenbankdatei ist während des Speicherns verschwunden."));
        }
        return DbStatus::success();
    }, false, wait);
}

DbResult<int> ResultDatabase::countPlayerRows(const QString& table, const QString& vorname, const QString& name,
                                              const QString& dayKey)
{
    ResultQuery q;
    q.table = table;
    q.filter = ResultFilter::player(vorname, name);
    q.filter.dayKey = dayKey;
    return count(q);
}

template <typename Value, typename Body>
DbResult<Value> ResultDatabase::readQuery(const ResultQuery& query, Body body)
{
    if (const DbStatus s = checkCall(query.table, false); !s) return failed(actionRead, s.message);
    return access<DbResult<Value>>(actionRead, [&]() -> DbResult<Value> {
        DbResult<Value> result;
        const DbStatus keys = readWithKeys(query.table, [&] {
            const DbResult<ResultQuery> q = withClassKey(query);
            result = q ? body(q.value) : DbResult<Value>(DbStatus(q));
        });
        return keys ? result : DbResult<Value>(keys);
    }, false, AppendWait::Usual, TurnWait::AsAFinishedGame);
}

DbResult<int> ResultDatabase::count(const ResultQuery& query)
{
    return readQuery<int>(query, [&](const ResultQuery& q) { return readCount(ResultSql::count(q)); });
}

DbResult<ResultQuery> ResultDatabase::withClassKey(const ResultQuery& query)
{
    ResultQuery q = query;
    if (q.filter.klasse.isEmpty() || q.filter.klasseKey) return q;
    const SqlStatement bounds = ResultSql::classKeyBounds(q);
    if (readObserver_) readObserver_(bounds.text, bounds.binds);
    QVariant lowest, highest;
    QSqlError error;
    if (!read(bounds.text, bounds.binds, [&](sqlite3_stmt* s) {
            lowest = SqliteReads::value(s, 0);
            highest = SqliteReads::value(s, 1);
        }, error))
        return sqlFailure(error);
    if (!lowest.isNull() && lowest == highest) q.filter.klasseKey = lowest.toString();
    return q;
}

DbResult<int> ResultDatabase::readCount(const SqlStatement& sql)
{
    if (readObserver_) readObserver_(sql.text, sql.binds);
    int n = 0;
    QSqlError error;
    if (!read(sql.text, sql.binds, [&](sqlite3_stmt* s) { n = SqliteReads::value(s, 0).toInt(); }, error)) return sqlFailure(error);
    return n;
}

bool ResultDatabase::read(const QString& sql, const QVariantList& binds, const std::function<void(sqlite3_stmt*)>& row, QSqlError& error)
{
    return statements_.run(connection(), sql, binds, waitUntil_, row, error);
}

bool ResultDatabase::readRows(const QString& sql, const QVariantList& binds, int keyColumns, ResultPage& page, QSqlError& error)
{
    if (readObserver_) readObserver_(sql, binds);
    ResultList& rows = page.rows;
    rows.reserve(statements_.rowsLastTime(sql));
    return read(sql, binds, [&](sqlite3_stmt* s) {
        // Grow by doubling: QList's own growth made a 100,000-row list three times slower.
        if (rows.size() == rows.capacity()) rows.reserve(std::max<qsizetype>(64, rows.capacity() * 2));
        ListRow& row = rows.emplaceBack();
        for (int c = 0; c < resultColumnCount; ++c) row.cells[c] = SqliteReads::value(s, c);  // NULL: a null value
        if (keyColumns == 0) return;
        page.lastKey.resize(keyColumns);  // only the first and the last row's keys are kept
        for (int c = 0; c < keyColumns; ++c) page.lastKey[c] = SqliteReads::value(s, resultColumnCount + c);
        if (rows.size() == 1) page.firstKey = page.lastKey;
    }, error);
}

DbResult<ResultList> ResultDatabase::list(const ResultQuery& query)
{
    return readQuery<ResultList>(query, [&](const ResultQuery& q) -> DbResult<ResultList> {
        const SqlStatement sql = ResultSql::list(q);
        ResultPage page;
        QSqlError error;
        if (!readRows(sql.text, sql.binds, 0, page, error)) return sqlFailure(error);
        return std::move(page.rows);
    });
}

DbResult<ResultPage> ResultDatabase::page(const ResultQuery& query, int* total)
{
    DbResult<ResultPage> result = readQuery<ResultPage>(query, [&](const ResultQuery& q) -> DbResult<ResultPage> {
        const SqlStatement sql = ResultSql::page(q);
        ResultPage page;
        QSqlError error;
        const bool farStep = q.offset > farStepRows;
        QSqlDatabase db = connection();
        if (farStep) run(db, smallCache, waitUntil_);
        const bool ok = readRows(sql.text, sql.binds, ResultSql::keyColumnCount(q), page, error);
        if (farStep) run(db, wholeCache, waitUntil_);
        if (!ok) return sqlFailure(error);
        if (!total) return page;
        *total = int(page.rows.size());
        if (!query.limit || *total < *query.limit) return page;
        // A full page: the whole list's number, counted in the same transaction as the page.
        const DbResult<int> all = readCount(ResultSql::count(q));
        if (!all) return DbStatus(all);
        *total = std::max(*total, all.value);
        return page;
    });
    if (result && query.fromEnd) {  // read from the end backwards: turn round into the list's order
        std::reverse(result.value.rows.begin(), result.value.rows.end());
        std::swap(result.value.firstKey, result.value.lastKey);
    }
    return result;
}

DbResult<bool> ResultDatabase::deleteRow(const QString& table, qint64 id)
{
    if (const DbStatus s = checkCall(table, true); !s) return failed(actionDelete, s.message);
    bool deletedBefore = false;  // by a try whose commit failed on an I/O error
    return access<DbResult<bool>>(actionDelete, [&]() -> DbResult<bool> {
        QSqlDatabase db = connection();
        WriteTransaction tx(db, waitUntil_);
        if (!tx.begun()) return sqlFailure(tx.error());
        QSqlQuery q(db);
        if (!execute(q, QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(ResultSchema::quoted(table)), {id}, waitUntil_))
            return sqlFailure(q.lastError());
        const bool deleted = deletedBefore || q.numRowsAffected() > 0;
        q.finish();
        if (const DbStatus s = lockStillOurs(); !s) return s;
        if (!tx.commit()) {
            deletedBefore = deleted;
            return sqlFailure(tx.error());
        }
        return deleted;
    });
}

DbStatus ResultDatabase::deleteAllRows(const QString& table)
{
    if (const DbStatus s = checkCall(table, true); !s) return failed(actionDelete, s.message);
    return access<DbStatus>(actionDelete, [&]() -> DbStatus {
        QSqlDatabase db = connection();
        WriteTransaction tx(db, waitUntil_);
        if (!tx.begun()) return sqlFailure(tx.error());
        QSqlError error;
        // The tables beside it first: the deletion's triggers then find no group to change.
        const QStringList statements = ResultSchema::clearCompanions(table) << QStringLiteral("DELETE FROM %1").arg(ResultSchema::quoted(table));
        for (const QString& sql : statements)
            if (!run(db, sql, waitUntil_, {}, &error)) return sqlFailure(error);
        if (const DbStatus s = lockStillOurs(); !s) return s;
        if (!tx.commit()) return sqlFailure(tx.error());
        return DbStatus::success();
    });
}

// ---- Rows without keys -------------------------------------------------------------------------
// A row that another tool wrote (or renamed) while the program runs has no keys, and no list or
// count by name would find it. Every read looks for such rows first, in the same transaction (the
// index on them makes the look cost nothing while there are none), and gives them their keys.
DbStatus ResultDatabase::readWithKeys(const QString& table, const std::function<void()>& body)
{
    QSqlDatabase db = connection();
    const QString look = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(ResultSchema::quoted(table), ResultSchema::missingKeyCondition());
    QSqlError error;
    bool someWithout = false;
    const auto noRow = [](sqlite3_stmt*) {};
    if (read(QStringLiteral("BEGIN"), {}, noRow, error)) {
        read(look, {}, [&](sqlite3_stmt* s) { someWithout = SqliteReads::value(s, 0).toBool(); }, error);
        if (!someWithout) {
            body();
            read(QStringLiteral("COMMIT"), {}, noRow, error);
            return DbStatus::success();
        }
        read(QStringLiteral("ROLLBACK"), {}, noRow, error);
    }
    // A file that cannot be written (or is held too long) is read as it is; so is one whose fill
    // failed, which is rolled back whole.
    std::optional<WriteTransaction> tx(std::in_place, db, waitUntil_);
    if (tx->begun() && !KeyFill::fill(db, table, waitUntil_, error)) tx.reset();
    body();
    if (!tx || !tx->begun()) return DbStatus::success();
    // The keys reach the file only under our own entry; else they are rolled back and the read is made anew.
    if (const DbStatus s = lockStillOurs(); !s) return s;
    tx->commit();
    return DbStatus::success();
}

ResultDatabase& resultDatabase()
{
    static ResultDatabase db;
    return db;
}
