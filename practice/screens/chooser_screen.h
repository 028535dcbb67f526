#pragma once
// A practice chooser: the buttons of its table, placed in twips, and one click handler that
// carries out what the table's row decides (sound, relabelled fill-in buttons, the next screen,
// closing). Every visit starts from the design: the screen is made anew each time it is shown.
#include "common/screens/screen.h"
#include "common/screens/sound_player.h"
#include "practice/rules/chooser.h"

#include <QPointer>
#include <map>

class QPushButton;

class ChooserScreen : public Screen {
public:
    explicit ChooserScreen(const ChooserTable& table);

    // The title-bar close is the way back.
    void titleBarClose() override;

protected:
    QPushButton* button(const QString& name) const;

private:
    void buttonClicked(const ChooserButton& row);
    void relabelFillIns();
    void showStartScreen();

    const ChooserTable& table_;
    std::map<QString, QPointer<QPushButton>> buttons_;
    SoundPlayer MCISound;
};
