// How the three practice choosers look in both editions, as designed and after a fill-in click:
// every caption must fit its button. With QUIZ_SHOTS=<folder> each is also saved as a picture
// (for instance under Xvfb with QT_QPA_PLATFORM=xcb).
#include "programs/editions/editions.h"
#include "common/screens/screen_registry.h"
#include "practice/rules/chooser_tables.h"
#include "programs/editions/screens/screen_tables.h"
#include "tests/support/chooser_rows.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

class ChooserLookTest : public QObject {
    Q_OBJECT
private slots:
    void choosers_data();
    void choosers();
};

void ChooserLookTest::choosers_data()
{
    QTest::addColumn<TestEdition>("edition");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("fillIn");  // the fill-in button clicked for the second look; empty: none
    const auto M = TestEdition::Morla99, T = TestEdition::Tibo99;
    QTest::newRow("morla-rechnungsart") << M << ChooserScreens::operation << "BtnEinsetzen2";
    QTest::newRow("morla-zahlenraum") << M << ChooserScreens::range << "BtnEinsetzen3";
    QTest::newRow("morla-einmaleins") << M << ChooserScreens::row << "";
    QTest::newRow("tibo-rechnungsart") << T << ChooserScreens::operation << "BtnEinsetzen3";
    QTest::newRow("tibo-zahlenraum") << T << ChooserScreens::range << "BtnEinsetzen1";
    QTest::newRow("tibo-einmaleins") << T << ChooserScreens::row << "";
}

void ChooserLookTest::choosers()
{
    QFETCH(TestEdition, edition);
    QFETCH(QString, chooser);
    QFETCH(QString, fillIn);
    TestWorld world;
    setEdition(edition == TestEdition::Tibo99 ? tiboEdition() : morlaEdition());
    ScreenRegistry::useTable(edition == TestEdition::Tibo99 ? tiboScreens() : morlaScreens());
    prepareChooserState(QStringLiteral("Plus"), 180, 0);
    Look look;
    Screen* s = ScreenRegistry::show(chooser);
    QVERIFY(s && QTest::qWaitForWindowExposed(s));
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    look.moment(name, chooser);
    if (fillIn.isEmpty()) return;
    QTest::mouseClick(s->findChild<QPushButton*>(fillIn), Qt::LeftButton);
    look.moment(name + QStringLiteral("-einsetzen"), chooser);
}

QTEST_MAIN(ChooserLookTest)
#include "test_chooser_look.moc"
