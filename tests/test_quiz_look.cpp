// How frmRechnen and frmEnde look during a whole game of "Nopp": at each moment every text shown
// must fit its control. With QUIZ_SHOTS=<folder> the moments are also saved as pictures, so the
// game can be looked at (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/message_box.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "tests/support/nopp_game.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Texts that do not fit their control, as "name: text".
QStringList clippedTexts(QWidget* screen)
{
    QStringList out;
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(screen) || l->text().isEmpty() || l->objectName().isEmpty()) continue;
        const QFontMetrics fm(l->font());
        const QRect need = fm.boundingRect(QRect(0, 0, l->width(), 100000),
                                           int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        if (need.width() > l->width() + 1 || need.height() > l->height() + 2) out << l->objectName() + ": " + l->text();
    }
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(screen) || b->text().isEmpty()) continue;
        const QFontMetrics fm(b->font());
        const QRect room = b->rect().adjusted(6, 4, -6, -4);
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, b->text());
        if (need.width() > room.width() + 1 || need.height() > room.height() + 2) out << b->objectName() + ": " + b->text();
    }
    return out;
}

class Look {
public:
    explicit Look(TestWorld& world) : world_(world), folder_(qEnvironmentVariable("QUIZ_SHOTS"))
    {
        // The program's own pictures, as the build puts them beside the programs.
        const QString assets = QCoreApplication::applicationDirPath() + QStringLiteral("/programs");
        if (QDir(assets).exists()) Paths::setProgramFolder(assets);
    }

    // Checks and, when asked for, saves the screen as it is now.
    void moment(const QString& name, const QString& screenName = QStringLiteral("frmRechnen"))
    {
        Screen* s = ScreenRegistry::find(screenName);
        QVERIFY2(s, qPrintable(name));
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(s);
        QVERIFY2(clipped.isEmpty(), qPrintable(name + ": " + clipped.join(QStringLiteral(" | "))));
        if (!folder_.isEmpty()) {
            QDir().mkpath(folder_);
            s->grab().save(QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QChar(u'0')).arg(name)));
        }
    }

private:
    TestWorld& world_;
    QString folder_;
    int count_ = 0;
};

QLineEdit* answerBox() { return ScreenRegistry::find(QStringLiteral("frmRechnen"))->findChild<QLineEdit*>(QStringLiteral("TxtErgebnis")); }
QString expected()
{
    return ScreenRegistry::find(QStringLiteral("frmRechnen"))->findChild<QLabel*>(QStringLiteral("LblGeheimergebnis"))->text();
}
void answer(const QString& typed)
{
    QTest::keyClicks(answerBox(), typed);
    QTest::keyClick(answerBox(), Qt::Key_Return);
}
void click(const QString& button)
{
    QTest::mouseClick(ScreenRegistry::find(QStringLiteral("frmRechnen"))->findChild<QPushButton*>(button), Qt::LeftButton);
}
}

class QuizLookTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameOfNopp();
    void praiseWithSlidesAndPenaltyScreen();
};

void QuizLookTest::wholeGameOfNopp()
{
    TestWorld world;
    setNoppGame(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    Look look(world);
    Screen* s = ScreenRegistry::show(QStringLiteral("frmRechnen"));
    QApplication::setActiveWindow(s);
    look.moment(QStringLiteral("geladen"));
    click(QStringLiteral("BtnStart"));
    look.moment(QStringLiteral("start"));
    QTest::keyClicks(answerBox(), expected());
    look.moment(QStringLiteral("eingetippt"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    for (int i = 0; i < 16; ++i) answer(expected());
    world.advance(30000);
    look.moment(QStringLiteral("richtig"));
    answer(QStringLiteral("5"));
    look.moment(QStringLiteral("falsch"));
    for (int i = 0; i < 40; ++i) answer(expected());
    world.advance(205000);  // 5 seconds left
    look.moment(QStringLiteral("gelb"));
    world.advance(6000);  // the time-out
    look.moment(QStringLiteral("zeit-aus"));
    click(QStringLiteral("BtnMistake"));
    look.moment(QStringLiteral("fehler"));
    click(QStringLiteral("BtnAuswertung"));
    look.moment(QStringLiteral("geduld"));
    world.advance(10);
    QVERIFY(!ScreenRegistry::find(QStringLiteral("frmRechnen")));
    QCOMPARE(state().Punkte, qint16(56));
}

void QuizLookTest::praiseWithSlidesAndPenaltyScreen()
{
    TestWorld world;
    setNoppGame(QStringLiteral("Morlinde"), QStringLiteral("Muster"), QStringLiteral("2a"));
    state().PunkteProRechnung = 30;
    Look look(world);
    Screen* s = ScreenRegistry::show(QStringLiteral("frmRechnen"));
    QApplication::setActiveWindow(s);
    click(QStringLiteral("BtnStart"));
    for (int i = 0; i < 6; ++i) answer(expected());
    world.advance(241000);
    look.moment(QStringLiteral("lob"));
    click(QStringLiteral("BtnNeubeginn"));
    look.moment(QStringLiteral("neubeginn"));
    click(QStringLiteral("BtnStart"));
    state().Punkte = -10;
    answer(QStringLiteral("x"));
    look.moment(QStringLiteral("minus"));
    world.advance(1000);
    look.moment(QStringLiteral("strafe"), QStringLiteral("frmEnde"));
}

QTEST_MAIN(QuizLookTest)
#include "test_quiz_look.moc"
