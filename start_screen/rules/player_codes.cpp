/*
 * Recognises special first names and works out which names, points and duration they replace.
 * Alle_Namen_richtig runs evaluate over the edition's rows, writes the Outcome into the game state
 * and passes a changed first name back through the boxes. evaluate itself touches no shared state;
 * it works on its own copy of the boxes. The launcher's values must already be in the game state,
 * since whatever an Outcome leaves unset stays as it was.
 */
#include "start_screen/rules/player_codes.h"

#include "common/rules/edition.h"

namespace PlayerCodes {
bool Key::matches(const NameBoxes& boxes) const
{
    // Texts are compared exactly, including case and spaces: "gast" or "Gast  1" with two spaces
    // does not match "Gast 1".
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

namespace {
Key anyFamily(const QString& code, const QString& renameTo = {}) { return Key{code, Key::Family::Any, {}, false, renameTo}; }
Key emptyFamilyOnly(const QString& code) { return Key{code, Key::Family::Empty, {}, false, {}}; }
}

Row guestRow()
{
    Row guests;  // "Gast", "Gast 1".."Gast 14", "g", "g1".."g15"; "Gast 15" only without a family name
    guests.keys.append(anyFamily(QStringLiteral("Gast")));
    for (int n = 1; n <= 14; ++n) guests.keys.append(anyFamily(QStringLiteral("Gast %1").arg(n)));
    guests.keys.append(emptyFamilyOnly(QStringLiteral("Gast 15")));
    guests.keys.append(anyFamily(QStringLiteral("g"), QStringLiteral("Gast")));
    // The short form is renamed, so "g3" becomes "Gast 3" in the state and in the box. "g15"
    // matches with any family name, because the stricter "Gast 15" key is not tested again after
    // the rename.
    for (int n = 1; n <= 15; ++n) guests.keys.append(anyFamily(QStringLiteral("g%1").arg(n), QStringLiteral("Gast %1").arg(n)));
    guests.familienname = QStringLiteral("Gastspieler");
    guests.klasse = QStringLiteral("guest");
    guests.punkteProRechnung = 10;
    guests.spieldauer = 20;
    return guests;
}

Row englishGuestRow()
{
    Row english;  // "guest", "guest1".."guest13", "guest15"; "guest14" only without a family name
    english.keys.append(anyFamily(QStringLiteral("guest")));
    for (int n = 1; n <= 15; ++n)
        english.keys.append(n == 14 ? emptyFamilyOnly(QStringLiteral("guest14")) : anyFamily(QStringLiteral("guest%1").arg(n)));
    english.familienname = QStringLiteral("Gastspieler");
    english.klasse = QStringLiteral("guest");
    english.punkteProRechnung = 15;
    english.spieldauer = 12;
    return english;
}

Outcome evaluate(const QList<Row>& table, const NameBoxes& input)
{
    Outcome out;
    NameBoxes boxes = input;
    for (const Row& row : table) {
        const Key* hit = nullptr;
        // The first matching key decides the row's rename, so the order of keys matters when
        // several could match.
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
        // Runs after the rename, so a row that sets both gives the state its own vorname while the
        // box keeps the renamed text.
        if (row.vorname) out.Vorname = row.vorname;
        if (row.familienname) out.Familienname = row.familienname;
        if (row.klasse) out.Klasse = row.klasse;
        // Points and duration are written on every hit, even when 0, and applied() relies on that.
        // If several rows hit, the last one's numbers stand.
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
    // False means that the box text stays, not that no code applied: "guest" changes points and
    // duration but renames nothing.
    if (!out.txtVorname) return false;
    boxes.vorname = *out.txtVorname;
    return true;
}
}
