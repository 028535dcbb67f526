// The contact file (kontakt.txt), read from the working folder into the information box's text.
#include "fuzz/fuzz_support.h"
#include "start_screen/rules/school_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::writeWorkingFile(QString::fromLatin1(SchoolData::kContactFile), FuzzWorld::bytes(data, size));
    SchoolData::informationText(SchoolData::contact());
    return 0;
}
