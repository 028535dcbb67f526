/*
 * Builds the mode buttons from the catalogue and carries a click through to the game's screen. A
 * left click stores the mode in the game state and then launches at once or through a short timer,
 * depending on the design; launch lets the rules decide between nothing, a reaction to the names
 * and a hand-over. Moving over a button arms a second timer that shows the mode's explanation in
 * the strip. A right click prepares a result view and describes the mode or goes straight to the
 * view. The handlers keep references to the catalogue's entries, so these must stay where they are
 * while the buttons live.
 */
#include "start_screen/screens/mode_panel.h"

#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "start_screen/rules/launcher.h"
#include "start_screen/rules/result_views.h"
#include "start_screen/rules/start_defaults.h"
#include "start_screen/screens/explanation_frames.h"
#include "start_screen/screens/start_screen.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The mode's colour, from the start colour table (the game state's table is filled at load).
QColor buttonColour(const ColourRef& colour)
{
    // Entries of the table count from 1; an entry of 0 or less means that the literal colour
    // applies.
    return Ui::colour(colour.entry > 0 ? StartDefaults::farbe(colour.entry) : colour.literal);
}

const ModeButtonPlace* placeOf(const std::vector<ModeButtonPlace>& places, const QString& button)
{
    for (const auto& p : places)
        if (p.button == button) return &p;
    return nullptr;
}
}

ModePanel::ModePanel(StartScreen& screen, NameArea& names, ExplanationFrames& frames,
                     const std::vector<ModeEntry>& catalogue, const std::vector<ModeButtonPlace>& places,
                     const std::vector<QFrame*>& hoverPanels, const ModePanelDesign& design)
    : screen_(screen), design_(design), names_(names), frames_(frames), catalogue_(catalogue)
{
    // The buttons come first: buildPersonalButton copies place, font and parent from
    // btnMultiplizieren, which is set in this call.
    buildButtons(places);
    if (design_.personalButton) buildPersonalButton();
    if (design_.hoverExplanations) hookPanels(hoverPanels);
    // Each timer exists only in the designs that use it. modeButton_Click asks for TmrGeduld only
    // after the launchAtClick branch has returned, and armExplanation is reached only from hooks
    // that require hoverExplanations; a new caller has to keep to this.
    if (!design_.launchAtClick) screen_.makeTimer(QStringLiteral("TmrGeduld"), 10, false, [this] { TmrGeduld_Timer(); });
    if (design_.hoverExplanations)
        screen_.makeTimer(QStringLiteral("TmrMouseMove"), 200, false, [this] { TmrMouseMove_Timer(); });
}

// ---- Layout -------------------------------------------------------------------------------------

void ModePanel::buildButtons(const std::vector<ModeButtonPlace>& places)
{
    for (const ModeEntry& mode : catalogue_) {
        const ModeButtonPlace* place = placeOf(places, mode.button);
        // A mode without a place on this screen gets no button but stays in the catalogue. If a
        // button name is listed twice, placeOf takes the first place.
        if (!place) continue;
        auto* button = new WrappingButton(place->panel, mode.button, mode.caption);
        button->setFont(Ui::comicFont(place->pointSize, true));
        button->setGeometry(place->geometry);
        button->setToolTip(place->toolTip);
        // The place's own colour wins over the mode's hover colour; with neither, the button keeps
        // its default look.
        if (!place->colour.isEmpty()) Ui::setBackground(button, Ui::colour(place->colour));
        else if (mode.hover) Ui::setBackground(button, buttonColour(mode.hover->colour));
        modeButtons.push_back(button);
        QObject::connect(button, &QPushButton::clicked, &screen_, [this, &mode] { modeButton_Click(mode); });
        button->setMouseTracking(design_.hoverExplanations);
        // The hook only watches: false lets the button handle the event too, so a left release
        // still becomes a click.
        EventHook::install(button, [this, &mode](QEvent* event) {
            if (event->type() == QEvent::MouseMove && mode.hover && design_.hoverExplanations)
                armExplanation(mode.hover->key);
            else if (event->type() == QEvent::MouseButtonRelease)
                modeButton_MouseUp(mode, static_cast<QMouseEvent*>(event)->button());
            return false;
        });
        if (mode.button == QLatin1String("btnMultiplizieren")) btnMultiplizieren = button;
    }
}

