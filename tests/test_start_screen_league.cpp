// The start screen's league count at each hand-over, on a real green list in a temporary folder:
// thresholds, the prefix match of the typed names, and a database that cannot be read.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "start_screen/screens/begruessung.h"
#include "tests/start_screen_fixture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QLineEdit>
#include <QtTest>

namespace {
// A screen with nothing of its own: playOnce needs something to hand over to and come back from,
// and no real game has to run for that.
class Spiel : public Screen {
public:
    Spiel() : Screen(QStringLiteral("TestSpiel")) {}
};
// The variable exists for its initialiser, which registers the screen before any test runs. The
// cast gives the lambda the return type Screen*, not Spiel*.
const bool testScreenStandsIn = ScreenRegistry::standIn(QStringLiteral("TestSpiel"), [] { return static_cast<Screen*>(new Spiel); });

// A game takes over and ends: the start screen is shown again.
void playOnce(Begrüßung* s)
{
    // The order is that of a real hand-over: the game is shown first, then the start screen hides,
    // then the game closes and the start screen comes back. The tests read the league after this
    // round trip.
    ScreenRegistry::show(QStringLiteral("TestSpiel"));
    s->hideScreen();
    ScreenRegistry::find(QStringLiteral("TestSpiel"))->closeScreen();
    ScreenRegistry::show(QStringLiteral("Begrüßung"));
}
}

class StartScreenLeagueTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row. Every row has its own temporary folder, so a
    // connection left open would carry over into the next row.
    void cleanup() { resultDatabase().close(); }
    void thresholds_data();
    void thresholds();
    void typedNamesArePrefixes_data();
    void typedNamesArePrefixes();
    void unreadableDatabaseKeepsTheLeague_data();
    void unreadableDatabaseKeepsTheLeague();
};

void StartScreenLeagueTest::thresholds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("punkteFuerPlus");
    // The rows sit on both sides of the steps: 60 points at the start, 30 more for each full six
    // entries, and no more after seven steps. So 41 entries give 60 + 6 * 30 = 240, while 42 and
    // 100 both give 60 + 7 * 30 = 270.
    QTest::newRow("none") << 0 << 60;
    QTest::newRow("5") << 5 << 60;
    QTest::newRow("6") << 6 << 90;
    QTest::newRow("41") << 41 << 240;
    QTest::newRow("42") << 42 << 270;
    QTest::newRow("100") << 100 << 270;
}

void StartScreenLeagueTest::thresholds()
{
    QFETCH(int, rows);
    QFETCH(int, punkteFuerPlus);
    TestWorld world;
    addGreenRows(QStringLiteral("Anna"), QStringLiteral("Muster"), rows);
    // If these rows were counted too, the "none" row would find 12 entries and 120 points instead
    // of 0 and 60.
    addGreenRows(QStringLiteral("Berta"), QStringLiteral("Muster"), 12);  // someone else
    Begrüßung* s = openStartScreen(world, QStringLiteral("Anna"), QStringLiteral("Muster"), {});
    QVERIFY(s);
    // Opening the screen alone does not count: even with 100 rows stored the value is still 60
    // until the first hand-over.
    QCOMPARE(state().PunkteFuerPlus, qint16(60));
    playOnce(s);
    QCOMPARE(state().AnzahlEintragungen, rows);
    QCOMPARE(state().PunkteFuerPlus, qint16(punkteFuerPlus));
}

