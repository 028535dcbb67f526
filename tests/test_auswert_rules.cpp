// The evaluation screen's rules without a display: the greeting bands, the entry step's decision
// (league threshold, daily limit, exclusions, number range), the count texts, the text
// placeholders, and the whole entry step on a real SQLite file, failures included.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "results/rules/auswert_views.h"
#include "results/rules/entry_step.h"
#include "results/rules/greeting.h"
#include "results/store/result_database.h"
#include "start_screen/rules/startup_files.h"
#include "tests/result_db_fixture.h"
#include "tests/support/not_plain_files.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
const QDateTime kToday(QDate(2026, 12, 17), QTime(9, 58, 0));
const QString kDayKey = QStringLiteral("17.12.26");

// Fills in only what a decision row varies. Total and daily green-list counts are independent
// inputs here, so a row may claim 15 games today with a total of 0 and so keep the lowest
// threshold.
EntryFacts facts(int greenRows, int todayRows, int zahlenraum, int punkte, const QString& liste = QStringLiteral("nopp"))
{
    EntryFacts f;
    f.greenListRows = greenRows;
    f.todayGreenListRows = todayRows;
    f.zahlenraum = zahlenraum;
    f.punkte = punkte;
    f.liste = liste;
    return f;
}

// The labels and the stored row carry the same name, which is also the one storeGreenRows()
// writes, so the rows planted there count as this player's. The default range of 100 passes the
// number-range test, leaving score and counts to decide.
EntryInput annaGame(int punkte, const QString& liste = QStringLiteral("nopp"), int zahlenraum = 100)
{
    EntryInput in;
    in.lblVorname = QStringLiteral("Anna");
    in.lblName = QStringLiteral("Berg");
    in.dayKey = kDayKey;
    in.greenList = QStringLiteral("sieger");
    in.liste = liste;
    in.row = resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), punkte, kToday);
    in.zahlenraum = zahlenraum;
    return in;
}

// Plants green-list history directly, without the entry step. QVERIFY returns from this helper
// only: after a failed append the test is marked as failed, but the calling test function runs on.
void storeGreenRows(int count, const QDateTime& when)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(resultDatabase().append(QStringLiteral("sieger"),
                                        resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 100, when)));
}
}

// Qt Test runs initTestCase() first, then the slots in declaration order, each once per row of the
// _data() slot that shares its name; renaming one of a pair means renaming the other. The decision
// and text tests pass plain values to the rules. The entryStep tests build a TestWorld and run the
// same decision through runEntryStep() on a database file, so a changed threshold or limit shows
// up in both groups.
class AuswertRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Sets the edition once for the whole run. The Tibo99 test hands its rule over as an argument
    // instead of switching the edition, so the slots after it still run under this one.
    void initTestCase() { setEdition(morlaEdition()); }
    void greeting_data();
    void greeting();
    void leagueThreshold_data();
    void leagueThreshold();
    void greenListDecision_data();
    void greenListDecision();
    void tiboGreenListRule_data();
    void tiboGreenListRule();
    void uncountedGreenListKeepsThresholdAndRefuses();
    void countTexts_data();
    void countTexts();
    void placeholdersAreFilledOnce();
    void queryTakesTheScreensTexts();
    void entryStepStoresAndStopsTheSixteenthGreenGame();
    void entryStepCountsOnlyTheGreenList();
    void entryStepFailures_data();
    void entryStepFailures();
};

