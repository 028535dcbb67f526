#pragma once
// What a quiz screen plays and shows when the child answers: pictures, the two feedback lines,
// and the sounds chosen by the score, by the number of wrong answers and at random. The tables
// are data; the reactions are the values the engine shows, read from the tables by default.
#include "common/rules/edition_parts.h"

struct GameState;

#include <QString>
#include <functional>
#include <map>
#include <optional>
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
    std::vector<int> praiseScores;             // scores at which the edition's greeted child is praised
    SoundRow thirdTrySounds;                   // third wrong try on one task, before the box
    std::map<int, SoundRow> wrongCountSounds;  // by the game's count of wrong answers
    QString loadPicture;
    QString startPicture;
    QString rightPicture;
    QString wrongPicture;
    QString afterThirdTryPicture;  // "" keeps the wrong-answer picture
    // Pictures drawn at random: a row draws one file per answer (Int(Rnd * n) + 1) in place of
    // the single picture above, a row of one file shows it without drawing; empty: the single one.
    std::vector<QString> rightPictures;
    std::vector<QString> wrongPictures;
    std::map<int, QString> milestonePictures;  // by the score after a right answer: in place of the right picture
    std::optional<GreetedChild> praisedChild;  // the child praised at praiseScores; none: the edition's greeted child
    int loadSoundMs = 50;          // how long after the load the greeting sound comes
    int feedbackMs = 4000;         // how long the right-answer picture stays
    bool feedbackLines = true;     // "Richtig gerechnet!!" / "Leider falsch!" lines
    QString manyMistakesSound = QStringLiteral("Huh.wav");  // the mistake count above 10
};

// The reference quiz's tables.
FeedbackTables referenceFeedback();

// The fixed lines under the picture.
inline const char* const rightLine1 = "Richtig gerechnet!!";
inline const char* const rightLine2 = "Weiter so!";
inline const char* const wrongLine1 = "Leider falsch!";
inline const char* const wrongLine2 = "Probier's noch einmal!";

QString thirdTryMessage(const QString& expectedText);
// Written on the start button for the greeted child at the praise scores: the short name and
// ", du bist super!!".
QString praiseCaption(const GreetedChild& child);

// What the screen shows and plays at one moment of the game; every part may stay empty.
struct FeedbackLines {
    QString first;
    QString second;
};
struct Reaction {
    QString picture;                      // "" keeps the picture on view
    QString sound;                        // "" plays nothing
    std::optional<FeedbackLines> lines;   // the two lines under the picture; none leaves them
    std::optional<QString> startCaption;  // written on the start button (the praise)
};

// Today's reactions, read from a quiz's tables.
// A right answer, with Punkte already raised: the picture (drawn first where the tables draw it, a
// milestone's own in its place), lines, the sound of the new score, and the praise for the greeted
// child at the praise scores.
Reaction rightFromTables(const FeedbackTables& t, const GameState& s);
// A wrong answer: picture (drawn where the tables draw it) and lines (its sound comes from the
// count, below).
Reaction wrongFromTables(const FeedbackTables& t, const GameState& s);
// The third wrong try on a task: the sound before the solution box, the picture after it.
Reaction thirdTryFromTables(const FeedbackTables& t);
// The sound for the game's count of wrong answers, after the wrong answer has been handled.
QString wrongCountFromTables(const FeedbackTables& t, int wrongAnswers);

// A quiz's reactions to answers; each is given the quiz's tables, and by default reads them.
struct Reactions {
    std::function<Reaction(const FeedbackTables&, const GameState&)> right = rightFromTables;
    std::function<Reaction(const FeedbackTables&, const GameState&)> wrong = wrongFromTables;
    std::function<Reaction(const FeedbackTables&)> thirdTry = thirdTryFromTables;
    std::function<QString(const FeedbackTables&, int wrongAnswers)> wrongCount = wrongCountFromTables;
};

// "Wie viele Fehler habe ich gemacht?": the caption, a comment for 0 to 3 wrong answers
// ("" leaves the label as it is) and the sounds in the order they are played. The greeted child
// is named by its short name.
struct MistakeReport {
    QString caption;
    QString comment;
    std::vector<QString> sounds;
};
MistakeReport mistakeReport(int wrongAnswers, const QString& vorname, const GreetedChild& greeted,
                            const QString& manyMistakesSound = QStringLiteral("Huh.wav"));
// The same for the running edition's greeted child.
MistakeReport mistakeReport(int wrongAnswers, const QString& vorname);
