// The evaluation screen's lists through its real buttons and menu entries, on a real SQLite
// file: which rows each list shows and in which order, its row count, count label, sentence,
// grid caption and sixth heading, the place-list mark and place label, what it shows, hides and
// leaves as it was. Every list runs twice, once after a screen with everything hidden and once
// with everything shown, so that a view which deliberately leaves a control alone is seen doing so.
#include "tests/auswert_lists_fixture.h"
#include "tests/support/test_support.h"

using namespace ListsFixture;

namespace {
// A mark in a test row: the list must leave this text as prepare() set it. An empty text could not
// serve, because several lists are expected to empty a label.
const QString kKeep = QStringLiteral("=");
// The same mark for numbers. It is -1 because 0 is a real expectation, both for the row count and
// for the place-list mark.
const int kKeepNumber = -1;
const QString kDatumUndUhrzeit = QStringLiteral("Datum und Uhrzeit");

// Values a view that leaves them alone keeps.
const QString kCaptionBefore = QStringLiteral("vorher: Überschrift");
const QString kSixthBefore = QStringLiteral("vorher: Spalte 6");
const QString kCountBefore = QStringLiteral("vorher: Zahl");
const QString kSentenceBefore = QStringLiteral("vorher: Satz");
const QString kNummerBefore = QStringLiteral("vorher: Nummer");
// No test row expects 77 rows or a mark of 5 (the lists reach 13 rows, the marks are 0 or 1), so a
// value left alone can't be mistaken for one the list wrote.
const int kRowCountBefore = 77;
const int kMarkBefore = 5;

// Everything a list may change, set to known values; `shown`: grid, pictures and sentence
// label visible (else hidden).
void prepare(Auswert* a, bool shown)
{
    ListView& v = *a->view;
    v.setGridCaption(kCaptionBefore);
    v.setSixthHeading(kSixthBefore);
    v.lblHeute->setText(kCountBefore);
    v.lblBild2->setText(kSentenceBefore);
    v.LblNummer->setText(kNummerBefore);
    v.rowCount = kRowCountBefore;
    v.placeMark = kMarkBefore;
    v.setGridVisible(shown);
    v.PctBild1->setVisible(shown);
    v.pctBild2->setVisible(shown);
    v.lblBild2->setVisible(shown);
    // This file name stays if the list loads no pictures, which is how everyList() tells the two
    // cases apart.
    v.pctBild2->load(QStringLiteral("vorher.gif"));
    // Shown in both passes, whatever `shown` says: a test row only states whether the list hides
    // these labels, and that can be seen only if they were visible before.
    for (QLabel* l : v.distributionValue) l->show();
    for (QLabel* l : v.distributionLeague) l->show();
}

// S gives true, K gives `before`, and another letter (the rows use H) gives false. One pass could
// not tell K from the other two: with `before` true K looks like S, with false like H. That is why
// everyList() runs each list twice.
bool visibleAfter(char expected, bool before) { return expected == 'S' || (expected == 'K' && before); }
}

// Each test function makes its own TestWorld at kNow, stores rows, opens the evaluation screen for
// a player written as Vorname|Name|Klasse and works it through the object names of its buttons and
// menu entries. The expected values all rest on the same thirteen standard rows, except in the
// empty lists and in equalBestResultsShareAPlace(), so a change to those rows touches nearly every
// test here.
class AuswertListsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyList_data();
    void everyList();
    void groupedColumns();
    void winnersBoardShowsTheBlackboardForOneSecond();
    void placeOfThePlayer_data();
    void placeOfThePlayer();
    void equalBestResultsShareAPlace();
    void myRowsWithTheDistribution_data();
    void myRowsWithTheDistribution();
    void keysRunTheMenuEntries();
};

// QtTest calls this once before the other test functions, so it runs before the first TestWorld is
// made.
void AuswertListsTest::initTestCase()
{
    // The way back and the green list are not this test's: stand-ins that do nothing.
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
}

