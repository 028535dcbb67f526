#pragma once
// The tasks of the fill-in screens frmEinsetzen, frmEinsetzen2 and frmEinsetzen3 in Morla99:
// the whole-number draws of the reference quiz, the large times table 400 and the times-table
// rows, shown as the screen's layout reads them (equation_shapes.h). Every number is at least 1:
// no task has a remainder, a zero divisor or a missing number below 1.
#include "quiz/rules/equation_shapes.h"

#include <optional>

namespace FillInTasks {
// NeueFrage: the operation by `Rechenart` ("PlusMinus" and "AlleVier" draw it first), then its
// generator. No value for a key or a range without a table entry: the screen keeps its task.
std::optional<Equation> next(FillInLayout layout, const TaskRequest& request);

// One generator (`plus`, `minus`, `mal`, `division`, or the times-table row task) for
// `Zahlenraum` 10, 20, 30, 50, 100, 200 (multiplication also 400); a row task reads
// `Rechenart` and `Einmaleinsreihe` and takes any range.
std::optional<Equation> make(FillInLayout layout, Operation op, const TaskRequest& request);
}
