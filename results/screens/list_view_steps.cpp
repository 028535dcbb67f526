/*
 * Runs the lists that need more than a single show(): a second query, sounds, timers, highlights,
 * and texts derived from the rows found. Such texts go into the count and place labels after
 * show(), because show() may write the same labels. The bound labels then hold the first row,
 * against which the current player is compared.
 */
#include "results/screens/list_view_steps.h"

#include "common/rules/game_state.h"
#include "common/rules/timer.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "results/rules/average_views.h"
#include "results/rules/ranking_views.h"
#include "results/store/result_grid_model.h"
#include "results/rules/threshold_views.h"
#include "results/rules/whole_table_views.h"

namespace ListViewSteps {
void showWinnersBoard(ListView& view, ListTable table, SoundPlayer& sound, QWidget* btnRangliste, Timer* tmrBild)
{
    btnRangliste->hide();
    sound.play(WholeTableViews::winnersSound());
    view.show(WholeTableViews::winnersBoard(table));
    tmrBild->setEnabled(true);
    view.PctBild3->show();
    view.PctBild3->raise();
    view.PctBild3->load(WholeTableViews::blackboardPicture());
    // Comes after show(), since the spec may set the grid's visibility itself. The board also
    // appears when the read failed.
    view.setGridVisible(false);
}

void endWinnersBoard(ListView& view, QWidget* btnRangliste, Timer* tmrBild)
{
    view.PctBild3->hide();
    tmrBild->setEnabled(false);
    view.setGridVisible(true);
    btnRangliste->show();
}

// Two lists in a row: the top row of the first yields the player's points, the second is built
// from them, and the row count it leaves is the place, so 4 counted rows mean place 4.
void showPlace(ListView& view, ListTable table, SoundPlayer& sound)
{
    view.LblNummer->show();
    const ListView::Outcome mine = view.show(RankingViews::placeFirstStep(table));
    // empty is also true after a failed read, so the status test keeps this text from replacing
    // the failure message.
    if (mine.status && mine.empty) view.lblHeute->setText(QStringLiteral("geht nicht!"));
    if (mine.status && !mine.empty) {
        const int best = view.model->row(0)->punkte();
        const ListView::Outcome places = view.show(RankingViews::placeList(table, best));
        if (places.status && !places.empty) {
            const int place = view.rowCount;
            view.LblNummer->setText(RankingViews::placeNumberText(place));
            if (RankingViews::placeHasDrumRoll(place)) sound.play(RankingViews::drumRollSound());
            GameState& s = state();
            s.Vorname = view.lblVorname->text();
            view.lblBild2->setText(RankingViews::placeSentence(s.Vorname, place));
        }
    }
    view.hideDistribution();
    view.setPicturesVisible(false);
}

void showWinnerList(ListView& view, const ListViewSpec& spec, DayWinnerViews::WinnerKind kind, const Highlight& highlight,
                    bool focusGrid)
{
    if (focusGrid) view.DBGrid1->setFocus();
    // Must come before show(), because it clears labels the list may write, and before the next
    // line, because it stops the timer started there.
    endHighlight(view, highlight);  // the winner reset
    highlight.timer->setEnabled(true);
    const ListView::Outcome out = view.show(spec);
    // Only a failure ends here, with the timer already running; an empty list goes on to the test
    // with empty winner labels.
    if (!out.status) return;
    const GameState& s = state();
    const DayWinnerViews::WinnerTest test =
        DayWinnerViews::winnerTest(kind, view.lblSiegerVorname->text(), view.lblSiegerFamilienname->text(), view.lblVorname->text(),
                                   view.lblName->text(), s.Vorname, s.Familienname);
    if (test.won) highlight.paint(Ui::colour(DayWinnerViews::winnerHighlight()));
    if (test.placeLabel) view.LblNummer->setText(*test.placeLabel);
    if (test.countLabel) view.lblHeute->setText(*test.countLabel);
}

void endHighlight(ListView& view, const Highlight& highlight)
{
    highlight.paint(highlight.restColour());
    view.LblNummer->clear();
    view.lblHeute->clear();
    highlight.timer->setEnabled(false);
}

void showTodaysAverages(ListView& view, ListTable table, QWidget* screenArea, Timer* highlightTimer)
{
    highlightTimer->setEnabled(true);  // an enabled timer keeps its countdown
    const ListView::Outcome out = view.show(AverageViews::todaysAverages(table));
    // Without a first row there is no best to compare, and after a failure the message in lblHeute
    // stays.
    if (!out.status || out.empty) return;
    if (AverageViews::todaysBestIs(view.lblSiegerVorname->text(), view.lblSiegerFamilienname->text(), view.lblVorname->text(),
                                   view.lblName->text())) {
        Ui::setBackground(screenArea, Ui::colour(AverageViews::todaysBestHighlight()));
        view.lblHeute->setText(AverageViews::todaysBestText(table));
    }
}

void showMyRowsWithDistribution(ListView& view, ListTable table, const std::function<void()>& punkteverteilung)
{
    const ListViewSpec all = ThresholdViews::myRowsAllEntry(table);
    view.show(all);
    view.LblNummer->clear();
    for (QLabel* value : view.distributionValue) value->clear();
    // Runs on cleared values, so a league it does not fill keeps no old number. The second showing
    // then puts the list's own rows back into the grid.
    punkteverteilung();
    // The same list again; its sentence and pictures stay as the first showing left them.
    ListViewSpec again;
    again.sixthHeading = all.sixthHeading;
    again.gridCaption = all.gridCaption;
    again.rows = all.rows;
    again.countText = all.countText;
    again.countTextOne = all.countTextOne;
    again.emptyText = all.emptyText;
    view.show(again);
}
}
