// The green-list screen's buttons: the lists of the evaluation screen over the green list, the
// grid size, the Plus button and the way back.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "results/rules/auswert_views.h"
#include "results/rules/day_winner_views.h"
#include "results/rules/ranking_views.h"
#include "results/rules/whole_table_views.h"
#include "results/store/result_grid_model.h"
#include "results/store/result_row.h"
#include "results/screens/frm_alle.h"
#include "results/screens/list_screen_parts.h"
#include "results/screens/list_view_steps.h"

#include <QFrame>

namespace {
constexpr ListTable kGreen = ListTable::GreenList;
}

void frmAlle::BtnEnde_Click()
{
    ScreenRegistry::showStart();
    closeScreen();
}

void frmAlle::BtnPlus_Click()
{
    Plusberechnung();
    Verteilung_ausblenden();
}

// ---- The whole green list, sorted, and the winners' board -----------------------------------------

void frmAlle::BtnNormal_Click() { view->show(WholeTableViews::everyone(kGreen)); }
void frmAlle::BtnSortDatum_Click() { view->show(WholeTableViews::sortedByDatum(kGreen)); }
void frmAlle::BtnSortKlasse_Click() { view->show(WholeTableViews::sortedByKlasse(kGreen)); }
void frmAlle::BtnSortName_Click() { view->show(WholeTableViews::sortedByName(kGreen)); }

void frmAlle::Btn60Punkte_Click()
{
    ListViewSteps::showWinnersBoard(*view, kGreen, MCISound, btnRangliste, timer(QStringLiteral("TmrBild")));
}

// ---- Rankings, the class and the player's place -----------------------------------------------------

void frmAlle::btnRangliste_Click()
{
    view->DBGrid1->setFocus();
    view->show(RankingViews::rankedList(kGreen));  // here the question comes with the pictures
}

void frmAlle::BtnKlassenrangliste_Click() { MnuAlleKlasse_Click(); }

void frmAlle::MnuAlleKlasse_Click()
{
    view->DBGrid1->setFocus();
    view->show(RankingViews::classRanking(kGreen));
}

void frmAlle::BtnAlleKlasse_Click() { view->show(RankingViews::classRows(kGreen)); }

void frmAlle::BtnMeinRang_Click() { ListViewSteps::showPlace(*view, kGreen, MCISound); }

void frmAlle::BtnPersönlichAlle_Click()
{
    BtnMeinRang->show();
    view->show(AuswertViews::allMyRows(kGreen));
}

// ---- Day winners ------------------------------------------------------------------------------------

void frmAlle::BtnTagessieger_Click() { dayWinner(false); }
void frmAlle::BtnAlleKlasseHeute_Click() { dayWinner(true); }

void frmAlle::dayWinner(bool ofClass)
{
    // The highlight ends in the green-list colour, never in the mode colour.
    ListViewSteps::Highlight h;
    h.paint = [this](const QColor& colour) {
        Ui::setBackground(client, colour);
        Ui::setBackground(FraAuswertung, colour);
    };
    h.restColour = [this] { return greenListColour(); };
    h.timer = timer(QStringLiteral("TmrTagessieger"));
    // Only the class day winner gives the grid the keyboard focus here.
    if (ofClass)
        ListViewSteps::showWinnerList(*view, DayWinnerViews::classDayWinnerRows(kGreen), DayWinnerViews::WinnerKind::ClassDay, h, true);
    else
        ListViewSteps::showWinnerList(*view, DayWinnerViews::dayWinnerRows(kGreen), DayWinnerViews::WinnerKind::Day, h, false);
}

// ---- The grid's two sizes ---------------------------------------------------------------------------

void frmAlle::setSmallList(bool small) { applyGridSize(*view, FraAuswertung, BtnEnde, small); }

void frmAlle::smallListLayout()
{
    GroßeListe = 0;
    view->setPicturesVisible(true);
    setSmallList(true);
    BtnDBgrid1->setText(QStringLiteral("Große Liste"));
}

void frmAlle::BtnDBgrid1_Click()
{
    view->placeMark = 0;
    if (GroßeListe == 0) {
        setSmallList(false);
        BtnDBgrid1->setText(QStringLiteral("Kleine Liste"));
        GroßeListe = 1;
        view->setPicturesVisible(false);
    } else {
        smallListLayout();
        view->lblBild2->setText(state().Vorname);
    }
}
