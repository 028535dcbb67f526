// Tibo99's result-list menus through the real menus of its start screen, the real evaluation and
// green-list screens and a real "vsalle.mdb": each entry's place in the menu tree, the table,
// title, colour and names it hands over, view mode (no row is ever stored); the green list from
// the menu bar, from F4 and from the two labels; MitNamen is never written here.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "results/store/result_database.h"
#include "tests/result_db_fixture.h"
#include "tests/support/tibo_start_driver.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

namespace {
// One entry of "Die Liste der Besten" as the screen must show it; `bgr` is the colour of its
// slot at start, blue-green-red.
struct MenuRow {
    // Object name of the menu action. listEntries looks for it among the direct actions of `menu`
    // and listEntries_data uses it as the row's tag, so it should stay unique in the table.
    const char* entry;
    // Object name of the QMenu that holds the entry. "MnuListe" means the top level itself; the
    // other two names are submenus hanging in it.
    const char* menu;
    const char* caption;
    // Table the entry must hand over in GameState::Liste. It has to be one the edition's catalogue
    // knows, otherwise listEntries stops before it triggers anything.
    const char* liste;
    // Start of the title, its closing blanks included. First name, one blank and family name
    // follow, so "Pimsel: " becomes "Pimsel: Eva Ott", and with empty boxes it ends in two blanks.
    const char* prefix;
    // Index into GameState::Farben. Several entries share a slot, for instance 1 for Pimsel,
    // Tassolino and "Üben Anfänger", so a changed slot fails in more than one row.
    int slot;
    // Six hex digits without the "&H" that listEntries puts in front. "80FFFF" is blue 80, green
    // FF, red FF: a light yellow.
    const char* bgr;
};
const MenuRow kRows[] = {
    // entry                 menu                    caption                          Liste                 title prefix                                  slot colour
    {"MnuPimsel",           "MnuRechenwettbewerbe", "Pimsel",                        "vspimsel",           "Pimsel: ",                                   1,  "80FFFF"},
    {"MnuLork99",           "MnuRechenwettbewerbe", "Lork",                          "vslork",             "Auswertung Lork:  ",                         9,  "80C0FF"},
    {"MnuSorn",             "MnuRechenwettbewerbe", "Sorn",                          "vssorn",             "Auswertung Sorn:  ",                         13, "C0E0FF"},
    {"MnuTiboboy",          "MnuRechenwettbewerbe", "Tiboboy",                       "vstibo",             "Auswertung Tiboboy:  ",                      20, "FFFF80"},
    {"MnuWendo",            "MnuRechenwettbewerbe", "Wendo (Das kleine Einmaleins)", "vswendo",            "Auswertung Wendo:  ",                        18, "FFC0C0"},
    {"MnuPelma99",          "MnuRechenwettbewerbe", "Pelma",                         "vspelma",            "Auswertung Pelma:  ",                        11, "FFC0FF"},
    {"MnuFenk",             "MnuRechenwettbewerbe", "Fenk",                          "vsfenk",             "Auswertung Fenk:  ",                         19, "FFFFC0"},
    {"MnuHuppa99",          "MnuRechenwettbewerbe", "Huppa",                         "vshuppa",            "Auswertung Huppa:  ",                        6,  "8080FF"},
    {"MnuTassolino",        "MnuZumEinsetzen",      "Tassolino",                     "vstassolino",        "Auswertung Tassolino:  ",                    1,  "80FFFF"},
    {"MnuFimbo",            "MnuZumEinsetzen",      "Fimbo",                         "vsfimbo",            "Auswertung Fimbo:  ",                        9,  "80C0FF"},
    {"MnuRupp",             "MnuZumEinsetzen",      "Rupp",                          "vsrupp",             "Auswertung Rupp:  ",                         13, "C0E0FF"},
    {"MnuMelbo",            "MnuZumEinsetzen",      "Melbo",                         "vsmelbo",            "Auswertung Melbo:  ",                        20, "FFFF80"},
    {"MnuRulo",             "MnuZumEinsetzen",      "Rulo",                          "vsrulo",             "Auswertung Rulo:  ",                         18, "FFC0C0"},
    {"MnuMorla99",          "MnuZumEinsetzen",      "Morla",                         "vsmorla",            "Auswertung Morla:  ",                        11, "FFC0FF"},
    {"MnuZeb",              "MnuZumEinsetzen",      "Zeb",                           "vszeb",              "Auswertung Zeb:  ",                          19, "FFFFC0"},
    {"MnuNobe99",           "MnuZumEinsetzen",      "Nobe",                          "vsnobe",             "Auswertung Nobe:  ",                         6,  "8080FF"},
    {"MnuGroßesEinmaleins", "MnuListe",             "Das große Einmaleins",          "vsgroßes1x1",        "Auswertung: Das große Einmaleins:  ",        12, "FF80FF"},
    {"MnuNuxelFort",        "MnuListe",             "Nuxel98 für Fortgeschrittene",  "vsnuxelfort",        "Nuxel98 für Fortgeschrittene: Auswertung: ", 21, "C0C0C0"},
    {"MnuNfort",            "MnuListe",             "Üben Fortgeschrittene",         "vsfortgeschrittene", "Üben für Fortgeschrittene Auswertung: ",     10, "C0C0FF"},
    {"MnuNanf",             "MnuListe",             "Üben Anfänger",                 "vsanfänger",         "Üben für Anfänger: ",                        1,  "80FFFF"},
    {"MnuAlt",              "MnuListe",             "Die alte Liste",                "vsalt",              "Die alte Liste: ",                           21, "C0C0C0"},
};

// The title every way to the green list must leave in the state. Unlike the titles of the other
// lists it holds no name, so it is compared as one fixed text.
const QString kHowManyPlus = QStringLiteral("Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!");

// The tables keep umlauts and ß as UTF-8 in plain char arrays, as in "vsgroßes1x1". Read as
// Latin-1, such a letter would turn into two wrong ones and no name or title would match.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// Gives "objectName=text" per action in menu order, so a single comparison covers names, captions
// and sequence. The action of a submenu has no object name here and appears as
// "=Rechenwettbewerbe".
QStringList captionsOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions()) out << a->objectName() + u'=' + a->text();
    return out;
}

