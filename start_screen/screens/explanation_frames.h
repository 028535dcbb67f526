#pragma once
// The frames of a start screen that lie over its panels and show only on request: the please-wait
// banner of the mode buttons, the one-line information frame (league, Plus, holidays), the hover
// strip below the mode panels (four lines on a coloured back plane) and the description frame
// with its ways back and to the evaluation. The other areas show and hide them through here.
#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QColor;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class StartScreen;

// What a start screen's frames have of their own; the defaults are Morla99's.
struct ExplanationFramesDesign {
    QRect lineGeometry{8, 412, 688, 38};      // FmeLiga on the client area
    QString lineColour = QStringLiteral("&HA0FFFF");
    QString descriptionColour = QStringLiteral("&HC0C0FF");  // FmeErklärung and LblErklärung
    bool banner = true;      // BtnGeduld; without it the banner calls do nothing
    bool hoverStrip = true;  // FraErklärungMouseMove; without it the strip calls do nothing
};

class ExplanationFrames {
public:
    // Builds the frames, hidden, on the screen's client area `parent`.
    ExplanationFrames(StartScreen& screen, QWidget* parent, const ExplanationFramesDesign& design = {});

    // ---- The please-wait banner ----
    QPushButton* BtnGeduld = nullptr;
    void setBannerCaption(const QString& caption);
    void showBanner();
    void hideBanner();
    // Hidden, with its own caption again (the start screen comes back).
    void resetBanner();
    void BtnGeduld_Click();

    // ---- The one-line information frame ----
    QFrame* FmeLiga = nullptr;
    QLabel* lblErklärung1 = nullptr;
    void showLine(const QString& text);
    void hideLine();
    // What the screen does besides closing the frame when its line is clicked.
    std::function<void()> lineClicked;
    void lblErklärung1_Click();

    // ---- The hover strip ----
    QFrame* FraErklärungMouseMove = nullptr;
    QLabel* LblErklärungMouseMoveHintergrund = nullptr;
    QLabel* LblErklärungMouseMove = nullptr;   // line 1 (two rows high)
    QLabel* LblErklärungMouseMove3 = nullptr;  // line 2
    QLabel* LblErklärungMouseMove1 = nullptr;  // line 3
    QLabel* LblErklärungMouseMove2 = nullptr;  // line 4
    // Shows the four lines, from top to bottom, in front of the panels in the colour.
    void showStrip(const std::array<QString, 4>& lines, const QColor& colour);
    void hideStrip();

    // ---- The description frame ----
    QFrame* FmeErklärung = nullptr;
    QLabel* LblErklärungHintergrund0 = nullptr;
    QLabel* LblErklärung = nullptr;
    QPushButton* Command1 = nullptr;       // "Zurück zur Auswahl"
    QPushButton* BtnAuswertung = nullptr;  // "Zur Auswertung"
    // A mode's description: in the colour, in front of everything, with "Zur Auswertung".
    void describe(const QString& text, const QColor& colour);
    // A text in the frame as it stands (colour and stacking unchanged).
    void showDescription(const QString& text);
    void hideEvaluationButton();
    void Command1_Click();
    void BtnAuswertung_Click();

private:
    void buildHoverStrip(QWidget* parent);
    void buildDescription(QWidget* parent, const QColor& colour);

    StartScreen& screen_;
};
