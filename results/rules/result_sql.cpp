/*
 * Turns a ResultQuery into SQL text with ? placeholders plus the values to bind; nothing is run
 * here. list() builds plain rows itself and passes every grouping to grouped(), which wraps the
 * aggregate from groupedInner() in an outer select of the same six columns. count() reuses the
 * same filter and inner select, so both work on the same rows. The placeholders are positional:
 * each helper must append its values in the order its text joins the statement.
 */
#include "results/rules/result_sql.h"

#include "results/rules/prefix_match.h"
#include "results/rules/result_schema.h"

#include <QStringList>
#include <algorithm>

namespace {
// The result starts with a space and follows the table name directly; it is empty when nothing is
// filtered, which selects the whole table.
QString where(const ResultFilter& f, QVariantList& binds)
{
    QStringList conditions;
    auto add = [&](const QString& condition) {
        if (!condition.isEmpty()) conditions << condition;
    };
    add(PrefixMatch::sqlCondition(QLatin1String(ResultSchema::vornameKey), f.vorname, binds));
    add(PrefixMatch::sqlCondition(QLatin1String(ResultSchema::nameKey), f.name, binds));
    add(PrefixMatch::sqlCondition(QLatin1String(ResultSchema::klasseKey), f.klasse, binds));
    add(PrefixMatch::sqlCondition(QStringLiteral("Datum"), f.dayKey, binds));  // dates hold no letters
    // Tests whether a threshold is set, not its value, so 0 still filters. Both bounds are
    // exclusive: above 10 and below 20 keeps 11 to 19.
    if (f.punkteAbove) {
        add(QStringLiteral("Punkte > ?"));
        binds << *f.punkteAbove;
    }
    if (f.punkteBelow) {
        add(QStringLiteral("Punkte < ?"));
        binds << *f.punkteBelow;
    }
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// Points thresholds are left out on purpose: rowOrder() blocks the points index only when a text
// condition has a better one.
bool hasTextCondition(const ResultFilter& f)
{
    return !f.vorname.isEmpty() || !f.name.isEmpty() || !f.klasse.isEmpty() || !f.dayKey.isEmpty();
}

QString rowOrder(const ResultQuery& q)
{
    // With a name, class or day condition its index finds the few rows and they are sorted
    // afterwards; "+" keeps the planner from walking the whole points index instead.
    const QString punkte = hasTextCondition(q.filter) ? QStringLiteral("+Punkte") : QStringLiteral("Punkte");
    // The date and name expressions must stay the same as the indexed ones in result_schema.cpp,
    // since SQLite uses an expression index only for a matching expression.
    switch (q.order) {
    case ListOrder::Datum: return ResultSchema::chronologicalKey();
    case ListOrder::PunkteDesc: return punkte + QStringLiteral(" DESC");
    case ListOrder::PunkteAsc: return punkte;
    case ListOrder::Klasse: return QLatin1String(ResultSchema::klasseKey);
    case ListOrder::VornameName: return QStringLiteral("VornameKey || NameKey");
    case ListOrder::AverageDesc:
    case ListOrder::None: break;
    }
    return {};
}

// Groupings that take the class (or the name keys for ordering) from one row of the player.
bool joinsOneRow(Grouping g) { return g == Grouping::Ranking || g == Grouping::Place || g == Grouping::BestAverage; }

// bestAbove is not checked here, because the summary table can answer it from its own Best column.
bool noCondition(const ResultFilter& f)
{
    return !hasTextCondition(f) && !f.punkteAbove && !f.punkteBelow;
}

// Over the whole table the per-player table (result_schema.h) already holds each player's
// values; it delivers the same columns as grouping the rows.
bool readsSummary(const ResultQuery& q) { return noCondition(q.filter) && q.grouping != Grouping::BestPerClass; }

QString summaryInner(const ResultQuery& q, QVariantList& binds)
{
    // Names must match those in groupedInner(), as the outer select and groupOrder() refer to them
    // without knowing the source.
    QString columns = QStringLiteral("Vorname, Name, Best");
    // The factor 1.0 forces a fractional division: scores 7 and 8 give 15 * 1.0 / 2 = 7.5, where
    // integers would give 7.
    if (q.grouping == Grouping::Ranking || q.grouping == Grouping::BestAverage)
        columns += QStringLiteral(", Summe * 1.0 / Anzahl AS Average, FirstID AS RowID");
    if (q.grouping == Grouping::Place) columns += QStringLiteral(", LastID AS RowID, LatestKey");
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, ResultSchema::quoted(ResultSchema::summaryTable(q.table)));
    if (q.bestAbove) {
        sql += QStringLiteral(" WHERE Best > ?");
        binds << *q.bestAbove;
    }
    return sql;
}

QString groupedInner(const ResultQuery& q, QVariantList& binds)
{
    if (readsSummary(q)) return summaryInner(q, binds);
    const QString t = ResultSchema::quoted(q.table);
    QString columns = QStringLiteral("Vorname, Name");
    QString groupBy = QStringLiteral("Vorname, Name");
    if (q.grouping == Grouping::BestPerClass) {
        columns += QStringLiteral(", Klasse");
        groupBy += QStringLiteral(", Klasse");
    }
    columns += QStringLiteral(", MAX(Punkte) AS Best");
    if (q.grouping == Grouping::Ranking || q.grouping == Grouping::BestAverage)
        columns += QStringLiteral(", AVG(Punkte) AS Average, MIN(ID) AS RowID");
    if (q.grouping == Grouping::Place)
        columns += QStringLiteral(", MAX(ID) AS RowID, MAX(%1) AS LatestKey").arg(ResultSchema::chronologicalKey());
    QString sql = QStringLiteral("SELECT %1 FROM %2%3 GROUP BY %4").arg(columns, t, where(q.filter, binds), groupBy);
    // Drops whole players by their best score but leaves the average alone: with 40 and 60 and a
    // limit of 50 the player stays at average 50, while punkteAbove = 50 would drop the 40 first
    // and give 60. Its value is bound after those of where(), as HAVING follows WHERE.
    if (q.bestAbove) {
        sql += QStringLiteral(" HAVING MAX(Punkte) > ?");
        binds << *q.bestAbove;
    }
    return sql;
}

// An order whose column the grouping does not deliver yields no ORDER BY, since naming it would
// make the statement fail. The alias k exists only when joinsOneRow() holds.
QString groupOrder(const ResultQuery& q)
{
    const bool row = joinsOneRow(q.grouping);
    switch (q.order) {
    case ListOrder::PunkteDesc: return QStringLiteral("g.Best DESC");
    case ListOrder::PunkteAsc: return QStringLiteral("g.Best");
    case ListOrder::AverageDesc:
        return q.grouping == Grouping::Ranking || q.grouping == Grouping::BestAverage ? QStringLiteral("g.Average DESC")
                                                                                     : QString();
    case ListOrder::Klasse:
        if (row) return QStringLiteral("k.KlasseKey");
        return q.grouping == Grouping::BestPerClass ? QStringLiteral("g.Klasse") : QString();
    case ListOrder::VornameName:
        return row ? QStringLiteral("k.VornameKey || k.NameKey") : QStringLiteral("g.Vorname || g.Name");
    case ListOrder::Datum: return q.grouping == Grouping::Place ? QStringLiteral("g.LatestKey") : QString();
    case ListOrder::None: break;
    }
    return {};
}

QString grouped(const ResultQuery& q, QVariantList& binds)
{
    const QString t = ResultSchema::quoted(q.table);
    if (q.grouping == Grouping::AverageOfAll) {
        // Weights by rows, not players: sums 30 over 2 rows and 60 over 1 give 90 / 3 = 30, not
        // the mean of 15 and 60.
        if (readsSummary(q))
            return QStringLiteral("SELECT NULL, NULL, NULL, NULL, NULL, SUM(Summe) * 1.0 / SUM(Anzahl) FROM %1")
                .arg(ResultSchema::quoted(ResultSchema::summaryTable(q.table)));
        return QStringLiteral("SELECT NULL, NULL, NULL, NULL, NULL, AVG(Punkte) FROM %1%2").arg(t, where(q.filter, binds));
    }

    const QString inner = groupedInner(q, binds);
    QString select;
    switch (q.grouping) {
    case Grouping::Ranking:
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, k.Klasse, g.Best, g.Average");
        break;
    // Class and date may come from different rows: the class from the highest ID, the date from
    // the latest Datum, so a result entered late with an old date sets only the class.
    case Grouping::Place:
        // The latest Datum: the text of the player's row whose chronological key is the group's greatest
        // (the "+" lets the lookup use the index on the names and that key).
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, k.Klasse, g.Best, "
                                "(SELECT x.Datum FROM %1 AS x WHERE x.Vorname = g.Vorname AND x.Name = g.Name "
                                "AND %2 = +g.LatestKey LIMIT 1)")
                     .arg(t, ResultSchema::chronologicalKey(QStringLiteral("x.Datum")));
        break;
    case Grouping::BestAverage:
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, NULL, g.Best, g.Average");
        break;
    case Grouping::Best:
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, NULL, g.Best, NULL");
        break;
    case Grouping::BestPerClass:
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, g.Klasse, g.Best, NULL");
        break;
    // Neither gets this far: list() handles None itself, and the average has returned above.
    case Grouping::None:
    case Grouping::AverageOfAll: break;
    }
    QString sql = select + QStringLiteral(" FROM (") + inner + QStringLiteral(") AS g");
    // ID is the primary key, so the join adds one row's class and keys without multiplying groups.
    if (joinsOneRow(q.grouping)) sql += QStringLiteral(" JOIN %1 AS k ON k.ID = g.RowID").arg(t);
    const QString order = groupOrder(q);
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}
}

