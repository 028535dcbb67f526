#pragma once
// One task of a timed quiz as the child sees it: two numbers and a sign, and the expected result
// held with the task (the answer check compares against this value, never against screen text).
#include <QString>
#include <optional>

enum class TaskSign { Plus, Minus, Divide, Times };

// The beginners' smiley rows under the task line, as letters of the symbol font ("J", "L").
struct SmileyRowTexts {
    QString left;
    QString right;
};

struct Task {
    QString first;         // the number in LblZahl1 as shown
    TaskSign sign = TaskSign::Plus;
    QString second;        // the number in LblZahl2 as shown, before `afterSecond`
    double expected = 0;   // what a right answer reads as
    QString expectedText;  // the expected result as the screen writes it (solution messages)
    QString afterSecond = QStringLiteral(" =");  // "" where LblErgebnis holds the "="
    std::optional<QString> equalsSign;           // written into LblErgebnis with the task
    std::optional<SmileyRowTexts> smileys;
};

// What the generators read of the game state.
struct TaskRequest {
    QString rechenart;
    int zahlenraum = 0;
    QString spielmodus;
    int einmaleinsreihe = 0;
};

// A quiz's way of making tasks. No value means "no task for this key or range": the screen keeps
// the task it shows (and still empties the answer box).
class TaskSource {
public:
    virtual ~TaskSource() = default;
    virtual std::optional<Task> next(const TaskRequest& request) = 0;
};

// The sign as the task line shows it ("+", "-", ":"; the times sign is a label of its own: ".").
QString signText(TaskSign sign);
