// The evaluation screen's lists of the whole mode table: every row, the three sorted lists and
// the winners' board with its blackboard second.
#include "results/rules/whole_table_views.h"
#include "results/screens/auswert.h"

void Auswert::connectWholeTable()
{
    // Btn60Punkte_Click and TmrBild_Timer fetch this timer by name, so the strings must agree.
    makeTimer(QStringLiteral("TmrBild"), 1000, false, [this] { TmrBild_Timer(); });
    onClick(BtnNormal, [this] { BtnNormal_Click(); });
    onClick(BtnSortDatum, [this] { BtnSortDatum_Click(); });
    onClick(BtnSortKlasse, [this] { BtnSortKlasse_Click(); });
    onClick(BtnSortName, [this] { BtnSortName_Click(); });
    onClick(Btn60Punkte, [this] { Btn60Punkte_Click(); });
}

void Auswert::BtnNormal_Click() { view->show(WholeTableViews::everyone(ListTable::Current)); }

void Auswert::BtnSortDatum_Click() { view->show(WholeTableViews::sortedByDatum(ListTable::Current)); }

void Auswert::BtnSortKlasse_Click() { view->show(WholeTableViews::sortedByKlasse(ListTable::Current)); }

void Auswert::BtnSortName_Click() { view->show(WholeTableViews::sortedByName(ListTable::Current)); }

void Auswert::Btn60Punkte_Click()
{
    // Only the first half of the display: the same btnRangliste and timer go to endWinnersBoard
    // when TmrBild fires, so both calls must be given the same two objects.
    ListViewSteps::showWinnersBoard(*view, ListTable::Current, MCISound, btnRangliste, timer(QStringLiteral("TmrBild")));
}

void Auswert::TmrBild_Timer() { ListViewSteps::endWinnersBoard(*view, btnRangliste, timer(QStringLiteral("TmrBild"))); }
