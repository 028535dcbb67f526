#pragma once
// The decimal quiz frmDezimalen: the reference quiz with decimal and comma-shifting tasks, whose
// answers are typed with the decimal comma ("37,5"; "37.5" reads as 37).
#include "quiz/rules/quiz_profile.h"

QuizProfile decimalQuizProfile();