// The two empty name arguments leave the count unfiltered: the tests expect Eva's row to be
// counted although her name is not passed.
int rowsIn(const QString& table) { return resultDatabase().countPlayerRows(table, {}, {}).value; }

// Rows of every table of the file, to see that viewing stores nothing.
int allRows()
{
    int n = 0;
    for (const QString& table : edition().tables) n += rowsIn(table);
    return n;
}

// Gives null both for a screen the registry does not find and for one that exists but is hidden,
// so callers can read null as "not open".
Screen* openScreen(const QString& name)
{
    Screen* s = ScreenRegistry::find(name);
    return s && s->isVisible() ? s : nullptr;
}

// The way back from a list: the start screen is shown again, as its own way back does.
void backToStart(const QString& list)
{
    // The list is closed before the start screen is shown, so the next round of a loop begins with
    // one visible screen. A list that was not found is simply skipped.
    if (Screen* s = ScreenRegistry::find(list)) s->closeScreen();
    ScreenRegistry::showStart();
}

// Sends a lone release without a press, with no button held any more, as the state is after
// letting go. sendEvent delivers it at once, so the caller can check the screens on the next line.
void release(QWidget* w, Qt::MouseButton b)
{
    const QPointF at(4, 4);
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}

class TiboStartListsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and after each data row. The database object is
    // shared by the tests, while each test makes a new TestWorld with its own work files, so it
    // must not stay open on the previous one.
    void cleanup() { resultDatabase().close(); }
    void menuTree();
    void listEntries_data();
    void listEntries();
    void greenListOpeners();
    void teacherLoginNeverReachesAList();
};

