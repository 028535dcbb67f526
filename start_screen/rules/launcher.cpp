/*
 * Turns a click on a game mode into changes of the game state and a decision for the caller.
 * modeClicked() stores the chosen mode's key and values; decide() later finds the mode by that key
 * and passes it to decideFor(). With an empty first name the outcome is a random reaction;
 * otherwise the player, duration and points are written in layers, later ones overwriting earlier
 * ones, before the screen is chosen.
 */
#include "start_screen/rules/launcher.h"

#include "common/rules/random_source.h"
#include "start_screen/rules/teacher_login.h"

#include <array>

namespace {
// Which of the other name boxes must be empty for a code to count, so that a real player with the
// same first name keeps the typed names.
enum class Needs { Nothing, EmptyFamily, EmptyFamilyAndClass };

struct PracticeCode {
    QStringList firstNames;
    Needs needs;
    QString vorname;
    QString familienname;
    std::optional<QString> klasse;               // empty: the class stays
    // Indexed by the PracticeColumn value, in the order given here.
    std::array<std::optional<qint16>, 3> points;  // "Üben" / "Einsetzen" / "Einmaleinsreihen"; empty: not a code there
    qint16 seconds;
};

// Tested in this order; each compares the one first-name text, so at most one applies.
const std::vector<PracticeCode>& practiceCodes()
{
    static const std::vector<PracticeCode> codes = {
        {{"Kwabel"}, Needs::EmptyFamily, "Rechenblitz", "Musterschüler", "cheat", {21, 11, 21}, 15},
        {{"kw", "sm"}, Needs::Nothing, "Rechenblitz", "Musterschüler", "cheat", {21, 11, 21}, 15},
        {{"s"}, Needs::EmptyFamily, "Oida", "Schwindler", "cheat", {10, 10, 10}, 30},
        {{"t"}, Needs::EmptyFamily, "Test", "Testschüler", "test", {12, 12, 12}, 20},
        {{"b"}, Needs::EmptyFamily, "Virud", "Testschüler", "test", {15, 15, std::nullopt}, 20},
        {{"m"}, Needs::EmptyFamily, "Morla", "Testschülerin", "test", {std::nullopt, std::nullopt, 35}, 20},
        {{"e"}, Needs::EmptyFamily, "Sello", "Kiesgruber", "cheat", {13, 13, 23}, 10},
        {{"chef"}, Needs::EmptyFamily, "Chef", "Rechner", "cheat", {31, 11, 31}, 10},
        {{"vs"}, Needs::EmptyFamilyAndClass, "Kleiner", "Volksschüler", "cheat", {5, 5, 5}, 90},
        {{"h"}, Needs::EmptyFamily, "Huppa", "Testschülerin", std::nullopt, {14, 14, 24}, 10},
        {{"Morla"}, Needs::EmptyFamily, "Morla", "Testschülerin", std::nullopt, {8, 8, 20}, 15},
    };
    return codes;
}

bool needsMet(Needs needs, const NameBoxes& boxes)
{
    switch (needs) {
    case Needs::Nothing: return true;
    case Needs::EmptyFamily: return boxes.familienname.isEmpty();
    case Needs::EmptyFamilyAndClass: return boxes.familienname.isEmpty() && boxes.klasse.isEmpty();
    }
    return false;
}

LaunchDecision react(const ModeEntry& mode)
{
    // Leaves before the draw, so a number is never drawn from an empty list; the caller gets a
    // default decision.
    if (mode.reactions.empty()) return {};
    LaunchDecision d;
    d.kind = LaunchDecision::Kind::Reaction;
    d.mode = &mode;
    Random::reseed();
    // The draw is used as counting from 1, hence r - 1 as the index.
    const int r = Random::draw(static_cast<int>(mode.reactions.size()), 1);
    d.reaction = mode.reactions[static_cast<size_t>(r - 1)];
    return d;
}
}