// Each row names one control and what the screen must show after it. The values follow the columns
// in order and type; `filled` comes first and is supplied by the helpers row (true) and emptyRow
// (false), so the chains below begin with the player.
void AuswertListsTest::everyList_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("control");
    // Which part of a grid row is compared, as the int of a Shown value: NamePunkte gives
    // "Anna:29", Klasse "5a", LowerName "anna".
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("sixth");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("mark");
    // One letter each, in this order; the second covers both pictures. "KHH" means the grid stays
    // as it was, while pictures and sentence label are hidden.
    QTest::addColumn<QString>("visibility");  // grid, pictures, sentence label: Show, Hide, Keep
    QTest::addColumn<bool>("hidesDistribution");
    QTest::addColumn<bool>("loadsPictures");

    const QString anna = QStringLiteral("Anna|Berg|5a");
    const int np = int(Shown::NamePunkte);
    const QString noRows;
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name) << true; };

    // The whole table, its sorted forms and the winners' board.
    row("ALLE SCHÜLER") << anna << "BtnNormal" << np
                        << "Anna:29 Anna:30 Annabell:59 anna:60 Anna:-5 Ben:119 Jürgen:270 Anna:120 Anna:269 Annabell:90 Zoë:149 Ben:240 Jürgen:0"
                        << "13" << "Es haben schon 13 Schüler gespielt!!" << kKeep << kDatumUndUhrzeit << kKeep << 13 << 0 << "SSS"
                        << false << true;
    // Jürgen's 0 is last under ALLE SCHÜLER and first here, while the other twelve rows keep their
    // order. Sorting changes neither count label, sentence nor row count, so those keep the values
    // from prepare().
    row("Nach Datum sortiert (1999 first)")
        << anna << "BtnSortDatum" << np
        << "Jürgen:0 Anna:29 Anna:30 Annabell:59 anna:60 Anna:-5 Ben:119 Jürgen:270 Anna:120 Anna:269 Annabell:90 Zoë:149 Ben:240" << kKeep
        << kKeep << kKeep << kDatumUndUhrzeit << "" << kKeepNumber << 0 << "KKK" << false << false;
    // Comparing only the class leaves the order inside a class open: eight rows of 5a, two of 5b,
    // one of 6b and two of 6c.
    row("Nach Klassen sortiert") << anna << "BtnSortKlasse" << int(Shown::Klasse) << "5a 5a 5a 5a 5a 5a 5a 5a 5b 5b 6b 6c 6c" << kKeep
                                 << kKeep << kKeep << kDatumUndUhrzeit << "" << kKeepNumber << 0 << "KHH" << false << false;
    // The order goes by first and last name run together, regardless of case: annabellberg and
    // annaberg agree as far as "annabe", then l comes before r. Sorting by first name alone would
    // put Anna ahead. Lower-case names leave the order of Anna and anna open.
    row("Nach Vornamen sortiert (AnnabellBerg before AnnaBerg)")
        << anna << "BtnSortName" << int(Shown::LowerName)
        << "annabell annabell anna anna anna anna anna anna ben ben jürgen jürgen zoë" << kKeep << kKeep << kKeep << kDatumUndUhrzeit << ""
        << kKeepNumber << 0 << "KKK" << false << false;
    // Eleven of the thirteen rows remain, as 0 and -5 are not above 0. The grid is expected hidden
    // because the blackboard covers the first second; winnersBoardShowsTheBlackboardForOneSecond()
    // follows it further.
    row("Die Winners (above 0, best first)") << anna << "Btn60Punkte" << np
                                             << "Jürgen:270 Anna:269 Ben:240 Zoë:149 Anna:120 Ben:119 Annabell:90 anna:60 Annabell:59 Anna:30 Anna:29"
                                             << "11" << "Schau, schau, die Winners!!!" << kKeep << kDatumUndUhrzeit << "" << 11
                                             << kKeepNumber << "HKK" << true << false;

    // The player's rows over N: buttons (a place-list mark of 0, the pictures) and menu entries (a caption).
    row("30 Punkte") << anna << "BtnPersönlich30" << np << "Anna:30 Annabell:59 anna:60 Anna:120 Anna:269 Annabell:90" << "6"
                     << "Du hast schon 6 mal über 30 Punkte geschafft!" << kKeep << kDatumUndUhrzeit << "" << 6 << 0 << "SSS" << false
                     << true;
    // The limit itself counts, so 60 is in and 59 is out. A player's rows are found by how the
    // first name begins, whatever its case, and not by class: Annabell's 90 from 5b and anna's 60
    // both count for Anna in 5a.
    row("60 Punkte") << anna << "BtnPersönlich60" << np << "anna:60 Anna:120 Anna:269 Annabell:90" << "4"
                     << "Du hast schon 4 mal über 60 Punkte geschafft!" << kKeep << kDatumUndUhrzeit << "" << 4 << 0 << "SSS" << false
                     << true;
    // The sentence for 120 has no exclamation mark, while those for 150 and 270 have one; the
    // comparison is exact. With nothing found the row count is not written and stays at 77.
    row("120 Punkte, nothing") << "Annabell|Berg|5b" << "btnPersönlich120" << np << noRows << "Leider nichts!"
                               << "Es gibt keine Eintragung über 120 Punkte" << kKeep << kDatumUndUhrzeit << "" << kKeepNumber << 0 << "SSS"
                               << false << true;
    row("270 Punkte, 269 is not enough") << anna << "BtnPersönlich270" << np << noRows << "Leider nichts!"
                                         << "Es gibt keine Eintragung über 270 Punkte!" << kKeep << kDatumUndUhrzeit << "" << kKeepNumber
                                         << 0 << "SSS" << false << true;
    row("150 Punkte, 149 is not enough (umlauts typed in another case)") << "ZOË|öz|5a" << "BtnPersönlich150" << np << noRows << "Leider nichts!"
                                           << "Es gibt keine Eintragung über 150 Punkte!" << kKeep << kDatumUndUhrzeit << "" << kKeepNumber
                                           << 0 << "SSS" << false << true;
    // The row above expects an empty list, which a failed name match would also give. This one
    // shows that ZOË and öz do find Zoë Öz; SQLite's own LIKE and lower() fold only ASCII letters
    // by default, so the match must not rest on them alone.
    row("Zoë's 149 over 120") << "ZOË|öz|5a" << "btnPersönlich120" << np << "Zoë:149" << "1" << "Du hast schon 1 mal über 120 Punkte geschafft!"
                              << kKeep << kDatumUndUhrzeit << "" << 1 << 0 << "SSS" << false << true;
    // The sentence names the limit and the caption one point less, since 30 or more is the same as
    // over 29. Unlike the buttons above, the menu entries leave the place label and the place-list
    // mark alone.
    row("über 30") << anna << "MnuMeine30" << np << "Anna:30 Annabell:59 anna:60 Anna:120 Anna:269 Annabell:90" << "6"
                   << "Alle Punkte von Anna über 30" << "Meine persönlichen Leistungen über 29 Punkte" << kDatumUndUhrzeit << kKeep << 6
                   << kKeepNumber << "KKS" << false << true;
    row("Über 240") << anna << "MnuMeine240" << np << "Anna:269" << "1" << "Alle Punkte von Anna über 240"
                    << "Meine persönlichen Leistungen über 239 Punkte" << kDatumUndUhrzeit << kKeep << 1 << kKeepNumber << "KKS" << false
                    << true;
    // The menu entry says "geht nicht!" where the button for the same limit says "Leider nichts!",
    // and its sentence speaks of the Superliga instead of a number.
    row("Über 270, nothing") << anna << "MnuMeine270" << np << noRows << "geht nicht!" << "Alle Punkte von Anna in der Superliga!"
                             << "Meine persönlichen Leistungen über 269 Punkte" << kDatumUndUhrzeit << kKeep << kKeepNumber << kKeepNumber
                             << "KKS" << false << true;

    // The player's rows of today, lowest first; only 120 to 240 set a caption and "Nur heute!".
    row("heute Über 90") << anna << "MnuMeineAlleHeute90" << np << "Annabell:90 Anna:120 Anna:269" << "3"
                         << "Heute hat Anna 3 mal über 90 Punkte geschafft!" << kKeep << kKeep << kKeep << 3 << kKeepNumber << "KKS"
                         << false << true;
    // Today's rows come by points, lowest first; Anna's 120 is just enough, and Annabell's 90 from
    // the row above drops out.
    row("heute Über 120") << anna << "MnuMeineAlleHeute120" << np << "Anna:120 Anna:269" << "2"
                          << "Heute hat Anna 2 mal über 120 Punkte geschafft!" << "Meine heutigen Leistungen über 119 Punkte"
                          << "Nur heute!" << kKeep << 2 << kKeepNumber << "KKS" << false << true;
    row("heute über 240") << anna << "MnuMeineAlleHeute240" << np << "Anna:269" << "1" << "Heute hat Anna 1 mal über 240 Punkte geschafft!"
                          << "Meine heutigen Leistungen über 239 Punkte" << "Nur heute!" << kKeep << 1 << kKeepNumber << "KKS" << false
                          << true;
    // This family writes its row count even when nothing is found, so 0 is expected here and not
    // the kept 77.
    row("heute über 270, nothing") << anna << "MnuMeineAlleHeute270" << np << noRows << "Nichts!"
                                   << "Heute hat Anna 0 mal über 270 Punkte geschafft!" << kKeep << kKeep << kKeep << 0 << kKeepNumber
                                   << "KKS" << false << true;
    row("Meine heutigen Eintragungen") << anna << "MnuMeineHeuteAlles" << np << "Annabell:90 Anna:120 Anna:269" << "3"
                                       << "Heute hat sich Anna 3 mal eingetragen!" << kKeep << kKeep << kKeep << 3 << kKeepNumber << "KKS"
                                       << false << true;
    // Every name begins with an empty text, so all five rows of today match. The sentence has two
    // spaces in a row because the empty first name stands between them.
    row("Meine heutigen Eintragungen, empty names: everyone's")
        << "||" << "MnuMeineHeuteAlles" << np << "Annabell:90 Anna:120 Zoë:149 Ben:240 Anna:269" << "5"
        << "Heute hat sich  5 mal eingetragen!" << kKeep << kKeep << kKeep << 5 << kKeepNumber << "KKS" << false << true;

    // Everyone's rows over N, best first; "Superliga" keeps caption and heading.
    row("Alle Über 30") << anna << "MnuAlle30" << np << "Jürgen:270 Anna:269 Ben:240 Zoë:149 Anna:120 Ben:119 Annabell:90 anna:60 Annabell:59 Anna:30"
                        << "10" << "Alle Schüler mit mehr als 30 Punkten" << "Alle Leistungen über 29 Punkte" << kDatumUndUhrzeit << kKeep
                        << 10 << kKeepNumber << "KKS" << false << true;
    // 120 is in and Ben's 119 is out, although the sentence says "mehr als 120"; the caption's 119
    // is the exact wording.
    row("Alle Über 120") << anna << "MnuAlle120" << np << "Jürgen:270 Anna:269 Ben:240 Zoë:149 Anna:120" << "5"
                         << "Alle Schüler mit mehr als 120 Punkten" << "Alle Leistungen über 119 Punkte" << kDatumUndUhrzeit << kKeep << 5
                         << kKeepNumber << "KKS" << false << true;
    row("Superliga") << anna << "MnuSuperLiga" << np << "Jürgen:270" << "1" << "Alle Schüler mit mehr als 270 Punkten" << kKeep << kKeep
                     << kKeep << 1 << kKeepNumber << "KKS" << false << true;

    // Rankings: one row per player (best, first class, average), or every row of the class.
    row("Die Rangliste") << anna << "btnRangliste" << np << "Jürgen:270 Anna:269 Ben:240 Zoë:149 Annabell:90 anna:60" << "6"
                         << "Weißt du, welchen Platz Anna hat?" << "Die Liste der besten Kopfrechner" << "Mittelwert aller Punkte" << ""
                         << 6 << 1 << "KKK" << true << false;
    // The same list as btnRangliste, reached by the menu. Anna and anna are two players here:
    // grouping tells upper from lower case, although the search for a player's own rows does not.
    row("Geordnet nach der Bestleistung") << anna << "MnuBestleistung" << np << "Jürgen:270 Anna:269 Ben:240 Zoë:149 Annabell:90 anna:60"
                                          << "6" << "Weißt du, welchen Platz Anna hat?" << "Die Liste der besten Kopfrechner"
                                          << "Mittelwert aller Punkte" << "" << 6 << 1 << "KKK" << true << false;
    // Jürgen has 270 points in 5a and 0 in 6b. The class picks the rows first and the grouping
    // comes after, so he stands in the list of 5a with his 270, whatever class a grouped row would
    // show for him.
    row("Klassenrangliste (class before grouping)")
        << anna << "BtnKlassenrangliste" << np << "Jürgen:270 Anna:269 Zoë:149 anna:60" << "4" << kKeep << "Alle Schüler meiner Klasse"
        << "Mittelwert der Punkte" << "" << 4 << 1 << "SHH" << false << false;
    // Caption and sixth heading are set even though no row is found; only the row count is left as
    // it was.
    row("Klassenrangliste, no such class") << "Anna|Berg|7" << "BtnKlassenrangliste" << np << noRows << "geht nicht!" << kKeep
                                           << "Alle Schüler meiner Klasse" << "Mittelwert der Punkte" << "" << kKeepNumber << 1 << "SHH"
                                           << false << false;
    // Every row of the class and not one per player, so Anna appears five times, down to her -5.
    // The sentence is really emptied here, not kept.
    row("Alle Spieler meiner Klasse") << anna << "BtnAlleKlasse" << np << "Jürgen:270 Anna:269 Zoë:149 Anna:120 anna:60 Anna:30 Anna:29 Anna:-5"
                                      << "8" << "" << kKeep << kDatumUndUhrzeit << kKeep << 8 << 1 << "SKK" << false << false;
    // One row per player: the two "anna" are Anna and anna, which the lower-case form makes alike.
    row("Alle Schüler nach Vornamen sortiert") << anna << "MnuAlleVornamen" << int(Shown::LowerName) << "annabell anna anna ben jürgen zoë"
                                               << "6" << "Die Bestleistung von jedem Spieler!" << "Alle Spieler nach Vornamen sortiert:"
                                               << "Mittelwert der Punkte" << kKeep << 6 << kKeepNumber << "KKS" << false << true;

    // Today: day winners (every row or one per player; the player won here), today's rows.
    row("T A G E S S I E G E R") << anna << "BtnTagessieger" << np << "Anna:269 Ben:240 Zoë:149 Anna:120 Annabell:90" << "Anna Berg" << kKeep
                                 << kKeep << kDatumUndUhrzeit << "Tagessieger:" << 5 << 1 << "KHH" << true << false;
    // One row per player, so Anna's 120 drops out and four rows are left of the button's five. The
    // menu entry also keeps the sixth heading and the place-list mark, which the button sets.
    row("Tagessieger") << anna << "MnuTagessieger" << np << "Anna:269 Ben:240 Zoë:149 Annabell:90" << "Anna Berg" << kKeep << kKeep << kKeep
                       << "Tagessieger:" << 4 << kKeepNumber << "KHH" << true << false;
    // The count label holds a message to the winner instead of a number, because Anna leads her
    // class today with 269.
    row("Klassentagessieger") << anna << "BtnAlleKlasseHeute" << np << "Anna:269 Zoë:149 Anna:120" << "Du bist Klassentagessieger!!" << kKeep
                              << kKeep << kDatumUndUhrzeit << "" << 3 << 1 << "KHH" << true << false;
    row("Klassentagessieger per player") << anna << "MnuKlassentagessieger" << np << "Anna:269 Zoë:149" << "Du bist Klassentagessieger!!"
                                         << kKeep << "Wer ist der Tagessieger in der 5a?" << kDatumUndUhrzeit << "" << 2 << kKeepNumber
                                         << "KHH" << true << false;
    // Hides the distribution and loads the pictures, a combination that only this list has among
    // the tested ones. Its rows come in the same order as under ALLE SCHÜLER, not by points.
    row("Alle Eintragungen von heute") << anna << "MnuAllesHeute" << np << "Anna:120 Anna:269 Annabell:90 Zoë:149 Ben:240" << "5"
                                       << "Heute haben sich schon 5 Spieler eingetragen!" << kKeep << kDatumUndUhrzeit << "" << 5 << 0
                                       << "SSS" << true << true;

    // Averages.
    row("Geordnet nach dem Mittelwert") << anna << "MnuMittelwert" << np << "Ben:240 Zoë:149 Jürgen:270 Anna:269 Annabell:90 anna:60" << "6"
                                        << "Weißt du, welchen Platz Anna hat?"
                                        << "Die Liste der besten Kopfrechner, geordnet nach dem MITTELWERT aller Punkte!"
                                        << "Mittelwert aller Punkte" << "" << 6 << 1 << "KKK" << true << false;
    // The average over the whole table is one row without name or Punkte, which the form
    // name:points turns into a bare colon. groupedColumns() checks the average itself.
    row("Der Mittelwert aller Schüler") << anna << "MnuMittelwertAllePunkte" << np << ":" << "1" << "Weißt du, welchen Platz Anna hat?"
                                        << "Der MITTELWERT aller Leistungen!" << "Mittelwert aller Punkte" << "" << 1 << 1 << "KKK" << true
                                        << false;
    // Ordered by today's average while the best result is shown: Ben 240, Anna (120 + 269) / 2 =
    // 194.5, Zoë 149, Annabell 90. Anna's 269 therefore stands below Ben's 240.
    row("Tagessieger: Geordnet nach Mittelwert") << anna << "MnuMittelwertHeute" << np << "Ben:240 Anna:269 Zoë:149 Annabell:90" << "4"
                                                 << kKeep << kKeep << "Mittelwert aller Punkte" << kKeep << 4 << kKeepNumber << "KHH"
                                                 << true << false;
    // No 6b appears: Jürgen has a single row here, and it carries the class of his first row, 5a.
    row("Alle Schüler nach Klassen sortiert") << anna << "MnunachKlassensortiert" << int(Shown::Klasse) << "5a 5a 5a 5a 5b 6c" << "6"
                                              << "Die Bestleistung von jedem Spieler (nach Klassen sortiert)"
                                              << "Die Bestleistung von jedem Spieler nach Klassen sortiert" << "Mittelwert der Punkte"
                                              << kKeep << 6 << 0 << "KKK" << false << false;

    // An empty table.
    auto emptyRow = [](const char* name) -> QTestData& { return QTest::newRow(name) << false; };
    // This list writes a row count of 0 and a sentence with 0 players, while the next one leaves
    // the row count untouched.
    emptyRow("empty: ALLE SCHÜLER") << anna << "BtnNormal" << np << noRows << "geht nicht!" << "Es haben schon 0 Schüler gespielt!!" << kKeep
                                    << kDatumUndUhrzeit << kKeep << 0 << 0 << "SSS" << false << true;
    emptyRow("empty: Die Winners") << anna << "Btn60Punkte" << np << noRows << "geht nicht!" << "Schau, schau, die Winners!!!" << kKeep
                                   << kDatumUndUhrzeit << "" << kKeepNumber << kKeepNumber << "HKK" << true << false;
    emptyRow("empty: Über 60") << anna << "MnuAlle60" << np << noRows << "geht nicht!" << "Alle Schüler mit mehr als 60 Punkten"
                               << "Alle Leistungen über 59 Punkte" << kDatumUndUhrzeit << kKeep << kKeepNumber << kKeepNumber << "KKS"
                               << false << true;
    // Without a winner the place label is emptied instead of reading "Tagessieger:".
    emptyRow("empty: Tagessieger") << anna << "BtnTagessieger" << np << noRows << "Niemand!" << kKeep << kKeep << kDatumUndUhrzeit << ""
                                   << kKeepNumber << 1 << "KHH" << true << false;
    emptyRow("empty: Alle Eintragungen von heute") << anna << "MnuAllesHeute" << np << noRows << "Nichts!"
                                                   << "Heute ist noch nichts eingetragen!" << kKeep << kDatumUndUhrzeit << "" << kKeepNumber
                                                   << 0 << "SSS" << true << true;
    // The average still gives one row from an empty table, so the count is 1; the other empty
    // lists here expect no row at all.
    emptyRow("empty: Mittelwert aller Schüler") << anna << "MnuMittelwertAllePunkte" << np << ":" << "1" << "Weißt du, welchen Platz Anna hat?"
                                                << "Der MITTELWERT aller Leistungen!" << "Mittelwert aller Punkte" << "" << 1 << 1 << "KKK"
                                                << true << false;
    // The word for an empty list differs from control to control; this one is "niemand" in lower
    // case without an exclamation mark, against "Niemand!" for the day's winners.
    emptyRow("empty: Tagessieger nach Mittelwert") << anna << "MnuMittelwertHeute" << np << noRows << "niemand" << kKeep << kKeep
                                                   << "Mittelwert aller Punkte" << kKeep << kKeepNumber << kKeepNumber << "KHH" << true << false;
    emptyRow("empty: Rangliste") << anna << "MnuRangliste" << np << noRows << "geht nicht!" << "Weißt du, welchen Platz Anna hat?"
                                 << "Die Liste der besten Kopfrechner" << "Mittelwert aller Punkte" << "" << kKeepNumber << 1 << "KKK" << true
                                 << false;
}

