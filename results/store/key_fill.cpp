#include "results/store/key_fill.h"

#include "common/rules/busy_notice.h"
#include "results/store/prefix_match.h"
#include "results/store/result_schema.h"
#include "results/store/sql_steps.h"
#include "results/store/sqlite_reads.h"

#include <QSqlQuery>
#include <optional>
#include <algorithm>
#include <sqlite3.h>

using SqlSteps::execute;
using SqlSteps::run;

namespace KeyFill {
const char* const busyText = "Die Ergebnisse werden für die Listen vorbereitet …";

namespace {
std::function<void()>& insideFillHook()
{
    static std::function<void()> hook;
    return hook;
}

// How far the fill is, told to the progress window: the rows whose keys are computed, then the
// steps after them.
struct Progress {
    const BusyScope* busy;  // none while only empty tables are made
    qint64 done = 0;
    qint64 total = 1;
    qint64 keyCalls = 0;
    void tell() const
    {
        if (busy) busy->progress(done, total);
    }
};

const char* const keyFunction = "morla_schluessel";

// The key of a name column: NULL (a column another tool left empty) becomes empty text, as Qt
// reads it. The text goes through UTF-16 as Qt's driver reads and binds every text.
void keyOf(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto* progress = static_cast<Progress*>(sqlite3_user_data(context));
    if (++progress->keyCalls % 3 == 0 && ++progress->done % 4096 == 0) progress->tell();
    const void* utf16 = sqlite3_value_text16(arguments[0]);
    const QString text = utf16 ? QString(static_cast<const QChar*>(utf16), sqlite3_value_bytes16(arguments[0]) / int(sizeof(QChar)))
                               : QString();
    const QString key = PrefixMatch::key(text);
    sqlite3_result_text16(context, key.utf16(), int(key.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

// A sign of life from inside long statements (index builds, the class tables' grouping).
int stillWorking(void* progress)
{
    static_cast<Progress*>(progress)->tell();
    return 0;
}

// While it lives, the connection knows the key function and reports progress.
class Lent {
public:
    Lent(sqlite3* handle, Progress& progress) : handle_(handle)
    {
        if (!handle_) return;
        sqlite3_create_function_v2(handle_, keyFunction, 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, &progress, keyOf, nullptr, nullptr,
                                   nullptr);
        sqlite3_progress_handler(handle_, 200000, stillWorking, &progress);
    }
    ~Lent()
    {
        if (!handle_) return;
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
        sqlite3_create_function_v2(handle_, keyFunction, 1, SQLITE_UTF16, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

private:
    sqlite3* handle_;
};

using Rows = QList<QVariantList>;

bool select(QSqlDatabase& db, const QString& sql, const QVariantList& binds, const WaitBudget& waitUntil, int columns, Rows& rows,
            QSqlError& error)
{
    QSqlQuery q(db);
    if (!execute(q, sql, binds, waitUntil)) {
        error = q.lastError();
        return false;
    }
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c) row << q.value(c);
        rows << row;
    }
    return true;
}

bool runAll(QSqlDatabase& db, const QStringList& statements, const WaitBudget& waitUntil, QSqlError& error, const QVariantList& binds = {})
{
    for (const QString& sql : statements)
        if (!run(db, sql, waitUntil, binds, &error)) return false;
    return true;
}
}

qint64 rowsWithoutKeys(QSqlDatabase& db, const QString& table, const WaitBudget& waitUntil, QSqlError* error)
{
    QSqlQuery q(db);
    if (!execute(q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(ResultSchema::quoted(table), ResultSchema::missingKeyCondition()),
                 {}, waitUntil)) {
        if (error) *error = q.lastError();
        return -1;
    }
    return q.next() ? q.value(0).toLongLong() : 0;
}

bool fill(QSqlDatabase& db, const QString& table, const WaitBudget& waitUntil, QSqlError& error, const std::optional<QStringList>& remake)
{
    const qint64 missing = rowsWithoutKeys(db, table, waitUntil, &error);
    if (missing < 0) return false;
    if (missing == 0 && !remake) return true;
    // Rows to fill are work a person waits for; the tables of a new file are made in a moment.
    std::optional<BusyScope> busy;
    if (missing > 0) busy.emplace(QString::fromUtf8(busyText));
    const qint64 rowSteps = std::max<qint64>(missing, 1);
    Progress progress{busy ? &*busy : nullptr, 0, 2 * rowSteps};
    progress.tell();
    const QString t = ResultSchema::quoted(table);
    const bool many = missing >= manyRows;

    // A few rows: their groups, to be made anew once each after the fill.
    Rows groups, players;
    if (!many &&
        (!select(db, QStringLiteral("SELECT DISTINCT Vorname, Name, Klasse FROM %1 WHERE %2").arg(t, ResultSchema::missingKeyCondition()), {},
                 waitUntil, 3, groups, error) ||
         !select(db, QStringLiteral("SELECT DISTINCT Vorname, Name FROM %1 WHERE %2").arg(t, ResultSchema::missingKeyCondition()), {},
                 waitUntil, 2, players, error)))
        return false;

    // The triggers of the class tables would look into the group of every row; the tables are made
    // anew instead. Many rows: the indexes on the keys are built once after the fill.
    const QList<ResultSchema::SchemaObject> classTriggers = ResultSchema::keyFillTriggers(table);
    for (const ResultSchema::SchemaObject& trigger : classTriggers)
        if (!run(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(ResultSchema::quoted(trigger.name)), waitUntil, {}, &error)) return false;
    Rows keyIndexes;
    if (many) {
        if (!select(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = lower(?) "
                                       "AND sql LIKE '%Key%'"),
                    {table}, waitUntil, 2, keyIndexes, error))
            return false;
        for (const QVariantList& index : keyIndexes)
            if (!run(db, QStringLiteral("DROP INDEX %1").arg(ResultSchema::quoted(index[0].toString())), waitUntil, {}, &error)) return false;
    }

    {
        Lent lent(SqliteReads::handleOf(db), progress);
        if (!run(db, QStringLiteral("UPDATE %1 SET VornameKey = %2(Vorname), NameKey = %2(Name), KlasseKey = %2(Klasse) WHERE %3")
                         .arg(t, QLatin1String(keyFunction), ResultSchema::missingKeyCondition()),
                 waitUntil, {}, &error))
            return false;
        progress.done = rowSteps;
        progress.tell();
        if (insideFillHook()) insideFillHook()();

        // The steps after the fill share the bar's second half.
        const QStringList after = remake ? *remake : many ? ResultSchema::rebuildClassTables(table) : QStringList();
        const qint64 steps = keyIndexes.size() + after.size() + (many || remake ? 0 : groups.size() + players.size());
        qint64 step = 0;
        auto stepDone = [&] {
            progress.done = rowSteps + rowSteps * ++step / std::max<qint64>(1, steps);
            progress.tell();
        };
        for (const QVariantList& index : keyIndexes) {
            if (!run(db, index[1].toString(), waitUntil, {}, &error)) return false;
            stepDone();
        }
        for (const QString& sql : after) {
            if (!run(db, sql, waitUntil, {}, &error)) return false;
            stepDone();
        }
        if (!many && !remake) {
            for (const QVariantList& group : groups) {
                if (!runAll(db, ResultSchema::rebuildClassSummaryGroup(table), waitUntil, error, group)) return false;
                stepDone();
            }
            for (const QVariantList& player : players) {
                if (!runAll(db, ResultSchema::rebuildClassRankingOfPlayer(table), waitUntil, error, player)) return false;
                stepDone();
            }
        }
    }
    for (const ResultSchema::SchemaObject& trigger : classTriggers)
        if (!run(db, trigger.sql, waitUntil, {}, &error)) return false;
    return true;
}

void setInsideFillHook(std::function<void()> hook) { insideFillHook() = std::move(hook); }
}