void StartScreenLeagueTest::typedNamesArePrefixes_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<int>("rows");
    // The list: 6 x Anna Muster, 6 x Andreas Müller, 3 x O'Brien "%", 1 x Ümit Öz.
    QTest::newRow("whole names") << QStringLiteral("Anna") << QStringLiteral("Muster") << 6;
    // Both boxes must match: "An" fits Anna and Andreas, "M" fits Muster and Müller, so 6 + 6 =
    // 12.
    QTest::newRow("beginnings") << QStringLiteral("An") << QStringLiteral("M") << 12;
    QTest::newRow("case-free") << QStringLiteral("aNNA") << QStringLiteral("muster") << 6;
    QTest::newRow("umlauts case-free") << QStringLiteral("ümit") << QStringLiteral("ÖZ") << 1;
    QTest::newRow("both boxes empty: the whole list") << QString() << QString() << 16;
    QTest::newRow("quote taken literally") << QStringLiteral("O'B") << QString() << 3;
    // Read as an SQL wildcard, "%" would match all 16 rows; only the three whose family name is
    // that character may count.
    QTest::newRow("wildcard taken literally") << QString() << QStringLiteral("%") << 3;
    // As a wildcard for one character, "_nna" would find the six Anna rows.
    QTest::newRow("underscore matches nobody") << QStringLiteral("_nna") << QString() << 0;
    // The match runs one way: the stored name must begin with the typed text, not the other way
    // round.
    QTest::newRow("more than the stored name") << QStringLiteral("Annabell") << QString() << 0;
    QTest::newRow("hundreds of characters") << QString(400, u'A') << QString(300, u'ß') << 0;
}

void StartScreenLeagueTest::typedNamesArePrefixes()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(int, rows);
    TestWorld world;
    addGreenRows(QStringLiteral("Anna"), QStringLiteral("Muster"), 6);
    addGreenRows(QStringLiteral("Andreas"), QStringLiteral("Müller"), 6);
    addGreenRows(QStringLiteral("O'Brien"), QStringLiteral("%"), 3);
    addGreenRows(QStringLiteral("Ümit"), QStringLiteral("Öz"), 1);
    Begrüßung* s = openStartScreen(world, vorname, familienname, {});
    QVERIFY(s);
    playOnce(s);
    QCOMPARE(state().AnzahlEintragungen, rows);
    // Three steps are enough here, because the largest count is 16 and the next step would come at
    // 18.
    QCOMPARE(state().PunkteFuerPlus, qint16(rows >= 6 ? (rows >= 12 ? 120 : 90) : 60));
}

void StartScreenLeagueTest::unreadableDatabaseKeepsTheLeague_data()
{
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing folder") << QStringLiteral("folder");
    QTest::newRow("not a database") << QStringLiteral("garbage");
}

void StartScreenLeagueTest::unreadableDatabaseKeepsTheLeague()
{
    QFETCH(QString, problem);
    TestWorld world;
    // 13 entries lead to 120 points, which differs from the starting value of 60, so a league that
    // fell back would be noticed.
    addGreenRows(QStringLiteral("Anna"), QStringLiteral("Muster"), 13);
    Begrüßung* s = openStartScreen(world, QStringLiteral("Anna"), QStringLiteral("Muster"), {});
    QVERIFY(s);
    playOnce(s);
    QCOMPARE(state().PunkteFuerPlus, qint16(120));

    // The shared folder goes away, or another program leaves something else under the name.
    const QString other = world.workDir() + QStringLiteral("/netz/");
    // In the "missing folder" row nothing is created, so the path set below leads nowhere.
    if (problem == QStringLiteral("garbage")) {
        QDir().mkpath(other);
        // The file object ends with this block, which flushes and closes it before the next
        // hand-over looks at the folder.
        QFile garbage(other + QStringLiteral("alle.mdb"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
    }
    state().Datenbankpfad = other;
    playOnce(s);
    QCOMPARE(state().AnzahlEintragungen, 13);
    QCOMPARE(state().PunkteFuerPlus, qint16(120));
    QVERIFY(world.boxes().isEmpty());
    // The same object must still be registered: the failed read may not cost the player the start
    // screen.
    QCOMPARE(ScreenRegistry::find(QStringLiteral("Begrüßung")), s);
    QVERIFY(s->isVisible());
    if (problem == QStringLiteral("garbage")) {
        QFile garbage(other + QStringLiteral("alle.mdb"));
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QCOMPARE(garbage.readAll(), QByteArray(4096, 'x'));  // never written
    }
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in
// this .cpp file and not in a header.
QTEST_MAIN(StartScreenLeagueTest)
#include "test_start_screen_league.moc"