// Runs one control twice on the same open screen. prepare() puts the known values back before each
// pass, so the second pass does not see what the first one left.
void AuswertListsTest::everyList()
{
    QFETCH(bool, filled);
    QFETCH(QString, player);
    QFETCH(QString, control);
    QFETCH(int, shown);
    QFETCH(QString, rows);
    QFETCH(QString, count);
    QFETCH(QString, sentence);
    QFETCH(QString, caption);
    QFETCH(QString, sixth);
    QFETCH(QString, nummer);
    QFETCH(int, rowCount);
    QFETCH(int, mark);
    QFETCH(QString, visibility);
    QFETCH(bool, hidesDistribution);
    QFETCH(bool, loadsPictures);

    // The world has to come first: its constructor sets a new working folder and closes the result
    // database, so rows stored earlier would not belong to it.
    TestWorld world(kNow);
    if (filled) storeStandardRows();
    Auswert* a = openFor(player);
    QVERIFY(a);
    ListView& v = *a->view;
    for (const bool before : {false, true}) {
        const QString pass = before ? QStringLiteral("after everything shown") : QStringLiteral("after everything hidden");
        prepare(a, before);
        QVERIFY2(trigger(a, control), qPrintable(control));
        // A list that reports a problem in a message box fails here, with the text of the box in
        // the test's output.
        QVERIFY2(world.boxes().isEmpty(), qPrintable(world.boxes().join(u'\n')));
        // The `before` of this lambda is the text from prepare(); it hides the loop's bool of the
        // same name.
        auto expect = [&](const QString& expected, const QString& before) { return expected == kKeep ? before : expected; };
        QCOMPARE(gridRows(a, Shown(shown)), rows);
        QCOMPARE(v.lblHeute->text(), expect(count, kCountBefore));
        QCOMPARE(v.lblBild2->text(), expect(sentence, kSentenceBefore));
        QCOMPARE(v.gridCaption(), expect(caption, kCaptionBefore));
        QCOMPARE(v.sixthHeading(), expect(sixth, kSixthBefore));
        QCOMPARE(v.LblNummer->text(), expect(nummer, kNummerBefore));
        QCOMPARE(v.rowCount, rowCount == kKeepNumber ? kRowCountBefore : rowCount);
        QCOMPARE(v.placeMark, mark == kKeepNumber ? kMarkBefore : mark);
        QVERIFY2(v.gridVisible() == visibleAfter(visibility[0].toLatin1(), before), qPrintable(pass));
        // isVisibleTo(a) asks whether the control would show if the screen does, so the result
        // does not depend on the state of the window itself.
        QVERIFY2(v.PctBild1->isVisibleTo(a) == visibleAfter(visibility[1].toLatin1(), before), qPrintable(pass));
        QVERIFY2(v.pctBild2->isVisibleTo(a) == visibleAfter(visibility[1].toLatin1(), before), qPrintable(pass));
        QVERIFY2(v.lblBild2->isVisibleTo(a) == visibleAfter(visibility[2].toLatin1(), before), qPrintable(pass));
        for (QLabel* l : v.distributionValue) QCOMPARE(l->isVisibleTo(a), !hidesDistribution);
        for (QLabel* l : v.distributionLeague) QCOMPARE(l->isVisibleTo(a), !hidesDistribution);
        QCOMPARE(v.pctBild2->fileName(), loadsPictures ? QStringLiteral("möchtewi.wmf") : QStringLiteral("vorher.gif"));
        if (loadsPictures) QCOMPARE(v.PctBild1->fileName(), QStringLiteral("Auswert.gif"));
    }
}

