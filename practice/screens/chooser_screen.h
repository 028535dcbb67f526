#pragma once
// A practice chooser: the buttons of its table, placed in twips, and one click handler that
// carries out what the table's row decides (sound, relabelled fill-in buttons, the next screen,
// closing). Every visit starts from the design: the screen is made anew each time it is shown.
// One kind, "ChooserScreen", serves every chooser: its row names the table.
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"

#include <QPointer>
#include <map>

class QPushButton;
struct ChooserButton;
struct ChooserTable;  // practice/rules/chooser.h

// What a chooser's row carries: the table it shows (named under its screen's name, table.screen).
struct ChooserParts {
    const ChooserTable& (*table)() = nullptr;
};

// A row of an edition's screen table for a chooser, e.g. chooserRow("FrmEinmaleins", tiboRowChooserTable).
ScreenRow chooserRow(const QString& name, const ChooserTable& (*table)());

class ChooserScreen : public Screen {
public:
    explicit ChooserScreen(const ChooserTable& table);
    explicit ChooserScreen(const ChooserParts& parts) : ChooserScreen(parts.table()) {}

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
