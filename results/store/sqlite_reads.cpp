/*
 * Runs SQL on SQLite's handle beneath a Qt connection and keeps the compiled statements for the
 * next call with the same text. run() fetches the handle, lets prepared() find or compile the
 * statement, binds the values and hands each row to the caller, who can read its cells with
 * value(). After each attempt the statement is reset and its bindings cleared, so that it can be
 * run again. The kept statements belong to one handle, and a different one empties the store.
 */
#include "results/store/sqlite_reads.h"

#include <QSqlDriver>
#include <QUtf8StringView>
#include <sqlite3.h>

namespace SqliteReads {
QVariant value(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL: return QVariant();
    default: {
        // The stored UTF-8 made a QString at once; a text that is no valid UTF-8 (another tool
        // wrote it) goes through SQLite's own conversion, as Qt's driver reads every text.
        const char* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // Asked after sqlite3_column_text, so the count is that of the UTF-8 bytes; taking it from
        // SQLite also keeps a text with a zero byte inside whole.
        const QUtf8StringView text(utf8, sqlite3_column_bytes(statement, column));
        if (text.isValidUtf8()) return QVariant(text.toString());
        const void* utf16 = sqlite3_column_text16(statement, column);
        return QVariant(QString(static_cast<const QChar*>(utf16), sqlite3_column_bytes16(statement, column) / int(sizeof(QChar))));
    }
    }
}
}

sqlite3* SqliteReads::handleOf(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    // The variant holds the pointer itself, so its data is the address of a sqlite3*; the type
    // name checked above is what makes this cast valid.
    return *static_cast<sqlite3* const*>(h.constData());
}

namespace {

// The values bound as Qt's driver binds them.
int bind(sqlite3_stmt* s, int index, const QVariant& v)
{
    // Asked before the type, since a null Int would otherwise be bound as 0.
    if (v.isNull()) return sqlite3_bind_null(s, index);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
        return sqlite3_bind_int(s, index, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(s, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(s, index, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        // `bytes` ends with this block, before the statement is stepped, so SQLite must take a
        // copy.
        return sqlite3_bind_blob(s, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = v.toString();
        return sqlite3_bind_text16(s, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

QSqlError engineError(sqlite3* handle, const QString& what, int code)
{
    // SQLite keeps just the message of the latest call on the connection, so the error is built
    // before the statement is reset.
    const QString text = handle ? QString(static_cast<const QChar*>(sqlite3_errmsg16(handle))) : QString();
    return QSqlError(what, text, QSqlError::StatementError, QString::number(code));
}

bool busy(int code) { return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED; }
}

void SqliteStatements::clear()
{
    for (const Kept& k : statements_) sqlite3_finalize(k.statement);
    statements_.clear();
    handle_ = nullptr;
}

int SqliteStatements::rowsLastTime(const QString& sql) const
{
    for (const Kept& k : statements_)
        if (k.sql == sql) return k.rows;
    return 0;
}

sqlite3_stmt* SqliteStatements::prepared(sqlite3* handle, const QString& sql, int& code)
{
    if (handle != handle_) {  // another connection (the file was opened anew)
        clear();
        handle_ = handle;
    }
    for (auto it = statements_.begin(); it != statements_.end(); ++it)
        if (it->sql == sql) {
            // Moves the entry to the front without copying it, and `it` stays valid. The back is
            // thus the text unused for longest.
            statements_.splice(statements_.begin(), statements_, it);
            code = SQLITE_OK;
            return it->statement;
        }
    sqlite3_stmt* s = nullptr;
    code = sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(QChar)), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    statements_.push_front({sql, s});
    // With 24 kept, a 25th text drops the one at the back, never the one just put in front.
    if (int(statements_.size()) > kept) {
        sqlite3_finalize(statements_.back().statement);
        statements_.pop_back();
    }
    return s;
}

bool SqliteStatements::run(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const WaitBudget& waitUntil,
                           const std::function<void(sqlite3_stmt*)>& row, QSqlError& error)
{
    sqlite3* handle = SqliteReads::handleOf(db);
    if (!handle) {
        error = QSqlError(QStringLiteral("Die Datenbank ist nicht geöffnet."), {}, QSqlError::ConnectionError);
        return false;
    }
    for (;;) {
        int code = SQLITE_OK;
        sqlite3_stmt* s = prepared(handle, sql, code);
        if (s) {
            // Parameters count from 1. A bind that fails leaves its result in `code`, so the loop
            // below is skipped and the failure is reported.
            for (int i = 0; i < binds.size() && code == SQLITE_OK; ++i) code = bind(s, i + 1, binds[i]);
            int rows = 0;
            while (code == SQLITE_OK || code == SQLITE_ROW) {
                code = sqlite3_step(s);
                if (code == SQLITE_ROW) {
                    ++rows;
                    row(s);
                }
            }
            const bool anyRow = rows > 0;
            if (code == SQLITE_DONE) {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
                for (Kept& k : statements_)
                    if (k.statement == s) k.rows = rows;
                return true;
            }
            error = engineError(handle, QStringLiteral("Unable to fetch row"), code);
            // Reset before the pause, so that the failed attempt holds no lock while it waits.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            // The caller already has rows of this attempt; another would hand it the same ones
            // again, so even a busy file ends the call here.
            if (anyRow) return false;
        } else {
            error = engineError(handle, QStringLiteral("Unable to execute statement"), code);
        }
        // Another workstation holds the file: try again shortly, within the call's wait.
        if (!busy(code) || waitUntil.hasExpired()) return false;
        waitUntil.pause();
    }
}
