#pragma once
// The result database: the edition's SQLite file ("alle.mdb" / "vsalle.mdb") at Datenbankpfad.
// Every list, count, entry and deletion of the program goes through here; screens write no SQL.
//
// The file is created only by open(), which the program calls when the teacher sets or confirms
// the folder, and by openAtStart() in the working folder: then a missing (or empty) file in an
// existing folder becomes a new file with every catalogue table. A folder named in pfad.txt may
// be a share that is not connected (its bare mount point): there the start makes nothing. Every other call opens an existing file only, checks the table
// against the edition's catalogue, and answers with success or a German message that the screen
// shows. A call that fails has stored nothing. A file that vanishes while the program runs, or a
// folder that is no longer the one opened (the bare mount point of a share that went away), is
// reported and nothing is stored there.
//
// A list view of a screen, for example the player's rows in date order:
//     const auto rows = resultDatabase().list({state().Liste, ResultFilter::player(vorname, name),
//                                              Grouping::None, {}, ListOrder::Datum});
//     if (!rows) show rows.message; else grid model.setRows(rows.value)  (rows.value.size(): the row count)
// and a count: resultDatabase().countPlayerRows(edition().greenList, vorname, name, dayKey(Clock::today())).
//
// Sharing between workstations: every call holds the program's own lock on the share for its
// whole access to the file (share_lock.h), because SQLite's byte-range locks do not reach the
// other workstations through every network mount; SQLite's own locking stays as well. Besides:
// rollback journal (never WAL), a busy timeout (a call waits for another workstation's lock or
// transaction, trying again every few milliseconds, and tries again after a passing I/O error
// of the share), each append one short IMMEDIATE transaction, and no read statement is left
// open between calls. On a share (file_system_kind.h) the connection is opened after the lock is
// taken and closed, everything written and synced, before it is released (close-to-open): a
// share client revalidates what it cached of the file when it is opened again. On a local disk
// the connection stays open between calls.
#include "results/store/db_status.h"
#include "results/store/result_query.h"
#include "results/store/result_row.h"
#include "results/store/result_sql.h"
#include "results/store/sqlite_reads.h"

#include "results/store/reopening_vfs.h"
#include "results/store/result_file.h"
#include "results/store/result_file_owner.h"
#include "results/store/wait_clock.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QSqlError;
class ShareLock;

// One page of a list: its rows, and the values of the list's order of its first and last row
// (the keys that the pages before and after it end before or start after).
struct ResultPage {
    ResultList rows;
    QVariantList firstKey, lastKey;
};

class ResultDatabase : private ReopeningVfs::WriteGuard {
public:
    ResultDatabase();
    ~ResultDatabase() override;
    ResultDatabase(const ResultDatabase&) = delete;
    ResultDatabase& operator=(const ResultDatabase&) = delete;

    // The running edition's file: state().Datenbankpfad followed by edition().databaseFile.
    static QString filePath();
    // Datenbankpfad + file name: empty = the working folder; "\" and "/" both accepted; a missing
    // separator at the end added; a relative folder taken from the working folder.
    static QString filePath(const QString& datenbankpfad, const QString& fileName);

    // The teacher's choice or confirmation of the folder: opens the file now, creating it when its
    // folder exists and it does not (or is empty). Every call below opens the file by itself but
    // never creates one. Refuses without writing to it a missing folder, a folder name the system
    // cannot take, a file that is no plain file (a FIFO, a device, a link to nothing), a file that
    // is not SQLite and another program's SQLite file.
    DbStatus open();
    // The program's start: as open(), but a missing or empty file is made only in the working
    // folder (an empty Datenbankpfad); in a named folder it is refused with a German message.
    DbStatus openAtStart();
    // Closes the file and forgets it: the next open() starts anew.
    void close();
    // Where the file lies is not known (the settings file that names its folder is there but cannot
    // be read): every call first asks `check`, and fails with its reason until the check finds the
    // folder; open() (the teacher sets or confirms a folder) ends it. Nothing is made or stored
    // meanwhile.
    void setFolderCheck(std::function<DbStatus()> check) { folderCheck_ = std::move(check); }

    // How long an append waits for the other workstations.
    enum class AppendWait {
        Usual,         // the busy timeout, as every call
        UntilStored,   // a finished game: past the stale limit of a dead workstation's lock, up to
                       // finishedGameWaitMs, with "Bitte warten …" shown while it waits
    };
    static constexpr int finishedGameWaitMs = 60000;
    // Appends one result row (Datum as "dd.MM.yy HH:mm:ss") in one short transaction.
    DbStatus append(const QString& table, const ResultEntry& entry, AppendWait wait = AppendWait::Usual);

