#pragma once
// The mode panel of a start screen: one button per mode of the edition's catalogue, the click that
// writes a mode's values and launches it (at once, or through the launcher TmrGeduld with the
// please-wait banner), the personal button "PZ special", the hover explanations in the strip below
// the panels and the right-click descriptions. What each mode writes and shows is the catalogue's
// business; here it is carried out.
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QPushButton;
class QWidget;
class ExplanationFrames;
class NameArea;
class StartScreen;
struct HoverExplanation;
struct ModeEntry;

// Where the screen's design puts a mode button.
struct ModeButtonPlace {
    QString button;  // objectName of the mode button, as the catalogue names it
    QWidget* panel = nullptr;
    QRect geometry;  // in the panel's coordinates
    double pointSize = 11;
    QString colour;   // the back colour's text; empty: the colour of the mode's hover explanation
    QString toolTip;  // empty: none
};

// What one start screen's mode panel does of its own; the defaults are Morla99's.
struct ModePanelDesign {
    // The launch runs inside the click: no please-wait banner, no launcher timer.
    bool launchAtClick = false;
    // The hover explanations in the strip below the panels (TmrMouseMove).
    bool hoverExplanations = true;
    // "PZ special" in the place of "Einmaleins".
    bool personalButton = true;
};

class ModePanel {
public:
    // Builds a button for every catalogue entry that has a place, in the catalogue's order.
    // A mouse movement over one of the `hoverPanels` hides the strip. The catalogue is kept.
    ModePanel(StartScreen& screen, NameArea& names, ExplanationFrames& frames, const std::vector<ModeEntry>& catalogue,
              const std::vector<ModeButtonPlace>& places, const std::vector<QFrame*>& hoverPanels,
              const ModePanelDesign& design = {});

    // What the screen does first at every mode click, also at one that starts nothing.
    std::function<void()> modeClicked;

    // The mode buttons in the catalogue's order, each named as the catalogue names it.
    std::vector<QPushButton*> modeButtons;
    QPushButton* btnMultiplizieren = nullptr;  // "Einmaleins"
    QPushButton* BtnPZspecial = nullptr;       // "PZ special": same place, hidden until a shortcut asks for it
    QString Mausmodus;                         // the hover key the mouse last moved over

    void modeButton_Click(const ModeEntry& mode);
    void TmrGeduld_Timer();  // the launcher; it calls Alle_Namen_richtig of the name area
    // The launch of the mode clicked (at the click, or by the launcher for the mode key).
    void launch(const ModeEntry* mode);
    void BtnPZspecial_Click();
    // The personal button takes the times-table button's place, with its own caption if it has one.
    void showPersonalButton(const std::optional<QString>& caption);
    void armExplanation(const QString& key);  // the mouse-move handlers of the buttons and panels
    void TmrMouseMove_Timer();
    void Moduserklaerung_zeigen(const HoverExplanation& row);
    void modeButton_MouseUp(const ModeEntry& mode, Qt::MouseButton button);  // the right click

private:
    void buildButtons(const std::vector<ModeButtonPlace>& places);
    void buildPersonalButton();
    void hookPanels(const std::vector<QFrame*>& hoverPanels);

    StartScreen& screen_;
    ModePanelDesign design_;
    NameArea& names_;
    ExplanationFrames& frames_;
    const std::vector<ModeEntry>& catalogue_;
};
