/*
 * Supplies the reaction sets and texts that the mode tables of both editions are built from. A set
 * lists its steps in order, each with its sound cue, and names a reaction only by its key; the
 * message comes from the text map. The sets here use only keys that sharedReactionTexts holds, so
 * an edition can take them without adding texts.
 */
#include "programs/editions/mode_table_parts.h"

namespace ModeTableParts {
using R = NoNameReaction;

std::vector<ReactionStep> contestReactions()
{
    return {before(R::U1, kName), after(R::U2, kGlcrash), plain(R::E0), after(R::W2, kGlcrash), plain(R::S2)};
}

std::vector<ReactionStep> beginnersReactions()
{
    return {before(R::U1, kName), before(R::U2, kGlcrash), plain(R::E0), after(R::KR, kGlcrash), plain(R::S5)};
}

std::vector<ReactionStep> timesTableReactions()
{
    return {plain(R::U1), before(R::U2, kName), plain(R::E0), after(R::W5, kGlcrash), plain(R::S2)};
}

std::vector<ReactionStep> practiceReactions()
{
    // The only set here in which the third step has a sound, and no step plays one after its box.
    return {before(R::U1, kName), before(R::U2, kHuh), before(R::E0, kHuh), before(R::W4, kGlcrash), plain(R::DR)};
}

std::vector<ReactionStep> fillInPracticeReactions() { return {plain(R::U1), before(R::U2, kName)}; }

std::map<NoNameReaction, ReactionText> sharedReactionTexts()
{
    // The same message serves U2 and E0. The map is returned by value, so an edition can add its
    // own rows without touching the other's.
    const QString vergessen = QStringLiteral("Du hast deinen Namen vergessen!");
    return {
        {R::U1, {"Unbekannter", "Schüler", "Bitte Name und Klasse vollständig ausfüllen!"}},
        {R::U2, {"Unbekannte", "Schülerin", vergessen}},
        {R::E0, {"", "", vergessen}},
        {R::W2, {"???", "pupil", "What's your name?"}},
        {R::W4, {"unknown", "pupil", "What is your name?"}},
        {R::W5, {"unknown", "pupil", "Haven't you got a name???"}},
        {R::KR, {"Kleines", "Rechengenie", "Na na, nicht übertreiben!"}},
        {R::S2, {"Sello", "Mauldrexlhofer", kRichtigKlein}},
        {R::S5, {"Sello", "Mauldrexlhofer",
                 "Sello!! Wie geht's? Schon lang nicht mehr gesehen! Was machst du bei den Anfängern?????"}},
        {R::DR, {"Doktor", "Wickelpotzer", "Es ist nicht nötig, deinen Titel anzugeben!"}},
    };
}
}
