// Tibo99's end-of-game comment as a game builds it: frmRechnen of Tibo99 played to its time-out,
// where the edition's comment routine runs once: smileys in the ranges up to 10, the bands of
// the comment texts from 60 points on in the larger ranges, and never a Plus hint.
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/tibo_start_driver.h"

#include <QtTest>

namespace {
QString groups(int fives, const QString& rest = {})
{
    QStringList g(fives, QStringLiteral("JJJJJ"));
    if (!rest.isEmpty()) g << rest;
    return g.join(u' ');
}
}

class TiboCommentTest : public QObject {
    Q_OBJECT
private slots:
    void commentAtTimeOut_data();
    void commentAtTimeOut();
};

void TiboCommentTest::commentAtTimeOut_data()
{
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("kommentar");  // the comment of an earlier game is "vorher"
    const QString anna = QStringLiteral("Anna");
    const QString larger = QStringLiteral("Der Zahlenraum ist größer als 10!");
    QTest::newRow("10, 1 point") << 10 << anna << 1 << "J";
    QTest::newRow("10, 7 points") << 10 << anna << 7 << "JJJJJ JJ";
    QTest::newRow("10, 60 points") << 10 << anna << 60 << groups(12);
    QTest::newRow("10, 61 points: unchanged") << 10 << anna << 61 << "vorher";
    QTest::newRow("10, 0 points: unchanged") << 10 << anna << 0 << "vorher";
    QTest::newRow("10, -3 points: unchanged") << 10 << anna << -3 << "vorher";
    QTest::newRow("20, 59 points") << 20 << anna << 59 << groups(11, QStringLiteral("JJJJ"));
    QTest::newRow("20, 0 points") << 20 << anna << 0 << larger;
    QTest::newRow("20, -3 points") << 20 << anna << -3 << larger;
    QTest::newRow("20, 60 points") << 20 << anna << 60 << "k8";
    QTest::newRow("30, 100 points: no Plus hint") << 30 << anna << 100 << "k12";
    QTest::newRow("20, 159 points") << 20 << anna << 159 << "k17";
    QTest::newRow("20, 160 points") << 20 << anna << 160 << "J";
    QTest::newRow("20, 269 points") << 20 << anna << 269 << "J";
    QTest::newRow("100, 270 points") << 100 << anna << 270 << "Anna, du bist super! 270 Punkte!!!!";
    QTest::newRow("1000, 300 points, no first name") << 1000 << QString() << 300 << ", du bist super! 300 Punkte!!!!";
}

void TiboCommentTest::commentAtTimeOut()
{
    QFETCH(int, zahlenraum);
    QFETCH(QString, vorname);
    QFETCH(int, punkte);
    QFETCH(QString, kommentar);
    TestWorld world;
    useTibo();
    GameState& s = state();
    for (int i = 1; i <= 17; ++i) s.Kommentare[i] = QStringLiteral("k%1").arg(i);
    s.Kommentar = QStringLiteral("vorher");
    s.Vorname = vorname;
    s.Familienname = QStringLiteral("Ast");
    s.Klasse = QStringLiteral("2a");
    s.Rechenart = QStringLiteral("Plus");
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Spieldauer = 20;
    s.PunkteProRechnung = 2;
    s.PunkteFuerPlus = 60;
    s.Liste = QStringLiteral("vssorn");
    s.Farbe = QStringLiteral("&HC0E0FF");
    s.Titel = QStringLiteral("Sorn: Anna Ast 2a");
    QuizDriver quiz(QStringLiteral("frmRechnen"));
    QVERIFY(quiz.open());
    world.advance(50);
    quiz.click(QStringLiteral("BtnStart"));
    s.Punkte = static_cast<qint16>(punkte);  // the score the game reached
    world.advance(19'000);
    QCOMPARE(s.Kommentar, QStringLiteral("vorher"));  // only the time-out builds it
    world.advance(2'000);
    QVERIFY(!quiz.answerBox()->isEnabled());  // timed out
    QCOMPARE(s.Kommentar, kommentar);
}

QTEST_MAIN(TiboCommentTest)
#include "test_tibo_comment.moc"
