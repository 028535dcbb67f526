#include "practice/rules/chooser_tables.h"

#include "common/rules/edition.h"

ChooserEdition currentChooserEdition()
{
    return edition().programName == QLatin1String("Tibo99") ? ChooserEdition::Tibo99 : ChooserEdition::Morla99;
}

namespace ChooserScreens {
Targets practiceQuiz()
{
    return {QStringLiteral("frmRechnen"), QStringLiteral("frmEinsetzen"), QStringLiteral("frmEinsetzen2"),
            QStringLiteral("frmEinsetzen3")};
}
}
