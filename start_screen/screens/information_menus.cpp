/*
 * Answers the information entries of the menus and the mouse over the date label. Most answers go
 * through the game state: the player's names are stored, the league is counted, and the line is
 * then made from state().PunkteFuerPlus, so the count has to come before the text. The results
 * appear in the one-line frame, the hover strip or a message box. The date label goes the same way
 * but asks a short-lived cache instead of counting at each movement.
 */
#include "start_screen/screens/information_menus.h"

#include "common/rules/clock.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "start_screen/rules/holiday_countdown.h"
#include "start_screen/rules/league_count.h"
#include "start_screen/rules/plus_info.h"
#include "start_screen/rules/school_data.h"
#include "start_screen/screens/explanation_frames.h"
#include "start_screen/screens/start_screen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

InformationMenus::InformationMenus(StartScreen& screen, NameArea& names, ExplanationFrames& frames, QAction* MnuInfo,
                                   QAction* MnuPlus, QLabel* lblHeute, InformationMenusDesign design)
    : screen_(screen), names_(names), frames_(frames), design_(std::move(design))
{
    if (design_.pointsEntry)
        MnuWievielePunktePlus = screen_.insertSettingsEntry(screen_.MnuBeenden, QStringLiteral("MnuWievielePunktePlus"),
                                                            QStringLiteral("Wie viele Punkte brauchst du für ein PLUS:"), {},
                                                            [this] { MnuWievielePunktePlus_Click(); });
    MnuVerschiedeneInformationen = new QMenu(QStringLiteral("Verschiedene Informationen"), screen_.MnuEinstellungen);
    MnuVerschiedeneInformationen->setObjectName(QStringLiteral("MnuVerschiedeneInformationen"));
    // insertMenu places the submenu directly before MnuBeenden, so that entry has to exist already
    // when this object is built.
    screen_.MnuEinstellungen->insertMenu(screen_.MnuBeenden, MnuVerschiedeneInformationen);
    MnuWannFerien = screen_.addMenuAction(MnuVerschiedeneInformationen, QStringLiteral("MnuWannFerien"),
                                          design_.holidayEntryCaption, {},
                                          [this] { MnuWannFerien_Click(); });
    screen_.whenTriggered(MnuInfo, [this] { MnuInfo_Click(); });
    screen_.whenTriggered(MnuPlus, [this] { MnuPlus_Click(); });

    // Read once here; lblHeute_MouseMove works with this copy and does not load the birthday again
    // at each movement.
    birthday = DateLabel::loadBirthday();
    // Without tracking the label would get movements only while a mouse button is held down.
    lblHeute->setMouseTracking(true);
    EventHook::install(lblHeute, [this](QEvent* event) {
        if (event->type() != QEvent::MouseMove) return false;
        if (!screen_.isClosing()) lblHeute_MouseMove();
        return true;  // the label's own event: the panel below does not see this move
    });
}

void InformationMenus::Liga_ermitteln()
{
    // A database that cannot be read keeps the previous league, without a box in the middle of a
    // hand-over: the screen that uses the database next reports the reason.
    LeagueCount::update(names_.txtVorname->text(), names_.txtFamilienname->text());
}

void InformationMenus::MnuInfo_Click()
{
    MessageBox::show(&screen_, SchoolData::informationText(SchoolData::contact()));
}

void InformationMenus::MnuWievielePunktePlus_Click()
{
    // The state gets the names as prepared for a game, while Liga_ermitteln reads the text boxes
    // itself. If the count fails, the line below still appears, with the threshold of the previous
    // league.
    const NameBoxes names = names_.namesForAGame();
    state().Vorname = names.vorname;
    state().Familienname = names.familienname;
    Liga_ermitteln();
    frames_.showLine(PlusInfo::thresholdLine(state().PunkteFuerPlus));
}

void InformationMenus::MnuPlus_Click()
{
    if (!design_.plusInfoText.isEmpty()) {
        MessageBox::show(&screen_, design_.plusInfoText);
        return;
    }
    PlusInfo::Lines lines;
    if (names_.txtVorname->text().isEmpty()) {
        lines = PlusInfo::askForNames();
    } else {
        // Called for its effect on the state: it refreshes AnzahlEintragungen and PunkteFuerPlus,
        // which the next line reads. It also shows the one-line frame, so the player gets line and
        // strip together. This works in designs without the points entry too, as the method does
        // not need the menu action.
        MnuWievielePunktePlus_Click();
        lines = PlusInfo::forPlayer(state().AnzahlEintragungen, state().PunkteFuerPlus);
    }
    // The green-list colour on the strip of the mode explanations, lines from top to bottom.
    frames_.showStrip(lines, Ui::colour(state().Farben[edition().greenListColour]));
}

void InformationMenus::MnuWannFerien_Click()
{
    // The test asks whether there is a number at all, not whether it is above zero: a result of 0
    // days still gives a countdown line.
    if (const auto days = HolidayCountdown::daysLeft(screen_.Feriendatum, Clock::today())) {
        frames_.showLine(HolidayCountdown::countdownLine(*days, design_.holidayEnding));
        return;
    }
    // Without a usable date the answer is written into the name boxes, replacing the typed names;
    // the class is passed back in so that it stays.
    names_.writeNameBoxes({HolidayCountdown::kNoDateFirstName, HolidayCountdown::kNoDateFamilyName,
                           names_.txtKlasse->text()});
}

void InformationMenus::lblHeute_MouseMove()
{
    const QString first = names_.txtVorname->text();
    const QString family = names_.txtFamilienname->text();
    const DateLabel::Hover hover = DateLabel::hover(first, family, screen_.Feriendatum, Clock::today(), birthday);
    switch (hover.kind) {
    case DateLabel::Hover::Kind::Nothing:
        return;
    case DateLabel::Hover::Kind::Line:
        frames_.showLine(hover.line);
        return;
    case DateLabel::Hover::Kind::League:
        break;
    }
    // The league line as the menu gives it, but the count is kept for a moment: the mouse may move
    // over the label many times a second. A database that cannot be read keeps the league.
    state().Vorname = first;
    state().Familienname = names_.namesForAGame().familienname;
    // The lambda is the cache's way to a fresh count, and the key includes the database path, so a
    // change of database is noticed. A failed read becomes nullopt, which keeps it apart from a
    // real count of 0 rows.
    const auto rows = dateLabelLeague.count(first, family, state().Datenbankpfad, [&]() -> std::optional<int> {
        const DbResult<int> counted = LeagueCount::greenListRows(first, family);
        if (!counted) return std::nullopt;
        return counted.value;
    });
    // Zero rows are a valid count and are applied; without a result the league in the state stays,
    // and the line below shows its threshold.
    if (rows) LeagueCount::apply(*rows);
    frames_.showLine(PlusInfo::thresholdLine(state().PunkteFuerPlus));
}
