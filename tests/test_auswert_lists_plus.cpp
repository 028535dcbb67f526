// The evaluation screen's Plus display and points distribution through its menu entries and
// labels, on a real SQLite file: the worked cases of the league walk (league labels, values and
// finished marks, caption, count label, sentence, PunkteFuerPlus, anthem, grid rows) and the
// distribution over the 30-point bands.
#include "common/screens/ui.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/support/test_support.h"

using namespace ListsFixture;

namespace {
// The text a value label carries once its league is finished; leagueWalk_data builds its
// expectations from it and leagueWalk searches for it after the distribution.
const QString kMark = Ui::symbolText(QStringLiteral("J"));
const QColor kReached = Ui::colour(QStringLiteral("16761087"));
const QColor kGrey = Ui::colour(QStringLiteral("&HC0C0C0"));

// Rows of Anna Berg: "n×p" of earlier days, "n×p+" of today, separated by blanks.
void storeAnna(const QString& rows)
{
    // The minute runs on across all parts of the string, so Anna's rows get times one minute
    // apart, in the order written. With "5x65 1x75+" the five earlier rows take minutes 0 to 4 and
    // today's row is stored at 08:05.
    int minute = 0;
    for (const QString& part : rows.split(u' ', Qt::SkipEmptyParts)) {
        const bool isToday = part.endsWith(u'+');
        // Splitting at the x leaves a minus sign with the points, so "1x-5" stores one row of -5.
        const QStringList np = QString(part).remove(u'+').split(u'x');
        for (int i = 0; i < np[0].toInt(); ++i, ++minute) {
            const QDateTime when = isToday ? today(8, 0).addSecs(60 * minute) : earlier(0).addSecs(60 * minute);
            store(kTable, QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), np[1].toInt(), when);
        }
    }
    // Another player's rows never count.
    store(kTable, QStringLiteral("Ben"), QStringLiteral("O'Brien"), QStringLiteral("6c"), 280, today(7, 0));
}

// Gives the value labels as one string, with "-" for an empty label so that the position of the
// others stays readable and an empty label differs from a written 0.
QString values(Auswert* a)
{
    QStringList out;
    for (QLabel* l : a->view->distributionValue) out << (l->text().isEmpty() ? QStringLiteral("-") : l->text());
    return out.join(u' ');
}

// Reads the progress from the background colours alone. A colour that is neither of the two gives
// "?", which no expectation contains, so an unexpected colour fails the comparison instead of
// passing as grey.
QString reached(Auswert* a)
{
    QString out;
    for (QLabel* l : a->view->distributionLeague) out += background(l) == kReached ? u'x' : (background(l) == kGrey ? u'.' : u'?');
    return out;
}
}

// Qt Test runs the private slots, and each _data slot fills the table for the slot it is named
// after. Both tests build a new TestWorld for every table row and store their own points in it.
class AuswertListsPlusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leagueWalk_data();
    void leagueWalk();
    void distribution_data();
    void distribution();
};

// Runs once before the first test, so the registration is in place for every table row.
void AuswertListsPlusTest::initTestCase()
{
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
}

