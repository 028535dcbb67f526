#pragma once
// The game modes, one row per mode button of the start screen: what the button writes into the
// game state, what the launcher completes ten milliseconds later, the screen the mode opens, the
// reactions to an empty first name, the hover explanation and the right-click view. The start
// screen's handlers only read this table; every difference between modes lives here. Each
// edition brings its own table (Edition::modeCatalogue; Morla99's: programs/editions/morla_modes.cpp).
#include "common/rules/game_state.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

// A colour as the table names it: an entry of the colour table `Farben`, or a literal colour text.
struct ColourRef {
    int entry = 0;    // 1..21: Farben(entry)
    QString literal;  // used when entry is 0
    bool isSet() const { return entry > 0 || !literal.isNull(); }
    QString text(const GameState& s) const;
};
ColourRef farben(int entry);
ColourRef colourLiteral(const QString& text);

// A title form: fixed text with the fields {V} (Vorname), {F} (Familienname) and {K} (Klasse).
// Only the form is scanned for fields, so names containing braces come out as typed.
QString expandTitle(const QString& form, const GameState& s);

// The values a mode writes into the game state; an empty optional is not written.
struct ModeValues {
    std::optional<QString> rechenart;
    std::optional<qint16> zahlenraum;
    std::optional<qint16> punkteProRechnung;
    std::optional<QString> liste;
    ColourRef farbe;
    std::optional<qint16> uebungsart;
    void writeTo(GameState& s) const;
};

// The jokes answering a mode click with an empty first name.
enum class NoNameReaction { U1, U2, E0, W1, W2, W3, W4, W5, W6, KR, S1, S2, S3, S4, S5, S6, DR };
struct ReactionText {
    QString firstName;   // written into the first-name box
    QString familyName;  // written into the family-name box
    QString message;     // the exclamation box
};
// The running edition's text of a reaction (empty texts for one it does not have).
const ReactionText& reactionText(NoNameReaction r);

// When a reaction's sound starts: before the box opens, or after the child closed it.
enum class SoundCue { None, Before, After };
struct ReactionStep {
    NoNameReaction reaction;
    SoundCue cue = SoundCue::None;
    QString sound;  // "Name.wav", "Glcrash.wav", "Huh.wav"
};

// The practice codes' points column: which of the three practice modes a launch is.
enum class PracticeColumn { None = -1, Ueben = 0, Einsetzen = 1, Einmaleinsreihen = 2 };

struct HoverExplanation {
    QString key;                  // the value kept in `Mausmodus`
    ColourRef colour;
    std::array<QString, 4> lines; // from top to bottom
};

// A hand-over to a result list for viewing only: `Punkte` becomes 0, so nothing is ever stored.
struct ResultView {
    QString target;  // "Auswert" or "frmAlle"
    ColourRef colour;
    QString liste;
    QString titleForm;
    std::optional<QString> spielmodus;  // written first (two mode buttons only)
    QString sound;                      // played first; empty: none
    bool setsMitNamen = false;          // the green list computes the player's Plus when a first name is typed
};
ResultView auswertView(const ColourRef& colour, const QString& liste, const QString& titleForm,
                       std::optional<QString> spielmodus = std::nullopt);

struct RightClickView {
    ResultView view;
    QString description;  // shown in the description frame; empty: the evaluation opens at once
};

struct ModeEntry {
    QString button;   // objectName of the mode button
    QString caption;  // the button's caption
    QString key;      // written to `Spielmodus` by the click; empty: not written

    // Written by the button's click.
    ModeValues clickValues;
    bool stepsUebungsart = false;  // `Uebungsart` 0 -> 1 -> 2 -> 3 at every click, also one that starts nothing
    QString bannerCaption;  // the please-wait banner's caption for the choosers; empty: unchanged

    // Completed by the launcher.
    ModeValues launchValues;
    qint16 normalDuration = 180;
    QStringList shortGameNames;   // first names that play 20 seconds
    bool superstarCheck = false;  // "Superstar" plays as "Angeber" for 10 points
    bool binomialCheck = false;   // "Ein alter " "Schwindler..." plays 10 seconds in "Cheat!"
    bool specialCodes = false;    // Alle_Namen_richtig is called
    PracticeColumn practice = PracticeColumn::None;
    std::optional<QString> titleForm;      // empty: the title is left to the screen that follows
    QString launchBannerCaption;           // set on the launch; empty: unchanged
    std::optional<QString> keyAfterLaunch; // the key the following screens see
    QString screen;                        // registry name of the screen the launch shows
    // The fill-in modes: the screen for each `Uebungsart` from 0 on, in place of `screen`. A value
    // without a screen opens the first, the layout the start screen's frame shows.
    std::vector<QString> screenByUebungsart;
    QString screenFor(qint16 uebungsart) const;

    std::vector<ReactionStep> reactions;  // by the drawn number r = 1..n
    std::optional<HoverExplanation> hover;
    std::optional<RightClickView> rightClick;
};

// An edition's catalogue: its mode buttons in the launcher's order of keys, and the texts of the
// reactions they use.
struct ModeCatalogueTable {
    std::vector<ModeEntry> modes;
    std::map<NoNameReaction, ReactionText> reactions;
};

namespace ModeCatalogue {
// The running edition's mode buttons in the launcher's order of keys (none without a catalogue).
const std::vector<ModeEntry>& entries();
const ModeEntry* byKey(const QString& key);
const ModeEntry* byButton(const QString& buttonName);
}
