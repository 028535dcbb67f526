/*
 * Swaps the task source and the decimal separator in the reference quiz profile.
 */
#include "quiz/rules/decimal_quiz.h"

#include "quiz/rules/decimal_tasks.h"

QuizProfile decimalQuizProfile()
{
    QuizProfile p = referenceQuizProfile();
    p.tasks = std::make_shared<DecimalTasks>();
    p.answer.decimalSeparator = u',';
    return p;
}