void AuswertListsTest::groupedColumns()
{
    // Best as Punkte, the first row's class as Klasse and the average with a German comma in the
    // Datum column; the place list takes the last row's class and the chronologically latest date.
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(QStringLiteral("Jürgen|Müller|6b"));
    // Joins the cells of one grid row. The expected texts begin with a bar because the first
    // column is empty.
    auto line = [a](int row) {
        QStringList cells;
        for (int c = 0; c < resultColumnCount; ++c) cells << cell(a, row, ResultColumn(c));
        return cells.join(u'|');
    };
    QVERIFY(trigger(a, QStringLiteral("btnRangliste")));
    // Averages are over all rows of the player: Jürgen (270 + 0) / 2 = 135.
    QCOMPARE(line(0), QStringLiteral("|Jürgen|Müller|5a|270|135"));
    // (29 + 30 - 5 + 120 + 269) / 5 = 88.6. anna's 60 is not in it, as she is a player of her own.
    QCOMPARE(line(1), QStringLiteral("|Anna|Berg|5a|269|88,6"));
    QCOMPARE(line(2), QStringLiteral("|Ben|O'Brien|6c|240|179,5"));
    QVERIFY(trigger(a, QStringLiteral("MnunachKlassensortiert")));
    // Row 4 is the first after the four players of 5a; Annabell's average is (59 + 90) / 2 = 74.5.
    QCOMPARE(line(4), QStringLiteral("|Annabell|Berg|5b|90|74,5"));
    QVERIFY(trigger(a, QStringLiteral("MnuMittelwertAllePunkte")));
    // The thirteen rows add up to 1430 points, and 1430 / 13 = 110. This is the average of the
    // rows, not of the six players' averages.
    QCOMPARE(line(0), QStringLiteral("|||||110"));
    QVERIFY(trigger(a, QStringLiteral("BtnMeinRang")));
    // The cells come from two different rows: 6b belongs to Jürgen's last row, the one with 0
    // points, and the date to his 270. The place list thus shows another class than the Rangliste
    // above, which gives 5a.
    QCOMPARE(line(0), QStringLiteral("|Jürgen|Müller|6b|270|10.12.26 08:07:00"));
    // The place list ends with the player asked for, so first place means a single row.
    QCOMPARE(a->view->model->rowCount(), 1);
    QCOMPARE(a->view->LblNummer->text(), QStringLiteral("Die Nummer 1:"));
}

