// League, Plus and holiday information on the start screen: the two Plus menus, the holiday
// countdown and its help, and what the date label tells when the mouse moves over it.
#include "start_screen/screens/begruessung.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "start_screen/rules/holiday_countdown.h"
#include "start_screen/rules/league_count.h"
#include "start_screen/rules/plus_info.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

void Begrüßung::buildInformation()
{
    MnuWievielePunktePlus = insertSettingsEntry(MnuBeenden, QStringLiteral("MnuWievielePunktePlus"),
                                                QStringLiteral("Wie viele Punkte brauchst du für ein PLUS:"), {},
                                                [this] { MnuWievielePunktePlus_Click(); });
    MnuVerschiedeneInformationen = new QMenu(QStringLiteral("Verschiedene Informationen"), MnuEinstellungen);
    MnuVerschiedeneInformationen->setObjectName(QStringLiteral("MnuVerschiedeneInformationen"));
    MnuEinstellungen->insertMenu(MnuBeenden, MnuVerschiedeneInformationen);
    MnuWannFerien = addMenuAction(MnuVerschiedeneInformationen, QStringLiteral("MnuWannFerien"),
                                  QStringLiteral("wie viele Tage noch bis zu den Ferien?"), {},
                                  [this] { MnuWannFerien_Click(); });
    connect(MnuPlus, &QAction::triggered, this, [this] {
        if (!isClosing()) MnuPlus_Click();
    });

    birthday = DateLabel::loadBirthday();
    lblHeute->setMouseTracking(true);
    EventHook::install(lblHeute, [this](QEvent* event) {
        if (event->type() != QEvent::MouseMove) return false;
        if (!isClosing()) lblHeute_MouseMove();
        return true;  // the label's own event: the panel below does not see this move
    });
}

void Begrüßung::showLeagueLine(const QString& text)
{
    FmeLiga->show();
    lblErklärung1->setText(text);
}

void Begrüßung::MnuWievielePunktePlus_Click()
{
    state().Vorname = txtVorname->text();
    state().Familienname = txtFamilienname->text();
    Liga_ermitteln();
    showLeagueLine(PlusInfo::thresholdLine(state().PunkteFuerPlus));
}

void Begrüßung::MnuPlus_Click()
{
    PlusInfo::Lines lines;
    if (txtVorname->text().isEmpty()) {
        lines = PlusInfo::askForNames();
    } else {
        MnuWievielePunktePlus_Click();
        lines = PlusInfo::forPlayer(state().AnzahlEintragungen, state().PunkteFuerPlus);
    }
    // The green-list colour on the strip of the mode explanations, lines from top to bottom.
    FraErklärungMouseMove->show();
    FraErklärungMouseMove->raise();
    const QColor green = Ui::colour(state().Farben[4]);
    QLabel* const rows[4] = {LblErklärungMouseMove, LblErklärungMouseMove3, LblErklärungMouseMove1, LblErklärungMouseMove2};
    for (QLabel* label : rows) Ui::setBackground(label, green);
    Ui::setBackground(LblErklärungMouseMoveHintergrund, green);
    for (int i = 0; i < 4; ++i) rows[i]->setText(lines[i]);
}

void Begrüßung::MnuWannFerien_Click()
{
    if (const auto days = HolidayCountdown::daysLeft(Feriendatum, Clock::today())) {
        showLeagueLine(HolidayCountdown::countdownLine(*days, HolidayCountdown::kSummerEnding));
        return;
    }
    writeNameBoxes({HolidayCountdown::kNoDateFirstName, HolidayCountdown::kNoDateFamilyName, txtKlasse->text()});
}

void Begrüßung::MnuHilfeFerien_Click() { MessageBox::show(this, HolidayCountdown::helpText()); }

void Begrüßung::lblHeute_MouseMove()
{
    const QString first = txtVorname->text();
    const QString family = txtFamilienname->text();
    const DateLabel::Hover hover = DateLabel::hover(first, family, Feriendatum, Clock::today(), birthday);
    switch (hover.kind) {
    case DateLabel::Hover::Kind::Nothing:
        return;
    case DateLabel::Hover::Kind::Line:
        showLeagueLine(hover.line);
        return;
    case DateLabel::Hover::Kind::League:
        break;
    }
    // The league line as the menu gives it, but the count is kept for a moment: the mouse may move
    // over the label many times a second. A database that cannot be read keeps the league.
    state().Vorname = first;
    state().Familienname = family;
    const auto rows = dateLabelLeague.count(first, family, state().Datenbankpfad, [&]() -> std::optional<int> {
        const DbResult<int> counted = LeagueCount::greenListRows(first, family);
        if (!counted) return std::nullopt;
        return counted.value;
    });
    if (rows) LeagueCount::apply(*rows);
    showLeagueLine(PlusInfo::thresholdLine(state().PunkteFuerPlus));
}
