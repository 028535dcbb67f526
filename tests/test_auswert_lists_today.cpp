// The evaluation screen's day winners on a real SQLite file: the exact, case-sensitive winner
// test, the orange highlight and its end five seconds after the last winner list (manual time),
// and the green highlight of today's best average.
#include "common/rules/timer.h"
#include "common/screens/ui.h"
#include "tests/auswert_lists_fixture.h"
#include "tests/support/test_support.h"

#include <QFrame>

using namespace ListsFixture;

namespace {
const QColor kOrange(255, 128, 0);
const QColor kGreen(0, 255, 0);
const QColor kModeColour = Ui::colour(QStringLiteral("&H80FFFF"));
}

class AuswertListsTodayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void winnerTestIsExact_data();
    void winnerTestIsExact();
    void highlightEndsFiveSecondsAfterTheLastWinnerList();
    void listsWithinTheFiveSecondsLoseTheirTexts();
    void equalBestPointsTheFirstRowDecides();
    void todaysBestAverage_data();
    void todaysBestAverage();
};

void AuswertListsTodayTest::initTestCase()
{
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return new Screen(QStringLiteral("Begrüßung")); });
}

void AuswertListsTodayTest::winnerTestIsExact_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("won");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("nummer");
    // Today's best row is Anna Berg's 269; in class 5a too.
    for (const char* control : {"BtnTagessieger", "MnuTagessieger"}) {
        const QString c = QString::fromUtf8(control);
        QTest::newRow(qPrintable(c + QStringLiteral(": the winner"))) << "Anna|Berg|5a" << c << true << "Anna Berg" << "Tagessieger:";
        QTest::newRow(qPrintable(c + QStringLiteral(": other case"))) << "anna|Berg|5a" << c << false << "" << "";
        QTest::newRow(qPrintable(c + QStringLiteral(": a beginning only"))) << "Ann|Berg|5a" << c << false << "" << "";
        QTest::newRow(qPrintable(c + QStringLiteral(": family name differs"))) << "Anna|Bergmann|5a" << c << false << "" << "";
    }
    for (const char* control : {"BtnAlleKlasseHeute", "MnuKlassentagessieger"}) {
        const QString c = QString::fromUtf8(control);
        QTest::newRow(qPrintable(c + QStringLiteral(": the winner")))
            << "Anna|Berg|5a" << c << true << "Du bist Klassentagessieger!!" << "";
        QTest::newRow(qPrintable(c + QStringLiteral(": other case"))) << "Anna|berg|5a" << c << false << "" << "";
        // Class 6: Ben O'Brien (6c) leads; Anna is not in it.
        QTest::newRow(qPrintable(c + QStringLiteral(": the class's winner has a quote")))
            << "Ben|O'Brien|6" << c << true << "Du bist Klassentagessieger!!" << "";
        QTest::newRow(qPrintable(c + QStringLiteral(": another class"))) << "Anna|Berg|6" << c << false << "" << "";
        QTest::newRow(qPrintable(c + QStringLiteral(": no row of the class"))) << "Anna|Berg|9" << c << false << "Niemand!" << "";
    }
}

void AuswertListsTodayTest::winnerTestIsExact()
{
    QFETCH(QString, player);
    QFETCH(QString, control);
    QFETCH(bool, won);
    QFETCH(QString, count);
    QFETCH(QString, nummer);
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(player);
    QVERIFY(trigger(a, control));
    QCOMPARE(background(a->client), won ? kOrange : kModeColour);
    QCOMPARE(background(a->FraAuswertung), won ? kOrange : kModeColour);
    // Without a win the count label keeps the number of rows.
    if (count.isEmpty()) count = QString::number(a->view->rowCount);
    QCOMPARE(a->view->lblHeute->text(), count);
    QCOMPARE(a->view->LblNummer->text(), nummer);
}

