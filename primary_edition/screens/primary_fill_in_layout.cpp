/*
 * Derives each fill-in layout from the shared one by changing which controls are absent and, for
 * one shape, moving two of them.
 */
#include "primary_edition/screens/primary_fill_in_layout.h"

#include "quiz/screens/fill_in_layout.h"

QuizLayout primaryEinsetzenLayout(FillInLayout shape)
{
    QuizLayout l = einsetzenLayout(shape);
    l.absent.removeAll(QStringLiteral("MnuExtras"));
    l.absent << l.handOverMenuName << QStringLiteral("BtnGeduld");
    if (shape == FillInLayout::frmEinsetzen) {
        // Only the left edge changes; the frame's other measures stay as einsetzenLayout() set
        // them.
        l.places[QStringLiteral("fmeNeubeginn")].left = -240;
        l.places[QStringLiteral("lblSiegerKlasse")] = {6000, 6960, 1080, 372};
    }
    return l;
}

QuizLayout primaryFrmEinsetzenLayout() { return primaryEinsetzenLayout(FillInLayout::frmEinsetzen); }
QuizLayout primaryFrmEinsetzen2Layout() { return primaryEinsetzenLayout(FillInLayout::frmEinsetzen2); }
QuizLayout primaryFrmEinsetzen3Layout() { return primaryEinsetzenLayout(FillInLayout::frmEinsetzen3); }
