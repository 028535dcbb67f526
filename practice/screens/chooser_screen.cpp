/*
 * Turns a ChooserTable into a window and carries out its clicks. The constructor builds one button
 * per row and ties it to buttonClicked, which lets ChooserRules::click write the game state and
 * then follows the returned decision: sound, relabelling, next screen, closing. The rules stay in
 * the table and in ChooserRules; this class only shows and plays.
 */
#include "practice/screens/chooser_screen.h"

#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "practice/rules/chooser.h"

#include <QLabel>

REGISTER_SCREEN_WITH_PARTS(ChooserScreen, "ChooserScreen", ChooserParts)

ScreenRow chooserRow(const QString& name, const ChooserTable& (*table)())
{
    // Passes on the function and not its result, so writing a screen row does not build the table
    // yet.
    return {name, QStringLiteral("ChooserScreen"), ChooserParts{table}};
}

// The table must outlive the screen and its rows must not move, because the click handlers hold
// references to them.
ChooserScreen::ChooserScreen(const ChooserTable& table) : Screen(table.screen), table_(table)
{
    setWindowTitle(table.caption);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Ui::twips(table.clientWidth), Ui::twips(table.clientHeight));
    Ui::setBackground(client, Ui::colour(table.background));
    setCentralWidget(client);

    if (!table.headingText.isEmpty()) {
        QLabel* heading = Ui::label(client, table.headingName, table.headingText);
        const ChooserPlace& p = table.headingPlace;
        heading->setGeometry(Ui::twipsRect(p.left, p.top, p.width, p.height));
        heading->setFont(Ui::comicFont(table.headingFontSize, true));
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
        if (!table.headingColour.isEmpty()) Ui::setBackground(heading, Ui::colour(table.headingColour));
    }

    const QCursor pointer = Ui::clickPointer();
    for (const ChooserButton& row : table.buttons) {
        auto* b = new WrappingButton(client, row.name, row.caption);
        b->setGeometry(Ui::twipsRect(row.place.left, row.place.top, row.place.width, row.place.height));
        b->setFont(Ui::comicFont(row.fontSize));
        Ui::setBackground(b, Ui::colour(row.colour));
        if (!row.toolTip.isEmpty()) b->setToolTip(row.toolTip);
        if (table.clickPointer) b->setCursor(pointer);
        // `row` refers to the element in the table, so the captured reference stays valid after
        // the loop ends.
        connect(b, &QPushButton::clicked, this, [this, &row] { buttonClicked(row); });
        // Names must be unique within a table, or the later button replaces the earlier one in the
        // lookup.
        buttons_[row.name] = b;
    }
}

QPushButton* ChooserScreen::button(const QString& name) const
{
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.data();
}

void ChooserScreen::titleBarClose()
{
    // Closing by the title bar counts as a click on BtnEnde, so the values that row writes are
    // written here too.
    if (const ChooserButton* back = table_.button(QStringLiteral("BtnEnde"))) buttonClicked(*back);
    else closeScreen();
}

void ChooserScreen::buttonClicked(const ChooserButton& row)
{
    // The second half of a double click, or a click queued behind the one that left: no handler
    // runs on a closed chooser, so one click opens one screen.
    if (isClosing()) return;
    // The game state is written before the next screen is shown, so that screen finds the new
    // values.
    const ChooserDecision d = ChooserRules::click(row, state());
    if (!d.sound.isEmpty()) MCISound.play(d.sound);
    if (d.relabelFillIns) relabelFillIns();
    if (d.toStartScreen) {
        showStartScreen();
        if (d.closes) closeScreen();
        return;
    }
    // A screen that is not part of the program yet opens nothing: the chooser stays.
    if (d.screen.isEmpty() || !ScreenRegistry::has(d.screen)) return;
    // If showing fails the chooser stays open, so the child is not left without a window.
    if (!ScreenRegistry::show(d.screen)) return;
    if (d.closes) closeScreen();
}

void ChooserScreen::relabelFillIns()
{
    const QColor chosen = Ui::colour(ChooserRules::fillInChosenColour());
    for (const ChooserButton& row : table_.buttons) {
        if (row.action != ChooserAction::FillIn) continue;
        QPushButton* b = button(row.name);
        if (!b) continue;
        b->setText(Ui::buttonCaption(row.captionAfterFillIn));
        Ui::setBackground(b, chosen);
    }
}

void ChooserScreen::showStartScreen()
{
    ScreenRegistry::showStart();
}
