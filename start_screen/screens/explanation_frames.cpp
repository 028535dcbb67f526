/*
 * Builds four overlays of the start screen, hidden, and shows, fills and hides them for the other
 * areas. Banner and hover strip are optional: their pointers stay null when the design leaves them
 * out, and their show and hide calls then do nothing. The line frame and the description frame are
 * built in every design and are used without a null check. Banner, strip and a mode's description
 * are raised when shown, while the information line and a plain description keep their place in
 * the stacking. A description leads back to the selection or on to the evaluation screen.
 */
#include "start_screen/screens/explanation_frames.h"

#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "start_screen/screens/design_controls.h"
#include "start_screen/screens/start_screen.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Used when the banner is built and again in resetBanner, so both give the same text. It is read
// as UTF-8.
const char* const kBannerCaption = "Das Spiel wird geladen! Bitte einen Moment Geduld!";
}

ExplanationFrames::ExplanationFrames(StartScreen& screen, QWidget* parent, const ExplanationFramesDesign& design)
    : screen_(screen)
{
    if (design.banner) {
        BtnGeduld = new WrappingButton(parent, QStringLiteral("BtnGeduld"), QString::fromUtf8(kBannerCaption));
        BtnGeduld->setGeometry(40, 210, 620, 80);
        BtnGeduld->setFont(Ui::comicFont(16, true));
        Ui::setBackground(BtnGeduld, QColor(255, 255, 0));
        BtnGeduld->hide();
        QObject::connect(BtnGeduld, &QPushButton::clicked, &screen_, [this] { BtnGeduld_Click(); });
    }

    FmeLiga = StartDesign::panel(parent, QStringLiteral("FmeLiga"), design.lineGeometry, Ui::colour(design.lineColour));
    // The label leaves a rim of 4 pixels on each side of the panel: a line frame of 688 by 38
    // gives a label of 680 by 30.
    lblErklärung1 = StartDesign::label(FmeLiga, QStringLiteral("lblErklärung1"), {},
                                       QRect(4, 4, design.lineGeometry.width() - 8, design.lineGeometry.height() - 8),
                                       Ui::comicFont(13, true));
    FmeLiga->hide();

    if (design.hoverStrip) buildHoverStrip(parent);
    buildDescription(parent, Ui::colour(design.descriptionColour));

    // A QLabel has no clicked signal, so the release of the left button stands for the click.
    // Returning false lets the label handle the event as usual.
    EventHook::install(lblErklärung1, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            lblErklärung1_Click();
        return false;
    });
}

void ExplanationFrames::buildHoverStrip(QWidget* parent)
{
    // The hover strip (design positions in twips; the labels relative to the strip).
    FraErklärungMouseMove = new QFrame(parent);
    FraErklärungMouseMove->setObjectName(QStringLiteral("FraErklärungMouseMove"));
    FraErklärungMouseMove->setGeometry(Ui::twipsRect(120, 5520, 10332, 2292));
    Ui::setBackground(FraErklärungMouseMove, Ui::colour(QStringLiteral("&HC0C0FF")));
    // The back plane is created before the lines because Qt stacks later siblings higher; built
    // after them it would cover their text.
    LblErklärungMouseMoveHintergrund = Ui::label(FraErklärungMouseMove, QStringLiteral("LblErklärungMouseMoveHintergrund"));
    LblErklärungMouseMoveHintergrund->setGeometry(Ui::twipsRect(120, 120, 10092, 2052));
    const QColor lineColour = Ui::colour(QStringLiteral("&H8080FF"));
    Ui::setBackground(LblErklärungMouseMoveHintergrund, lineColour);
    auto stripLine = [&](const QString& name, int top, int height) {
        QLabel* l = StartDesign::label(FraErklärungMouseMove, name, {}, Ui::twipsRect(240, top, 9852, height),
                                       Ui::comicFont(12));
        l->setWordWrap(true);
        Ui::setBackground(l, lineColour);
        return l;
    };
    // The names do not follow the order on the screen: the line ending in 3 is second from the
    // top. Each line begins 12 twips before the one above it ends (240 + 732 = 972 against 960),
    // so no stripe of the back plane shows between them.
    LblErklärungMouseMove = stripLine(QStringLiteral("LblErklärungMouseMove"), 240, 732);
    LblErklärungMouseMove3 = stripLine(QStringLiteral("LblErklärungMouseMove3"), 960, 372);
    LblErklärungMouseMove1 = stripLine(QStringLiteral("LblErklärungMouseMove1"), 1320, 372);
    LblErklärungMouseMove2 = stripLine(QStringLiteral("LblErklärungMouseMove2"), 1680, 372);
    FraErklärungMouseMove->hide();

    // The strip's own lines hide it when the mouse moves over them.
    for (QLabel* line : {LblErklärungMouseMove, LblErklärungMouseMove1, LblErklärungMouseMove2, LblErklärungMouseMove3}) {
        // Without mouse tracking Qt reports movements only while a button is held down, and merely
        // passing over the line would not hide the strip.
        line->setMouseTracking(true);
        EventHook::install(line, [this](QEvent* event) {
            if (event->type() == QEvent::MouseMove) hideStrip();
            return false;
        });
    }
}