void TiboStartListsTest::menuTree()
{
    TestWorld world;
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    QStringList bar;
    for (QAction* a : s->menuBar()->actions()) bar << a->text();
    // Only the first five captions are pinned; whatever follows them in the bar is left open. The
    // positions matter because the next checks take actions 1 and 2 by index.
    QCOMPARE(bar.mid(0, 5), QStringList({"Einstellungen", "Die grüne Liste", "Die Liste der Besten", "Info", "Plus-Info"}));
    QCOMPARE(s->menuBar()->actions().at(1), s->MnuPlusAlle);
    QCOMPARE(s->menuBar()->actions().at(2), s->MnuListe->menuAction());
    QCOMPARE(s->MnuPlusAlle->text(), QStringLiteral("Die grüne Liste"));
    // "Die grüne Liste" must be a plain action. With a submenu behind it a click would open that
    // menu, and the trigger used in greenListOpeners would no longer stand for what a child does.
    QVERIFY(!s->MnuPlusAlle->menu());
    QCOMPARE(s->MnuListe->title(), QStringLiteral("Die Liste der Besten"));

    QCOMPARE(captionsOf(s->MnuListe),
             QStringList({"MnuAlle=Die grüne Liste", "=Rechenwettbewerbe", "=Zum Einsetzen",
                          "MnuGroßesEinmaleins=Das große Einmaleins", "MnuNuxelFort=Nuxel98 für Fortgeschrittene",
                          "MnuNfort=Üben Fortgeschrittene", "MnuNanf=Üben Anfänger", "MnuAlt=Die alte Liste"}));
    // The caption check above leaves the function when it fails, so indexes 1 and 2 surely exist
    // here and belong to the two submenus.
    const QList<QAction*> top = s->MnuListe->actions();
    QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("MnuRechenwettbewerbe"));
    QCOMPARE(top[2]->menu()->objectName(), QStringLiteral("MnuZumEinsetzen"));
    QCOMPARE(captionsOf(top[1]->menu()),
             QStringList({"MnuPimsel=Pimsel", "MnuLork99=Lork", "MnuSorn=Sorn", "MnuTiboboy=Tiboboy",
                          "MnuWendo=Wendo (Das kleine Einmaleins)", "MnuPelma99=Pelma", "MnuFenk=Fenk", "MnuHuppa99=Huppa"}));
    QCOMPARE(captionsOf(top[2]->menu()),
             QStringList({"MnuTassolino=Tassolino", "MnuFimbo=Fimbo", "MnuRupp=Rupp", "MnuMelbo=Melbo", "MnuRulo=Rulo",
                          "MnuMorla99=Morla", "MnuZeb=Zeb", "MnuNobe99=Nobe"}));

    // Only "Die grüne Liste" has a key; none of the entries is hidden or disabled.
    QList<QAction*> entries = top;
    // Together 8 actions of the top level, the two submenu titles among them, and 8 from each
    // submenu: 24 actions to check.
    entries << top[1]->menu()->actions() << top[2]->menu()->actions();
    for (QAction* a : entries) {
        QVERIFY2(a->isVisible() && a->isEnabled(), qPrintable(a->text()));
        // An empty QKeySequence means no shortcut. F4 must belong to one entry only, because Qt
        // fires neither action when two in the same window claim the same key.
        QCOMPARE(a->shortcut(), a->objectName() == QStringLiteral("MnuAlle") ? QKeySequence(Qt::Key_F4) : QKeySequence());
    }
}

void TiboStartListsTest::listEntries_data()
{
    QTest::addColumn<int>("row");
    // The row index travels through the data table instead of the MenuRow, which would need to be
    // known to Qt's meta-type system first.
    for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].entry) << i;
}

