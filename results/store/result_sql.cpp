#include "results/store/result_sql.h"

#include "results/store/prefix_match.h"
#include "results/store/result_schema.h"

#include <QStringList>
#include <algorithm>

namespace {
// One term of a list's order. The last terms of every order tell rows apart that are equal in
// the list's own order (ID, or the player's names), so a page ends at a row that has a key.
struct OrderTerm {
    QString expression;
    bool descending = false;
};
using Order = QList<OrderTerm>;

const QString kId = QStringLiteral("ID");

// A list of one day reads the day's rows from the day index, whatever else it asks: a day holds
// a few hundred rows of the whole school, while a class or a player may hold tens of thousands
// over the years. Without statistics the planner would prefer an equality on the class key to
// the day's range, so the other conditions are written with "+", which no index serves.
QString column(const ResultFilter& f, const char* name)
{
    return f.dayKey.isEmpty() ? QLatin1String(name) : QStringLiteral("+") + QLatin1String(name);
}

// "Vorname begins with v and Name begins with n", written so that the index on both keys serves
// both ranges: the distinct first-name keys of v's range are found one index step each, and for
// each the family names' range is read from the index. (A range on the first key alone reads
// every row of every player with that first name.)
QString playerCondition(const QString& table, const ResultFilter& f, QVariantList& binds)
{
    const PrefixMatch::Range r = PrefixMatch::range(f.vorname);
    const QString below = r.high.isEmpty() ? QString() : QStringLiteral(" AND VornameKey < ?");
    auto next = [&](const QString& from) {
        return QStringLiteral("(SELECT VornameKey FROM %1 WHERE VornameKey %2%3 ORDER BY VornameKey LIMIT 1)")
            .arg(ResultSchema::quoted(table), from, below);
    };
    binds << r.low;
    if (!r.high.isEmpty()) binds << r.high << r.high;
    return QStringLiteral("%4 IN (WITH RECURSIVE vk(k) AS (SELECT %1 UNION ALL SELECT %2 FROM vk WHERE vk.k IS NOT NULL) "
                          "SELECT k FROM vk WHERE k IS NOT NULL) AND %3")
        .arg(next(QStringLiteral(">= ?")), next(QStringLiteral("> vk.k")),
             PrefixMatch::sqlCondition(column(f, ResultSchema::nameKey), f.name, binds), column(f, ResultSchema::vornameKey));
}

QStringList conditions(const QString& table, const ResultFilter& f, QVariantList& binds)
{
    QStringList out;
    auto add = [&](const QString& condition) {
        if (!condition.isEmpty()) out << condition;
    };
    if (!f.vorname.isEmpty() && !f.name.isEmpty()) {
        add(playerCondition(table, f, binds));
    } else {
        add(PrefixMatch::sqlCondition(column(f, ResultSchema::vornameKey), f.vorname, binds));
        add(PrefixMatch::sqlCondition(column(f, ResultSchema::nameKey), f.name, binds));
    }
    if (f.klasseKey) {
        add(column(f, ResultSchema::klasseKey) + QStringLiteral(" = ?"));
        binds << *f.klasseKey;
    } else {
        add(PrefixMatch::sqlCondition(column(f, ResultSchema::klasseKey), f.klasse, binds));
    }
    add(PrefixMatch::sqlCondition(QStringLiteral("Datum"), f.dayKey, binds));  // dates hold no letters
    if (f.punkteAbove) {
        add(column(f, "Punkte") + QStringLiteral(" > ?"));
        binds << *f.punkteAbove;
    }
    if (f.punkteBelow) {
        add(column(f, "Punkte") + QStringLiteral(" < ?"));
        binds << *f.punkteBelow;
    }
    return out;
}

QString whereClause(const QStringList& conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QString where(const QString& table, const ResultFilter& f, QVariantList& binds) { return whereClause(conditions(table, f, binds)); }

bool hasTextCondition(const ResultFilter& f)
{
    return !f.vorname.isEmpty() || !f.name.isEmpty() || !f.klasse.isEmpty() || !f.dayKey.isEmpty();
}

// The rows of one class key best (or lowest) first: the index on the class key and the points
// gives them in that order.
bool classByPoints(const ResultQuery& q)
{
    const ResultFilter& f = q.filter;
    return f.klasseKey && f.vorname.isEmpty() && f.name.isEmpty() && f.dayKey.isEmpty() &&
           (q.order == ListOrder::PunkteDesc || q.order == ListOrder::PunkteAsc);
}

Order rowOrder(const ResultQuery& q)
{
    // With a name, class or day condition its index finds the few rows and they are sorted
    // afterwards; "+" keeps the planner from walking a whole order index instead.
    const bool filtered = hasTextCondition(q.filter) && !classByPoints(q);
    auto by = [&](const QString& expression, bool descending = false) {
        return OrderTerm{filtered ? QStringLiteral("+(") + expression + u')' : expression, descending};
    };
    switch (q.order) {
    case ListOrder::Datum: return {by(ResultSchema::chronologicalKey()), {kId}};
    case ListOrder::PunkteDesc: return {by(QStringLiteral("Punkte"), true), {kId, true}};  // as the points index walks back
    case ListOrder::PunkteAsc: return {by(QStringLiteral("Punkte")), {kId}};
    case ListOrder::Klasse: return {by(QLatin1String(ResultSchema::klasseKey)), {kId}};
    case ListOrder::VornameName: return {by(QStringLiteral("VornameKey || NameKey")), {kId}};
    case ListOrder::AverageDesc:
    case ListOrder::None: break;
    }
    return {{kId}};
}

// Groupings that take the class (or the name keys for ordering) from one row of the player.
bool joinsOneRow(Grouping g) { return g == Grouping::Ranking || g == Grouping::Place || g == Grouping::BestAverage; }

bool noCondition(const ResultFilter& f) { return !hasTextCondition(f) && !f.punkteAbove && !f.punkteBelow; }

// Over the whole table the per-player table (result_schema.h) already holds each player's
// values; it delivers the same columns as grouping the rows.
bool readsSummary(const ResultQuery& q) { return noCondition(q.filter) && q.grouping != Grouping::BestPerClass; }

// With a class as the only condition (or none, per class), the per-player-and-class table holds
// what the rows of that class give: a class's ranking reads a row per player there.
bool readsClassSummary(const ResultQuery& q)
{
    ResultFilter rest = q.filter;
    rest.klasse.clear();
    return noCondition(rest) && (!q.filter.klasse.isEmpty() || q.grouping == Grouping::BestPerClass);
}

bool readsOnlyClassSummary(const ResultQuery& q) { return readsClassSummary(q) && !readsSummary(q); }

// A ranking of one class key: the class-ranking table holds a row per player with what the
// grouping gives, in the order of the ranking on its index.
bool readsClassRanking(const ResultQuery& q)
{
    const bool perPlayer = q.grouping == Grouping::Ranking || q.grouping == Grouping::BestAverage || q.grouping == Grouping::Best;
    return perPlayer && q.filter.klasseKey && readsOnlyClassSummary(q);
}

// The row of the player whose class the list shows is read from the table, unless the
// per-player-and-class table gives the class and the order needs none of the row's keys.
bool joinsRow(const ResultQuery& q)
{
    if (!joinsOneRow(q.grouping)) return false;
    return !readsOnlyClassSummary(q) || q.order == ListOrder::Klasse || q.order == ListOrder::VornameName;
}

QString summaryInner(const ResultQuery& q, QVariantList& binds)
{
    QString columns = QStringLiteral("Vorname, Name, Best");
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

// The per-player values over the rows that `where` selects: from the rows themselves, or from
// the per-player-and-class table (`fromClassSummary`), whose rows are summed up per player.
QString groupedColumns(Grouping grouping, bool fromClassSummary)
{
    QString columns = QStringLiteral("Vorname, Name");
    if (grouping == Grouping::BestPerClass) columns += QStringLiteral(", Klasse");
    if (fromClassSummary) {
        // RowKlasse: the class of the player's first (or last) row, from the summary row that holds
        // it (its ID written with leading zeros sorts as a number).
        columns += QStringLiteral(", MAX(Best) AS Best");
        if (grouping == Grouping::Ranking || grouping == Grouping::BestAverage)
            columns += QStringLiteral(", SUM(Summe) * 1.0 / SUM(Anzahl) AS Average, MIN(FirstID) AS RowID, "
                                      "substr(MIN(printf('%020d', FirstID) || Klasse), 21) AS RowKlasse");
        if (grouping == Grouping::Place)
            columns += QStringLiteral(", MAX(LastID) AS RowID, MAX(LatestKey) AS LatestKey, "
                                      "substr(MAX(printf('%020d', LastID) || Klasse), 21) AS RowKlasse");
        return columns;
    }
    columns += QStringLiteral(", MAX(Punkte) AS Best");
    if (grouping == Grouping::Ranking || grouping == Grouping::BestAverage)
        columns += QStringLiteral(", AVG(Punkte) AS Average, MIN(ID) AS RowID");
    if (grouping == Grouping::Place)
        columns += QStringLiteral(", MAX(ID) AS RowID, MAX(%1) AS LatestKey").arg(ResultSchema::chronologicalKey());
    return columns;
}

QString classRankingInner(const ResultQuery& q, QVariantList& binds)
{
    QString sql = QStringLiteral("SELECT Vorname, Name, Best, Summe * 1.0 / Anzahl AS Average, FirstID AS RowID, Klasse AS RowKlasse "
                                 "FROM %1%2")
                      .arg(ResultSchema::quoted(ResultSchema::classRankingTable(q.table)), where(q.table, q.filter, binds));
    if (q.bestAbove) {
        sql += QStringLiteral(" AND Best > ?");
        binds << *q.bestAbove;
    }
    return sql;
}

QString groupedInner(const ResultQuery& q, QVariantList& binds)
{
    if (readsSummary(q)) return summaryInner(q, binds);
    if (readsClassRanking(q)) return classRankingInner(q, binds);
    const bool fromClassSummary = readsClassSummary(q);  // (the whole table's per-player table came first)
    const QString source = fromClassSummary ? ResultSchema::classSummaryTable(q.table) : q.table;
    const QString groupBy = q.grouping == Grouping::BestPerClass ? QStringLiteral("Vorname, Name, Klasse") : QStringLiteral("Vorname, Name");
    QString sql = QStringLiteral("SELECT %1 FROM %2%3 GROUP BY %4")
                      .arg(groupedColumns(q.grouping, fromClassSummary), ResultSchema::quoted(source),
                           where(q.table, q.filter, binds), groupBy);
    if (q.bestAbove) {
        sql += fromClassSummary ? QStringLiteral(" HAVING MAX(Best) > ?") : QStringLiteral(" HAVING MAX(Punkte) > ?");
        binds << *q.bestAbove;
    }
    return sql;
}

Order groupOrder(const ResultQuery& q)
{
    const bool row = joinsOneRow(q.grouping);
    Order order;
    switch (q.order) {
    case ListOrder::PunkteDesc: order << OrderTerm{QStringLiteral("g.Best"), true}; break;
    case ListOrder::PunkteAsc: order << OrderTerm{QStringLiteral("g.Best")}; break;
    case ListOrder::AverageDesc:
        if (q.grouping == Grouping::Ranking || q.grouping == Grouping::BestAverage) order << OrderTerm{QStringLiteral("g.Average"), true};
        break;
    case ListOrder::Klasse:
        if (row) order << OrderTerm{QStringLiteral("k.KlasseKey")};
        else if (q.grouping == Grouping::BestPerClass) order << OrderTerm{QStringLiteral("g.Klasse")};
        break;
    case ListOrder::VornameName:
        order << OrderTerm{row ? QStringLiteral("k.VornameKey || k.NameKey") : QStringLiteral("g.Vorname || g.Name")};
        break;
    case ListOrder::Datum:
        if (q.grouping == Grouping::Place) order << OrderTerm{QStringLiteral("g.LatestKey")};
        break;
    case ListOrder::None: break;
    }
    order << OrderTerm{QStringLiteral("g.Vorname")} << OrderTerm{QStringLiteral("g.Name")};
    if (q.grouping == Grouping::BestPerClass) order << OrderTerm{QStringLiteral("g.Klasse")};
    return order;
}

Order listOrder(const ResultQuery& q)
{
    if (q.grouping == Grouping::None) return rowOrder(q);
    if (q.grouping == Grouping::AverageOfAll) return {};
    return groupOrder(q);
}

QString orderBy(const Order& order, bool reversed)
{
    QStringList terms;
    for (const OrderTerm& t : order) terms << t.expression + (t.descending != reversed ? QStringLiteral(" DESC") : QString());
    return terms.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

// The rows after (or before) the row whose order values are `key`: a range on the order's first
// term, which its index serves (an index on an expression too, which a row-value comparison would
// not use), and within it the terms one after the other.
QString keysetCondition(const Order& order, const QVariantList& key, bool after, QVariantList& binds)
{
    if (order.isEmpty() || key.size() != order.size()) return QStringLiteral("0");  // no such row: nothing after it
    auto beyond = [&](const OrderTerm& t) { return t.descending == after ? QStringLiteral("<") : QStringLiteral(">"); };
    if (order.size() == 1) {
        binds << key[0];
        return QStringLiteral("%1 %2 ?").arg(order[0].expression, beyond(order[0]));
    }
    binds << key[0];  // the range comes first in the text
    QStringList alternatives;
    for (int i = 0; i < order.size(); ++i) {
        QStringList parts;
        for (int j = 0; j < i; ++j) {
            parts << order[j].expression + QStringLiteral(" = ?");
            binds << key[j];
        }
        parts << QStringLiteral("%1 %2 ?").arg(order[i].expression, beyond(order[i]));
        binds << key[i];
        alternatives << parts.join(QStringLiteral(" AND "));
    }
    return QStringLiteral("(%1 %2= ? AND (%3))").arg(order[0].expression, beyond(order[0]), alternatives.join(QStringLiteral(" OR ")));
}

QStringList keysetConditions(const ResultQuery& q, const Order& order, QVariantList& binds)
{
    QStringList out;
    if (q.after) out << keysetCondition(order, *q.after, true, binds);
    if (q.before) out << keysetCondition(order, *q.before, false, binds);
    return out;
}

QString keyColumns(const Order& order, bool withKeys)
{
    QString out;
    if (withKeys)
        for (const OrderTerm& t : order) out += QStringLiteral(", ") + t.expression;
    return out;
}

QString grouped(const ResultQuery& q, const Order& order, bool withKeys, QVariantList& binds)
{
    const QString t = ResultSchema::quoted(q.table);
    if (q.grouping == Grouping::AverageOfAll) {
        const QString sql = readsSummary(q) ? QStringLiteral("SELECT NULL, NULL, NULL, NULL, NULL, SUM(Summe) * 1.0 / SUM(Anzahl) FROM %1")
                                                  .arg(ResultSchema::quoted(ResultSchema::summaryTable(q.table)))
                                            : QStringLiteral("SELECT NULL, NULL, NULL, NULL, NULL, AVG(Punkte) FROM %1%2")
                                                  .arg(t, where(q.table, q.filter, binds));
        // One row: nothing comes before or after it.
        return q.after || q.before ? QStringLiteral("SELECT * FROM (%1) WHERE 0").arg(sql) : sql;
    }

    const QString inner = groupedInner(q, binds);
    const QString klasse = joinsRow(q) ? QStringLiteral("k.Klasse") : QStringLiteral("g.RowKlasse");
    QString select;
    switch (q.grouping) {
    case Grouping::Ranking:
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, %1, g.Best, g.Average").arg(klasse);
        break;
    case Grouping::Place:
        // The latest Datum: the text of the player's row whose chronological key is the group's greatest
        // (the "+" lets the lookup use the index on the names and that key).
        select = QStringLiteral("SELECT NULL, g.Vorname, g.Name, %3, g.Best, "
                                "(SELECT x.Datum FROM %1 AS x WHERE x.Vorname = g.Vorname AND x.Name = g.Name "
                                "AND %2 = +g.LatestKey LIMIT 1)")
                     .arg(t, ResultSchema::chronologicalKey(QStringLiteral("x.Datum")), klasse);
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
    case Grouping::None:
    case Grouping::AverageOfAll: break;
    }
    QString sql = select + keyColumns(order, withKeys) + QStringLiteral(" FROM (") + inner + QStringLiteral(") AS g");
    if (joinsRow(q)) sql += QStringLiteral(" JOIN %1 AS k ON k.ID = g.RowID").arg(t);
    return sql + whereClause(keysetConditions(q, order, binds));
}

// LIMIT and OFFSET of a window of the list.
QString window(const ResultQuery& q, QVariantList& binds)
{
    if (!q.limit) return {};
    binds << std::max(0, *q.limit);
    if (q.offset <= 0) return QStringLiteral(" LIMIT ?");
    binds << q.offset;
    return QStringLiteral(" LIMIT ? OFFSET ?");
}

SqlStatement build(const ResultQuery& q, bool withKeys)
{
    SqlStatement s;
    const Order order = listOrder(q);
    if (q.grouping != Grouping::None) {
        s.text = grouped(q, order, withKeys, s.binds) + orderBy(order, q.fromEnd);
        s.text += window(q, s.binds);
        return s;
    }
    QStringList c = conditions(q.table, q.filter, s.binds);
    c << keysetConditions(q, order, s.binds);
    const QString t = ResultSchema::quoted(q.table);
    const QString columns = QStringLiteral("ID, Vorname, Name, Klasse, Punkte, Datum") + keyColumns(order, withKeys);
    if (q.limit && hasTextCondition(q.filter)) {
        // A page of the rows of a player, a class or a day: the page's IDs are found and sorted on
        // the condition's index alone, and only the page's rows are read from the table.
        const QString ids = QStringLiteral("SELECT ID FROM %1%2%3").arg(t, whereClause(c), orderBy(order, q.fromEnd));
        s.text = QStringLiteral("SELECT %1 FROM %2 WHERE ID IN (%3%4)%5").arg(columns, t, ids, window(q, s.binds), orderBy(order, q.fromEnd));
        return s;
    }
    s.text = QStringLiteral("SELECT %1 FROM %2%3%4").arg(columns, t, whereClause(c), orderBy(order, q.fromEnd));
    s.text += window(q, s.binds);
    return s;
}
}

namespace ResultSql {
SqlStatement list(const ResultQuery& q) { return build(q, false); }

SqlStatement page(const ResultQuery& q) { return build(q, true); }

int keyColumnCount(const ResultQuery& q) { return int(listOrder(q).size()); }

bool ordersByIdAlone(const ResultQuery& q)
{
    const Order order = listOrder(q);
    return q.grouping == Grouping::None && order.size() == 1 && order[0].expression == kId && !order[0].descending;
}

SqlStatement classKeyBounds(const ResultQuery& q)
{
    SqlStatement s;
    const QString t = ResultSchema::quoted(q.table);
    auto end = [&](const QString& direction) {
        const QString range = PrefixMatch::sqlCondition(QLatin1String(ResultSchema::klasseKey), q.filter.klasse, s.binds);
        return QStringLiteral("(SELECT KlasseKey FROM %1 WHERE %2 ORDER BY KlasseKey%3 LIMIT 1)").arg(t, range, direction);
    };
    const QString lowest = end(QString());
    s.text = QStringLiteral("SELECT %1, %2").arg(lowest, end(QStringLiteral(" DESC")));
    return s;
}

SqlStatement count(const ResultQuery& q)
{
    SqlStatement s;
    switch (q.grouping) {
    case Grouping::None:
        // The number of the whole table's or a class's rows is the sum of the summary rows' numbers.
        if (noCondition(q.filter))
            s.text = QStringLiteral("SELECT coalesce(SUM(Anzahl), 0) FROM %1").arg(ResultSchema::quoted(ResultSchema::summaryTable(q.table)));
        else if (!hasTextCondition(q.filter))
            // Rows over (or under) a score: the numbers of rows per score add up to it.
            s.text = QStringLiteral("SELECT coalesce(SUM(Anzahl), 0) FROM %1%2")
                         .arg(ResultSchema::quoted(ResultSchema::scoreCountTable(q.table)), where(q.table, q.filter, s.binds));
        else if (readsClassSummary(q))
            s.text = QStringLiteral("SELECT coalesce(SUM(Anzahl), 0) FROM %1%2")
                         .arg(ResultSchema::quoted(ResultSchema::classSummaryTable(q.table)), where(q.table, q.filter, s.binds));
        else
            s.text = QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(ResultSchema::quoted(q.table), where(q.table, q.filter, s.binds));
        break;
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
