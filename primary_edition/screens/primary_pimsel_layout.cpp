/*
 * Copies the two shared beginners' layouts and adjusts the copies, leaving out one control.
 */
#include "primary_edition/screens/primary_pimsel_layout.h"

#include "quiz/screens/beginners_screen.h"

QuizLayout primaryPimselLayout()
{
    QuizLayout l = frmPimselLayout();
    l.absent << QStringLiteral("BtnGeduld");
    return l;
}

QuizLayout primaryPimsel1Layout()
{
    QuizLayout l = pimsel1Layout();
    l.absent << QStringLiteral("BtnGeduld");
    auto& p = l.places;
    // The answer box ends at 2400 + 1092 = 3492, just before the "=" at 3600.
    p[QStringLiteral("TxtErgebnis")] = {2400, 960, 1092, 1128};
    p[QStringLiteral("LblErgebnis")] = {3600, 960, 612, 984};
    p[QStringLiteral("LblZahl2")] = {4200, 960, 1452, 984};
    p[QStringLiteral("LblSmiley2")] = {4320, 1920, 4692, 972};
    return l;
}
