// A one-value settings file (pfad.txt, allgem.txt, Ferien.txt) as the start reads it, and its
// value used as each of those files' readers uses it: the result file's path, the access code
// line, the holiday countdown.
#include "common/rules/access_code.h"
#include "common/rules/settings_file.h"
#include "fuzz/fuzz_support.h"
#include "results/store/result_database.h"
#include "start_screen/rules/holiday_countdown.h"

namespace {
constexpr int kCheapIterations = 1000;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::beginRun();
    const QString path = FuzzWorld::writeWorkingFile(QStringLiteral("allgem.txt"), FuzzWorld::bytes(data, size));
    QString value = QStringLiteral("unverändert");
    const SettingsFile::ReadResult result = SettingsFile::read(path, value);
    if (result != SettingsFile::ReadResult::Value && value != QStringLiteral("unverändert")) __builtin_trap();

    ResultDatabase::filePath(value, QStringLiteral("alle.mdb"));
    // The code check costs what its count says (0.35 s for the program's own lines, by design, and
    // bench_access_code measures it): only cheap counts are checked here, so a run stays short.
    if (!AccessCode::isHashLine(value) || value.section(u'$', 1, 1).toInt() <= kCheapIterations)
        AccessCode::matches(value, QStringLiteral("Kugelbahn"));
    HolidayCountdown::daysLeft(value, FuzzWorld::today());
    return 0;
}
