#pragma once
// The moments of the evaluation screen and the green list that the look tests of both editions
// walk through, with the running edition's tables and colours. The player is the one in the
// shared state; `prefix` starts the name of every moment (and of its picture).
#include "common/rules/clock.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "results/screens/frm_alle.h"
#include "tests/result_db_fixture.h"
#include "tests/support/quiz_driver.h"

namespace ResultsLook {
inline const QString kAuswert = QStringLiteral("Auswert");
inline const QString kGreenList = QStringLiteral("frmAlle");

inline Auswert* auswert() { return ScreenRegistry::findAs<Auswert>(kAuswert); }
inline frmAlle* greenList() { return ScreenRegistry::findAs<frmAlle>(kGreenList); }
inline void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
inline QColor background(QWidget* w) { return w->palette().color(w->backgroundRole()); }

// Two classes' results of three days up to now in a mode's table, and those of 60 points and more
// in the green list, long names included.
inline void fillLists(const QString& modeTable, const QString& firstClass, const QString& secondClass)
{
    const QStringList vornamen{"Maximilian", "Annabell-Sophie", "Ben", "Lena", "Mustafa", "Ida"};
    const QStringList namen{"Obermüller-Huber", "Wiesenthal", "Kurz", "Sommer", "Yılmaz", "Ott"};
    for (int day = 0; day < 3; ++day)
        for (int i = 0; i < vornamen.size(); ++i) {
            const ResultEntry row = resultEntry(vornamen[i], namen[i], i % 2 ? secondClass : firstClass, 40 + 17 * i + 9 * day,
                                                Clock::now().addDays(-day).addSecs(-600 - 60 * i));
            QVERIFY(resultDatabase().append(modeTable, row));
            if (row.punkte >= 60) QVERIFY(resultDatabase().append(edition().greenList, row));
        }
}

// A game just over: the greeting, the green list's entry, the evaluation with the row stored.
inline void afterAGame(TestWorld& world, Look& look, const QString& prefix)
{
    Screen* a = ScreenRegistry::show(kAuswert);
    QApplication::setActiveWindow(a);
    QVERIFY(!auswert()->imgAuswertung->pixmap().isNull());  // the program's own picture
    look.moment(prefix + QStringLiteral("auswert-gruss"), kAuswert);
    world.advance(10);
    QVERIFY(greenList());
    look.moment(prefix + QStringLiteral("gruene-liste-eintrag"), kGreenList);
    world.advance(1000);
    QVERIFY(auswert()->isVisible());
    look.moment(prefix + QStringLiteral("auswert-eingetragen"), kAuswert);
}

// The player has 15 green-list rows today: the daily-limit button, then the pause after a click.
inline void dailyLimit(TestWorld& world, Look& look, const QString& prefix)
{
    const GameState& s = state();
    for (int i = 0; i < 15; ++i)
        QVERIFY(resultDatabase().append(edition().greenList, resultEntry(s.Vorname, s.Familienname, s.Klasse, 70,
                                                                         Clock::now().addSecs(-3000 + i))));
    ScreenRegistry::show(kAuswert);
    world.advance(10);
    QVERIFY(auswert()->BtnGenug->isVisible());
    look.moment(prefix + QStringLiteral("auswert-genug"), kAuswert);
    click(auswert()->BtnGenug);
    look.moment(prefix + QStringLiteral("auswert-pause"), kAuswert);
}

// The evaluation opened for viewing: every button's list, four menu lists and the winners' board.
inline void evaluationLists(TestWorld& world, Look& look, const QString& prefix)
{
    Auswert* a = dynamic_cast<Auswert*>(ScreenRegistry::show(kAuswert));
    QVERIFY(a);
    QApplication::setActiveWindow(a);
    look.moment(prefix + QStringLiteral("auswert-ansehen"), kAuswert);
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {a->btnRangliste, "rangliste"},           {a->BtnMeinRang, "mein-platz"},   {a->BtnKlassenrangliste, "klassenrangliste"},
        {a->BtnAlleKlasse, "meine-klasse"},       {a->BtnNormal, "alle"},           {a->BtnTagessieger, "tagessieger"},
        {a->BtnAlleKlasseHeute, "klassentagessieger"}, {a->BtnPersönlich[1], "ueber-60"}, {a->BtnPersönlichAlle, "meine"},
        {a->BtnDBgrid1, "grosse-liste"}};
    for (const auto& [button, name] : buttons) {
        click(button);
        look.moment(prefix + QStringLiteral("auswert-") + QString::fromLatin1(name), kAuswert);
    }
    click(a->BtnDBgrid1);
    for (const char* entry : {"MnuAllesHeute", "MnuMittelwert", "MnuPlus", "MnuMittelwertHeute"}) {
        a->entry(QString::fromLatin1(entry))->trigger();
        world.advance(0);
        look.moment(prefix + QStringLiteral("auswert-") + QString::fromLatin1(entry), kAuswert);
    }
    click(a->Btn60Punkte);
    look.moment(prefix + QStringLiteral("auswert-winners"), kAuswert);
}

// The green list opened for viewing with the Plus (MitNamen 1), the player today's winner in
// the green list and in the class: every button's list, the day winners of the menu (F6, F5)
// and of the buttons with their orange highlight and its end after 5 s, the winners' board.
inline void greenListViews(TestWorld& world, Look& look, const QString& prefix)
{
    state().Punkte = 0;
    state().MitNamen = 1;
    frmAlle* f = dynamic_cast<frmAlle*>(ScreenRegistry::show(kGreenList));
    QVERIFY(f);
    QApplication::setActiveWindow(f);
    auto moment = [&](const QString& name) { look.moment(prefix + name, kGreenList); };
    moment(QStringLiteral("geoeffnet"));
    world.advance(10);
    moment(QStringLiteral("plus"));
    QTest::mouseClick(f->view->lblHeute, Qt::LeftButton);
    moment(QStringLiteral("verteilung"));
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {f->btnRangliste, "rangliste"},     {f->BtnMeinRang, "mein-platz"}, {f->BtnKlassenrangliste, "klassenrangliste"},
        {f->BtnAlleKlasse, "meine-klasse"}, {f->BtnNormal, "alle"},         {f->BtnPersönlichAlle, "meine"},
        {f->BtnDBgrid1, "grosse-liste"}};
    for (const auto& [button, name] : buttons) {
        click(button);
        moment(QString::fromLatin1(name));
    }
    click(f->BtnDBgrid1);

    const QColor orange(0xFF, 0x80, 0x00);
    const QColor rest = Ui::colour(state().Farben[edition().greenListColour]);
    const std::pair<std::function<void()>, const char*> winners[] = {
        {[f] { f->entry(QStringLiteral("MnuTagessieger"))->trigger(); }, "tagessieger-F6"},
        {[f] { f->entry(QStringLiteral("MnuKlassentagessieger"))->trigger(); }, "klassentagessieger-F5"},
        {[f] { click(f->BtnTagessieger); }, "tagessieger"},
        {[f] { click(f->BtnAlleKlasseHeute); }, "klassentagessieger"}};
    for (const auto& [choose, name] : winners) {
        choose();
        QCOMPARE(background(f->client), orange);
        moment(QString::fromLatin1(name));
        world.advance(5000);
        QCOMPARE(background(f->client), rest);
        moment(QString::fromLatin1(name) + QStringLiteral("-danach"));
    }
    click(f->Btn60Punkte);
    moment(QStringLiteral("winners"));
}
}
