/*
 * Expands codes typed into the first-name box into full names. expand() runs the table's rows in
 * order and then the letters a to z, all on one set of boxes, so what one test writes is what the
 * next one compares. fill() writes the boxes and sets the flags that tell the caller which of them
 * changed.
 */
#include "start_screen/rules/first_name_shortcuts.h"

#include "start_screen/rules/name_slots.h"

namespace FirstNameShortcuts {
namespace {
bool rowMatches(const Shortcuts::Row& row, const NameBoxes& b)
{
    // Group 1 rows match whatever the class box holds; rows of other groups need it empty.
    if (b.vorname != row.firstCode || b.familienname != row.familyCode) return false;
    return row.group == 1 || b.klasse.isEmpty();
}

void fill(Outcome& out, const NameBoxes& values, bool writeClass)
{
    out.boxes.vorname = values.vorname;
    out.boxes.familienname = values.familienname;
    out.firstWritten = out.familyWritten = true;
    // Without writeClass the typed class and its flag stay as they were.
    if (writeClass) {
        out.boxes.klasse = values.klasse;
        out.classWritten = true;
    }
}
}

Outcome expand(const NameBoxes& boxes, const Shortcuts::Table& table, GameState& st, const QDate& today)
{
    using Shortcuts::Row;
    Outcome out;
    out.boxes = boxes;
    // A reference, not a copy: the tests below see what fill() wrote.
    const NameBoxes& b = out.boxes;
    for (const Row& row : table.rows) {
        switch (row.kind) {
        case Row::Kind::Wer:
            if (b.vorname == u"wer" && b.familienname.isEmpty())
                fill(out, {QStringLiteral("Sello"), QStringLiteral("Kiesgrantler"), QString()}, true);
            break;
        case Row::Kind::Ich:
            if (b.vorname == u"ich" && b.familienname.isEmpty() && b.klasse.isEmpty())
                fill(out, {st.Vorname, st.Familienname, st.Klasse}, true);
            break;
        case Row::Kind::Table:
            if (!rowMatches(row, b)) break;
            // A row whose class rule is None fills in the names only.
            fill(out, {row.firstName, row.familyName, row.classRule.classOn(today)},
                 row.classRule.kind != Shortcuts::ClassRule::Kind::None);
            if (row.personalButton) {
                out.showPersonalButton = true;
                // A later matching row without a caption leaves an earlier row's caption in place.
                if (!row.buttonCaption.isEmpty()) out.personalCaption = row.buttonCaption;
                st.PunkteProRechnung = 2;
            }
            break;
        }
    }
    // Since the boxes are compared anew for each letter, slot a holding just the first name "c"
    // leads on to slot c, but slot c holding "a" does not lead back.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (b.vorname != QChar(letter) || !b.familienname.isEmpty() || !b.klasse.isEmpty()) continue;
        if (!NameSlots::read(QString(QChar(letter)), st)) return out;
        fill(out, {st.Vorname, st.Familienname, st.Klasse}, true);
    }
    return out;
}
}
