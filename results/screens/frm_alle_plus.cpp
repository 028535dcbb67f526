// The green-list screen's Plus computations (today's Plus and the league of the current player,
// today's Plus of a player chosen with the arrow keys), the points per league band, and the
// choice of a player in the grid.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "results/rules/plus_league.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/frm_alle.h"

namespace {
// The player's green-list rows as the screen's labels name them, fetched once for all counts.
DbResult<PlayerRows> playersGreenListRows(const ListView& v)
{
    return PlayerRows::fetch(resultDatabase(), edition().greenList, v.lblVorname->text(), v.lblName->text(), v.LblHeute1->text());
}

// The grid shows `rows`, standing on the first.
void showRows(ListView& v, ResultList rows)
{
    const bool empty = rows.isEmpty();
    v.model->setRows(std::move(rows));
    v.setCurrentRow(empty ? -1 : 0);
}
}

void frmAlle::TmrPlusberechnung_Timer()
{
    timer(QStringLiteral("TmrPlusberechnung"))->setEnabled(false);
    Plusberechnung();
}

void frmAlle::Plusberechnung()
{
    ListView& v = *view;
    GameState& s = state();
    smallListLayout();
    v.lblBild2->setText(s.Vorname);
    MCISound.play(QStringLiteral("auswert.wav"));
    v.lblBild2->setText(plusComputingText());
    v.loadListPictures();
    v.placeMark = 0;
    v.LblNummer->clear();
    v.setGridVisible(true);
    v.setSixthHeading(QStringLiteral("Datum und Uhrzeit"));

    DbResult<PlayerRows> rows = playersGreenListRows(v);
    if (!rows) {
        // Nothing is counted: the league stays as it was.
        showRows(v, {});
        v.reportFailure(rows.message);
        return;
    }
    const GreenListPlus plus(rows.value);
    v.lblHeute->setText(plus.todayText(s.Vorname, s.Familienname));
    v.rowCount = plus.total;
    showRows(v, rows.value.rows());
    s.PunkteFuerPlus = saturate16(plus.threshold());
    v.setPicturesVisible(true);
    v.lblBild2->setText(plus.leagueText());
    if (plus.superliga()) MCISound.play(QStringLiteral("euhymne.wav"));
    v.loadListPictures();
}

void frmAlle::Plus_fuer_Auswahl()
{
    ListView& v = *view;
    smallListLayout();
    v.loadListPictures();
    const DbResult<int> today =
        resultDatabase().countPlayerRows(edition().greenList, v.lblVorname->text(), v.lblName->text(), v.LblHeute1->text());
    if (!today) {
        v.reportFailure(today.message);
        return;
    }
    v.rowCount = today.value;
    v.lblBild2->setText(chosenPlayerPlusText(today.value, state().Vorname, state().Familienname));
    v.setPicturesVisible(true);
}

void frmAlle::Punkteverteilung()
{
    ListView& v = *view;
    for (QLabel* l : v.distributionValue) l->show();
    for (QLabel* l : v.distributionLeague) l->show();
    DbResult<PlayerRows> rows = playersGreenListRows(v);
    if (!rows) {
        v.reportFailure(rows.message);
        return;
    }
    const std::array<int, 8> counts = pointsPerBand(rows.value);
    for (int i = 0; i < 8; ++i) v.distributionValue[i]->setText(QString::number(counts[i]));
    // The last band counted is the one the grid shows: the rows of 270 points and more.
    showRows(v, rows.value.atLeast(superligaThreshold));
}

void frmAlle::Verteilung_ausblenden() { view->hideDistribution(); }

void frmAlle::Lbl60_Click()
{
    for (QLabel* l : view->distributionValue) l->clear();
    MCISound.play(QStringLiteral("auswert.wav"));
    Punkteverteilung();
}

void frmAlle::lblHeute_Click()
{
    for (QLabel* l : view->distributionValue) l->clear();
    view->LblNummer->clear();
    MCISound.play(QStringLiteral("auswert.wav"));
    Punkteverteilung();
}

// ---- Choosing a player --------------------------------------------------------------------------

void frmAlle::DBGrid1_Click(int row) { view->pickRow(row, {QStringLiteral(": "), true}); }

void frmAlle::DBGrid1_KeyDown()
{
    ListView& v = *view;
    const ListRow* row = v.model->row(v.currentRow());
    if (!row || (row->vorname().isEmpty() && row->name().isEmpty())) return;  // no player in this row
    v.arrowKeyPick();
    if (v.placeMark == 1) {
        v.PctBild1->hide();
        v.pctBild2->hide();
        v.lblBild2->hide();
    } else {
        Plus_fuer_Auswahl();
    }
}
