#pragma once
// The task row of a quiz: how a drawn equation stands in the task labels. It says which number
// LblZahl1 and LblZahl2 show and which one the child types, what follows LblZahl2 (" =", or
// nothing where LblErgebnis holds the "="), whether negatives stand in brackets ("(-7)"), and
// which numbers the beginners' smiley rows draw. Where the answer box stands on the screen is the
// layout's; the row only says which number it takes.
//
//   a op b = [?]   the default row: LblZahl1 a, LblZahl2 "b =", the result is asked
//   a op [?] = c   {.zahl2 = Result, .asked = B, .afterZahl2 = "", .equalsSign = "="}
//   [?] op b = c   {.zahl1 = B, .zahl2 = Result, .asked = A, .afterZahl2 = "", .equalsSign = "="}
#include "quiz/rules/equation.h"

#include <memory>

enum class EquationTerm { A, B, Result };

// Two rows of faces under the task: "J" per unit of a positive number, "L" of a negative one.
struct SmileyRows {
    EquationTerm left = EquationTerm::A;
    EquationTerm right = EquationTerm::B;
    bool facesApart = true;  // up to five faces stand apart ("J J J"); else together ("JJJ")
};

// The faces of one row. From six on they come in groups of five ("JJJJJ JJ"); the right row of
// exactly five ends in a blank.
QString smileyRowText(long long n, bool facesApart, bool rightRow);

struct TaskRow {
    EquationTerm zahl1 = EquationTerm::A;
    EquationTerm zahl2 = EquationTerm::B;
    EquationTerm asked = EquationTerm::Result;
    QString afterZahl2 = QStringLiteral(" =");
    std::optional<QString> equalsSign{};  // LblErgebnis's text, written with every task
    bool bracketNegatives = false;
    std::optional<SmileyRows> smileys{};

    // The task as the labels show it; the expected answer is the asked number, never in brackets.
    Task show(const Equation& e) const;
};

// Tasks of a generator of equations, shown by a task row.
class RowTasks : public TaskSource {
public:
    RowTasks(std::shared_ptr<EquationSource> equations, TaskRow row);
    std::optional<Task> next(const TaskRequest& request) override;

private:
    std::shared_ptr<EquationSource> equations_;
    TaskRow row_;
};
