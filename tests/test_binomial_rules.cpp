// The binomial quiz's rating at time-out: fifteen texts by b = Int(Punkte / 10), at the edges of
// their bands (Int rounds down, also below 0), and the two mode keys with their games.
#include "quiz/rules/binomial_rules.h"

#include <QtTest>

// Checks the quiz's rules without a screen: ratingBands_data supplies one row per score,
// ratingBands runs once for each row and compares the text exactly, and modeKeys follows a key to
// its game and the game to its Liste value. Nothing is shared between the tests, so their order
// does not matter.
class BinomialRulesTest : public QObject {
    Q_OBJECT
private slots:
    void ratingBands_data();
    void ratingBands();
    void modeKeys();
};

void BinomialRulesTest::ratingBands_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("rating");
    auto band = [](int from, int to, const char* text) {
        // Both edges of a band become rows, so a boundary moved by one point fails: band(0, 9,
        // ...) gives the rows "0" and "9".
        for (int p : {from, to}) QTest::addRow("%d", p) << p << QString::fromUtf8(text);
    };
    band(-32768, -1, "Du sollst rechnen, nicht Lotto spielen!!!!!");
    // Int(-0.7) is -1, whereas dropping the decimals would give 0 and the text of the band 0 to 9.
    QTest::addRow("-7") << -7 << QStringLiteral("Du sollst rechnen, nicht Lotto spielen!!!!!");
    band(0, 9, "Weißt du überhaupt, was eine binomische Formel ist???");
    band(10, 19, "Übrigens: (a+b)²=a²+2ab+b²");
    band(20, 29, "Ach ja, (a-b)² = a²-2ab+b² !!");
    band(30, 39, "(a plus b)mal(a minus b) = a² minus b²!!");
    band(40, 49, "Nicht so schlecht!");
    band(50, 59, "Ab 60 gibt es ein Plus, also streng dich an!!");
    band(60, 69, "Gute Leistung, hol dir ein Plus!!");
    band(70, 79, "Sehr gute Leistung, hol dir ein Plus!!");
    band(80, 89, "Super!! Vergiss nicht, dich einzutragen!!");
    band(90, 99, "(Ausgezeichnete Leistung)² !!!");
    band(100, 109, "(Ausgezeichnete Leistung)³!!!");
    band(110, 119, "Du solltest in 'Wetten dass' auftreten!!!");
    band(120, 129, "§%&§%&<§%&!! (du bist unbeschreiblich gut!)");
    band(130, 32767, "Du bist zu gut für 'Wetten dass'!!!!!!");
    QTest::addRow("135") << 135 << QStringLiteral("Du bist zu gut für 'Wetten dass'!!!!!!");
}

void BinomialRulesTest::ratingBands()
{
    QFETCH(int, punkte);
    QFETCH(QString, rating);
    // The outermost bands end at the limits of qint16, so the cast changes no value.
    QCOMPARE(binomialRating(qint16(punkte)), rating);
}

void BinomialRulesTest::modeKeys()
{
    QCOMPARE(binomialGameFor(QStringLiteral("Wendo99")), std::optional(BinomialGame::MultipleChoice));
    QCOMPARE(binomialGameFor(QStringLiteral("Welo99")), std::optional(BinomialGame::Typed));
    // The key must match exactly: another case, an inner blank or an empty key finds no game.
    for (const char* other : {"wendo99", "Welo 99", "", "Nopp"}) QVERIFY(!binomialGameFor(QString::fromUtf8(other)));
    QCOMPARE(binomialRules(BinomialGame::MultipleChoice).liste, QStringLiteral("wendo"));
    QCOMPARE(binomialRules(BinomialGame::Typed).liste, QStringLiteral("welo"));
}

QTEST_MAIN(BinomialRulesTest)
#include "test_binomial_rules.moc"