void ModePanel::buildPersonalButton()
{
    // The personal button lies where "Einmaleins" lies; a first-name shortcut shows it for two pupils.
    if (!btnMultiplizieren) return;
    BtnPZspecial = new WrappingButton(btnMultiplizieren->parentWidget(), QStringLiteral("BtnPZspecial"),
                                      QStringLiteral("PZ special"));
    BtnPZspecial->setFont(btnMultiplizieren->font());
    BtnPZspecial->setGeometry(btnMultiplizieren->geometry());
    BtnPZspecial->hide();
    QObject::connect(BtnPZspecial, &QPushButton::clicked, &screen_, [this] { BtnPZspecial_Click(); });
}

void ModePanel::hookPanels(const std::vector<QFrame*>& hoverPanels)
{
    // A panel under the mouse hides the strip. A movement over a control inside a panel reaches
    // the panel too (the control passes it on): only the panel's own surface counts.
    for (QFrame* panel : hoverPanels) {
        panel->setMouseTracking(true);
        EventHook::install(panel, [this, panel](QEvent* event) {
            if (event->type() == QEvent::MouseMove &&
                !panel->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                armExplanation(QStringLiteral("nichts"));
            return false;
        });
    }
}

// ---- Mode buttons and launcher ------------------------------------------------------------------

void ModePanel::modeButton_Click(const ModeEntry& mode)
{
    // A click that arrives after a game took over (the second half of a double click) must not
    // change the running game's mode values.
    if (!screen_.isVisible()) return;
    if (modeClicked) modeClicked();
    // The mode values go into the state before either way of launching, because the decision in
    // launch works on that state.
    Launcher::modeClicked(state(), mode);
    if (design_.launchAtClick) {
        launch(&mode);
        return;
    }
    if (!mode.bannerCaption.isEmpty()) frames_.setBannerCaption(mode.bannerCaption);
    // An empty first name can end in a reaction instead of a game, so the banner does not announce
    // one.
    if (!names_.txtVorname->text().isEmpty()) frames_.showBanner();
    // The launch waits for the timer so that this handler returns to the event loop first and the
    // banner can be painted. TmrGeduld_Timer switches the timer off again, which makes it fire
    // once per click.
    screen_.timer(QStringLiteral("TmrGeduld"))->setEnabled(true);
}

void ModePanel::TmrGeduld_Timer()
{
    screen_.timer(QStringLiteral("TmrGeduld"))->setEnabled(false);
    // Another screen (a list, a description's evaluation) took over since the click: the game
    // must not open beside it.
    if (!screen_.isVisible()) return;
    // The mode is looked up anew from the state, so after two quick clicks on different buttons
    // the mode stored last is launched.
    launch(ModeCatalogue::byKey(state().Spielmodus));
}

void ModePanel::launch(const ModeEntry* mode)
{
    if (!mode) return;
    NameBoxes boxes = names_.namesForAGame();
    // The callback lets the decision correct the names halfway: it changes the text boxes and then
    // reads them again into b. Without the second reading the decision would go on with the names
    // from before the correction.
    const LaunchDecision d = Launcher::decideFor(state(), boxes, *mode, [this](NameBoxes& b) {
        names_.Alle_Namen_richtig();
        b = names_.namesForAGame();
    });
    switch (d.kind) {
    case LaunchDecision::Kind::Nothing:
        return;
    case LaunchDecision::Kind::Reaction: {
        const ReactionText& text = reactionText(d.reaction.reaction);
        names_.txtVorname->setText(text.firstName);
        names_.writeFamilyName(text.familyName);
        // The cue says on which side of the message box the sound belongs; a cue that is neither
        // Before nor After plays nothing.
        if (d.reaction.cue == SoundCue::Before) screen_.MCISound.play(d.reaction.sound);
        MessageBox::show(&screen_, text.message, MessageBox::Kind::Exclamation);
        if (d.reaction.cue == SoundCue::After) screen_.MCISound.play(d.reaction.sound);
        return;
    }
    case LaunchDecision::Kind::Launch:
        if (!d.bannerCaption.isEmpty()) frames_.setBannerCaption(d.bannerCaption);
        screen_.MCISound.play(Launcher::clickSound());
        // With no screen to take over, no banner may promise one.
        if (!screen_.handOverTo(d.screen)) frames_.hideBanner();
        return;
    }
}

void ModePanel::BtnPZspecial_Click()
{
    NameBoxes boxes = names_.namesForAGame();
    // A launch of its own: no banner, no empty-name reaction (an empty first name is handed on),
    // no special codes, no click.
    Launcher::copyPlayerNames(state(), boxes);
    state().Spieldauer = Launcher::durationFor(boxes.vorname, {}, 180);
    // No null check is needed: BtnPZspecial is built only if btnMultiplizieren exists.
    btnMultiplizieren->show();
    screen_.handOverTo(QStringLiteral("FrmEinmaleins"));
}

void ModePanel::showPersonalButton(const std::optional<QString>& caption)
{
    if (BtnPZspecial) {
        BtnPZspecial->show();
        // Without a caption the button keeps the text it has, which may come from an earlier call.
        if (caption) BtnPZspecial->setText(Ui::buttonCaption(*caption));
    }
    if (btnMultiplizieren) btnMultiplizieren->hide();
}

// ---- Hover explanations -------------------------------------------------------------------------

void ModePanel::armExplanation(const QString& key)
{
    // Movements within the same button change nothing, so the explanation is armed once per visit
    // and not at each pixel. Mausmodus is not cleared when the timer fires: a strip that was
    // hidden in the meantime comes back only after the mouse has been over another target.
    if (Mausmodus == key) return;
    screen_.timer(QStringLiteral("TmrMouseMove"))->setEnabled(true);
    Mausmodus = key;
}

void ModePanel::TmrMouseMove_Timer()
{
    screen_.MCISound.play(QStringLiteral("click.wav"));
    screen_.timer(QStringLiteral("TmrMouseMove"))->setEnabled(false);
    // The key is read when the timer fires, not when it was armed: if the mouse goes from one
    // button to the next within the delay, only the last one is explained. A key without an entry
    // falls through to the check for the bare panel.
    for (const ModeEntry& mode : catalogue_) {
        if (mode.hover && mode.hover->key == Mausmodus) {
            Moduserklaerung_zeigen(*mode.hover);
            return;
        }
    }
    if (Mausmodus == QStringLiteral("nichts")) frames_.hideStrip();
}

void ModePanel::Moduserklaerung_zeigen(const HoverExplanation& row)
{
    // The colour is stored in the state as well as shown. modeButton_MouseUp reads the same field,
    // so hover and right click share it.
    state().Farbe = row.colour.text(state());
    frames_.showStrip(row.lines, Ui::colour(state().Farbe));
}

// ---- Right-click descriptions -------------------------------------------------------------------

void ModePanel::modeButton_MouseUp(const ModeEntry& mode, Qt::MouseButton button)
{
    if (button != Qt::RightButton || !mode.rightClick) return;
    // The view is prepared even if only the description opens, because its evaluation button later
    // hands over without preparing anything. Farbe is read after this call, so the order matters.
    ResultViews::prepare(state(), names_.namesForAGame(), mode.rightClick->view);
    if (mode.rightClick->description.isEmpty()) {
        screen_.handOverTo(mode.rightClick->view.target);
        return;
    }
    frames_.describe(mode.rightClick->description, Ui::colour(state().Farbe));
}
