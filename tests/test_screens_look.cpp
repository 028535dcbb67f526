// How the start screen, the evaluation screen and the deletion dialog look at the moments a child
// or a teacher sees them, with long names and full lists: every text shown must fit its control,
// grid cells and headings included. With QUIZ_SHOTS=<folder> the moments are also saved as
// pictures (for instance under Xvfb with QT_QPA_PLATFORM=xcb). The quiz screens and the green
// list have look tests of their own.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/rules/result_database.h"
#include "results/screens/auswert.h"
#include "start_screen/screens/begruessung.h"
#include "tests/result_db_fixture.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/start_screen_driver.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

namespace {
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));
const QString kStart = QStringLiteral("Begrüßung");
const QString kAuswert = QStringLiteral("Auswert");

void store(const QString& table, const QString& vorname, const QString& name, const QString& klasse, int punkte,
           const QDateTime& when)
{
    QVERIFY(resultDatabase().append(table, resultEntry(vorname, name, klasse, punkte, when)));
}

// A class's results of several days in the times-table list and the green list, long names included.
void fillLists()
{
    const QStringList vornamen{"Maximilian", "Annabell-Sophie", "Ben", "Lena", "Mustafa", "Ida"};
    const QStringList namen{"Obermüller-Huber", "Wiesenthal", "Kurz", "Sommer", "Yılmaz", "Ott"};
    for (int day = 0; day < 3; ++day)
        for (int i = 0; i < vornamen.size(); ++i) {
            const QDateTime when = kNow.addDays(-day).addSecs(-600 - 60 * i);
            const int punkte = 40 + 17 * i + 9 * day;
            store(QStringLiteral("nopp"), vornamen[i], namen[i], i % 2 ? "4c" : "4b", punkte, when);
            if (punkte >= 60) store(QStringLiteral("sieger"), vornamen[i], namen[i], i % 2 ? "4c" : "4b", punkte, when);
        }
}

void player(int punkte)
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Maximilian");
    s.Familienname = QStringLiteral("Obermüller-Huber");
    s.Klasse = QStringLiteral("4b");
    s.Punkte = qint16(punkte);
    s.Startzeit = kNow.addSecs(-241);
    s.Liste = QStringLiteral("nopp");
    s.Zahlenraum = 100;
    s.PunkteFuerPlus = 60;
    s.Farbe = QStringLiteral("&HFFC0C0");
    s.Farben[4] = QStringLiteral("49152");
    s.Farben[1] = QStringLiteral("&H80FFFF");
    s.SoundBefehl = QStringLiteral("play");
    s.Titel = QStringLiteral("Auswertung: Nopp, das kleine Einmaleins:  Maximilian");
}

void mouseMove(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void rightClick(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

Auswert* auswert() { return ScreenRegistry::findAs<Auswert>(kAuswert); }
void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
}

class ScreensLookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void startScreen();
    void evaluationAfterAGame();
    void evaluationLists();
    void dailyLimit();
    void deletionDialog();
};

void ScreensLookTest::startScreen()
{
    TestWorld world(kNow);
    Look look;
    Begrüßung* s = openStartScreen(world, QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), QStringLiteral("4c"));
    QVERIFY(s);
    look.moment(QStringLiteral("start"), kStart);
    mouseMove(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")));
    world.advance(200);
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    look.moment(QStringLiteral("start-erklaerung"), kStart, Look::Covers::InFrontOnPurpose);
    mouseMove(s->findChild<QPushButton*>(QStringLiteral("BtnRechnungsart")));
    world.advance(200);
    look.moment(QStringLiteral("start-erklaerung-uebung"), kStart, Look::Covers::InFrontOnPurpose);
    rightClick(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")));
    QVERIFY(s->frames->FmeErklärung->isVisible());
    look.moment(QStringLiteral("start-beschreibung"), kStart, Look::Covers::InFrontOnPurpose);
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    s->MnuPlus->trigger();
    look.moment(QStringLiteral("start-plus-info"), kStart, Look::Covers::InFrontOnPurpose);
    s->mnuCredits->trigger();
    look.moment(QStringLiteral("start-credits"), kStart, Look::Covers::InFrontOnPurpose);
    s->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    // The banner shows between the click on a mode and the launch.
    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("BtnEinmaleins")), Qt::LeftButton);
    QVERIFY(s->frames->BtnGeduld->isVisible());
    look.moment(QStringLiteral("start-geduld"), kStart);
    world.advance(10);
    ScreenRegistry::find(QStringLiteral("frmRechnen"))->closeScreen();
    ScreenRegistry::show(kStart);

    // The teacher's settings view.
    s->names->txtVorname->setText(QStringLiteral("Lehrer"));
    s->names->txtFamilienname->setText(AccessCode::builtInDefault());
    s->names->txtKlasse->clear();
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(s->MnuLehrer->menuAction()->isVisible());
    s->teacher->MnuPasswort->trigger();
    look.moment(QStringLiteral("start-lehrer"), kStart);
}

