#pragma once
// THE list view of the results screens (Auswert, frmAlle): the controls every list writes and
// the steps that show one list on them.
//
// A screen creates one ListView on its client area, places the controls, and shows a list by
// handing a ListViewSpec (results/rules/list_view_description.h) to show():
//
//   view.show(AuswertViews::allMyRows());                 // a list given as data
//   const auto out = view.show(spec);                     // extra steps read the outcome:
//   if (!out.empty && view.boundVorname() == ...) ...     //   the bound labels show the first row
//
// The controls carry the names the lists use: DBGrid1 (with its caption DBGrid1_Caption), the
// bound labels lblSiegerVorname .. lblSiegerDatum (the grid's current row), the hidden player
// labels lblVorname, lblName, lblKlasse and the day key LblHeute1, the count label lblHeute, the
// place label LblNummer, the sentence label lblBild2 over the picture box pctBild2, the picture
// boxes PctBild1 and PctBild3, and the sixteen distribution labels Lbl60_0 .. Lbl270_1.
// The screen-level values rowCount (exact, never 16-bit) and placeMark live here too.
//
// A database failure never ends the program: the grid is emptied, lblHeute says the list cannot
// be read, and a message box gives the reason (unless the caller asks for quiet).
#include "results/store/db_status.h"
#include "results/rules/list_view_description.h"
#include "results/screens/list_widgets.h"

#include <QRect>
#include <array>

class QWidget;
class ResultGridModel;

// How the second click of a grid pick reads on a screen.
struct GridPickStyle {
    QString captionSeparator = QStringLiteral(" : ");  // grid caption: Vorname Familienname<sep>n
    bool placeShowsPictures = false;                   // a place also shows the pictures and lblBild2
};

class ListView {
public:
    // Creates the controls as children of `area`, in their design state: grid, labels and
    // picture boxes shown, the player labels, the day key, PctBild3 and the distribution hidden.
    explicit ListView(QWidget* area);
    ~ListView();
    ListView(const ListView&) = delete;
    ListView& operator=(const ListView&) = delete;

    // ---- Controls -----------------------------------------------------------------------------
    QLabel* DBGrid1_Caption = nullptr;
    ResultGrid* DBGrid1 = nullptr;
    ResultGridModel* model = nullptr;
    QLabel* lblSiegerVorname = nullptr;
    QLabel* lblSiegerFamilienname = nullptr;
    QLabel* lblSiegerKlasse = nullptr;
    QLabel* lblSiegerPunkte = nullptr;
    QLabel* lblSiegerDatum = nullptr;
    QLabel* lblVorname = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblKlasse = nullptr;
    QLabel* LblHeute1 = nullptr;
    ClickLabel* lblHeute = nullptr;
    QLabel* LblNummer = nullptr;
    ClickLabel* lblBild2 = nullptr;
    PictureBox* PctBild1 = nullptr;
    PictureBox* pctBild2 = nullptr;
    PictureBox* PctBild3 = nullptr;
    // The distribution labels by league 60, 90, ... 270: member 0 the value, member 1 the league.
    std::array<ClickLabel*, 8> distributionValue{};
    std::array<ClickLabel*, 8> distributionLeague{};

    // ---- Screen-level values ------------------------------------------------------------------
    int rowCount = 0;   // the number of rows the last counting view found
    int placeMark = 0;  // 1 while a row's position in the grid is its place

    // ---- Set-up -------------------------------------------------------------------------------
    // The grid with its caption line inside `rect` (pixels of the area).
    void setGridGeometry(const QRect& rect);
    void setGridHeight(int pixels);
    void setGridVisible(bool visible);
    bool gridVisible() const;
    void setGridCaption(const QString& caption);
    QString gridCaption() const;
    void setSixthHeading(const QString& heading);
    QString sixthHeading() const;
    // The back colour of the labels and picture boxes of the lists.
    void paint(const QColor& colour);
    // lblVorname, lblName, lblKlasse from the shared names; LblHeute1 := today as "dd.MM.yy".
    void fillPlayerLabels();

    // ---- Lists --------------------------------------------------------------------------------
    enum class Failures { Box, Quiet };
    struct Outcome {
        DbStatus status;
        int rows = 0;       // the exact number of rows of the list (the grid reads them a page at a time)
        bool empty = true;  // also true when the list could not be read
    };
    Outcome show(const ListViewSpec& spec, Failures failures = Failures::Box);
    // Counts the rows of a list without showing them (an empty result counts 0).
    DbResult<int> count(const ListRows& rows);
    // What the view's conditions are filled from right now.
    ListContext context() const;

    // Verteilung_ausblenden: members 0 of Lbl60 .. Lbl270, then members 1.
    void hideDistribution();
    // "Auswert.gif" into PctBild1 and "möchtewi.wmf" into pctBild2.
    void loadListPictures();
    void setPicturesVisible(bool visible);  // PctBild1, pctBild2 and lblBild2

    // ---- The grid's current row ---------------------------------------------------------------
    // Position of the current row from 0, or -1 (empty grid).
    int currentRow() const;
    void setCurrentRow(int row);

    // ---- Choosing a player in the grid ----------------------------------------------------------
    // A click on grid row `row` (from 0): the row's player becomes the current player, in two
    // clicks. A row without names (an average row) or no row at all changes nothing.
    void pickRow(int row, const GridPickStyle& style);
    // An arrow key moved the grid's current row: its player becomes the current player.
    void arrowKeyPick();
    // The text the first click asks with.
    static QString clickAgainText();

    // The message box of a failure (on the area's window).
    void reportFailure(const QString& message) const;

private:
    void updateBoundLabels();
    bool takePlayerOf(int row);  // step 2 of a pick; false for a row without names
    void showPlace(int n);  // LblNummer shown with "Die Nummer n:"

    QWidget* area_;
};