void AuswertListsTest::winnersBoardShowsTheBlackboardForOneSecond()
{
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    ListView& v = *a->view;
    QVERIFY(trigger(a, QStringLiteral("btnRangliste")));  // a list of places
    // Drops what was recorded so far, so that the comparison below sees only the sound of the
    // board.
    world.clearRecords();
    QVERIFY(trigger(a, QStringLiteral("Btn60Punkte")));
    QCOMPARE(world.sounds(), QStringList{QStringLiteral("mstart2.wav")});
    QVERIFY(!v.gridVisible());
    QVERIFY(v.PctBild3->isVisible());
    QCOMPARE(v.PctBild3->fileName(), QStringLiteral("Tafel.wmf"));
    QVERIFY(!a->btnRangliste->isVisible());
    QCOMPARE(v.placeMark, 1);  // the board keeps the mark: a pick shows the place on the board
    // One millisecond short of the second, to pin the moment of the change from both sides.
    world.advance(999);
    QVERIFY(!v.gridVisible());
    world.advance(1);
    QVERIFY(v.gridVisible());
    QVERIFY(!v.PctBild3->isVisible());
    QVERIFY(a->btnRangliste->isVisible());
    world.advance(5000);  // one second only
    QVERIFY(v.gridVisible());

    // A list that gives the grid the focus during the board's second does not fail.
    QVERIFY(trigger(a, QStringLiteral("Btn60Punkte")));
    // The Rangliste is opened while the board's timer is still running and the grid is hidden. Its
    // caption must be there at once, and the timer must still bring the grid back afterwards.
    QVERIFY(trigger(a, QStringLiteral("MnuRangliste")));
    QCOMPARE(v.gridCaption(), QStringLiteral("Die Liste der besten Kopfrechner"));
    world.advance(1000);
    QVERIFY(v.gridVisible());
}

