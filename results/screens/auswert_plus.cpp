// The evaluation screen's Plus display: the walk up the league ladder over the mode table (a
// Plus is one of the player's rows that reaches a league's threshold, six per league), shown in
// the eight league pairs Lbl60 .. Lbl270, the caption, lblHeute and lblBild2; and the points
// distribution over the 30-point bands. The computation is plus_league.h's, over the player's
// rows fetched once.
#include "common/rules/game_state.h"
#include "common/screens/ui.h"
#include "results/rules/plus_league.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/auswert.h"

namespace {
// The finished mark: "J" of the symbol font, a smiling face.
QFont symbolFont() { return QFont(QStringLiteral("DejaVu Sans"), 18); }

void showNumber(QLabel* value, const QString& text)
{
    value->setFont(Ui::comicFont(18));
    value->setProperty("symbolFont", false);
    value->setText(text);
}

void showFinishedMark(QLabel* value)
{
    value->setFont(symbolFont());
    value->setProperty("symbolFont", true);
    value->setText(Ui::symbolText(QStringLiteral("J")));
}

// The player's rows of the mode table, or nothing after a failure that the screen has reported.
std::optional<PlayerRows> fetchPlayerRows(ListView& view)
{
    DbResult<PlayerRows> rows = PlayerRows::fetch(resultDatabase(), state().Liste, view.lblVorname->text(), view.lblName->text(),
                                                  view.LblHeute1->text());
    if (!rows) {
        view.reportFailure(rows.message);
        return std::nullopt;
    }
    return std::move(rows.value);
}

// The grid shows the rows of the last count: the player's rows with at least `lowest` points.
void showRowsFrom(ListView& view, const PlayerRows& rows, int lowest)
{
    view.model->setRows(rows.atLeast(lowest));
    view.setCurrentRow(view.model->rowCount() > 0 ? 0 : -1);
}
}

void Auswert::connectPlus()
{
    onEntry(QStringLiteral("MnuPlus"), [this] { MnuPlus_Click(); });
    onEntry(QStringLiteral("MnuPlus1"), [this] { MnuPlus1_Click(); });
    for (ClickLabel* member : {view->distributionValue[0], view->distributionLeague[0]})
        member->onClick = [this] {
            if (!isClosing()) Lbl60_Click();
        };
    view->lblHeute->onClick = [this] {
        if (!isClosing()) lblHeute_Click();
    };
}

void Auswert::MnuPlus_Click() { Plus_Liga60(); }

void Auswert::MnuPlus1_Click() { Plus_Liga60(); }

void Auswert::Plus_Liga60()
{
    ListView& v = *view;
    GameState& s = state();
    bigGrid = 0;
    setSmallGrid(true);
    BtnDBgrid1->setText(QStringLiteral("Große Liste"));
    v.LblNummer->clear();
    v.setPicturesVisible(true);
    v.lblBild2->setText(plusComputingText());
    v.loadListPictures();
    v.rowCount = 0;
    MCISound.play(QStringLiteral("auswert.wav"));
    for (std::size_t i = 0; i < leagueBands.size(); ++i) {
        showNumber(v.distributionValue[i], {});
        v.distributionValue[i]->show();
        v.distributionLeague[i]->setFont(Ui::comicFont(10));
        v.distributionLeague[i]->show();
        Ui::setBackground(v.distributionLeague[i], Ui::colour(i == 0 ? s.Farben[11] : s.Farben[21]));
    }
    setWindowTitle(leagueWalkStartCaption());

    const std::optional<PlayerRows> rows = fetchPlayerRows(v);
    if (!rows) return;
    const LeagueWalk walk = leagueWalk(*rows, s.Vorname);
    for (std::size_t i = 0; i < leagueBands.size(); ++i) {
        if (walk.finished[i]) showFinishedMark(v.distributionValue[i]);
        else if (!walk.value[i].isEmpty()) showNumber(v.distributionValue[i], walk.value[i]);
        // A league once reached keeps its colour for the rest of the display.
        if (walk.reached[i]) Ui::setBackground(v.distributionLeague[i], Ui::colour(s.Farben[11]));
    }
    setWindowTitle(walk.caption);
    v.lblHeute->setText(walk.countText);
    v.lblBild2->setText(walk.sentence);
    s.PunkteFuerPlus = saturate16(walk.punkteFuerPlus);
    v.rowCount = walk.rowCount;
    if (walk.anthem) MCISound.play(QStringLiteral("euhymne.wav"));
    showRowsFrom(v, *rows, walk.lastLeague);
}

void Auswert::Punkteverteilung()
{
    ListView& v = *view;
    const std::optional<PlayerRows> rows = fetchPlayerRows(v);
    if (!rows) return;
    const std::array<int, 8> counts = pointsPerBand(*rows);
    for (std::size_t i = 0; i < leagueBands.size(); ++i) {
        v.distributionValue[i]->show();
        v.distributionLeague[i]->show();
        showNumber(v.distributionValue[i], QString::number(counts[i]));
    }
    showRowsFrom(v, *rows, superligaThreshold);
}

void Auswert::Lbl60_Click()
{
    for (QLabel* value : view->distributionValue) value->clear();
    MCISound.play(QStringLiteral("auswert.wav"));
    Punkteverteilung();
}

void Auswert::lblHeute_Click()
{
    for (QLabel* value : view->distributionValue) value->clear();
    view->LblNummer->clear();
    MCISound.play(QStringLiteral("auswert.wav"));
    Punkteverteilung();
}