// The rows sit on the band edges: 19 and 20, 59 and 60, 69 and 70, 179 and 180. Moving an edge by
// one point changes the text or the picture of at least one row.
void AuswertRulesTest::greeting_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    const QString kinder = QStringLiteral("kinder.wmf");
    QTest::newRow("-5") << -5 << QStringLiteral("Anna ist heute nicht besonders gut drauf!") << kinder;
    // From 1 to 19 points, as from 180 upwards, the picture speaks alone: the text is empty and
    // the file differs from the usual one.
    QTest::newRow("1") << 1 << QString() << QStringLiteral("kindersc.wmf");
    QTest::newRow("19") << 19 << QString() << QStringLiteral("kindersc.wmf");
    QTest::newRow("20") << 20 << QStringLiteral("Anna hat 20 Punkte") << kinder;
    QTest::newRow("59") << 59 << QStringLiteral("Anna hat 59 Punkte") << kinder;
    // This band names the fixed 60, not the score, so 60 and 69 give the same sentence; 59 and 70
    // quote the exact points.
    QTest::newRow("60") << 60 << QStringLiteral("Anna hat über 60 Punkte, sehr gut!") << kinder;
    QTest::newRow("69") << 69 << QStringLiteral("Anna hat über 60 Punkte, sehr gut!") << kinder;
    QTest::newRow("70") << 70 << QStringLiteral("Anna hat 70 Punkte") << kinder;
    QTest::newRow("100") << 100 << QStringLiteral("Anna hat schon über 100 Punkte!") << kinder;
    QTest::newRow("110") << 110 << QStringLiteral("Super! Anna hat 110 Punkte") << kinder;
    QTest::newRow("179") << 179 << QStringLiteral("Super! Anna hat 179 Punkte") << kinder;
    QTest::newRow("180") << 180 << QString() << QStringLiteral("kindersu.wmf");
    QTest::newRow("32767") << 32767 << QString() << QStringLiteral("kindersu.wmf");
}

void AuswertRulesTest::greeting()
{
    QFETCH(int, punkte);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    const Greeting g = greetingFor(punkte, QStringLiteral("Anna"));
    QCOMPARE(g.text, text);
    QCOMPARE(g.picture, picture);
}

void AuswertRulesTest::leagueThreshold_data()
{
    QTest::addColumn<int>("greenRows");
    QTest::addColumn<int>("threshold");
    // Every six green-list rows raise the threshold by 30, from 60 up to 270: 5 / 6 = 0 gives 60,
    // 41 / 6 = 6 gives 60 + 180 = 240, and 42 / 6 = 7 gives 270. The row with 5000 shows that it
    // rises no further.
    for (const auto& [n, t] : std::initializer_list<std::pair<int, int>>{{0, 60}, {5, 60}, {6, 90}, {11, 90}, {12, 120}, {41, 240}, {42, 270}, {5000, 270}})
        QTest::addRow("%d rows", n) << n << t;
}

void AuswertRulesTest::leagueThreshold()
{
    QFETCH(int, greenRows);
    QFETCH(int, threshold);
    // The score of 0 is below every threshold, yet the threshold is still reported: punkteFuerPlus
    // depends on the rows, not on whether this game qualifies.
    QCOMPARE(decideEntry(facts(greenRows, 0, 100, 0)).punkteFuerPlus, threshold);
}