// `rows` lists the players from first place down to the one asked for, so its length is the place.
// The drum roll belongs to the first three places.
void AuswertListsTest::placeOfThePlayer_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("vorname");  // the shared Vorname afterwards
    QTest::addColumn<QStringList>("sounds");
    const QStringList drum{QStringLiteral("trommel1.wav")};
    // Anna's best is 269; Annabell and anna begin alike and take part in the best.
    QTest::newRow("place 2") << "Anna|Berg|5a" << "Jürgen:270 Anna:269" << "Anna Berg, 5a" << "Die Nummer 2:" << "Anna" << drum;
    QTest::newRow("place 1") << "Jürgen|Müller|6b" << "Jürgen:270" << "Jürgen Müller, 6b" << "Die Nummer 1:" << "Jürgen" << drum;
    // An unescaped quote in O'Brien would end a text in an SQL statement early, so this row fails
    // if the name is pasted into a query as it stands.
    QTest::newRow("place 3, a name with a quote") << "Ben|O'Brien|6c" << "Jürgen:270 Anna:269 Ben:240" << "Ben O'Brien, 6c"
                                                  << "Die Nummer 3:" << "Ben" << drum;
    QTest::newRow("place 4: no drum roll") << "Zoë|Öz|5a" << "Jürgen:270 Anna:269 Ben:240 Zoë:149" << "Zoë Öz, 5a" << "Die Nummer 4:"
                                           << "Zoë" << QStringList();
    // "vorher" is what the test writes into the place label beforehand; here it also marks the
    // case in which no place is found, and placeOfThePlayer() branches on it.
    QTest::newRow("no row: Vorname unchanged") << "Nobody|Niemand|5a" << "" << "geht nicht!" << "vorher" << "Nobody" << QStringList();
}

