// The screen registry and the editions' screen tables: one kind of screen under several names,
// a name or a kind registered twice refused and said, a missing screen said, every row of both
// editions' tables built under its name, and the hand-backs going to the edition's start screen.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/screens/screen_tables.h"
#include "tests/support/test_support.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <any>

// Small probe screens are bound to kind names before any test runs; the tests then hand tables of
// rows to the static ScreenRegistry with useTable and ask show, has and find what came of them. A
// row carries a name, a kind and, for some kinds, parts held in a std::any, which is declared as a
// metatype here so that it can also be a test data column. Expected messages are announced before
// the call that logs them. The later tests use the real editions' tables and screens, with a
// counting start screen standing in where a way back is followed.
Q_DECLARE_METATYPE(std::any)

namespace {
// A kind that takes its row, as the quiz screens do: one class, many names.
class Probe : public Screen {
public:
    explicit Probe(const ScreenRow& row) : Screen(row.name) {}
};
// Differs from Probe in nothing but its type, so a dynamic_cast to Probe tells which of two
// competing rows or makers won.
class OtherProbe : public Screen {
public:
    explicit OtherProbe(const ScreenRow& row) : Screen(row.name) {}
};
// A kind with a fixed name of its own, as Auswert or frmEnde.
class FixedProbe : public Screen {
public:
    // Takes no row, so a row under another name cannot rename it;
    // fixedNameKindUnderAnotherNameIsSaid relies on that mismatch.
    FixedProbe() : Screen(QStringLiteral("FixedProbe")) {}
};
// A kind built from the parts its rows carry, as the quiz screens, the choosers and the results screens.
struct ProbeParts {
    QString caption;
};
class PartsProbe : public Screen {
public:
    // The caption goes into the window title, where a test can read back which row's parts reached
    // the screen.
    PartsProbe(const QString& name, const ProbeParts& parts) : Screen(name) { setWindowTitle(parts.caption); }
};
// These stand at namespace scope, so the kinds are known before the first test. The string is what
// a row gives as its kind, and the third argument of the last line is the type its std::any has to
// hold.
REGISTER_SCREEN(Probe, "Probe")
REGISTER_SCREEN(OtherProbe, "OtherProbe")
REGISTER_SCREEN(FixedProbe, "FixedProbe")
REGISTER_SCREEN_WITH_PARTS(PartsProbe, "PartsProbe", ProbeParts)

// The start screen of a made-up edition: it counts its showings.
int& startShowings()
{
    // Returned by reference so that a test can set it back to 0. It lives as long as the program,
    // so counts would otherwise run on from one data row to the next.
    static int n = 0;
    return n;
}
class ProbeStart : public Screen {
public:
    ProbeStart() : Screen(QStringLiteral("ProbeStart")) {}
    void formLoad() override { ++startShowings(); }
};
// The variable exists only so that standIn runs before main; nothing reads it. The cast gives the
// lambda the return type Screen* instead of ProbeStart*.
const bool probeStartStandsIn = ScreenRegistry::standIn(QStringLiteral("ProbeStart"), [] { return static_cast<Screen*>(new ProbeStart); });

// Keeps the table's order and drops each name without an open screen, so a result equal to all the
// table's names means that every one of them is open at the same moment.
QStringList openNames(const ScreenTable& table)
{
    QStringList names;
    for (const ScreenRow& row : table)
        if (ScreenRegistry::find(row.name)) names << row.name;
    return names;
}
}

class ScreenRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void oneKindServesSeveralNames();
    void nameListedTwiceIsRefusedAndSaid();
    void kindRegisteredTwiceIsRefusedAndSaid();
    void rowOfAnUnknownKindIsRefusedAndSaid();
    void eachRowHandsItsPartsToItsScreen();
    void rowWithoutItsKindsPartsIsRefusedAndSaid_data();
    void rowWithoutItsKindsPartsIsRefusedAndSaid();
    void missingScreenShowsNothingAndIsSaid();
    void fixedNameKindUnderAnotherNameIsSaid();
    void standInWinsOverTheRow();
    void everyRowOfBothEditionsBuildsItsScreen_data();
    void everyRowOfBothEditionsBuildsItsScreen();
    void waysBackShowTheEditionsStartScreen_data();
    void waysBackShowTheEditionsStartScreen();
};

