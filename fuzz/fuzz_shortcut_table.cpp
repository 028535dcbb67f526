// The school's shortcut table (Kuerzelliste.txt, Kuerzellistevs.txt), parsed, then each row's
// codes typed into the name boxes of both editions.
#include "common/rules/game_state.h"
#include "fuzz/fuzz_support.h"
#include "primary_edition/rules/primary_shortcuts.h"
#include "start_screen/rules/first_name_shortcuts.h"
#include "start_screen/rules/shortcut_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::beginRun();
    const Shortcuts::Table table = Shortcuts::parse(FuzzWorld::bytes(data, size));
    GameState& st = state();
    const QDate today = FuzzWorld::today();
    // Only the first rows: every row's expansion walks the whole table.
    for (qsizetype i = 0; i < table.rows.size() && i < 16; ++i) {
        const Shortcuts::Row& row = table.rows[i];
        row.classRule.classOn(today);
        row.classRule.classOn(QDate(1990, 1, 1));
        const NameBoxes boxes{row.firstCode, row.familyCode, QString()};
        FirstNameShortcuts::expand(boxes, table, st, today);
        PrimaryShortcuts::expand(boxes, table, st, today);
    }
    return 0;
}