void AuswertListsTest::placeOfThePlayer()
{
    QFETCH(QString, player);
    QFETCH(QString, rows);
    QFETCH(QString, count);
    QFETCH(QString, nummer);
    QFETCH(QString, vorname);
    QFETCH(QStringList, sounds);
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(player);
    ListView& v = *a->view;
    v.LblNummer->setText(QStringLiteral("vorher"));
    v.lblVorname->setText(vorname);  // Vorname takes the label's text
    // Differs from the label's text, so that it shows which of the two names each text was built
    // from. Without a row nothing is taken over, and the next line therefore sets the shared
    // Vorname to the value expected at the end.
    state().Vorname = QStringLiteral("anders");
    if (nummer == QStringLiteral("vorher")) state().Vorname = vorname;
    for (QLabel* l : v.distributionValue) l->show();
    QVERIFY(trigger(a, QStringLiteral("BtnMeinRang")));
    QCOMPARE(gridRows(a, Shown::NamePunkte), rows);
    QCOMPARE(v.LblNummer->text(), nummer);
    QVERIFY(v.LblNummer->isVisible());
    QCOMPARE(state().Vorname, vorname);
    QCOMPARE(world.sounds(), sounds);
    QCOMPARE(v.placeMark, 1);
    QCOMPARE(v.sixthHeading(), QStringLiteral("Zuletzt gespielt am:"));
    // True when the player has a place. Place 4 has no drum roll, so the sounds alone would not
    // decide it.
    if (!sounds.isEmpty() || nummer != QStringLiteral("vorher")) {
        // Character 11 of "Die Nummer 2:" is the digit 2. This reads a single digit, so a test row
        // with place 10 or more would need another way.
        QCOMPARE(v.lblBild2->text(), vorname + QStringLiteral(" ist auf Platz ") + nummer.mid(11, 1));
        // The count label still has the old shared Vorname, while the sentence above has the new
        // one: "Anna Berg, 5a" from its second word on is "Berg, 5a", which makes "anders Berg,
        // 5a".
        QCOMPARE(v.lblHeute->text(), QStringLiteral("anders ") + count.section(u' ', 1));
    } else {
        QCOMPARE(v.lblHeute->text(), count);
    }
    QVERIFY(v.lblBild2->isHidden() && v.PctBild1->isHidden() && v.pctBild2->isHidden());
    for (QLabel* l : v.distributionValue) QVERIFY(l->isHidden());
}

