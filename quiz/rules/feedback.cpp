/*
 * Fills the reference sound and picture tables and turns a moment of the game into the picture,
 * sound, lines and caption to show. The reaction functions look up the score or the count of wrong
 * answers in the tables they are given; a key without an entry stays silent. Random choices, of
 * sounds and of pictures alike, go through pickSound(). The mistake report needs no tables: it
 * works from the count, the player's name and the greeted child.
 */
#include "quiz/rules/feedback.h"

#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"

#include <algorithm>

// Reseeds only when there is a choice to make, so empty and single rows leave the random state
// alone. For four files the draw gives 1 .. 4 and the index 0 .. 3.
QString pickSound(const SoundRow& row)
{
    if (row.empty()) return {};
    if (row.size() == 1) return row.front();
    Random::reseed();
    return row[static_cast<size_t>(Random::draw(static_cast<int>(row.size()), 1) - 1)];
}

QString pickSound(const std::map<int, SoundRow>& table, int key)
{
    const auto it = table.find(key);
    return it == table.end() ? QString() : pickSound(it->second);
}

FeedbackTables referenceFeedback()
{
    FeedbackTables t;
    // The empty entries take part in the draw, so about half of the loads stay silent.
    t.loadSounds = {QStringLiteral("mbegrü3.wav"), QString(), QStringLiteral("mbegrü.wav"), QString()};
    t.startSounds = {QStringLiteral("mbegrü4.wav"), QStringLiteral("mstart3.wav"), QString(), QString()};
    // Only an exact score counts: a step from 59 to 62 misses both 60 and 61 and plays nothing.
    for (int score : {1, 2, 60, 61, 90, 91, 120, 121, 150, 151, 180, 181, 200, 201})
        t.rightSounds[score] = {QStringLiteral("Wow.wav")};
    t.praiseScores = {200, 201};
    t.thirdTrySounds = {QStringLiteral("huh.wav"),    QStringLiteral("Ouch.wav"),  QStringLiteral("bessie.wav"),
                        QStringLiteral("Fcough.wav"), QStringLiteral("turkey.wav"), QStringLiteral("fyawn.wav"),
                        QStringLiteral("mschle1.wav"), QStringLiteral("steam.wav")};
    const QString aaaah = QStringLiteral("Aaaah.wav"), ohno = QStringLiteral("ohno.wav"), oh = QStringLiteral("Oh.wav"),
                  hupe2 = QStringLiteral("Hupe2.wav"), bessie = QStringLiteral("bessie.wav"),
                  turkey = QStringLiteral("turkey.wav"), mschle1 = QStringLiteral("mschle1.wav"),
                  mschle2 = QStringLiteral("mschle2.wav"), hupe1 = QStringLiteral("Hupe1.wav");
    // Counts without a row, such as 3, 6 or those above 32, play nothing. A row of four draws one
    // file each time, so the fifth mistake may sound like the first, second or fourth.
    t.wrongCountSounds = {
        {1, {aaaah}},
        {2, {ohno}},
        {4, {bessie}},
        {5, {aaaah, ohno, bessie, hupe2}},
        {7, {turkey}},
        {10, {aaaah, ohno, oh, hupe2}},
        {11, {aaaah, ohno, oh, hupe2}},
        {13, {aaaah, ohno, oh, QStringLiteral("mschle4.wav")}},
        {14, {QStringLiteral("mschle3.wav"), ohno, oh, mschle2}},
        {17, {bessie, ohno, oh, hupe2}},
        {19, {mschle1, ohno, oh, hupe2}},
        {20, {mschle2}},
        {22, {mschle1}},
        {23, {turkey}},
        {25, {hupe1}},
        {26, {QStringLiteral("steam.wav")}},
        {28, {QStringLiteral("schle.wav")}},
        {29, {turkey}},
        {31, {bessie}},
        {32, {hupe1}},
    };
    t.loadPicture = QStringLiteral("Begr1a.gif");
    t.startPicture = QStringLiteral("eingabe.gif");
    t.rightPicture = QStringLiteral("schwein.wmf");
    t.wrongPicture = QStringLiteral("falsch.wmf");
    t.afterThirdTryPicture = QStringLiteral("eingabe.gif");
    return t;
}

QString thirdTryMessage(const QString& expectedText)
{
    return QStringLiteral("Jetzt hast du diese Aufgabe dreimal falsch beantwortet, die richtige Lösung wäre ") +
           expectedText + QStringLiteral(" gewesen!");
}

