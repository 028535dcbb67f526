// League, Plus and holiday information on the start screen through its real widgets: the two
// Plus menus on a real green list, the holiday countdown from the manual clock, the teacher's
// help and the date label's answers when the mouse moves over it.
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/store/result_database.h"
#include "start_screen/screens/begruessung.h"
#include "tests/start_screen_fixture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

namespace {
// Sends the event straight to the widget, so its handlers have finished when this returns and no
// real pointer is needed. No button is held: mere hovering must be enough.
void moveOver(QWidget* w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// The labels do not follow the numbers in their names: the plain one comes first, then 3, 1 and 2.
// In this order the list lines up with entries 0 to 3 of PlusInfo::Lines.
QStringList stripLines(Begrüßung* s)
{
    // Top to bottom as the strip shows them.
    return {s->frames->LblErklärungMouseMove->text(), s->frames->LblErklärungMouseMove3->text(), s->frames->LblErklärungMouseMove1->text(),
            s->frames->LblErklärungMouseMove2->text()};
}

QColor background(QWidget* w) { return w->palette().color(w->backgroundRole()); }

const QString kSpaces20(20, u' ');
}

// Drives the real start screen: a test creates a TestWorld, puts rows and files in place, opens
// the screen, triggers a menu action or moves the mouse, and then reads labels, name boxes and
// state(). The world comes first because it supplies the clock, the work folder and the record of
// message boxes. The rules themselves are checked in test_info_rules.cpp; here it counts that the
// widgets pass on the right input and show the result.
class InfoScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also when a failed check left the function
    // early. The database is not owned by the test, so without this the next one could find the
    // old list still open.
    void cleanup() { resultDatabase().close(); }
    void menuEntries();
    void pointsForAPlus_data();
    void pointsForAPlus();
    void plusInfo_data();
    void plusInfo();
    void plusInfoAsksForNames();
    void holidayMenu_data();
    void holidayMenu();
    void holidayHelp();
    void dateLabel_data();
    void dateLabel();
    void dateLabelLeagueNeverFailsVisibly();
};

void InfoScreenTest::menuEntries()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world, {}, {}, {});
    // A failed QVERIFY leaves the function, so the pointer is used below only when the screen did
    // open.
    QVERIFY(s);
    QVERIFY(s->MnuEinstellungen->actions().contains(s->info->MnuWievielePunktePlus));
    QVERIFY(s->MnuEinstellungen->actions().contains(s->info->MnuVerschiedeneInformationen->menuAction()));
    QCOMPARE(s->info->MnuVerschiedeneInformationen->actions(), QList<QAction*>{s->info->MnuWannFerien});
    QCOMPARE(s->info->MnuWievielePunktePlus->text(), QStringLiteral("Wie viele Punkte brauchst du für ein PLUS:"));
    QCOMPARE(s->info->MnuWannFerien->text(), QStringLiteral("wie viele Tage noch bis zu den Ferien?"));
    QCOMPARE(s->MnuPlus->text(), QStringLiteral("Plus-Info"));
    for (QAction* a : {s->info->MnuWievielePunktePlus, s->info->MnuWannFerien, s->MnuPlus}) QVERIFY(a->shortcut().isEmpty());
    // The last entry of "Einstellungen" stays "Beenden".
    QCOMPARE(s->MnuEinstellungen->actions().last(), s->MnuBeenden);
}

// Names are matched as prefixes without regard to case, and six rows raise the threshold by 30.
// Mia with Ober finds 6 + 5 = 11 rows and needs 90; M with Ober finds all 12 and needs 120.
void InfoScreenTest::pointsForAPlus_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<int>("threshold");
    // Mia Ober has 6 rows, Mia Obermeier 5, Max Ober 1.
    QTest::newRow("6 rows") << "Mia" << "Ober" << 90;
    QTest::newRow("prefix counts all who begin so") << "Mi" << "Ober" << 90;
    QTest::newRow("case-free prefix") << "mia" << "oBER" << 90;
    QTest::newRow("family prefix") << "M" << "Ober" << 120;
    QTest::newRow("empty boxes count the whole list") << "" << "" << 120;
    QTest::newRow("nobody") << "Zoe" << "" << 60;
    // In SQL a quote can end the text, and the percent sign and underscore are wildcards for LIKE.
    // Taken as typed they match nobody, so 0 rows give 60.
    QTest::newRow("quote and wildcard are literal") << "M'%_" << "" << 60;
}

void InfoScreenTest::pointsForAPlus()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(int, threshold);
    TestWorld world;
    addGreenRows("Mia", "Ober", 6);
    addGreenRows("Mia", "Obermeier", 5);
    addGreenRows("Max", "Ober", 1);
    Begrüßung* s = openStartScreen(world, vorname, familienname, {});
    QVERIFY(s);
    s->info->MnuWievielePunktePlus->trigger();
    QVERIFY(s->frames->FmeLiga->isVisible());
    QCOMPARE(s->frames->lblErklärung1->text(),
             QString(15, u' ') + "Du brauchst mindestens " + QString::number(threshold) + " Punkte für ein Plus!");
    // Besides showing the line, the action leaves the points and the names from the boxes in
    // state().
    QCOMPARE(state().PunkteFuerPlus, qint16(threshold));
    QCOMPARE(state().Vorname, vorname);
    QCOMPARE(state().Familienname, familienname);
    // A change of the first name hides the answer again.
    QTest::keyClick(s->names->txtVorname, Qt::Key_A);
    QVERIFY(s->frames->FmeLiga->isHidden());
}

