#pragma once
// The sounds of the quiz Nuxel, which has tables of its own. Each function draws where its table
// offers a choice and returns the file to play, or an empty text for silence.
#include <QString>

namespace NuxelSounds {
// 50 ms after loading: "mbegrü4.wav" in one game of two.
QString afterLoading();
// At Start: "Zingzing.wav", "Start1.wav", "Start2.wav" or nothing.
QString atStart();
// After a right answer, by the new score.
QString rightAnswer(int punkte);
// After a wrong answer, by the game's count of wrong answers.
QString wrongAnswer(int fehlerzahl);
// Four seconds before the end: "go.wav" in three games of four, else one of three others.
QString fourSecondsLeft();
}
