#include "results/rules/result_database.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "results/rules/prefix_match.h"
#include "results/rules/result_schema.h"
#include "results/rules/result_sql.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>

namespace {
const QString driverName = QStringLiteral("QSQLITE");

QString quotedText(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// The engine's failure as a German reason. SQLite result codes (primary part).
QString germanReason(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xFF;
    const QString engine = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!numeric) return QStringLiteral("Datenbankfehler (%1).").arg(engine);
    switch (code) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return QStringLiteral("Die Datenbank ist gerade von einem anderen Rechner belegt. Bitte versuche es gleich noch einmal.");
    case 8:   // SQLITE_READONLY
        return QStringLiteral("Die Datenbank ist schreibgeschützt (keine Schreibrechte für die Datei oder ihren Ordner).");
    case 13:  // SQLITE_FULL
        return QStringLiteral("Auf dem Laufwerk der Datenbank ist kein Platz mehr frei.");
    case 14:  // SQLITE_CANTOPEN
        return QStringLiteral("Die Datenbankdatei oder ihr Ordner ist nicht erreichbar.");
    case 10:  // SQLITE_IOERR
        return QStringLiteral("Beim Lesen oder Schreiben der Datenbankdatei ist ein Fehler aufgetreten.");
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return QStringLiteral("Die Datenbankdatei ist beschädigt.");
    case 3:   // SQLITE_PERM
    case 23:  // SQLITE_AUTH
        return QStringLiteral("Es fehlen die Zugriffsrechte für die Datenbankdatei.");
    default: break;
    }
    if (engine.contains(QLatin1String("no such table")))
        return QStringLiteral("Eine Liste fehlt in der Datenbankdatei (%1).").arg(engine);
    return QStringLiteral("Datenbankfehler (%1).").arg(engine);
}

DbStatus failed(const QString& action, const QString& reason) { return DbStatus::failure(action + QStringLiteral(" ") + reason); }

const QString actionStore = QStringLiteral("Das Ergebnis wurde nicht gespeichert:");
const QString actionRead = QStringLiteral("Die Ergebnisse können nicht gelesen werden:");
const QString actionDelete = QStringLiteral("Es wurde nichts gelöscht:");
const QString actionOpen = QStringLiteral("Die Ergebnisdatenbank kann nicht geöffnet werden:");

bool isSqliteHeader(const QByteArray& head) { return head == QByteArray("SQLite format 3\0", 16); }

bool isBusy(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == 5 || code == 6;  // SQLITE_BUSY, SQLITE_LOCKED
}

// Prepares a statement on `q`, binds its values in order and runs it. While another
// workstation holds the file, it tries again every few milliseconds until `waitUntil`: short
// random pauses give every waiting workstation a fair chance (SQLite's own busy handler backs
// off to 100 ms and lets a long waiter starve behind newcomers).
bool execute(QSqlQuery& q, const QString& sql, const QVariantList& binds, const QDeadlineTimer& waitUntil)
{
    auto mayTryAgain = [&] {
        if (!isBusy(q.lastError()) || waitUntil.hasExpired()) return false;
        q.finish();
        QThread::msleep(1 + QRandomGenerator::global()->bounded(8));
        return true;
    };
    q.setForwardOnly(true);
    while (!q.prepare(sql))  // preparing reads the schema, which a committing workstation holds
        if (!mayTryAgain()) return false;
    for (const QVariant& b : binds) q.addBindValue(b);
    while (!q.exec())
        if (!mayTryAgain()) return false;
    return true;
}

// Runs a statement to its end and lets go of it at once, so no lock outlives the call.
bool run(QSqlDatabase& db, const QString& sql, const QDeadlineTimer& waitUntil, const QVariantList& binds = {},
         QSqlError* error = nullptr)
{
    QSqlQuery q(db);
    const bool ok = execute(q, sql, binds, waitUntil);
    if (!ok && error) *error = q.lastError();
    return ok;
}