namespace ResultSql {
SqlStatement list(const ResultQuery& q)
{
    SqlStatement s;
    if (q.grouping != Grouping::None) {
        s.text = grouped(q, s.binds);
    } else {
        s.text = QStringLiteral("SELECT ID, Vorname, Name, Klasse, Punkte, Datum FROM %1%2")
                     .arg(ResultSchema::quoted(q.table), where(q.filter, s.binds));
        const QString order = rowOrder(q);
        if (!order.isEmpty()) s.text += QStringLiteral(" ORDER BY ") + order;
    }
    // SQLite reads a negative LIMIT as no limit, so -5 becomes 0 and returns nothing. Without a
    // limit the offset is ignored.
    if (q.limit) {
        s.text += QStringLiteral(" LIMIT ? OFFSET ?");
        s.binds << std::max(0, *q.limit) << std::max(0, q.offset);
    }
    return s;
}

// Gives the full size of the list, regardless of limit and offset. Groups are counted on the inner
// select, which spares the join and the sort.
SqlStatement count(const ResultQuery& q)
{
    SqlStatement s;
    switch (q.grouping) {
    case Grouping::None:
        s.text = QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(ResultSchema::quoted(q.table), where(q.filter, s.binds));
        break;
    // An aggregate without GROUP BY returns exactly one row, even over an empty table.
    case Grouping::AverageOfAll: s.text = QStringLiteral("SELECT 1"); break;
    default: {
        ResultQuery plain = q;
        plain.order = ListOrder::None;
        s.text = QStringLiteral("SELECT COUNT(*) FROM (") + groupedInner(plain, s.binds) + u')';
    }
    }
    return s;
}
}
