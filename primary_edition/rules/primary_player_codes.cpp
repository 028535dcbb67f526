/*
 * Builds the rule table, lets PlayerCodes::evaluate match the boxes against it and applies the
 * outcome to the game state. The table is built anew for each evaluation, so it follows the hidden
 * codes passed in. Only a rewritten first name goes back into the boxes.
 */
#include "primary_edition/rules/primary_player_codes.h"

namespace PrimaryPlayerCodes {
namespace {
using PlayerCodes::Key;
using PlayerCodes::Row;

Key anyFamily(const QString& code) { return Key{code, Key::Family::Any, {}, false, {}}; }
Key emptyFamily(const QString& code) { return Key{code, Key::Family::Empty, {}, false, {}}; }

// The texts are read as UTF-8 because of the umlauts. Points and seconds are narrowed to 16 bits,
// so they must not exceed 32767.
Row row(QList<Key> keys, const char* vorname, const char* familienname, std::optional<QString> klasse, int points,
        int seconds)
{
    return Row{std::move(keys), QString::fromUtf8(vorname), QString::fromUtf8(familienname), std::move(klasse),
               static_cast<qint16>(points), static_cast<qint16>(seconds)};
}
}

HiddenCodes defaultHiddenCodes()
{
    return {QStringLiteral("quelbritzamsorpetu"), QStringLiteral("fluxwimperhostbald")};
}

QList<Row> table(const HiddenCodes& codes)
{
    const QString cheat = QStringLiteral("cheat"), test = QStringLiteral("test");
    // Becomes an optional without a value, which is not the same as an empty text: such a row
    // names no class at all.
    const std::nullopt_t keepClass = std::nullopt;

    // The key "1" is always present. An empty setting adds no key, so no key with an empty code
    // gets into the table.
    QList<Key> superstar{anyFamily(QStringLiteral("1"))};
    if (!codes.second.isEmpty()) superstar.append(anyFamily(codes.second));
    if (!codes.first.isEmpty()) superstar.append(emptyFamily(codes.first));

    // One row per rule; the first-name codes of different rules are all distinct.
    return {
        PlayerCodes::guestRow(),  // 1: 10 points, 20 s; "g1".."g15" become "Gast 1".."Gast 15"
        PlayerCodes::englishGuestRow(),  // 2: 15 points, 12 s
        row(superstar, "Superstar", "Testschüler", cheat, 30, 10),
        row({anyFamily("sm"), anyFamily("kw"), emptyFamily("Kwabel")}, "Rechenblitz", "Musterschüler", cheat, 21, 15),
        row({emptyFamily("s")}, "Oida", "Schwindler", cheat, 10, 30),
        row({emptyFamily("t")}, "Test", "Testschüler", test, 12, 20),
        row({emptyFamily("b")}, "Virud", "Testschüler", test, 15, 20),
        row({emptyFamily("e")}, "Sello", "Kiesgruber", cheat, 13, 10),
        row({emptyFamily("chef")}, "Chef", "Rechner", cheat, 31, 10),
        row({Key{QStringLiteral("vs"), Key::Family::Empty, {}, true, {}}}, "Kleiner", "Volksschüler", cheat, 5, 90),
        row({emptyFamily("hu")}, "Huppa", "Testschülerin", keepClass, 14, 10),
        row({emptyFamily("Tiboboy")}, "Tiboboy", "Testschüler", keepClass, 30, 10),
        row({emptyFamily("Sorn")}, "Sorn", "Testschüler", keepClass, 50, 6),
        row({emptyFamily("Wendo")}, "Wendo", "Testschüler", keepClass, 60, 5),
    };
}

bool Alle_Namen_richtig(GameState& st, NameBoxes& boxes, const HiddenCodes& codes)
{
    const PlayerCodes::Outcome out = PlayerCodes::evaluate(table(codes), boxes);
    // Runs before the return value is decided. False therefore says only that the first-name box
    // stays as it is, not that no code matched.
    out.applyTo(st);
    if (!out.txtVorname) return false;
    boxes.vorname = *out.txtVorname;
    return true;
}

Strategy strategy(const HiddenCodes& codes)
{
    // Holds its own copy of the codes, so the strategy may outlive the argument.
    return [codes](GameState& st, NameBoxes& boxes) { return Alle_Namen_richtig(st, boxes, codes); };
}
}
