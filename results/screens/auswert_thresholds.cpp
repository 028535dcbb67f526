// The evaluation screen's threshold lists: the player's rows over N points (buttons and the menu
// "Meine Punkte"), the player's rows of today over N (menu "Heute") and everyone's rows over N
// (menu "Alle").
#include "results/rules/threshold_views.h"
#include "results/screens/auswert.h"

namespace {
QString entryName(const char* prefix, int n) { return QString::fromUtf8(prefix) + QString::number(n); }
}

void Auswert::connectThresholds()
{
    for (int i = 0; i < ThresholdViews::thresholdCount; ++i) {
        const int n = ThresholdViews::threshold(i);
        onClick(BtnPersönlich[i], [this, n] { BtnPersönlich_Click(n); });
        onEntry(entryName("MnuMeine", n), [this, n] { MnuMeine_Click(n); });
        onEntry(entryName("MnuMeineAlleHeute", n), [this, n] { MnuMeineAlleHeute_Click(n); });
        onEntry(n == 270 ? QStringLiteral("MnuSuperLiga") : entryName("MnuAlle", n), [this, n] { MnuAlle_Click(n); });
    }
    onEntry(QStringLiteral("MnuMeineAlle"), [this] { MnuMeineAlle_Click(); });
    onEntry(QStringLiteral("MnuMeineHeuteAlles"), [this] { MnuMeineHeuteAlles_Click(); });
}

void Auswert::BtnPersönlich_Click(int n) { view->show(ThresholdViews::myRowsButton(n)); }

void Auswert::MnuMeine_Click(int n) { view->show(ThresholdViews::myRowsEntry(n)); }

void Auswert::MnuMeineAlle_Click()
{
    ListViewSteps::showMyRowsWithDistribution(*view, ListTable::Current, [this] { Punkteverteilung(); });
}

void Auswert::MnuMeineAlleHeute_Click(int n) { view->show(ThresholdViews::myTodayEntry(n)); }

void Auswert::MnuMeineHeuteAlles_Click() { view->show(ThresholdViews::myTodayAllEntry()); }

void Auswert::MnuAlle_Click(int n) { view->show(ThresholdViews::everyonesEntry(n)); }
