// The Plus, league and band computations of the green list and of the evaluation screen's
// league walk, on real SQLite files: a player's rows are stored, fetched once, and counted.
#include "common/rules/clock.h"
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "results/rules/green_list.h"
#include "results/rules/plus_league.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QtTest>

namespace {
// A score and whether the game was played today (else the day before).
struct Game {
    int punkte;
    // The default lets short lists such as {{59}, {60}} mean games of yesterday.
    bool today = false;
};
using Games = QList<Game>;

// Builds a list of equal games. Lists can be joined with +, so repeat(5, 100) + repeat(3, 61,
// true) gives five older games followed by three of today.
Games repeat(int times, int punkte, bool today = false) { return Games(times, Game{punkte, today}); }

// Empty values keep their place, so eight empty labels read "|||||||" and a value's position still
// tells its league.
QString joined(const std::array<QString, 8>& values) { return QStringList(values.begin(), values.end()).join(u'|'); }
// One digit for each league, the 60 league first: "11000000" means that the first two are reached.
QString flags(const std::array<bool, 8>& f)
{
    QString out;
    for (bool b : f) out += b ? u'1' : u'0';
    return out;
}
QString joined(const std::array<int, 8>& counts)
{
    QStringList out;
    for (int c : counts) out << QString::number(c);
    return out.join(u' ');
}
}

class GreenListRulesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void greenListPlusTexts_data();
    void greenListPlusTexts();
    void playerRowsAreAPrefixMatchAndTodayIsTheDayKey();
    void chosenPlayerPlus();
    void bandBoundaries();
    void leagueWalk_data();
    void leagueWalk();
    void appendAddsExactlyOneGreenListRow();
    void failedAppendSaysThePlusWasNotStored();
    void opening();
    void primaryEditionCountsItsOwnGreenList();

private:
    // Stores games of Anna Berg (class 5a) in `table`: today at 09:00, 09:01 ...; else yesterday.
    void store(const Games& games, const QString& table, const QString& vorname = QStringLiteral("Anna"),
               const QString& name = QStringLiteral("Berg"));
    PlayerRows fetch(const QString& table, const QString& vorname = QStringLiteral("Anna"), const QString& name = QStringLiteral("Berg"));
    // Uses the same Clock as store(), so the rows stored as today's match the day key the rows are
    // fetched with.
    QString today() const { return dayKey(Clock::today()); }

    std::unique_ptr<TestWorld> world_;
    std::unique_ptr<ResultDatabase> db_;
};

// The world comes first, because the database is opened inside it. Each test thus starts with a
// database of its own.
void GreenListRulesTest::init()
{
    world_ = std::make_unique<TestWorld>();
    db_ = std::make_unique<ResultDatabase>();
    db_->startAtFirstCall();
}

// The reverse of init(): the database is released while the world it was opened in still exists.
void GreenListRulesTest::cleanup()
{
    db_.reset();
    world_.reset();
}

void GreenListRulesTest::store(const Games& games, const QString& table, const QString& vorname, const QString& name)
{
    // Counts on over the whole call, whichever day a game belongs to, so the games of one day
    // differ by at least a minute and their order by date is the order of the list. A second call
    // starts at 9:00 again.
    int minute = 0;
    for (const Game& g : games) {
        const QDate day = g.today ? Clock::today() : Clock::today().addDays(-1);
        QVERIFY(db_->append(table, resultEntry(vorname, name, QStringLiteral("5a"), g.punkte, QDateTime(day, QTime(9, 0).addSecs(60 * minute++)))));
    }
}

PlayerRows GreenListRulesTest::fetch(const QString& table, const QString& vorname, const QString& name)
{
    // A failed fetch is only logged here and its value handed on, so it shows up as a wrong count
    // in the calling test. Tests that expect a failure call PlayerRows::fetch themselves.
    const auto rows = PlayerRows::fetch(*db_, table, vorname, name, today());
    if (!rows) qWarning() << rows.message;
    return rows.value;
}

