#pragma once
// Tibo99's beginners' screens: Pimsel (the mode Pimsel) plays as Morla99's frmPimsel and Pimsel1
// (the mode Tassolino) as Morla99's Pimsel1. They hand the game over at once from the button,
// into "vspimsel" and "vstassolino" under their own titles; Pimsel1 names the game time in its
// caption and ends in the colour of Farben(1).
#include "quiz/rules/quiz_profile.h"

QuizProfile primaryPimselProfile();
QuizProfile primaryPimsel1Profile();