void AuswertListsPlusTest::leagueWalk_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("values");   // the value labels 60 .. 270 ("-" empty, ☺ finished)
    QTest::addColumn<QString>("reached");  // league labels: x reached (light violet), . grey
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("punkteFuerPlus");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<bool>("anthem");
    const QString m = kMark;
    const QString start = QStringLiteral("Du bist noch in der 60-er Liga (Du brauchst 60 Punkte für ein Plus)");

    // 59 lies just under the first limit, so nothing counts: even the 60 label stays empty instead
    // of showing 0, and the first league is still coloured as reached.
    QTest::newRow("nothing at 60 or more (59, negative)") << "1x59 1x-5 1x59+" << "- - - - - - - -" << "x......." << start
                                                          << "Leider noch kein Plus" << "Leider nichts!!" << 60 << 0 << false;
    QTest::newRow("three of earlier days") << "3x60" << "3 - - - - - - -" << "x......." << start << "Leider heute kein Plus"
                                           << "Du kannst in der 60-er Liga noch 3 Plus holen!" << 60 << 3 << false;
    // All four rows reach 60 and six finish a league, so 6 - 4 = 2 are left; only today's two
    // appear in the count label.
    QTest::newRow("four, two of today") << "2x70 2x89+" << "4 - - - - - - -" << "x......." << start << "Anna bekommt heute 2 Plus"
                                        << "Du kannst in der 60-er Liga noch 2 Plus holen!" << 60 << 4 << false;
    // Six finish the 60 league and colour the next one, but the 90 label stays empty and the grid
    // keeps the six rows counted from 60. One row more would bring a count from 90, as in the
    // cases below.
    QTest::newRow("exactly six, one of today")
        << "5x65 1x75+" << m + " - - - - - - -" << "xx......"
        << "Du kommst jetzt in die 90-er Liga! (Du brauchst mindestens 90 Punkte für ein Plus!)" << "Anna bekommt heute 1 Plus"
        << "Du kannst in der 90-er Liga 6 Plus holen!" << 90 << 6 << false;
    // Two rows lie beyond the six, but none of them reaches 90, so the 90 label shows 0, six are
    // still needed and the grid is empty.
    QTest::newRow("eight from 60 to 89, earlier") << "8x89" << m + " 0 - - - - - -" << "xx......" << "Leider noch kein Plus in der 90-er Liga!"
                                                  << "Leider noch kein Plus!" << "Du kannst in der 90-er Liga noch 6 Plus holen!" << 90 << 0
                                                  << false;
    // Eight rows reach 60, which leaves two beyond the six, but only the 95 reaches 90: the label
    // shows 1, and 6 - 1 = 5 are left.
    QTest::newRow("seven earlier, one of 95 today")
        << "7x60 1x95+" << m + " 1 - - - - - -" << "xx......" << "Du bist jetzt in der 90-er Liga! (Du brauchst 90 Punkte für ein Plus)"
        << "Du bekommst heute 1 Plus!" << "Du kannst in der 90-er Liga noch 5 Plus holen!" << 90 << 1 << false;
    // The opposite limit: five rows reach 90, but 7 - 6 leaves only one beyond the 60 league, so
    // the label shows 1 while the grid lists all five. Today's two rows of 70 still appear in the
    // count label.
    QTest::newRow("five of 100 earlier, two of 70 today")
        << "5x100 2x70+" << m + " 1 - - - - - -" << "xx......" << "Du bist jetzt in der 90-er Liga! (Du brauchst 90 Punkte für ein Plus)"
        << "Anna bekommt heute 2 Plus" << "Du kannst in der 90-er Liga noch 5 Plus holen!" << 90 << 5 << false;
    // 42 is 7 x 6. Six leagues carry the mark, the seventh shows its 6 as a number, and the last
    // label stays grey although the caption already names the 270 league.
    QTest::newRow("42 of 280 earlier") << "42x280" << QStringList{m, m, m, m, m, m, "6", "-"}.join(u' ') << "xxxxxxx."
                                       << "Du kommst jetzt in die 270-er Liga!" << "Leider heute kein Plus"
                                       << "Du kannst in der 270-er Liga noch 6 Plus holen!" << 270 << 42 << false;
    // One row more than 42 marks the seventh league too. The last label then shows the whole count
    // of 43, not the one row left over, and only this case expects the anthem.
    QTest::newRow("43 of 280 earlier: the Superliga")
        << "43x280" << QStringList{m, m, m, m, m, m, m, "43"}.join(u' ') << "xxxxxxxx"
        << "Du bist in der Superliga, du brauchst mindestens 270 Punkte für ein Plus!" << "Leider heute kein Plus"
        << "Du bist in der Superliga!" << 270 << 43 << true;
}

