#include "results/store/key_fill.h"

#include "common/rules/busy_notice.h"
#include "results/store/prefix_match.h"
#include "results/store/result_schema.h"
#include "results/store/sql_steps.h"
#include "results/store/sqlite_reads.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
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

// ---- What the steps of a fill cost -----------------------------------------------------------
// Measured on a million rows (bench_key_fill: another tool's file opened, and the tool's rows
// added to the program's file), in microseconds per row of the table; only their ratios matter:
// each step takes the share of the bar that it takes of the time. Statements on the schema and on
// the tables beside the rows (a few thousand groups) cost next to nothing.
constexpr double keysPerRow = 1.75;        // the three keys of a row (the UPDATE)
constexpr double dropIndexPerRow = 0.17;   // a key index of the table let go
constexpr double indexPerRow = 0.6;        // an index of the table built: sorting its rows,
constexpr double indexPerColumn = 0.5;     //   the more the wider its entries
constexpr double partialIndexPerRow = 0.1; // the index of the rows without keys (none are left)
constexpr double groupingPerValue = 0.45;  // a table beside the rows made whole: per value each row adds to (MAX, SUM ...)
constexpr double oneGroup = 300;           // one group or player made anew (a few rows' fill; not per row)
// The engine's steps (sqlite3_progress_handler) per row, to tell how far a long statement is.
constexpr int indexStepsPerRow = 9, indexStepsPerColumn = 1;
constexpr int groupingStepsPerRow = 7, groupingStepsPerValue = 8;
constexpr int engineStepsPerReport = 100000;

struct Cost {
    double micros = 0;
    qint64 engineSteps = 0;  // what the engine is expected to step through (0: not known)
};

// The items of a parenthesised list whose "(" is at `open`: "(a, (b || c), d)" holds three.
int itemsOfList(const QString& sql, qsizetype open)
{
    int depth = 0, items = 1;
    for (qsizetype i = open; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'(') ++depth;
        else if (c == u')' && --depth == 0) return items;
        else if (c == u',' && depth == 1) ++items;
    }
    return items;
}

// What a statement of a fill on the table `quoted` of `rows` rows costs.
Cost costOf(const QString& sql, const QString& quoted, qint64 rows)
{
    static const QRegularExpression aggregate(QStringLiteral("\\b(MAX|MIN|SUM|COUNT|AVG)\\("), QRegularExpression::CaseInsensitiveOption);
    if (sql.startsWith(QLatin1String("CREATE INDEX"))) {
        const QString on = QStringLiteral(" ON %1 (").arg(quoted);
        const qsizetype at = sql.indexOf(on);
        if (at < 0) return {};  // an index of a table beside the rows
        if (sql.indexOf(QLatin1String(" WHERE "), at) >= 0) return {double(rows) * partialIndexPerRow, 0};
        const int columns = itemsOfList(sql, at + on.size() - 1);
        return {double(rows) * (indexPerRow + indexPerColumn * columns), rows * (indexStepsPerRow + indexStepsPerColumn * columns)};
    }
    if (sql.startsWith(QLatin1String("INSERT")) && sql.contains(QStringLiteral(" FROM %1 ").arg(quoted))) {
        int values = 0;
        for (QRegularExpressionMatchIterator it = aggregate.globalMatch(sql); it.hasNext(); it.next()) ++values;
        return {double(rows) * groupingPerValue * values, rows * (groupingStepsPerRow + groupingStepsPerValue * values)};
    }
    return {};
}

// How far the fill is, told to the progress window: the cost of the steps done and of the part
// of the running step that its rows (the keys) or the engine's steps show, of the cost of all.
class Progress {
public:
    Progress(const BusyScope* busy, double total, qint64 rowsToKey)
        : busy_(busy), total_(std::max(1.0, total)), rowsToKey_(std::max<qint64>(1, rowsToKey))
    {
    }
    void begin(const Cost& step)
    {
        step_ = step;
        stepStart_ = done_;
        engineSteps_ = 0;
    }
    // The key function computed a key (three a row, in the UPDATE).
    void keyComputed()
    {
        if (++keys_ % (3 * 4096) == 0) within(double(keys_ / 3) / double(rowsToKey_));
    }
    // The engine went another engineStepsPerReport steps in the running statement.
    void engineStepped()
    {
        engineSteps_ += engineStepsPerReport;
        if (step_.engineSteps > 0) within(double(engineSteps_) / double(step_.engineSteps));
        else tell();  // a sign of life: the window repaints
    }
    void end() { within(1); }
    void finish()
    {
        done_ = total_;
        tell();
    }
    void tell() const
    {
        if (busy_) busy_->progress(qint64(done_), qint64(total_));
    }

private:
    // From inside the running step: `part` of it (0 to 1) is done.
    void within(double part)
    {
        done_ = std::max(done_, stepStart_ + step_.micros * std::clamp(part, 0.0, 1.0));
        tell();
    }

    const BusyScope* busy_;  // none while only empty tables are made
    double total_;
    qint64 rowsToKey_;
    double done_ = 0;
    Cost step_;
    double stepStart_ = 0;
    qint64 engineSteps_ = 0;
    qint64 keys_ = 0;
};

const char* const keyFunction = "morla_schluessel";