void ScreenRegistryTest::oneKindServesSeveralNames()
{
    TestWorld world;
    // Rows with only a name and a kind leave their parts empty, which is right for a kind
    // registered without parts.
    QVERIFY(ScreenRegistry::useTable({{"ProbeA", "Probe"}, {"ProbeB", "Probe"}}));
    Screen* a = ScreenRegistry::show(QStringLiteral("ProbeA"));
    Screen* b = ScreenRegistry::show(QStringLiteral("ProbeB"));
    QVERIFY(dynamic_cast<Probe*>(a) && dynamic_cast<Probe*>(b));
    QVERIFY(a != b);
    QCOMPARE(a->registryName(), QStringLiteral("ProbeA"));
    QCOMPARE(b->objectName(), QStringLiteral("ProbeB"));
    QCOMPARE(ScreenRegistry::show(QStringLiteral("ProbeA")), a);  // one instance per name
}

void ScreenRegistryTest::nameListedTwiceIsRefusedAndSaid()
{
    TestWorld world;
    // Has to come before the call: QtTest swallows one matching message and fails the test if it
    // never arrives.
    QTest::ignoreMessage(QtCriticalMsg, "Screen \"Probe1\" listed twice: the second row is refused");
    // The false result speaks for the table as a whole, yet its good rows are in use. Of the two
    // Probe1 rows the first one stays, so the screen is a Probe and no OtherProbe.
    QVERIFY(!ScreenRegistry::useTable({{"Probe1", "Probe"}, {"Probe2", "Probe"}, {"Probe1", "OtherProbe"}}));
    QVERIFY(dynamic_cast<Probe*>(ScreenRegistry::show(QStringLiteral("Probe1"))));
    QVERIFY(ScreenRegistry::show(QStringLiteral("Probe2")));
}

void ScreenRegistryTest::kindRegisteredTwiceIsRefusedAndSaid()
{
    TestWorld world;
    QTest::ignoreMessage(QtCriticalMsg, "Screen kind \"Probe\" registered twice: the second is refused");
    QVERIFY(!ScreenRegistry::addKind(QStringLiteral("Probe"), ScreenRegistry::maker<OtherProbe>()));
    // The refused maker must not have replaced the first one: a row of kind "Probe" still has to
    // give a Probe.
    QVERIFY(ScreenRegistry::useTable({{"Probe1", "Probe"}}));
    QVERIFY(dynamic_cast<Probe*>(ScreenRegistry::show(QStringLiteral("Probe1"))));
}

void ScreenRegistryTest::rowOfAnUnknownKindIsRefusedAndSaid()
{
    TestWorld world;
    QTest::ignoreMessage(QtCriticalMsg, "Screen \"Probe1\": no kind \"Probbe\" is registered");
    // "Probbe" is misspelt on purpose; the row beside it has to survive the refusal.
    QVERIFY(!ScreenRegistry::useTable({{"Probe1", "Probbe"}, {"Probe2", "Probe"}}));
    QVERIFY(!ScreenRegistry::has(QStringLiteral("Probe1")));
    QVERIFY(ScreenRegistry::has(QStringLiteral("Probe2")));
}

void ScreenRegistryTest::eachRowHandsItsPartsToItsScreen()
{
    TestWorld world;
    QVERIFY(ScreenRegistry::useTable({{"ProbeA", "PartsProbe", ProbeParts{"eins"}}, {"ProbeB", "PartsProbe", ProbeParts{"zwei"}}}));
    QCOMPARE(ScreenRegistry::show(QStringLiteral("ProbeA"))->windowTitle(), QStringLiteral("eins"));
    QCOMPARE(ScreenRegistry::show(QStringLiteral("ProbeB"))->windowTitle(), QStringLiteral("zwei"));
}

// Parts of another type than the kind registered, none where it takes some, or some where it
// takes none: the row is refused when the table is used, and the other rows stay.
void ScreenRegistryTest::rowWithoutItsKindsPartsIsRefusedAndSaid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<std::any>("parts");
    QTest::newRow("no parts") << "PartsProbe" << std::any();
    // A std::any is matched by its exact type, so a bare QString does not pass for ProbeParts,
    // although that struct holds nothing but one QString.
    QTest::newRow("parts of another type") << "PartsProbe" << std::any(QStringLiteral("eins"));
    QTest::newRow("parts for a kind without") << "Probe" << std::any(ProbeParts{"eins"});
}

void ScreenRegistryTest::rowWithoutItsKindsPartsIsRefusedAndSaid()
{
    QFETCH(QString, kind);
    QFETCH(std::any, parts);
    TestWorld world;
    // The text follows the data row: the first two expect kind "PartsProbe" in it, the third
    // expects "Probe".
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("Screen \"Probe1\": its row does not carry the parts of kind \"%1\"").arg(kind)));
    QVERIFY(!ScreenRegistry::useTable({{"Probe1", kind, parts}, {"Probe2", "PartsProbe", ProbeParts{"zwei"}}}));
    QVERIFY(!ScreenRegistry::has(QStringLiteral("Probe1")));
    QCOMPARE(ScreenRegistry::show(QStringLiteral("Probe2"))->windowTitle(), QStringLiteral("zwei"));
}