// A transaction that takes the write lock at its start, so two workstations never meet
// halfway; rolled back unless committed.
class WriteTransaction {
public:
    WriteTransaction(QSqlDatabase& db, const QDeadlineTimer& waitUntil) : db_(db), waitUntil_(waitUntil)
    {
        begun_ = run(db_, QStringLiteral("BEGIN IMMEDIATE"), waitUntil_, {}, &error_);
    }
    ~WriteTransaction()
    {
        if (begun_) run(db_, QStringLiteral("ROLLBACK"), waitUntil_);
    }
    bool begun() const { return begun_; }
    bool commit()
    {
        if (!run(db_, QStringLiteral("COMMIT"), waitUntil_, {}, &error_)) return false;
        begun_ = false;
        return true;
    }
    QSqlError& error() { return error_; }

private:
    QSqlDatabase& db_;
    QDeadlineTimer waitUntil_;
    bool begun_ = false;
    QSqlError error_;
};
}

ResultDatabase::ResultDatabase()
{
    static QAtomicInt counter;
    connection_ = QStringLiteral("ergebnisse-%1").arg(counter.fetchAndAddRelaxed(1));
    // Touch Qt's list of connections now, so that it is made before the program's one database
    // object and outlives it: the destructor at program end still finds it.
    QSqlDatabase::contains(connection_);
}

ResultDatabase::~ResultDatabase() { close(); }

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

void ResultDatabase::close()
{
    if (!QSqlDatabase::contains(connection_)) return;
    {
        QSqlDatabase db = connection();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    openPath_.clear();
}

void ResultDatabase::setBusyTimeoutMs(int ms) { busyTimeoutMs_ = ms; }

DbStatus ResultDatabase::open()
{
    waitUntil_ = QDeadlineTimer(busyTimeoutMs_);
    const DbStatus s = ensureOpen();
    return s ? s : failed(actionOpen, s.message);
}

DbStatus ResultDatabase::ensureOpen()
{
    const QString path = filePath();
    if (!openPath_.isEmpty()) {
        // Still the same file in place: go on. A changed Datenbankpfad, or a file that vanished
        // (on Linux an open file lives on after deletion), means opening anew.
        if (openPath_ == path && QFileInfo::exists(path)) return DbStatus::success();
        close();
    }
    return openFile(path);
}

DbStatus ResultDatabase::openFile(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return DbStatus::failure(QStringLiteral("Den Ordner %1 gibt es nicht. Bitte den Datenbankordner in den Einstellungen prüfen.")
                                     .arg(quotedText(QDir::toNativeSeparators(folder))));
    bool isNew = !info.exists();
    if (!isNew) {
        if (info.isDir())
            return DbStatus::failure(QStringLiteral("%1 ist ein Ordner und keine Datenbankdatei.").arg(quotedText(path)));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return DbStatus::failure(QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(quotedText(path)));
        const QByteArray head = file.read(16);
        // An empty file holds nothing to lose: it becomes a new database.
        if (head.isEmpty()) isNew = true;
        else if (!isSqliteHeader(head))
            return DbStatus::failure(
                QStringLiteral("Die Datei %1 ist keine Ergebnisdatenbank dieses Programms (keine SQLite-Datei). Sie bleibt unverändert.")
                    .arg(quotedText(path)));
    }
    if (!QSqlDatabase::isDriverAvailable(driverName))
        return DbStatus::failure(QStringLiteral("Der SQLite-Treiber von Qt fehlt auf diesem Rechner."));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName, connection_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));  // the waiting is done by execute()
        if (!db.open()) {
            const QString reason = germanReason(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection_);
            return DbStatus::failure(reason);
        }
        // Several workstations share the file: the classic rollback journal, never WAL (WAL needs
        // shared memory that network folders do not give).
        run(db, QStringLiteral("PRAGMA journal_mode = DELETE"), waitUntil_);
        // Room for the pages of a school's file (100,000 rows take about 20 MB): lists that look
        // rows up across the table read them from memory while no workstation has written.
        run(db, QStringLiteral("PRAGMA cache_size = -32000"), waitUntil_);
    }
    openPath_ = path;
    bool readable = false;
    const DbStatus schema = prepareSchema(readable);
    // A file that cannot be written (read-only) still serves its lists; a file that cannot even
    // be read (locked, damaged), or a new file without its tables, is not open.
    if (!schema && (isNew || !readable)) {
        close();
        return schema;
    }
    return DbStatus::success();
}

