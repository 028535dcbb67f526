// The evaluation screen's entry step (TmrAddnew_Timer) and the list of all the player's rows.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/rules/auswert_views.h"
#include "results/rules/entry_step.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"

#include <QAction>

void Auswert::TmrAddnew_Timer()
{
    // The step runs once per load, whatever happens in it.
    timer(QStringLiteral("TmrAddnew"))->setEnabled(false);
    GameState& s = state();
    ListView& v = *view;

    EntryInput in;
    in.lblVorname = v.lblVorname->text();
    in.lblName = v.lblName->text();
    in.dayKey = v.LblHeute1->text();
    in.greenList = edition().greenList;
    in.liste = s.Liste;
    in.row = ResultEntry::fromState();
    in.zahlenraum = s.Zahlenraum;
    in.previousThreshold = s.PunkteFuerPlus;
    const EntryOutcome out = runEntryStep(resultDatabase(), in);

    s.PunkteFuerPlus = saturate16(out.decision.punkteFuerPlus);
    v.setGridVisible(true);
    v.setSixthHeading(QStringLiteral("Datum und Uhrzeit"));
    if (out.decision.dailyLimitReached) {
        BtnGenug->setText(Ui::buttonCaption(dailyLimitText(s.Vorname, *out.todayGreenListRows)));
        BtnGenug->show();
        BtnGenug->raise();
    }
    // The note says "stored" only for a row that was really stored.
    lblEintragung->setText(out.note());
    lblEintragung->show();
    imgAuswertung->hide();
    lblKinder->hide();

    eligible_ = out.goesToGreenList();
    if (eligible_) MCISound.play(QStringLiteral("adding1.wav"));
    BtnOhneBefehl->hide();
    entry(QStringLiteral("MnuGrüneListe"))->setVisible(true);
    showListButtons(true);
    Verteilung_ausblenden();
    const bool toGreenList = eligible_;
    eligible_ = false;
    // The green-list screen stores the same game and shows this screen again.
    if (toGreenList && ScreenRegistry::show(QStringLiteral("frmAlle"))) hideScreen();

    const bool failed = !out.failureMessage().isEmpty();
    view->show(AuswertViews::allMyRows(), failed ? ListView::Failures::Quiet : ListView::Failures::Box);
    if (failed) view->reportFailure(out.failureMessage());
}

void Auswert::BtnPersönlichAlle_Click()
{
    BtnMeinRang->show();
    view->show(AuswertViews::allMyRows());
}

void Auswert::Verteilung_ausblenden() { view->hideDistribution(); }
