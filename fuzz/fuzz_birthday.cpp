// The birthday entry (Geburtstag.txt), read from the working folder, then its countdown as the
// date label shows it.
#include "fuzz/fuzz_support.h"
#include "start_screen/rules/date_label.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::writeWorkingFile(DateLabel::kBirthdayFile, FuzzWorld::bytes(data, size));
    const DateLabel::Birthday birthday = DateLabel::loadBirthday();
    for (const QDate& day : {FuzzWorld::today(), QDate(2028, 2, 29), QDate(9999, 12, 31)})
        DateLabel::birthdayDaysLeft(birthday, day);
    DateLabel::hover(birthday.firstName, birthday.familyName, QString(), FuzzWorld::today(), birthday);
    return 0;
}