    // The player's rows: Vorname and Name begin with the typed texts (case-free, literal; an
    // empty text matches all); with a day key only the rows of that day. The league count of
    // the start screen and the evaluation screen.
    DbResult<int> countPlayerRows(const QString& table, const QString& vorname, const QString& name,
                                  const QString& dayKey = {});
    // The number of rows a list would show (for a grouped query: the number of players).
    DbResult<int> count(const ResultQuery& query);
    // The rows of a list, in the query's order; value.size() is the exact row count.
    DbResult<ResultList> list(const ResultQuery& query);
    // A page of a list (query.limit rows after query.after, before query.before, or from the end),
    // its rows in the list's order, with the keys of its first and last row. With `total`, also
    // the whole list's number of rows, read with the page (counted only when the page is full).
    DbResult<ResultPage> page(const ResultQuery& query, int* total = nullptr);

    // The teacher's deletions: one row by its ID (false value: no such row), or every row.
    DbResult<bool> deleteRow(const QString& table, qint64 id);
    DbStatus deleteAllRows(const QString& table);

    // How long a call waits for other workstations' locks and transactions before it gives up
    // (10 s); a lock whose holder stopped renewing it is waited out to its stale limit, and a list
    // or a count waits for its turn on the share's lock as long as a finished game.
    void setBusyTimeoutMs(int ms);
    // How long a holder of the lock on the share waits for SQLite's own lock on the file before it
    // gives the entry on the share back and waits for its turn again: a process that holds
    // SQLite's lock without our entry (a frozen workstation whose entry was broken, another tool)
    // must not keep the whole class waiting behind this one.
    static constexpr int sqliteLockWaitMs = 2000;
    // The Qt connection name (tests and tools that inspect the open file).
    QString connectionName() const { return connection_; }
    // Tests: runs inside every append's transaction, after the row was written and before the commit.
    void setInsideAppendHook(std::function<void()> hook) { insideAppend_ = std::move(hook); }
    // Tests: runs in the middle of a commit on a share, when its journal is on the disk and the
    // first page of the file is written (a workstation that freezes there).
    void setInsideCommitHook(std::function<void()> hook) { insideCommit_ = std::move(hook); }
    // Tests: the next call opens the file as open() does, creating it (a program world whose
    // start-up open comes with its first call, after the test has set Datenbankpfad).
    void startAtFirstCall() { startAtFirstCall_ = true; }
    // Tests: the clock the waits go by (a test clock moves on when the database pauses).
    void setWaitClock(WaitClock& clock) { clock_ = &clock; }
    // Tests: SQLite's VFS by name; "unix-none" is a workstation whose byte-range locks no other
    // one sees, as through a FUSE mount of a share.
    void setSqliteVfs(const QString& vfs) { vfs_ = vfs; }
    // Whether the file is closed between calls: by the file system of the file's folder (kept
    // open on a local disk; on a share closed after each transaction and opened anew by the
    // next, the connection kept), or always one or the other (tests, benchmarks).
    enum class ConnectionRule { ByFileSystem, ReopenEachCall, KeepOpen };
    void setConnectionRule(ConnectionRule rule) { connectionRule_ = rule; }
    // The lock on the share (its timing for tests); `used` false only for the benchmark that
    // measures the append without it.
    ShareLock& shareLock() { return *lock_; }
    void setShareLockUsed(bool used) { useShareLock_ = used; }
    // Benchmarks: sees the SQL of every list and count read (text and bound values).
    void setReadObserver(std::function<void(const QString&, const QVariantList&)> observer) { readObserver_ = std::move(observer); }

private:
    // How long a call waits for its turn on the share's lock: its busy timeout, or as long as a
    // finished game (a list read, which the person waits for, takes its turn like a store).
    enum class TurnWait { CallWait, AsAFinishedGame };
    template <typename Result, typename Body>
    Result access(const QString& action, Body body, bool mayCreate = false, AppendWait wait = AppendWait::Usual,
                  TurnWait turnWait = TurnWait::CallWait);
    DbStatus beginAccess(bool mayCreate);  // the share lock taken, the file open
    void endAccess();
    // Whether a change of the file and its journal may reach it now (asked by the reopening VFS):
    // only while our lease on the share's lock holds.
    bool mayWrite() override;
    // A journal a dead workstation left, put back with the wait shown (only while our entry is ours).
    DbStatus rollBackLeftJournal(const QString& path);
    void firstPageWritten() override;
    DbStatus open(bool mayCreate);
    DbStatus ensureOpen(bool mayCreate);
    // A table of the catalogue and a file name the system can take, looked at before the call
    // waits for the lock on the share: a name that can never be used is told at once.
    DbStatus checkCall(const QString& table, bool forWriting);
    DbStatus checkName();
    DbStatus refusal(const QString& path, const ResultFile::Info& info, bool mayCreate, bool& isNew) const;
    DbStatus openFile(const QString& path, bool isNew, bool schemaInPlace);
    DbStatus openConnection(const QString& path, bool isNew);  // the connection alone, without the schema's checks
    bool connectTo(const QString& path, const QString& mode, QSqlError& error);  // the opening alone
    void setUpConnection();  // the rollback journal and the cache
    // `schemaInPlace`: the same look found the schema's upgrade with nothing to do (schema_upgrade.h).
    DbStatus checkOwner(const QString& path, bool& schemaInPlace);
    // On a share, the look into the file's tables made by the connection that stays, nothing
    // written meanwhile; nothing where that look cannot be made (the connection then closed again).
    std::optional<QList<ResultFileOwner::FileTable>> ownerLookOnTheConnection(const QString& path, QSqlError& error, bool& schemaInPlace);
    DbStatus prepareSchema(bool& readable, bool& lockLost);
    DbStatus checkTable(const QString& table, bool forWriting) const;
    DbStatus lockStillOurs();
    bool reopensFile() const;  // the file closed after each transaction (on a share)
    static void closeBeforeQtLetsGo();
    DbStatus sqlFailure(const QSqlError& error);  // the German reason; notes whether another try may help
    bool rowStored(const QString& table, qint64 id, const QVariantList& binds);
    QString sqliteParameters(const QString& mode) const;
    void disconnect();  // closes the connection, keeps what this run opened
    QSqlDatabase connection() const;
    // Runs `read` after giving the rows of `table` that lack their keys their keys, in one
    // transaction with the look for such rows, so that the read sees every row.
    // Fails (nothing written) when our entry was lost before the keys were committed.
    DbStatus readWithKeys(const QString& table, const std::function<void()>& body);
    // A read statement through the kept prepared statements (sqlite_reads.h).
    bool read(const QString& sql, const QVariantList& binds, const std::function<void(sqlite3_stmt*)>& row, QSqlError& error);
    bool readRows(const QString& sql, const QVariantList& binds, int keyColumns, ResultPage& page, QSqlError& error);
    DbResult<int> readCount(const SqlStatement& sql);
    // The query with its class text made the one class key it begins, where it begins only one.
    DbResult<ResultQuery> withClassKey(const ResultQuery& query);
    // A read of a list's query: the call's checks, the file's whole access, the rows without keys
    // given theirs, and `body(query)` on the query with its class key, all in one transaction.
    template <typename Value, typename Body>
    DbResult<Value> readQuery(const ResultQuery& query, Body body);

