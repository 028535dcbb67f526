#pragma once
// The tasks of the signed-number screens: negative and positive whole numbers (and 0) drawn
// from ranges that reach from below zero to above it; the divisor is always positive. The
// numbers only: the task row writes a negative one in brackets ("(-7)").
#include "quiz/rules/equation_shapes.h"

#include <optional>

// The four signed screens, by where the answer box stands.
enum class SignedLayout {
    frmRechnenMinus,   // a op b = [?]: the child types the result
    frmRechnenMinus1,  // [?] op b = c: the child types a
    frmRechnenMinus2,  // c = [?] op b: the child types a
    frmRechnenMinus3,  // R = N op [?]: the child types b
};

namespace SignedTasks {
// NeueFrage: the operation by `Rechenart` ("PlusMinus" and "AlleVier" draw it first), then its
// generator. No value for another key (the times-table rows included) or a range without a
// table entry: the screen keeps its task.
std::optional<Equation> next(SignedLayout layout, const TaskRequest& request);

// One generator for the range -N..N of `Zahlenraum` N (10, 20, 30, 50, 100, 200): draws x and
// then y, applies the screen's zero rule, and shows them as the screen's layout reads them.
std::optional<Equation> make(SignedLayout layout, Operation op, int zahlenraum);

// How a screen shows x and y (for a division the quotient and the divisor), the zero rule
// already applied. frmRechnenMinus and frmRechnenMinus1: x + y, (x + y) - y = x, x . y,
// (x . y) : y = x; frmRechnenMinus2: x+y = [?] + x, y = [?] - x, xy = [?] . x, x = [?] : y;
// frmRechnenMinus3 as frmEinsetzen2: x+y = x + [?], y = x+y - [?], xy = x . [?], y = xy : [?].
Equation equation(SignedLayout layout, Operation op, int x, int y);
}
