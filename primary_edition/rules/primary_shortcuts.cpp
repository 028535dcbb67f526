/*
 * Replaces codes typed into the name boxes with full names and classes. load() supplies the rows;
 * expand() runs through them in table order, then through the letters a to z. Both loops test the
 * boxes as already rewritten, so the order of rows can change the result. Every hit goes through
 * write(), which also raises the flags that tell the caller which boxes to refresh.
 */
#include "primary_edition/rules/primary_shortcuts.h"

#include "common/rules/paths.h"
#include "common/rules/plain_file.h"
#include "primary_edition/rules/primary_name_slots.h"


namespace PrimaryShortcuts {
namespace {
using Shortcuts::Row;

bool codeMatches(const Row& row, const NameBoxes& b)
{
    switch (row.kind) {
    // The class box is not tested here: a class already typed does not stop "wer", and rowClass()
    // then blanks it.
    case Row::Kind::Wer: return b.vorname == u"wer" && b.familienname.isEmpty();
    case Row::Kind::Ich: return b.vorname == u"ich" && b.familienname.isEmpty() && b.klasse.isEmpty();
    case Row::Kind::Table: break;
    }
    if (b.vorname != row.firstCode || b.familienname != row.familyCode) return false;
    return row.group == 1 || b.klasse.isEmpty();
}

// What a matching row writes: names and, unless its class rule is none, the class.
std::optional<QString> rowClass(const Row& row, const GameState& st, const QDate& today)
{
    switch (row.kind) {
    // An empty string is not the same as nullopt: write() clears the class box for the first and
    // leaves it as typed for the second.
    case Row::Kind::Wer: return QString();
    case Row::Kind::Ich: return st.Klasse;
    case Row::Kind::Table: break;
    }
    if (row.classRule.kind == Shortcuts::ClassRule::Kind::None) return std::nullopt;
    return row.classRule.classOn(today);
}

NameBoxes rowNames(const Row& row, const GameState& st)
{
    switch (row.kind) {
    case Row::Kind::Wer: return {QStringLiteral("Sello"), QStringLiteral("Kiesgrantler"), {}};
    case Row::Kind::Ich: return {st.Vorname, st.Familienname, {}};
    case Row::Kind::Table: break;
    }
    return {row.firstName, row.familyName, {}};
}

void write(Outcome& out, const NameBoxes& names, const std::optional<QString>& klasse)
{
    out.boxes.vorname = names.vorname;
    out.boxes.familienname = names.familienname;
    out.firstWritten = out.familyWritten = true;
    if (!klasse) return;
    out.boxes.klasse = *klasse;
    out.classWritten = true;
}
}

Shortcuts::Table load()
{
    const std::optional<QByteArray> bytes = PlainFile::read(Paths::workingFile(kFileName), 4 * 1024 * 1024);  // never a huge file whole
    Shortcuts::Table table = Shortcuts::parse(bytes.value_or(QByteArray()));
    // Only a name at the very start of the message is swapped; one further inside stays.
    for (QString& problem : table.problems)  // the reader names Morla99's file
        if (problem.startsWith(Shortcuts::fileName())) problem.replace(0, Shortcuts::fileName().size(), kFileName);
    return table;
}

Outcome expand(const NameBoxes& boxes, const Shortcuts::Table& table, GameState& st, const QDate& today)
{
    Outcome out{boxes};
    for (const Row& row : table.rows) {
        if (!codeMatches(row, out.boxes)) continue;
        write(out, rowNames(row, st), rowClass(row, st, today));
        if (row.personalButton) out.hideTimesTableButton = true;
    }
    // One ascending pass, so slots can chain forwards only: if slot "b" holds just the first name
    // "d", the pass for "d" reads that slot too, but a slot holding just "a" stops there.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString code(QChar::fromLatin1(letter));
        const NameBoxes& b = out.boxes;
        if (b.vorname != code || !b.familienname.isEmpty() || !b.klasse.isEmpty()) continue;
        if (!PrimaryNameSlots::readLetterSlot(code, st)) return out;
        write(out, {st.Vorname, st.Familienname, {}}, st.Klasse);
    }
    return out;
}
}
