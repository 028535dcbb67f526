#pragma once
// One list of a results screen (Auswert, frmAlle) as data: which rows, what the grid's caption
// and sixth heading become, the texts of the count label (lblHeute) and of the sentence label
// (lblBild2), the two list pictures, and what an empty result does with the row count.
// ListView (results/screens/list_view.h) shows a ListViewSpec on a screen's controls in the
// steps every list follows:
//   1. preparation: grid caption, sixth heading, grid shown, place-list mark, place label,
//      distribution labels hidden;
//   2. the query (ListRows + the screen's labels) runs and the grid shows its rows from the first;
//   3. empty result: `emptyText` into lblHeute, the row count kept or set to 0;
//      otherwise the row count = the number of rows and `countText` into lblHeute;
//   4. the sentence into lblBild2, the sentence label and picture boxes shown or hidden, the two
//      list pictures ("Auswert.gif", "möchtewi.wmf") loaded.
// Everything left unset keeps what the view before it (or the screen's opening) left.
//
// Texts may hold placeholders, filled when the view runs:
//   {n}            the screen's row count after step 3, in decimal digits
//   {Vorname}      the shared Vorname;  {Familienname}, {Klasse} alike
//
// A new view is a few lines, for example the threshold button "30 Punkte":
//   ListViewSpec v;
//   v.placeMark = 0;  v.placeLabel = PlaceLabel::Empty;  v.grid = Visibility::Show;
//   v.sixthHeading = "Datum und Uhrzeit";
//   v.rows.player = true;  v.rows.punkteAbove = 29;  v.rows.order = ListOrder::Datum;
//   v.emptyText = "Leider nichts!";
//   v.sentence = "Du hast schon {n} mal über 30 Punkte geschafft!";
//   v.sentenceEmpty = "Es gibt keine Eintragung über 30 Punkte!";
//   v.sentenceLabel = v.pictures = Visibility::Show;  v.loadPictures = true;
// Steps a list has beyond these (a winner test on the first row, a timer, a sound) stay in its
// handler, around ListView::show(), whose outcome gives the rows.
#include "results/store/result_query.h"

#include <QString>
#include <optional>

// The table a list reads.
enum class ListTable {
    Current,    // the table named by Liste (the evaluation screen's lists)
    GreenList,  // the edition's green list (the green-list screen's lists)
};

// Which rows: the conditions are filled from the screen's labels when the view runs.
struct ListRows {
    ListTable table = ListTable::Current;
    bool player = false;   // Vorname / Name begin with lblVorname / lblName (the player's rows)
    bool ofClass = false;  // Klasse begins with lblKlasse
    bool today = false;    // Datum begins with the day key in LblHeute1 (today's rows)
    std::optional<int> punkteAbove;  // Punkte > n (a view "über N" asks for n = N - 1)
    std::optional<int> punkteBelow;  // Punkte < n
    Grouping grouping = Grouping::None;
    std::optional<int> bestAbove;    // grouped: the player's best > n
    ListOrder order = ListOrder::None;
};

// The texts the query's conditions are filled from, as the screen's labels hold them.
struct ListContext {
    QString table;     // the table ListTable::Current stands for
    QString greenList; // the table ListTable::GreenList stands for
    QString vorname, name, klasse, dayKey;
};

ResultQuery buildQuery(const ListRows& rows, const ListContext& context);

enum class Visibility { Keep, Show, Hide };
enum class PlaceLabel { Keep, Empty, EmptyAndShow };
enum class EmptyRowCount { Keep, Zero };

struct ListViewSpec {
    // Step 1: preparation.
    std::optional<QString> gridCaption;
    std::optional<QString> sixthHeading;
    Visibility grid = Visibility::Keep;
    std::optional<int> placeMark;       // 1: a row's position is its place
    PlaceLabel placeLabel = PlaceLabel::Keep;
    bool hideDistribution = false;      // the sixteen labels Lbl60 .. Lbl270

    // Steps 2 and 3: the rows and the count label.
    ListRows rows;
    bool counts = true;                     // false: neither the row count nor lblHeute changes
    std::optional<QString> countText = QStringLiteral("{n}");  // lblHeute for a non-empty result
    std::optional<QString> countTextOne;    // for exactly one row (else countText)
    std::optional<QString> emptyText;       // lblHeute for an empty result
    EmptyRowCount emptyRowCount = EmptyRowCount::Keep;

    // Step 4: sentence and pictures.
    std::optional<QString> sentence;        // lblBild2
    std::optional<QString> sentenceEmpty;   // lblBild2 for an empty result (unset: `sentence`)
    Visibility sentenceLabel = Visibility::Keep;
    Visibility pictures = Visibility::Keep;  // PctBild1 and pctBild2
    bool loadPictures = false;
    // The usual ending: the sentence label and both picture boxes shown, the two pictures loaded.
    void showSentenceAndPictures()
    {
        sentenceLabel = pictures = Visibility::Show;
        loadPictures = true;
    }

    // The count label's text for `rowCount` rows (empty: the view leaves lblHeute).
    std::optional<QString> countLabelFor(bool empty, int rowCount) const;
    std::optional<QString> sentenceFor(bool empty) const;
};

// The values of the placeholders.
struct TextValues {
    int n = 0;
    QString vorname, familienname, klasse;
};
QString fillText(const QString& pattern, const TextValues& values);