void AuswertListsTodayTest::highlightEndsFiveSecondsAfterTheLastWinnerList()
{
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(QStringLiteral("Anna|Berg|5a"));
    QVERIFY(trigger(a, QStringLiteral("BtnTagessieger")));
    QCOMPARE(background(a->client), kOrange);
    world.advance(3000);
    QVERIFY(trigger(a, QStringLiteral("MnuTagessieger")));  // five seconds from here
    world.advance(4999);
    QCOMPARE(background(a->client), kOrange);
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Anna Berg"));
    world.advance(1);
    QCOMPARE(background(a->client), kModeColour);
    QCOMPARE(background(a->FraAuswertung), kModeColour);
    QCOMPARE(a->view->lblHeute->text(), QString());
    QCOMPARE(a->view->LblNummer->text(), QString());
    QVERIFY(!a->timer(QStringLiteral("TmrTagessieger"))->isEnabled());

    // A win that follows a win of the other kind starts from the mode colour.
    QVERIFY(trigger(a, QStringLiteral("BtnAlleKlasseHeute")));
    QCOMPARE(a->view->LblNummer->text(), QString());
    QCOMPARE(a->view->lblHeute->text(), QStringLiteral("Du bist Klassentagessieger!!"));
    world.advance(5000);
    QCOMPARE(background(a->client), kModeColour);
}

void AuswertListsTodayTest::listsWithinTheFiveSecondsLoseTheirTexts()
{
    // The timer ends the highlight whatever the screen shows by then.
    TestWorld world(kNow);
    storeStandardRows();
    Auswert* a = openFor(QStringLiteral("Zoë|Öz|5a"));
    QVERIFY(trigger(a, QStringLiteral("BtnTagessieger")));
    QCOMPARE(background(a->client), kModeColour);  // not the winner: the mode colour
    QVERIFY(trigger(a, QStringLiteral("BtnMeinRang")));
    QCOMPARE(a->view->LblNummer->text(), QStringLiteral("Die Nummer 4:"));
    world.advance(5000);
    QCOMPARE(a->view->LblNummer->text(), QString());
    QCOMPARE(a->view->lblHeute->text(), QString());
}

void AuswertListsTodayTest::equalBestPointsTheFirstRowDecides()
{
    // Two rows of today with the same best points: the row the database returns first decides.
    TestWorld world(kNow);
    store(kTable, QStringLiteral("Ida"), QStringLiteral("A"), QStringLiteral("5a"), 150, today(8, 0));
    store(kTable, QStringLiteral("Ole"), QStringLiteral("B"), QStringLiteral("5a"), 150, today(8, 5));
    Auswert* a = openFor(QStringLiteral("Ida|A|5a"));
    QVERIFY(trigger(a, QStringLiteral("BtnTagessieger")));
    const bool idaFirst = cell(a, 0, ResultColumn::Vorname) == QStringLiteral("Ida");
    QCOMPARE(background(a->client), idaFirst ? kOrange : kModeColour);
}

void AuswertListsTodayTest::todaysBestAverage_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("green");
    QTest::addColumn<QString>("count");
    // Today's averages: Ben O'Brien 240, Anna Berg 194,5 (her 269 is the best single row), Zoë 149, Annabell 90.
    QTest::newRow("the best average, a name with a quote") << true << "Ben|O'Brien|6c" << true << "Du bist Tagessieger!!";
    QTest::newRow("the best single row is not enough") << true << "Anna|Berg|5a" << false << "4";
    QTest::newRow("other case") << true << "ben|O'Brien|6c" << false << "4";
    QTest::newRow("no row today, empty names") << false << "||" << false << "niemand";
}

void AuswertListsTodayTest::todaysBestAverage()
{
    QFETCH(bool, filled);
    QFETCH(QString, player);
    QFETCH(bool, green);
    QFETCH(QString, count);
    TestWorld world(kNow);
    if (filled) storeStandardRows();
    Auswert* a = openFor(player);
    QVERIFY(trigger(a, QStringLiteral("MnuMittelwertHeute")));
    QCOMPARE(background(a->client), green ? kGreen : kModeColour);
    QCOMPARE(background(a->FraAuswertung), kModeColour);  // the frame keeps its colour
    QCOMPARE(a->view->lblHeute->text(), count);
    if (filled) QCOMPARE(cell(a, 1, ResultColumn::Datum), QStringLiteral("194,5"));
    world.advance(5000);
    QCOMPARE(background(a->client), kModeColour);
    QCOMPARE(a->view->lblHeute->text(), QString());

    // Started without stopping it first: a running highlight keeps its end.
    QVERIFY(trigger(a, QStringLiteral("BtnTagessieger")));
    world.advance(3000);
    QVERIFY(trigger(a, QStringLiteral("MnuMittelwertHeute")));
    world.advance(2000);
    QCOMPARE(background(a->client), kModeColour);
    QCOMPARE(a->view->lblHeute->text(), QString());
}

QTEST_MAIN(AuswertListsTodayTest)
#include "test_auswert_lists_today.moc"
