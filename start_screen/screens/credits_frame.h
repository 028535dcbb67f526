#pragma once
// The credits of a start screen: a frame over the panels with the thanks, the persons thanked
// (school data) and an OK button. A click on a person's label shows the acknowledgement in the
// description frame; the first label is the teacher's way to the list deletion.
#include "start_screen/rules/school_data.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class ExplanationFrames;
class NameArea;
class StartScreen;

class CreditsFrame {
public:
    // Builds the frame, hidden, on the screen's client area `parent`; the menu bar's entry
    // `mnuCredits` opens it.
    CreditsFrame(StartScreen& screen, QWidget* parent, NameArea& names, ExplanationFrames& frames, QAction* mnuCredits);

    QGroupBox* fmeCredits = nullptr;
    QLabel* lblCredits1 = nullptr;
    std::array<QLabel*, SchoolData::kCreditCount> lblCredits2{};
    QPushButton* BtnOK = nullptr;
    SchoolData::Credits entries;  // captions and acknowledgements of the labels

    void mnuCredits_Click();
    void BtnOK_Click();
    void lblCredits2_Click(int index);

private:
    StartScreen& screen_;
    NameArea& names_;
    ExplanationFrames& frames_;
};