namespace Launcher {
QString clickSound() { return QStringLiteral("klick1.wav"); }

void modeClicked(GameState& s, const ModeEntry& mode)
{
    if (!mode.key.isEmpty()) s.Spielmodus = mode.key;
    // Written before the step below, so an Uebungsart set here is the one that is raised: 2
    // becomes 3, and 3 stays.
    mode.clickValues.writeTo(s);
    // The fill-in layouts of the practice choosers end at 3; other values are left alone.
    if (mode.stepsUebungsart && s.Uebungsart >= 0 && s.Uebungsart < 3) ++s.Uebungsart;
}

void copyPlayerNames(GameState& s, const NameBoxes& boxes)
{
    using TeacherLogin::kStandInFamilyName;
    s.Vorname = boxes.vorname;
    const QString family = TeacherLogin::familyNameHandedOn(boxes, s.Geheimcode, kStandInFamilyName);
    s.Familienname = family.isEmpty() ? kStandInFamilyName : family;
    s.Klasse = boxes.klasse.isEmpty() ? QStringLiteral("xy") : boxes.klasse;
}

qint16 durationFor(const QString& firstNameBox, const QStringList& extraShortNames, qint16 normal)
{
    // Exact comparison with the first-name box; a match gives 20 instead of the mode's normal
    // duration.
    const bool shortGame = firstNameBox == QStringLiteral("Unbekannte") ||
                           firstNameBox == QStringLiteral("Unbekannter") || extraShortNames.contains(firstNameBox);
    return shortGame ? 20 : normal;
}

bool applyPracticeCode(GameState& s, const NameBoxes& boxes, PracticeColumn column)
{
    // None has no entry in points, so it must leave before the cast to an index.
    if (column == PracticeColumn::None) return false;
    for (const auto& code : practiceCodes()) {
        const auto& points = code.points[static_cast<size_t>(column)];
        // A code without points in this column is passed over: "b" works in the first two columns,
        // but in the third the player stays as typed.
        if (!points || !code.firstNames.contains(boxes.vorname) || !needsMet(code.needs, boxes)) continue;
        s.Vorname = code.vorname;
        s.Familienname = code.familienname;
        // "h" with an empty family box becomes Huppa Testschülerin with 14 points and 10 seconds
        // in the first column, and keeps the class already in the state.
        if (code.klasse) s.Klasse = *code.klasse;
        s.PunkteProRechnung = *points;
        s.Spieldauer = code.seconds;
        return true;
    }
    return false;
}

LaunchDecision decide(GameState& s, NameBoxes& boxes, const SpecialCodes& specialCodes)
{
    const ModeEntry* mode = ModeCatalogue::byKey(s.Spielmodus);
    // An unknown key gives a default decision and leaves the state untouched.
    if (!mode) return {};
    return decideFor(s, boxes, *mode, specialCodes);
}

LaunchDecision decideFor(GameState& s, NameBoxes& boxes, const ModeEntry& mode, const SpecialCodes& specialCodes)
{
    // No trimming: a first name of blanks is a name.
    if (boxes.vorname.isEmpty()) return react(mode);

    copyPlayerNames(s, boxes);
    s.Spieldauer = durationFor(boxes.vorname, mode.shortGameNames, mode.normalDuration);
    // Comes after the names and the duration, so a mode's launch values can override both.
    mode.launchValues.writeTo(s);
    if (mode.superstarCheck && boxes.vorname == QStringLiteral("Superstar")) {
        s.Vorname = QStringLiteral("Angeber");
        s.PunkteProRechnung = 10;
    }
    if (mode.binomialCheck && boxes.vorname == QStringLiteral("Ein alter ") &&
        boxes.familienname == QStringLiteral("Schwindler...")) {
        s.Spieldauer = 10;
        s.Klasse = QStringLiteral("Cheat!");
    }
    // Runs before the practice codes, which read the same boxes and have the last word on names,
    // points and duration.
    if (mode.specialCodes && specialCodes) specialCodes(boxes);
    applyPracticeCode(s, boxes, mode.practice);
    // Expanded only now, so that the title is built from the final state.
    if (mode.titleForm) s.Titel = expandTitle(*mode.titleForm, s);
    // Changes the key in the state only; the decision below still points to the mode that was
    // launched.
    if (mode.keyAfterLaunch) s.Spielmodus = *mode.keyAfterLaunch;

    LaunchDecision d;
    d.kind = LaunchDecision::Kind::Launch;
    d.mode = &mode;
    d.screen = mode.screenFor(s.Uebungsart);
    d.bannerCaption = mode.launchBannerCaption;
    return d;
}
}