void InfoScreenTest::plusInfo_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QString entry = QStringLiteral(
        "Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen und dazu brauchst du mindestens ");
    const QString climb = QStringLiteral("Nach jeweils 6 Plus steigst du in die nächsthöhere Liga auf!");
    QTest::newRow("none") << 0
                          << QStringList{entry + "60 Punkte!",
                                         "Wenn du 6 mal über 60 Punkte geschafft hast, kommst du in die 90-er Liga!",
                                         "Du hast noch keine Eintragungen in der grünen Liste!", ""};
    QTest::newRow("6 rows") << 6
                            << QStringList{entry + "90 Punkte!", "Du bist in der 90-er Liga!",
                                           "Du hast schon 6 Eintragungen in der grünen Liste!", climb};
    QTest::newRow("42 rows: Superliga")
        << 42
        << QStringList{"Du bist in der SUPERLIGA und brauchst mindestens 270 Punkte, um dir ein Plus zu verdienen!", "",
                       "Du hast schon 42 Eintragungen in der grünen Liste!",
                       "Du bist SUPER, du kannst in keine höhere Liga mehr aufsteigen!"};
}

void InfoScreenTest::plusInfo()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    TestWorld world;
    addGreenRows("Tim", "Taler", rows);
    Begrüßung* s = openStartScreen(world, "Tim", "Taler", {});
    QVERIFY(s);
    s->MnuPlus->trigger();
    QVERIFY(s->frames->FraErklärungMouseMove->isVisible());
    QCOMPARE(stripLines(s), lines);
    QCOMPARE(state().AnzahlEintragungen, rows);
    // The four lines and the label behind them must share one colour, or the strip would look
    // patchy. The casts give the braced list a single element type.
    const QColor green = Ui::colour(QStringLiteral("49152"));
    for (QWidget* w : {static_cast<QWidget*>(s->frames->LblErklärungMouseMove), static_cast<QWidget*>(s->frames->LblErklärungMouseMove1),
                       static_cast<QWidget*>(s->frames->LblErklärungMouseMove2), static_cast<QWidget*>(s->frames->LblErklärungMouseMove3),
                       static_cast<QWidget*>(s->frames->LblErklärungMouseMoveHintergrund)})
        QCOMPARE(background(w), green);
    // The one-line answer is given as well.
    QVERIFY(s->frames->lblErklärung1->text().contains(QString::number(state().PunkteFuerPlus) + " Punkte für ein Plus!"));
}

// A family name alone is not enough. The points and count set below look like a league already
// worked out, yet the strip must still ask for the names.
void InfoScreenTest::plusInfoAsksForNames()
{
    TestWorld world;
    addGreenRows("Tim", "Taler", 42);
    Begrüßung* s = openStartScreen(world, "", "Taler", {});
    QVERIFY(s);
    state().PunkteFuerPlus = 270;
    state().AnzahlEintragungen = 42;
    s->MnuPlus->trigger();
    QCOMPARE(stripLines(s),
             QStringList({"Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen!",
                          "Gib deinen Vornamen und deinen Familiennamen ein, um herauszufinden,", "in welcher Liga du bist!",
                          ""}));
    // No league is counted and no one-line answer given.
    QCOMPARE(state().AnzahlEintragungen, 42);
    QVERIFY(s->frames->FmeLiga->isHidden());
}

void InfoScreenTest::holidayMenu_data()
{
    QTest::addColumn<QByteArray>("file");  // null: no holiday file
    QTest::addColumn<QString>("line");     // empty: the "no date" answer in the boxes
    QTest::newRow("a week ahead") << QByteArray("24.12.2026\r\n") << kSpaces20 + "Noch 7 Tage bis zu den Sommerferien!!";
    // 63201 lies beyond 32767, the end of the signed 16-bit range, so a narrower counter between
    // file and label would show another number.
    QTest::newRow("far ahead, more days than 16 bits") << QByteArray("31.12.2199\r\n")
                                                       << kSpaces20 + "Noch 63201 Tage bis zu den Sommerferien!!";
    QTest::newRow("today") << QByteArray("17.12.2026\r\n") << QString();
    QTest::newRow("past") << QByteArray("1.7.2026\r\n") << QString();
    QTest::newRow("no date") << QByteArray("Sommer\r\n") << QString();
    // QByteArray("") is empty but not null, so holidayMenu writes a file without content; the null
    // one in the next row writes no file at all.
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("no file") << QByteArray() << QString();
}