void AuswertListsPlusTest::leagueWalk()
{
    QFETCH(QString, rows);
    QFETCH(QString, values);
    QFETCH(QString, reached);
    QFETCH(QString, caption);
    QFETCH(QString, count);
    QFETCH(QString, sentence);
    QFETCH(int, punkteFuerPlus);
    QFETCH(int, gridRows);
    QFETCH(bool, anthem);
    TestWorld world(kNow);
    storeAnna(rows);
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    ListView& v = *a->view;
    QVERIFY(trigger(a, QStringLiteral("BtnDBgrid1")));  // the big grid: the display makes it small again
    // A value that no case expects, so the comparison below can only succeed if the display writes
    // PunkteFuerPlus itself.
    state().PunkteFuerPlus = 999;
    // Drops the sounds recorded while opening and switching the grid; the check in the loop
    // compares the full list.
    world.clearRecords();
    // Both menu entries must give the same result. The second starts from the state the first left
    // behind, so this also shows that repeating the display changes nothing.
    for (const char* entry : {"MnuPlus", "MnuPlus1"}) {
        QVERIFY(trigger(a, QString::fromUtf8(entry)));
        // The leading :: is needed because the fetched variables values and reached hide the
        // helper functions of the same names.
        QCOMPARE(::values(a), values);
        QCOMPARE(::reached(a), reached);
        QCOMPARE(a->windowTitle(), caption);
        QCOMPARE(v.lblHeute->text(), count);
        QCOMPARE(v.lblBild2->text(), sentence);
        QCOMPARE(int(state().PunkteFuerPlus), punkteFuerPlus);
        QCOMPARE(v.model->rowCount(), gridRows);  // the rows of the last count
        QCOMPARE(v.rowCount, gridRows);
        QCOMPARE(a->bigGrid, 0);
        QCOMPARE(a->BtnDBgrid1->text(), QStringLiteral("Große Liste"));
        QVERIFY(v.lblBild2->isVisible() && v.PctBild1->isVisible() && v.pctBild2->isVisible());
        for (QLabel* l : v.distributionValue) QVERIFY(l->isVisible());
        for (QLabel* l : v.distributionLeague) QVERIFY(l->isVisible());
        QStringList expectedSounds{QStringLiteral("auswert.wav")};
        if (anthem) expectedSounds << QStringLiteral("euhymne.wav");
        QCOMPARE(world.sounds(), expectedSounds);
        world.clearRecords();
    }
    // A marked league keeps its smiling face only until the distribution writes numbers.
    QTest::mouseClick(v.distributionLeague[0], Qt::LeftButton);
    // The distribution writes a number into every value label, 0 included, so a mark left over
    // here would mean that a label was not rewritten.
    QVERIFY(!::values(a).contains(kMark));
    QCOMPARE(::reached(a), reached);  // the colours stay
}

void AuswertListsPlusTest::distribution_data()
{
    QTest::addColumn<QString>("clicked");
    // Whether a click on this label also clears LblNummer; the rest of the distribution is
    // expected to be the same for both labels.
    QTest::addColumn<bool>("emptiesPlace");
    QTest::newRow("Lbl60") << "Lbl60_0" << false;
    QTest::newRow("lblHeute") << "lblHeute" << true;
}

void AuswertListsPlusTest::distribution()
{
    // Rows of 45, 75, 95, 269, 270 and 300 points: the bands show 1 1 0 0 0 0 1 2, the row of 45
    // is in no band, and the grid shows the rows of 270 and more.
    QFETCH(QString, clicked);
    QFETCH(bool, emptiesPlace);
    TestWorld world(kNow);
    // 269 and 270 sit on either side of a band border: 269 counts in the band from 240, 270 in the
    // last one, which has no upper limit and so takes the 300 as well.
    storeAnna(QStringLiteral("1x45 1x75 1x95 1x269+ 1x270 1x300+"));
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    ListView& v = *a->view;
    QVERIFY(trigger(a, QStringLiteral("MnuPlus")));
    // Filled by hand so that the test can tell a cleared label from one the click left alone.
    v.LblNummer->setText(QStringLiteral("Die Nummer 2:"));
    const QString count = v.lblHeute->text();
    const QString caption = a->windowTitle();
    // Count label, caption and row count are kept from the Plus display, because the distribution
    // must leave all three as they were. The row count therefore stays at the five rows from 60
    // upwards although the grid then lists two.
    const int rowCount = v.rowCount;
    world.clearRecords();
    // The label is looked up by its object name, so the strings in distribution_data must match
    // those names exactly.
    QTest::mouseClick(a->findChild<QLabel*>(clicked), Qt::LeftButton);
    QCOMPARE(values(a), QStringLiteral("1 1 0 0 0 0 1 2"));
    QCOMPARE(gridRows(a, Shown::NamePunkte), QStringLiteral("Anna:270 Anna:300"));
    QCOMPARE(world.sounds(), QStringList{QStringLiteral("auswert.wav")});
    QCOMPARE(v.LblNummer->text(), emptiesPlace ? QString() : QStringLiteral("Die Nummer 2:"));
    QCOMPARE(v.lblHeute->text(), count);
    QCOMPARE(a->windowTitle(), caption);
    QCOMPARE(v.rowCount, rowCount);
}

// Supplies main with the application object that the widgets need; the moc output is included
// after it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(AuswertListsPlusTest)
#include "test_auswert_lists_plus.moc"
