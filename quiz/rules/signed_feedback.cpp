// The sounds and pictures of the signed-number quizzes, one row per score or count. A row of four
// files draws one of them (Int(Rnd * 4) + 1); a row of one file plays it without a draw.
#include "quiz/rules/signed_quiz.h"

namespace {
using L = SignedLayout;

// These strings are constructed during program start-up, so the tables below must not be requested
// from another file's static initialiser, which could run before them.
const QString mgut1 = QStringLiteral("mgut1.wav"), cheer3 = QStringLiteral("cheer3.wav"), mgut3 = QStringLiteral("mgut3.wav"),
              mgut4 = QStringLiteral("mgut4.wav"), mgut5 = QStringLiteral("mgut5.wav"), mgut6 = QStringLiteral("mgut6.wav"),
              yahooc = QStringLiteral("Yahooc.wav"), wow = QStringLiteral("Wow.wav"), yippee = QStringLiteral("Yippee.wav"),
              zingzing = QStringLiteral("Zingzing.wav"), m120 = QStringLiteral("m120.wav"), m200 = QStringLiteral("m200.wav"),
              mrichtig = QStringLiteral("mrichtig.wav"), msuper = QStringLiteral("msuper.wav");

// Sounds for wrong answers, used by the count tables. A file may stand more than once in a row to
// raise its chance in the draw.
const QString mschle1 = QStringLiteral("mschle1.wav"), mschle2 = QStringLiteral("mschle2.wav"),
              mschle3 = QStringLiteral("mschle3.wav"), mschle4 = QStringLiteral("mschle4.wav"), oh = QStringLiteral("Oh.wav"),
              ohno = QStringLiteral("ohno.wav"), bessie = QStringLiteral("bessie.wav"), turkey = QStringLiteral("turkey.wav"),
              hupe1 = QStringLiteral("Hupe1.wav"), mcough2 = QStringLiteral("Mcough2.wav"), schle = QStringLiteral("schle.wav");

// The milestone sounds of frmRechnenMinus, frmRechnenMinus1 and frmRechnenMinus3.
std::map<int, SoundRow> milestoneSounds()
{
    // Keys come in neighbouring pairs so that a score rising by two still meets a row: 58 goes to
    // 60 and 59 goes to 61. The 120 row names one file four times, so the sound is fixed but a
    // random number is still drawn; shortening it to one file would shift later draws. The 200
    // rows have one file and draw nothing.
    return {
        {1, {mgut1, cheer3, mgut3, mgut4}},
        {2, {mgut1, cheer3, mgut3, mgut4}},
        {60, {mgut1, cheer3, mgut3, mgut4}},
        {61, {yahooc, wow, mgut3, mgut4}},
        {90, {mgut1, cheer3, mgut3, mgut4}},
        {91, {mgut1, cheer3, mgut3, yippee}},
        {120, {m120, m120, m120, m120}},
        {121, {yahooc, cheer3, mgut3, mgut4}},
        {150, {mgut5, cheer3, mgut3, mgut4}},
        {151, {mgut1, wow, zingzing, mgut4}},
        {180, {yahooc, mgut5, mgut3, mgut4}},
        {181, {mgut5, mgut4, mgut3, yippee}},
        {200, {m200}},
        {201, {m200}},
    };
}

// frmRechnenMinus2's own milestones, with 62, 63, 92 ... 183 and 202, 203.
std::map<int, SoundRow> milestoneSounds2()
{
    // From 60 on each milestone covers four scores, so a step of up to four points cannot jump
    // over it: 59 plus 4 lands on 63. The two added scores repeat the row of the even milestone,
    // not of its neighbour; 62 and 63 have the sounds of 60, while 61 keeps its own. Change such
    // rows together.
    return {
        {1, {mgut6, cheer3, mrichtig, mgut4}},
        {2, {mgut1, mgut6, mgut3, mrichtig}},
        {60, {mgut6, msuper, mgut3, mgut4}},
        {61, {yahooc, wow, mgut6, msuper}},
        {62, {mgut6, msuper, mgut3, mgut4}},
        {63, {mgut6, msuper, mgut3, mgut4}},
        {90, {msuper, cheer3, mgut3, mgut6}},
        {91, {mgut1, cheer3, mgut6, yippee}},
        {92, {msuper, cheer3, mgut3, mgut6}},
        {93, {msuper, cheer3, mgut3, mgut6}},
        {120, {m120, m120, m120, m120}},
        {121, {yahooc, mgut6, mgut3, mgut4}},
        {122, {m120, m120, m120, m120}},
        {123, {m120, m120, m120, m120}},
        {150, {mgut6, msuper, mgut3, mgut4}},
        {151, {mgut1, wow, mgut6, mgut4}},
        {152, {mgut6, msuper, mgut3, mgut4}},
        {153, {mgut6, msuper, mgut3, mgut4}},
        {180, {yahooc, mgut5, msuper, mgut6}},
        {181, {mgut5, mgut4, mgut3, yippee}},
        {182, {yahooc, mgut5, msuper, mgut6}},
        {183, {yahooc, mgut5, msuper, mgut6}},
        {200, {m200}},
        {201, {m200}},
        {202, {m200}},
        {203, {m200}},
    };
}

// The milestone pictures in place of the right-answer picture: from 60 to 181, and at the top.
std::map<int, QString> milestonePictures(const char* middle, const char* upper, const char* top)
{
    // The scores are those of the shared sound table without 1 and 2, which get a sound but no
    // picture here. `fromLatin1` reads one byte per character, so pass plain ASCII file names; the
    // names with an umlaut in this file are written as `QStringLiteral` instead.
    std::map<int, QString> pictures;
    for (int score : {60, 61, 90, 91}) pictures[score] = QString::fromLatin1(middle);
    for (int score : {120, 121, 150, 151, 180, 181}) pictures[score] = QString::fromLatin1(upper);
    for (int score : {200, 201}) pictures[score] = QString::fromLatin1(top);
    return pictures;
}

// The sound for the game's count of wrong answers, per screen.
std::map<int, SoundRow> countSounds(SignedLayout layout)
{
    // Keys are counts of wrong answers, not scores, and gaps are intended to be possible: no
    // screen has a row for 3. Keep keys unique within a table, because a map built from a list
    // keeps one entry per key and drops the repeat without an error.
    switch (layout) {
    case L::frmRechnenMinus:
        // In the row for 5, `bessie` fills the second and third places, so draws 2 and 3 both play
        // it, half of the cases, against a quarter each for `turkey` and `mschle1`.
        return {
            {1, {mschle1}},
            {2, {mschle2}},
            {4, {turkey}},
            {5, {turkey, bessie, bessie, mschle1}},
            {7, {bessie}},
            {10, {mschle1, bessie, mschle2, turkey}},
            {11, {bessie, mschle2, oh, mschle1}},
            {13, {mschle1, ohno, mschle2, mschle1}},
            {14, {bessie, mschle2, oh, mschle1}},
            {16, {mschle1, mschle2, oh, turkey}},
            {17, {mschle1, mschle2, oh, mschle1}},
            {20, {mschle3}},
            {22, {mschle4}},
            {23, {hupe1}},
            {25, {mschle3}},
            {26, {bessie}},
            {28, {turkey}},
            {29, {mschle2}},
            {31, {mcough2}},
            {32, {mschle4}},
        };
    // The only table that goes on past 32, with rows for 34 and 35.
    case L::frmRechnenMinus1:
        return {
            {1, {mschle1}},
            {2, {mschle2}},
            {5, {mschle1, mschle2, oh, mschle1}},
            {10, {bessie, ohno, mschle2, mschle1}},
            {11, {turkey, mschle2, oh, mschle1}},
            {13, {mschle1, mschle2, turkey, mschle1}},
            {14, {bessie, mschle2, oh, mschle1}},
            {20, {mschle3}},
            {22, {mschle4}},
            {23, {hupe1}},
            {25, {mschle3}},
            {26, {mschle4}},
            {28, {mcough2}},
            {29, {mschle2}},
            {31, {mschle1, ohno, mschle2, mschle1}},
            {32, {bessie, mschle2, oh, turkey}},
            {34, {bessie}},
            {35, {turkey}},
        };
    // The only table with rows for 12 and 15. They repeat the rows of 10 and 14, so a change to
    // one of a pair usually concerns the other.
    case L::frmRechnenMinus2:
        return {
            {1, {mschle1}},
            {2, {mschle2}},
            {5, {mschle1, mschle2, oh, mschle1}},
            {10, {mschle1, ohno, mschle2, turkey}},
            {11, {mschle1, mschle2, oh, bessie}},
            {12, {mschle1, ohno, mschle2, turkey}},
            {13, {mschle1, mschle2, oh, turkey}},
            {14, {mschle1, mschle2, oh, bessie}},
            {15, {mschle1, mschle2, oh, bessie}},
            {20, {mschle3}},
            {22, {mschle4}},
            {23, {hupe1}},
            {25, {turkey}},
            {26, {schle}},
            {28, {turkey}},
            {29, {mcough2}},
            {31, {bessie}},
            {32, {mschle2}},
        };
    // Two mixed rows alternate here: the one with `ohno` at 10 and 17, the one with `oh` at 5, 11,
    // 13, 14 and 19. Both hold `mschle1` twice, giving it half of the draws.
    case L::frmRechnenMinus3:
        return {
            {1, {mschle1}},
            {2, {mschle2}},
            {5, {mschle1, mschle2, oh, mschle1}},
            {10, {mschle1, ohno, mschle2, mschle1}},
            {11, {mschle1, mschle2, oh, mschle1}},
            {13, {mschle1, mschle2, oh, mschle1}},
            {14, {mschle1, mschle2, oh, mschle1}},
            {17, {mschle1, ohno, mschle2, mschle1}},
            {19, {mschle1, mschle2, oh, mschle1}},
            {20, {mschle3}},
            {22, {mschle4}},
            {23, {hupe1}},
            {25, {mschle3}},
            {26, {mschle4}},
            {28, {mcough2}},
            {29, {mschle2}},
            {31, {mschle4}},
            {32, {mcough2}},
        };
    }
    // A value outside the enumerators gets an empty table. The switch has no default, so compilers
    // that check enum switches can warn when a new layout lacks a case.
    return {};
}

// Six equal entries give the same picture whichever is drawn, and leave a slot that a layout can
// exchange without changing the length.
std::vector<QString> six(const char* picture) { return std::vector<QString>(6, QString::fromLatin1(picture)); }
}