void ScreensLookTest::evaluationAfterAGame()
{
    TestWorld world(kNow);
    Look look;
    fillLists();
    player(75);
    Screen* a = ScreenRegistry::show(kAuswert);
    QApplication::setActiveWindow(a);
    look.moment(QStringLiteral("auswert-gruss"), kAuswert);
    world.advance(10);
    look.moment(QStringLiteral("gruene-liste-eintrag"), QStringLiteral("frmAlle"));
    world.advance(1000);
    QVERIFY(auswert()->isVisible());
    look.moment(QStringLiteral("auswert-eingetragen"), kAuswert);
}

void ScreensLookTest::evaluationLists()
{
    TestWorld world(kNow);
    Look look;
    fillLists();
    player(0);
    Auswert* a = dynamic_cast<Auswert*>(ScreenRegistry::show(kAuswert));
    QVERIFY(a);
    QApplication::setActiveWindow(a);
    look.moment(QStringLiteral("auswert-ansehen"), kAuswert);
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {a->btnRangliste, "rangliste"},           {a->BtnMeinRang, "mein-platz"},   {a->BtnKlassenrangliste, "klassenrangliste"},
        {a->BtnAlleKlasse, "meine-klasse"},       {a->BtnNormal, "alle"},           {a->BtnTagessieger, "tagessieger"},
        {a->BtnAlleKlasseHeute, "klassentagessieger"}, {a->BtnPersönlich[1], "ueber-60"}, {a->BtnDBgrid1, "grosse-liste"}};
    for (const auto& [button, name] : buttons) {
        click(button);
        look.moment(QStringLiteral("auswert-") + QString::fromLatin1(name), kAuswert);
    }
    click(a->BtnDBgrid1);
    for (const char* entry : {"MnuMittelwert", "MnuPlus", "MnuMittelwertHeute"}) {
        a->entry(QString::fromLatin1(entry))->trigger();
        world.advance(0);
        look.moment(QStringLiteral("auswert-") + QString::fromLatin1(entry), kAuswert);
    }
    click(a->Btn60Punkte);
    look.moment(QStringLiteral("auswert-winners"), kAuswert);
}

void ScreensLookTest::dailyLimit()
{
    TestWorld world(kNow);
    Look look;
    for (int i = 0; i < 15; ++i)
        store(QStringLiteral("sieger"), QStringLiteral("Maximilian"), QStringLiteral("Obermüller-Huber"), "4b", 70, kNow.addSecs(-3000 + i));
    player(95);
    ScreenRegistry::show(kAuswert);
    world.advance(10);
    QVERIFY(auswert()->BtnGenug->isVisible());
    look.moment(QStringLiteral("auswert-genug"), kAuswert);
    click(auswert()->BtnGenug);
    look.moment(QStringLiteral("auswert-pause"), kAuswert);
}

void ScreensLookTest::deletionDialog()
{
    TestWorld world(kNow);
    Look look;
    fillLists();
    state().Liste = QStringLiteral("nopp");
    state().Farben[1] = QStringLiteral("&H80FFFF");
    Screen* d = ScreenRegistry::show(QStringLiteral("frmLöschen"));
    QApplication::setActiveWindow(d);
    look.moment(QStringLiteral("loeschen"), QStringLiteral("frmLöschen"));
    click(d->findChild<QPushButton*>(QStringLiteral("Btnlöschen")));
    look.moment(QStringLiteral("loeschen-frage"), QStringLiteral("frmLöschen"));
    click(d->findChild<QPushButton*>(QStringLiteral("BtnWirklichAllesLöschen")));
    look.moment(QStringLiteral("loeschen-noch-einmal"), QStringLiteral("frmLöschen"));
}

QTEST_MAIN(ScreensLookTest)
#include "test_screens_look.moc"
