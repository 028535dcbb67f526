#pragma once
// The tasks of Tibo99's frmRechnen: the ranges 10 to 100 draw as in Morla99, 1000 in tens, the
// large times table 110 and 200 (multiplication only), subtraction narrowed for "Pelma" (30),
// "Fenk" (50) and "Huppa98" (100). The result is asked: (x + y) - y and (x . y) : y, so no
// result is negative and no division leaves a remainder.
#include "quiz/rules/equation_shapes.h"

#include <optional>
#include <utility>

namespace PrimaryQuizTasks {
// NeueFrage: the operation by `Rechenart` ("PlusMinus" and "AlleVier" draw it first), then its
// generator or the times-table row task. No value for a key or a range the tables lack.
std::optional<Equation> next(const TaskRequest& request);

// One generator: `plus` (10 to 100, 1000), `minus` (the same, narrowed by `Spielmodus`),
// `mal` (10 to 100, 110, 200, 1000), `division` (10 to 100, 1000), or the row task.
std::optional<Equation> make(Operation op, const TaskRequest& request);

// The ranges whose draws this edition shares with Morla99: 10, 20, 30, 50 and 100.
bool drawsAsMorla99(int zahlenraum);

// This edition's multiplication draws, x then y (also the fill-in screens' multiplication and
// division): the rows of Morla99 for 10 to 100, 110 and 200 with the two-digit number first,
// 1000 with the first factor in tens.
std::optional<std::pair<int, int>> drawProductOperands(int zahlenraum);
}
