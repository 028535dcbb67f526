#pragma once
// The steps of the shared lists that go beyond one list view: the winners' board with its
// blackboard second, the player's place in two lists, and the day winner's test with its
// five-second highlight. The evaluation screen and the green-list screen both run them on their
// own ListView, with their own table, sound player, timers and colours.
#include "results/rules/day_winner_views.h"
#include "results/screens/list_view.h"

#include <QColor>
#include <functional>

class SoundPlayer;
class Timer;

namespace ListViewSteps {
// "Die Winners": the board's sound and list, then for one second (TmrBild) the blackboard
// picture in PctBild3 in place of the grid, and btnRangliste hidden.
void showWinnersBoard(ListView& view, ListTable table, SoundPlayer& sound, QWidget* btnRangliste, Timer* tmrBild);
// TmrBild: the board's second is over.
void endWinnersBoard(ListView& view, QWidget* btnRangliste, Timer* tmrBild);

// "Mein Platz in der Rangliste": the player's best B, then every player whose best is at least
// B; their number is the place, shown with a drum roll for places 1 to 3. Vorname takes the
// text of lblVorname. In every case the distribution, pictures and sentence end hidden.
void showPlace(ListView& view, ListTable table, SoundPlayer& sound);

// A screen's day-winner highlight: how it paints its background (the screen and its button
// frame), the colour it returns to, and the one-shot timer that ends the highlight.
struct Highlight {
    std::function<void(const QColor&)> paint;
    std::function<QColor()> restColour;
    Timer* timer = nullptr;
};
// A winner list: the winner reset (rest colour, LblNummer and lblHeute emptied, the timer
// stopped), the list, the timer started again, and the winner test; a win paints orange.
// `focusGrid`: DBGrid1 takes the keyboard focus first.
void showWinnerList(ListView& view, const ListViewSpec& spec, DayWinnerViews::WinnerKind kind, const Highlight& highlight,
                    bool focusGrid);
// TmrTagessieger: the rest colour again, LblNummer and lblHeute emptied, the timer stopped.
void endHighlight(ListView& view, const Highlight& highlight);

// "Tagessieger: Geordnet nach Mittelwert": the highlight's timer switched on without a restart (a
// highlight already running keeps its end), today's averages, and, when the shown player has the
// best average, `screenArea` in bright green (its button frame keeps its colour) with the notice.
void showTodaysAverages(ListView& view, ListTable table, QWidget* screenArea, Timer* highlightTimer);

// "Alle" of the menu "Meine Punkte": all the player's rows, then LblNummer and the band counts
// emptied and the screen's points distribution (`punkteverteilung`), then the player's rows again
// with their count, since the distribution leaves the grid on rows of its own.
void showMyRowsWithDistribution(ListView& view, ListTable table, const std::function<void()>& punkteverteilung);
}
