#pragma once
// What the editions' mode tables share: the reaction steps with their sounds, the reaction sets
// both start screens give their modes, and the reaction texts both editions word alike.
#include "start_screen/rules/mode_catalogue.h"

#include <map>
#include <vector>

namespace ModeTableParts {
inline const QString kName = QStringLiteral("Name.wav");
inline const QString kGlcrash = QStringLiteral("Glcrash.wav");
inline const QString kHuh = QStringLiteral("Huh.wav");

// A reaction without a sound, with its sound before the box opens, or after the box is closed.
inline ReactionStep plain(NoNameReaction r) { return {r, SoundCue::None, {}}; }
inline ReactionStep before(NoNameReaction r, const QString& sound) { return {r, SoundCue::Before, sound}; }
inline ReactionStep after(NoNameReaction r, const QString& sound) { return {r, SoundCue::After, sound}; }

// The contests' five reactions (Morla99's Nobe, Huppa and decimals, Tibo99's quiz and fill-in modes).
std::vector<ReactionStep> contestReactions();
// The beginners' five (Pimsel, Tassolino).
std::vector<ReactionStep> beginnersReactions();
// The times-table practice's five.
std::vector<ReactionStep> timesTableReactions();
// The operation practice's five ("Üben").
std::vector<ReactionStep> practiceReactions();
// The fill-in practice's two ("Einsetzen").
std::vector<ReactionStep> fillInPracticeReactions();

// The texts of the reactions above, alike in both editions.
std::map<NoNameReaction, ReactionText> sharedReactionTexts();
// The messages both editions give for a first name that is plainly made up.
inline const QString kRichtigGross = QStringLiteral("Gib bitte deinen RICHTIGEN Namen ein!");
inline const QString kRichtigKlein = QStringLiteral("Gib bitte deinen richtigen Namen ein!");
}
