// The evaluation screen's rankings: the ranked list, the class ranked list, the class's rows,
// the ranked list by name and the player's place.
#include "results/rules/ranking_views.h"
#include "results/screens/auswert.h"

void Auswert::connectRankings()
{
    onClick(btnRangliste, [this] { btnRangliste_Click(); });
    onEntry(QStringLiteral("MnuRangliste"), [this] { MnuRangliste_Click(); });
    onEntry(QStringLiteral("MnuBestleistung"), [this] { MnuBestleistung_Click(); });
    onClick(BtnKlassenrangliste, [this] { BtnKlassenrangliste_Click(); });
    onEntry(QStringLiteral("MnuAlleKlasse"), [this] { MnuAlleKlasse_Click(); });
    onClick(BtnAlleKlasse, [this] { BtnAlleKlasse_Click(); });
    onEntry(QStringLiteral("MnuAlleVornamen"), [this] { MnuAlleVornamen_Click(); });
    onClick(BtnMeinRang, [this] { BtnMeinRang_Click(); });
}

void Auswert::MnuRangliste_Click()
{
    // The grid may be hidden for the winners' board's second: it takes the focus when it can.
    view->DBGrid1->setFocus();
    view->show(RankingViews::rankedList(ListTable::Current));
}

void Auswert::btnRangliste_Click()
{
    if (look_.evaluation.rankingButtonFocusesGrid) {
        MnuRangliste_Click();
        return;
    }
    view->show(RankingViews::rankedList(ListTable::Current));  // the focus stays where it is
}

void Auswert::MnuBestleistung_Click() { MnuRangliste_Click(); }

void Auswert::MnuAlleKlasse_Click()
{
    view->DBGrid1->setFocus();
    view->show(RankingViews::classRanking(ListTable::Current));
}

void Auswert::BtnKlassenrangliste_Click() { MnuAlleKlasse_Click(); }

void Auswert::BtnAlleKlasse_Click() { view->show(RankingViews::classRows(ListTable::Current)); }

void Auswert::MnuAlleVornamen_Click() { view->show(RankingViews::rankedByName()); }

void Auswert::BtnMeinRang_Click() { ListViewSteps::showPlace(*view, ListTable::Current, MCISound); }
