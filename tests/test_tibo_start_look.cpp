// How Tibo99's start screen looks at the moments a child or a teacher sees it: empty, with long
// names typed, the information line, the credits with an acknowledgement, the teacher's masked
// login and the settings view. Every text must fit its control and no control may cut a text in
// two. With QUIZ_SHOTS=<folder> the moments are also saved as pictures (for instance under Xvfb
// with QT_QPA_PLATFORM=xcb).
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/tibo_start_driver.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QtTest>

namespace {
const QString kStart = QStringLiteral("Begrüßung");
}

class TiboStartLookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void startScreen();
};

void TiboStartLookTest::startScreen()
{
    TestWorld world;
    Look look;
    useTibo();
    for (int i = 0; i < 13; ++i)
        QVERIFY(resultDatabase().append(QStringLiteral("vssieger"),
                                        resultEntry(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), "4c", 70 + i)));
    world.writeWorkFile(QStringLiteral("Ferienvs.txt"), line("27.12.2026"));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    look.moment(QStringLiteral("tibo-start"), kStart);

    setBoxes(s, boxes(QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c")));
    look.moment(QStringLiteral("tibo-start-namen"), kStart);
    s->info->lblHeute_MouseMove();
    QVERIFY(s->frames->FmeLiga->isVisible());
    look.moment(QStringLiteral("tibo-start-liga"), kStart);
    setBoxes(s, boxes(""));
    s->info->MnuWannFerien->trigger();
    look.moment(QStringLiteral("tibo-start-ferien"), kStart);

    s->mnuCredits->trigger();
    look.moment(QStringLiteral("tibo-start-credits"), kStart, Look::Covers::InFrontOnPurpose);
    QTest::mouseClick(s->credits->lblCredits2[1], Qt::LeftButton);
    QVERIFY(s->frames->FmeErklärung->isVisible());
    look.moment(QStringLiteral("tibo-start-dank"), kStart, Look::Covers::InFrontOnPurpose);
    s->frames->Command1->click();

    // The teacher's masked login, the menu, and the settings view.
    doubleClick(s->names->lblKlasse);
    QTest::keyClicks(s->names->txtFamilienname, AccessCode::builtInDefault());
    look.moment(QStringLiteral("tibo-start-lehrer-login"), kStart);
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    s->teacher->MnuPasswort->trigger();
    QVERIFY(s->teacher->settingsViewOpen());
    look.moment(QStringLiteral("tibo-start-lehrer-ansicht"), kStart);
    s->teacher->btnZurück->click();

    // The menus as they open, saved beside the moments when pictures are asked for.
    world.writeWorkFile(QStringLiteral("Testpiloten.txt"), "Anni;Annika;Apfelbaum;1a\r\nSchnabelwei\xdf;Sabine;Schnabelwei\xdf;Lehrer\r\nR. T.\r\n");
    const QString folder = qEnvironmentVariable("QUIZ_SHOTS");
    const std::pair<QMenu*, const char*> menus[] = {{s->MnuEinstellungen, "einstellungen"},
                                                    {s->nameSlots->MnuAutomatischAusfüllen, "automatisch"},
                                                    {s->nameSlots->MnuNamenSpeichern, "speichern"},
                                                    {s->MnuLehrer, "lehrer"},
                                                    {s->info->MnuVerschiedeneInformationen, "informationen"},
                                                    {s->MnuExtras, "extras"},
                                                    {s->MnuListe, "liste"},
                                                    {s->findChild<QMenu*>(QStringLiteral("MnuRechenwettbewerbe")), "rechenwettbewerbe"},
                                                    {s->findChild<QMenu*>(QStringLiteral("MnuZumEinsetzen")), "zum-einsetzen"}};
    for (const auto& [menu, name] : menus) {
        menu->popup(s->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(menu->isVisible());
        if (!folder.isEmpty()) menu->grab().save(QDir(folder).filePath(QStringLiteral("menu-%1.png").arg(QString::fromLatin1(name))));
        menu->close();
    }
}

QTEST_MAIN(TiboStartLookTest)
#include "test_tibo_start_look.moc"