// Limit and exclusion are separate results, and a game is eligible only if neither applies.
// Exclusion travels as an int in the table and is cast back to int for the comparison.
void AuswertRulesTest::greenListDecision_data()
{
    QTest::addColumn<int>("greenRows");
    QTest::addColumn<int>("todayRows");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<int>("exclusion");
    QTest::addColumn<bool>("eligible");
    const int none = int(Exclusion::None);
    const QString nopp = QStringLiteral("nopp");
    QTest::newRow("qualifies") << 0 << 0 << nopp << 100 << 60 << false << none << true;
    // todayRows counts the games already on the list, without the one being decided. With 14
    // there, this is the 15th and enters; with 15 it would be the 16th.
    QTest::newRow("14 today: the 15th still enters") << 0 << 14 << nopp << 100 << 60 << false << none << true;
    QTest::newRow("15 today: the 16th is stopped") << 0 << 15 << nopp << 100 << 60 << true << none << false;
    // 40000 does not fit a signed 16-bit number, where it would turn negative and slip under the
    // limit.
    QTest::newRow("40000 today") << 0 << 40000 << nopp << 100 << 60 << true << none << false;
    // Six rows put the player in the second league, so 90 is needed; reaching it exactly is
    // enough, and 89 in the next row is not.
    QTest::newRow("score at the threshold") << 6 << 0 << nopp << 100 << 90 << false << none << true;
    QTest::newRow("one point less") << 6 << 0 << nopp << 100 << 89 << false << int(Exclusion::BelowThreshold) << false;
    QTest::newRow("negative score") << 0 << 0 << nopp << 100 << -5 << false << int(Exclusion::BelowThreshold) << false;
    QTest::newRow("range 90") << 0 << 0 << nopp << 90 << 60 << false << none << true;
    // 200 points are far above the threshold, so only the range can refuse this game. 90 is the
    // smallest range allowed, and the rows up to 400 show larger ones passing.
    QTest::newRow("range 89") << 0 << 0 << nopp << 89 << 200 << false << int(Exclusion::NumberRange) << false;
    QTest::newRow("decimals 101") << 0 << 0 << QStringLiteral("kravo") << 101 << 60 << false << none << true;
    QTest::newRow("Nuxel 130") << 0 << 0 << QStringLiteral("kelt") << 130 << 60 << false << none << true;
    QTest::newRow("large times table 400") << 0 << 0 << QStringLiteral("großesEinmaleins") << 400 << 60 << false << none << true;
    QTest::newRow("beginners' table") << 0 << 0 << QStringLiteral("anfänger") << 200 << 300 << false << int(Exclusion::BeginnersTable) << false;
    // List names are compared with case: the capital letter alone turns the exclusion off.
    QTest::newRow("Anfänger with a capital is another table") << 0 << 0 << QStringLiteral("Anfänger") << 200 << 300 << false << none << true;
    // Range 10 and score -3 would each exclude the game too, but a single reason is reported and
    // the table's comes first.
    QTest::newRow("beginners' table tested first") << 0 << 0 << QStringLiteral("anfänger") << 10 << -3 << false << int(Exclusion::BeginnersTable) << false;
    // A reached limit does not hide the exclusion: both are reported for the same game.
    QTest::newRow("limit and exclusion") << 0 << 20 << nopp << 20 << 60 << true << int(Exclusion::NumberRange) << false;
}

void AuswertRulesTest::greenListDecision()
{
    QFETCH(int, greenRows);
    QFETCH(int, todayRows);
    QFETCH(QString, liste);
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(bool, limit);
    QFETCH(int, exclusion);
    QFETCH(bool, eligible);
    const EntryDecision d = decideEntry(facts(greenRows, todayRows, zahlenraum, punkte, liste));
    QCOMPARE(d.dailyLimitReached, limit);
    QCOMPARE(int(d.exclusion), exclusion);
    QCOMPARE(d.eligible, eligible);
}

// Tibo99's rule, the same decision with other data: no number-range test, two excluded lists.
void AuswertRulesTest::tiboGreenListRule_data()
{
    // There is no column for the green-list total because the test always passes 0, which fixes
    // the threshold at 60. That is why 59 points fall short and 60 suffice.
    QTest::addColumn<int>("todayRows");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<int>("exclusion");
    const int none = int(Exclusion::None);
    const int excluded = int(Exclusion::BeginnersTable);
    const QString tibo = QStringLiteral("vstibo");
    QTest::newRow("range 10 qualifies") << 0 << tibo << 10 << 60 << false << none;
    QTest::newRow("one point less") << 0 << tibo << 100 << 59 << false << int(Exclusion::BelowThreshold);
    QTest::newRow("beginners' practice list") << 0 << QStringLiteral("vsanfänger") << 100 << 300 << false << excluded;
    QTest::newRow("Pimsel's list") << 0 << QStringLiteral("vspimsel") << 10 << 300 << false << excluded;
    QTest::newRow("Vspimsel is another list") << 0 << QStringLiteral("Vspimsel") << 10 << 300 << false << none;
    QTest::newRow("the fill-in beginners' list") << 0 << QStringLiteral("vstassolino") << 10 << 60 << false << none;
    // The excluded names belong to the rule that is passed in, so a list barred under the other
    // edition's rule counts as an ordinary one here.
    QTest::newRow("Morla99's beginners' list") << 0 << QStringLiteral("anfänger") << 10 << 60 << false << none;
    QTest::newRow("14 today") << 14 << tibo << 100 << 60 << false << none;
    QTest::newRow("15 today") << 15 << tibo << 100 << 60 << true << none;
    QTest::newRow("15 today and below") << 15 << tibo << 100 << 10 << true << int(Exclusion::BelowThreshold);
}

