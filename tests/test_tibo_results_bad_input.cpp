// Tibo99's results with odd names and a result file in trouble, through the real screens and a
// real "vsalle.mdb": names with quotes, pattern characters, umlauts in another case and 500
// characters are stored as typed and matched literally; a folder that vanishes, a file another
// workstation holds locked, another program's file or one that is no database each give a German
// message, nothing is claimed as stored that was not, no green-list row goes without its check,
// and no stored row is lost. Counts stay exact beyond 16 bits.
#include "common/screens/ui.h"
#include "results/rules/entry_step.h"
#include "results/store/result_grid_model.h"
#include "tests/support/test_support.h"
#include "tests/tibo_results_fixture.h"

#include <QAction>
#include <QDir>
#include <QtTest>

using namespace TiboResults;

namespace {
const QString kStored = QStringLiteral("Deine Daten wurden eingetragen! Wenn du ein Plus bekommen möchtest, musst du dich jetzt noch in "
                                       "die GRÜNE Liste eintragen!! (Klicke auf die grüne Schaltfläche!)");
const QString kNotStored = QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!");
const QString kUnreadable = QStringLiteral("Die Liste kann nicht gelesen werden!");
const QString kTibo = QStringLiteral("vstibo");
const QString kGreen = QStringLiteral("vssieger");

Auswert* openAfterGame(TestWorld& world)
{
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    if (!a || !QTest::qWaitForWindowExposed(a)) return nullptr;
    world.advance(10);  // the entry step
    return a;
}

// "Vorname|Name" of a table's last row, read on a connection of its own.
QString lastRow(const QString& table)
{
    return scalar(ResultDatabase::filePath(), QStringLiteral("SELECT Vorname || '|' || Name FROM \"%1\" ORDER BY ID DESC LIMIT 1").arg(table))
        .toString();
}

int rowsInFile(const QString& path, const QString& table)
{
    return scalar(path, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

// What the child sees after an entry step that could not store the game.
void checkNothingClaimed(TestWorld& world, Auswert* a, int boxes)
{
    QVERIFY(a && a->isVisible());
    QCOMPARE(a->lblEintragung->text(), kNotStored);
    QVERIFY(!greenList());
    QVERIFY(!world.sounds().contains(QStringLiteral("adding1.wav")));
    QCOMPARE(world.boxes().size(), boxes);
    QVERIFY(a->BtnEnde->isVisible() && a->BtnGrüneListe->isVisible());
}

// The folder of the result file goes away (as a share does) and comes back later.
class FolderAway {
public:
    explicit FolderAway(const QString& folder) : folder_(folder) {}
    void leave() { QVERIFY(QDir().rename(folder_, folder_ + QStringLiteral("-weg"))); }
    void comeBack() { QVERIFY(QDir().rename(folder_ + QStringLiteral("-weg"), folder_)); }

private:
    QString folder_;
};

QString netFolder(TestWorld& world)
{
    const QString folder = world.workDir() + QStringLiteral("/netz");
    QDir().mkpath(folder);
    state().Datenbankpfad = folder + u'/';
    return folder;
}
}

class TiboResultsBadInputTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { resultDatabase().close(); }
    void oddNamesAreStoredAndMatchedLiterally_data();
    void oddNamesAreStoredAndMatchedLiterally();
    void folderVanishesBeforeTheEntryStep();
    void folderVanishesBeforeTheGreenListStoresTheGame();
    void fileLockedByAnotherWorkstation();
    void fileThatIsNotOurs_data();
    void fileThatIsNotOurs();
    void countsBeyond16Bits();
};

void TiboResultsBadInputTest::oddNamesAreStoredAndMatchedLiterally_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");      // "Vorname|Name" of the 15 green-list rows of today and 3 mode rows already there
    QTest::addColumn<bool>("samePlayer");    // those rows are the player's: the daily limit holds
    QTest::newRow("percent") << "Ti%" << "Kolb" << "Tim|Kolb" << false;
    QTest::newRow("underscore") << "T_m" << "Ko_b" << "Tim|Kolb" << false;
    QTest::newRow("star and question mark") << "T*" << "K?lb" << "Tim|Kolb" << false;
    QTest::newRow("quotes") << "O'Brien \"Bo\"" << "D'Arcy; DROP TABLE vssieger; --" << "O'Brien \"Bo\"|D'Arcy; DROP TABLE vssieger; --"
                            << true;
    QTest::newRow("umlauts in the other case") << "ülrike" << "öztürk-groß" << "Ülrike|Öztürk-Groß" << true;
    const QString longVorname = QStringLiteral("Annabell-Sophie-").repeated(32).left(500);
    const QString longName = QString(500, u'ß');
    QTest::newRow("500 characters") << longVorname << longName << longVorname + u'|' + longName << true;
    QTest::newRow("500 characters, others only begin alike")
        << longVorname << longName << longVorname.left(499) + u'|' + longName << false;
}

