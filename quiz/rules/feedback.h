#pragma once
// What a quiz screen plays and shows when the child answers: pictures, the two feedback lines,
// and the sounds chosen by the score, by the number of wrong answers and at random.
#include <QString>
#include <map>
#include <vector>

// One file, or n files of which Int(Rnd * n) + 1 picks one; "" stands for silence.
using SoundRow = std::vector<QString>;
// The file to play ("" for none). A row of one file plays it without drawing.
QString pickSound(const SoundRow& row);
// The row for a key, or silence when the table has none.
QString pickSound(const std::map<int, SoundRow>& table, int key);

struct FeedbackTables {
    SoundRow loadSounds;                       // shortly after the screen has loaded
    SoundRow startSounds;                      // at every Start
    std::map<int, SoundRow> rightSounds;       // by the score after a right answer
    std::vector<int> praiseScores;             // scores at which "Morlinde" is praised on Start
    SoundRow thirdTrySounds;                   // third wrong try on one task, before the box
    std::map<int, SoundRow> wrongCountSounds;  // by the game's count of wrong answers
    QString loadPicture;
    QString startPicture;
    QString rightPicture;
    QString wrongPicture;
    QString afterThirdTryPicture;  // "" keeps the wrong-answer picture
    int feedbackMs = 4000;         // how long the right-answer picture stays
    bool feedbackLines = true;     // "Richtig gerechnet!!" / "Leider falsch!" lines
};

// The reference quiz's tables.
FeedbackTables referenceFeedback();

// The fixed lines under the picture.
inline const char* const rightLine1 = "Richtig gerechnet!!";
inline const char* const rightLine2 = "Weiter so!";
inline const char* const wrongLine1 = "Leider falsch!";
inline const char* const wrongLine2 = "Probier's noch einmal!";

QString thirdTryMessage(const QString& expectedText);
QString praiseCaption();  // written on Start for "Morlinde" at the praise scores

// "Wie viele Fehler habe ich gemacht?": the caption, a comment for 0 to 3 wrong answers
// ("" leaves the label as it is) and the sounds in the order they are played.
struct MistakeReport {
    QString caption;
    QString comment;
    std::vector<QString> sounds;
};
MistakeReport mistakeReport(int wrongAnswers, const QString& vorname);
