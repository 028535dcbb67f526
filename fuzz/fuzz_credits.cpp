// The credits file (credits.txt), read from the working folder as the credits frame reads it.
#include "common/rules/edition.h"
#include "fuzz/fuzz_support.h"
#include "start_screen/rules/school_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::writeWorkingFile(edition().information.creditsFile, FuzzWorld::bytes(data, size));
    SchoolData::credits();
    return 0;
}
