// The green-list screen's menu lists: the evaluation screen's lists of the same names, read from
// the green list. Where the green list shows them differently (its pictures beside the sentences,
// some texts, its day winner per class) the shared list says so for ListTable::GreenList; what
// differs in this screen's own steps is told here.
#include "common/rules/game_state.h"
#include "common/screens/ui.h"
#include "results/rules/average_views.h"
#include "results/rules/day_winner_views.h"
#include "results/rules/ranking_views.h"
#include "results/rules/threshold_views.h"
#include "results/screens/frm_alle.h"
#include "results/screens/list_screen_parts.h"
#include "results/screens/list_view_steps.h"

#include <QFrame>

namespace {
constexpr ListTable kGreen = ListTable::GreenList;

QString entryName(const char* prefix, int n) { return QString::fromUtf8(prefix) + QString::number(n); }
}

void frmAlle::connectMenuLists()
{
    auto on = [this](const QString& name, std::function<void()> handler) { onEntry(*this, entry(name), std::move(handler)); };
    for (int i = 0; i < ThresholdViews::thresholdCount; ++i) {
        const int n = ThresholdViews::threshold(i);
        on(entryName("MnuMeine", n), [this, n] { MnuMeine_Click(n); });
        on(entryName("MnuMeineAlleHeute", n), [this, n] { MnuMeineAlleHeute_Click(n); });
        on(n == 270 ? QStringLiteral("MnuSuperLiga") : entryName("MnuAlle", n), [this, n] { MnuAlle_Click(n); });
    }
    const std::pair<const char*, void (frmAlle::*)()> entries[] = {
        {"MnuRangliste", &frmAlle::MnuRangliste_Click},
        {"MnuBestleistung", &frmAlle::MnuBestleistung_Click},
        {"MnuAlleVornamen", &frmAlle::MnuAlleVornamen_Click},
        {"MnuAllesHeute", &frmAlle::MnuAllesHeute_Click},
        {"MnuTagessieger", &frmAlle::MnuTagessieger_Click},
        {"MnuKlassentagessieger", &frmAlle::MnuKlassentagessieger_Click},
        {"MnuMeineAlle", &frmAlle::MnuMeineAlle_Click},
        {"MnuMeineHeuteAlles", &frmAlle::MnuMeineHeuteAlles_Click},
        {"MnuMittelwert", &frmAlle::MnuMittelwert_Click},
        {"MnuMeinMittelwert", &frmAlle::MnuMeinMittelwert_Click},
        {"MnuMittelwertAllePunkte", &frmAlle::MnuMittelwertAllePunkte_Click},
        {"MnuMittelwertHeute", &frmAlle::MnuMittelwertHeute_Click},
        {"MnunachKlassensortiert", &frmAlle::MnunachKlassensortiert_Click},
    };
    for (const auto& [name, handler] : entries) on(QString::fromUtf8(name), [this, h = handler] { (this->*h)(); });
}

ListViewSteps::Highlight frmAlle::menuHighlight()
{
    ListViewSteps::Highlight h;
    h.paint = [this](const QColor& colour) {
        Ui::setBackground(client, colour);
        Ui::setBackground(FraAuswertung, colour);
    };
    h.restColour = [this] { return greenListColour(); };
    h.timer = timer(QStringLiteral("TmrTagessieger"));
    return h;
}

// ---- Everyone's lists -----------------------------------------------------------------------------

void frmAlle::MnuRangliste_Click()
{
    // The grid may be hidden for the winners' board's second: it takes the focus when it can.
    view->DBGrid1->setFocus();
    ListViewSpec spec = RankingViews::rankedList(kGreen);
    // The menu entry leaves the question and the pictures shown or hidden; the button shows them.
    spec.sentenceLabel = spec.pictures = Visibility::Keep;
    view->show(spec);
}

void frmAlle::MnuBestleistung_Click() { MnuRangliste_Click(); }

void frmAlle::MnuAlleVornamen_Click() { view->show(RankingViews::rankedByName(kGreen)); }

void frmAlle::MnuAlle_Click(int n) { view->show(ThresholdViews::everyonesEntry(n, kGreen)); }

void frmAlle::MnuAllesHeute_Click() { view->show(DayWinnerViews::todaysRows(kGreen)); }

// The menu's day winners, unlike the evaluation screen's: the class day winner takes the focus, the
// day winner where the edition says so; the class view reads the green list or the table in Liste.
void frmAlle::MnuTagessieger_Click()
{
    ListViewSteps::showWinnerList(*view, DayWinnerViews::dayWinnerPerPlayer(kGreen), DayWinnerViews::WinnerKind::Day, menuHighlight(),
                                  look_.greenListDayWinners.dayWinnerFocusesGrid);
}

void frmAlle::MnuKlassentagessieger_Click()
{
    const ListTable table = look_.greenListDayWinners.classViewReadsListe ? ListTable::Current : kGreen;
    ListViewSpec spec = DayWinnerViews::classDayWinnerPerPlayer(state().Klasse, table);
    spec.placeMark = 0;  // a menu winner list of the green list is no list of places, whichever table it reads
    ListViewSteps::showWinnerList(*view, spec, DayWinnerViews::WinnerKind::ClassDay, menuHighlight(), true);
}

// ---- The player's own lists -----------------------------------------------------------------------

void frmAlle::MnuMeineAlle_Click()
{
    ListViewSteps::showMyRowsWithDistribution(*view, kGreen, [this] { Punkteverteilung(); });
}

void frmAlle::MnuMeine_Click(int n) { view->show(ThresholdViews::myRowsEntry(n, kGreen)); }

void frmAlle::MnuMeineAlleHeute_Click(int n) { view->show(ThresholdViews::myTodayEntry(n, kGreen)); }

void frmAlle::MnuMeineHeuteAlles_Click() { view->show(ThresholdViews::myTodayAllEntry(kGreen)); }

// ---- Averages -------------------------------------------------------------------------------------

void frmAlle::MnuMittelwert_Click() { view->show(AverageViews::byAverage(kGreen)); }

void frmAlle::MnuMeinMittelwert_Click() { view->show(AverageViews::myAverage(state().Vorname, kGreen)); }

void frmAlle::MnuMittelwertAllePunkte_Click() { view->show(AverageViews::averageOfAll(kGreen)); }

void frmAlle::MnuMittelwertHeute_Click()
{
    ListViewSteps::showTodaysAverages(*view, kGreen, client, timer(QStringLiteral("TmrTagessieger")));
}

void frmAlle::MnunachKlassensortiert_Click() { view->show(AverageViews::byClass(kGreen)); }
