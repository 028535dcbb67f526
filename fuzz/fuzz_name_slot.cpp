// A name slot's three files, each holding the run's bytes, read as the start screen's F-keys,
// the letter shortcuts and Tibo99's recall read them.
#include "common/rules/game_state.h"
#include "fuzz/fuzz_support.h"
#include "primary_edition/rules/primary_name_slots.h"
#include "start_screen/rules/first_name_shortcuts.h"
#include "start_screen/rules/name_slots.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::beginRun();
    const QByteArray bytes = FuzzWorld::bytes(data, size);
    for (const QString& key : {QStringLiteral("3"), QStringLiteral("k")})
        for (const QString& path : NameSlots::files(key)) FuzzWorld::writeWorkingFile(QFileInfo(path).fileName(), bytes);

    GameState& st = state();
    NameSlots::read(QStringLiteral("3"), st);
    NameSlots::recall(QStringLiteral("3"), st);
    PrimaryNameSlots::readLetterSlot(QStringLiteral("k"), st);
    FirstNameShortcuts::expand({QStringLiteral("k"), QString(), QString()}, Shortcuts::parse({}), st, FuzzWorld::today());
    return 0;
}
