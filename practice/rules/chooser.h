#pragma once
// The practice choosers (operation, number range, times-table row) as data: one row per button
// with its design (caption, place, colour, tool tip, font) and what its click writes into the
// game state and which screen it opens. `ChooserRules::click` carries a row out on the game state
// and answers with the decision, which the chooser screen then plays, shows and closes.
#include "common/rules/game_state.h"
#include "start_screen/rules/mode_catalogue.h"  // ColourRef, expandTitle

#include <QString>
#include <array>
#include <optional>
#include <vector>

// A control's design place in twips.
struct ChooserPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// How a button turns the duration d it finds in `Spieldauer` into the game's duration. The
// buttons round differently on purpose; every result is at least one second.
enum class Duration {
    Kept,               // d
    Third,              // Int(d / 3)
    Half,               // Int(d / 2)
    TwoThirds,          // Int(2 × d / 3)
    TwoThirdsRounded,   // 2 × d / 3 rounded to the nearest whole number
    TwiceAThird,        // 2 × Int(d / 3)
    FourTimesAThird,    // 4 × Int(d / 3)
    ThreeQuarters,      // Int(3 × d / 4)
    Seconds240,         // 240 whatever d was
};
qint16 scaleDuration(Duration rule, qint16 d);

// The title a button writes.
enum class TitleKind {
    Kept,   // Titel keeps what it holds
    Form,   // `title` with {V}, {F}, {K} (names, class) and {D} (the new Spieldauer)
    Range,  // `title` is the range label: label, ", ", operation word, ", ", names
};
// The number-range title for the operation in `s.Rechenart`; no value for an operation that
// names no word. The mixed "PlusMinus" keeps the title the start screen's entry wrote for this
// visit (Tibo99's fill-in practice) and is otherwise titled "Addition und Subtraktion".
// `bareWord`: "Addition" and "Subtraktion" are followed by a blank only.
std::optional<QString> rangeTitle(const QString& rangeLabel, const GameState& s, bool bareWord);

// The screens a choice opens, by `Uebungsart` 0 to 3; a button that opens one screen whatever
// the practice kind names it four times.
using Targets = std::array<QString, 4>;
Targets always(const QString& screen);
// The screen for the practice kind: below 1 and above 3 the first (the normal quiz).
QString targetFor(const Targets& targets, qint16 uebungsart);

enum class ChooserAction {
    Choice,  // writes its values, opens its target and closes the chooser
    FillIn,  // sets Uebungsart, relabels the fill-in buttons, the chooser stays
    Back,    // back to the start screen, the chooser closes
};

struct ChooserButton {
    // Design.
    QString name{};     // objectName
    QString caption{};
    ChooserPlace place{};
    QString colour{};   // back colour text
    double fontSize = 13.8;
    QString toolTip{};  // empty: none

    // Click.
    ChooserAction action = ChooserAction::Choice;
    std::optional<QString> spielmodus{};
    std::optional<QString> rechenart{};
    std::optional<qint16> zahlenraum{};
    Duration duration = Duration::Kept;
    std::optional<qint16> punkteProRechnung{};  // set
    qint16 morePunkteProRechnung = 0;           // added to what it holds
    qint16 morePunkte = 0;                      // added to Punkte (the decimal levels)
    ColourRef farbe{};                          // unset: kept
    std::optional<QString> liste{};
    std::optional<qint16> einmaleinsreihe{};
    TitleKind titleKind = TitleKind::Kept;
    QString title{};
    bool bareWordTitle = false;                 // see rangeTitle
    bool testIdentities = false;                // the large times table's player adjustments
    QString sound{};                            // played before the next screen shows; empty: none
    Targets targets{};                          // Choice

    std::optional<qint16> uebungsart{};         // FillIn: the kind set; Back: the reset value
    QString captionAfterFillIn{};               // the caption a fill-in click gives this button
};

struct ChooserTable {
    QString screen;      // the registry name
    QString caption;     // window caption
    QString background;  // colour text
    int clientWidth = 0, clientHeight = 0;  // twips
    // A heading label; empty text: none.
    QString headingName, headingText, headingColour;
    ChooserPlace headingPlace;
    double headingFontSize = 13.8;
    bool clickPointer = false;  // the pointer over the buttons is the pencil of a click that starts something
    std::vector<ChooserButton> buttons;

    const ChooserButton* button(const QString& name) const;
};

// The table `make` writes, made once at its first use.
template <ChooserTable (*make)()>
const ChooserTable& madeOnce()
{
    static const ChooserTable table = make();
    return table;
}

// "Zurück zum Hauptmenü", the red button back to the start screen; `uebungsart` is the practice
// kind it leaves (none: the kind stays).
ChooserButton backButton(ChooserPlace place, double fontSize, const QString& toolTip, std::optional<qint16> uebungsart);

// What a click decided, for the screen to carry out in this order: sound, relabelling, the next
// screen (the start screen for `toStartScreen`), then the chooser closes when `closes`.
struct ChooserDecision {
    QString sound;
    bool relabelFillIns = false;
    QString screen;
    bool toStartScreen = false;
    bool closes = false;
};

namespace ChooserRules {
// The large times table's test identities: a matching player gets other points per answer and
// another duration, one of them also another class.
void applyTestIdentities(GameState& s);

// Writes the button's values into the game state and decides what follows.
ChooserDecision click(const ChooserButton& button, GameState& s);

// The colour every fill-in button takes after a fill-in click.
QString fillInChosenColour();
}
