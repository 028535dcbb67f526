#include "practice/rules/chooser_tables.h"

#include "common/rules/edition.h"

ChooserEdition currentChooserEdition()
{
    return edition().chooserTables;
}

namespace ChooserScreens {
Targets practiceQuiz()
{
    return {QStringLiteral("frmRechnen"), QStringLiteral("frmEinsetzen"), QStringLiteral("frmEinsetzen2"),
            QStringLiteral("frmEinsetzen3")};
}
}