void InfoScreenTest::holidayMenu()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    TestWorld world;
    if (!file.isNull()) world.writeWorkFile(QStringLiteral("Ferien.txt"), file);
    Begrüßung* s = openStartScreen(world, "Mia", "Ober", {});
    QVERIFY(s);
    s->info->MnuWannFerien->trigger();
    // Without a countdown the answer goes into the two name boxes and replaces Mia and Ober. With
    // one, the boxes keep what was typed.
    if (line.isEmpty()) {
        QVERIFY(s->frames->FmeLiga->isHidden());
        QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Es wurde kein"));
        QCOMPARE(s->names->txtFamilienname->text(), QStringLiteral("Ferientermin eingegeben!"));
    } else {
        QVERIFY(s->frames->FmeLiga->isVisible());
        QCOMPARE(s->frames->lblErklärung1->text(), line);
        QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Mia"));
    }
}

void InfoScreenTest::holidayHelp()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world, {}, {}, {});
    QVERIFY(s);
    s->teacher->MnuHilfeFerien->trigger();
    // The world records message boxes, so the text can be read afterwards. Comparing the whole
    // list also proves that exactly one came up.
    QCOMPARE(world.boxes(), QStringList{QStringLiteral("Gib den Termin der nächsten Ferien ins Vornamen-Textfeld ein, z.B. "
                                                       "1.7.2001 dann gehe im Menü auf 'Ferientermin übernehmen'.")});
}

void InfoScreenTest::dateLabel_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QByteArray>("ferien");
    QTest::addColumn<QString>("line");  // empty: nothing is shown
    const QByteArray week("24.12.2026\r\n");
    QTest::newRow("no name: holidays") << "" << "" << week << kSpaces20 + "Noch 7 Tage bis zu den Ferien!!";
    QTest::newRow("no name, no date") << "" << "" << QByteArray("48.0.8219\r\n") << QString();
    QTest::newRow("birthday child") << "Huppadora" << "Quendler" << week
                                    << kSpaces20 + "Noch 148 Tage bis zum Geburtstag von Huppa!!";
    // Q is just the start of the family name, so this is an ordinary player. No row begins with
    // Huppadora, hence 60.
    QTest::newRow("same first name, other family") << "Huppadora" << "Q" << week
                                                   << QString(15, u' ') + "Du brauchst mindestens 60 Punkte für ein Plus!";
    // The six rows belong to Mia Quendler; an empty family name fits them, and 6 rows give 90.
    QTest::newRow("a player: the league") << "Mia" << "" << week
                                          << QString(15, u' ') + "Du brauchst mindestens 90 Punkte für ein Plus!";
}

void InfoScreenTest::dateLabel()
{
    QFETCH(QString, vorname);
    QFETCH(QString, familienname);
    QFETCH(QByteArray, ferien);
    QFETCH(QString, line);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Ferien.txt"), ferien);
    addGreenRows("Mia", "Quendler", 6);
    Begrüßung* s = openStartScreen(world, vorname, familienname, {});
    QVERIFY(s);
    moveOver(s->lblHeute);
    QCOMPARE(s->frames->FmeLiga->isVisible(), !line.isEmpty());
    if (!line.isEmpty()) QCOMPARE(s->frames->lblErklärung1->text(), line);
}

// One screen goes through a first count, a kept answer, a fresh answer and a lost database. 12
// rows give 60 + 2 * 30 = 120; with 6 more there are 18 and the answer is 150, but it shows only
// after the clock has moved on far enough.
void InfoScreenTest::dateLabelLeagueNeverFailsVisibly()
{
    TestWorld world;
    addGreenRows("Mia", "Ober", 12);
    Begrüßung* s = openStartScreen(world, "Mia", "Ober", {});
    QVERIFY(s);
    moveOver(s->lblHeute);
    QVERIFY(s->frames->lblErklärung1->text().contains("120 Punkte"));
    // A row added a moment later shows once the short-lived answer has gone.
    addGreenRows("Mia", "Ober", 6);
    world.advance(100);
    moveOver(s->lblHeute);
    QVERIFY(s->frames->lblErklärung1->text().contains("120 Punkte"));
    world.advance(3000);
    moveOver(s->lblHeute);
    QVERIFY(s->frames->lblErklärung1->text().contains("150 Punkte"));
    // A database folder that is not there: no box, the league stays, the line is still given.
    resultDatabase().close();
    state().Datenbankpfad = world.workDir() + QStringLiteral("/fehlt/");
    // These moves happen at one moment of the manual clock. The move after the advance comes when
    // a briefly kept failure would have run out, so a new attempt has to stay silent too.
    for (int i = 0; i < 50; ++i) moveOver(s->lblHeute);
    world.advance(3000);
    moveOver(s->lblHeute);
    QVERIFY(world.boxes().isEmpty());
    QVERIFY(s->frames->FmeLiga->isVisible());
    // A failed count must not pass for 0 rows, which would drop the league to 60.
    QCOMPARE(state().PunkteFuerPlus, qint16(150));
}

QTEST_MAIN(InfoScreenTest)
#include "test_info_screen.moc"