// A place is the number of players whose best result is at least as good as the player's own. For
// 90 these are Ida, Ole and Uwe, so both get 3 and place 2 stays empty.
void AuswertListsTest::equalBestResultsShareAPlace()
{
    // Best results 100, 90 and 90: both players with 90 are on place 3.
    TestWorld world(kNow);
    store(kTable, QStringLiteral("Ida"), QStringLiteral("A"), QStringLiteral("5a"), 100, earlier(1));
    store(kTable, QStringLiteral("Ole"), QStringLiteral("B"), QStringLiteral("5a"), 90, earlier(2));
    store(kTable, QStringLiteral("Uwe"), QStringLiteral("C"), QStringLiteral("5a"), 90, earlier(3));
    // A second, weaker row for Uwe: counting rows instead of players, or taking his latest result,
    // must not change the places.
    store(kTable, QStringLiteral("Uwe"), QStringLiteral("C"), QStringLiteral("5a"), 40, earlier(4));
    for (const char* who : {"Ole|B|5a", "Uwe|C|5a"}) {
        Auswert* a = openFor(QString::fromUtf8(who));
        QVERIFY(trigger(a, QStringLiteral("BtnMeinRang")));
        QCOMPARE(a->view->LblNummer->text(), QStringLiteral("Die Nummer 3:"));
        QCOMPARE(a->view->rowCount, 3);
        a->closeScreen();
        // Moves no time, but lets pending deletions happen before the next screen is opened.
        world.advance(0);
    }
    Auswert* a = openFor(QStringLiteral("Ida|A|5a"));
    QVERIFY(trigger(a, QStringLiteral("BtnMeinRang")));
    // Only Ida's own 100 reaches 100, which gives place 1.
    QCOMPARE(a->view->LblNummer->text(), QStringLiteral("Die Nummer 1:"));
}

// The eight values stand for bands of 30 points starting at 60, the last from 270 on. Anna's 60,
// 90, 120 and 269 fall into the first, second, third and seventh band; her 29, 30, 59 and -5 are
// in none, so the values add up to four for eight rows. Zoë's 149 is still in the third band.
void AuswertListsTest::myRowsWithTheDistribution_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("rows");
    QTest::newRow("eight rows") << "Anna|Berg|5a" << "8 Eintragungen" << "1 1 1 0 0 0 1 0" << 8;
    QTest::newRow("one row") << "Zoë|Öz|5a" << "1 Eintragung" << "0 0 1 0 0 0 0 0" << 1;
    QTest::newRow("no row") << "Nobody|X|5a" << "geht nicht!" << "0 0 0 0 0 0 0 0" << 0;
}

void AuswertListsTest::myRowsWithTheDistribution()
{
    // "Meine Punkte" > "Alle": the player's rows, the distribution over the 30-point bands, and
    // the player's rows again with the same count text.
    QFETCH(QString, player);
    QFETCH(QString, count);
    QFETCH(QString, values);
    QFETCH(int, rows);
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(player);
    ListView& v = *a->view;
    // A leftover text, so that the empty label expected below proves that the list cleared it.
    v.LblNummer->setText(QStringLiteral("vorher"));
    QVERIFY(trigger(a, QStringLiteral("MnuMeineAlle")));
    QStringList shown;
    for (QLabel* l : v.distributionValue) {
        QVERIFY(l->isVisible());
        shown << l->text();
    }
    for (QLabel* l : v.distributionLeague) QVERIFY(l->isVisible());
    QCOMPARE(shown.join(u' '), values);
    QCOMPARE(v.model->rowCount(), rows);
    QCOMPARE(v.lblHeute->text(), count);
    QCOMPARE(v.gridCaption(), QStringLiteral("Meine persönlichen Leistungen:"));
    // The first field of the player text is the Vorname; the sentence names it even when the
    // player has no rows.
    QCOMPARE(v.lblBild2->text(), QStringLiteral("Alle Punkte von ") + player.section(u'|', 0, 0));
    QCOMPARE(v.LblNummer->text(), QString());

    // "Alle Eintragungen von mir" hides the distribution again.
    QVERIFY(trigger(a, QStringLiteral("BtnPersönlichAlle")));
    for (QLabel* l : v.distributionValue) QVERIFY(l->isHidden());
}

void AuswertListsTest::keysRunTheMenuEntries()
{
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    // Keyboard shortcuts react only in the active window.
    a->activateWindow();
    const std::pair<QKeyCombination, const char*> keys[] = {
        {Qt::Key_F3, "Die Liste der besten Kopfrechner"},
        {Qt::Key_F7, "Alle Schüler meiner Klasse"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_F3), "Die Liste der besten Kopfrechner, geordnet nach dem MITTELWERT aller Punkte!"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_N), "Alle Spieler nach Vornamen sortiert:"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_K), "Die Bestleistung von jedem Spieler nach Klassen sortiert"},
    };
    // The five captions differ from one another, so a key that does nothing fails here, because
    // the caption of the key before would still stand.
    for (const auto& [key, caption] : keys) {
        QTest::keyClick(a, key.key(), key.keyboardModifiers());
        QCOMPARE(a->view->gridCaption(), QString::fromUtf8(caption));
    }
    // The lists behind F6 and F1 leave the caption alone, so they are recognised by the count
    // label and by the sentence.
    QTest::keyClick(a, Qt::Key_F6);
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Anna Berg"));
    QTest::keyClick(a, Qt::Key_F1);
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Heute haben sich schon 5 Spieler eingetragen!"));
}

// The include after this line brings in the code that moc generates, which is needed there because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(AuswertListsTest)
#include "test_auswert_lists.moc"
