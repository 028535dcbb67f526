#pragma once
// Focus-loss handlers act only when the focus moves inside the window: Tab, Backtab, a click, a
// label's shortcut or code. Opening a menu or switching to another window is no move.
class QFocusEvent;

namespace FocusMoves {
bool insideWindow(const QFocusEvent* event);
}
