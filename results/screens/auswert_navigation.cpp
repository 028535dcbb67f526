// The evaluation screen's ways about: back to the start screen, the three green-list openers,
// the pause of the daily-limit message, the grid size, and choosing a player in the grid.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/screens/auswert.h"

#include <optional>

namespace {
const QString kPlusTitle = QStringLiteral("Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!");
}

bool Auswert::entryPending() const { return timer(QStringLiteral("TmrAddnew"))->isEnabled(); }

void Auswert::BtnEnde_Click()
{
    if (entryPending()) return;  // the game is stored first
    ScreenRegistry::showStart();
    closeScreen();
}

// The three openers of the green list for browsing: Punkte 0, so nothing is stored there.
namespace {
void openGreenList(Auswert& screen, const QString& titel, std::optional<qint16> mitNamen)
{
    if (screen.entryPending()) return;  // the game is stored first
    GameState& s = state();
    if (screen.look().evaluation.greenListOpenersSetFarbe) s.Farbe = s.Farben[edition().greenListColour];
    if (mitNamen) s.MitNamen = *mitNamen;
    screen.MCISound.play(QStringLiteral("liste.wav"));
    s.Punkte = 0;
    s.Titel = titel;
    ScreenRegistry::show(QStringLiteral("frmAlle"));
    screen.closeScreen();
}
}

void Auswert::BtnGrüneListe_Click()
{
    openGreenList(*this, QStringLiteral("Hier erfährst du, wie viele Plus du verdient hast!"),
                  state().Vorname.isEmpty() ? 0 : 1);
}

void Auswert::MnuGrüneListe_Click() { openGreenList(*this, kPlusTitle, std::nullopt); }

void Auswert::MnuZurgrünenListe_Click() { openGreenList(*this, kPlusTitle, 1); }

void Auswert::BtnGenug_Click()
{
    BtnGenug->hide();
    view->setPicturesVisible(true);
    view->lblBild2->setText(QStringLiteral("Hallo ") + state().Vorname + QStringLiteral(", mach mal Pause!"));
    timer(QStringLiteral("TmrGenug"))->setEnabled(true);
    view->lblHeute->setText(QStringLiteral("Mach mal Pause!!!"));
}

void Auswert::TmrGenug_Timer()
{
    ScreenRegistry::showStart();
    closeScreen();
}

void Auswert::lblBild2_Click() { BtnGenug->hide(); }

void Auswert::BtnDBgrid1_Click()
{
    view->placeMark = 0;
    if (bigGrid == 0) {
        setSmallGrid(false);
        BtnDBgrid1->setText(QStringLiteral("Kleine Liste"));
        bigGrid = 1;
        view->PctBild1->hide();
        view->pctBild2->hide();
        view->lblBild2->hide();
    } else {
        bigGrid = 0;
        view->setPicturesVisible(true);
        view->lblBild2->setText(state().Vorname);
        setSmallGrid(true);
        BtnDBgrid1->setText(QStringLiteral("Große Liste"));
    }
}

void Auswert::DBGrid1_Click(int row) { view->pickRow(row, pickStyle()); }

void Auswert::DBGrid1_KeyDown() { view->arrowKeyPick(); }