void ExplanationFrames::buildDescription(QWidget* parent, const QColor& descriptionColour)
{
    // The description frame over the mode panels.
    FmeErklärung = new QFrame(parent);
    FmeErklärung->setObjectName(QStringLiteral("FmeErklärung"));
    FmeErklärung->setGeometry(Ui::twipsRect(120, 2280, 10212, 3132));
    Ui::setBackground(FmeErklärung, descriptionColour);
    LblErklärungHintergrund0 = Ui::label(FmeErklärung, QStringLiteral("LblErklärungHintergrund_0"));
    LblErklärungHintergrund0->setGeometry(Ui::twipsRect(120, 120, 7572, 2892));
    // The text lies 120 twips inside its back plane on every side: 7572 - 240 = 7332 wide and 2892
    // - 240 = 2652 high. A change to one rectangle needs the same change to the other.
    LblErklärung = StartDesign::label(FmeErklärung, QStringLiteral("LblErklärung"), {}, Ui::twipsRect(240, 240, 7332, 2652),
                                      Ui::comicFont(12));
    LblErklärung->setWordWrap(true);
    LblErklärung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ui::setBackground(LblErklärung, descriptionColour);
    Command1 = new WrappingButton(FmeErklärung, QStringLiteral("Command1"), QStringLiteral("Zurück zur Auswahl"));
    Command1->setGeometry(Ui::twipsRect(7800, 120, 2412, 1812));
    BtnAuswertung = Ui::button(FmeErklärung, QStringLiteral("BtnAuswertung"), QStringLiteral("Zur Auswertung"));
    BtnAuswertung->setGeometry(Ui::twipsRect(7800, 2040, 2412, 972));
    for (auto [button, colour] : {std::pair{Command1, QStringLiteral("&HFF")}, std::pair{BtnAuswertung, QStringLiteral("&H80FF")}}) {
        button->setFont(Ui::comicFont(13.8));
        Ui::setBackground(button, Ui::colour(colour));
    }
    FmeErklärung->hide();
    QObject::connect(BtnAuswertung, &QPushButton::clicked, &screen_, [this] { BtnAuswertung_Click(); });
    QObject::connect(Command1, &QPushButton::clicked, &screen_, [this] { Command1_Click(); });
}

// ---- The please-wait banner ---------------------------------------------------------------------

void ExplanationFrames::setBannerCaption(const QString& caption)
{
    // The new caption stays, also while the banner is hidden, until another call or resetBanner
    // replaces it.
    if (BtnGeduld) BtnGeduld->setText(Ui::buttonCaption(caption));
}

void ExplanationFrames::showBanner()
{
    if (!BtnGeduld) return;
    BtnGeduld->show();
    BtnGeduld->raise();
}

void ExplanationFrames::hideBanner()
{
    if (BtnGeduld) BtnGeduld->hide();
}

void ExplanationFrames::resetBanner()
{
    // A mode may have put its own caption on the banner; without the reset the next mode that
    // brings none would show it again.
    hideBanner();
    setBannerCaption(QString::fromUtf8(kBannerCaption));
}

void ExplanationFrames::BtnGeduld_Click() { hideBanner(); }

// ---- The one-line information frame -------------------------------------------------------------

void ExplanationFrames::showLine(const QString& text)
{
    // The frame is not raised, so a strip or description that was raised earlier can lie over it
    // where they overlap.
    FmeLiga->show();
    lblErklärung1->setText(text);
}

void ExplanationFrames::hideLine() { FmeLiga->hide(); }

void ExplanationFrames::lblErklärung1_Click()
{
    // The frame closes before the callback runs, so a line that the callback shows stays visible.
    // An empty callback is allowed and means that the click just closes the frame.
    hideLine();
    if (lineClicked) lineClicked();
}

// ---- The hover strip ----------------------------------------------------------------------------

void ExplanationFrames::showStrip(const std::array<QString, 4>& lines, const QColor& colour)
{
    if (!FraErklärungMouseMove) return;
    FraErklärungMouseMove->show();
    FraErklärungMouseMove->raise();
    // The labels in their order from top to bottom, so that lines[1] goes to the label ending in
    // 3. Sorting them by name would mix up the texts.
    QLabel* const rows[4] = {LblErklärungMouseMove, LblErklärungMouseMove3, LblErklärungMouseMove1, LblErklärungMouseMove2};
    for (QLabel* label : rows) Ui::setBackground(label, colour);
    Ui::setBackground(LblErklärungMouseMoveHintergrund, colour);
    for (int i = 0; i < 4; ++i) rows[i]->setText(lines[i]);
}

void ExplanationFrames::hideStrip()
{
    if (FraErklärungMouseMove) FraErklärungMouseMove->hide();
}

// ---- The description frame ----------------------------------------------------------------------

void ExplanationFrames::describe(const QString& text, const QColor& colour)
{
    // Label and back plane are separate widgets and both need the colour, or the text would stand
    // on a patch of the previous mode's colour.
    Ui::setBackground(LblErklärung, colour);
    Ui::setBackground(LblErklärungHintergrund0, colour);
    // A mode's list can always be looked at, also after the credits or the exit's explanation hid the way.
    BtnAuswertung->show();
    FmeErklärung->show();
    FmeErklärung->raise();
    LblErklärung->setText(text);
}

void ExplanationFrames::showDescription(const QString& text)
{
    // BtnAuswertung is left as it is: a caller whose text has no evaluation calls
    // hideEvaluationButton as well.
    FmeErklärung->show();
    LblErklärung->setText(text);
}

void ExplanationFrames::hideEvaluationButton() { BtnAuswertung->hide(); }

void ExplanationFrames::Command1_Click()
{
    FmeErklärung->hide();
    // The way back also restores the evaluation button, which the credits may have hidden, so the
    // next text starts with the full frame.
    BtnAuswertung->show();
}

void ExplanationFrames::BtnAuswertung_Click()
{
    // Closed before the hand-over, so the description is not still open when the start screen
    // comes back.
    FmeErklärung->hide();
    // The right click prepared a view; whatever ran since, this road never stores a row.
    state().Punkte = 0;
    screen_.handOverTo(QStringLiteral("Auswert"));
}
