// Tibo99's special player codes: its 14 rules, with the two hidden cheat codes taken from the
// edition's settings.
#include "common/rules/edition.h"
#include "primary_edition/rules/primary_player_codes.h"
#include "programs/editions/edition_tables.h"

namespace PlayerCodes {
const QList<Row>& tiboTable()
{
    // Built anew only when the settings differ from those the table was built with.
    static QList<Row> table;
    static std::optional<std::array<QString, 2>> builtFor;
    const std::array<QString, 2>& hidden = edition().hiddenPlayerCodes;
    if (builtFor != hidden) {
        table = PrimaryPlayerCodes::table({hidden[0], hidden[1]});
        builtFor = hidden;
    }
    return table;
}
}