void AuswertRulesTest::tiboGreenListRule()
{
    QFETCH(int, todayRows);
    QFETCH(QString, liste);
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(bool, limit);
    QFETCH(int, exclusion);
    // The second argument replaces the rule used for the decision; without it this would repeat
    // the test above.
    const EntryDecision d = decideEntry(facts(0, todayRows, zahlenraum, punkte, liste), tiboEdition().greenListRule);
    QCOMPARE(d.dailyLimitReached, limit);
    QCOMPARE(int(d.exclusion), exclusion);
    // Eligibility is derived rather than listed: it must hold exactly when there is neither a
    // limit nor an exclusion.
    QCOMPARE(d.eligible, !limit && exclusion == int(Exclusion::None));
}

// Empty optionals mean that the counts could not be read, which is not the same as zero rows. 200
// points in range 100 would clear even the kept threshold of 150, so the refusal can only come
// from the missing counts, and it must not be reported as a reached limit.
void AuswertRulesTest::uncountedGreenListKeepsThresholdAndRefuses()
{
    EntryFacts f = facts(0, 0, 100, 200);
    f.greenListRows.reset();
    f.todayGreenListRows.reset();
    f.previousThreshold = 150;
    const EntryDecision d = decideEntry(f);
    QCOMPARE(d.punkteFuerPlus, 150);
    QVERIFY(!d.dailyLimitReached);
    QCOMPARE(d.exclusion, Exclusion::CountsUnknown);
    QVERIFY(!d.eligible);
    QCOMPARE(dailyLimitText(QStringLiteral("Anna"), 15),
             QStringLiteral("Anna, ich glaube für heute hast du genug gerechnet! (schon 15 mal!)"));
}

// The same row count yields different wording per view: one row is written out in the opening text
// but is a bare "1" in the list of the player's own rows.
void AuswertRulesTest::countTexts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("opening");   // the view-mode opening of the evaluation screen
    QTest::addColumn<QString>("allMine");   // "Alle Eintragungen von mir": count label
    QTest::addColumn<QString>("sentence");  // and its sentence
    QTest::newRow("none") << 0 << QStringLiteral("Noch keine Eintragung!") << QStringLiteral("Diesen Namen kann ich nicht finden!")
                          << QStringLiteral("Du hast dich hier noch nie eingetragen!");
    QTest::newRow("one") << 1 << QStringLiteral("Ich habe eine Eintragung gefunden") << QStringLiteral("1")
                         << QStringLiteral("Du hast schon 1 mal gespielt!");
    QTest::newRow("two") << 2 << QStringLiteral("2 Eintragungen") << QStringLiteral("2") << QStringLiteral("Du hast schon 2 mal gespielt!");
    QTest::newRow("beyond 16 bits") << 40000 << QStringLiteral("40000 Eintragungen") << QStringLiteral("40000")
                                    << QStringLiteral("Du hast schon 40000 mal gespielt!");
}

void AuswertRulesTest::countTexts()
{
    QFETCH(int, rows);
    QFETCH(QString, opening);
    QFETCH(QString, allMine);
    QFETCH(QString, sentence);
    const bool empty = rows == 0;
    const TextValues values{rows, QStringLiteral("Anna"), {}, {}};
    // The dereference relies on the view having a count text for each case tested here, the empty
    // one included.
    QCOMPARE(fillText(*AuswertViews::playerRowsOnOpening().countLabelFor(empty, rows), values), opening);
    const ListViewSpec mine = AuswertViews::allMyRows();
    QCOMPARE(fillText(*mine.countLabelFor(empty, rows), values), allMine);
    QCOMPARE(fillText(*mine.sentenceFor(empty), values), sentence);
}

// The values themselves look like placeholders. Replacing one after the other would turn the first
// name into "{n}" and then into "3", ending in "3 3, 5a: 3!". A single pass leaves inserted text
// alone, so a typed name cannot pull in other values.
void AuswertRulesTest::placeholdersAreFilledOnce()
{
    const TextValues v{3, QStringLiteral("{Familienname}"), QStringLiteral("{n}"), QStringLiteral("5a")};
    QCOMPARE(fillText(QStringLiteral("{Vorname} {Familienname}, {Klasse}: {n}!"), v), QStringLiteral("{Familienname} {n}, 5a: 3!"));
}