    QString connection_;
    QString openPath_;             // the file the connection has open
    ResultFile::Info openFile_;    // and its identity, to notice a file put in its place
    QString usableName_;           // the file name found usable last (looked at again when it changes)
    QString runPath_;              // the file this run opened last, and its folder
    ResultFile::Folder runFolder_;
    int busyTimeoutMs_ = 10000;
    WaitClock* clock_ = &WaitClock::real();
    WaitBudget callWait_;   // the end of the current call's wait for other workstations
    WaitBudget turnWait_;   // the end of its wait for its turn on the share's lock
    WaitBudget waitUntil_;  // the end of the current step's wait: the lock on the share, then SQLite's
    bool startAtFirstCall_ = false;
    bool transient_ = false;  // the current try failed in a way that another try may not
    bool corruptTried_ = false;  // the current call read the file as damaged once already
    QString vfs_;
    bool useShareLock_ = true;
    bool lockHeld_ = false;
    bool journalLookedFor_ = false;  // the current try has looked for a left journal
    bool lookingOnly_ = false;  // the file is not yet known to be ours: no change of it may reach it
    bool folderReadOnly_ = false;  // no lock could be made: nobody can write the file either
    std::atomic<bool> writesRefused_{false};  // a change of the file was refused in the current try
    ConnectionRule connectionRule_ = ConnectionRule::ByFileSystem;
    bool onLocalDisk_ = true;  // the opened file's folder is on a local disk
    std::unique_ptr<ShareLock> lock_;
    SqliteStatements statements_;  // of the open connection
    std::function<void()> insideAppend_;
    std::function<void()> insideCommit_;
    std::function<DbStatus()> folderCheck_;
    std::function<void(const QString&, const QVariantList&)> readObserver_;
};

// The program's one result database (like state() and edition()).
ResultDatabase& resultDatabase();