// The key of a name column: NULL (a column another tool left empty) becomes empty text, as Qt
// reads it. The text goes through UTF-16 as Qt's driver reads and binds every text.
void keyOf(sqlite3_context* context, int, sqlite3_value** arguments)
{
    static_cast<Progress*>(sqlite3_user_data(context))->keyComputed();
    const void* utf16 = sqlite3_value_text16(arguments[0]);
    const QString text = utf16 ? QString(static_cast<const QChar*>(utf16), sqlite3_value_bytes16(arguments[0]) / int(sizeof(QChar)))
                               : QString();
    const QString key = PrefixMatch::key(text);
    sqlite3_result_text16(context, key.utf16(), int(key.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

// From inside long statements (index builds, the class tables' grouping): how far they are.
int stillWorking(void* progress)
{
    static_cast<Progress*>(progress)->engineStepped();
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
        sqlite3_progress_handler(handle_, engineStepsPerReport, stillWorking, &progress);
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

// What a fill found to do.
struct Work {
    QString table;
    qint64 missing = 0;  // rows without keys
    qint64 rows = 0;     // rows of the table (counted only where steps on the whole table follow)
    bool many = false;
    Rows keyIndexes;     // many rows: the indexes on the keys, set aside and built again
    Rows groups, players;  // a few rows: their groups, made anew once each
    std::optional<QStringList> remake;
};

// One step of a fill: statements run with the same values, and what they cost.
struct Step {
    QStringList statements;
    QVariantList binds;
    Cost cost;
};

// The steps of a fill in their order; the keys are written by the step at `keysStep`.
QList<Step> stepsOf(const Work& w, qsizetype& keysStep)
{
    const QString t = ResultSchema::quoted(w.table);
    QList<Step> steps;
    for (const QVariantList& index : w.keyIndexes)
        steps << Step{{QStringLiteral("DROP INDEX %1").arg(ResultSchema::quoted(index[0].toString()))}, {}, {double(w.rows) * dropIndexPerRow, 0}};
    keysStep = steps.size();
    steps << Step{{QStringLiteral("UPDATE %1 SET VornameKey = %2(Vorname), NameKey = %2(Name), KlasseKey = %2(Klasse) WHERE %3")
                       .arg(t, QLatin1String(keyFunction), ResultSchema::missingKeyCondition())},
                  {},
                  {double(w.missing) * keysPerRow, 0}};
    for (const QVariantList& index : w.keyIndexes) steps << Step{{index[1].toString()}, {}, costOf(index[1].toString(), t, w.rows)};
    const QStringList after = w.remake ? *w.remake : w.many ? ResultSchema::rebuildClassTables(w.table) : QStringList();
    for (const QString& sql : after) steps << Step{{sql}, {}, costOf(sql, t, w.rows)};
    if (!w.many && !w.remake) {
        for (const QVariantList& group : w.groups) steps << Step{ResultSchema::rebuildClassSummaryGroup(w.table), group, {oneGroup, 0}};
        for (const QVariantList& player : w.players) steps << Step{ResultSchema::rebuildClassRankingOfPlayer(w.table), player, {oneGroup, 0}};
    }
    return steps;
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
    Work w;
    w.table = table;
    w.missing = rowsWithoutKeys(db, table, waitUntil, &error);
    if (w.missing < 0) return false;
    if (w.missing == 0 && !remake) return true;
    // Rows to fill are work a person waits for; the tables of a new file are made in a moment.
    std::optional<BusyScope> busy;
    if (w.missing > 0) busy.emplace(QString::fromUtf8(busyText));
    const QString t = ResultSchema::quoted(table);
    w.many = w.missing >= manyRows;
    w.remake = remake;

    // A few rows: their groups, to be made anew once each after the fill.
    if (!w.many &&
        (!select(db, QStringLiteral("SELECT DISTINCT Vorname, Name, Klasse FROM %1 WHERE %2").arg(t, ResultSchema::missingKeyCondition()), {},
                 waitUntil, 3, w.groups, error) ||
         !select(db, QStringLiteral("SELECT DISTINCT Vorname, Name FROM %1 WHERE %2").arg(t, ResultSchema::missingKeyCondition()), {},
                 waitUntil, 2, w.players, error)))
        return false;

    // The triggers of the class tables would look into the group of every row; the tables are made
    // anew instead. Many rows: the indexes on the keys are built once after the fill.
    const QList<ResultSchema::SchemaObject> classTriggers = ResultSchema::keyFillTriggers(table);
    for (const ResultSchema::SchemaObject& trigger : classTriggers)
        if (!run(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(ResultSchema::quoted(trigger.name)), waitUntil, {}, &error)) return false;
    if (w.many &&
        !select(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = lower(?) "
                                   "AND sql LIKE '%Key%'"),
                {table}, waitUntil, 2, w.keyIndexes, error))
        return false;
    // The steps on the whole table (many rows, or the tables beside it made anew) cost by its rows.
    w.rows = w.missing;
    if (busy && (w.many || remake)) {
        Rows count;
        if (!select(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t), {}, waitUntil, 1, count, error)) return false;
        w.rows = count.value(0).value(0).toLongLong();
    }

    qsizetype keysStep = 0;
    const QList<Step> steps = stepsOf(w, keysStep);
    double total = 0;
    for (const Step& step : steps) total += step.cost.micros;
    {
        Progress progress(busy ? &*busy : nullptr, total, w.missing);
        progress.tell();
        Lent lent(SqliteReads::handleOf(db), progress);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            progress.begin(steps[i].cost);
            if (!runAll(db, steps[i].statements, waitUntil, error, steps[i].binds)) return false;
            progress.end();
            if (i == keysStep && insideFillHook()) insideFillHook()();
        }
        progress.finish();
    }
    for (const ResultSchema::SchemaObject& trigger : classTriggers)
        if (!run(db, trigger.sql, waitUntil, {}, &error)) return false;
    return true;
}

void setInsideFillHook(std::function<void()> hook) { insideFillHook() = std::move(hook); }
}
