/*
 * Turns a drawn equation into the texts and the expected value of one task. RowTasks::next fetches
 * an equation from its source and hands it to TaskRow::show, which picks the terms by the row's
 * settings through termOf, for labels, answer and smiley rows alike. Without a source or an
 * equation there is no task.
 */
#include "quiz/rules/task_row.h"

#include "common/rules/kommentar.h"

namespace {
long long termOf(const Equation& e, EquationTerm term)
{
    switch (term) {
    case EquationTerm::A: return e.a;
    case EquationTerm::B: return e.b;
    case EquationTerm::Result: return e.result;
    }
    return 0;
}
}

QString smileyRowText(long long n, bool facesApart, bool rightRow)
{
    const long long count = n < 0 ? -n : n;
    QString row;
    // With facesApart set, 0 skips the loop and leaves the row empty.
    if (facesApart && count <= 5) {
        for (long long i = 0; i < count; ++i) row += i == 0 ? QStringLiteral("J") : QStringLiteral(" J");
    } else {
        row = smileyRow(static_cast<int>(count));
    }
    if (rightRow && count == 5) row += u' ';
    // The faces are built as J and turned to L last: -3 set apart gives "J J J", then "L L L".
    if (n < 0) row.replace(u'J', u'L');
    return row;
}

Task TaskRow::show(const Equation& e) const
{
    auto written = [this](long long n) {
        const QString text = QString::number(n);
        return bracketNegatives && n < 0 ? u'(' + text + u')' : text;
    };
    Task t;
    t.first = written(termOf(e, zahl1));
    t.sign = e.sign;
    t.second = written(termOf(e, zahl2));
    t.afterSecond = afterZahl2;
    t.equalsSign = equalsSign;
    const long long asked_ = termOf(e, asked);
    t.expected = static_cast<double>(asked_);
    t.expectedText = QString::number(asked_);
    if (smileys)
        t.smileys = SmileyRowTexts{smileyRowText(termOf(e, smileys->left), smileys->facesApart, false),
                                   smileyRowText(termOf(e, smileys->right), smileys->facesApart, true)};
    return t;
}

RowTasks::RowTasks(std::shared_ptr<EquationSource> equations, TaskRow row)
    : equations_(std::move(equations)), row_(std::move(row))
{
}

std::optional<Task> RowTasks::next(const TaskRequest& request)
{
    const auto e = equations_ ? equations_->next(request) : std::nullopt;
    if (!e) return std::nullopt;
    return row_.show(*e);
}
