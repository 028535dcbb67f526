// The start screen's mode buttons: the click that writes a mode's values and arms the launcher,
// the launcher itself (TmrGeduld), the please-wait banner, the personal button "PZ special",
// the hover explanations in the strip below the panels and the right-click descriptions.
// What each mode writes and shows is the mode catalogue's business; here it is carried out.
#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "start_screen/rules/launcher.h"
#include "start_screen/rules/result_views.h"
#include "start_screen/rules/start_defaults.h"
#include "start_screen/screens/begruessung.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Where each mode button lies: its panel group (1 to 4), row and column in the group's grid.
struct Place {
    const char* button;
    int group, row, column, columns, rows;
};
const Place kPlaces[] = {
    {"BtnEinmaleins", 1, 0, 0, 2, 4},  {"BtnSolt", 1, 0, 1, 2, 4},           {"BtnDromo98", 1, 1, 0, 2, 4},
    {"BtnNuxel", 1, 1, 1, 2, 4},       {"BtnWelo99", 1, 2, 0, 2, 4},         {"BtnWendo99", 1, 2, 1, 2, 4},
    {"BtnPimsel", 1, 3, 0, 2, 4},      {"BtnLork99", 2, 0, 0, 1, 4},         {"BtnMorla99", 2, 1, 0, 1, 4},
    {"BtnKravo", 2, 2, 0, 1, 4},       {"BtnPelma99", 2, 3, 0, 1, 4},        {"BtnNobe99", 3, 0, 0, 1, 3},
    {"BtnKimpa", 3, 1, 0, 1, 3},       {"BtnEinsetzen", 3, 2, 0, 1, 3},      {"BtnRechnungsart", 4, 0, 0, 1, 2},
    {"btnMultiplizieren", 4, 1, 0, 1, 2},
};

QRect cell(const QRect& area, const Place& p)
{
    constexpr int gap = 6;
    const int width = (area.width() - gap * (p.columns - 1)) / p.columns;
    const int height = (area.height() - gap * (p.rows - 1)) / p.rows;
    return QRect(area.left() + p.column * (width + gap), area.top() + p.row * (height + gap), width, height);
}

// The mode's colour, from the start colour table (the game state's table is filled at load).
QColor buttonColour(const ColourRef& colour)
{
    return Ui::colour(colour.entry > 0 ? StartDefaults::farbe(colour.entry) : colour.literal);
}

const Place* placeOf(const QString& button)
{
    for (const auto& p : kPlaces)
        if (button == QLatin1String(p.button)) return &p;
    return nullptr;
}
}

// ---- Layout -------------------------------------------------------------------------------------

