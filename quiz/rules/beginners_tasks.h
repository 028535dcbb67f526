#pragma once
// The sums of the beginners' quizzes (the Pimsel screens): a + b = s, drawn as two operands.
// Where the child types the sum or the missing b, the brackets round negatives and the smiley
// rows are the screens' task rows.
#include "quiz/rules/equation.h"

// a and b from 1 to 5 each: frmPimsel and Pimsel1.
class SmallSums : public EquationSource {
public:
    std::optional<Equation> next(const TaskRequest& request) override;
};

// Both operands by Zahlenraum (10: -5 to 5) for the operation "Plus": PimselMinus and
// PimselMinus1. Another operation, or a range the table lacks, draws nothing.
class SignedSmallSums : public EquationSource {
public:
    std::optional<Equation> next(const TaskRequest& request) override;
};