void GreenListRulesTest::greenListPlusTexts_data()
{
    QTest::addColumn<Games>("games");
    QTest::addColumn<QString>("heute");
    QTest::addColumn<QString>("bild2");
    QTest::addColumn<int>("threshold");
    const QString none = QStringLiteral("Leider hast du heute kein Plus verdient!!");
    // The league follows from the number of rows alone, six to a league. No row means the 60
    // league with 6 to go.
    QTest::newRow("no row") << Games{} << none << "Du kannst in der 60-er Liga noch 6 Plus holen!" << 60;
    QTest::newRow("5 rows, none today") << repeat(5, 100) << none << "Du kannst in der 60-er Liga noch 1 Plus holen!" << 60;
    QTest::newRow("6 rows") << repeat(6, 100) << none << "Du kannst in der 90-er Liga noch 6 Plus holen!" << 90;
    // Eight rows are one full league and two more, so the 90 league has 4 to go. The three games
    // of 61 points count although they lie below 90: the green list does not look at the points
    // here.
    QTest::newRow("3 of today among 8") << repeat(5, 100) + repeat(3, 61, true) << "3 Plus für Anna Berg"
                                        << "Du kannst in der 90-er Liga noch 4 Plus holen!" << 90;
    // 41 rows are six full leagues and five more: 60 + 6 * 30 = 240, with 1 to go. One row more
    // reaches 270.
    QTest::newRow("41 rows") << repeat(41, 100) << none << "Du kannst in der 240-er Liga noch 1 Plus holen!" << 240;
    QTest::newRow("42 rows") << repeat(42, 100) << none << "Du bist in der Superliga!! (270-er Liga)" << 270;
    // 100 rows would fill sixteen leagues, but the count stops at 270.
    QTest::newRow("100 rows, 2 today") << repeat(98, 100) + repeat(2, 300, true) << "2 Plus für Anna Berg"
                                       << "Du bist in der Superliga!! (270-er Liga)" << 270;
}

void GreenListRulesTest::greenListPlusTexts()
{
    QFETCH(Games, games);
    QFETCH(QString, heute);
    QFETCH(QString, bild2);
    QFETCH(int, threshold);
    store(games, QStringLiteral("sieger"));
    store(repeat(9, 100), QStringLiteral("nopp"));  // a mode table never counts for the green list

    const PlayerRows rows = fetch(QStringLiteral("sieger"));
    const GreenListPlus plus(rows);
    QCOMPARE(plus.total, games.size());
    QCOMPARE(plus.todayText(QStringLiteral("Anna"), QStringLiteral("Berg")), heute);
    QCOMPARE(plus.leagueText(), bild2);
    QCOMPARE(plus.threshold(), threshold);
    QCOMPARE(plus.superliga(), threshold == 270);
    QCOMPARE(rows.rows().size(), games.size());  // the grid: all the player's rows
}

void GreenListRulesTest::playerRowsAreAPrefixMatchAndTodayIsTheDayKey()
{
    // Names match by their beginning and without regard to case: "Anna" and "Berg" find these two
    // rows and the three of "anna berg" below, which makes 5.
    store(repeat(2, 100, true), QStringLiteral("sieger"), QStringLiteral("Annabell"), QStringLiteral("Bergmann"));
    store(repeat(3, 100), QStringLiteral("sieger"), QStringLiteral("anna"), QStringLiteral("berg"));  // yesterday
    store(repeat(4, 100, true), QStringLiteral("sieger"), QStringLiteral("Ben"), QStringLiteral("Berg"));
    // The apostrophes check that a name is treated as data in the query and does not end the text
    // in it.
    store(repeat(1, 100, true), QStringLiteral("sieger"), QStringLiteral("An'na"), QStringLiteral("O'Berg"));

    const PlayerRows anna = fetch(QStringLiteral("sieger"));
    QCOMPARE(anna.total(), 5);  // Annabell Bergmann and anna berg, not Ben nor An'na
    QCOMPARE(anna.today(), 2);  // yesterday's rows count for the league only
    // Leagues are numbered from 1. Five rows are fewer than six, so this is still the first.
    QCOMPARE(GreenListPlus(anna).league(), 1);

    const PlayerRows quote = fetch(QStringLiteral("sieger"), QStringLiteral("An'na"), QStringLiteral("O'B"));
    QCOMPARE(quote.total(), 1);
    // 2 + 3 + 4 + 1 rows were stored, and an empty beginning fits them all.
    QCOMPARE(fetch(QStringLiteral("sieger"), QString(), QString()).total(), 10);  // empty names: every row

    // The rows come by date: yesterday's first.
    QVERIFY(!anna.isToday(anna.rows().first()));
    QVERIFY(anna.isToday(anna.rows().last()));
}

