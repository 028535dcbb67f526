#pragma once
// The quiz Nuxel of the mode Kelt98 and its advanced level: the four operations mixed in one
// game, its own pictures and sounds, help for 5 points, its own count of wrong answers (the
// shared AnzahlFehler is left as it was), no thermometer, no solution entry, no yellow seconds.
#include "quiz/rules/quiz_profile.h"

QuizProfile nuxelQuizProfile();

FeedbackTables nuxelFeedback();
QString nuxelHelpMessage(const QString& expectedText);
// Four seconds before the end: "go.wav" in three games of four, else one of three others.
QString nuxelGoSound();