// Whatever the name, the game is stored as typed, the counts find the player's rows only, the
// player's list shows them only, and the green list gets the row exactly when the rule allows.
void TiboResultsBadInputTest::oddNamesAreStoredAndMatchedLiterally()
{
    QFETCH(QString, vorname);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(bool, samePlayer);
    TestWorld world(kNow);
    useTiboResults();
    const QString otherVorname = stored.section(u'|', 0, 0), otherName = stored.section(u'|', 1);
    for (int i = 0; i < 15; ++i) store(kGreen, otherVorname, 100, kStart.addSecs(-60 * (i + 1)), otherName);
    for (int i = 0; i < 3; ++i) store(kTibo, otherVorname, 50, kStart.addDays(-1 - i), otherName);
    playedGame(200);
    state().Vorname = vorname;
    state().Familienname = name;

    Auswert* a = openAfterGame(world);
    QVERIFY(a);
    QCOMPARE(lastRow(kTibo), vorname + u'|' + name);
    QCOMPARE(a->view->lblVorname->text(), vorname);
    QCOMPARE(a->BtnGenug->isVisible(), samePlayer);
    if (samePlayer) QCOMPARE(a->BtnGenug->text(), Ui::buttonCaption(dailyLimitText(vorname, 15)));
    QCOMPARE(a->lblEintragung->text(), kStored);
    QCOMPARE(a->view->model->rowCount(), samePlayer ? 4 : 1);
    QCOMPARE(a->view->lblSiegerVorname->text(), samePlayer ? otherVorname : vorname);

    const bool entered = !samePlayer;
    QCOMPARE(bool(greenList()), entered);
    world.advance(10);  // the green list stores the game and hands back
    QCOMPARE(rowsIn(kGreen), 15 + (entered ? 1 : 0));
    if (entered) QCOMPARE(lastRow(kGreen), vorname + u'|' + name);
    QVERIFY(a->isVisible());
    QVERIFY(world.boxes().isEmpty());

    // The green list opened for browsing lists the player's rows only.
    QTest::mouseClick(a->BtnGrüneListe, Qt::LeftButton);
    frmAlle* f = greenList();
    QVERIFY(f && !f->entryMode());
    QCOMPARE(f->view->model->rowCount(), samePlayer ? 15 : 1);
    world.advance(10);  // the Plus of today
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("%1 Plus für %2 %3").arg(samePlayer ? 15 : 1).arg(vorname, name));
    QVERIFY(world.boxes().isEmpty());
}