QString praiseCaption(const GreetedChild& child) { return child.shortName + QStringLiteral(", du bist super!!"); }

namespace {
// Without the test for an empty first name, a player without a name would match a greeted child
// that has none. The comparison is exact, capitals included.
bool isGreeted(const GreetedChild& child, const QString& vorname)
{
    return !child.firstName.isEmpty() && vorname == child.firstName;
}

// The picture of an answer: one drawn from the row, or the single one.
QString pictureOf(const std::vector<QString>& drawn, const QString& single) { return drawn.empty() ? single : pickSound(drawn); }

std::optional<FeedbackLines> linesOf(const FeedbackTables& t, const char* first, const char* second)
{
    if (!t.feedbackLines) return std::nullopt;
    return FeedbackLines{QString::fromUtf8(first), QString::fromUtf8(second)};
}
}

Reaction rightFromTables(const FeedbackTables& t, const GameState& s)
{
    Reaction r;
    // This draw happens even when a milestone replaces its picture below, so the score does not
    // change how often the random source is used.
    r.picture = pictureOf(t.rightPictures, t.rightPicture);
    if (const auto milestone = t.milestonePictures.find(s.Punkte); milestone != t.milestonePictures.end())
        r.picture = milestone->second;
    r.lines = linesOf(t, rightLine1, rightLine2);
    r.sound = pickSound(t.rightSounds, s.Punkte);
    // A quiz's own praised child takes the place of the edition's; the edition's child is then not
    // praised as well.
    const GreetedChild& child = t.praisedChild ? *t.praisedChild : edition().greetedChild;
    if (std::find(t.praiseScores.begin(), t.praiseScores.end(), s.Punkte) != t.praiseScores.end() && isGreeted(child, s.Vorname))
        r.startCaption = praiseCaption(child);
    return r;
}

// The game state is not used; the parameter keeps the signature that Reactions::wrong expects.
Reaction wrongFromTables(const FeedbackTables& t, const GameState&)
{
    Reaction r;
    r.picture = pictureOf(t.wrongPictures, t.wrongPicture);
    r.lines = linesOf(t, wrongLine1, wrongLine2);
    return r;
}

// No lines are set, so the ones on view stay there.
Reaction thirdTryFromTables(const FeedbackTables& t)
{
    Reaction r;
    r.sound = pickSound(t.thirdTrySounds);
    r.picture = t.afterThirdTryPicture;
    return r;
}

QString wrongCountFromTables(const FeedbackTables& t, int wrongAnswers) { return pickSound(t.wrongCountSounds, wrongAnswers); }

// The caption is set for every count, the comment only for 0 to 3. Twelve mistakes give "12
// Fehler", the many-mistakes sound and no comment; two give a comment and one sound, three a
// comment alone.
MistakeReport mistakeReport(int wrongAnswers, const QString& vorname, const GreetedChild& greeted, const QString& manyMistakesSound)
{
    MistakeReport r;
    r.caption = QString::number(wrongAnswers) + QStringLiteral(" Fehler");
    if (wrongAnswers > 10) r.sounds.push_back(manyMistakesSound);
    const bool named = isGreeted(greeted, vorname);
    const QString name = named ? greeted.shortName : vorname;
    switch (wrongAnswers) {
    case 0:
        r.comment = QStringLiteral("Kein einziger Fehler!! ") + name + QStringLiteral(", du bist super!!!");
        r.sounds.push_back(QStringLiteral("yahooc.wav"));
        break;
    case 1:
        r.comment = named ? name + QStringLiteral(", du bist super!! Nur ein Fehler!")
                          : vorname + QStringLiteral(", du hast nur einen Fehler gemacht!");
        r.sounds.push_back(QStringLiteral("Trommel.wav"));
        break;
    case 2:
    case 3:
        // arg() works on the literal before the name is joined to it, so a "%1" inside a name is
        // left as it is.
        r.comment = name + QStringLiteral(", du hast nur %1 Fehler gemacht!").arg(wrongAnswers);
        if (wrongAnswers == 2) r.sounds.push_back(QStringLiteral("Trommel.wav"));
        break;
    default:
        break;
    }
    return r;
}

// Uses the default sound for more than 10 mistakes. A quiz whose tables set their own
// manyMistakesSound has to pass it to the longer form.
MistakeReport mistakeReport(int wrongAnswers, const QString& vorname)
{
    return mistakeReport(wrongAnswers, vorname, edition().greetedChild);
}
