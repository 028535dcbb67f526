#include "start_screen/rules/player_codes.h"

#include "common/rules/edition.h"

namespace PlayerCodes {
bool Key::matches(const NameBoxes& boxes) const
{
    if (boxes.vorname != vorname) return false;
    if (family == Family::Empty && !boxes.familienname.isEmpty()) return false;
    if (family == Family::Equals && boxes.familienname != familyText) return false;
    if (emptyClass && !boxes.klasse.isEmpty()) return false;
    return true;
}

void Outcome::applyTo(GameState& st) const
{
    if (Vorname) st.Vorname = *Vorname;
    if (Familienname) st.Familienname = *Familienname;
    if (Klasse) st.Klasse = *Klasse;
    if (PunkteProRechnung) st.PunkteProRechnung = *PunkteProRechnung;
    if (Spieldauer) st.Spieldauer = *Spieldauer;
}

Outcome evaluate(const QList<Row>& table, const NameBoxes& input)
{
    Outcome out;
    NameBoxes boxes = input;
    for (const Row& row : table) {
        const Key* hit = nullptr;
        for (const Key& key : row.keys)
            if (key.matches(boxes)) {
                hit = &key;
                break;
            }
        if (!hit) continue;
        if (!hit->renameTo.isEmpty()) {
            out.Vorname = hit->renameTo;
            out.txtVorname = hit->renameTo;
            boxes.vorname = hit->renameTo;  // the later rows read the box anew
        }
        if (row.vorname) out.Vorname = row.vorname;
        if (row.familienname) out.Familienname = row.familienname;
        if (row.klasse) out.Klasse = row.klasse;
        out.PunkteProRechnung = row.punkteProRechnung;
        out.Spieldauer = row.spieldauer;
    }
    return out;
}

namespace {
const QList<Row>& editionTable()
{
    static const QList<Row> none;
    return edition().playerCodes ? edition().playerCodes() : none;
}
}

bool Alle_Namen_richtig(GameState& st, NameBoxes& boxes)
{
    const Outcome out = evaluate(editionTable(), boxes);
    out.applyTo(st);
    if (!out.txtVorname) return false;
    boxes.vorname = *out.txtVorname;
    return true;
}
}
