#pragma once
// The tasks of Tibo99's fill-in screens frmEinsetzen, frmEinsetzen2 and frmEinsetzen3: the
// ranges 10 to 100 draw as in Morla99, addition and subtraction at 1000 in tens with each
// screen's own draws, multiplication and division with the draws of Tibo99's frmRechnen
// (multiplication also 110 and 200), shown as the screen's layout reads them. Every number is
// at least 1: no task has a remainder, a zero divisor or a missing number below 1.
#include "quiz/rules/equation_shapes.h"

#include <optional>

namespace PrimaryFillInTasks {
// NeueFrage: the operation by `Rechenart` ("PlusMinus" and "AlleVier" draw it first), then its
// generator or the times-table row task as in Morla99. No value for a key or a range the tables
// lack.
std::optional<Equation> next(FillInLayout layout, const TaskRequest& request);

// One generator: `plus` and `minus` (10 to 100, 1000), `mal` (10 to 100, 110, 200, 1000),
// `division` (10 to 100, 1000), or the row task.
std::optional<Equation> make(FillInLayout layout, Operation op, const TaskRequest& request);
}