// The share goes away between the game and its entry step: the game is not stored, the screen
// says so and goes on; nothing is made in its place, and once the share is back every row is there.
void TiboResultsBadInputTest::folderVanishesBeforeTheEntryStep()
{
    TestWorld world(kNow);
    useTiboResults();
    const QString folder = netFolder(world);
    store(kTibo, QStringLiteral("Tim"), 40, kStart.addDays(-1));
    store(kGreen, QStringLiteral("Tim"), 70, kStart.addDays(-1));
    playedGame(200);
    FolderAway share(folder);
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    QVERIFY(a);
    share.leave();
    world.advance(10);

    checkNothingClaimed(world, a, 1);
    QVERIFY2(world.boxes().first().startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert")), qPrintable(world.boxes().first()));
    QVERIFY2(world.boxes().first().contains(QStringLiteral("Ordner")), qPrintable(world.boxes().first()));
    QCOMPARE(a->view->lblHeute->text(), kUnreadable);
    QVERIFY(!QFileInfo::exists(folder));
    world.advance(100);
    QVERIFY(!greenList());

    // Still usable: a list says it cannot be read, the way back works.
    QTest::mouseClick(a->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(world.boxes().size(), 2);
    share.comeBack();
    const QString file = folder + QStringLiteral("/vsalle.mdb");
    QCOMPARE(rowsInFile(file, kTibo), 1);
    QCOMPARE(rowsInFile(file, kGreen), 1);
    QTest::mouseClick(a->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(a->view->model->rowCount(), 1);
    QCOMPARE(world.boxes().size(), 2);
}

// The game is in its mode's table, the green list is on the way, and then the share goes: the
// green list says so, stores nothing and hands back to the evaluation screen.
void TiboResultsBadInputTest::folderVanishesBeforeTheGreenListStoresTheGame()
{
    TestWorld world(kNow);
    useTiboResults();
    const QString folder = netFolder(world);
    playedGame(200);
    FolderAway share(folder);
    Auswert* a = openAfterGame(world);
    QVERIFY(a);
    QVERIFY(greenList() && greenList()->entryMode());
    share.leave();
    world.advance(10);

    QVERIFY(!greenList());
    QVERIFY(a->isVisible());
    QCOMPARE(world.boxes().size(), 1);
    QVERIFY2(world.boxes().first().contains(QStringLiteral("Ordner")), qPrintable(world.boxes().first()));
    share.comeBack();
    const QString file = folder + QStringLiteral("/vsalle.mdb");
    QCOMPARE(rowsInFile(file, kTibo), 1);
    QCOMPARE(rowsInFile(file, kGreen), 0);
}

void TiboResultsBadInputTest::fileLockedByAnotherWorkstation()
{
    TestWorld world(kNow);
    useTiboResults();
    store(kTibo, QStringLiteral("Tim"), 40, kStart.addDays(-1));
    playedGame(200);
    resultDatabase().setBusyTimeoutMs(100);
    Auswert* a = nullptr;
    withFile(ResultDatabase::filePath(), [&](QSqlDatabase& other) {
        // Another workstation in the middle of writing.
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        a = openAfterGame(world);
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    });
    checkNothingClaimed(world, a, 1);
    QVERIFY2(world.boxes().first().contains(QStringLiteral("belegt")), qPrintable(world.boxes().first()));
    QCOMPARE(rowsIn(kTibo), 1);
    QCOMPARE(rowsIn(kGreen), 0);

    // Once the other is done the lists read again; the refused game was never stored.
    QTest::mouseClick(a->BtnPersönlichAlle, Qt::LeftButton);
    QCOMPARE(a->view->model->rowCount(), 1);
    QCOMPARE(world.boxes().size(), 1);
}

void TiboResultsBadInputTest::fileThatIsNotOurs_data()
{
    const QString sixColumns =
        QStringLiteral("(ID INTEGER PRIMARY KEY AUTOINCREMENT, Vorname TEXT, Name TEXT, Klasse TEXT, Punkte INTEGER, Datum TEXT)");
    QTest::addColumn<QStringList>("schema");  // empty: the bytes below
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("another program's database") << QStringList{QStringLiteral("CREATE TABLE kunden (nr INTEGER, name TEXT)")}
                                                << QByteArray();
    QTest::newRow("Morla99's file under Tibo99's name")
        << QStringList{QStringLiteral("CREATE TABLE sieger ") + sixColumns, QStringLiteral("CREATE TABLE nopp ") + sixColumns,
                       QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Tim', 'Kolb', '6a', 99, "
                                      "'16.12.26 08:00:00')")}
        << QByteArray();
    QTest::newRow("not a database") << QStringList() << QByteArray("Notenliste der 2a\r\nTim;Kolb;1\r\n");
}

// Another program's file, or one that is no database, in the place of "vsalle.mdb": each screen
// says so, shows no list and no winner, and the file stays byte for byte as it was.
void TiboResultsBadInputTest::fileThatIsNotOurs()
{
    QFETCH(QStringList, schema);
    QFETCH(QByteArray, bytes);
    TestWorld world(kNow);
    useTiboResults();
    const QString path = ResultDatabase::filePath();
    if (schema.isEmpty()) {
        world.writeWorkFile(QStringLiteral("vsalle.mdb"), bytes);
    } else {
        withFile(path, [&](QSqlDatabase& file) {
            QSqlQuery q(file);
            for (const QString& sql : schema) QVERIFY2(q.exec(sql), qPrintable(sql));
        });
    }
    const QByteArray before = world.readWorkFile(QStringLiteral("vsalle.mdb"));
    playedGame(200);

    Auswert* a = openAfterGame(world);
    checkNothingClaimed(world, a, 1);
    QCOMPARE(a->view->lblHeute->text(), kUnreadable);
    QCOMPARE(a->view->model->rowCount(), 0);

    QTest::mouseClick(a->BtnGrüneListe, Qt::LeftButton);
    frmAlle* f = greenList();
    QVERIFY(f && !f->entryMode());
    QCOMPARE(f->view->lblHeute->text(), kUnreadable);
    world.advance(10);  // the Plus of today cannot be counted either
    const int boxes = world.boxes().size();
    QVERIFY(boxes >= 3);
    for (const char* entry : {"MnuTagessieger", "MnuKlassentagessieger"}) {
        f->entry(QString::fromLatin1(entry))->trigger();
        QCOMPARE(background(f->client), kLightGreen);
        QCOMPARE(f->view->lblHeute->text(), kUnreadable);
        QCOMPARE(f->view->LblNummer->text(), QString());
    }
    QCOMPARE(world.boxes().size(), boxes + 2);
    for (const QString& box : world.boxes()) QVERIFY2(!box.isEmpty() && box.at(0).isUpper(), qPrintable(box));
    QCOMPARE(world.readWorkFile(QStringLiteral("vsalle.mdb")), before);
    QTest::mouseClick(f->BtnEnde, Qt::LeftButton);
    world.advance(10);
    QVERIFY(!greenList());
}

// 40,000 green-list rows of today, written by another tool (without the program's keys): the
// daily limit says 40000, the league is the Superliga, and the green list counts every row.
void TiboResultsBadInputTest::countsBeyond16Bits()
{
    TestWorld world(kNow);
    useTiboResults();
    QVERIFY(resultDatabase().open());
    resultDatabase().close();
    withFile(ResultDatabase::filePath(), [](QSqlDatabase& db) {
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO vssieger (Vorname, Name, Klasse, Punkte, Datum) VALUES ('Tim', 'Kolb', '2a', ?, ?)"));
        for (int i = 0; i < 40000; ++i) {
            q.addBindValue(60 + i % 200);
            q.addBindValue(kStart.addSecs(-i % 3600).toString(QStringLiteral("dd.MM.yy HH:mm:ss")));
            q.exec();
        }
        db.commit();
    });
    playedGame(250);
    Auswert* a = openAfterGame(world);
    QVERIFY(a);
    QCOMPARE(a->BtnGenug->text(), QStringLiteral("Tim, ich glaube für heute hast du genug gerechnet! (schon 40000 mal!)"));
    QCOMPARE(state().PunkteFuerPlus, qint16(270));
    QVERIFY(!greenList());
    QCOMPARE(rowsIn(QStringLiteral("vssieger")), 40000);

    QTest::mouseClick(a->BtnGrüneListe, Qt::LeftButton);
    frmAlle* f = greenList();
    QVERIFY(f);
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("40000 Eintragungen"));
    world.advance(10);
    QCOMPARE(f->view->lblHeute->text(), QStringLiteral("40000 Plus für Tim Kolb"));
    QCOMPARE(f->view->lblBild2->text(), QStringLiteral("Du bist in der Superliga!! (270-er Liga)"));
    QVERIFY(world.boxes().isEmpty());
}

QTEST_MAIN(TiboResultsBadInputTest)
#include "test_tibo_results_bad_input.moc"
