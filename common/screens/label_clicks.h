#pragma once
// Mouse events of a label as the old toolkit reported them: a release of the left button over the
// label is a click, and every release reports its button to the label's mouse-up handler
// (1 left, 2 right, 4 any other). Labels have no such events of their own in Qt. The hooks never
// swallow an event, so several hooks may share a label (a name label's click and the green
// list's right click).
#include <functional>

class QLabel;

namespace LabelClicks {
// A double click reports the click, then the double click; the release that ends it is no click.
void hook(QLabel* label, std::function<void()> click, std::function<void()> dblClick = {},
          std::function<void(int)> mouseUp = {});
// Every release of the left button over the label is a click, both of a double click as well.
void hookEveryRelease(QLabel* label, std::function<void()> click, std::function<void(int)> mouseUp = {});
}
