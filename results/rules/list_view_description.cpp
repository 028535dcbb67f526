/*
 * Turns a view's description into what the screen needs at run time: buildQuery joins the row
 * conditions with the label texts, the two ...For functions choose the texts for the outcome, and
 * fillText puts the values in last. A condition that is not asked for leaves its filter field at
 * the default, and an unset text comes back unset, so the caller can leave that label alone.
 */
#include "results/rules/list_view_description.h"

ResultQuery buildQuery(const ListRows& rows, const ListContext& c)
{
    ResultQuery q;
    q.table = rows.table == ListTable::GreenList ? c.greenList : c.table;
    if (rows.player) {
        q.filter.vorname = c.vorname;
        q.filter.name = c.name;
    }
    if (rows.ofClass) q.filter.klasse = c.klasse;
    if (rows.today) q.filter.dayKey = c.dayKey;
    q.filter.punkteAbove = rows.punkteAbove;
    q.filter.punkteBelow = rows.punkteBelow;
    q.grouping = rows.grouping;
    q.bestAbove = rows.bestAbove;
    q.order = rows.order;
    return q;
}

std::optional<QString> ListViewSpec::countLabelFor(bool empty, int rowCount) const
{
    // Tested before rowCount, which may still hold the previous view's number when emptyRowCount
    // is Keep.
    if (empty) return emptyText;
    if (rowCount == 1 && countTextOne) return countTextOne;
    return countText;
}

std::optional<QString> ListViewSpec::sentenceFor(bool empty) const
{
    if (empty && sentenceEmpty) return sentenceEmpty;
    return sentence;
}

QString fillText(const QString& pattern, const TextValues& v)
{
    // One pass, so a name that itself reads like a placeholder stays as typed.
    const std::pair<QString, QString> values[] = {{QStringLiteral("{n}"), QString::number(v.n)},
                                                  {QStringLiteral("{Vorname}"), v.vorname},
                                                  {QStringLiteral("{Familienname}"), v.familienname},
                                                  {QStringLiteral("{Klasse}"), v.klasse}};
    QString text;
    // Only pattern is scanned, never the inserted text: "{n} mal" with n = 3 gives "3", then i
    // stands behind the brace and " mal" is copied character by character.
    for (qsizetype i = 0; i < pattern.size();) {
        bool replaced = false;
        for (const auto& [key, value] : values)
            if (pattern.mid(i, key.size()) == key) {
                text += value;
                i += key.size();
                replaced = true;
                break;
            }
        if (!replaced) text += pattern[i++];
    }
    return text;
}
