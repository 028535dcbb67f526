// The profile of the reference quiz frmRechnen.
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
    p.helpMessage = referenceHelpMessage;
    p.goSound = [] { return QStringLiteral("go.wav"); };
    p.rating = [](const GameState& s) { return referenceRating(s); };
    p.evaluationLook = referenceEvaluationLook;
    return p;
}
