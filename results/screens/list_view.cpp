/*
 * Creates the controls of a results list and fills them from a spec. Data runs from the spec and
 * the hidden player labels into a query, its first page into the grid model, and the grid's
 * current row into the bound labels, which callers read after show(). Some state carries over
 * between calls: rowCount fills placeholders of later texts, and the text of lblHeute tells a
 * first click from a second. Fill the player labels before showing a list that depends on player
 * or day.
 */
#include "results/screens/list_view.h"

#include "common/rules/clock.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "results/store/keyset_pages.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

namespace {
// The index into this table is also the index into both distribution arrays: 0 stands for Lbl60_0
// and Lbl60_1, 7 for Lbl270_0 and Lbl270_1.
const int kLeagues[8] = {60, 90, 120, 150, 180, 210, 240, 270};

QLabel* hiddenLabel(QWidget* area, const QString& name)
{
    QLabel* l = Ui::label(area, name);
    l->hide();
    return l;
}

QLabel* boundLabel(QWidget* area, const QString& name)
{
    QLabel* l = Ui::label(area, name);
    l->setFont(Ui::comicFont(9));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

// A row of a list belongs to a player only when it carries a name (an average row has none).
bool hasNames(const ListRow& row) { return !row.vorname().isEmpty() || !row.name().isEmpty(); }

QString listFailureText() { return QStringLiteral("Die Liste kann nicht gelesen werden!"); }
}

// All controls become children of the area, so this object only borrows the pointers. Only the
// distribution labels are positioned here; the grid gets its place from setGridGeometry().
ListView::ListView(QWidget* area) : area_(area)
{
    DBGrid1_Caption = Ui::label(area, QStringLiteral("DBGrid1_Caption"), QStringLiteral("Die Liste aller Spieler"));
    DBGrid1_Caption->setFont(Ui::comicFont(9, true));
    DBGrid1_Caption->setAlignment(Qt::AlignCenter);
    Ui::setBackground(DBGrid1_Caption, QColor(0xC0, 0xC0, 0xC0));

    DBGrid1 = new ResultGrid(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    model = new ResultGridModel(DBGrid1);
    DBGrid1->setModel(model);
    // Needs the model set first, because setModel() gives the grid a new selection model. The
    // lambda holds this while the grid is the context object, so the destructor cuts exactly this
    // sender and receiver pair; a change to either here must be made there too.
    QObject::connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, DBGrid1,
                     [this] { updateBoundLabels(); });

    lblSiegerVorname = boundLabel(area, QStringLiteral("lblSiegerVorname"));
    lblSiegerFamilienname = boundLabel(area, QStringLiteral("lblSiegerFamilienname"));
    lblSiegerKlasse = boundLabel(area, QStringLiteral("lblSiegerKlasse"));
    lblSiegerPunkte = boundLabel(area, QStringLiteral("lblSiegerPunkte"));
    lblSiegerDatum = boundLabel(area, QStringLiteral("lblSiegerDatum"));

    lblVorname = hiddenLabel(area, QStringLiteral("lblVorname"));
    lblName = hiddenLabel(area, QStringLiteral("lblName"));
    lblKlasse = hiddenLabel(area, QStringLiteral("lblKlasse"));
    LblHeute1 = hiddenLabel(area, QStringLiteral("LblHeute1"));

    lblHeute = new ClickLabel(area, QStringLiteral("lblHeute"));
    lblHeute->setFont(Ui::comicFont(11, true));
    LblNummer = Ui::label(area, QStringLiteral("LblNummer"));
    LblNummer->setFont(Ui::comicFont(11, true));

    PctBild1 = new PictureBox(area, QStringLiteral("PctBild1"));
    pctBild2 = new PictureBox(area, QStringLiteral("pctBild2"));
    PctBild3 = new PictureBox(area, QStringLiteral("PctBild3"));
    PctBild3->hide();
    lblBild2 = new ClickLabel(area, QStringLiteral("lblBild2"));
    lblBild2->setFont(Ui::comicFont(11, true));
    lblBild2->setWordWrap(true);
    lblBild2->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("Lbl%1").arg(kLeagues[i]);
        // In twips: columns start every 720 and are 696 wide, leaving a gap of 24. League 60 (i =
        // 0) starts at 1080, league 270 (i = 7) at 1080 + 5040 = 6120.
        const int left = 1080 + 720 * i;
        ClickLabel* value = new ClickLabel(area, name + QStringLiteral("_0"));
        value->setGeometry(Ui::twipsRect(left, 3120, 696, 504));
        value->setFont(Ui::comicFont(18));
        value->setAlignment(Qt::AlignCenter);
        value->hide();
        ClickLabel* league = new ClickLabel(area, name + QStringLiteral("_1"));
        league->setText(QString::number(kLeagues[i]));
        league->setGeometry(Ui::twipsRect(left, 3720, 696, 348));
        league->setFont(Ui::comicFont(10));
        league->setAlignment(Qt::AlignCenter);
        league->setAutoFillBackground(true);
        league->hide();
        distributionValue[i] = value;
        distributionLeague[i] = league;
    }
}

