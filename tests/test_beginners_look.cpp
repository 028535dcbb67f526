// How the beginners' screens look through a game: loaded, started on the widest task rows, an
// answer typed, praise, blame, the last seconds, the time-out with a row of faces, the big face
// above 60 points and the wait banner. At each moment every text must fit its control, and the
// smiley rows must be drawn as faces. With QUIZ_SHOTS=<folder> the moments are also saved as
// pictures (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "common/rules/game_state.h"
#include "tests/support/beginners_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/test_support.h"

#include <QFontMetrics>
#include <QtTest>

namespace {
// The rows of faces on view are drawn with the faces of the font they are shown in.
void checkFacesDrawn(const QuizDriver& quiz)
{
    for (const char* name : {"LblSmiley1", "LblSmiley2"}) {
        QLabel* l = quiz.control<QLabel>(QString::fromLatin1(name));
        const QFontMetrics fm(l->font());
        QVERIFY2(fm.inFontUcs4(0x263A) && fm.inFontUcs4(0x2639), name);
    }
}
}

class BeginnersLookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { useTiboBeginnersScreens(false); }
    void wholeGame_data();
    void wholeGame();
};

void BeginnersLookTest::wholeGame_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<double>("widest");  // the draw of the widest operands
    QTest::newRow("frmPimsel") << "mode Pimsel" << 0.9999;
    QTest::newRow("PimselMinus") << "range chooser, Uebungsart 0" << 0.0;
    QTest::newRow("Pimsel1") << "operation chooser, Uebungsart 1" << 0.9999;
    QTest::newRow("PimselMinus1") << "range chooser, Uebungsart 1" << 0.0;
    QTest::newRow("Tibo99 Pimsel") << "Tibo99 mode Pimsel" << 0.9999;
    QTest::newRow("Tibo99 Pimsel1") << "Tibo99 mode Tassolino" << 0.9999;
}

void BeginnersLookTest::wholeGame()
{
    QFETCH(QString, opener);
    QFETCH(double, widest);
    const BeginnersOpener& o = beginnersOpener(opener);
    TestWorld world;
    useTiboBeginnersScreens(o.tibo);
    setBeginnersGame(o, QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    const QuizDriver quiz(o.screen);
    Look look;
    const QString prefix = QString(QTest::currentDataTag()).replace(u' ', u'-');
    auto moment = [&](const char* name) { look.moment(prefix + u'-' + QString::fromLatin1(name), o.screen); };
    quiz.open();
    moment("geladen");
    DrawQueue draws;
    draws.push({widest, widest});
    quiz.click(QStringLiteral("BtnStart"));
    checkFacesDrawn(quiz);
    moment("start");
    QTest::keyClicks(quiz.answerBox(), quiz.expected());
    moment("eingetippt");
    QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    for (int i = 0; i < 11; ++i) quiz.answer(quiz.expected());
    world.advance(30000);
    moment("richtig");
    quiz.answer(QStringLiteral("x"));
    moment("falsch");
    world.advance((state().Spieldauer - 35) * 1000LL);  // 5 seconds left
    moment("gelb");
    world.advance(6000);
    moment("zeit-aus");
    quiz.click(QStringLiteral("BtnNeubeginn"));
    moment("neubeginn");
    // Sixty points: twelve groups of faces. Then a score above 60: the big face and the praise.
    for (int points : {30, 40}) {
        state().PunkteProRechnung = static_cast<qint16>(points);
        quiz.click(QStringLiteral("BtnStart"));
        quiz.answer(quiz.expected());
        quiz.answer(quiz.expected());
        world.advance((state().Spieldauer + 1) * 1000LL);
        moment(points == 30 ? "sechzig" : "lob");
        if (points == 30) quiz.click(QStringLiteral("BtnNeubeginn"));
    }
    quiz.click(QStringLiteral("BtnAuswertung"));
    if (quiz.screen()) moment("geduld");
}

QTEST_MAIN(BeginnersLookTest)
#include "test_beginners_look.moc"