// Works in three layers: the reference tables, then the values common to the signed screens, then
// the layout's own. A later layer overwrites an earlier one, and a field that neither of the last
// two sets keeps its reference value. The order therefore matters when a line is moved.
FeedbackTables signedFeedback(SignedLayout layout)
{
    // The third-try sounds are the reference quiz's.
    FeedbackTables t = referenceFeedback();
    const QString mbegrue = QStringLiteral("mbegrü.wav"), mbegrue1 = QStringLiteral("mbegrü1.wav");
    t.startSounds = {QStringLiteral("mStart1.wav"), mbegrue, QStringLiteral("mStart3.wav"), QString()};
    t.loadPicture = QStringLiteral("begrmor.wmf");
    t.startPicture = QStringLiteral("eingabe.gif");
    t.rightPicture = QStringLiteral("mgut5.wmf");
    // Default for three of the layouts; `frmRechnenMinus2` replaces it below, together with the
    // praise scores, so both must be set before the switch.
    t.rightSounds = milestoneSounds();
    t.praiseScores = {200, 201};
    t.wrongPictures = {QStringLiteral("mschle1.wmf"), QStringLiteral("mschle2.wmf"), QStringLiteral("mschle1.wmf"),
                       QStringLiteral("mschle2.wmf")};
    t.afterThirdTryPicture = QStringLiteral("mschle.wmf");
    // The one value in this common block that depends on the layout.
    t.wrongCountSounds = countSounds(layout);
    t.manyMistakesSound = QStringLiteral("mschle3.wav");
    switch (layout) {
    case L::frmRechnenMinus:
        // Only two layouts set this delay, 1000 here and 100 for `frmRechnenMinus2`; the others
        // keep the reference delay.
        t.loadSoundMs = 1000;
        t.loadSounds = {mbegrue1, QString(), mbegrue1, QString()};
        t.rightPictures = six("mgut5.wmf");
        t.milestonePictures = milestonePictures("mgut3.wmf", "mgut3.wmf", "mgut1.wmf");
        break;
    case L::frmRechnenMinus1:
        t.loadSounds = {mbegrue1, QString(), QStringLiteral("mbegrü2.wav"), QString()};
        t.rightPictures = six("mgut1.wmf");
        t.milestonePictures = milestonePictures("mgut.wmf", "mgut5.wmf", "mgut3.wmf");
        break;
    case L::frmRechnenMinus2:
        t.loadSoundMs = 100;
        t.loadSounds = {QStringLiteral("mbegrü3.wav"), QString(), mbegrue, QString()};
        t.rightPictures = six("mgut5.wmf");
        // Must follow the assignment above, since `back` needs a filled list. It exchanges the
        // last of six entries, so one draw in six shows the other picture.
        t.rightPictures.back() = QStringLiteral("mgut4.wmf");
        t.rightSounds = milestoneSounds2();
        // Extended to match the sound table just set, whose top milestone runs from 200 to 203.
        t.praiseScores = {200, 201, 202, 203};
        // No other layout sets this field, so the personal praise differs on this screen alone.
        // `milestonePictures` is not set here and stays as the reference tables have it.
        t.praisedChild = GreetedChild{QStringLiteral("Kravomir"), QStringLiteral("Kravo")};
        break;
    case L::frmRechnenMinus3:
        // The right-answer picture without a draw.
        t.loadSounds = {mbegrue, QString(), QStringLiteral("lustig1.wav"), QString()};
        // Same three pictures as `frmRechnenMinus`, but `rightPictures` is left as the reference
        // tables have it.
        t.milestonePictures = milestonePictures("mgut3.wmf", "mgut3.wmf", "mgut1.wmf");
        break;
    }
    return t;
}
