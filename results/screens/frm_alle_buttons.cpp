// The green-list screen's buttons: the lists of the evaluation screen over the green list, the
// grid size, the Plus button and the way back.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "results/rules/auswert_views.h"
#include "results/rules/button_views.h"
#include "results/rules/result_grid_model.h"
#include "results/rules/result_row.h"
#include "results/screens/frm_alle.h"
#include "results/screens/list_screen_parts.h"

#include <QFrame>

namespace {
constexpr ListTable kGreen = ListTable::GreenList;
}

void frmAlle::BtnEnde_Click()
{
    ScreenRegistry::show(QStringLiteral("Begrüßung"));
    closeScreen();
}

void frmAlle::BtnPlus_Click()
{
    Plusberechnung();
    Verteilung_ausblenden();
}

// ---- The whole green list, sorted, and the winners' board -----------------------------------------

void frmAlle::BtnNormal_Click() { view->show(AuswertViews::wholeTable(kGreen)); }
void frmAlle::BtnSortDatum_Click() { view->show(AuswertViews::sortedBy(kGreen, ListOrder::Datum)); }
void frmAlle::BtnSortKlasse_Click() { view->show(AuswertViews::sortedBy(kGreen, ListOrder::Klasse)); }
void frmAlle::BtnSortName_Click() { view->show(AuswertViews::sortedBy(kGreen, ListOrder::VornameName)); }

void frmAlle::Btn60Punkte_Click()
{
    Verteilung_ausblenden();
    btnRangliste->hide();
    MCISound.play(QStringLiteral("mstart2.wav"));
    view->show(AuswertViews::winnersBoard(kGreen));
    // The blackboard for a second (TmrBild_Timer brings the grid back).
    timer(QStringLiteral("TmrBild"))->setEnabled(true);
    view->PctBild3->show();
    view->PctBild3->raise();
    view->PctBild3->load(QStringLiteral("Tafel.wmf"));
    view->setGridVisible(false);
}

// ---- Rankings, the class and the player's place -----------------------------------------------------

void frmAlle::btnRangliste_Click()
{
    if (view->gridVisible()) view->DBGrid1->setFocus();
    ListViewSpec spec = AuswertViews::rankedList(kGreen);
    spec.sentenceLabel = spec.pictures = Visibility::Show;  // here the question comes with the pictures
    view->show(spec);
}

void frmAlle::BtnKlassenrangliste_Click() { MnuAlleKlasse_Click(); }

void frmAlle::MnuAlleKlasse_Click()
{
    if (view->gridVisible()) view->DBGrid1->setFocus();
    view->show(AuswertViews::classRankedList(kGreen));
}

void frmAlle::BtnAlleKlasse_Click()
{
    ListViewSpec spec = AuswertViews::classRows(kGreen);
    // Here the sentence keeps its text and goes out of sight with the pictures.
    spec.sentence.reset();
    spec.sentenceLabel = spec.pictures = Visibility::Hide;
    view->show(spec);
}

void frmAlle::BtnMeinRang_Click()
{
    ListView& v = *view;
    GameState& s = state();
    v.LblNummer->show();
    const ListViewSpec mine = AuswertViews::myBestRows(kGreen);
    const ListView::Outcome rows = v.show(mine);
    if (rows.status && rows.empty) v.lblHeute->setText(*mine.emptyText);
    if (rows.status && !rows.empty) {
        const int best = v.model->row(0)->punkte();
        const ListView::Outcome players = v.show(AuswertViews::playersFromBest(kGreen, best));
        if (players.status && !players.empty) {
            const int place = players.rows;
            v.LblNummer->setText(QStringLiteral("Die Nummer ") + QString::number(place) + u':');
            if (AuswertViews::placeHasDrumRoll(place)) MCISound.play(QStringLiteral("trommel1.wav"));
            s.Vorname = v.lblVorname->text();
            v.lblBild2->setText(AuswertViews::placeSentence(s.Vorname, place));
        }
    }
    Verteilung_ausblenden();
    v.setPicturesVisible(false);
}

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
    ListView& v = *view;
    // A highlight shown before ends now; its five seconds start again with this list.
    TmrTagessieger_Timer();
    if (ofClass && v.gridVisible()) v.DBGrid1->setFocus();
    timer(QStringLiteral("TmrTagessieger"))->setEnabled(true);
    if (!v.show(AuswertViews::dayWinnerRows(kGreen, ofClass)).status) return;

    using AuswertViews::DayWinner;
    switch (AuswertViews::dayWinner(v.lblSiegerVorname->text(), v.lblSiegerFamilienname->text(), v.lblVorname->text(),
                                    v.lblName->text())) {
    case DayWinner::Nobody: v.lblHeute->setText(AuswertViews::nobodyText()); break;
    case DayWinner::Player: {
        const QColor orange = Ui::colour(AuswertViews::dayWinColour());
        Ui::setBackground(client, orange);
        Ui::setBackground(FraAuswertung, orange);
        const AuswertViews::WinTexts texts = AuswertViews::dayWinTexts(ofClass, state().Vorname, state().Familienname);
        v.LblNummer->setText(texts.nummer);
        v.lblHeute->setText(texts.heute);
        break;
    }
    case DayWinner::Other: break;
    }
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
