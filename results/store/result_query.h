#pragma once
// What a list or count asks of one result table. Screens describe their query with these
// values; the result database turns them into SQL with the table checked against the
// catalogue and every text and number bound as a parameter.
#include <QString>
#include <QVariantList>
#include <optional>

// Conditions on the rows, joined by "and". An empty text matches every row.
struct ResultFilter {
    QString vorname;   // Vorname begins with this text (prefix match, prefix_match.h)
    QString name;      // Name begins with this text
    QString klasse;    // Klasse begins with this text
    QString dayKey;    // Datum begins with this day key "dd.MM.yy": the rows of that day
    std::optional<int> punkteAbove;  // Punkte > n
    std::optional<int> punkteBelow;  // Punkte < n
    // Set by the result database when `klasse` begins the key of one class only (as it mostly
    // does): the condition is then KlasseKey = this key, the same rows, which the indexes on
    // the class key give in the order of the class's lists.
    std::optional<QString> klasseKey;

    // The player's rows: Vorname and Name begin with the two texts.
    static ResultFilter player(const QString& vorname, const QString& name)
    {
        ResultFilter f;
        f.vorname = vorname;
        f.name = name;
        return f;
    }
};

// How rows are combined into the rows of the list. A player is a pair of Vorname and Name.
// The computed values keep the grid's column names, so the fixed grid shows them.
enum class Grouping {
    None,          // every row, all six columns
    Ranking,       // per player: best as Punkte, class of the first row (lowest ID) as Klasse, average as Datum
    Place,         // per player: best as Punkte, class of the last row (highest ID) as Klasse, latest Datum
    BestAverage,   // per player: best as Punkte, average as Datum (no Klasse)
    Best,          // per player: best as Punkte only
    BestPerClass,  // per player and Klasse: Vorname, Name, Klasse, best as Punkte
    AverageOfAll,  // one row: the average of all rows as Datum (empty for no rows)
};

// The order of the list. Rows equal in it come in a fixed order, so that a list read a page at
// a time is the same list: plain rows by ID (best first: the latest ID first, as the points index
// gives them), rows per player by Vorname and Name.
enum class ListOrder {
    None,
    Datum,        // chronologically ascending (grouped lists: not offered)
    PunkteDesc,   // best first (grouped: the player's best)
    PunkteAsc,    // lowest first
    AverageDesc,  // grouped: highest average first
    Klasse,       // ascending by class, case-free (grouped: the class delivered)
    VornameName,  // ascending by Vorname followed directly by Name, case-free
};

struct ResultQuery {
    QString table;                   // a table of the edition's catalogue
    ResultFilter filter;             // applied to the rows before any grouping
    Grouping grouping = Grouping::None;
    std::optional<int> bestAbove;    // grouped: keep only players whose best Punkte > n
    ListOrder order = ListOrder::None;
    // A window of the list: at most `limit` rows, from the row `offset` on (0: the first).
    // count() ignores the window. The grid does not page with `offset` (the database would step
    // over every earlier row again): it reads the rows after the last row it holds, by that row's
    // key in the list's order (ResultDatabase::page gives the keys of a page's first and last row).
    // Only a jump far from every row read steps over the rows in between with `offset`, once,
    // counted from the nearest row read (`after` / `before`).
    std::optional<int> limit;
    int offset = 0;
    std::optional<QVariantList> after;   // only the rows after the row with this key
    std::optional<QVariantList> before;  // only the rows before it
    bool fromEnd = false;                // the rows nearest the end (with `before`: nearest that row)
};