void TiboStartListsTest::listEntries()
{
    QFETCH(int, row);
    const MenuRow& r = kRows[row];
    TestWorld world;
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    const QString liste = utf8(r.liste);
    QVERIFY(edition().isCatalogueTable(liste));
    // One row of Eva's in the entry's table and in the green list, written as another tool would
    // (the two old lists are never written by the program).
    QVERIFY(resultDatabase().open());
    // The entry's table is never "vssieger" in kRows, so this makes exactly two rows in two
    // tables. allRows relies on that number further down.
    for (const QString& table : {liste, QStringLiteral("vssieger")})
        withFile(world.workFile(QStringLiteral("vsalle.mdb")), [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // A table name cannot be bound as a query value, so it is put into the text with
            // arg(). The double quotes let names with umlauts or digits, such as "vsgroßes1x1",
            // pass as identifiers.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO \"%1\" (Vorname, Name, Klasse, Punkte, Datum) "
                                          "VALUES ('Eva', 'Ott', '2a', 75, '11.12.26 14:03:22')").arg(table)));
        });

    // The entry in its place of the menu tree.
    auto* menu = s->findChild<QMenu*>(utf8(r.menu));
    QVERIFY(menu);
    // For an entry of a submenu this proves that the submenu really hangs in "Die Liste der
    // Besten". For a top-level entry the menu is MnuListe itself, which does not contain its own
    // action.
    if (menu != s->MnuListe) QVERIFY(s->MnuListe->actions().contains(menu->menuAction()));
    QAction* entry = nullptr;
    // Only the direct actions are searched, so an action of the same name in another menu does not
    // count as found.
    for (QAction* a : menu->actions())
        if (a->objectName() == utf8(r.entry)) entry = a;
    QVERIFY(entry);
    QCOMPARE(entry->text(), utf8(r.caption));

    // Typed names and empty boxes: taken as they stand, no defaults, the class never in the title.
    const NameBoxes cases[] = {boxes("Eva", "Ott", "2a"), boxes("", "", "")};
    for (const NameBoxes& typed : cases) {
        // The names go in first and the records are cleared just before the trigger; sounds that
        // come from filling the boxes would otherwise fail the check for silence.
        setBoxes(s, typed);
        state().Punkte = 88;  // the score of the last game
        // MitNamen and Spielmodus get values here that the entry must leave alone; both are
        // compared with them after the trigger.
        state().MitNamen = 1;
        state().Spielmodus = QStringLiteral("Sorn");
        world.clearRecords();
        entry->trigger();

        const GameState& g = state();
        QCOMPARE(g.Liste, liste);
        // The class is typed in the first case and must not show up. For MnuSorn the two cases
        // give "Auswertung Sorn:  Eva Ott" and the bare prefix with one more blank.
        QCOMPARE(g.Titel, utf8(r.prefix) + typed.vorname + u' ' + typed.familienname);
        QCOMPARE(g.Farbe, g.Farben[r.slot]);
        // The line above proves that the right slot was taken, this one that the slot holds the
        // right colour. Both sides go through Ui::colour because the same colour can be written in
        // more than one way.
        QCOMPARE(Ui::colour(g.Farbe), Ui::colour(QStringLiteral("&H") + QLatin1String(r.bgr)));
        QCOMPARE(NameBoxes({g.Vorname, g.Familienname, g.Klasse}), typed);
        // The 88 of the last game must be gone: with a score of 0 the evaluation opens for viewing
        // and has nothing to enter.
        QCOMPARE(int(g.Punkte), 0);
        QCOMPARE(int(g.MitNamen), 1);
        QCOMPARE(g.Spielmodus, QStringLiteral("Sorn"));
        QVERIFY(world.sounds().isEmpty());

        // The evaluation screen opens for viewing on the entry's table; the start screen is hidden.
        Screen* auswert = openScreen(QStringLiteral("Auswert"));
        QVERIFY(auswert);
        QVERIFY(!s->isVisible());
        QCOMPARE(auswert->windowTitle(), g.Titel);
        // One entry is found in both rounds, with Eva's names typed and with empty boxes, as the
        // table holds just the row inserted above.
        QCOMPARE(auswert->findChild<QLabel*>(QStringLiteral("lblHeute"))->text(),
                 QStringLiteral("Ich habe eine Eintragung gefunden"));
        world.advance(3000);
        QCOMPARE(allRows(), 2);  // nothing stored, also after its timers
        backToStart(QStringLiteral("Auswert"));
        QVERIFY(s->isVisible());
    }
}

