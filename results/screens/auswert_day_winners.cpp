// The evaluation screen's lists of today: the day winner and the class day winner (every row,
// or one row per player) with the five-second highlight, every row of today, and the averages.
#include "common/rules/game_state.h"
#include "common/screens/ui.h"
#include "results/rules/average_views.h"
#include "results/rules/day_winner_views.h"
#include "results/screens/auswert.h"

#include <QFrame>

using DayWinnerViews::WinnerKind;

// The timer is looked up by this exact name in dayWinnerHighlight and MnuMittelwertHeute_Click, so
// a rename here has to be made there too.
void Auswert::connectDayWinners()
{
    makeTimer(QStringLiteral("TmrTagessieger"), DayWinnerViews::highlightMs, false, [this] { TmrTagessieger_Timer(); });
    onClick(BtnTagessieger, [this] { BtnTagessieger_Click(); });
    onEntry(QStringLiteral("MnuTagessieger"), [this] { MnuTagessieger_Click(); });
    onClick(BtnAlleKlasseHeute, [this] { BtnAlleKlasseHeute_Click(); });
    onEntry(QStringLiteral("MnuKlassentagessieger"), [this] { MnuKlassentagessieger_Click(); });
    onEntry(QStringLiteral("MnuAllesHeute"), [this] { MnuAllesHeute_Click(); });
    onEntry(QStringLiteral("MnuMittelwert"), [this] { MnuMittelwert_Click(); });
    onEntry(QStringLiteral("MnuMittelwertAllePunkte"), [this] { MnuMittelwertAllePunkte_Click(); });
    onEntry(QStringLiteral("MnuMittelwertHeute"), [this] { MnuMittelwertHeute_Click(); });
    onEntry(QStringLiteral("MnunachKlassensortiert"), [this] { MnunachKlassensortiert_Click(); });
}

// The highlight paints the screen and its button frame; it ends in the mode colour Farbe.
ListViewSteps::Highlight Auswert::dayWinnerHighlight()
{
    // Built afresh on each call. The handlers that start a highlight and TmrTagessieger_Timer,
    // which ends it, both take their surfaces, rest colour and timer from here, so the end
    // repaints exactly what the start painted.
    ListViewSteps::Highlight h;
    h.paint = [this](const QColor& colour) {
        Ui::setBackground(client, colour);
        Ui::setBackground(FraAuswertung, colour);
    };
    // A callable instead of a fixed colour: Farbe is read when the highlight asks for it, so a
    // change made after the highlight was built still counts.
    h.restColour = [] { return Ui::colour(state().Farbe); };
    h.timer = timer(QStringLiteral("TmrTagessieger"));
    return h;
}

void Auswert::BtnTagessieger_Click()
{
    // The button takes the winners' rows as they are and lets the look decide about the grid
    // focus; the menu entry below takes one row per player and passes true.
    ListViewSteps::showWinnerList(*view, DayWinnerViews::dayWinnerRows(ListTable::Current), WinnerKind::Day, dayWinnerHighlight(),
                                  look_.evaluation.dayWinnerButtonsFocusGrid);
}

void Auswert::MnuTagessieger_Click()
{
    ListViewSteps::showWinnerList(*view, DayWinnerViews::dayWinnerPerPlayer(), WinnerKind::Day, dayWinnerHighlight(), true);
}

void Auswert::BtnAlleKlasseHeute_Click()
{
    ListViewSteps::showWinnerList(*view, DayWinnerViews::classDayWinnerRows(ListTable::Current), WinnerKind::ClassDay,
                                  dayWinnerHighlight(), look_.evaluation.dayWinnerButtonsFocusGrid);
}

void Auswert::MnuKlassentagessieger_Click()
{
    // Klasse is read at the click, so the list follows the class the state holds at that moment.
    ListViewSteps::showWinnerList(*view, DayWinnerViews::classDayWinnerPerPlayer(state().Klasse), WinnerKind::ClassDay,
                                  dayWinnerHighlight(), true);
}

void Auswert::MnuAllesHeute_Click()
{
    const EvaluationScreenLook& look = look_.evaluation;
    // A local copy that the look can adjust: with todayListKeepsDistribution false and
    // todaySentence empty, the values from todaysRows stand unchanged.
    ListViewSpec spec = DayWinnerViews::todaysRows();
    if (look.todayListKeepsDistribution) spec.hideDistribution = false;
    if (!look.todaySentence.isEmpty()) spec.sentence = look.todaySentence;
    view->show(spec);
}

void Auswert::TmrTagessieger_Timer() { ListViewSteps::endHighlight(*view, dayWinnerHighlight()); }

void Auswert::MnuMittelwert_Click() { view->show(AverageViews::byAverage()); }

void Auswert::MnuMittelwertAllePunkte_Click() { view->show(AverageViews::averageOfAll()); }

void Auswert::MnuMittelwertHeute_Click()
{
    // Shares the winner lists' timer, so when it fires, TmrTagessieger_Timer ends this display
    // through endHighlight as well.
    ListViewSteps::showTodaysAverages(*view, ListTable::Current, client, timer(QStringLiteral("TmrTagessieger")));
}

void Auswert::MnunachKlassensortiert_Click() { view->show(AverageViews::byClass()); }