// The controls outlive this object by a moment (their screen deletes them): no signal of theirs
// may reach it then.
ListView::~ListView() { QObject::disconnect(DBGrid1->selectionModel(), nullptr, DBGrid1, nullptr); }

// ---- Set-up -------------------------------------------------------------------------------------

void ListView::setGridGeometry(const QRect& rect)
{
    // Follows the caption's font. Caption and grid together cover rect exactly, which
    // setGridHeight() relies on to get the rectangle back.
    const int captionHeight = DBGrid1_Caption->fontMetrics().height() + 6;
    DBGrid1_Caption->setGeometry(rect.left(), rect.top(), rect.width(), captionHeight);
    DBGrid1->setGeometry(rect.left(), rect.top() + captionHeight, rect.width(), rect.height() - captionHeight);
    // Column widths in parts of the grid: ID, Vorname, Name, Klasse, Punkte; Datum takes the rest.
    // Family names are the longest texts ("Obermüller-Huber"); the date needs less than its rest;
    // the ID has room for six digits (a school's table after many years).
    const int widths[5] = {10, 21, 22, 9, 10};
    // Multiplying before dividing keeps integer rounding below one pixel. A width of 600 gives 60,
    // 126, 132, 54 and 60 pixels, 432 together, leaving 168 for Datum.
    for (int c = 0; c < 5; ++c) DBGrid1->setColumnWidth(c, rect.width() * widths[c] / 100);
}

void ListView::setGridHeight(int pixels)
{
    // The union of caption and grid is the rectangle last given to setGridGeometry(), so that call
    // must come first. The top edge stays, and the new height includes the caption line.
    QRect r = DBGrid1_Caption->geometry().united(DBGrid1->geometry());
    r.setHeight(pixels);
    setGridGeometry(r);
}

void ListView::setGridVisible(bool visible)
{
    DBGrid1_Caption->setVisible(visible);
    DBGrid1->setVisible(visible);
}

// isHidden() asks only about the grid's own flag, so the answer holds even before the screen is
// shown; isVisible() would say false then.
bool ListView::gridVisible() const { return !DBGrid1->isHidden(); }

void ListView::setGridCaption(const QString& caption) { DBGrid1_Caption->setText(caption); }
QString ListView::gridCaption() const { return DBGrid1_Caption->text(); }
void ListView::setSixthHeading(const QString& heading) { model->setSixthHeading(heading); }
QString ListView::sixthHeading() const { return model->sixthHeading(); }

void ListView::paint(const QColor& colour)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblBild2, lblHeute, LblNummer, lblSiegerVorname, lblSiegerFamilienname,
                                                     lblSiegerKlasse, lblSiegerPunkte, lblSiegerDatum, PctBild1, pctBild2,
                                                     PctBild3})
        Ui::setBackground(w, colour);
}

void ListView::fillPlayerLabels()
{
    const GameState& s = state();
    lblVorname->setText(s.Vorname);
    lblName->setText(s.Familienname);
    lblKlasse->setText(s.Klasse);
    LblHeute1->setText(dayKey(Clock::today()));
}

// ---- Lists --------------------------------------------------------------------------------------