// Gives every catalogue table its key columns and companions (result_schema.h), and fills the
// keys that a row added or renamed by another tool lacks. Writes nothing when all is in place.
DbStatus ResultDatabase::prepareSchema(bool& readable)
{
    QSqlDatabase db = connection();
    const QStringList tables = edition().tables;

    auto schemaObjects = [&](QSqlError* error) {
        QSet<QString> names;
        QSqlQuery q(db);
        if (!execute(q, QStringLiteral("SELECT name FROM sqlite_master"), {}, waitUntil_)) {
            if (error) *error = q.lastError();
            return std::optional<QSet<QString>>();
        }
        while (q.next()) names.insert(q.value(0).toString());
        return std::optional<QSet<QString>>(names);
    };
    auto hasKeyColumns = [&](const QString& table) {
        QSqlQuery q(db);
        execute(q, QStringLiteral("PRAGMA table_info(%1)").arg(ResultSchema::quoted(table)), {}, waitUntil_);
        while (q.next())
            if (q.value(1).toString() == QLatin1String(ResultSchema::vornameKey)) return true;
        return false;
    };
    auto rowsWithoutKeys = [&](const QString& table) {
        QList<QVariantList> rows;
        QSqlQuery q(db);
        execute(q, QStringLiteral("SELECT ID, Vorname, Name, Klasse FROM %1 WHERE VornameKey IS NULL").arg(ResultSchema::quoted(table)),
                {}, waitUntil_);
        while (q.next()) rows.append({q.value(0), q.value(1), q.value(2), q.value(3)});
        return rows;
    };
    auto companionMissing = [](const QSet<QString>& names, const QString& table) {
        for (const ResultSchema::SchemaObject& o : ResultSchema::companions(table))
            if (!names.contains(o.name)) return true;
        return false;
    };
    auto needsWork = [&](const QSet<QString>& names) {
        for (const QString& t : tables)
            if (!names.contains(t) || !hasKeyColumns(t) || companionMissing(names, t) || !rowsWithoutKeys(t).isEmpty()) return true;
        return false;
    };

    QSqlError error;
    const auto before = schemaObjects(&error);
    if (!before) return DbStatus::failure(germanReason(error));
    readable = true;
    if (!needsWork(*before)) return DbStatus::success();

    WriteTransaction tx(db, waitUntil_);
    if (!tx.begun()) return DbStatus::failure(germanReason(tx.error()));
    const auto names = schemaObjects(&error);  // again: another workstation may have been first
    if (!names) return DbStatus::failure(germanReason(error));
    for (const QString& t : tables) {
        const QString quoted = ResultSchema::quoted(t);
        QStringList statements;
        if (!names->contains(t)) statements << ResultSchema::createTable(t);
        else if (!hasKeyColumns(t))
            for (const char* column : {ResultSchema::vornameKey, ResultSchema::nameKey, ResultSchema::klasseKey})
                statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(quoted, QLatin1String(column));
        if (companionMissing(*names, t)) {
            // A missing trigger may have let the per-player table fall behind: build it anew.
            for (const ResultSchema::SchemaObject& o : ResultSchema::companions(t)) statements << o.sql;
            statements << ResultSchema::rebuildSummary(t);
        }
        for (const QString& sql : statements)
            if (!run(db, sql, waitUntil_, {}, &error)) return DbStatus::failure(germanReason(error));
        const QString fill = QStringLiteral("UPDATE %1 SET VornameKey = ?, NameKey = ?, KlasseKey = ? WHERE ID = ?").arg(quoted);
        for (const QVariantList& row : rowsWithoutKeys(t)) {
            const QVariantList binds{PrefixMatch::key(row[1].toString()), PrefixMatch::key(row[2].toString()),
                                     PrefixMatch::key(row[3].toString()), row[0]};
            if (!run(db, fill, waitUntil_, binds, &error)) return DbStatus::failure(germanReason(error));
        }
    }
    if (!tx.commit()) return DbStatus::failure(germanReason(tx.error()));
    return DbStatus::success();
}

DbStatus ResultDatabase::checkTable(const QString& table, bool forWriting) const
{
    if (!edition().isCatalogueTable(table))
        return DbStatus::failure(QStringLiteral("Die Liste %1 gibt es in diesem Programm nicht.").arg(quotedText(table)));
    if (forWriting && edition().readOnlyTables.contains(table))
        return DbStatus::failure(QStringLiteral("Die Liste %1 kann nur angesehen werden.").arg(quotedText(table)));
    return DbStatus::success();
}

