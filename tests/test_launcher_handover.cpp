// Every mode button against the screens the program really has: a mode whose screen is there
// opens exactly that screen and the start screen hides; a mode whose screen is not part of the
// program yet writes its state, opens nothing, and the start screen stays with no banner.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/editions.h"
#include "start_screen/rules/mode_catalogue.h"
#include "start_screen/screens/begruessung.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The program's screens that are open and visible, the start screen left out.
QStringList visibleScreens()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* screen = dynamic_cast<Screen*>(w); screen && screen->isVisible() && screen->registryName() != "Begrüßung")
            names << screen->registryName();
    return names;
}
}

class LauncherHandOverTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setEdition(morlaEdition()); }
    void everyModeOpensItsScreenOrNothing_data();
    void everyModeOpensItsScreenOrNothing();
};

void LauncherHandOverTest::everyModeOpensItsScreenOrNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("titel");
    for (const auto& m : ModeCatalogue::entries())
        QTest::newRow(qPrintable(m.button)) << m.button << m.screen
                                            << (m.titleForm ? QString(*m.titleForm).replace("{V}", "Ida")
                                                                  .replace("{F}", "Ott")
                                                                  .replace("{K}", "1a")
                                                            : QString());
}

void LauncherHandOverTest::everyModeOpensItsScreenOrNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, titel);
    TestWorld world;
    auto* s = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    QVERIFY(s && QTest::qWaitForWindowExposed(s));
    world.advance(2000);
    s->names->txtVorname->setText("Ida");
    s->names->txtFamilienname->setText("Ott");
    s->names->txtKlasse->setText("1a");
    QTest::mouseClick(s->findChild<QPushButton*>(button), Qt::LeftButton);
    world.advance(10);

    if (!titel.isEmpty()) QCOMPARE(state().Titel, titel);
    if (!ScreenRegistry::has(screen)) {
        qInfo("%s still waits for its screen %s", qPrintable(button), qPrintable(screen));
        QVERIFY(visibleScreens().isEmpty());
        QVERIFY(s->isVisible());
        QVERIFY(s->frames->BtnGeduld->isHidden());
        return;
    }
    QCOMPARE(visibleScreens(), QStringList{screen});
    QVERIFY(!s->isVisible());
    // The quiz screens show the title with the duration.
    if (!titel.isEmpty()) QVERIFY(ScreenRegistry::find(screen)->windowTitle().startsWith(titel));
}

QTEST_MAIN(LauncherHandOverTest)
#include "test_launcher_handover.moc"
