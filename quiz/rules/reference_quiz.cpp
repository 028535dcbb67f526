// The profile of the reference quiz frmRechnen: its tasks and tables; every other part is the
// default.
#include "quiz/rules/quiz_profile.h"
#include "quiz/rules/whole_number_tasks.h"

QString referenceHelpMessage(const QString& expectedText)
{
    return QStringLiteral("Das richtige Ergebnis lautet ") + expectedText + QStringLiteral("!");
}

QuizProfile referenceQuizProfile()
{
    QuizProfile p;
    p.tasks = std::make_shared<ResultTasks>();
    p.feedback = referenceFeedback();
    return p;
}
