/*
 * Names the quiz screens a completed choice opens, indexed by Uebungsart.
 */
#include "practice/rules/chooser_tables.h"

namespace ChooserScreens {
Targets practiceQuiz()
{
    return {QStringLiteral("frmRechnen"), QStringLiteral("frmEinsetzen"), QStringLiteral("frmEinsetzen2"),
            QStringLiteral("frmEinsetzen3")};
}
}