void Begrüßung::buildModeButtons()
{
    for (const ModeEntry& mode : ModeCatalogue::entries()) {
        const Place* place = placeOf(mode.button);
        if (!place) continue;
        auto* button = new WrappingButton(FmeMorla[place->group], mode.button, mode.caption);
        button->setFont(Ui::comicFont(place->group == 4 ? 10 : 11, true));
        button->setGeometry(cell(modeButtonArea(place->group), *place));
        button->setMouseTracking(true);
        if (mode.hover) Ui::setBackground(button, buttonColour(mode.hover->colour));
        modeButtons.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, &mode] { modeButton_Click(mode); });
        EventHook::install(button, [this, &mode](QEvent* event) {
            if (event->type() == QEvent::MouseMove && mode.hover) armExplanation(mode.hover->key);
            else if (event->type() == QEvent::MouseButtonRelease)
                modeButton_MouseUp(mode, static_cast<QMouseEvent*>(event)->button());
            return false;
        });
        if (mode.button == QLatin1String("btnMultiplizieren")) btnMultiplizieren = button;
    }

    // The personal button lies where "Einmaleins" lies; the name handling shows it for two pupils.
    BtnPZspecial = new WrappingButton(btnMultiplizieren->parentWidget(), QStringLiteral("BtnPZspecial"),
                                      QStringLiteral("PZ special"));
    BtnPZspecial->setFont(btnMultiplizieren->font());
    BtnPZspecial->setGeometry(btnMultiplizieren->geometry());
    BtnPZspecial->hide();
    connect(BtnPZspecial, &QPushButton::clicked, this, [this] { BtnPZspecial_Click(); });

    // A panel under the mouse hides the strip; so does one of the strip's own lines. A movement
    // over a control inside a panel reaches the panel too (the control passes it on): only the
    // panel's own surface counts.
    for (QFrame* panel : FmeMorla) {
        panel->setMouseTracking(true);
        EventHook::install(panel, [this, panel](QEvent* event) {
            if (event->type() == QEvent::MouseMove &&
                !panel->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                armExplanation(QStringLiteral("nichts"));
            return false;
        });
    }
    for (QLabel* line : {LblErklärungMouseMove, LblErklärungMouseMove1, LblErklärungMouseMove2, LblErklärungMouseMove3}) {
        line->setMouseTracking(true);
        EventHook::install(line, [this](QEvent* event) {
            if (event->type() == QEvent::MouseMove) FraErklärungMouseMove->hide();
            return false;
        });
    }

    makeTimer(QStringLiteral("TmrGeduld"), 10, false, [this] { TmrGeduld_Timer(); });
    makeTimer(QStringLiteral("TmrMouseMove"), 200, false, [this] { TmrMouseMove_Timer(); });
    connect(BtnGeduld, &QPushButton::clicked, this, [this] { BtnGeduld_Click(); });
    connect(BtnAuswertung, &QPushButton::clicked, this, [this] { BtnAuswertung_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    EventHook::install(lblErklärung1, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            lblErklärung1_Click();
        return false;
    });
}

bool Begrüßung::handOverTo(const QString& screenName)
{
    // A screen that is not part of the program yet opens nothing: the start screen stays.
    if (!ScreenRegistry::show(screenName)) return false;
    hideScreen();
    return true;
}

// ---- Mode buttons and launcher ------------------------------------------------------------------

void Begrüßung::modeButton_Click(const ModeEntry& mode)
{
    // A click that arrives after a game took over (the second half of a double click) must not
    // change the running game's mode values.
    if (!isVisible()) return;
    Launcher::modeClicked(state(), mode);
    if (!mode.bannerCaption.isEmpty()) BtnGeduld->setText(Ui::buttonCaption(mode.bannerCaption));
    if (!txtVorname->text().isEmpty()) {
        BtnGeduld->show();
        BtnGeduld->raise();
    }
    timer(QStringLiteral("TmrGeduld"))->setEnabled(true);
}

void Begrüßung::TmrGeduld_Timer()
{
    timer(QStringLiteral("TmrGeduld"))->setEnabled(false);
    // Another screen (a list, a description's evaluation) took over since the click: the game
    // must not open beside it.
    if (!isVisible()) return;

    NameBoxes boxes = namesForAGame();
    const LaunchDecision d = Launcher::decide(state(), boxes, [this](NameBoxes& b) {
        Alle_Namen_richtig();
        b = namesForAGame();
    });
    switch (d.kind) {
    case LaunchDecision::Kind::Nothing:
        return;
    case LaunchDecision::Kind::Reaction: {
        const ReactionText& text = reactionText(d.reaction.reaction);
        txtVorname->setText(text.firstName);
        txtFamilienname->setText(text.familyName);
        if (d.reaction.cue == SoundCue::Before) MCISound.play(d.reaction.sound);
        MessageBox::show(this, text.message, MessageBox::Kind::Exclamation);
        if (d.reaction.cue == SoundCue::After) MCISound.play(d.reaction.sound);
        return;
    }
    case LaunchDecision::Kind::Launch:
        if (!d.bannerCaption.isEmpty()) BtnGeduld->setText(Ui::buttonCaption(d.bannerCaption));
        MCISound.play(Launcher::clickSound());
        // With no screen to take over, no banner may promise one.
        if (!handOverTo(d.screen)) BtnGeduld->hide();
        return;
    }
}

void Begrüßung::BtnPZspecial_Click()
{
    NameBoxes boxes = namesForAGame();
    // A launch of its own: no banner, no empty-name reaction (an empty first name is handed on),
    // no special codes, no click.
    Launcher::copyPlayerNames(state(), boxes);
    state().Spieldauer = Launcher::durationFor(boxes.vorname, {}, 180);
    btnMultiplizieren->show();
    handOverTo(QStringLiteral("FrmEinmaleins"));
}

void Begrüßung::BtnGeduld_Click() { BtnGeduld->hide(); }

void Begrüßung::BtnAuswertung_Click()
{
    FmeErklärung->hide();
    // The right click prepared a view; whatever ran since, this road never stores a row.
    state().Punkte = 0;
    handOverTo(QStringLiteral("Auswert"));
}

// ---- Hover explanations -------------------------------------------------------------------------

void Begrüßung::armExplanation(const QString& key)
{
    if (Mausmodus == key) return;
    timer(QStringLiteral("TmrMouseMove"))->setEnabled(true);
    Mausmodus = key;
}

void Begrüßung::TmrMouseMove_Timer()
{
    MCISound.play(QStringLiteral("click.wav"));
    timer(QStringLiteral("TmrMouseMove"))->setEnabled(false);
    if (const ModeEntry* mode = ModeCatalogue::byHoverKey(Mausmodus)) Moduserklaerung_zeigen(*mode->hover);
    else if (Mausmodus == QStringLiteral("nichts")) FraErklärungMouseMove->hide();
}

void Begrüßung::Moduserklaerung_zeigen(const HoverExplanation& row)
{
    state().Farbe = row.colour.text(state());
    FraErklärungMouseMove->show();
    FraErklärungMouseMove->raise();
    const QColor colour = Ui::colour(state().Farbe);
    for (QWidget* w : {static_cast<QWidget*>(LblErklärungMouseMove), static_cast<QWidget*>(LblErklärungMouseMove1),
                       static_cast<QWidget*>(LblErklärungMouseMove2),
                       static_cast<QWidget*>(LblErklärungMouseMoveHintergrund),
                       static_cast<QWidget*>(LblErklärungMouseMove3)})
        Ui::setBackground(w, colour);
    LblErklärungMouseMove->setText(row.lines[0]);
    LblErklärungMouseMove1->setText(row.lines[2]);
    LblErklärungMouseMove2->setText(row.lines[3]);
    LblErklärungMouseMove3->setText(row.lines[1]);
}

// ---- Right-click descriptions -------------------------------------------------------------------

void Begrüßung::modeButton_MouseUp(const ModeEntry& mode, Qt::MouseButton button)
{
    if (button != Qt::RightButton || !mode.rightClick) return;
    ResultViews::prepare(state(), nameBoxes(), mode.rightClick->view);
    if (mode.rightClick->description.isEmpty()) {
        handOverTo(mode.rightClick->view.target);
        return;
    }
    const QColor colour = Ui::colour(state().Farbe);
    Ui::setBackground(LblErklärung, colour);
    Ui::setBackground(LblErklärungHintergrund0, colour);
    FmeErklärung->show();
    FmeErklärung->raise();
    LblErklärung->setText(mode.rightClick->description);
}

void Begrüßung::Command1_Click()
{
    FmeErklärung->hide();
    BtnAuswertung->show();
}

void Begrüßung::lblErklärung1_Click()
{
    FmeLiga->hide();
    lblbegrü2->setText(subtitle());
}
