/*
 * Sorts focus events by Qt's reason; those not listed, such as window activation or a popup, count
 * as no move.
 */
#include "common/screens/focus_moves.h"

#include <QFocusEvent>

namespace FocusMoves {
bool insideWindow(const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}
}