ListContext ListView::context() const
{
    ListContext c;
    c.table = state().Liste;
    c.greenList = edition().greenList;
    // Player and day come from the labels, not from the shared state, while show() fills its
    // sentences from the state. takePlayerOf() writes the names to both, which keeps them in step.
    c.vorname = lblVorname->text();
    c.name = lblName->text();
    c.klasse = lblKlasse->text();
    c.dayKey = LblHeute1->text();
    return c;
}

// Caption, heading, visibility and place mark are applied before the query and stay applied if it
// fails. A failure leaves rowCount, sentence and pictures as they were and returns empty as true,
// so callers must check status to tell it from a list without rows.
ListView::Outcome ListView::show(const ListViewSpec& spec, Failures failures)
{
    // 1. Preparation.
    if (spec.gridCaption) setGridCaption(*spec.gridCaption);
    if (spec.sixthHeading) setSixthHeading(*spec.sixthHeading);
    if (spec.grid != Visibility::Keep) setGridVisible(spec.grid == Visibility::Show);
    if (spec.placeMark) placeMark = *spec.placeMark;
    if (spec.placeLabel != PlaceLabel::Keep) LblNummer->clear();
    if (spec.placeLabel == PlaceLabel::EmptyAndShow) LblNummer->show();
    if (spec.hideDistribution) hideDistribution();

    // 2. The query; the grid stands on its first row.
    const ResultQuery query = buildQuery(spec.rows, context());
    DbResult<FirstPage> result = readFirstPage(query, ResultGridModel::pageSize);
    Outcome out;
    out.status = result;
    if (!result) {
        model->clear();
        setCurrentRow(-1);
        lblHeute->setText(listFailureText());
        if (failures == Failures::Box) reportFailure(result.message);
        return out;
    }
    out.rows = result.value.total;
    out.empty = out.rows == 0;
    model->setRows(std::move(result.value.rows), out.rows, std::move(result.value.pages));
    // Must follow setRows(), because the row is checked against the model's row count. It also
    // fills the bound labels with the first row.
    setCurrentRow(out.empty ? -1 : 0);

    // 3. The row count and the count label.
    const GameState& s = state();
    // rowCount is read each time fill runs, not when it is defined, so the texts below see the
    // value set for this list.
    auto fill = [&](const QString& pattern) { return fillText(pattern, {rowCount, s.Vorname, s.Familienname, s.Klasse}); };
    if (spec.counts) {
        // An empty list keeps the previous count unless the spec asks for zero: after a list of 12
        // rows it leaves rowCount at 12, or at 0 with EmptyRowCount::Zero.
        if (!out.empty) rowCount = out.rows;
        else if (spec.emptyRowCount == EmptyRowCount::Zero) rowCount = 0;
        if (const auto text = spec.countLabelFor(out.empty, rowCount)) lblHeute->setText(fill(*text));
    }

    // 4. Sentence and pictures.
    if (const auto sentence = spec.sentenceFor(out.empty)) lblBild2->setText(fill(*sentence));
    if (spec.pictures != Visibility::Keep) {
        PctBild1->setVisible(spec.pictures == Visibility::Show);
        pctBild2->setVisible(spec.pictures == Visibility::Show);
    }
    if (spec.sentenceLabel != Visibility::Keep) lblBild2->setVisible(spec.sentenceLabel == Visibility::Show);
    // isVisibleTo() does not depend on the screen being shown yet. Raising keeps the sentence in
    // front of the picture it lies over.
    if (lblBild2->isVisibleTo(area_)) lblBild2->raise();
    if (spec.loadPictures) loadListPictures();
    return out;
}

DbResult<int> ListView::count(const ListRows& rows) { return resultDatabase().count(buildQuery(rows, context())); }

void ListView::hideDistribution()
{
    for (QLabel* l : distributionValue) l->hide();
    for (QLabel* l : distributionLeague) l->hide();
}

void ListView::loadListPictures()
{
    PctBild1->load(QStringLiteral("Auswert.gif"));
    pctBild2->load(QStringLiteral("möchtewi.wmf"));
}

