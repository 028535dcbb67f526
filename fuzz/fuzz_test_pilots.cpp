// Tibo99's test players (Testpiloten.txt), parsed as the menu "Extras" reads them.
#include "fuzz/fuzz_support.h"
#include "primary_edition/rules/primary_quick_fill.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PrimaryQuickFill::TestPilots pilots = PrimaryQuickFill::parseTestPilots(FuzzWorld::bytes(data, size));
    if (pilots.entries.size() > PrimaryQuickFill::kMaxTestPilots) __builtin_trap();
    return 0;
}
