#pragma once
// How a screen shows the two numbers its generator drew. x and y are the numbers as the tables
// draw them (for a division x is the quotient and y the divisor); the equation is the one the
// screen's task row reads, a sign b = result, with the child's number at the place the screen
// asks for. Subtraction and division are built backwards, so no result is negative, no division
// leaves a remainder, and the divisor is a drawn number.
#include "quiz/rules/equation.h"
#include "quiz/rules/whole_number_tasks.h"

// The three fill-in screens, by where the answer box stands.
enum class FillInLayout {
    frmEinsetzen,   // a op [?] = c: the child types b
    frmEinsetzen2,  // c = a op [?]: the child types b
    frmEinsetzen3,  // [?] op a = c: the child types a
};

// The result asked: x + y, (x + y) - y = x, x . y, (x . y) : y = x.
Equation resultEquation(Operation op, int x, int y);

// The fill-in screens; a times-table row task is a multiplication of the row x by y.
// frmEinsetzen, frmEinsetzen2: x + [?] = x+y, x+y - [?] = y, x . [?] = xy, xy : [?] = y.
// frmEinsetzen3:               [?] + x = x+y, [?] - x = y,   [?] . x = xy, [?] : x = y.
Equation fillInEquation(FillInLayout layout, Operation op, int x, int y);