DbStatus ResultDatabase::ready(const QString& table, bool forWriting)
{
    if (const DbStatus s = checkTable(table, forWriting); !s) return s;
    waitUntil_ = QDeadlineTimer(busyTimeoutMs_);  // one wait for the whole call
    return ensureOpen();
}

QSqlDatabase ResultDatabase::connection() const { return QSqlDatabase::database(connection_, false); }

DbStatus ResultDatabase::append(const QString& table, const ResultEntry& entry)
{
    if (const DbStatus s = ready(table, true); !s) return failed(actionStore, s.message);
    QSqlDatabase db = connection();
    WriteTransaction tx(db, waitUntil_);
    if (!tx.begun()) return failed(actionStore, germanReason(tx.error()));
    const QString sql = QStringLiteral("INSERT INTO %1 (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(ResultSchema::quoted(table));
    // NOT NULL columns: a text that was never set is stored as empty text.
    auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    const QVariantList binds{text(entry.vorname), text(entry.name), text(entry.klasse), entry.punkte, datumText(entry.startzeit),
                             PrefixMatch::key(entry.vorname), PrefixMatch::key(entry.name), PrefixMatch::key(entry.klasse)};
    QSqlError error;
    if (!run(db, sql, waitUntil_, binds, &error)) return failed(actionStore, germanReason(error));
    if (insideAppend_) insideAppend_();
    if (!tx.commit()) return failed(actionStore, germanReason(tx.error()));
    // The folder may have gone while the row was written: then it was written nowhere.
    if (!QFileInfo::exists(openPath_)) {
        close();
        return failed(actionStore, QStringLiteral("Die Datenbankdatei ist während des Speicherns verschwunden."));
    }
    return DbStatus::success();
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

DbResult<int> ResultDatabase::count(const ResultQuery& query)
{
    if (const DbStatus s = ready(query.table, false); !s) return failed(actionRead, s.message);
    const SqlStatement sql = ResultSql::count(query);
    DbResult<int> result;
    readWithKeys(query.table, [&] { result = readCount(sql); });
    return result;
}

DbResult<int> ResultDatabase::readCount(const SqlStatement& sql)
{
    if (readObserver_) readObserver_(sql.text, sql.binds);
    QSqlQuery q(connection());
    if (!execute(q, sql.text, sql.binds, waitUntil_) || !q.next()) return failed(actionRead, germanReason(q.lastError()));
    return q.value(0).toInt();
}

bool ResultDatabase::readRows(const QString& sql, const QVariantList& binds, int keyColumns, ResultPage& page, QSqlError& error)
{
    if (readObserver_) readObserver_(sql, binds);
    QSqlQuery q(connection());
    if (!execute(q, sql, binds, waitUntil_)) {
        error = q.lastError();
        return false;
    }
    ResultList& rows = page.rows;
    while (q.next()) {
        // Grow by doubling: QList's own growth made a 100,000-row list three times slower.
        if (rows.size() == rows.capacity()) rows.reserve(std::max<qsizetype>(64, rows.capacity() * 2));
        ListRow& row = rows.emplaceBack();
        for (int c = 0; c < resultColumnCount; ++c) {
            QVariant v = q.value(c);
            if (!v.isNull()) row.cells[c] = std::move(v);
        }
        if (keyColumns == 0) continue;
        page.lastKey.resize(keyColumns);  // only the first and the last row's keys are kept
        for (int c = 0; c < keyColumns; ++c) page.lastKey[c] = q.value(resultColumnCount + c);
        if (rows.size() == 1) page.firstKey = page.lastKey;
    }
    error = q.lastError();
    return !error.isValid();
}

DbResult<ResultList> ResultDatabase::list(const ResultQuery& query)
{
    if (const DbStatus s = ready(query.table, false); !s) return failed(actionRead, s.message);
    const SqlStatement sql = ResultSql::list(query);
    DbResult<ResultList> result;
    readWithKeys(query.table, [&] {
        ResultPage page;
        QSqlError error;
        if (!readRows(sql.text, sql.binds, 0, page, error)) result = failed(actionRead, germanReason(error));
        else result = std::move(page.rows);
    });
    return result;
}

DbResult<ResultPage> ResultDatabase::page(const ResultQuery& query, int* total)
{
    if (const DbStatus s = ready(query.table, false); !s) return failed(actionRead, s.message);
    const SqlStatement sql = ResultSql::page(query);
    DbResult<ResultPage> result;
    readWithKeys(query.table, [&] {
        QSqlError error;
        if (!readRows(sql.text, sql.binds, ResultSql::keyColumnCount(query), result.value, error)) {
            result = failed(actionRead, germanReason(error));
            return;
        }
        if (!total) return;
        *total = int(result.value.rows.size());
        if (!query.limit || *total < *query.limit) return;
        // A full page: the whole list's number, counted in the same transaction as the page.
        const DbResult<int> all = readCount(ResultSql::count(query));
        if (!all) result = DbStatus(all);
        else *total = std::max(*total, all.value);
    });
    if (result && query.fromEnd) {  // read from the end backwards: turn round into the list's order
        std::reverse(result.value.rows.begin(), result.value.rows.end());
        std::swap(result.value.firstKey, result.value.lastKey);
    }
    return result;
}

DbResult<bool> ResultDatabase::deleteRow(const QString& table, qint64 id)
{
    if (const DbStatus s = ready(table, true); !s) return failed(actionDelete, s.message);
    QSqlDatabase db = connection();
    WriteTransaction tx(db, waitUntil_);
    if (!tx.begun()) return failed(actionDelete, germanReason(tx.error()));
    QSqlQuery q(db);
    if (!execute(q, QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(ResultSchema::quoted(table)), {id}, waitUntil_))
        return failed(actionDelete, germanReason(q.lastError()));
    const bool deleted = q.numRowsAffected() > 0;
    q.finish();
    if (!tx.commit()) return failed(actionDelete, germanReason(tx.error()));
    return deleted;
}

DbStatus ResultDatabase::deleteAllRows(const QString& table)
{
    if (const DbStatus s = ready(table, true); !s) return failed(actionDelete, s.message);
    QSqlDatabase db = connection();
    WriteTransaction tx(db, waitUntil_);
    if (!tx.begun()) return failed(actionDelete, germanReason(tx.error()));
    QSqlError error;
    if (!run(db, QStringLiteral("DELETE FROM %1").arg(ResultSchema::quoted(table)), waitUntil_, {}, &error))
        return failed(actionDelete, germanReason(error));
    if (!tx.commit()) return failed(actionDelete, germanReason(tx.error()));
    return DbStatus::success();
}

// ---- Rows without keys -------------------------------------------------------------------------
// A row that another tool wrote (or renamed) while the program runs has no keys, and no list or
// count by name would find it. Every read looks for such rows first, in the same transaction (the
// index on them makes the look cost nothing while there are none), and gives them their keys.
void ResultDatabase::readWithKeys(const QString& table, const std::function<void()>& read)
{
    QSqlDatabase db = connection();
    const QString quoted = ResultSchema::quoted(table);
    const QString select =
        QStringLiteral("SELECT ID, Vorname, Name, Klasse FROM %1 WHERE %2").arg(quoted, ResultSchema::missingKeyCondition());
    auto rowsWithoutKeys = [&] {
        QList<QVariantList> rows;
        QSqlQuery q(db);
        if (execute(q, select, {}, waitUntil_))
            while (q.next()) rows.append({q.value(0), q.value(1), q.value(2), q.value(3)});
        return rows;
    };
    if (run(db, QStringLiteral("BEGIN"), waitUntil_)) {
        if (rowsWithoutKeys().isEmpty()) {
            read();
            run(db, QStringLiteral("COMMIT"), waitUntil_);
            return;
        }
        run(db, QStringLiteral("ROLLBACK"), waitUntil_);
    }
    // A file that cannot be written (or is held too long) is read as it is.
    WriteTransaction tx(db, waitUntil_);
    if (tx.begun()) {
        const QString fill = QStringLiteral("UPDATE %1 SET VornameKey = ?, NameKey = ?, KlasseKey = ? WHERE ID = ?").arg(quoted);
        for (const QVariantList& row : rowsWithoutKeys())
            run(db, fill, waitUntil_,
                {PrefixMatch::key(row[1].toString()), PrefixMatch::key(row[2].toString()), PrefixMatch::key(row[3].toString()), row[0]});
    }
    read();
    if (tx.begun()) tx.commit();
}

ResultDatabase& resultDatabase()
{
    static ResultDatabase db;
    return db;
}