void ScreenRegistryTest::missingScreenShowsNothingAndIsSaid()
{
    TestWorld world;
    QVERIFY(!ScreenRegistry::has(QStringLiteral("frmNochNichtGebaut")));
    // The type of the message has to match too: asking for a missing screen is a warning, while a
    // refused row is critical.
    QTest::ignoreMessage(QtWarningMsg, "No screen \"frmNochNichtGebaut\" in this edition's screen table");
    QVERIFY(!ScreenRegistry::show(QStringLiteral("frmNochNichtGebaut")));
}

void ScreenRegistryTest::fixedNameKindUnderAnotherNameIsSaid()
{
    TestWorld world;
    // The table is accepted with both rows, since the wrong name only comes to light when the
    // second screen is made.
    QVERIFY(ScreenRegistry::useTable({{"FixedProbe", "FixedProbe"}, {"Elsewhere", "FixedProbe"}}));
    QVERIFY(ScreenRegistry::show(QStringLiteral("FixedProbe")));
    QTest::ignoreMessage(QtCriticalMsg, "Screen \"Elsewhere\" is made as \"FixedProbe\": its kind has a fixed name");
    QVERIFY(!ScreenRegistry::show(QStringLiteral("Elsewhere")));
    // The failed show must leave the FixedProbe screen that was already open in its place.
    QCOMPARE(ScreenRegistry::find(QStringLiteral("FixedProbe"))->registryName(), QStringLiteral("FixedProbe"));
}

void ScreenRegistryTest::standInWinsOverTheRow()
{
    TestWorld world;
    QVERIFY(ScreenRegistry::useTable({{"ProbeStart", "Probe"}}));
    QVERIFY(dynamic_cast<ProbeStart*>(ScreenRegistry::show(QStringLiteral("ProbeStart"))));
}

void ScreenRegistryTest::everyRowOfBothEditionsBuildsItsScreen_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::newRow("Morla99") << false;
    QTest::newRow("Tibo99") << true;
}

void ScreenRegistryTest::everyRowOfBothEditionsBuildsItsScreen()
{
    QFETCH(bool, tibo);
    TestWorld world;
    setEdition(tibo ? tiboEdition() : morlaEdition());
    const ScreenTable& table = tibo ? tiboScreens() : morlaScreens();
    // Set before useTable, so that a warning about the table fails the test just as one from
    // showing a screen does.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Ss]creen")));  // the registry says nothing
    QVERIFY(ScreenRegistry::useTable(table));
    QStringList names;
    for (const ScreenRow& row : table) {
        names << row.name;
        Screen* s = ScreenRegistry::show(row.name);
        QVERIFY2(s, qPrintable(row.name));
        QCOMPARE(s->registryName(), row.name);
    }
    // The screens are left open while the next ones are built, so this also fails if showing one
    // row closed the screen of an earlier one.
    QCOMPARE(openNames(table), names);
    // Each edition's start screen is a row of its own table.
    QVERIFY(ScreenRegistry::has(edition().startScreen));
}

void ScreenRegistryTest::waysBackShowTheEditionsStartScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::newRow("frmEnde: try again") << QStringLiteral("frmEnde") << QStringLiteral("BtnZurückzumHauptmenü");
    QTest::newRow("frmRechnen: back before Start") << QStringLiteral("frmRechnen") << QStringLiteral("BtnEnde");
    QTest::newRow("Auswert: back") << QStringLiteral("Auswert") << QStringLiteral("BtnEnde");
    QTest::newRow("frmAlle: back") << QStringLiteral("frmAlle") << QStringLiteral("BtnEnde");
}

void ScreenRegistryTest::waysBackShowTheEditionsStartScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    TestWorld world;
    Edition e = morlaEdition();
    e.startScreen = QStringLiteral("ProbeStart");
    setEdition(e);
    // The count outlives each data row; without this the second row would end with 2 instead of 1.
    startShowings() = 0;
    Screen* s = ScreenRegistry::show(screen);
    QVERIFY(s);
    world.advance(100);
    // Three of the four data rows name "BtnEnde", so the button is looked up below the screen just
    // shown.
    auto* b = s->findChild<QPushButton*>(button);
    QVERIFY(b && b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    world.advance(100);
    // Exactly one: a hand-back that loaded the start screen twice would fail as well.
    QCOMPARE(startShowings(), 1);
    QVERIFY(ScreenRegistry::find(QStringLiteral("ProbeStart")));
    QVERIFY(!ScreenRegistry::find(screen));
    QVERIFY(!ScreenRegistry::find(QStringLiteral("Begrüßung")));
}

// Widgets need a QApplication, which this main creates. The include below it is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ScreenRegistryTest)
#include "test_screen_registry.moc"