void ListView::setPicturesVisible(bool visible)
{
    PctBild1->setVisible(visible);
    pctBild2->setVisible(visible);
    lblBild2->setVisible(visible);
    if (visible) lblBild2->raise();
}

void ListView::reportFailure(const QString& message) const
{
    MessageBox::show(area_->window(), message, MessageBox::Kind::Exclamation);
}

// ---- The grid's current row ---------------------------------------------------------------------

int ListView::currentRow() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void ListView::setCurrentRow(int row)
{
    if (row >= 0 && row < model->rowCount()) DBGrid1->setCurrentIndex(model->index(row, 0));
    else {
        DBGrid1->selectionModel()->clear();
        DBGrid1->setCurrentIndex({});
    }
    // Setting an index that is already current emits no signal, so the labels are refreshed here
    // in any case.
    updateBoundLabels();
}

void ListView::updateBoundLabels()
{
    const ListRow* row = model->row(currentRow());
    auto text = [row](ResultColumn c) { return row ? ResultGridModel::cellText(*row, c) : QString(); };
    lblSiegerVorname->setText(text(ResultColumn::Vorname));
    lblSiegerFamilienname->setText(text(ResultColumn::Name));
    lblSiegerKlasse->setText(text(ResultColumn::Klasse));
    lblSiegerPunkte->setText(text(ResultColumn::Punkte));
    lblSiegerDatum->setText(text(ResultColumn::Datum));
}

// ---- Choosing a player --------------------------------------------------------------------------

QString ListView::clickAgainText() { return QStringLiteral("Klicke noch einmal auf deinen Namen!"); }

bool ListView::takePlayerOf(int row)
{
    const ListRow* r = model->row(row);
    if (!r || !hasNames(*r)) return false;
    GameState& s = state();
    s.Vorname = r->vorname();
    s.Familienname = r->name();
    s.Klasse = r->klasse();
    lblVorname->setText(s.Vorname);
    lblName->setText(s.Familienname);
    lblKlasse->setText(s.Klasse);
    return true;
}

// The text of lblHeute is the only memory of the first click. Click one takes the player and asks
// for another; click two, on whichever row it lands, shows the name and, if placeMark is 1, the
// place. That replaces the asking text, so a third click asks again, as does a click after a list
// has written its own count label.
void ListView::pickRow(int row, const GridPickStyle& style)
{
    const ListRow* r = model->row(row);
    if (!r || !hasNames(*r)) return;
    for (QLabel* l : distributionValue) l->clear();
    hideDistribution();
    takePlayerOf(row);
    const GameState& s = state();
    // The row with index 4 reads as 5. The grid caption carries this number after both clicks,
    // whatever placeMark says.
    const int n = row + 1;
    if (lblHeute->text() != clickAgainText()) {
        lblHeute->setText(clickAgainText());
        LblNummer->clear();
    } else {
        const QString who = s.Vorname + u' ' + s.Familienname + QStringLiteral(", ") + s.Klasse;
        lblHeute->setText(who);
        area_->window()->setWindowTitle(who);
        if (placeMark == 1) {
            if (style.placeShowsPictures) setPicturesVisible(true);
            lblBild2->setText(QStringLiteral("Super, ") + r->vorname() + QStringLiteral(" ist schon auf Platz ") + QString::number(n) +
                              QStringLiteral(" !!!"));
            showPlace(n);
        } else {
            LblNummer->clear();
        }
    }
    setGridCaption(s.Vorname + u' ' + s.Familienname + style.captionSeparator + QString::number(n));
}

// One step instead of two clicks; grid caption, sentence and distribution stay as they are. On a
// row without names the previous player remains chosen.
void ListView::arrowKeyPick()
{
    const int row = currentRow();
    if (!takePlayerOf(row)) return;
    const GameState& s = state();
    const QString who = s.Vorname + u' ' + s.Familienname + QStringLiteral(", ") + s.Klasse;
    lblHeute->setText(who);
    area_->window()->setWindowTitle(who);
    if (placeMark == 1) showPlace(row + 1);
    else LblNummer->clear();
}

void ListView::showPlace(int n)
{
    LblNummer->show();
    LblNummer->setText(QStringLiteral("Die Nummer ") + QString::number(n) + u':');
}
