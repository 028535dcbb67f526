// A whole game to the evaluation: the quiz screen frmRechnen played at the keyboard hands over to
// Auswert, which stores the row with the game's start time as Datum, greets by the score band and
// lists the player's rows. The green list takes over where it is part of the program.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "tests/result_db_fixture.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QuizDriver quiz(QStringLiteral("frmRechnen"));
}

class AuswertGameTest : public QObject {
    Q_OBJECT
private slots:
    void playedGameIsStoredWithItsStartTime();
};

void AuswertGameTest::playedGameIsStoredWithItsStartTime()
{
    // The game starts at 14:03:22 on 11 December 1999.
    TestWorld world(QDateTime(QDate(1999, 12, 11), QTime(14, 3, 12)));
    setNoppGame(QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("5a"));
    state().PunkteProRechnung = 10;
    quiz.open();
    world.advance(10000);
    quiz.click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 7; ++i) quiz.answer(quiz.expected());
    QCOMPARE(state().Punkte, qint16(70));
    world.advance(241000);
    quiz.click(QStringLiteral("BtnAuswertung"));
    world.advance(10);  // the quiz hands over

    auto* a = ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert"));
    QVERIFY(a);
    QVERIFY(!quiz.screen());
    QVERIFY(a->entryMode());
    QCOMPARE(a->windowTitle(), QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Anna"));
    QCOMPARE(a->lblKinder->text(), QStringLiteral("Anna hat 70 Punkte"));

    world.advance(10);  // the entry step
    QCOMPARE(scalar(ResultDatabase::filePath(), QStringLiteral("SELECT Vorname || '|' || Name || '|' || Klasse || '|' || Punkte || '|' || Datum "
                                                               "FROM nopp"))
                 .toString(),
             QStringLiteral("Anna|Berg|5a|70|11.12.99 14:03:22"));
    QCOMPARE(resultDatabase().countPlayerRows(QStringLiteral("nopp"), {}, {}, QStringLiteral("11.12.99")).value, 1);
    QCOMPARE(resultDatabase().countPlayerRows(QStringLiteral("nopp"), {}, {}, QStringLiteral("12.12.99")).value, 0);
    QCOMPARE(a->view->lblBild2->text(), QStringLiteral("Du hast schon 1 mal gespielt!"));
    QVERIFY(a->lblEintragung->text().startsWith(QStringLiteral("Deine Daten wurden eingetragen! Wenn du ein Plus")));
    // A qualifying game goes on to the green list where it is part of the program.
    if (ScreenRegistry::has(QStringLiteral("frmAlle"))) QVERIFY(!a->isVisible());
    else QVERIFY(a->isVisible());
}

QTEST_MAIN(AuswertGameTest)
#include "test_auswert_game.moc"