// The context always offers every text; the flags in ListRows decide which of them reach the
// filter. An empty filter field therefore means "not asked for", even though the context has a
// value.
void AuswertRulesTest::queryTakesTheScreensTexts()
{
    ListContext c{QStringLiteral("nopp"), QStringLiteral("sieger"), QStringLiteral("An"), QStringLiteral("Be"), QStringLiteral("5"), kDayKey};
    ListRows rows;
    rows.player = true;
    rows.today = true;
    rows.punkteAbove = 29;
    rows.order = ListOrder::Datum;
    ResultQuery q = buildQuery(rows, c);
    QCOMPARE(q.table, QStringLiteral("nopp"));
    QCOMPARE(q.filter.vorname, QStringLiteral("An"));
    QCOMPARE(q.filter.name, QStringLiteral("Be"));
    QVERIFY(q.filter.klasse.isEmpty());  // the class takes part only when asked
    QCOMPARE(q.filter.dayKey, kDayKey);
    QCOMPARE(q.filter.punkteAbove, std::optional<int>(29));
    // Resets all flags, so player and today from the first query do not leak into the second,
    // which must filter by class alone.
    rows = {};
    rows.table = ListTable::GreenList;
    rows.ofClass = true;
    q = buildQuery(rows, c);
    QCOMPARE(q.table, QStringLiteral("sieger"));
    QVERIFY(q.filter.vorname.isEmpty() && q.filter.dayKey.isEmpty());
    QCOMPARE(q.filter.klasse, QStringLiteral("5"));
}

void AuswertRulesTest::entryStepStoresAndStopsTheSixteenthGreenGame()
{
    TestWorld world(kToday);
    // One hour earlier is 08:58 on the same day, so these 14 rows count for both the daily limit
    // and the league.
    storeGreenRows(14, kToday.addSecs(-3600));
    storeGreenRows(10, kToday.addDays(-1));  // other days count for the league only

    EntryOutcome out = runEntryStep(resultDatabase(), annaGame(200));
    QVERIFY(out.stored());
    // 14 + 10 = 24 rows, 24 / 6 = 4 steps, 60 + 4 * 30 = 180; the 200 points clear it.
    QCOMPARE(out.decision.punkteFuerPlus, 180);  // 24 green-list rows: the fifth league
    QCOMPARE(out.todayGreenListRows, std::optional<int>(14));
    QVERIFY(out.goesToGreenList());  // the 15th green-list game of the day
    QVERIFY(out.note().startsWith(QStringLiteral("Deine Daten wurden eingetragen! Wenn du ein Plus")));

    // The entry step adds nothing to the green list itself: the 15 counted below are the 14 rows
    // from before plus this one.
    storeGreenRows(1, kToday);  // what the green-list screen adds for that game
    out = runEntryStep(resultDatabase(), annaGame(200));
    QVERIFY(out.stored());
    QVERIFY(out.decision.dailyLimitReached);
    QVERIFY(!out.goesToGreenList());
    QCOMPARE(out.todayGreenListRows, std::optional<int>(15));
    // Both games are in the practice table: the daily limit closes the way to the green list, not
    // the storing of the result.
    QCOMPARE(resultDatabase().countPlayerRows(QStringLiteral("nopp"), QStringLiteral("Anna"), QStringLiteral("Berg")).value, 2);
    QCOMPARE(scalar(ResultDatabase::filePath(), QStringLiteral("SELECT Datum FROM nopp ORDER BY ID DESC")).toString(),
             QStringLiteral("17.12.26 09:58:00"));
}