void TiboStartListsTest::greenListOpeners()
{
    TestWorld world;
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    QVERIFY(resultDatabase().append(QStringLiteral("vssieger"), resultEntry("Eva", "Ott", "2a", 75)));

    // One way to open the green list. `name` serves the failure messages, `sound` tells whether
    // "liste.wav" must come first or must not be heard.
    struct Way {
        const char* name;
        std::function<void()> open;
        bool sound;
    };
    // F4 is sent to the first-name box, so the shortcut has to work while a child is typing. The
    // last two ways are right-button releases on labels and stay without the list sound.
    const Way ways[] = {
        {"menu bar", [s] { s->MnuPlusAlle->trigger(); }, true},
        {"F4", [s] { QTest::keyClick(s->names->txtVorname, Qt::Key_F4); }, true},
        {"menu entry", [s] { s->findChild<QAction*>(QStringLiteral("MnuAlle"))->trigger(); }, true},
        {"Rechenwettbewerbe:", [s] { release(s->LblMorla, Qt::RightButton); }, false},
        {"Vorname:", [s] { release(s->names->lblVorname, Qt::RightButton); }, false},
    };
    for (const Way& way : ways) {
        // Each way runs with MitNamen 0 and 1, ten rounds in all, to show that none of them writes
        // it whatever it was before.
        for (const qint16 mitNamen : {qint16(0), qint16(1)}) {
            const QString why = QStringLiteral("%1, MitNamen %2").arg(utf8(way.name)).arg(mitNamen);
            setBoxes(s, boxes("", "Ott", "2a"));
            // A shortcut reaches its action only in the active window, and backToStart of the
            // previous round has just shown the screen again. Without the wait F4 could go
            // nowhere.
            s->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s));
            state().Punkte = 88;
            state().MitNamen = mitNamen;
            // A different list and a score of 88 are set beforehand, so that "vssieger" and 0
            // afterwards can only come from the opener.
            state().Liste = QStringLiteral("vstibo");
            world.clearRecords();
            way.open();

            const GameState& g = state();
            QVERIFY2(openScreen(QStringLiteral("frmAlle")), qPrintable(why));
            QVERIFY2(!s->isVisible(), qPrintable(why));
            // The colour is compared as text and must be decimal here: 8454016 is hex 80FF80, a
            // light green. "&H80FF80" would be the same colour but fail.
            QCOMPARE(g.Farbe, QStringLiteral("8454016"));
            QCOMPARE(g.Liste, QStringLiteral("vssieger"));
            QCOMPARE(g.Titel, kHowManyPlus);
            QCOMPARE(NameBoxes({g.Vorname, g.Familienname, g.Klasse}), boxes("", "Ott", "2a"));
            QCOMPARE(int(g.Punkte), 0);
            QCOMPARE(int(g.MitNamen), int(mitNamen));
            // The sound comes first, before the green list's own.
            const QStringList sounds = world.sounds();
            // value(0) gives an empty string for an empty list, so a missing sound fails the check
            // instead of reading past the end. For the labels other sounds are allowed.
            QVERIFY2(way.sound ? sounds.value(0) == QStringLiteral("liste.wav") : !sounds.contains(QStringLiteral("liste.wav")),
                     qPrintable(why + u':' + sounds.join(u',')));
            world.advance(6000);
            QCOMPARE(rowsIn(QStringLiteral("vssieger")), 1);
            backToStart(QStringLiteral("frmAlle"));
        }
    }

    // The labels answer the right button only.
    world.clearRecords();
    for (QLabel* label : {s->LblMorla, s->names->lblVorname})
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
            // A wrong button must change nothing, so no way back is needed between the four
            // rounds.
            release(label, b);
            QVERIFY(!openScreen(QStringLiteral("frmAlle")));
            QVERIFY(s->isVisible());
        }
    QVERIFY(!world.sounds().contains(QStringLiteral("liste.wav")));
}

void TiboStartListsTest::teacherLoginNeverReachesAList()
{
    TestWorld world;
    // The file has to be in place before the start screen opens, since the code is read during its
    // start-up.
    world.writeWorkFile(QStringLiteral("allgem.txt"), line("Zauberwort"));
    TiboBegrüßung* s = openTiboStart(world, 2000);
    QVERIFY(s);
    // The teacher's code, and a mistyped one, are neither a title nor a search text.
    const std::pair<const char*, const char*> logins[] = {{"Zauberwort", ""}, {"Zauberwurst", "Schüler"}};
    for (const auto& [code, handedOn] : logins) {
        setBoxes(s, boxes("Lehrer", utf8(code)));
        s->findChild<QAction*>(QStringLiteral("MnuSorn"))->trigger();
        QCOMPARE(state().Familienname, utf8(handedOn));
        // With the right code the family name is handed on empty and the title ends in the blank
        // after "Lehrer"; a mistyped one is replaced by "Schüler". In neither case does the typed
        // text show.
        QCOMPARE(state().Titel, QStringLiteral("Auswertung Sorn:  Lehrer ") + utf8(handedOn));
        backToStart(QStringLiteral("Auswert"));
    }
}

QTEST_MAIN(TiboStartListsTest)
#include "test_tibo_start_lists.moc"