void GreenListRulesTest::chosenPlayerPlus()
{
    // The wording for no Plus differs from the one GreenListPlus uses, so the two texts are
    // checked separately.
    QCOMPARE(chosenPlayerPlusText(0, QStringLiteral("Anna"), QStringLiteral("Berg")), QStringLiteral("Leider heute kein Plus!!"));
    QCOMPARE(chosenPlayerPlusText(4, QStringLiteral("Ben"), QStringLiteral("Kurz")), QStringLiteral("4 Plus für Ben Kurz"));
}

void GreenListRulesTest::bandBoundaries()
{
    // Both ends of each band are stored, such as 60 and 89 or 90 and 119, and the open last band
    // gets 270 and 500. That makes two rows in each of the eight bands, while 59, -5 and 0 belong
    // to none.
    store(Games{{59}, {60}, {89}, {90}, {119}, {120}, {149}, {150}, {179}, {180}, {209}, {210}, {239},
                {240}, {269}, {270}, {500}, {-5}, {0}},
          QStringLiteral("sieger"));
    const PlayerRows rows = fetch(QStringLiteral("sieger"));
    const auto bands = pointsPerBand(rows);
    QCOMPARE(joined(bands), QStringLiteral("2 2 2 2 2 2 2 2"));
    // No row may be counted twice or lost: the bands together hold the 16 rows of 60 points or
    // more out of the 19 stored.
    QCOMPARE(std::accumulate(bands.begin(), bands.end(), 0), rows.count(60));
    // A band is 30 points wide from 60 on, so 89 gives 29 / 30 = 0 and 90 gives 30 / 30 = 1. Below
    // 60 the division alone would mislead: -29 / 30 is also 0 in C++, but the index has to be -1.
    QCOMPARE(bandIndexOf(59), -1);
    QCOMPARE(bandIndexOf(89), 0);
    QCOMPARE(bandIndexOf(90), 1);
    QCOMPARE(bandIndexOf(269), 6);
    QCOMPARE(bandIndexOf(270), 7);
    // The ends of the 16-bit range: a very high score stays in the last band and a very low one
    // stays outside the bands.
    QCOMPARE(bandIndexOf(32767), 7);
    QCOMPARE(bandIndexOf(-32768), -1);

    // The worked case: 45, 75, 95, 269, 270, 300; the grid then shows the two rows of 270 and more.
    QVERIFY(db_->deleteAllRows(QStringLiteral("sieger")));
    store(Games{{45}, {75}, {95}, {269}, {270}, {300}}, QStringLiteral("sieger"));
    const PlayerRows worked = fetch(QStringLiteral("sieger"));
    // 45 falls out, 75 and 95 go to the first two bands, 269 to the seventh, and 270 and 300 to
    // the last.
    QCOMPARE(joined(pointsPerBand(worked)), QStringLiteral("1 1 0 0 0 0 1 2"));
    QCOMPARE(worked.atLeast(270).size(), 2);
    // The rows keep their order by date, and store() dated them in the order of the list, so 270
    // comes before 300.
    QCOMPARE(worked.atLeast(270).first().punkte(), 270);

    // Rows that were never fetched are a valid input and count as none.
    QCOMPARE(joined(pointsPerBand(PlayerRows())), QStringLiteral("0 0 0 0 0 0 0 0"));
}