// Twenty games today, each with 200 points, would exceed the limit of 15 and raise the league if
// the practice table were counted. The threshold stays at 60, so a game with exactly 60 still goes
// to the green list.
void AuswertRulesTest::entryStepCountsOnlyTheGreenList()
{
    TestWorld world(kToday);
    for (int i = 0; i < 20; ++i)
        QVERIFY(resultDatabase().append(QStringLiteral("nopp"),
                                        resultEntry(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"), 200, kToday)));
    const EntryOutcome out = runEntryStep(resultDatabase(), annaGame(60));
    QCOMPARE(out.decision.punkteFuerPlus, 60);
    QVERIFY(!out.decision.dailyLimitReached);
    QVERIFY(out.goesToGreenList());

    // 300 points and range 200 pass the other tests, so the list name alone keeps this game off
    // the green list. It is stored all the same, with the shorter note that does not mention a
    // plus.
    const EntryOutcome beginner = runEntryStep(resultDatabase(), annaGame(300, QStringLiteral("anfänger"), 200));
    QVERIFY(beginner.stored());
    QVERIFY(!beginner.goesToGreenList());
    QCOMPARE(beginner.note(), QStringLiteral("Deine Daten wurden eingetragen, du kannst jetzt deine persönlichen Leistungen anschauen!"));
    // Empty names do not restrict the count: Anna's row is found without naming her.
    QCOMPARE(resultDatabase().countPlayerRows(QStringLiteral("anfänger"), {}, {}).value, 1);
}

// Each row names one way to break the storing; the test applies it after the world is set up and
// before the step runs.
void AuswertRulesTest::entryStepFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("missing folder") << QStringLiteral("missing");
    QTest::newRow("not an SQLite file") << QStringLiteral("foreign");
    QTest::newRow("table not in the catalogue") << QStringLiteral("table");
    QTest::newRow("pfad.txt that cannot be read") << QStringLiteral("pfad");
}

void AuswertRulesTest::entryStepFailures()
{
    QFETCH(QString, setup);
    TestWorld world(kToday);
    EntryInput in = annaGame(200);
    const QByteArray foreign("Kein SQLite, sondern eine Tabelle aus einem anderen Programm\r\n");
    // Points the database folder at one that does not exist. The check at the end makes sure that
    // the failed attempt did not create it.
    if (setup == QLatin1String("missing")) state().Datenbankpfad = world.workDir() + QStringLiteral("/weg/");
    if (setup == QLatin1String("foreign")) world.writeWorkFile(QStringLiteral("alle.mdb"), foreign);
    // Only the practice table is unknown; the green list keeps its valid name, so the failure
    // comes from the table the result is meant for.
    if (setup == QLatin1String("table")) in.liste = QStringLiteral("gibtsnicht");
    if (setup == QLatin1String("pfad")) {
        // A folder takes the place of pfad.txt, so reading it as a file fails. The read has to
        // come before the entry step, which is then expected to refuse both counting and storing.
        NotPlainFiles::plant(QStringLiteral("folder"), world.workFile(QStringLiteral("pfad.txt")));
        QVERIFY(!StartupFiles::readDatabaseFolderAndCode().database);
    }

    const EntryOutcome out = runEntryStep(resultDatabase(), in);
    QVERIFY(!out.stored());
    QVERIFY(!out.goesToGreenList());
    // The note for the player is the same for all four causes; the detail belongs in
    // failureMessage(), which QVERIFY2 prints if its opening differs.
    QCOMPARE(out.note(), QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!"));
    QVERIFY2(out.failureMessage().startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert:")), qPrintable(out.failureMessage()));
    // A file in a foreign format must keep its bytes: the failed step may neither overwrite it nor
    // set up a new database in its place.
    if (setup == QLatin1String("foreign")) QCOMPARE(world.readWorkFile(QStringLiteral("alle.mdb")), foreign);
    if (setup == QLatin1String("missing")) QVERIFY(!QDir(world.workDir() + QStringLiteral("/weg")).exists());
    // The green-list counts before the append are reads, and say so.
    if (setup == QLatin1String("pfad"))
        QVERIFY2(out.countStatus.message.startsWith(QStringLiteral("Die Ergebnisse können nicht gelesen werden:")), qPrintable(out.countStatus.message));
}

// Supplies main(). The .moc file has to be included after it because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(AuswertRulesTest)
#include "test_auswert_rules.moc"