void GreenListRulesTest::leagueWalk_data()
{
    QTest::addColumn<Games>("games");
    QTest::addColumn<QString>("values");   // value labels 60 | 90 | ... | 270
    QTest::addColumn<QString>("reached");  // league labels painted as reached
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heute");
    QTest::addColumn<QString>("bild2");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<bool>("anthem");

    const QString start = leagueWalkStartCaption();
    const QString in90 = QStringLiteral("Du bist jetzt in der 90-er Liga! (Du brauchst 90 Punkte für ein Plus)");
    // Neither game reaches 60, so the game of today does not count either. The first league is
    // marked as reached even so.
    QTest::newRow("nothing of 60 or more") << Games{{45}, {-5, true}} << "|||||||" << "10000000" << start << "Leider noch kein Plus"
                                           << "Leider nichts!!" << 60 << 0 << false;
    QTest::newRow("3 of earlier days") << repeat(3, 70) << "3|||||||" << "10000000" << start << "Leider heute kein Plus"
                                       << "Du kannst in der 60-er Liga noch 3 Plus holen!" << 60 << 3 << false;
    QTest::newRow("4, 2 of them today") << repeat(2, 70) + repeat(2, 80, true) << "4|||||||" << "10000000" << start
                                        << "Anna bekommt heute 2 Plus" << "Du kannst in der 60-er Liga noch 2 Plus holen!" << 60
                                        << 4 << false;
    // Exactly six rows finish the 60 league, but the next one is not counted yet: its label stays
    // empty, and the row count of 6 is still that of the 60 league.
    QTest::newRow("exactly 6, 1 today") << repeat(5, 70) + repeat(1, 80, true) << "J|||||||" << "11000000"
                                        << "Du kommst jetzt in die 90-er Liga! (Du brauchst mindestens 90 Punkte für ein Plus!)"
                                        << "Anna bekommt heute 1 Plus" << "Du kannst in der 90-er Liga 6 Plus holen!" << 90 << 6
                                        << false;
    // With more than six rows the walk goes on and counts the rows of 90 or more. There are none,
    // so the label shows 0 where the case of exactly six leaves it empty.
    QTest::newRow("8 of 60 to 89, earlier") << repeat(8, 89) << "J|0||||||" << "11000000" << "Leider noch kein Plus in der 90-er Liga!"
                                            << "Leider noch kein Plus!" << "Du kannst in der 90-er Liga noch 6 Plus holen!" << 90 << 0
                                            << false;
    QTest::newRow("7 earlier, one 95 today") << repeat(7, 60) + repeat(1, 95, true) << "J|1||||||" << "11000000" << in90
                                             << "Du bekommst heute 1 Plus!" << "Du kannst in der 90-er Liga noch 5 Plus holen!" << 90
                                             << 1 << false;
    // The 90 league shows 1 although five rows reach 90: of the seven rows in all, six belong to
    // the first league. The row count is still 5, as the grid shows every row of the league's
    // threshold.
    QTest::newRow("5 of 100 earlier, 2 of 70 today") << repeat(5, 100) + repeat(2, 70, true) << "J|1||||||" << "11000000" << in90
                                                     << "Anna bekommt heute 2 Plus" << "Du kannst in der 90-er Liga noch 5 Plus holen!"
                                                     << 90 << 5 << false;
    // Six leagues take 36 of the 42 rows, and the 240 league is left with 6. It shows that number
    // and not yet a "J", though the caption already names the 270 league.
    QTest::newRow("42 of 280 earlier") << repeat(42, 280) << "J|J|J|J|J|J|6|" << "11111110" << "Du kommst jetzt in die 270-er Liga!"
                                       << "Leider heute kein Plus" << "Du kannst in der 270-er Liga noch 6 Plus holen!" << 270 << 42
                                       << false;
    // One row more finishes the 240 league. The last label then shows all 43 rows of 270 or more,
    // not what the earlier leagues left over, and the anthem is due.
    QTest::newRow("43 of 280 earlier") << repeat(43, 280) << "J|J|J|J|J|J|J|43" << "11111111"
                                       << "Du bist in der Superliga, du brauchst mindestens 270 Punkte für ein Plus!"
                                       << "Leider heute kein Plus" << "Du bist in der Superliga!" << 270 << 43 << true;
    QTest::newRow("43 of 280, 2 today") << repeat(41, 280) + repeat(2, 280, true) << "J|J|J|J|J|J|J|43" << "11111111"
                                        << "Du bist in der Superliga, du brauchst mindestens 270 Punkte für ein Plus!" << "2 Plus"
                                        << "Du bist in der Superliga!" << 270 << 43 << true;
}

void GreenListRulesTest::leagueWalk()
{
    QFETCH(Games, games);
    store(games, QStringLiteral("nopp"));
    store(repeat(20, 280), QStringLiteral("sieger"));  // the walk reads the mode table only

    const PlayerRows rows = fetch(QStringLiteral("nopp"));
    // The leading :: is needed: inside the class the plain name means the test method, which hides
    // the free function.
    const LeagueWalk walk = ::leagueWalk(rows, QStringLiteral("Anna"));
    // QTEST compares with the data column of the given name, so these columns need no QFETCH.
    QTEST(joined(walk.value), "values");
    QTEST(flags(walk.reached), "reached");
    // The flag and the "J" must agree for each league, also where a league is reached but still
    // shows a number.
    for (int i = 0; i < 8; ++i) QCOMPARE(walk.finished[i], walk.value[i] == QLatin1String("J"));
    QTEST(walk.caption, "caption");
    QTEST(walk.countText, "heute");
    QTEST(walk.sentence, "bild2");
    QTEST(walk.punkteFuerPlus, "threshold");
    QTEST(walk.rowCount, "rowCount");
    QTEST(walk.anthem, "anthem");
    // Links the walk to the grid: filtering by the last league that was counted must give as many
    // rows as the walk reports.
    QCOMPARE(rows.atLeast(walk.lastLeague).size(), walk.rowCount);  // the grid keeps the last count's rows
}

void GreenListRulesTest::appendAddsExactlyOneGreenListRow()
{
    const QDateTime start(QDate(1999, 12, 11), QTime(14, 3, 22));
    QVERIFY(appendToGreenList(*db_, resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 75, start)));
    // The path is taken and the database closed before the file is read on its own, so the checks
    // see what was really written to disk.
    const QString file = ResultDatabase::filePath();
    db_->close();
    QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM sieger")).toInt(), 1);
    // Reads the row back as one text. The date is stored with a two-digit year, day first: 11
    // December 1999 becomes 11.12.99.
    QCOMPARE(scalar(file, QStringLiteral("SELECT Vorname || '/' || Name || '/' || Klasse || '/' || Punkte || '/' || Datum FROM sieger")).toString(),
             QStringLiteral("Anna/Berg/5a/75/11.12.99 14:03:22"));
    // Adding to the green list leaves the mode table empty.
    QCOMPARE(scalar(file, QStringLiteral("SELECT COUNT(*) FROM nopp")).toInt(), 0);
}

void GreenListRulesTest::failedAppendSaysThePlusWasNotStored()
{
    // Points to a folder that does not exist. It is set before the first append, so the database
    // has not been opened at the usual place in this test.
    state().Datenbankpfad = QDir(world_->workDir()).filePath(QStringLiteral("fehlt"));
    const DbStatus s = appendToGreenList(*db_, resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 75));
    QVERIFY(!s.ok());
    QVERIFY2(s.message.startsWith(QStringLiteral("Dein Plus konnte nicht in die grüne Liste eingetragen werden.")), qPrintable(s.message));
    QVERIFY2(s.message.contains(QStringLiteral("fehlt")), qPrintable(s.message));  // the reason names the missing folder
    // The failed attempt must not leave an empty database behind.
    QVERIFY(!QFileInfo::exists(ResultDatabase::filePath()));

    // A read failure while fetching a player's rows comes back as a message, never a crash.
    const auto rows = PlayerRows::fetch(*db_, QStringLiteral("sieger"), QStringLiteral("Anna"), {}, today());
    QVERIFY(!rows.ok());
    QVERIFY(!rows.message.isEmpty());
}

void GreenListRulesTest::opening()
{
    // The first number is the score, the second has the role of MitNamen. A score other than 0
    // means entry mode, and -3 counts as a score too.
    QCOMPARE(GreenListOpening::of(60, 0).entryMode, true);
    QCOMPARE(GreenListOpening::of(-3, 0).entryMode, true);
    QCOMPARE(GreenListOpening::of(0, 1).entryMode, false);
    // The second number decides this alone: 1 shows the Plus at once, whatever the score, and 2
    // does not.
    QCOMPARE(GreenListOpening::of(0, 1).plusAtOnce, true);
    QCOMPARE(GreenListOpening::of(75, 1).plusAtOnce, true);  // both timers may be due in entry mode
    QCOMPARE(GreenListOpening::of(0, 2).plusAtOnce, false);
    state().Punkte = 0;
    state().MitNamen = 1;
    // fromState() has to give the same answer as of(0, 1), since the state holds these two values.
    QCOMPARE(GreenListOpening::fromState().entryMode, false);
    QCOMPARE(GreenListOpening::fromState().plusAtOnce, true);
}

void GreenListRulesTest::primaryEditionCountsItsOwnGreenList()
{
    // The edition is chosen before the database is made anew, because it decides the file and the
    // table. The database from init() belongs to the edition before.
    setEdition(tiboEdition());
    db_ = std::make_unique<ResultDatabase>();
    db_->startAtFirstCall();
    QVERIFY(appendToGreenList(*db_, resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("2a"), 60,
                                                 QDateTime(Clock::today(), QTime(8, 0)))));
    QVERIFY(ResultDatabase::filePath().endsWith(QStringLiteral("vsalle.mdb")));
    // appendToGreenList() was given no table name, so finding the row here shows that it picked
    // this edition's own table, not "sieger".
    const PlayerRows rows = fetch(QStringLiteral("vssieger"));
    QCOMPARE(GreenListPlus(rows).todayText(QStringLiteral("Anna"), QStringLiteral("Berg")), QStringLiteral("1 Plus für Anna Berg"));
}

QTEST_MAIN(GreenListRulesTest)
#include "test_gruene_liste_rules.moc"
